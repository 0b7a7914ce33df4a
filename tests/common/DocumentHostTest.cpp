#include "common/forms/DocumentHost.h"

#include "ChildScreen.h"
#include "PointerMoves.h"
#include "RectText.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A host destroyed while a box of its form holds the caret: the focus leaves
// the box only once the host's own part is gone, and reaches it no more (the
// sanitizers tell a call into a host being destroyed).
TEST(DocumentHostTest, AHostDestroyedWithTheCaretInItsFormIsNoLongerWatched)
{
    QWidget window;
    auto* area = new QMdiArea(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(area);
    auto* form = new QWidget;
    auto* box = new QLineEdit(form);
    box->setMinimumWidth(600);
    QMdiSubWindow* frame = DocumentHost::AddTo(*area, *form);
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    box->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    const QPointer<QWidget> gone(box);
    delete frame->widget();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

// A main window's stand-in: a box where the site tree stands, beside an area.
class Desk {
public:
    explicit Desk(QSize areaSize = {600, 400})
    {
        auto* layout = new QVBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        tree_ = new QLineEdit(&window_);
        tree_->setObjectName(QStringLiteral("tree"));
        layout->addWidget(tree_);
        area_ = new QMdiArea(&window_);
        layout->addWidget(area_);
        window_.show();
        // A window manager frames the window, and sizes it, in its own time.
        EXPECT_TRUE(ChildScreen::Framed(window_));
        for (int ask = 0; ask < 3 && area_->viewport()->size() != areaSize; ++ask) {
            window_.resize(window_.size() + areaSize - area_->viewport()->size());
            (void)QTest::qWaitFor([&] { return area_->viewport()->size() == areaSize; }, 3000);
        }
        QApplication::setActiveWindow(&window_);
        QApplication::processEvents();
        EXPECT_EQ(area_->viewport()->size(), areaSize);
    }

    QWidget& Window() { return window_; }
    QLineEdit& Tree() { return *tree_; }
    QMdiArea& Area() { return *area_; }

    // A form of `boxes` boxes one above the other, named after it, shown in the area.
    QMdiSubWindow* Open(const QString& name, int boxes, QSize least = {})
    {
        auto* form = new QWidget;
        form->setObjectName(name);
        form->setWindowTitle(name);
        auto* layout = new QVBoxLayout(form);
        for (int i = 1; i <= boxes; ++i) {
            auto* box = new QLineEdit(form);
            box->setObjectName(name + QString::number(i));
            layout->addWidget(box);
        }
        auto* close = new QPushButton(QStringLiteral("閉じる"), form);
        close->setObjectName(name + QStringLiteral("Close"));
        layout->addWidget(close);
        if (least.isValid())
            form->setMinimumSize(least);
        // As the program shows a document window.
        QMdiSubWindow* frame = DocumentHost::AddTo(*area_, *form);
        frame->show();
        QApplication::processEvents();
        return frame;
    }

    QWidget* Control(const QString& name) { return window_.findChild<QWidget*>(name); }

private:
    QWidget window_;
    QLineEdit* tree_ = nullptr;
    QMdiArea* area_ = nullptr;
};

QString FocusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("nothing");
}

// The ways a user brings a document window back.
struct WayBack {
    const char* what;
    std::function<void(Desk&, QMdiSubWindow&)> bring;
};

const std::vector<WayBack>& WaysBack()
{
    static const std::vector<WayBack> ways = {
        {"from the tree",
         [](Desk&, QMdiSubWindow& frame) {
             DocumentHost::BringToFront(*DocumentHost::FormOf(&frame), [](QWidget& window) { window.showNormal(); });
         }},
        {"from its bar",
         [](Desk& desk, QMdiSubWindow& frame) {
             desk.Area().setActiveSubWindow(&frame);
             frame.showNormal();
         }},
        {"by Ctrl+Tab",
         [](Desk& desk, QMdiSubWindow& frame) {
             QTest::keyClick(desk.Window().windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
             if (frame.isMinimized())
                 frame.showNormal();
         }},
    };
    return ways;
}

// A window left with the keys in a box, minimised or not, is brought back
// after another one took them: the keys go back to that box, not to the one
// the window system moved them to as the form was hidden, nor the first.
TEST(DocumentHostTest, AWindowBroughtBackGivesTheKeysToTheControlTheUserLeft)
{
    QStringList faults;
    for (const WayBack& way : WaysBack())
        for (const bool minimise : {false, true})
            for (const char* left : {"A2", "A3"}) {
                Desk desk;
                QMdiSubWindow* a = desk.Open(QStringLiteral("A"), 3);
                QTest::mouseClick(desk.Control(QString::fromLatin1(left)), Qt::LeftButton);
                QApplication::processEvents();
                const QString done = QString::fromLatin1(way.what) + QString::fromLatin1(minimise ? " after a minimise" : "") +
                                     QStringLiteral(", left in ") + QString::fromLatin1(left);
                if (FocusName() != QString::fromLatin1(left)) {
                    faults << done + QStringLiteral(": the click gave no keys");
                    continue;
                }
                if (minimise) {
                    a->showMinimized();
                    QApplication::processEvents();
                }
                desk.Open(QStringLiteral("B"), 1);
                desk.Control(QStringLiteral("B1"))->setFocus();
                QApplication::processEvents();
                way.bring(desk, *a);
                QApplication::processEvents();
                if (desk.Area().activeSubWindow() != a || a->isMinimized())
                    faults << done + QStringLiteral(": A is not back in front");
                else if (FocusName() != QString::fromLatin1(left))
                    faults << done + QStringLiteral(": the keys in ") + FocusName();
            }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The main window minimised and restored shows every form again: no window
// takes the keys for it, wherever they were.
TEST(DocumentHostTest, TheMainWindowRestoredLeavesTheKeysWhereTheyWere)
{
    for (const char* keys : {"tree", "B1", "A2"}) {
        Desk desk;
        desk.Open(QStringLiteral("A"), 3);
        desk.Open(QStringLiteral("B"), 2);
        desk.Control(QString::fromLatin1(keys))->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(FocusName(), QString::fromLatin1(keys));
        desk.Window().showMinimized();
        QApplication::processEvents();
        desk.Window().showNormal();
        QApplication::setActiveWindow(&desk.Window());
        QApplication::processEvents();
        EXPECT_EQ(FocusName(), QString::fromLatin1(keys));
    }
}

// Where a frame lies against its room: inside the area, clear of the bars'
// rows, never below its title bar; empty when it does.
QString RoomFault(const QMdiSubWindow& frame, const QRect& room)
{
    if (room.contains(frame.geometry()))
        return {};
    return QStringLiteral("%1 at %2,%3 %4x%5 outside %6,%7 %8x%9")
        .arg(frame.windowTitle())
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(room.x())
        .arg(room.y())
        .arg(room.width())
        .arg(room.height());
}

// Whether the form's last control can be scrolled into its window's view.
bool LastControlReachable(QMdiSubWindow& frame, const QString& name)
{
    auto* host = qobject_cast<DocumentHost*>(frame.widget());
    QWidget* control = frame.findChild<QWidget*>(name);
    if (!host || !control)
        return false;
    host->ensureWidgetVisible(control, 0, 0);
    const QRect shown(host->viewport()->mapTo(&frame, QPoint(0, 0)), host->viewport()->size());
    const QRect at(control->mapTo(&frame, QPoint(0, 0)), control->size());
    return shown.contains(at) && frame.rect().contains(at);
}

// In an area of a small screen, with one or two minimised windows' bars along
// its bottom, a window taller than the area is inside the room above them
// every way it appears, its form scrolling to its last control.
TEST(DocumentHostTest, AWindowTallerThanItsRoomIsCutToItEveryWayItAppears)
{
    QStringList faults;
    for (const int bars : {1, 2}) {
        Desk desk({801, 513});
        for (int i = 1; i <= bars; ++i)
            desk.Open(QStringLiteral("M%1").arg(i), 1)->showMinimized();
        QApplication::processEvents();
        int barsTop = desk.Area().viewport()->height();
        for (QMdiSubWindow* frame : desk.Area().subWindowList())
            barsTop = std::min(barsTop, frame->y());
        const QRect room(0, 0, 801, barsTop);
        if (barsTop >= 513)
            faults << QStringLiteral("no bar along the bottom");
        QMdiSubWindow* tall = desk.Open(QStringLiteral("T"), 2, {651, 538});
        const QString with = QStringLiteral(" with %1 bars").arg(bars);
        auto check = [&](const QString& done) {
            const QString fault = RoomFault(*tall, room);
            if (!fault.isEmpty())
                faults << done + with + QStringLiteral(": ") + fault;
            if (!LastControlReachable(*tall, QStringLiteral("TClose")))
                faults << done + with + QStringLiteral(": 閉じる out of reach");
        };
        check(QStringLiteral("opened"));
        tall->showMinimized();
        QApplication::processEvents();
        tall->showNormal();
        QApplication::processEvents();
        check(QStringLiteral("restored from its bar"));
        tall->showMinimized();
        QApplication::processEvents();
        DocumentHost::BringToFront(*DocumentHost::FormOf(tall), [](QWidget& window) { window.showNormal(); });
        QApplication::processEvents();
        check(QStringLiteral("brought to the front"));
        tall->showMaximized();
        QApplication::processEvents();
        tall->showNormal();
        QApplication::processEvents();
        check(QStringLiteral("restored from maximised"));
        // A window that fits the area but opens over the bars moves above them.
        QMdiSubWindow* small = desk.Open(QStringLiteral("S"), 1);
        small->move(0, 513 - small->height());
        small->hide();
        small->show();
        QApplication::processEvents();
        if (const QString fault = RoomFault(*small, room); !fault.isEmpty())
            faults << QStringLiteral("shown again over the bars") + with + QStringLiteral(": ") + fault;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// A drag of the frame by the mouse from `grip` (in the frame) by `by`, as a
// hand brings the pointer over the grip and moves it in steps.
void Drag(Desk& desk, QMdiSubWindow& frame, QPoint grip, QPoint by)
{
    QWindow* window = desk.Window().windowHandle();
    const QPoint from = frame.mapTo(&desk.Window(), grip);
    QTest::mouseMove(window, desk.Tree().mapTo(&desk.Window(), QPoint(5, 5)));
    QTest::mouseMove(window, from);
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 5; ++i)
        QTest::mouseMove(window, from + by * i / 5);
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + by);
    QApplication::processEvents();
}

// Windows whose forms can be made smaller, laid by their room elsewhere than
// their own frames and resized there by the user: a corner dragged in, or the
// bottom or the right edge dragged of a window moved clear of a bar.
// Activated every way, another window opened, each stays as the user left
// it, and so once the room grows again.
TEST(DocumentHostTest, AWindowResizedWhereItsRoomLaidItStaysAsTheUserLeftIt)
{
    struct Case {
        const char* what;
        QSize area;
        QRect own;
        // The room made smaller: the area's new size, or a bar along its bottom.
        QSize smaller;
        QRect laid;
        // Where the drag starts in the window, and how far.
        std::function<QPoint(const QMdiSubWindow&)> grip;
        QPoint by;
    };
    const Case cases[] = {
        {"laid at 100,0, its corner dragged in by 100,50", {600, 400}, {200, 50, 300, 200}, {400, 200},
         {100, 0, 300, 200}, [](const QMdiSubWindow& f) { return QPoint(f.width() - 2, f.height() - 2); },
         QPoint(-100, -50)},
        {"moved up clear of a bar, its bottom edge dragged up by 60", {600, 400}, {0, 230, 300, 170}, {},
         {0, 206, 300, 170}, [](const QMdiSubWindow& f) { return QPoint(f.width() / 2, f.height() - 2); },
         QPoint(0, -60)},
        {"moved up clear of a bar, its right edge dragged out by 40", {600, 400}, {100, 230, 300, 170}, {},
         {100, 206, 300, 170}, [](const QMdiSubWindow& f) { return QPoint(f.width() - 2, f.height() / 2); },
         QPoint(40, 0)},
    };
    QStringList faults;
    for (const Case& c : cases) {
        Desk desk(c.area);
        QMdiSubWindow* other = desk.Open(QStringLiteral("O"), 1);
        other->setGeometry(0, 0, 80, 60);
        QMdiSubWindow* frame = desk.Open(QStringLiteral("W"), 1);
        frame->setGeometry(c.own);
        QApplication::processEvents();
        const QSize grown = desk.Window().size();
        if (c.smaller.isValid()) {
            desk.Window().resize(grown + c.smaller - c.area);
        } else {
            other->showMinimized();
        }
        QApplication::processEvents();
        const QString lead = QString::fromLatin1(c.what) + QStringLiteral(" | ");
        if (frame->geometry() != c.laid) {
            faults << lead + QStringLiteral("not laid where its room allows");
            continue;
        }
        Drag(desk, *frame, c.grip(*frame), c.by);
        const QRect left = frame->geometry();
        const QRect expected = c.laid.adjusted(0, 0, c.by.x(), c.by.y());
        if (left != expected) {
            faults << lead + QStringLiteral("the drag did not resize it");
            continue;
        }
        auto check = [&](const QString& done) {
            if (frame->geometry() != left)
                faults << lead + done + QStringLiteral(": moved to %1,%2 %3x%4")
                                            .arg(frame->x())
                                            .arg(frame->y())
                                            .arg(frame->width())
                                            .arg(frame->height());
        };
        desk.Area().setActiveSubWindow(other);
        desk.Area().setActiveSubWindow(frame);
        QApplication::processEvents();
        check(QStringLiteral("activated"));
        DocumentHost::BringToFront(*DocumentHost::FormOf(frame), [](QWidget& window) { window.showNormal(); });
        QApplication::processEvents();
        check(QStringLiteral("brought to the front from the tree"));
        QTest::keyClick(desk.Window().windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(desk.Window().windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
        QApplication::processEvents();
        check(QStringLiteral("passed to by Ctrl+Tab"));
        desk.Open(QStringLiteral("N"), 1)->setGeometry(400, 0, 100, 80);
        QApplication::processEvents();
        check(QStringLiteral("another window opened"));
        if (c.smaller.isValid())
            desk.Window().resize(grown);
        else
            other->showNormal();
        QApplication::processEvents();
        check(QStringLiteral("the room larger again"));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The middle of a window's caption, in the main window's stand-in.
QPoint CaptionOf(Desk& desk, const QMdiSubWindow& frame)
{
    return frame.mapTo(&desk.Window(), QPoint(frame.width() / 2, frame.contentsMargins().top() / 2));
}

// A window cut by the room above a bar, moved or sized with its own menu's
// 移動 or サイズ変更 and the arrow keys, then Return or Escape, on a screen
// with and without a window manager: while the keys move its frame, it goes
// where they take it; laid with the others once the move has ended, it then
// stays as it lies through a click on another window's caption and back on
// its own.
TEST(DocumentHostTest, OnScreenAKeyboardMoveIsLaidOnceItEnds)
{
    if (ChildScreen::Size().isEmpty())
        GTEST_SKIP() << "runs only as the child of a case below, on the screen it gives";
    ASSERT_TRUE(ChildScreen::WindowManagerReady());
    QStringList faults;
    for (const bool size : {false, true})
        for (const Qt::Key end : {Qt::Key_Return, Qt::Key_Escape})
            for (const int presses : {1, 2, 4}) {
                const QString done = QStringLiteral("%1, %2 presses, then %3")
                                         .arg(size ? QStringLiteral("サイズ変更") : QStringLiteral("移動"))
                                         .arg(presses)
                                         .arg(end == Qt::Key_Return ? QStringLiteral("Return")
                                                                    : QStringLiteral("Escape"));
                Desk desk({600, 400});
                desk.Window().activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&desk.Window()));
                QMdiSubWindow* other = desk.Open(QStringLiteral("O"), 1);
                other->setGeometry(350, 0, 200, 100);
                QMdiSubWindow* frame = desk.Open(QStringLiteral("W"), 1);
                frame->setGeometry(60, 40, 250, 380);
                QApplication::processEvents();
                ASSERT_EQ(RectText(frame->geometry()), RectText({60, 40, 250, 380})) << done.toStdString();
                // A bar along the area's bottom makes the room lower than the
                // window: the window manager sizes no window meanwhile.
                QMdiSubWindow* bar = desk.Open(QStringLiteral("B"), 1);
                bar->showMinimized();
                QApplication::processEvents();
                const QRect cut = frame->geometry();
                const int room = 400 - bar->height();
                if (cut != QRect(60, 0, 250, room)) {
                    faults << done + QStringLiteral(": not cut by the room above the bar, at ") + RectText(cut);
                    continue;
                }
                QWindow* window = desk.Window().windowHandle();
                QTest::mouseClick(window, Qt::LeftButton, {}, CaptionOf(desk, *frame));
                QApplication::processEvents();
                // The frame follows the pointer, which it puts where the keys
                // take it: each key goes once the window system's move of the
                // pointer has reached it, as a hand lets the pointer move
                // before the next key.
                PointerMoves moves;
                if (QCursor::pos() != desk.Tree().mapToGlobal(QPoint(5, 5)))
                    (void)moves.MoveTo(desk.Tree().mapToGlobal(QPoint(5, 5)));
                // 元に戻す, 移動, サイズ変更, ...
                frame->systemMenu()->actions().at(size ? 2 : 1)->trigger();
                if (!moves.SeenWhereItIs())
                    faults << done + QStringLiteral(": the window never saw the pointer it moved");
                // Moved down past the room's bottom, or made wider.
                auto keyed = [&](int presses) {
                    return size ? cut.adjusted(0, 0, 5 * presses, 0) : cut.translated(0, 5 * presses);
                };
                for (int i = 1; i <= presses; ++i) {
                    QTest::keyClick(window, size ? Qt::Key_Right : Qt::Key_Down);
                    if (!moves.SeenWhereItIs() || frame->geometry() != keyed(i))
                        faults << done + QStringLiteral(": press %1 left it at ").arg(i) + RectText(frame->geometry());
                }
                QTest::keyClick(window, end);
                QApplication::processEvents();
                const QRect ended = frame->geometry();
                const QRect laid = size ? keyed(presses) : cut;
                if (ended != laid)
                    faults << done + QStringLiteral(": ended at %1, not %2").arg(RectText(ended), RectText(laid));
                QTest::mouseClick(window, Qt::LeftButton, {}, CaptionOf(desk, *other));
                QApplication::processEvents();
                QTest::mouseClick(window, Qt::LeftButton, {}, CaptionOf(desk, *frame));
                QApplication::processEvents();
                if (frame->geometry() != ended)
                    faults << done + QStringLiteral(": activated again, moved to ") + RectText(frame->geometry());
            }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST(DocumentHostOnScreen, UnderAWindowManager)
{
    ChildScreen::Run(ChildScreen::Desk::Openbox, QSize(1024, 600), QStringLiteral("DocumentHostTest.OnScreen*"));
}

TEST(DocumentHostOnScreen, WithoutAWindowManager)
{
    ChildScreen::Run(ChildScreen::Desk::X, QSize(1024, 600), QStringLiteral("DocumentHostTest.OnScreen*"));
}

} // namespace
