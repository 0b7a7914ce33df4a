// Where a direction figure's axes stand in its box, and which distance rings
// its scale draws: tables of boxes, fonts, maxima and pitches.
#include "document/polar/PolarGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct LayoutCase {
    double width, height, title, name, dataMax;
    double arrow, half, scale;
};

TEST(PolarGeometryTest, TheAxesFollowTheBoxAndTheFontSizes)
{
    const LayoutCase cases[] = {
        // The default figure: the height decides.
        {400.0, 200.0, 5.0, 3.0, 10.0, 177.0 / 21.0, (200.0 - 5.0 - 177.0 / 21.0) / 2.0 - 9.0, 0.0},
        // A narrow box: the width decides.
        {100.0, 200.0, 5.0, 3.0, 7.0, 177.0 / 21.0, 35.0, 5.0},
        // No maximum: no scale.
        {400.0, 200.0, 5.0, 3.0, 0.0, 177.0 / 21.0, (200.0 - 5.0 - 177.0 / 21.0) / 2.0 - 9.0, -1.0},
        // Too small for its fonts: a half-length below zero gives no scale.
        {400.0, 20.0, 5.0, 3.0, 10.0, -3.0 / 21.0, (20.0 - 5.0 + 3.0 / 21.0) / 2.0 - 9.0, -1.0},
        {20.0, 200.0, 5.0, 4.0, 10.0, 171.0 / 21.0, -10.0, -1.0},
    };
    for (const LayoutCase& c : cases) {
        const PolarGeometry g = PolarGeometry::Of(10.0, 20.0, c.width, c.height, c.title, c.name, c.dataMax);
        EXPECT_DOUBLE_EQ(g.arrow, c.arrow) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(g.half, c.half) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(g.cx, 10.0 + c.width / 2.0);
        EXPECT_DOUBLE_EQ(g.cy, 20.0 + (c.height - c.title - c.arrow) / 2.0);
        const double scale = c.scale == 0.0 ? c.half / c.dataMax : c.scale;
        EXPECT_DOUBLE_EQ(g.scale, scale) << c.width << "x" << c.height;
        EXPECT_EQ(g.Scaled(), scale > 0.0);
    }
    // The default figure's vertical axis ends T + 3K below the top and 3K above the bottom.
    const PolarGeometry g = PolarGeometry::Of(0.0, 0.0, 400.0, 200.0, 5.0, 3.0, 10.0);
    EXPECT_NEAR(g.half, 84.3, 0.05);
    EXPECT_NEAR(g.Top(), 200.0 - 14.0, 1e-9);
    EXPECT_NEAR(g.Bottom(), 9.0, 1e-9);
    EXPECT_DOUBLE_EQ(g.Right() - g.cx, g.half);
    EXPECT_DOUBLE_EQ(g.cx - g.Left(), g.half);
}

// Sizes no dialog gives once stretched the axes without bound: a name size
// of -1.5e4 made the half-length of a 400 x 80 mm box 281,000 mm.
TEST(PolarGeometryTest, NoMarginsStretchTheAxesPastTheBox)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct SizeCase {
        double width, height, title, name;
    };
    const SizeCase cases[] = {
        {400.0, 80.0, 5.0, -1.5e4}, {400.0, 80.0, -1.5e4, 3.0}, {80.0, 400.0, -3.0, -3.0},
        {400.0, 80.0, 5.0, -inf},   {400.0, 80.0, -inf, 3.0},   {400.0, 80.0, nan, 3.0},
        {400.0, 80.0, 5.0, nan},    {400.0, 80.0, -5.5e303, -5.5e303},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", title " << c.title << ", name " << c.name);
        const PolarGeometry g = PolarGeometry::Of(0.0, 0.0, c.width, c.height, c.title, c.name, 10.0);
        EXPECT_FALSE(std::isnan(g.half));
        EXPECT_LE(g.half, std::min(c.width, c.height) / 2.0);
        if (g.Scaled()) {
            EXPECT_LE(g.scale, std::min(c.width, c.height) / 2.0 / 10.0);
        }
    }
}

struct RingCase {
    double pitch, dataMax, scale, valueSize;
    size_t count;
    double first, last;
};

TEST(PolarGeometryTest, TheRingsStayInsideTheAxesAndTheirNumberIsBounded)
{
    constexpr double Endless = std::numeric_limits<double>::infinity();
    // Limit 10 - 1.5 x 3 / 8 = 9.4375.
    const RingCase cases[] = {
        {0.5, 10.0, 8.0, 3.0, 18, 0.5, 9.0},
        {2.0, 10.0, 8.0, 3.0, 4, 2.0, 8.0},
        {9.4375, 10.0, 8.0, 3.0, 1, 9.4375, 9.4375},
        {12.0, 10.0, 8.0, 3.0, 0, 0.0, 0.0},
        {0.0, 10.0, 8.0, 3.0, 0, 0.0, 0.0},
        {-1.0, 10.0, 8.0, 3.0, 0, 0.0, 0.0},
        {2.0, 10.0, -1.0, 3.0, 0, 0.0, 0.0},
        // A pitch far below the maximum: at most MaxRings rings.
        {1e-3, 1e6, 1e-4, 3.0, size_t(PolarRings::MaxRings), 1e-3, 0.0},
        {1.0, 1e300, 1.0, 3.0, size_t(PolarRings::MaxRings), 1.0, 1000.0},
        // Whatever the values' size, no ring beyond the maximum: none, a
        // negative size or one that is no number stops them at it; an endless
        // or huge one leaves no room for any.
        {0.5, 10.0, 8.0, 0.0, 20, 0.5, 10.0},
        {0.5, 10.0, 8.0, -3.0, 20, 0.5, 10.0},
        {0.5, 10.0, 8.0, -5.5e303, 20, 0.5, 10.0},
        {0.5, 10.0, 8.0, std::nan(""), 20, 0.5, 10.0},
        {0.5, 10.0, 8.0, -Endless, 20, 0.5, 10.0},
        {0.5, 10.0, 8.0, Endless, 0, 0.0, 0.0},
        {0.5, 10.0, 8.0, 1e300, 0, 0.0, 0.0},
    };
    for (const RingCase& c : cases) {
        const std::vector<double> rings = PolarRings::Values(c.pitch, c.dataMax, c.scale, c.valueSize);
        ASSERT_EQ(rings.size(), c.count) << c.pitch << " of " << c.dataMax << ", values of size " << c.valueSize;
        if (rings.empty())
            continue;
        EXPECT_DOUBLE_EQ(rings.front(), c.first);
        if (c.last != 0.0) {
            EXPECT_DOUBLE_EQ(rings.back(), c.last);
        }
    }
}

struct ShownRingCase {
    const char* name;
    double pitch, unit;
    bool drawn;
};

TEST(PolarGeometryTest, RingsCloserThanADeviceUnitAreNotDrawn)
{
    // A box 100 mm wide and 200 mm high with a maximum of 35: 1 mm per unit.
    const PolarGeometry g = PolarGeometry::Of(0.0, 0.0, 100.0, 200.0, 5.0, 3.0, 35.0);
    ASSERT_DOUBLE_EQ(g.scale, 1.0);
    const ShownRingCase cases[] = {
        {"rings 2 mm apart", 2.0, 0.1, true},
        {"rings one unit apart", 0.125, 0.125, true},
        {"rings closer than a unit", 0.125, 0.25, false},
        {"a tiny pitch", 1e-300, 0.1, false},
        {"a pitch of 10^-7 on a target of no least step", 1e-7, 0.0, false},
        {"a pitch that is no number", std::nan(""), 0.1, false},
    };
    for (const ShownRingCase& c : cases) {
        ScaleSteps::Shown shown;
        shown.unit = c.unit;
        const std::vector<double> drawn = PolarRings::Drawn(c.pitch, 35.0, g, 3.0, shown);
        EXPECT_EQ(drawn, c.drawn ? PolarRings::Values(c.pitch, 35.0, g.scale, 3.0) : std::vector<double>{})
            << c.name;
        EXPECT_EQ(drawn.empty(), !c.drawn) << c.name;
    }
}

struct RingLabelCase {
    const char* name;
    double pitch, dataMax, width, valueSize;
    bool drawn;
    int16_t decimals;
};

TEST(PolarGeometryTest, RingValuesNeedRoomAndTakeNoMoreDecimalsThanTheBoxShows)
{
    // Boxes 200 mm high: 100 mm wide with a maximum of 35 give 1 mm per unit.
    const RingLabelCase cases[] = {
        {"the pitch's decimals", 0.25, 35.0, 100.0, 0.5, true, 2},
        {"a whole pitch", 2.0, 35.0, 100.0, 3.0, true, 0},
        {"rings half a value apart", 1.5, 35.0, 100.0, 3.0, true, 1},
        {"rings closer than half a value", 1.25, 35.0, 100.0, 3.0, false, 2},
        {"300 decimals in a box 400 mm wide", 1e-300, 1e-299, 400.0, 3.0, true, 266},
        {"300 decimals in a box 40 mm wide", 1e-300, 2e-300, 40.0, 3.0, true, 26},
        {"values of no size", 1e-300, 1e-299, 400.0, 0.0, true, 0},
    };
    for (const RingLabelCase& c : cases) {
        const PolarGeometry g = PolarGeometry::Of(0.0, 0.0, c.width, 200.0, 5.0, 3.0, c.dataMax);
        const PolarRings::Labels labels = PolarRings::LabelsOf(c.pitch, g, c.width, c.valueSize);
        EXPECT_EQ(labels.drawn, c.drawn) << c.name;
        EXPECT_EQ(labels.decimals, c.decimals) << c.name;
    }
}

} // namespace
