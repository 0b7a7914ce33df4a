#include "common/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacementTest, AStoredPlacementIsPutWhollyOntoAScreenThatExists)
{
    // In twips: a primary screen of 1920 x 1040 pixels' available area and a
    // second one to its right.
    const QRect primary(0, 0, 28800, 15600);
    const QRect right(28800, -3000, 19200, 14400);
    const QList<QRect> both = {primary, right};
    struct Case {
        const char* what;
        QRect stored;
        QList<QRect> screens;
        QRect expected;
    };
    const Case cases[] = {
        {"inside the primary", {1000, 500, 12000, 9000}, both, {1000, 500, 12000, 9000}},
        {"inside the second", {30000, -2000, 12000, 9000}, both, {30000, -2000, 12000, 9000}},
        {"across both, more on the second", {25000, 0, 12000, 9000}, both, {28800, 0, 12000, 9000}},
        {"across both, more on the primary", {20000, 0, 12000, 9000}, both, {16800, 0, 12000, 9000}},
        {"on a screen that is gone", {30000, 0, 12000, 9000}, {primary}, {16800, 0, 12000, 9000}},
        {"far above and left", {-32768, -32768, 12000, 9000}, both, {0, 0, 12000, 9000}},
        {"below the screen", {1000, 15000, 12000, 9000}, both, {1000, 6600, 12000, 9000}},
        {"wider than the screen (the 16-bit widest)", {0, 0, 32767, 9000}, {primary}, {0, 0, 28800, 9000}},
        {"wider than the screen on a wide one", {0, 0, 32767, 9000}, {QRect(0, 0, 57600, 32400)}, {0, 0, 32767, 9000}},
        {"taller than the second", {29000, 0, 12000, 15000}, {right}, {29000, -3000, 12000, 14400}},
        {"no size", {1000, 1000, 0, -5}, {primary}, {0, 0, 28800, 15600}},
        {"no screens known", {-5000, 0, 100, 100}, {}, {-5000, 0, 100, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowPlacement::FitOnScreens(c.stored, c.screens), c.expected) << c.what;
}

// What Qt reckons of a window's frame while the window manager frames it,
// beside the frame it drew.
TEST(WindowPlacementTest, AFrameIsKnownOnlyOnceTheWindowManagerHasLaidTheWindowInsideIt)
{
    const struct {
        const char* what;
        QMargins margins;
        bool known;
    } cases[] = {
        {"borders and a title bar", {1, 20, 1, 5}, true},
        {"a title bar alone, as maximised", {0, 20, 0, 0}, true},
        {"no frame yet", {0, 0, 0, 0}, false},
        {"a frame not yet sized around the window", {1, 20, -30, 5}, false},
        {"the window still at the frame's corner", {0, 0, 2, 21}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowPlacement::FrameKnown(c.margins), c.known) << c.what;
}

// A window that computes its position (beside another, centred, in a corner)
// or restores it lands wholly inside the screen's available area, moved the
// least, and shrinks only when it is larger than the screen.
TEST(WindowPlacementTest, AWindowPutAnywhereOpensWhollyOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        QPoint asked;
        QSize size;
        QRect expected;
    };
    const QPoint corner = screen.topLeft();
    const Case cases[] = {
        {"inside", corner + QPoint(10, 20), {300, 200}, {corner + QPoint(10, 20), QSize(300, 200)}},
        {"beside a window at the right edge", corner + QPoint(screen.width() - 100, 30), {300, 200},
         {corner + QPoint(screen.width() - 300, 30), QSize(300, 200)}},
        {"below the bottom", corner + QPoint(40, screen.height() + 500), {300, 200},
         {corner + QPoint(40, screen.height() - 200), QSize(300, 200)}},
        {"far above and left", {-32768, -32768}, {300, 200}, {corner, QSize(300, 200)}},
        {"wider than the screen", corner + QPoint(50, 10), {screen.width() + 400, 200},
         {corner + QPoint(0, 10), QSize(screen.width(), 200)}},
        {"larger than the screen", corner + QPoint(-10, -10), screen.size() + QSize(1, 1), screen},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.resize(c.size);
        WindowPlacement::MoveWindow(window, c.asked);
        EXPECT_EQ(window.frameGeometry(), c.expected) << c.what;
        EXPECT_TRUE(screen.contains(window.frameGeometry())) << c.what;
    }
}

} // namespace
