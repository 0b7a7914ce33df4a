// A document window comes back at its own frame and clear of the minimised
// windows' bars, through the real main window on a 1024x600 screen's area
// (801x513) with two windows minimised along its bottom: a window laid out
// before the bars appeared, as they appear and as it is brought to the front
// by activation or by a click on its title bar; a tile minimised and brought
// back from the tree, its bar or its window menu; and a window cut by a
// smaller area, shown again once the area has grown back.

#include "WindowArrangeRoadFixture.h"

#include <QMenu>

class WindowFrameRoadTest : public WindowArrangeRoadFixture {
protected:
    // The site open in the main window with the area at `size`, W-1's and
    // T-1's windows minimised along its bottom.
    void OpenWithTwoBars(QSize size = SmallArea)
    {
        OpenActiveSiteOfEveryKind();
        ASSERT_FALSE(HasFatalFailure());
        SetClientArea(size);
        ASSERT_FALSE(HasFatalFailure());
        MinimiseBars();
    }

    static void MinimiseBars()
    {
        for (const WindowKind& k : {WindowKind{KindWater, "W-1"}, WindowKind{KindTilt, "T-1"}}) {
            QMdiSubWindow* bar = OpenFromTree(k);
            ASSERT_NE(bar, nullptr) << k.name;
            bar->showMinimized();
            Settle();
        }
        ASSERT_EQ(MinimisedBars().size(), 2);
    }

    // What is wrong with where the window lies: out of the room above the
    // bars, or not shown normal.
    static QStringList RoomFaults(const QMdiSubWindow& frame, const QString& done)
    {
        if (frame.isVisible() && !frame.isMinimized() && !frame.isMaximized() && Room().contains(frame.geometry()))
            return {};
        return {done + QStringLiteral(" | ") + frame.windowTitle() + QStringLiteral(" at ") +
                FrameText(frame.geometry()) + QStringLiteral(", the room ") + FrameText(Room())};
    }

    // Clicks the window's title bar through the window system, on its caption
    // where no window above covers it.
    static void ClickTitleBar(QMdiSubWindow& frame)
    {
        QTest::mouseClick(Frame().windowHandle(), Qt::LeftButton, {}, OnCaption(frame));
        Settle();
    }
};

// I-1's window, taller than the area, opened before the bars appear and cut to
// the whole area, lies inside the room above the bars as W-1 and T-1 are
// minimised below it; dragged over them and left behind R-1's window, it lies
// there again as it is brought to the front by activation, as Ctrl+Tab and a
// click on its form do, and by a click on its title bar.
TEST_F(WindowFrameRoadTest, AWindowBroughtToTheFrontLiesAboveTheBarsThatAppearedBelowIt)
{
    struct Way {
        const char* what;
        std::function<void(QMdiSubWindow&)> bring;
    };
    const Way ways[] = {
        {"activated", [](QMdiSubWindow& frame) { Frame().MdiArea().setActiveSubWindow(&frame); }},
        {"its title bar clicked", [](QMdiSubWindow& frame) { ClickTitleBar(frame); }},
    };
    OpenActiveSiteOfEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    SetClientArea(SmallArea);
    QStringList faults;
    for (const Way& way : ways) {
        QMdiSubWindow* tall = OpenFromTree({KindInclino, "I-1"});
        ASSERT_NE(tall, nullptr);
        ASSERT_GT(tall->height(), SmallArea.height() - 40) << "I-1 opens cut to the whole area";
        MinimiseBars();
        ASSERT_FALSE(HasFatalFailure());
        const QString done = QString::fromLatin1(way.what);
        faults << RoomFaults(*tall, QStringLiteral("the bars minimised below it"));
        // Dragged down over the bars again, it is left behind R-1's window.
        tall->setGeometry(QRect(QPoint(0, 0), QSize(651, SmallArea.height())));
        Settle();
        QMdiSubWindow* front = OpenFromTree({KindRain, "R-1"});
        ASSERT_NE(front, nullptr);
        ASSERT_EQ(Frame().MdiArea().activeSubWindow(), front);
        way.bring(*tall);
        Settle();
        if (Frame().MdiArea().activeSubWindow() != tall)
            faults << done + QStringLiteral(" | I-1 not the active window");
        faults << RoomFaults(*tall, done) << FaultsOf({tall}, done);
        Frame().MdiArea().closeAllSubWindows();
        Settle();
        ASSERT_TRUE(Documents().isEmpty());
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// I-1 and M-1 tiled one above the other through the window menu, above two
// bars: the lower minimised and brought back from the tree, from its bar and
// from its window menu comes back at its tile, its form scrolling, and lies
// over neither the upper tile nor a bar.
TEST_F(WindowFrameRoadTest, ATileMinimisedAndBroughtBackReturnsToItsTile)
{
    OpenWithTwoBars();
    ASSERT_FALSE(HasFatalFailure());
    QMdiSubWindow* first = OpenFromTree({KindInclino, "I-1"});
    QMdiSubWindow* second = OpenFromTree({KindStratum, "M-1"});
    ASSERT_TRUE(first && second);
    ClickSubmenuItem(QStringLiteral("mnuWindow"), QStringLiteral("mnuTileUd"));
    QMdiSubWindow* lower = first->y() > second->y() ? first : second;
    QMdiSubWindow* upper = lower == first ? second : first;
    const QRect tile = lower->geometry();
    ASSERT_FALSE(tile.intersects(upper->geometry()));
    ASSERT_LT(tile.height(), DocumentHost::FormOf(lower)->minimumSizeHint().height()) << "the tile scrolls its form";
    const WindowKind lowerKind = lower == first ? WindowKind{KindInclino, "I-1"} : WindowKind{KindStratum, "M-1"};
    struct Way {
        const char* what;
        std::function<void()> bring;
    };
    const Way ways[] = {
        {"from the tree", [&lowerKind] { OpenAgainFromTree(lowerKind); }},
        {"from its bar", [lower] { lower->showNormal(); }},
        // Its window menu's first item, 元に戻す.
        {"from its window menu", [lower] { lower->systemMenu()->actions().constFirst()->trigger(); }},
    };
    QStringList faults;
    for (const Way& way : ways) {
        lower->showMinimized();
        Settle();
        ASSERT_TRUE(lower->isMinimized());
        way.bring();
        Settle();
        const QString done = QString::fromLatin1(way.what);
        if (lower->isMinimized() || lower->geometry() != tile)
            faults << done + QStringLiteral(" | at ") + FrameText(lower->geometry()) + QStringLiteral(", its tile ") +
                          FrameText(tile);
        faults << TileFaults({upper, lower}, done) << FaultsOf({lower}, done);
        lower->setGeometry(tile);
        Settle();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// I-1's window opened whole in the main window's area as it opens, above two
// bars; the area made 801x513 and the window brought to the front cuts it to
// the room; the area grown back, the window brought to the front from the tree
// or by activation after another takes back its own frame.
TEST_F(WindowFrameRoadTest, AWindowCutByASmallerAreaTakesBackItsOwnFrame)
{
    OpenWithTwoBars(ClientAreas[0]);
    ASSERT_FALSE(HasFatalFailure());
    QMdiSubWindow* other = OpenFromTree({KindRain, "R-1"});
    QMdiSubWindow* frame = OpenFromTree({KindInclino, "I-1"});
    ASSERT_TRUE(frame && other);
    const QRect own = frame->geometry();
    ASSERT_TRUE(Room().contains(own)) << FrameText(own).toStdString();
    struct Way {
        const char* what;
        std::function<void()> bring;
    };
    const Way ways[] = {
        {"from the tree", [] { OpenAgainFromTree({KindInclino, "I-1"}); }},
        {"activated after another",
         [frame, other] {
             Frame().MdiArea().setActiveSubWindow(other);
             Settle();
             Frame().MdiArea().setActiveSubWindow(frame);
         }},
    };
    QStringList faults;
    for (const Way& way : ways) {
        const QString done = QString::fromLatin1(way.what);
        SetClientArea(SmallArea);
        way.bring();
        Settle();
        faults << RoomFaults(*frame, done + QStringLiteral(" in the smaller area"));
        if (frame->geometry() == own)
            faults << done + QStringLiteral(" | not cut by the smaller area");
        SetClientArea(ClientAreas[0]);
        way.bring();
        Settle();
        if (frame->geometry() != own)
            faults << done + QStringLiteral(" | at ") + FrameText(frame->geometry()) + QStringLiteral(", its own ") +
                          FrameText(own);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
