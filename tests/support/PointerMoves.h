#pragma once

// The window system's own moves of the pointer, as the program sees them. A
// pointer the test puts somewhere (QCursor::setPos), or the program itself,
// reaches the program later than the test's own events, and without the
// buttons the test holds down: arriving during a drag it would end it, and
// during a keyboard move it would move the window back. The test goes on
// once the program has seen where the window system has the pointer.

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>

class PointerMoves : public QObject {
public:
    PointerMoves() { qApp->installEventFilter(this); }
    ~PointerMoves() override { qApp->removeEventFilter(this); }
    PointerMoves(const PointerMoves&) = delete;
    PointerMoves& operator=(const PointerMoves&) = delete;

    // Puts the window system's pointer at `global`, where the program has not
    // seen it last, and waits, bounded, until the program has seen it there.
    bool MoveTo(QPoint global)
    {
        QCursor::setPos(global);
        return SeenWhereItIs();
    }

    // Waits, bounded, until the program has last seen the pointer where the
    // window system has it now.
    bool SeenWhereItIs() const
    {
        return QTest::qWaitFor([this] { return last_ == QCursor::pos(); }, 10 * 1000);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && receiver->isWindowType())
            last_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        return false;
    }

private:
    QPoint last_{-1, -1};
};
