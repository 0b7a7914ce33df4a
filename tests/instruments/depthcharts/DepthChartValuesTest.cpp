/*
 * Checks the values and ranges drawn in the depth charts against the calculation library and
 * against small gauges worked out by hand. The fixture puts gauges into the module tables; a pass
 * over one gauge then feeds the value, layer and range code under test. Expected values come from
 * slower reference functions that ask the library for one depth and one survey at a time. The
 * range tests build an input with a standard date, reference dates and depths, then compare the
 * largest and smallest value found. M marks a missing value throughout, so it is compared as a
 * result like a number.
 */
#include "DepthCalcFixtures.h"

#include "instruments/depthcharts/DepthChartKinds.h"
#include "instruments/depthcharts/DepthChartRange.h"
#include "instruments/depthcharts/DepthChartValues.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace DepthCalcFixtures;

namespace {

using DepthChartValuesTest = DepthCalcTest;

// The value of a depth as the at-depth calculations give it, one call a value.
template <class Tilt, class AtDepth>
double ReferenceValue(int32_t gauge, int32_t k, int32_t b, double d, int16_t style, int16_t usePrevious, Tilt tilt,
                      AtDepth atDepth)
{
    // The tilt calls serve only to learn whether the reading at this depth is missing; r0 and r1
    // are taken and dropped. Style 0 asks for axis 0, style 1 for axis 1, and style 2 for both, so
    // one missing axis is enough to make the resultant missing.
    double r0 = 0;
    double r1 = 0;
    if (style != 1 && tilt(gauge, k, d, 0, r0, r1) == M)
        return M;
    if (style != 0 && tilt(gauge, k, d, 1, r0, r1) == M)
        return M;
    double x = M;
    double y = M;
    // The axis argument follows the style: 0 or 1 for a single axis, -1 for both. An axis that is
    // not asked for may stay at M, which is why the single styles return before the test of both
    // values.
    atDepth(gauge, k, b, d, x, y, int16_t(style == 0 ? 0 : style == 1 ? 1 : -1), usePrevious);
    if (style == 0)
        return x;
    if (style == 1)
        return y;
    return x == M || y == M ? M : std::sqrt(x * x + y * y);
}

template <class Kind, class Tilt, class Cumulative, class Interval>
void ExpectSameAsAtDepth(int32_t gauge, int16_t usePrevious, Tilt tilt, Cumulative cumulative, Interval interval)
{
    const auto& record = *Kind::RecordAt(gauge);
    for (const bool accum : {true, false}) {
        for (const int16_t style : {int16_t(0), int16_t(1), int16_t(2)}) {
            // One pass and one value object serve both bases and the whole run of surveys, so
            // whatever they keep between calls has to follow a change of base or survey. A fresh
            // object per value would not test that.
            typename Kind::Pass pass(gauge);
            DepthChartProfileValues<Kind> values(pass, style, accum, usePrevious);
            // Base 2 needs a gauge of at least three surveys. With it, surveys both before and
            // after the base are compared.
            for (const int32_t b : {0, 2}) {
                for (int32_t k = 0; k < record.SurveyCount; ++k) {
                    const auto& base = record.Surveys[size_t(b)];
                    // The depths come from the base survey's rows, so the base row is there for
                    // each value, while survey k may differ from it.
                    for (int32_t r = 0; r < base.RowCount; ++r) {
                        const double d = base.Depth[size_t(r)];
                        const double expected =
                            accum ? ReferenceValue(gauge, k, b, d, style, usePrevious, tilt, cumulative)
                                  : ReferenceValue(gauge, k, b, d, style, usePrevious, tilt, interval);
                        const double actual = values.Value(k, b, d, values.BaseRow(b, d));
                        // The comparison is exact, with no tolerance: the fast way has to add in
                        // the same order as the library. A failure leaves this function only; the
                        // calling test goes on with its next setting.
                        ASSERT_EQ(actual, expected) << "accum " << accum << " style " << style << " base " << b
                                                    << " survey " << k << " row " << r;
                    }
                }
            }
        }
    }
}

TEST_F(DepthChartValuesTest, InclinometerValuesAreThoseOfTheAtDepthCalculations)
{
    // The fixed seed repeats the same readings on each run, so a failure can be traced again.
    std::mt19937 random(64);
    for (const int16_t usePrevious : {int16_t(0), int16_t(-1)}) {
        std::vector<InclinoSurvey> surveys;
        for (int32_t s = 0; s < 6; ++s)
            surveys.push_back(Inclino(RandomReadingRows(random, s), 1.0, s == 4 ? 20.0 : M));
        // The gauge is added inside the loop, so each setting gets its own gauge with new random
        // readings, and g has to be taken anew.
        const int32_t g = AddInclinoGauge(surveys, -1, usePrevious);
        ExpectSameAsAtDepth<InclinoChartKind>(g, usePrevious, &CalcDataLibrary::CalcInclinoTilt,
                                              &CalcDataLibrary::CalcInclinoCumulativeAtDepth,
                                              &CalcDataLibrary::CalcInclinoIntervalAtDepth);
    }
}

TEST_F(DepthChartValuesTest, PipeStrainValuesAreThoseOfTheAtDepthCalculations)
{
    std::mt19937 random(65);
    std::vector<DistSurvey> surveys;
    for (int32_t s = 0; s < 6; ++s)
        surveys.push_back(Dist(RandomReadingRows(random, s)));
    const int32_t g = AddDistGauge(surveys);
    // Gives the strain call the same shape as the tilt call, by fixing its last argument at 0, so
    // that one template can drive both kinds.
    const auto strain = [](int32_t gauge, int32_t k, double d, int16_t axis, double& n, double& r) {
        return CalcDataLibrary::CalcDistStrain(gauge, k, d, axis, n, r, 0);
    };
    for (const int16_t usePrevious : {int16_t(0), int16_t(-1)}) {
        // Here one gauge serves both settings, so its flag has to be switched before the helper
        // builds its pass, and has to agree with the usePrevious handed to the at-depth calls.
        DistModule::DistGauges[size_t(g)].UseFollow = usePrevious == -1;
        ExpectSameAsAtDepth<DistChartKind>(g, usePrevious, strain, &CalcDataLibrary::CalcDistCumulativeAtDepth,
                                           &CalcDataLibrary::CalcDistIntervalAtDepth);
    }
}

// A survey that gives no point (lacks a row for one of the depths).
constexpr double NoPoint = -12345.678;

// The layer change as the accumulation calls give it, survey by survey.
std::vector<double> ReferenceLayer(int32_t gauge, int32_t base, double d, double dn, int16_t usePrevious)
{
    std::vector<double> profile;
    CalcDataLibrary::CalcStratumCumulative(gauge, base, profile, usePrevious);
    // Both depths must be rows of the base survey, since the rows found here index the profile
    // directly.
    const int32_t r = StratumModule::FindDepthRow(d, gauge, base);
    const int32_t n = StratumModule::FindDepthRow(dn, gauge, base);
    std::vector<double> out;
    // The two sums live outside the loop because they run on from survey to survey. The rows and
    // values are set afresh inside it, so that nothing found in one survey passes for a finding in
    // the next.
    double a = 0;
    double b = 0;
    for (int32_t k = 0; k < StratumModule::StratumRecords[size_t(gauge)].SurveyCount; ++k) {
        int32_t rowD = -1;
        int32_t rowN = -1;
        double vD = M;
        double vN = M;
        CalcDataLibrary::AccumulateStratumValue(gauge, k, base, d, a, usePrevious, rowD, vD);
        CalcDataLibrary::AccumulateStratumValue(gauge, k, base, dn, b, usePrevious, rowN, vN);
        // The test comes after both accumulation calls, so a survey without a point still goes
        // through the sums of both depths. The marker is pushed in its place to keep the index
        // equal to the survey number.
        if (rowD < 0 || rowN < 0) {
            out.push_back(NoPoint);
            continue;
        }
        const bool present = profile[size_t(r)] != M && profile[size_t(n)] != M && vD != M && vN != M;
        // Each sum is first taken against the base's own sum at its depth, then the two are
        // subtracted. If the sum at dn has grown by 3 and the sum at d by 1, the layer has changed
        // by 2.
        out.push_back(present ? (b - profile[size_t(n)]) - (a - profile[size_t(r)]) : M);
    }
    return out;
}

TEST_F(DepthChartValuesTest, LayerValuesFollowTheRunningSumsOfBothDepths)
{
    for (const int16_t mode : {Increments, Cumulative}) {
        // The second survey has a missing reading at 2 m and the third has no row there at all.
        // The first case gives a missing value, the second gives no point, and the two must not be
        // mixed up.
        const int32_t g = AddStratumGauge({Stratum({{1, 0}, {2, 0}, {3, 0}}), Stratum({{1, 1}, {2, M}, {3, 4}}),
                                           Stratum({{1, 2}, {3, 6}}), Stratum({{1, 5}, {2, 2}, {3, 9}})},
                                          mode);
        for (const int16_t usePrevious : {int16_t(0), int16_t(-1)}) {
            StratumModule::StratumRecords[size_t(g)].UseFollow = usePrevious == -1;
            StratumProfilePass pass(g);
            DepthChartBaseProfiles<StratumChartKind> bases(pass, usePrevious);
            // The last pair is 3 and 3 because the deepest row has no row after it; both sums are
            // then the same and the change is 0. The line is given d alone and has to find the
            // second depth itself.
            for (const auto& [d, dn] : std::vector<std::pair<double, double>>{{1, 2}, {2, 3}, {3, 3}}) {
                DepthChartLayerValue<StratumChartKind> line;
                ASSERT_TRUE(line.Start(bases, 0, d));
                const std::vector<double> expected = ReferenceLayer(g, 0, d, dn, usePrevious);
                for (int32_t k = 0; k < 4; ++k) {
                    double v = M;
                    // The steps must run in survey order from 0 on one line object, since each
                    // builds on the sums left by the one before.
                    const bool point = line.Step(pass, k, v);
                    EXPECT_EQ(point, expected[size_t(k)] != NoPoint) << mode << " depth " << d << " survey " << k;
                    if (point) {
                        EXPECT_EQ(v, expected[size_t(k)]) << mode << " depth " << d << " survey " << k;
                    }
                }
            }
        }
    }
}

DepthChartRange::Input ChosenInput(double dateStd, std::vector<double> refs, const std::vector<double>& depths,
                                   int16_t style = 0)
{
    DepthChartRange::Input in;
    in.DateStd = dateStd;
    in.RefDates = std::move(refs);
    in.Depths = depths;
    in.DrawStyle = style;
    in.AccumFromBottom = false;
    return in;
}

TEST_F(DepthChartValuesTest, ChosenRangeCoversEverySurveyAgainstEveryBase)
{
    // Interval tilts: row 1 goes 0, 3, -2 over the surveys.
    const int32_t g = AddInclinoGauge({InclinoTilts({0, 0}), InclinoTilts({3, 0}), InclinoTilts({-2, 0})});
    // The missing entry between the two depths must add nothing to the range.
    const std::vector<double> depths{1, M, 2};
    double max = 0;
    double min = 0;
    DepthChartRange::ChosenDepths<InclinoChartKind>(g, ChosenInput(45000, {45000}, depths), max, min);
    EXPECT_DOUBLE_EQ(max, 3);
    EXPECT_DOUBLE_EQ(min, -2);
    // Against the second survey as well: -2 - 3 = -5.
    max = min = 0;
    DepthChartRange::ChosenDepths<InclinoChartKind>(g, ChosenInput(45000, {45000, 45001}, depths), max, min);
    // The range covers both bases together. The 3 still comes from the first base (3 - 0), as
    // against the second survey the values are -3, 0 and -5.
    EXPECT_DOUBLE_EQ(max, 3);
    EXPECT_DOUBLE_EQ(min, -5);
}

TEST_F(DepthChartValuesTest, WithoutASurveyAtTheReferenceDatesTheDateStdSurveyIsTheBase)
{
    const int32_t g = AddInclinoGauge({InclinoTilts({0}), InclinoTilts({3}), InclinoTilts({-2})});
    const std::vector<double> depths{1};
    double max = 0;
    double min = 0;
    // No reference date has a survey: before the mend the range found no base.
    DepthChartRange::ChosenDepths<InclinoChartKind>(g, ChosenInput(45001, {44000, 44500}, depths), max, min);
    // With the second survey as base the three values are 0 - 3, 3 - 3 and -2 - 3, so the largest
    // is 0 and the smallest -5.
    EXPECT_DOUBLE_EQ(max, 0);
    EXPECT_DOUBLE_EQ(min, -5);
    // No survey at DateStd: 0 to 0.
    max = min = 0;
    DepthChartRange::ChosenDepths<InclinoChartKind>(g, ChosenInput(44999, {45000}, depths), max, min);
    EXPECT_EQ(max, 0);
    EXPECT_EQ(min, 0);
}

TEST_F(DepthChartValuesTest, AOneRowLayerGaugeGivesAnEmptyRange)
{
    // A layer lies between two rows, so with a single row the readings 3 and -7 must not reach the
    // range.
    const int32_t g = AddStratumGauge({Stratum({{4, 0}}), Stratum({{4, 3}}), Stratum({{4, -7}})}, Increments);
    // Starting at 1 shows that the call writes 0 to both, and does not just leave them alone.
    double max = 1;
    double min = 1;
    DepthChartAxis::Axis axis;
    ASSERT_TRUE(DepthChartRange::AllDepths<StratumChartKind>(g, ChosenInput(45000, {45000}, {}), max, min, axis));
    EXPECT_EQ(max, 0);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(axis.Max, 6);
    const std::vector<double> depths{4};
    max = min = 0;
    DepthChartRange::ChosenDepths<StratumChartKind>(g, ChosenInput(45000, {45000}, depths), max, min);
    EXPECT_EQ(max, 0);
    EXPECT_EQ(min, 0);
}

TEST_F(DepthChartValuesTest, AllDepthRangeIsStretchedAroundEachRowsDepth)
{
    // Rows at 1 and 2 m, axis 0..3; row 2 m goes up to 2, row 1 m down to -2.
    const int32_t g = AddInclinoGauge({InclinoTilts({0, 0}), InclinoTilts({-2, 2})});
    double max = 0;
    double min = 0;
    DepthChartAxis::Axis axis;
    ASSERT_TRUE(DepthChartRange::AllDepths<InclinoChartKind>(g, ChosenInput(45000, {45000}, {}), max, min, axis));
    EXPECT_EQ(axis.Max, 4);
    EXPECT_EQ(axis.Pitch, 1);
    double wMax = 2;
    double wMin = -2;
    // The expected range is worked out by Widen itself, from each row's depth, largest and
    // smallest value. This checks the rows and axis that AllDepths works with, not the stretching
    // as such.
    DepthChartAxis::Widen({{1, true, 0, -2}, {2, true, 2, 0}}, axis, 99999.9, wMax, wMin);
    EXPECT_DOUBLE_EQ(max, wMax);
    EXPECT_DOUBLE_EQ(min, wMin);
    // No survey at DateStd: false, the axis as it was.
    axis = {};
    // The axis was emptied just before, so a Max of 0 after the call shows that the failing call
    // left it alone.
    EXPECT_FALSE(DepthChartRange::AllDepths<InclinoChartKind>(g, ChosenInput(1, {1}, {}), max, min, axis));
    EXPECT_EQ(axis.Max, 0);
}

TEST_F(DepthChartValuesTest, TheDialogsBaseTheRangeOnTheirReferenceDatesOrTheSurveyShown)
{
    const int32_t g = AddInclinoGauge({InclinoTilts({0, 0}), InclinoTilts({3, 0}), InclinoTilts({-2, 0})});
    const std::vector<double> depths{1};
    double max = 0;
    double min = 0;
    // DateStd without a survey: the chart draws nothing, the proposal takes the reference dates.
    DepthChartRange::Input input = ChosenInput(44999, {45001}, depths);
    DepthChartRange::ChosenDepths<InclinoChartKind>(g, input, max, min);
    EXPECT_EQ(max, 0);
    EXPECT_EQ(min, 0);
    input.NeedSurveyAtDateStd = false;
    DepthChartRange::ChosenDepths<InclinoChartKind>(g, input, max, min);
    // The base is now the second survey, from the reference date 45001: -3, 0 and -5.
    EXPECT_DOUBLE_EQ(max, 0);
    EXPECT_DOUBLE_EQ(min, -5);
    // Nor does it fall back on DateStd when no reference date has a survey.
    max = min = 0;
    // DateStd does have a survey this time, so the 0 to 0 below shows that it is not used as a
    // base once the flag is off.
    input = ChosenInput(45000, {44000}, depths);
    input.NeedSurveyAtDateStd = false;
    DepthChartRange::ChosenDepths<InclinoChartKind>(g, input, max, min);
    EXPECT_EQ(max, 0);
    EXPECT_EQ(min, 0);

    // The all-depth proposal draws from the survey it is given, as the chart does from DateStd's.
    DepthChartAxis::Axis axis;
    double chartMax = 0;
    double chartMin = 0;
    ASSERT_TRUE(DepthChartRange::AllDepths<InclinoChartKind>(g, ChosenInput(45001, {45001}, {}), chartMax, chartMin, axis));
    input = ChosenInput(NoDate, {}, {});
    // BaseSurvey counts from 0, so 1 is the survey of 45001, the one the chart's call above finds
    // by its date.
    input.BaseSurvey = 1;
    ASSERT_TRUE(DepthChartRange::AllDepths<InclinoChartKind>(g, input, max, min, axis));
    EXPECT_EQ(max, chartMax);
    EXPECT_EQ(min, chartMin);
    // Guards the two comparisons above, which two empty ranges would pass as well.
    EXPECT_LT(min, 0);
    // The gauge has surveys 0 to 2, so 3 is the first index past the end.
    input.BaseSurvey = 3;
    EXPECT_FALSE(DepthChartRange::AllDepths<InclinoChartKind>(g, input, max, min, axis));
}

} // namespace
