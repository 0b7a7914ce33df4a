#include "document/sheetwindow/PaperViewGeometry.h"

#include <gtest/gtest.h>

using namespace PaperViewGeometry;

TEST(PaperViewGeometryTest, FitZoomFillsNinetyPercentOfTheTighterDirection)
{
    struct Case {
        double pictureWidth, pictureHeight, paperWidth, paperHeight, zoom;
    };
    const Case cases[] = {
        {200, 150, 297, 210, 0.60606}, // A4 landscape: the width is tighter
        {300, 200, 420, 297, 0.60606}, // A3 landscape: the height is tighter
        {200, 150, 210, 297, 0.45455}, // A4 portrait
        {100, 100, 100, 100, 0.9},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FitZoom(c.pictureWidth, c.pictureHeight, c.paperWidth, c.paperHeight, 1.05), c.zoom, 5e-6)
            << c.paperWidth << " x " << c.paperHeight;
    EXPECT_EQ(FitZoom(200, 150, 0, 210, 1.05), 1.0);
}

TEST(PaperViewGeometryTest, ZoomLimitsAndStepsOfOneAndAHalf)
{
    EXPECT_TRUE(ZoomAccepted(0.01));
    EXPECT_TRUE(ZoomAccepted(100.0));
    EXPECT_FALSE(ZoomAccepted(0.0099));
    EXPECT_FALSE(ZoomAccepted(100.001));
    EXPECT_FALSE(ZoomAccepted(80.0 * 1.5));
    EXPECT_FALSE(ZoomAccepted(0.012 / 1.5));
    EXPECT_FALSE(ZoomAccepted(ZoomToFit));
}

TEST(PaperViewGeometryTest, ScrollRangesForAVisibleExtent)
{
    struct Case {
        double paper, visible;
        bool vertical;
        ScrollRange range;
    };
    const Case cases[] = {
        // A3 landscape (420 x 297) seen whole at zoom 0.60606 in 300 x 200 mm:
        // the paper fits with its 5 % room, stays centred and does not scroll.
        {297, 330, true, {165, 165}},
        {420, 495, false, {-248, -248}}, // -247.5 rounds to even
        // The same after a zoom of 1.5.
        {297, 220, true, {156, 64}},
        {420, 330, false, {-220, -110}},
        // Exactly the paper with its room: still centred, 52.5 to even.
        {100, 105, true, {52, 52}},
    };
    for (const Case& c : cases) {
        const ScrollRange r = c.vertical ? VerticalRange(c.paper, c.visible, 1.05)
                                         : HorizontalRange(c.paper, c.visible, 1.05);
        EXPECT_EQ(r, c.range) << c.paper << " in " << c.visible;
    }
}

TEST(PaperViewGeometryTest, ScrollStepsAndPositions)
{
    EXPECT_EQ(Steps(220.0), (ScrollSteps{220, 44}));
    EXPECT_EQ(Steps(0.3), (ScrollSteps{1, 1}));
    EXPECT_EQ(Steps(4.0), (ScrollSteps{4, 1}));
    EXPECT_EQ(Steps(1e9), (ScrollSteps{32767, 6553}));

    const ScrollRange vertical{156, 64};
    EXPECT_EQ(ClampTop(vertical, 200.0), 156);
    EXPECT_EQ(ClampTop(vertical, 10.0), 64);
    EXPECT_EQ(ClampTop(vertical, 110.5), 110);
    const ScrollRange horizontal{-220, -110};
    EXPECT_EQ(ClampLeft(horizontal, -300.0), -220);
    EXPECT_EQ(ClampLeft(horizontal, 0.0), -110);
    EXPECT_EQ(ClampLeft(horizontal, -165.5), -166);
    EXPECT_EQ(RoundPosition(1e12), 32767);
    EXPECT_EQ(RoundPosition(-1e12), -32768);
}
