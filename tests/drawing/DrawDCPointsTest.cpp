#include "DrawDCTestView.h"

#include "drawing/detail/DrawDCPoints.h"

#include <cmath>
#include <limits>

// The inline rounding rounds as std::nearbyint does: halves to the even
// neighbour, on both sides of zero, up to the limits the conversions clamp to.
TEST(DrawDCPointsRounding, AgreesWithNearbyint)
{
    const double values[] = {0.0,        -0.0,       0.5,         1.5,         2.5,         -0.5,     -1.5,
                             -2.5,       0.49999999, 0.50000001,  1234.5,      -1234.5,     7.3,      -7.7,
                             16777215.5, 16777216.0, -16777216.0, 2147483519.5, -2147483519.5, 1e-300, -1e-300};
    for (double v : values)
        EXPECT_EQ(DrawDCPoints::RoundHalfEven(v), std::nearbyint(v)) << v;
    // Clamped to the picture and device limits, and NaN to 0.
    EXPECT_EQ(DrawDCPoints::ToPictureUnits(1e300), 16777216);
    EXPECT_EQ(DrawDCPoints::ToPictureUnits(-1e300), -16777216);
    EXPECT_EQ(DrawDCPoints::ToPictureUnits(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(DrawDCPoints::ToDeviceUnits(1e300), 2147483520);
    EXPECT_EQ(DrawDCPoints::ToDeviceUnits(-std::numeric_limits<double>::infinity()), -2147483520);
    EXPECT_EQ(DrawDCPoints::ToDeviceUnits(std::numeric_limits<double>::quiet_NaN()), 0);
}

using DrawDCSeriesTest = DrawDCTest;

// A segment starting where the last ended reuses that end's conversion; a
// change of the view, the rate or the device factors in between converts again.
TEST_F(DrawDCSeriesTest, ASegmentStartIsConvertedForTheViewInForce)
{
    DrawDC::DrawLine(view, 0, 1.0, 0, -5, 10, -5);
    view.Left = -1.0;
    DrawDC::DrawLine(view, 0, 1.0, 10, -5, 20, -6);
    DrawDC::DrawLine(view, 0, 0.5, 20, -6, 20, -7);
    PaperModule::ScreenPixelsPerMm = 20.0;
    PaperModule::SetDeviceFactors(0);
    DrawDC::DrawLine(view, 0, 0.5, 20, -7, 21, -7);
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 0 50", "LineTo 100 50", "MoveTo 110 50", "LineTo 210 60",
                                    "MoveTo 420 120", "LineTo 420 140", "MoveTo 840 280", "LineTo 880 280"}));
    EXPECT_EQ(DrawDC::CurrentPointX, 440);
    EXPECT_EQ(DrawDC::CurrentPointY, -140);
}
