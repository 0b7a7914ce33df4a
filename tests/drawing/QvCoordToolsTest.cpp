/*
 * Checks the linear mapping from world to screen coordinates, origin plus world value times scale.
 * SetScale derives the scales from a screen size and a world size, while Init takes origin and
 * scales directly. The y direction is applied when a point is mapped, using the screen height
 * stored by SetScale, so it may change after the scales are set.
 */
#include "drawing/QvCoordTools.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(QvCoordTools, FreshInstanceMapsEverythingToZero)
{
    QvCoordTools t;
    EXPECT_EQ(t.AxisYDirection(), 0);
    EXPECT_EQ(t.WorldToScreenX(123.0), 0.0);
    EXPECT_EQ(t.WorldToScreenY(-45.0), 0.0);
}

TEST(QvCoordTools, PercentLayoutOfABox)
{
    QvCoordTools layout;
    layout.Init(0, 0, 0, 0);
    // With a world size of 100 the arguments read as percentages: 20 gives 20 * 500 / 100 = 100
    // and 10 gives 10 * 300 / 100 = 30.
    layout.SetScale(500, 300, 100, 100);
    EXPECT_DOUBLE_EQ(layout.WorldToScreenX(20), 100.0);
    EXPECT_DOUBLE_EQ(layout.WorldToScreenY(10), 30.0);
    EXPECT_DOUBLE_EQ(layout.WorldToScreenX(100), 500.0);
}

TEST(QvCoordTools, MappingTable)
{
    struct Case {
        double ox, oy, screenW, screenH, worldW, worldH;
        int32_t up;
        double wx, wy, sx, sy;
    };
    // Both 1 and -1 count as upward. For the row with -1 the y scale is 100 / 25 = 4, so 12.5
    // lands at 20 + 100 - 12.5 * 4 = 70.
    const Case cases[] = {
        // Downward y: world 0 at the origin, larger y lower.
        {10, 20, 200, 100, 50, 25, 0, 0, 0, 10, 20},
        {10, 20, 200, 100, 50, 25, 0, 50, 25, 210, 120},
        {10, 20, 200, 100, 50, 25, 0, -5, 5, -10, 40},
        // Upward y: world 0 at the lower edge, world height at the origin.
        {10, 20, 200, 100, 50, 25, 1, 0, 0, 10, 120},
        {10, 20, 200, 100, 50, 25, 1, 0, 25, 10, 20},
        {10, 20, 200, 100, 50, 25, -1, 0, 12.5, 10, 70},
        // A world size of 0 gives scale 0: everything on the origin.
        {10, 20, 200, 100, 0, 0, 0, 7, 9, 10, 20},
        {10, 20, 200, 100, 0, 0, 1, 7, 9, 10, 120},
        {10, 20, 200, 100, 0, 25, 0, 7, 25, 10, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world (" << c.wx << ", " << c.wy << ") up " << c.up
                                        << " world size " << c.worldW << "x" << c.worldH);
        QvCoordTools t;
        t.AxisYDirection(c.up);
        t.SetOrigin(c.ox, c.oy);
        t.SetScale(c.screenW, c.screenH, c.worldW, c.worldH);
        const Vector v = t.WorldToScreen(c.wx, c.wy);
        EXPECT_DOUBLE_EQ(v.X, c.sx);
        EXPECT_DOUBLE_EQ(v.Y, c.sy);
        EXPECT_TRUE(std::isfinite(v.X) && std::isfinite(v.Y));
    }
}

TEST(QvCoordTools, FlagAndOriginChangesAfterSetScale)
{
    QvCoordTools t;
    t.SetScale(200, 100, 50, 25); // scales 4 and 4
    EXPECT_DOUBLE_EQ(t.WorldToScreenY(5), 20.0);
    t.AxisYDirection(1);
    // Now measured from the lower edge: 100 - 5 * 4 = 80.
    EXPECT_DOUBLE_EQ(t.WorldToScreenY(5), 80.0);
    t.SetOrigin(3, 7); // keeps the scales
    EXPECT_DOUBLE_EQ(t.WorldToScreenX(5), 23.0);
    EXPECT_DOUBLE_EQ(t.WorldToScreenY(5), 87.0);
    t.Init(1, 2, 0.5, 2); // Init keeps the stored screen height
    // The new scales are 0.5 and 2, and the upward direction stays: x is 1 + 10 * 0.5 = 6, y is 2
    // + 100 - 10 * 2 = 82.
    EXPECT_DOUBLE_EQ(t.WorldToScreenX(10), 6.0);
    EXPECT_DOUBLE_EQ(t.WorldToScreenY(10), 82.0);
}
