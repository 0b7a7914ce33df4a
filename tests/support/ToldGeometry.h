#pragma once

// What the window system last told of each window's place and size, as it
// answers what the program or the user asked. Until it answers, a window's
// geometry is the one the program asked for: a case that waits for a window
// to lie somewhere waits until the window system says so, as the user waits
// to see it there. Watches the windows while it lives. Made after the
// program's own watches, it hears each window's geometry as the window is
// shown, before they change it; the windows shown already are taken as they
// lie.

#include <QApplication>
#include <QHash>
#include <QMoveEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWindow>

class ToldGeometry final : public QObject {
public:
    ToldGeometry()
    {
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->isVisible())
                told_[window] = {window, window->geometry()};
        qApp->installEventFilter(this);
    }
    ~ToldGeometry() override { qApp->removeEventFilter(this); }
    ToldGeometry(const ToldGeometry&) = delete;
    ToldGeometry& operator=(const ToldGeometry&) = delete;

    // Whether the window system has told the window's geometry as it is now.
    bool Answered(const QWindow& window) const
    {
        const auto told = told_.constFind(&window);
        return told != told_.cend() && told->window == &window && told->geometry == window.geometry();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!watched->isWindowType() || (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize))
            return false;
        auto* window = static_cast<QWindow*>(watched);
        Told& told = told_[window];
        if (told.window != window)
            told = {window, window->geometry()};
        switch (type) {
        case QEvent::Show:
            // Created where the program put it: what the window system holds.
            told.geometry = window->geometry();
            break;
        case QEvent::Move:
            if (event->spontaneous())
                told.geometry.moveTopLeft(static_cast<QMoveEvent*>(event)->pos());
            break;
        case QEvent::Resize:
            if (event->spontaneous())
                told.geometry.setSize(static_cast<QResizeEvent*>(event)->size());
            break;
        default:
            break;
        }
        return false;
    }

private:
    struct Told {
        // Gone with its window, whose address another may take.
        QPointer<QWindow> window;
        QRect geometry;
    };
    QHash<const QWindow*, Told> told_;
};
