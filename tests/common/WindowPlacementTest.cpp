#include "common/WindowPlacement.h"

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

} // namespace
