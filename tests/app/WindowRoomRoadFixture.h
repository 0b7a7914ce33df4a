#pragma once

// The composed program on a site of one window of every kind, on the screen a
// child run of the test program is given (ChildScreen), the main window
// maximised on the 1024x600 screen or sized to the same area (801x513) where
// no window manager maximises it; the ways a user changes the room of the
// document windows, drags them and brings them back.

#include "ChildScreen.h"
#include "PointerMoves.h"
#include "WindowArrangeRoadFixture.h"

#include <QCursor>
#include <QMenu>
#include <QStyleOptionTitleBar>
#include <QWindow>

// How long the window manager may take to size the main window.
inline constexpr int FramingMs = 10 * 1000;

inline const WindowKind TileKinds[] = {
    {KindInclino, "I-1"},
    {KindStratum, "M-1"},
    {KindTilt, "T-1"},
    {KindWater, "W-1"},
};

class WindowRoomRoadFixture : public WindowArrangeRoadFixture {
protected:
    // A large area of the main window shown normal: framed by a window
    // manager, a normal window lies inside the screen, so its area is a
    // little smaller than the maximised one's.
    static constexpr QSize NormalArea = SmallArea - QSize(20, 20);

    void SetUp() override
    {
        if (ChildScreen::Size().isEmpty())
            GTEST_SKIP() << "runs only as the child of a case below, on the screen it gives";
        ASSERT_TRUE(ChildScreen::WindowManagerReady()) << "the window manager never framed a window";
        WindowArrangeRoadFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        OpenSiteOfEveryKind();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(ChildScreen::Framed(Frame()));
        QApplication::setActiveWindow(&Frame());
        ShowMaximisedMainWindow();
    }

    // The main window as the 1024x600 screen's maximised one: maximised under
    // a window manager, sized to the same area without one, where nothing
    // maximises a window.
    static void ShowMaximisedMainWindow()
    {
        if (ChildScreen::DeskOf() != ChildScreen::Desk::Openbox) {
            SizeArea(SmallArea);
            return;
        }
        Frame().showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([] { return Frame().isMaximized() && Area().size() == SmallArea; }, FramingMs))
            << Area().size().width() << "x" << Area().size().height();
        Settle();
    }

    // The main window shown normal and sized so that its area is `size`; a
    // window manager sizes it in its own time.
    static void SizeArea(QSize size)
    {
        if (Frame().isMaximized()) {
            const QSize maximised = Area().size();
            Frame().showNormal();
            // A window manager tells the state before it lays the window back
            // at its normal frame: the area is read once it has.
            ASSERT_TRUE(QTest::qWaitFor(
                [maximised] { return !Frame().isMaximized() && Area().size() != maximised; }, FramingMs));
            Settle();
        }
        for (int ask = 0; ask < 3 && Area().size() != size; ++ask) {
            Frame().resize(Frame().size() + size - Area().size());
            (void)QTest::qWaitFor([size] { return Area().size() == size; }, FramingMs / 3);
        }
        Settle();
        ASSERT_EQ(Area().size(), size);
    }

    // The user's frame for the window, shown normal first where it opened
    // maximised (a sheet may).
    static void GiveFrame(QMdiSubWindow& frame, const QRect& at)
    {
        if (frame.isMaximized()) {
            frame.showNormal();
            Settle();
        }
        frame.setGeometry(at);
        Settle();
    }

    // A drag of `frame` by the mouse through the window system, from `from`
    // to `to` in the main window, in steps as a hand moves it. The pointer
    // comes over the grip from elsewhere first, as a hand brings it there: the
    // frame readies its move or its resize as it is entered.
    static void Drag(QMdiSubWindow& frame, QPoint from, QPoint to)
    {
        QWindow* window = Frame().windowHandle();
        // Let go outside the main window, the test's release would reach no
        // window and leave the button held for the program.
        const QRect inside = Frame().rect().adjusted(1, 1, -1, -1);
        to = QPoint(std::clamp(to.x(), inside.left(), inside.right()), std::clamp(to.y(), inside.top(), inside.bottom()));
        // The window system's pointer and the program's view of it move
        // together: the test's own presses and moves reach the program only.
        auto moveTo = [window](QPoint at) {
            QCursor::setPos(Frame().mapToGlobal(at));
            QTest::mouseMove(window, at);
        };
        // A double-click the test gave a widget straight, as on the site
        // tree, ends with the button held; a hand lets go of it.
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(&Tree(), Qt::LeftButton, {}, QPoint(10, 10));
        moveTo(Tree().mapTo(&Frame(), QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitFor([&frame] { return !frame.underMouse(); }));
        moveTo(from + QPoint(1, 1));
        moveTo(from);
        ASSERT_TRUE(QTest::qWaitFor([&frame] { return frame.underMouse(); }));
        // The window system's own moves reach the program after the test's:
        // the last of them, a pixel off, is seen before the press, so that
        // none comes during the drag.
        ASSERT_TRUE(PointerMoves().MoveTo(Frame().mapToGlobal(from + QPoint(0, 1))));
        QTest::mouseMove(window, from);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        constexpr int steps = 5;
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(window, from + (to - from) * i / steps);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        Settle();
    }

    // The centre of a button of the window's title bar, where no window above covers it.
    static std::optional<QPoint> ButtonShown(QMdiSubWindow& frame, QStyle::SubControl button)
    {
        QStyleOptionTitleBar options;
        options.initFrom(&frame);
        options.titleBarFlags = frame.windowFlags();
        options.titleBarState = int(frame.windowState());
        options.rect = QRect(0, 0, frame.width(), frame.isMinimized() ? frame.height() : frame.contentsMargins().top());
        const QRect rect = frame.style()->subControlRect(QStyle::CC_TitleBar, &options, button, &frame);
        const QPoint at = frame.mapTo(&Area(), rect.center());
        if (rect.isEmpty() || Area().childAt(at) != &frame)
            return std::nullopt;
        return Area().mapTo(&Frame(), at);
    }

    // Clicks the window's caption, which raises and activates it.
    static bool ClickCaption(QMdiSubWindow& frame)
    {
        const std::optional<QPoint> at = CaptionShown(frame);
        if (!at)
            return false;
        QTest::mouseClick(Frame().windowHandle(), Qt::LeftButton, {}, *at);
        Settle();
        return true;
    }

    // Where the window's frame lies over a point of `local`, uncovered.
    static std::optional<QPoint> Uncovered(QMdiSubWindow& frame, QPoint local)
    {
        const QPoint at = frame.mapTo(&Area(), local);
        if (!Area().rect().contains(at) || Area().childAt(at) != &frame)
            return std::nullopt;
        return Area().mapTo(&Frame(), at);
    }

    // Clicks a button of a normal window's title bar, raising the window
    // first where another covers the button; false where it cannot.
    static bool ClickTitleButton(QMdiSubWindow& frame, QStyle::SubControl button)
    {
        std::optional<QPoint> at = ButtonShown(frame, button);
        if (!at && ClickCaption(frame))
            at = ButtonShown(frame, button);
        if (!at)
            return false;
        // A double-click the test gave a widget straight ends with the button
        // held; a hand lets go of it. The pointer brought over the button, as
        // a hand moves it there: the title bar presses the part it last saw
        // the pointer over.
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(&Tree(), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(Frame().windowHandle(), *at - QPoint(1, 0));
        QTest::mouseMove(Frame().windowHandle(), *at);
        QTest::mouseClick(Frame().windowHandle(), Qt::LeftButton, {}, *at);
        Settle();
        return true;
    }

    // The ways a minimised window is brought back.
    struct WayBack {
        const char* what;
        std::function<void(QMdiSubWindow&, const WindowKind&)> bring;
    };
    static const std::vector<WayBack>& WaysBack()
    {
        static const std::vector<WayBack> ways = {
            {"from the tree", [](QMdiSubWindow&, const WindowKind& k) { OpenAgainFromTree(k); }},
            {"by a double-click on its bar",
             [](QMdiSubWindow& frame, const WindowKind&) {
                 QTest::mouseDClick(Frame().windowHandle(), Qt::LeftButton, {}, OnCaption(frame));
                 Settle();
             }},
            // Its window menu's first item, 元に戻す.
            {"from its window menu",
             [](QMdiSubWindow& frame, const WindowKind&) {
                 frame.systemMenu()->actions().constFirst()->trigger();
                 Settle();
             }},
        };
        return ways;
    }

    // Clicks the title bar of a window of `frames` other than `one`, where
    // one shows, and makes sure it became the active window.
    static void ClickAnotherTitleBar(const QList<QMdiSubWindow*>& frames, const QMdiSubWindow& one,
                                     const QString& done)
    {
        for (QMdiSubWindow* other : frames)
            if (other != &one && !other->isMinimized())
                if (const std::optional<QPoint> at = CaptionShown(*other)) {
                    QTest::mouseClick(Frame().windowHandle(), Qt::LeftButton, {}, *at);
                    Settle();
                    ASSERT_EQ(Frame().MdiArea().activeSubWindow(), other) << done.toStdString();
                    return;
                }
        FAIL() << done.toStdString() << ": no other title bar shows";
    }

    // The first `count` tile kinds' windows, opened from the tree and
    // arranged by the window menu's `command`; their places.
    static QList<QMdiSubWindow*> Arranged(size_t count, const char* command, QList<QRect>& places)
    {
        QList<QMdiSubWindow*> frames;
        for (size_t i = 0; i < count; ++i)
            frames << OpenFromTree(TileKinds[i]);
        if (frames.contains(nullptr))
            return {};
        ClickSubmenuItem(QStringLiteral("mnuWindow"), QString::fromLatin1(command));
        places.clear();
        for (const QMdiSubWindow* frame : frames)
            places << frame->geometry();
        return frames;
    }

    static void CloseAll()
    {
        Frame().MdiArea().closeAllSubWindows();
        Settle();
        ASSERT_TRUE(Documents().isEmpty());
    }
};
