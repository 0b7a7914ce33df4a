// Where the cascade puts each window: stepped from the corner, never below
// what its content needs where there is room, always inside the area, and
// never over an earlier window's title bar; and where the tiles leave the bars
// of minimised windows, wherever the user had moved them.

#include "LayoutFaults.h"

#include "app/mainframe/ChildWindowArrange.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using ChildWindowArrange::CascadeRects;
using ChildWindowArrange::CascadeRequest;

namespace {

struct CascadeCase {
    const char* what;
    std::vector<CascadeRequest> windows;
    QSize area;
    std::vector<QRect> expected;
};

} // namespace

TEST(ChildWindowArrangeTest, CascadeStepsEachWindowAndKeepsItInsideTheArea)
{
    const QSize step(10, 20);
    const std::vector<CascadeCase> cases = {
        {"stepped down and right at their wanted sizes",
         {{{300, 200}, {100, 100}}, {{400, 250}, {100, 100}}},
         {877, 692},
         {{0, 0, 300, 200}, {10, 20, 400, 250}}},
        {"never below the least the content needs",
         {{{300, 50}, {320, 120}}},
         {877, 692},
         {{0, 0, 320, 120}}},
        {"a window too wide goes back left, one too tall is cut where it is, below the title bars above",
         {{{200, 200}, {0, 0}}, {{200, 200}, {0, 0}}, {{870, 680}, {0, 0}}},
         {877, 692},
         {{0, 0, 200, 200}, {10, 20, 200, 200}, {7, 40, 870, 652}}},
        {"windows bigger than the area are as wide as it and cut to the room below their steps",
         {{{975, 800}, {651, 500}}, {{975, 800}, {651, 500}}, {{975, 800}, {651, 500}}},
         {877, 692},
         {{0, 0, 877, 692}, {0, 20, 877, 672}, {0, 40, 877, 652}}},
        {"a least size the room below cannot hold is cut, the title bars above kept",
         {{{300, 200}, {300, 680}}, {{300, 200}, {300, 680}}},
         {877, 692},
         {{0, 0, 300, 680}, {10, 20, 300, 672}}},
        {"a wide window in a column goes back no further than its column's edge",
         {{{100, 60}, {0, 0}}, {{450, 60}, {0, 0}}, {{100, 60}, {0, 0}}, {{450, 60}, {0, 0}}},
         {500, 90},
         {{0, 0, 100, 60}, {200, 0, 300, 60}, {10, 20, 100, 60}, {200, 20, 300, 60}}},
        {"a window bigger than the area is cut to it and scrolls its form",
         {{{975, 800}, {651, 500}}},
         {877, 692},
         {{0, 0, 877, 692}}},
        {"an area too short for the steps cascades in columns",
         {{{100, 60}, {0, 0}}, {{100, 60}, {0, 0}}, {{100, 60}, {0, 0}}, {{100, 60}, {0, 0}}},
         {500, 90},
         {{0, 0, 100, 60}, {200, 0, 100, 60}, {10, 20, 100, 60}, {210, 20, 100, 60}}},
        {"an empty area gives every window nothing rather than a negative size",
         {{{100, 60}, {50, 50}}},
         {0, 0},
         {{0, 0, 0, 0}}},
    };
    for (const CascadeCase& c : cases) {
        const std::vector<QRect> rects = CascadeRects(c.windows, c.area, step);
        EXPECT_EQ(rects, c.expected) << c.what;
        const QRect area(QPoint(0, 0), c.area);
        for (const QRect& r : rects)
            EXPECT_TRUE(r.isEmpty() || area.contains(r)) << c.what;
        // Each window is stacked over the ones before it.
        if (!area.isEmpty()) {
            EXPECT_EQ(HiddenTitleBars(rects, step.height(), area), std::vector<size_t>()) << c.what;
        }
    }
    EXPECT_TRUE(CascadeRects({}, {877, 692}, step).empty());
}

namespace {

// A document window's content that asks for a size and the least it needs,
// as an entry window's form does, without holding the frame to it.
class AskingForm : public QWidget {
public:
    AskingForm(QSize wanted, QSize least) : wanted_(wanted), least_(least) {}
    QSize sizeHint() const override { return wanted_; }
    QSize minimumSizeHint() const override { return least_; }

private:
    QSize wanted_;
    QSize least_;
};

} // namespace

// On a 1024x600 screen the area is 801x513: windows of an entry window's size,
// cascaded with one or two windows minimised, keep off the bars, which stay
// lined up along the bottom, and each keeps its title bar in view and at
// least its height; in an area too low for a title bar above the bars, each
// keeps its title bar over them. Small windows that never reach the bars
// cascade as they do with no window minimised.
TEST(ChildWindowArrangeTest, CascadeLeavesTheBarsOfMinimisedWindowsClear)
{
    struct BarsCase {
        const char* what;
        QSize area;
        int bars;
        int windows;
        QSize wanted;
        QSize least;
    };
    const BarsCase cases[] = {
        {"one bar, one window taller than the area", {801, 513}, 1, 1, {860, 620}, {651, 500}},
        {"one bar, four windows taller than the area", {801, 513}, 1, 4, {860, 620}, {651, 500}},
        {"two bars, three windows taller than the area", {801, 513}, 2, 3, {860, 620}, {651, 500}},
        {"two bars, six windows of the room's height", {801, 532}, 2, 6, {700, 480}, {300, 200}},
        {"two bars, small windows that never reach them", {801, 513}, 2, 3, {300, 200}, {100, 100}},
        {"an area too low for a title bar above the bar", {500, 40}, 1, 3, {300, 200}, {100, 100}},
    };
    for (const BarsCase& c : cases) {
        SCOPED_TRACE(c.what);
        QMdiArea area;
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        area.resize(area.size() + c.area - area.viewport()->size());
        QApplication::processEvents();
        ASSERT_EQ(area.viewport()->size(), c.area);
        std::vector<QMdiSubWindow*> windows;
        for (int i = 0; i < c.windows; ++i) {
            windows.push_back(area.addSubWindow(new AskingForm(c.wanted, c.least)));
            windows.back()->setWindowTitle(QStringLiteral("W-%1").arg(i + 1));
            windows.back()->show();
        }
        std::vector<QMdiSubWindow*> minimised;
        for (int i = 0; i < c.bars; ++i) {
            minimised.push_back(area.addSubWindow(new QWidget));
            minimised.back()->setWindowTitle(QStringLiteral("I-%1").arg(i + 1));
            minimised.back()->show();
            minimised.back()->showMinimized();
        }
        QApplication::processEvents();
        std::vector<QRect> bars;
        for (const QMdiSubWindow* bar : minimised)
            bars.push_back(bar->geometry());
        const QRect client = area.viewport()->rect();
        QRect room = client;
        for (const QRect& bar : bars) {
            ASSERT_EQ(bar.bottom(), client.bottom()) << "the area lines its bars up along the bottom";
            room.setBottom(std::min(room.bottom(), bar.top() - 1));
        }

        ChildWindowArrange::Cascade(area, {});
        QApplication::processEvents();
        for (size_t i = 0; i < minimised.size(); ++i) {
            EXPECT_TRUE(minimised[i]->isMinimized());
            EXPECT_EQ(minimised[i]->geometry(), bars[i]) << "the bars stay where the area lined them up";
        }
        const int titleBar = windows.front()->contentsMargins().top();
        std::vector<QRect> stacked;
        for (const QMdiSubWindow* window : area.subWindowList(QMdiArea::StackingOrder))
            if (!window->isMinimized())
                stacked.push_back(window->geometry());
        for (const QMdiSubWindow* window : windows) {
            const QRect at = window->geometry();
            const std::string name = window->windowTitle().toStdString();
            EXPECT_TRUE(client.contains(at)) << name;
            EXPECT_GE(at.height(), titleBar) << name << " lower than its title bar";
            if (room.height() >= titleBar) {
                for (const QRect& bar : bars)
                    EXPECT_FALSE(at.intersects(bar)) << name << " over a minimised window's bar";
            }
        }
        // The caption's line of each title bar, which the cascade's step keeps in view.
        const int caption = std::min(QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).height(), titleBar);
        EXPECT_EQ(HiddenTitleBars(stacked, caption, client), std::vector<size_t>());
        if (c.wanted.height() + c.windows * titleBar < room.height()) {
            // The windows ask alike: their places, top down, are the steps of a
            // cascade over the whole area.
            std::vector<QRect> cascaded;
            for (const QMdiSubWindow* window : windows)
                cascaded.push_back(window->geometry());
            std::sort(cascaded.begin(), cascaded.end(), [](const QRect& a, const QRect& b) { return a.y() < b.y(); });
            const QSize step(cascaded[1].x() - cascaded[0].x(), cascaded[1].y() - cascaded[0].y());
            const std::vector<CascadeRequest> requests(
                windows.size(), {windows.front()->sizeHint(), windows.front()->minimumSizeHint()});
            EXPECT_EQ(cascaded, CascadeRects(requests, c.area, step)) << "as with no window minimised";
        }
    }
}

// A minimised window's bar moved to the area's top or its middle, or left at
// the bottom where the area put it, then the windows tiled each way: the bar
// is back at the bottom's left, as the area lines bars up, uncovered, and the
// tiles share all the room above it, each at least its title bar high; in an
// area too low for that, the tiles keep their title bars over the bars' row.
TEST(ChildWindowArrangeTest, TilesLineMinimisedBarsUpAlongTheBottomAndShareTheRoomAbove)
{
    struct TileCase {
        const char* what;
        QSize area;
        int tiles;
        QPoint bar;
    };
    const TileCase cases[] = {
        {"a bar moved to the area's top", {877, 692}, 3, {0, 0}},
        {"a bar moved to the area's middle", {877, 692}, 3, {200, 300}},
        {"a bar where the area put it", {877, 692}, 3, {-1, -1}},
        {"an area too low for the title bars above the bar", {500, 90}, 3, {100, 0}},
    };
    for (const TileCase& c : cases)
        for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
            SCOPED_TRACE(testing::Message() << c.what << (orientation == Qt::Vertical ? ", one above the other"
                                                                                      : ", side by side"));
            QMdiArea area;
            area.resize(c.area);
            area.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
            std::vector<QMdiSubWindow*> tiles;
            for (int i = 0; i < c.tiles; ++i) {
                tiles.push_back(area.addSubWindow(new QWidget));
                tiles.back()->setWindowTitle(QStringLiteral("W-%1").arg(i + 1));
                tiles.back()->show();
            }
            QMdiSubWindow* minimised = area.addSubWindow(new QWidget);
            minimised->setWindowTitle(QStringLiteral("I-1"));
            minimised->show();
            minimised->showMinimized();
            QApplication::processEvents();
            const QRect lined = minimised->geometry();
            ASSERT_EQ(lined.bottom(), area.viewport()->rect().bottom());
            if (c.bar.x() >= 0)
                minimised->move(c.bar);

            ChildWindowArrange::Tile(area, orientation);
            QApplication::processEvents();
            EXPECT_TRUE(minimised->isMinimized());
            EXPECT_EQ(minimised->geometry(), lined) << "back where the area lines its bars up";
            const QRect client = area.viewport()->rect();
            QRect room = client;
            room.setBottom(lined.top() - 1);
            int covered = 0;
            for (const QMdiSubWindow* tile : tiles) {
                const QRect at = tile->geometry();
                EXPECT_GE(at.height(), tile->contentsMargins().top()) << "no tile below its title bar";
                EXPECT_TRUE(client.contains(at));
                covered += at.intersected(room).width() * at.intersected(room).height();
                const int titleBars = (orientation == Qt::Vertical ? c.tiles : 1) * tile->contentsMargins().top();
                if (room.height() >= titleBars) {
                    EXPECT_FALSE(at.intersects(lined)) << tile->windowTitle().toStdString() << " over the bar";
                }
            }
            // The shares leave over at most a pixel a tile.
            EXPECT_GE(covered, room.width() * room.height() - c.tiles * std::max(room.width(), room.height()));
        }
}
