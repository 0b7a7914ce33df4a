// The automatic scales of the failure-prediction figure: pitches for the
// figure's height, snapped ends and their limits, the failure-time
// sub-pitches, and the values a recalculation must leave alone.
#include "analysis/collapse/CFigCollapse.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr int16_t Displacement = CollapseAxisDisplacement;
constexpr int16_t Correlation = CollapseAxisCorrelation;
constexpr int16_t FailureTime = CollapseAxisFailureTime;
// Dates are counted in days here, so one minute is 1/1440. The pitch table near the end is written
// in these units: 30 * Minute is half an hour.
constexpr double Minute = 1.0 / 1440.0;

// Builds a collection with one point a day from firstDay. The x of each point is what the range
// looks at, so for the failure-time collection the xs are themselves dates, not the days the
// points are plotted on.
ColElementScatter Values(std::initializer_list<double> xs, double firstDay = 39000.0)
{
    ColElementScatter points;
    double day = firstDay;
    for (const double x : xs)
        points.emplace_back(day++, x, MissingValue);
    return points;
}

// The order is maximum, minimum, pitch, sub-pitch, and the expected arrays in the tests below
// follow it.
std::array<double, 4> Scale(const CFigCollapse& figure, int16_t axis)
{
    return {figure.MemoriValue(axis, CollapseScaleMax), figure.MemoriValue(axis, CollapseScaleMin),
            figure.MemoriValue(axis, CollapseScalePitch), figure.MemoriValue(axis, CollapseScaleSubPitch)};
}

// The vertical range joins all readings with the curve: 0 from the readings and 52 from the curve.
// The picked readings reach from -400 to 900, so taking them in by mistake would change every
// expected number.
TEST(CFigCollapseScaleTest, ANewFigureScalesItsReadingsAndCurveForItsHeight)
{
    CFigCollapse figure;
    // The pitch depends on the height, so the numbers below hold for 250 only. Another default
    // height stops the test here instead of giving a puzzling scale.
    ASSERT_EQ(figure.Height(), 250.0);
    // The trailing MissingValue must not count as a reading, or it would take part in the range.
    figure.SetCollapseDataArray(CollapseSeriesAllReadings, Values({0.0, 12.0, 37.0, MissingValue}));
    figure.SetCollapseDataArray(CollapseSeriesCurve, Values({30.0, 52.0}));
    // The picked readings take no part.
    figure.SetCollapseDataArray(CollapseSeriesPicked, Values({-400.0, 900.0}));
    // Course -1 runs through the axes together, and true forces the run although no recalculation
    // is pending.
    figure.CalcMemori(-1, true);
    // With a pitch of 5 the top 52 is rounded up to 55. The bottom 0 lies on a multiple already
    // and still gets one pitch of room, -5.
    EXPECT_EQ(Scale(figure, Displacement), (std::array<double, 4>{55.0, -5.0, 5.0, 1.0}));
    // The automatic flags stay as they were.
    for (int16_t item = 0; item < 4; ++item)
        EXPECT_TRUE(figure.IsAutoMemori(Displacement, item));
}

// Two readings of 20 span no width, so no pitch can be fitted. The ends are automatic and fall
// back to MissingValue, while pitch and sub-pitch keep their values although they are automatic
// too.
TEST(CFigCollapseScaleTest, ARangeOfOneValueClearsOnlyTheAutomaticEnds)
{
    CFigCollapse figure;
    figure.SetMemoriValue(Displacement, CollapseScalePitch, 2.0);
    figure.SetMemoriValue(Displacement, CollapseScaleSubPitch, 0.5);
    figure.SetMemoriValue(Displacement, CollapseScaleMax, 40.0);
    figure.SetMemoriValue(Displacement, CollapseScaleMin, 10.0);
    figure.SetCollapseDataArray(CollapseSeriesAllReadings, Values({20.0, 20.0}));
    figure.CalcMemori(Displacement, true);
    EXPECT_EQ(Scale(figure, Displacement), (std::array<double, 4>{MissingValue, MissingValue, 2.0, 0.5}));

    // Ends the user set survive a degenerate range.
    figure.SetMemoriValue(Displacement, CollapseScaleMax, 40.0);
    // SetMemoriValue alone leaves the end automatic, as the first half shows; only clearing this
    // flag protects 40 and 10.
    figure.SetIsAutoMemori(Displacement, CollapseScaleMax, false);
    figure.SetMemoriValue(Displacement, CollapseScaleMin, 10.0);
    figure.SetIsAutoMemori(Displacement, CollapseScaleMin, false);
    figure.CalcMemori(Displacement, true);
    EXPECT_EQ(Scale(figure, Displacement), (std::array<double, 4>{40.0, 10.0, 2.0, 0.5}));
}

// With no trials there is no data range, and the stored ends serve as the range. Snapping them
// again on each run would push them one pitch further every time, which is what this test guards
// against.
TEST(CFigCollapseScaleTest, WithoutTrialsTheCorrelationScaleNeverWalksOutward)
{
    CFigCollapse figure;
    figure.CalcType = CollapseSecondaryCreep;
    figure.CalcMemori(-1, true);
    // With neither trials nor stored ends, both ends stay unset instead of getting an invented
    // range.
    EXPECT_EQ(figure.MemoriValue(Correlation, CollapseScaleMax), MissingValue);
    EXPECT_EQ(figure.MemoriValue(Correlation, CollapseScaleMin), MissingValue);

    figure.SetMemoriValue(Correlation, CollapseScaleMax, 1.0);
    figure.SetMemoriValue(Correlation, CollapseScaleMin, 0.0);
    // A single run could hide a drift, so three runs must leave 1.0 and 0.0 exactly where they
    // were.
    for (int run = 0; run < 3; ++run)
        figure.CalcMemori(-1, true);
    EXPECT_EQ(figure.MemoriValue(Correlation, CollapseScaleMax), 1.0);
    EXPECT_EQ(figure.MemoriValue(Correlation, CollapseScaleMin), 0.0);
    // The pitch still fits the range drawn.
    EXPECT_EQ(figure.MemoriValue(Correlation, CollapseScalePitch), 0.1);

    // Trials give the range: |r| from 0.52 to 0.997, pitch 0.05.
    figure.CalcType = CollapseTertiaryCreep;
    figure.SetCollapseDataArray(CollapseSeriesTrials, Values({0.52, 0.9, 0.997}));
    figure.CalcMemori(Correlation, true);
    // The ends are multiples of 0.05, which binary fractions hold only approximately, hence the
    // tolerance.
    EXPECT_NEAR(figure.MemoriValue(Correlation, CollapseScaleMax), 1.0, 1E-12);
    // The low end goes past 0.50, the nearest multiple below 0.52, to 0.45.
    EXPECT_NEAR(figure.MemoriValue(Correlation, CollapseScaleMin), 0.45, 1E-12);
}

// A maximum without a minimum is no range. Neither the full run nor a direct call with two missing
// limits may write anything, neither a pitch nor the absent end.
TEST(CFigCollapseScaleTest, OneStoredEndMissingAndNoReadingsDrawsNoScaleAndKeepsTheEnds)
{
    CFigCollapse figure;
    figure.SetMemoriValue(Displacement, CollapseScaleMax, 5.0);
    const std::array<double, 4> before = Scale(figure, Displacement);
    figure.CalcMemori(-1, true);
    EXPECT_EQ(Scale(figure, Displacement), before);
    figure.CalcMemoriValue(Displacement, MissingValue, MissingValue);
    EXPECT_EQ(Scale(figure, Displacement), before);
}

// The failure-time axis keeps its ends in MemoriTimeStart and MemoriTimeEnd, not among the values
// Scale reads. No failure times are stored, so only the cleared flags keep the 100 days set by
// hand.
TEST(CFigCollapseScaleTest, HandSetFailureTimeEndsSurviveAMethodWithoutFailureTimes)
{
    CFigCollapse figure;
    figure.MemoriTimeStart = 39400.0;
    figure.MemoriTimeEnd = 39500.0;
    figure.SetIsAutoMemori(FailureTime, CollapseScaleMax, false);
    figure.SetIsAutoMemori(FailureTime, CollapseScaleMin, false);
    figure.CalcMemori(-1, true);
    EXPECT_EQ(figure.MemoriTimeStart, 39400.0);
    EXPECT_EQ(figure.MemoriTimeEnd, 39500.0);
    EXPECT_EQ(figure.MemoriTimePitch, 1.0);
    // One day is divided into quarters of six hours, as in the table of sub-pitches below.
    EXPECT_EQ(figure.MemoriTimeSubPitch, 0.25);
}

// Each end obeys its own flag. The maximum stays at 80 though the readings stop at 37, while the
// minimum goes from 0 for a lowest reading of 3 to -15 for one of -13.
TEST(CFigCollapseScaleTest, AManualMaximumStaysWhileTheAutomaticMinimumFollowsTheData)
{
    CFigCollapse figure;
    figure.SetMemoriValue(Displacement, CollapseScaleMax, 80.0);
    figure.SetIsAutoMemori(Displacement, CollapseScaleMax, false);
    figure.SetCollapseDataArray(CollapseSeriesAllReadings, Values({3.0, 37.0}));
    figure.CalcMemori(-1, true);
    EXPECT_EQ(figure.MemoriValue(Displacement, CollapseScaleMax), 80.0);
    EXPECT_EQ(figure.MemoriValue(Displacement, CollapseScaleMin), 0.0);
    figure.SetCollapseDataArray(CollapseSeriesAllReadings, Values({-13.0, 37.0}));
    figure.CalcMemori(-1, true);
    EXPECT_EQ(figure.MemoriValue(Displacement, CollapseScaleMax), 80.0);
    EXPECT_EQ(figure.MemoriValue(Displacement, CollapseScaleMin), -15.0);
}

TEST(CFigCollapseScaleTest, OnlyAPendingOrForcedRunOfAKnownCourseComputes)
{
    CFigCollapse figure;
    figure.SetCollapseDataArray(CollapseSeriesAllReadings, Values({0.0, 52.0}));
    const std::array<double, 4> before = Scale(figure, Displacement);
    // Neither pending nor forced: the call must return without touching the scale.
    figure.CalcMemori(-1, false);
    EXPECT_EQ(Scale(figure, Displacement), before);
    // 3 is not one of the axes, and forcing the run does not make it one.
    figure.CalcMemori(3, true);
    EXPECT_EQ(Scale(figure, Displacement), before);
    // A run for one axis leaves the others alone, even with displacement data waiting.
    figure.CalcMemori(Correlation, true);
    EXPECT_EQ(Scale(figure, Displacement), before);
    // The pending flag alone is enough, without force; the reading of 52 then gives the maximum
    // 55.
    figure.bRecalcNeed = true;
    figure.CalcMemori(-1, false);
    EXPECT_EQ(figure.MemoriValue(Displacement, CollapseScaleMax), 55.0);

    // The recalculation renews the scales and clears the flag; without an
    // instrument it picks nothing, and the scales keep their stored ends.
    figure.PickData(false);
    EXPECT_FALSE(figure.bRecalcNeed);
    EXPECT_TRUE(figure.CollapseDataArray(CollapseSeriesAllReadings).empty());
    EXPECT_EQ(figure.MemoriValue(Displacement, CollapseScaleMax), 55.0);
}

// Pitches and sub-pitches are in days. Two minutes get no subdivision, half an hour is cut into
// three, two hours into four, half a day into steps of three hours, and 7 days into single days
// while 14 days are cut into four of 3.5.
TEST(CFigCollapseScaleTest, FailureTimeSubPitchesFollowThePitch)
{
    struct Case {
        double pitch;
        double sub;
    };
    const Case cases[] = {
        {2 * Minute, 0.0},       {30 * Minute, 10 * Minute}, {60 * Minute, 20 * Minute}, {120 * Minute, 30 * Minute},
        {0.5, 3.0 / 24.0},       {1.0, 0.25},                {2.0, 0.5},                 {5.0, 1.0},
        {7.0, 1.0},              {10.0, 2.0},                {14.0, 3.5},
    };
    for (const Case& c : cases) {
        CFigCollapse figure;
        // With the pitch no longer automatic, the call keeps the pitch of the case and derives
        // only the sub-pitch from it; otherwise the ten-day span would choose one.
        figure.SetIsAutoMemori(FailureTime, CollapseScalePitch, false);
        figure.MemoriTimePitch = c.pitch;
        figure.CalcMemoriTimeValue(FailureTime, 39000.0, 39010.0);
        EXPECT_NEAR(figure.MemoriTimeSubPitch, c.sub, 1E-12) << c.pitch * 1440.0 << " min";
    }
}

// The failure times 200 and 80000 lie outside what the axis allows, so the ends stop at 367 and
// 73050 instead of being snapped around the data.
TEST(CFigCollapseScaleTest, AutomaticEndsStayWithinTheirLimits)
{
    CFigCollapse figure;
    figure.SetCollapseDataArray(CollapseSeriesFailureTimes, Values({200.0, 80000.0}));
    figure.CalcMemori(FailureTime, true);
    EXPECT_EQ(figure.MemoriTimeStart, 367.0);
    EXPECT_EQ(figure.MemoriTimeEnd, 73050.0);
    EXPECT_GT(figure.MemoriTimePitch, 0.0);

    // Predicted failure times that are NoDate take no part.
    figure.SetCollapseDataArray(CollapseSeriesFailureTimes, Values({39000.0, NoDate, 39003.5}));
    figure.CalcMemori(FailureTime, true);
    // The ends depend on the pitch chosen, so only bounds are checked: both dates lie inside, and
    // the start lies within ten days of the first.
    EXPECT_LE(figure.MemoriTimeStart, 39000.0);
    EXPECT_GE(figure.MemoriTimeEnd, 39003.5);
    EXPECT_GT(figure.MemoriTimeStart, 38990.0);

    figure.SetCollapseDataArray(CollapseSeriesAllReadings, Values({-99999.0, 99999.5}));
    figure.CalcMemori(Displacement, true);
    // Rounding 99999.5 up to a multiple of the pitch would pass the limit, so the end is cut to
    // 99999.999; the minimum mirrors it.
    EXPECT_EQ(figure.MemoriValue(Displacement, CollapseScaleMax), 99999.999);
    EXPECT_EQ(figure.MemoriValue(Displacement, CollapseScaleMin), -99999.999);
}

} // namespace
