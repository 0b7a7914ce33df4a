/*
 * Feeds plotted ranges to ProposeScale and checks the pitch, sub-pitch and bounds it leaves in an
 * AutoScale. That struct carries data both ways: its flags and any kept values go in, the proposal
 * comes out. Two tests run tables of cases, one with plain numbers for the limits and one with a
 * ScaleSpec. The reference date test instead works through the shared CurrentGraphPeriod and
 * resets it afterwards. No form is built for any of this.
 */
#include "document/timechart/TimeChartSettingsForm.h"

#include "common/OleDate.h"
#include "document/templates/CurrentGraphPeriod.h"

#include <gtest/gtest.h>

namespace {

using AutoScale = TimeChartSettingsForm::AutoScale;

struct ScaleCase {
    const char* what;
    double dataMax;
    double dataMin;
    // Largest magnitude for either bound; the lower one may reach -limit.
    double limit;
    double max;
    double min;
    double pitch;
    double subPitch;
    // Rows that end before these two fields run with a smallest pitch of 0.1 and sub-ticks from a
    // pitch of 0.5.
    double minPitch = 0.1;
    double subPitchFrom = 0.5;
};

} // namespace

TEST(TimeChartSettingsScaleTest, ProposesTheAutomaticScaleFromThePlottedRange)
{
    // Bounds are multiples of the pitch unless the limit cuts them. For 0 to 15 the pitch is 2, so
    // 15 rises to 16 and 0, already a multiple, still drops to -2. The sub-pitch is a fifth of the
    // pitch, 0.4 here, and 0 when the pitch lies below subPitchFrom.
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
        // Metres in three decimals: a pitch down to 0.001, sub-ticks from a pitch of 0.005.
        {"metres, crossed seeds", -99999.999, 99999.999, 99999.999, 0.001, -0.001, 0.001, 0.0, 0.001, 0.005},
        {"metres, -0.1 to 0.5", 0.5, -0.1, 99999.999, 0.6, -0.2, 0.2, 0.04, 0.001, 0.005},
        {"metres, full range", 99999.999, -99999.999, 99999.999, 99999.999, -99999.999, 50000.0, 10000.0, 0.001, 0.005},
    };
    for (const ScaleCase& c : cases) {
        // A fresh scale for each case, so no result of the previous row can pass for a kept value.
        AutoScale scale;
        TimeChartSettingsForm::ProposeScale(scale, c.dataMax, c.dataMin, 100.0, c.limit, c.minPitch, c.subPitchFrom);
        EXPECT_NEAR(scale.pitch, c.pitch, 1e-9) << c.what;
        EXPECT_NEAR(scale.subPitch, c.subPitch, 1e-9) << c.what;
        EXPECT_NEAR(scale.max, c.max, 1e-6) << c.what;
        EXPECT_NEAR(scale.min, c.min, 1e-6) << c.what;
        // Strict, so it also covers rows where the limit cuts a bound.
        EXPECT_GT(scale.max, scale.min) << c.what;
        EXPECT_LE(scale.max, c.limit) << c.what;
        EXPECT_GE(scale.min, -c.limit) << c.what;
    }
}

TEST(TimeChartSettingsScaleTest, KeepsTheValuesWhoseAutomaticFlagIsOff)
{
    // The maximum 7.0 and pitch 0.5 are held; the minimum and sub-pitch are open. The results fit
    // the held pitch: 0.1 is a fifth of it and -1.0 a multiple of it.
    AutoScale scale{false, true, false, true, 7.0, 0.0, 0.5, 0.0};
    TimeChartSettingsForm::ProposeScale(scale, 3.0, -1.0, 100.0, 99999.9);
    EXPECT_DOUBLE_EQ(scale.max, 7.0);
    EXPECT_DOUBLE_EQ(scale.pitch, 0.5);
    EXPECT_DOUBLE_EQ(scale.subPitch, 0.1);
    EXPECT_DOUBLE_EQ(scale.min, -1.0);
}

TEST(TimeChartSettingsScaleTest, ProposedReferenceDateIsAlwaysADateTheBoxesAccept)
{
    // An empty period falls back to today; a set one gives its start.
    CurrentGraphPeriod = {};
    EXPECT_DOUBLE_EQ(TimeChartSettingsForm::ProposedReferenceDate(), OleDate::Today());
    const double start = double(OleDate::DayNumber(2024, 4, 1));
    CurrentGraphPeriod = {start, start + 30.0};
    EXPECT_DOUBLE_EQ(TimeChartSettingsForm::ProposedReferenceDate(), start);
    // The period is global, so it is emptied again for whatever test runs next.
    CurrentGraphPeriod = {};
}

TEST(TimeChartSettingsScaleTest, FineConstantsBarsAndOutwardSteps)
{
    TimeChartSettingsForm::ScaleSpec fine;
    fine.limit = 99999.999;
    fine.minPitch = 0.001;
    fine.subPitchFrom = 0.005;
    // Copied after the limits are set, so the two specs differ in stepOutward alone.
    TimeChartSettingsForm::ScaleSpec outward = fine;
    outward.stepOutward = true;
    struct Case {
        const char* what;
        const TimeChartSettingsForm::ScaleSpec* spec;
        bool bars;
        double dataMax;
        double dataMin;
        double max;
        double min;
        double pitch;
    };
    // A positive maximum on a multiple moves up under both specs, 10 to 12; stepOutward changes
    // only what a negative minimum does, -4 staying or going to -6.
    const Case cases[] = {
        {"empty range", &fine, false, 0.0, 0.0, 0.001, -0.001, 0.001},
        {"crossed seeds", &fine, false, -99999.999, 99999.999, 0.001, -0.001, 0.001},
        {"bars above 0 start at 0", &fine, true, 15.0, 0.0, 16.0, 0.0, 2.0},
        {"bars below 0 end at 0", &fine, true, 0.0, -5.0, 0.0, -6.0, 2.0},
        // Both bar ends at 0 would meet: one pitch above the base line.
        {"bars of an empty range", &fine, true, 0.0, 0.0, 0.001, 0.0, 0.001},
        {"a negative bound on a multiple stays", &fine, false, 10.0, -4.0, 12.0, -4.0, 2.0},
        {"outward: a negative bound on a multiple moves", &outward, false, 10.0, -4.0, 12.0, -6.0, 2.0},
        {"outward: equal values", &outward, false, 1.0, 1.0, 1.001, 0.999, 0.001},
    };
    for (const Case& c : cases) {
        AutoScale scale;
        TimeChartSettingsForm::ProposeScale(scale, c.dataMax, c.dataMin, 100.0, *c.spec, c.bars);
        EXPECT_NEAR(scale.pitch, c.pitch, 1e-12) << c.what;
        EXPECT_NEAR(scale.max, c.max, 1e-9) << c.what;
        EXPECT_NEAR(scale.min, c.min, 1e-9) << c.what;
        EXPECT_GT(scale.max, scale.min) << c.what;
    }
}
