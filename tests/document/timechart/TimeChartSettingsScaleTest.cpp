#include "document/timechart/TimeChartSettingsForm.h"

#include "common/OleDate.h"
#include "document/templates/LastGraphPeriod.h"

#include <gtest/gtest.h>

namespace {

using AutoScale = TimeChartSettingsForm::AutoScale;

struct ScaleCase {
    const char* what;
    double dataMax;
    double dataMin;
    double limit;
    double max;
    double min;
    double pitch;
    double subPitch;
};

} // namespace

TEST(TimeChartSettingsScaleTest, ProposesTheAutomaticScaleFromThePlottedRange)
{
    const ScaleCase cases[] = {
        {"empty range", 0.0, 0.0, 99999.9, 0.1, -0.1, 0.1, 0.0},
        {"0 to 15 over 100 mm", 15.0, 0.0, 99999.9, 16.0, -2.0, 2.0, 0.4},
        {"0 to 3", 3.0, 0.0, 99999.9, 3.5, -0.5, 0.5, 0.1},
        // Nothing counted leaves the seeds crossed: proposed as an empty range, never inverted.
        {"crossed seeds", -99999.9, 99999.9, 99999.9, 0.1, -0.1, 0.1, 0.0},
        // Seeds at the boxes' limits keep the scale within them and the right way up.
        {"full range", 99999.9, -99999.9, 99999.9, 99999.9, -99999.9, 50000.0, 10000.0},
        {"both at the top", 99999.9, 99999.9, 99999.9, 99999.9, 99999.9 - 0.1, 0.1, 0.0},
        {"beyond the wider limit", 5e6, 0.0, 999999.9, 999999.9, -200000.0, 200000.0, 40000.0},
    };
    for (const ScaleCase& c : cases) {
        AutoScale scale;
        TimeChartSettingsForm::ProposeScale(scale, c.dataMax, c.dataMin, 100.0, c.limit);
        EXPECT_NEAR(scale.pitch, c.pitch, 1e-9) << c.what;
        EXPECT_NEAR(scale.subPitch, c.subPitch, 1e-9) << c.what;
        EXPECT_NEAR(scale.max, c.max, 1e-6) << c.what;
        EXPECT_NEAR(scale.min, c.min, 1e-6) << c.what;
        EXPECT_GT(scale.max, scale.min) << c.what;
        EXPECT_LE(scale.max, c.limit) << c.what;
        EXPECT_GE(scale.min, -c.limit) << c.what;
    }
}

TEST(TimeChartSettingsScaleTest, KeepsTheValuesWhoseAutomaticFlagIsOff)
{
    AutoScale scale{false, true, false, true, 7.0, 0.0, 0.5, 0.0};
    TimeChartSettingsForm::ProposeScale(scale, 3.0, -1.0, 100.0, 99999.9);
    EXPECT_DOUBLE_EQ(scale.max, 7.0);
    EXPECT_DOUBLE_EQ(scale.pitch, 0.5);
    EXPECT_DOUBLE_EQ(scale.subPitch, 0.1);
    EXPECT_DOUBLE_EQ(scale.min, -1.0);
}

TEST(TimeChartSettingsScaleTest, ProposedReferenceDateIsAlwaysADateTheBoxesAccept)
{
    LastGraphPeriod = {};
    EXPECT_DOUBLE_EQ(TimeChartSettingsForm::ProposedReferenceDate(), OleDate::Today());
    const double start = double(OleDate::DayNumber(2024, 4, 1));
    LastGraphPeriod = {start, start + 30.0};
    EXPECT_DOUBLE_EQ(TimeChartSettingsForm::ProposedReferenceDate(), start);
    LastGraphPeriod = {};
}
