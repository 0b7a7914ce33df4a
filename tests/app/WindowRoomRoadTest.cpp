// A document window keeps its own frame, the one the user, the tiles, the
// cascade or its opening gave it, through every change of its room, on a
// 1024x600 screen under a window manager and without one (a child run of this
// test program on each), the main window maximised or sized to the same area
// (801x513):
// - restored from maximised after the main window was made smaller, or smaller
//   and larger again, or once another window is opened or brought back from
//   the site tree, a window comes back at its own frame, cut only where the
//   room no longer holds it, and beside another window cut rather than moved
//   onto it;
// - every tile of two, three and four, one above the other and side by side,
//   and every window of a cascade of three, minimised and brought back from
//   the tree, its bar or its window menu, still the active window or once
//   another was clicked, leaves every frame at its place and no two tiles
//   over each other;
// - tiles moved or cut to keep clear of a bar or of a smaller main window take
//   back their tiles as soon as the room holds them again: the bar restored,
//   maximised or closed, a second row of bars gone, the main window larger;
//   a tile the user moved meanwhile stays where the user left it;
// - a window cut by a smaller main window and moved by a drag of its title
//   bar keeps its own size and its own place up and down, and one resized by
//   a drag of its corner takes the frame the user left for its own;
// - a window moved clear of a bar and then resized stays where the user saw
//   it, and one that fits above a new row of bars keeps its frame.

#include "WindowRoomRoadFixture.h"

#include <QMenu>

namespace {

class WindowRoomRoadTest : public WindowRoomRoadFixture {
protected:
    // What is wrong with the windows after `done`: any not at its place, any
    // two tiles over each other.
    static QStringList PlaceFaults(const QList<QMdiSubWindow*>& frames, const QList<QRect>& places,
                                   const QString& done, bool tiles)
    {
        QStringList faults;
        for (qsizetype i = 0; i < frames.size(); ++i) {
            const QMdiSubWindow& frame = *frames[i];
            const QString lead = done + QStringLiteral(" | ") + frame.windowTitle();
            if (frame.isMinimized() || frame.isMaximized() || frame.geometry() != places[i])
                faults << lead + QStringLiteral(" at ") + FrameText(frame.geometry()) + QStringLiteral(", its place ") +
                              FrameText(places[i]);
            if (tiles)
                for (qsizetype j = i + 1; j < frames.size(); ++j)
                    if (frame.geometry().intersects(frames[j]->geometry()))
                        faults << lead + QStringLiteral(" over ") + frames[j]->windowTitle();
        }
        return faults;
    }

    // Each of the windows arranged at `places`, the tile kinds' windows in
    // order, minimised and brought back every way, still the active window or
    // once another's title bar was clicked; what is then out of place.
    static void EachMinimisedAndBroughtBack(const QList<QMdiSubWindow*>& frames, const QList<QRect>& places,
                                            const QString& arranged, bool tiles, QStringList& faults)
    {
        for (qsizetype i = 0; i < frames.size(); ++i)
            for (const WayBack& way : WaysBack())
                for (const bool otherClicked : {false, true}) {
                    const QString done = arranged + QStringLiteral(", ") + frames[i]->windowTitle() +
                                         QStringLiteral(" minimised") +
                                         (otherClicked ? QStringLiteral(", another clicked,") : QString()) +
                                         QStringLiteral(" and brought back ") + QLatin1String(way.what);
                    frames[i]->showMinimized();
                    Settle();
                    ASSERT_TRUE(frames[i]->isMinimized()) << done.toStdString();
                    if (otherClicked)
                        ClickAnotherTitleBar(frames, *frames[i], done);
                    ASSERT_FALSE(HasFatalFailure());
                    way.bring(*frames[i], TileKinds[i]);
                    ASSERT_EQ(Documents(), frames) << done.toStdString();
                    faults << PlaceFaults(frames, places, done, tiles);
                }
    }

};

// A window at its own frame, given by the user or by its opening, maximised;
// the main window made smaller, or smaller and larger again; the window
// restored, or another opened from the tree, or an open one brought back from
// it: the window lies at its own frame, cut to the room only where it no
// longer holds the frame.
TEST_F(WindowRoomRoadTest, OnScreenAWindowRestoredFromMaximisedComesBackAtItsOwnFrame)
{
    struct Window {
        const char* what;
        WindowKind kind;
        // The user's frame; an empty one keeps the frame it opened at.
        QRect own;
    };
    const Window windows[] = {
        {"a sheet the user made 420x300", {KindGraph, "経時変化図"}, QRect(60, 40, 420, 300)},
        {"F-1 at its opening frame", {KindFlowMeter, "F-1"}, QRect()},
    };
    struct AreaChange {
        const char* what;
        std::vector<QSize> sizes;
    };
    const AreaChange changes[] = {
        {"the main window made smaller", {QSize(600, 350)}},
        {"the main window made smaller and larger again", {QSize(600, 350), NormalArea}},
    };
    const WindowKind other{KindRain, "R-1"};
    struct Way {
        const char* what;
        // Whether the other window is open behind the window before it is maximised.
        bool otherOpen;
        std::function<void(QMdiSubWindow&)> restore;
    };
    const Way ways[] = {
        {"restored", false, [](QMdiSubWindow& frame) { frame.showNormal(); }},
        {"another opened from the tree", false,
         [&other](QMdiSubWindow&) { EXPECT_NE(OpenFromTree(other), nullptr); }},
        {"another brought back from the tree", true, [&other](QMdiSubWindow&) { OpenAgainFromTree(other); }},
    };
    QStringList faults;
    for (const Window& window : windows)
        for (const AreaChange& change : changes)
            for (const Way& way : ways) {
                const QString done = QString::fromUtf8(window.what) + QStringLiteral(", maximised, ") +
                                     QString::fromLatin1(change.what) + QStringLiteral(", ") +
                                     QString::fromLatin1(way.what);
                ShowMaximisedMainWindow();
                ASSERT_FALSE(HasFatalFailure());
                if (way.otherOpen) {
                    ASSERT_NE(OpenFromTree(other), nullptr);
                }
                QMdiSubWindow* frame = OpenFromTree(window.kind);
                ASSERT_NE(frame, nullptr) << window.kind.name;
                if (window.own.isValid())
                    GiveFrame(*frame, window.own);
                const QRect own = frame->geometry();
                ASSERT_TRUE(!window.own.isValid() || own == window.own) << FrameText(own).toStdString();
                frame->showMaximized();
                Settle();
                for (const QSize size : change.sizes) {
                    SizeArea(size);
                    ASSERT_FALSE(HasFatalFailure());
                }
                way.restore(*frame);
                Settle();
                const QRect room = Area().rect();
                const QRect at = frame->geometry();
                const QString lead = done + QStringLiteral(" | at ") + FrameText(at) + QStringLiteral(", its own ") +
                                     FrameText(own) + QStringLiteral(" in ") + FrameText(room);
                // Alone, a window the room no longer holds is moved back and
                // cut only where it still does not fit; beside another one it
                // may be cut before it is moved onto it, never moved away.
                const bool alone = Documents().size() == 1;
                const QPoint back = at.topLeft() - own.topLeft();
                if (frame->isMaximized() || frame->isMinimized())
                    faults << lead + QStringLiteral(": not shown normal");
                else if (room.contains(own) ? at != own
                                            : !room.contains(at) ||
                                                  (alone ? at.size() != own.size().boundedTo(room.size())
                                                         : back.x() > 0 || back.y() > 0 || at.width() > own.width() ||
                                                               at.height() > own.height()))
                    faults << lead;
                CloseAll();
                ASSERT_FALSE(HasFatalFailure());
            }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Two, three and four windows tiled one above the other and side by side:
// each minimised in turn and brought back every way, still the active window
// or once another was clicked, leaves every tile at its tile and none over
// another.
TEST_F(WindowRoomRoadTest, OnScreenEveryTileMinimisedAndBroughtBackLeavesEveryTileAtItsTile)
{
    QStringList faults;
    for (size_t count = 2; count <= 4; ++count)
        for (const char* command : {"mnuTileUd", "mnuTileLr"}) {
            QList<QRect> tiles;
            const QList<QMdiSubWindow*> frames = Arranged(count, command, tiles);
            ASSERT_EQ(frames.size(), qsizetype(count));
            EachMinimisedAndBroughtBack(frames, tiles, QStringLiteral("%1 tiles %2").arg(count).arg(QLatin1String(command)), true,
                                        faults);
            ASSERT_FALSE(HasFatalFailure());
            CloseAll();
            ASSERT_FALSE(HasFatalFailure());
        }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

// Three windows cascaded: each minimised in turn and brought back every way,
// still the active window or once another was clicked, leaves every window at
// its place in the cascade.
TEST_F(WindowRoomRoadTest, OnScreenACascadedWindowMinimisedAndBroughtBackLeavesEveryWindowAtItsPlace)
{
    QList<QRect> places;
    const QList<QMdiSubWindow*> frames = Arranged(3, "mnuCascade", places);
    ASSERT_EQ(frames.size(), 3);
    QStringList faults;
    EachMinimisedAndBroughtBack(frames, places, QStringLiteral("cascaded"), false, faults);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

// Three tiles one above the other, moved or cut as the room shrinks, lie at
// their tiles again as soon as it holds them, without being brought to the
// front: the top tile's bar gone as it is maximised and restored or closed, a
// second row of bars gone as one of them is brought back, the main window
// made larger again. A tile the user moved meanwhile stays where the user
// left it.
TEST_F(WindowRoomRoadTest, OnScreenTilesTakeBackTheirTilesAsSoonAsTheRoomHoldsThem)
{
    // Windows minimised before the tiles, as many as fill a row of bars.
    auto fillARow = [] {
        const WindowKind kinds[] = {{KindRain, "R-1"}, {KindDist, "D-1"}, {KindExpand, "E-1"}, {KindOther, "O-1"},
                                    {KindGps, "G-1"},  {KindClinoPole, "C-1"}, {KindAnchorLdm, "A-1"},
                                    {KindFlowMeter, "F-1"}};
        for (const WindowKind& k : kinds) {
            QMdiSubWindow* bar = OpenFromTree(k);
            ASSERT_NE(bar, nullptr) << k.name;
            bar->showMinimized();
            Settle();
            if (Area().width() / bar->width() == int(MinimisedBars().size()))
                return;
        }
        FAIL() << "the bars never filled a row";
    };
    struct Change {
        const char* what;
        std::function<void()> before;
        // Shrinks the room under the tiles (the top tile `top`), then lets it grow again.
        std::function<void(QMdiSubWindow& top)> shrink;
        std::function<void(QMdiSubWindow& top)> grow;
        bool closes;
        // What the user does in between, to the windows at their places.
        std::function<void(const QList<QMdiSubWindow*>& frames, QList<QRect>& places)> meanwhile = {};
    };
    // The lowest tile shown, moved clear of the bar, dragged up by its title
    // bar, far enough that it lies inside the room at the least size its form
    // needs, which a drag grows a smaller window to.
    auto dragLowest = [](const QList<QMdiSubWindow*>& frames, QList<QRect>& places) {
        qsizetype lowest = -1;
        for (qsizetype i = 0; i < frames.size(); ++i)
            if (!frames[i]->isMinimized() && (lowest < 0 || frames[i]->y() > frames[lowest]->y()))
                lowest = i;
        ASSERT_GE(lowest, 0);
        const QPoint from = OnCaption(*frames[lowest]);
        Drag(*frames[lowest], from, from - QPoint(0, 300));
        places[lowest] = frames[lowest]->geometry();
    };
    const Change changes[] = {
        {"the top tile minimised, then maximised from its bar and restored", {},
         [](QMdiSubWindow& top) { top.showMinimized(); },
         [](QMdiSubWindow& top) {
             top.showMaximized();
             Settle();
             top.showNormal();
         },
         false},
        {"the top tile minimised, then closed from its bar", {}, [](QMdiSubWindow& top) { top.showMinimized(); },
         [](QMdiSubWindow& top) { top.systemMenu()->actions().constLast()->trigger(); }, true},
        {"the top tile minimised into a second row of bars and brought back", fillARow,
         [](QMdiSubWindow& top) { top.showMinimized(); }, [](QMdiSubWindow& top) { top.showNormal(); }, false},
        {"the main window made smaller and larger again", {},
         [](QMdiSubWindow&) { SizeArea(NormalArea - QSize(0, 20)); }, [](QMdiSubWindow&) { ShowMaximisedMainWindow(); },
         false},
        {"the top tile minimised, the lowest then dragged up by the user, the top brought back", {},
         [](QMdiSubWindow& top) { top.showMinimized(); }, [](QMdiSubWindow& top) { top.showNormal(); }, false,
         dragLowest},
    };
    QStringList faults;
    for (const Change& change : changes) {
        const QString done = QString::fromLatin1(change.what);
        if (change.before)
            change.before();
        ASSERT_FALSE(HasFatalFailure());
        QList<QRect> tiles;
        QList<QMdiSubWindow*> frames = Arranged(3, "mnuTileUd", tiles);
        ASSERT_EQ(frames.size(), 3);
        QMdiSubWindow* top = frames.front();
        for (QMdiSubWindow* frame : frames)
            if (frame->y() < top->y())
                top = frame;
        change.shrink(*top);
        Settle();
        ASSERT_FALSE(HasFatalFailure());
        bool moved = false;
        for (qsizetype i = 0; i < frames.size(); ++i)
            moved = moved || (frames[i] != top && frames[i]->geometry() != tiles[i]);
        EXPECT_TRUE(moved) << done.toStdString() << ": the room shrank under no tile";
        if (change.meanwhile)
            change.meanwhile(frames, tiles);
        ASSERT_FALSE(HasFatalFailure());
        change.grow(*top);
        Settle();
        ASSERT_FALSE(HasFatalFailure());
        if (change.closes) {
            tiles.removeAt(frames.indexOf(top));
            frames.removeAll(top);
        }
        // The user may have laid one window over another.
        faults << PlaceFaults(frames, tiles, done, !change.meanwhile);
        CloseAll();
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// A sheet the user made 600x450, cut by a smaller main window, then dragged
// by the mouse: moved by its title bar, it keeps its own size and its own
// place up and down; resized by its corner, it takes the frame the user left
// for its own. The main window larger again, it lies at that frame, and so
// once brought to the front.
TEST_F(WindowRoomRoadTest, OnScreenADragOfACutWindowMakesOnlyWhatItChangedTheWindowsOwn)
{
    const QRect own(20, 10, 600, 450);
    const QSize smaller(NormalArea.width(), 400);
    struct DragCase {
        const char* what;
        // Where the drag starts in the window, and how far it goes.
        std::function<QPoint(QMdiSubWindow&)> grip;
        QPoint by;
        bool resizes;
    };
    const DragCase drags[] = {
        {"moved by its title bar", [](QMdiSubWindow& frame) { return OnCaption(frame); }, QPoint(60, 0), false},
        {"resized by its corner",
         [](QMdiSubWindow& frame) { return frame.mapTo(&Frame(), QPoint(frame.width() - 2, frame.height() - 2)); },
         QPoint(-50, -30), true},
    };
    QStringList faults;
    for (const DragCase& drag : drags) {
        const QString done = QString::fromLatin1(drag.what);
        ShowMaximisedMainWindow();
        ASSERT_FALSE(HasFatalFailure());
        QMdiSubWindow* other = OpenFromTree({KindRain, "R-1"});
        QMdiSubWindow* sheet = OpenFromTree({KindGraph, "経時変化図"});
        ASSERT_TRUE(other && sheet);
        GiveFrame(*sheet, own);
        SizeArea(smaller);
        ASSERT_FALSE(HasFatalFailure());
        // Brought to the front again, it lies inside the smaller room.
        auto bringToFront = [other, sheet] {
            Frame().MdiArea().setActiveSubWindow(other);
            Settle();
            Frame().MdiArea().setActiveSubWindow(sheet);
            Settle();
        };
        bringToFront();
        // Cut by the smaller room, where it lies over R-1 it is cut rather
        // than moved further onto it.
        const QRect cut = sheet->geometry();
        ASSERT_TRUE(QRect(QPoint(0, 0), smaller).contains(cut) && cut.width() == own.width() &&
                    cut.height() < own.height())
            << done.toStdString() << " " << FrameText(cut).toStdString();
        const QPoint from = drag.grip(*sheet);
        Drag(*sheet, from, from + drag.by);
        ASSERT_FALSE(HasFatalFailure());
        const QSize resized = cut.size() + QSize(drag.by.x(), drag.by.y());
        const QRect dragged = drag.resizes ? QRect(cut.topLeft(), resized) : cut.translated(drag.by);
        if (sheet->geometry() != dragged)
            faults << done + QStringLiteral(" | the drag left it at ") + FrameText(sheet->geometry()) +
                          QStringLiteral(", not ") + FrameText(dragged);
        // Resized, the edges the user did not move stay where the user saw them.
        const QRect expected = drag.resizes ? QRect(cut.topLeft(), resized) : own.translated(drag.by);
        ShowMaximisedMainWindow();
        ASSERT_FALSE(HasFatalFailure());
        for (const char* then : {"the main window larger again", "brought to the front"}) {
            if (std::string(then) == "brought to the front")
                bringToFront();
            if (sheet->geometry() != expected)
                faults << done + QStringLiteral(" | ") + QString::fromLatin1(then) + QStringLiteral(", at ") +
                              FrameText(sheet->geometry()) + QStringLiteral(", its own ") + FrameText(expected);
        }
        CloseAll();
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Three tiles one above the other, the top one minimised by its title bar's
// button and the main window made 150 pixels lower, or no bar and the main
// window too low for three tiles: every tile lies inside the room, cut before
// it is moved onto another, none over another or at another's frame, and all
// at their tiles again once the room holds them.
TEST_F(WindowRoomRoadTest, OnScreenTilesAreCutBeforeOneIsLaidOverAnother)
{
    struct Case {
        const char* what;
        bool topMinimised;
        int areaHeight;
    };
    const Case cases[] = {
        {"the top tile minimised, the main window 150 pixels lower", true, SmallArea.height() - 150},
        {"no bar, the main window too low for three tiles", false, 300},
    };
    QStringList faults;
    for (const Case& c : cases) {
        const QString done = QString::fromLatin1(c.what);
        ShowMaximisedMainWindow();
        ASSERT_FALSE(HasFatalFailure());
        QList<QRect> tiles;
        const QList<QMdiSubWindow*> frames = Arranged(3, "mnuTileUd", tiles);
        ASSERT_EQ(frames.size(), 3);
        QMdiSubWindow* top = frames.front();
        for (QMdiSubWindow* frame : frames)
            if (frame->y() < top->y())
                top = frame;
        if (c.topMinimised) {
            ASSERT_TRUE(ClickTitleButton(*top, QStyle::SC_TitleBarMinButton)) << done.toStdString();
            ASSERT_TRUE(top->isMinimized()) << done.toStdString();
        }
        SizeArea(QSize(NormalArea.width(), c.areaHeight));
        ASSERT_FALSE(HasFatalFailure());
        const QRect room = Room();
        for (qsizetype i = 0; i < frames.size(); ++i) {
            if (frames[i]->isMinimized())
                continue;
            const QRect at = frames[i]->geometry();
            const QString lead = done + QStringLiteral(" | ") + frames[i]->windowTitle() + QStringLiteral(" at ") +
                                 FrameText(at);
            if (!room.contains(at))
                faults << lead + QStringLiteral(" out of the room ") + FrameText(room);
            for (qsizetype j = 0; j < frames.size(); ++j)
                if (j != i && !frames[j]->isMinimized() && at.intersects(frames[j]->geometry()))
                    faults << lead + QStringLiteral(" over ") + frames[j]->windowTitle() + QStringLiteral(" at ") +
                                  FrameText(frames[j]->geometry());
        }
        ShowMaximisedMainWindow();
        ASSERT_FALSE(HasFatalFailure());
        if (top->isMinimized())
            top->systemMenu()->actions().constFirst()->trigger();
        Settle();
        faults << PlaceFaults(frames, tiles, done + QStringLiteral(", the room back"), true);
        CloseAll();
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Four tiles one above the other over a row of four minimised windows' bars,
// the first or the third tile then minimised by its button, the main window
// made so narrow that the bars stand one above the other and so low that the
// room above them is 40, 26 or 24 pixels (a title bar's height, the least it
// keeps), lower than the three windows' captions: no two windows lie at one
// frame, each lies below the one before it, the top row of each caption
// shows, and the main window larger again and the tile brought back, every
// tile is back at its tile.
TEST_F(WindowRoomRoadTest, OnScreenInARoomLowerThanTheCaptionsEveryCaptionStartShows)
{
    const WindowKind barred[] = {{KindRain, "R-1"}, {KindDist, "D-1"}, {KindExpand, "E-1"}, {KindOther, "O-1"}};
    QStringList faults;
    for (const int minimised : {0, 2})
        for (const int height : {40, 26, 24}) {
            const QString done = QStringLiteral("tile %1 minimised, a room of %2").arg(minimised + 1).arg(height);
            ShowMaximisedMainWindow();
            ASSERT_FALSE(HasFatalFailure());
            for (const WindowKind& k : barred) {
                QMdiSubWindow* frame = OpenFromTree(k);
                ASSERT_NE(frame, nullptr) << done.toStdString();
                frame->showMinimized();
                Settle();
            }
            QList<QRect> tiles;
            const QList<QMdiSubWindow*> frames = Arranged(4, "mnuTileUd", tiles);
            ASSERT_EQ(frames.size(), 4);
            QList<QMdiSubWindow*> byTop = frames;
            std::sort(byTop.begin(), byTop.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
            QMdiSubWindow* away = byTop[minimised];
            ASSERT_TRUE(ClickTitleButton(*away, QStyle::SC_TitleBarMinButton)) << done.toStdString();
            ASSERT_TRUE(away->isMinimized()) << done.toStdString();
            // One bar a row, five rows.
            SizeArea(QSize(300, height + 5 * away->height()));
            ASSERT_FALSE(HasFatalFailure());
            byTop.removeAt(minimised);
            QStringList frameTexts;
            for (const QMdiSubWindow* frame : byTop)
                frameTexts << FrameText(frame->geometry());
            const QString lead = done + QStringLiteral(" | ") + frameTexts.join(u' ') + QStringLiteral(" | ");
            if (Room().height() != height)
                faults << lead + QStringLiteral("the room ") + FrameText(Room());
            for (qsizetype i = 0; i < byTop.size(); ++i) {
                const QMdiSubWindow& frame = *byTop[i];
                if (!Room().contains(frame.geometry()))
                    faults << lead + frame.windowTitle() + QStringLiteral(" out of the room");
                if (i > 0 && frame.y() <= byTop[i - 1]->y())
                    faults << lead + frame.windowTitle() + QStringLiteral(" not below the one before it");
                for (qsizetype j = i + 1; j < byTop.size(); ++j)
                    if (frame.geometry() == byTop[j]->geometry())
                        faults << lead + frame.windowTitle() + QStringLiteral(" at one frame with ") +
                                      byTop[j]->windowTitle();
                if (!Uncovered(*byTop[i], {frame.width() / 2, 0}))
                    faults << lead + frame.windowTitle() + QStringLiteral(" its caption's top row covered");
            }
            ShowMaximisedMainWindow();
            ASSERT_FALSE(HasFatalFailure());
            away->systemMenu()->actions().constFirst()->trigger();
            Settle();
            faults << PlaceFaults(frames, tiles, done + QStringLiteral(", the room back"), true);
            CloseAll();
            ASSERT_FALSE(HasFatalFailure());
        }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// I-1 opens cut to the area's height; the main window made 150 pixels lower
// cuts it more. Its right border dragged out 60 pixels, it takes the new
// right edge and keeps its own height; dragged by its title bar, it keeps the size
// its room cut it to while the room is small. The main window larger again,
// it lies at its own frame with the user's change.
TEST_F(WindowRoomRoadTest, OnScreenAUsersDragOfACutWindowMakesNoCutItsOwn)
{
    struct DragCase {
        const char* what;
        std::function<QPoint(QMdiSubWindow&)> grip;
        QPoint by;
    };
    const DragCase drags[] = {
        {"its right border dragged out",
         [](QMdiSubWindow& frame) { return Uncovered(frame, {frame.width() - 2, frame.height() / 2}).value_or(QPoint()); },
         QPoint(60, 0)},
        {"dragged by its title bar", [](QMdiSubWindow& frame) { return OnCaption(frame); }, QPoint(60, 0)},
    };
    QStringList faults;
    for (const DragCase& drag : drags) {
        const QString done = QString::fromLatin1(drag.what);
        ShowMaximisedMainWindow();
        ASSERT_FALSE(HasFatalFailure());
        QMdiSubWindow* frame = OpenFromTree(TileKinds[0]);
        ASSERT_NE(frame, nullptr);
        const QRect own = frame->geometry();
        ASSERT_LE(own.right() + 60, NormalArea.width()) << FrameText(own).toStdString();
        SizeArea(QSize(NormalArea.width(), SmallArea.height() - 150));
        ASSERT_FALSE(HasFatalFailure());
        const QRect cut = frame->geometry();
        ASSERT_LT(cut.height(), own.height()) << done.toStdString();
        ASSERT_TRUE(Uncovered(*frame, {frame->width() - 2, frame->height() / 2})) << done.toStdString();
        const QPoint from = drag.grip(*frame);
        Drag(*frame, from, from + drag.by);
        ASSERT_FALSE(HasFatalFailure());
        const bool moves = std::string(drag.what) == "dragged by its title bar";
        const QRect dragged = moves ? cut.translated(drag.by) : cut.adjusted(0, 0, drag.by.x(), 0);
        if (frame->geometry() != dragged)
            faults << done + QStringLiteral(" | the drag left it at ") + FrameText(frame->geometry()) +
                          QStringLiteral(", not ") + FrameText(dragged);
        ShowMaximisedMainWindow();
        ASSERT_FALSE(HasFatalFailure());
        const QRect expected = moves ? own.translated(drag.by) : own.adjusted(0, 0, drag.by.x(), 0);
        if (frame->geometry() != expected)
            faults << done + QStringLiteral(" | the main window larger again, at ") + FrameText(frame->geometry()) +
                          QStringLiteral(", its own ") + FrameText(expected) +
                          QStringLiteral(", own %1, the area %2x%3")
                              .arg(FrameText(DocumentHost::OwnFrame(*frame)))
                              .arg(Area().width())
                              .arg(Area().height());
        CloseAll();
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// T-1 dragged by its title bar down until its bottom lies on the area's
// bottom; M-1 opened and minimised, which moves T-1 up clear of its bar;
// T-1's right border dragged out 40 pixels: it stays where the user left it
// as R-1 is opened from the tree, as M-1 comes back from its bar, and as the
// main window is made smaller and larger again, never back at its place from
// before the bar.
TEST_F(WindowRoomRoadTest, OnScreenAWindowTheRoomMovedAndTheUserResizedStaysWhereTheUserSawIt)
{
    QMdiSubWindow* tilt = OpenFromTree({KindTilt, "T-1"});
    ASSERT_NE(tilt, nullptr);
    const QPoint grip = OnCaption(*tilt);
    ASSERT_FALSE(HasFatalFailure());
    Drag(*tilt, grip, grip + QPoint(0, Area().height() - tilt->geometry().bottom() - 1));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(tilt->geometry().bottom(), Area().height() - 1) << FrameText(tilt->geometry()).toStdString();
    QMdiSubWindow* stratum = OpenFromTree({KindStratum, "M-1"});
    ASSERT_NE(stratum, nullptr);
    ASSERT_TRUE(ClickTitleButton(*stratum, QStyle::SC_TitleBarMinButton));
    ASSERT_TRUE(stratum->isMinimized());
    const QRect clear = tilt->geometry();
    ASSERT_LT(clear.bottom(), stratum->y()) << FrameText(clear).toStdString();
    const std::optional<QPoint> border = Uncovered(*tilt, {tilt->width() - 2, tilt->height() / 2});
    ASSERT_TRUE(border);
    Drag(*tilt, *border, *border + QPoint(40, 0));
    ASSERT_FALSE(HasFatalFailure());
    const QRect left = clear.adjusted(0, 0, 40, 0);
    QStringList faults;
    auto check = [&](const QString& done) {
        if (tilt->geometry() != left)
            faults << done + QStringLiteral(": T-1 at ") + FrameText(tilt->geometry()) + QStringLiteral(", left at ") +
                          FrameText(left);
    };
    check(QStringLiteral("its right border dragged out"));
    ASSERT_NE(OpenFromTree({KindRain, "R-1"}), nullptr);
    check(QStringLiteral("R-1 opened"));
    OpenAgainFromTree({KindStratum, "M-1"});
    check(QStringLiteral("M-1 back from its bar"));
    SizeArea(NormalArea - QSize(0, 60));
    ASSERT_FALSE(HasFatalFailure());
    ShowMaximisedMainWindow();
    ASSERT_FALSE(HasFatalFailure());
    check(QStringLiteral("the main window smaller and larger again"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// I-1, M-1 and T-1 opened from the tree, T-1 minimised by its button: its
// bar's row cuts the windows that reach into it, and M-1, which lies above
// the row though it opened at I-1's top, keeps its frame; brought back, every
// window is where it opened.
TEST_F(WindowRoomRoadTest, OnScreenAWindowThatFitsAboveANewRowOfBarsKeepsItsFrame)
{
    QList<QMdiSubWindow*> frames;
    for (const WindowKind& k : {TileKinds[0], TileKinds[1], TileKinds[2]})
        frames << OpenFromTree(k);
    ASSERT_FALSE(frames.contains(nullptr));
    QList<QRect> opened;
    for (const QMdiSubWindow* frame : frames)
        opened << frame->geometry();
    ASSERT_TRUE(ClickTitleButton(*frames[2], QStyle::SC_TitleBarMinButton));
    ASSERT_TRUE(frames[2]->isMinimized());
    const QRect room = Room();
    QStringList faults;
    for (qsizetype i = 0; i < 2; ++i) {
        const QRect at = frames[i]->geometry();
        const QString lead = frames[i]->windowTitle() + QStringLiteral(" at ") + FrameText(at) +
                             QStringLiteral(", opened at ") + FrameText(opened[i]);
        if (!room.contains(at))
            faults << lead + QStringLiteral(": out of the room ") + FrameText(room);
        if (room.contains(opened[i]) && at != opened[i])
            faults << lead + QStringLiteral(": changed though it fits above the bar");
        if (!room.contains(opened[i]) && at.bottom() != room.bottom())
            faults << lead + QStringLiteral(": not cut at the bar's row ") + FrameText(room);
    }
    OpenAgainFromTree({KindTilt, "T-1"});
    faults << PlaceFaults(frames, opened, QStringLiteral("T-1 brought back"), false);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST(WindowRoomRoad, WindowsKeepTheirOwnFramesOnA1024x600ScreenUnderAWindowManager)
{
    ChildScreen::Run(ChildScreen::Desk::Openbox, QSize(1024, 600), QStringLiteral("WindowRoomRoadTest.OnScreen*"));
}

TEST(WindowRoomRoad, WindowsKeepTheirOwnFramesOnA1024x600ScreenWithoutAWindowManager)
{
    ChildScreen::Run(ChildScreen::Desk::X, QSize(1024, 600), QStringLiteral("WindowRoomRoadTest.OnScreen*"));
}

} // namespace
