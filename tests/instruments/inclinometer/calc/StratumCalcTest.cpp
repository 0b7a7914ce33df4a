/*
 * Checks how layer readings of a stratum gauge become cumulative, base-difference and interval
 * profiles, for gauges that store increments and for gauges that store cumulative values. Each
 * test builds a gauge from depth and value pairs, one set per survey, and passes its index to the
 * calculations. Results come back through vectors or reference arguments, and several of them feed
 * the next call: a base profile seeds a running profile, the running profile feeds the base
 * difference, and that feeds the interval profile. Layers are matched by exact depth, and M stands
 * for a missing value throughout.
 */
#include "DepthCalcFixtures.h"

#include "instruments/inclinometer/calc/CalcDataLibrary.h"

using namespace DepthCalcFixtures;
using namespace CalcDataLibrary;

namespace {

class StratumCalcTest : public DepthCalcTest {};

// The layer at 5 m reads 1.0, missing, 2.0 in surveys 0, 1, 2.
int32_t AddLayerGauge(int16_t valueMode)
{
    // Survey 1 does list the 5 m layer, only without a value. That differs from a survey that
    // lacks the depth altogether, for which AccumulateStratumValue reports row -1.
    return AddStratumGauge({Stratum({{5.0, 1.0}}), Stratum({{5.0, M}}), Stratum({{5.0, 2.0}})}, valueMode);
}

TEST_F(StratumCalcTest, ValueOrPreviousDependsOnTheValueMode)
{
    const int32_t inc = AddLayerGauge(Increments);
    const int32_t cum = AddLayerGauge(Cumulative);
    struct Case {
        int32_t gauge;
        int32_t survey;
        int32_t lower;
        double expected;
    };
    // The third number limits how far back the search may go. With 1, survey 1 cannot reach survey
    // 0 and stays missing; with 7, a limit above the survey itself, the search still finds 1.0. An
    // increment gauge answers 0 instead of the earlier 1.0, because repeating an increment would
    // count the same movement twice.
    const Case cases[] = {
        {inc, 1, 0, 0.0}, // no movement recorded where earlier surveys read the layer
        {inc, 1, 1, M},   {inc, 2, 0, 2.0}, {inc, 0, 0, 1.0}, {inc, -1, 0, M},
        {cum, 1, 0, 1.0}, {cum, 1, 1, M},   {cum, 1, 7, 1.0}, {cum, 2, 0, 2.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetStratumValueOrPrevious(c.gauge, c.survey, c.lower, 5.0), c.expected)
            << c.gauge << " " << c.survey << " " << c.lower;
    EXPECT_EQ(GetStratumValueOrPrevious(-1, 1, 0, 5.0), M);
    EXPECT_EQ(GetStratumValueOrPrevious(inc, 2, 0, 5.001), M) << "depths match exactly";
}

TEST_F(StratumCalcTest, CumulativeOfAnIncrementGaugeSumsTheSurveysUpToIt)
{
    const int32_t inc = AddLayerGauge(Increments);
    std::vector<double> profile;
    for (int16_t usePrevious : {int16_t(0), int16_t(-1)}) {
        SCOPED_TRACE(usePrevious);
        // The missing increment of survey 1 adds nothing to the sum, 1.0 + 2.0 = 3.0. Asking for
        // survey 1 itself gives a missing value, whichever way the flag is set.
        CalcStratumCumulative(inc, 2, profile, usePrevious);
        ExpectProfile(profile, {3.0}, "survey 2");
        CalcStratumCumulative(inc, 1, profile, usePrevious);
        ExpectProfile(profile, {M}, "survey 1: its own value is missing");
    }
    const int32_t cum = AddLayerGauge(Cumulative);
    CalcStratumCumulative(cum, 2, profile, 0);
    ExpectProfile(profile, {2.0}, "a cumulative gauge takes the stored value");

    // 2.000 m and 2.001 m are different layers.
    const int32_t layers = AddStratumGauge({Stratum({{2.0, 1.0}, {3.0, 4.0}}), Stratum({{2.001, 5.0}, {3.0, 1.0}})},
                                           Increments);
    // The first layer gets 5.0 alone, as 2.000 m does not contribute to 2.001 m. At 3 m both
    // surveys match and give 4.0 + 1.0 = 5.0.
    CalcStratumCumulative(layers, 1, profile, 0);
    ExpectProfile(profile, {5.0, 5.0}, "exact depths");
}

// Surveys 1 and 2 of both gauges describe the same movement: cumulative
// values 0.5 / 1.5 / 3.0 at 1 m, 0.5 / 2.0 / 3.5 at 2 m, 0.5 / 1.0 / 1.5 at 3 m.
TEST_F(StratumCalcTest, BaseDifferenceProfileAgreesInBothValueModes)
{
    const int32_t inc = AddStratumGauge({Stratum({{1.0, 0.5}, {2.0, 0.5}, {3.0, 0.5}}),
                                         Stratum({{1.0, 1.0}, {2.0, 1.5}, {3.0, 0.5}}),
                                         Stratum({{1.0, 1.5}, {2.0, 1.5}, {3.0, 0.5}})},
                                        Increments);
    const int32_t cum = AddStratumGauge({Stratum({{1.0, 0.5}, {2.0, 0.5}, {3.0, 0.5}}),
                                         Stratum({{1.0, 1.5}, {2.0, 2.0}, {3.0, 1.0}}),
                                         Stratum({{1.0, 3.0}, {2.0, 3.5}, {3.0, 1.5}})},
                                        Cumulative);
    for (int32_t g : {inc, cum}) {
        SCOPED_TRACE(g == inc ? "increments" : "cumulative");
        std::vector<double> baseProfile;
        std::vector<double> running;
        std::vector<double> out;
        CalcStratumCumulative(g, 0, baseProfile, 0);
        ExpectProfile(baseProfile, {0.5, 0.5, 0.5}, "base profile");
        // The running profile must start as a copy of the base profile, since increments of later
        // surveys are added on top of it.
        CopyStratumProfile(g, 0, baseProfile, running, 0);
        ExpectProfile(running, {0.5, 0.5, 0.5}, "running profile");
        // An increment gauge walks every survey after the base with one running profile.
        if (g == inc)
            CalcStratumBaseDiffProfile(g, 1, 0, baseProfile, running, out, 0);
        // An increment gauge reaches the right sums only if survey 1 was added first: at 1 m, 0.5
        // + 1.0 + 1.5 = 3.0, whereas skipping it would leave 2.0. A cumulative gauge can go
        // straight to survey 2.
        CalcStratumBaseDiffProfile(g, 2, 0, baseProfile, running, out, 0);
        // Changes 2.5, 3.0, 1.0 from the top: relative to the deepest layer.
        ExpectProfile(out, {-1.5, -2.0, 0}, "base difference");
        if (g == inc)
            ExpectProfile(running, {3.0, 3.5, 1.5}, "the running profile carries the sums");

        std::vector<double> interval;
        // Each row has the row below it subtracted, so the top gives -1.5 - (-2.0) = 0.5 and the
        // deepest row keeps its own value.
        CalcStratumIntervalProfile(g, 0, out, interval);
        ExpectProfile(interval, {0.5, -2.0, 0}, "interval");

        ZeroStratumProfile(g, 0, 0, baseProfile, out);
        ExpectProfile(out, {0, 0, 0}, "the base survey is drawn at 0");
    }
}

TEST_F(StratumCalcTest, BaseDifferenceSkipsRowsTheSurveyOrTheBaseLacks)
{
    // The base's third row has no depth, so 3 m is row 3 here but row 2 in survey 1. Profiles
    // follow the base's rows and find the survey's values by depth.
    const int32_t g = AddStratumGauge({Stratum({{1.0, 0.0}, {2.0, 0.0}, {M, 0.0}, {3.0, 0.0}}),
                                       Stratum({{1.0, 2.0}, {2.0, M}, {3.0, 1.0}})},
                                      Cumulative);
    std::vector<double> baseProfile;
    CalcStratumCumulative(g, 0, baseProfile, 0);
    ExpectProfile(baseProfile, {0, 0, M, 0}, "a row without depth has no value");
    std::vector<double> running = baseProfile;
    std::vector<double> out;
    // The changes are 2.0 at 1 m and 1.0 at 3 m, so the top row is 1.0 - 2.0 = -1.0 relative to
    // the deepest layer.
    CalcStratumBaseDiffProfile(g, 1, 0, baseProfile, running, out, 0);
    ExpectProfile(out, {-1.0, M, M, 0}, "missing value");
    // The base value 0 stands in at 2 m, a change of 0, which gives 1.0 - 0 = 1.0. The row without
    // a depth cannot be looked up and stays missing.
    CalcStratumBaseDiffProfile(g, 1, 0, baseProfile, running, out, -1);
    ExpectProfile(out, {-1.0, 1.0, M, 0}, "with the option the 2 m value comes from the base");
    ZeroStratumProfile(g, 1, 0, baseProfile, out);
    ExpectProfile(out, {0, M, M, 0}, "zero profile");
}

TEST_F(StratumCalcTest, IntervalProfileDifferencesFromTheBottom)
{
    const int32_t g = AddStratumGauge({Stratum({{1.0, 0}, {2.0, 0}, {3.0, 0}, {4.0, 0}})}, Cumulative);
    std::vector<double> out;
    // From the bottom up: 0, -2.0, missing, -1.5.
    CalcStratumIntervalProfile(g, 0, {-1.5, M, -2.0, 0}, out);
    // The top row skips the missing one and subtracts the next value below: -1.5 - (-2.0) = 0.5.
    ExpectProfile(out, {0.5, M, -2.0, 0}, "interval");
    std::vector<double> inPlace{-1.5, M, -2.0, 0, 9};
    CalcStratumIntervalProfile(g, 0, inPlace, inPlace);
    ExpectProfile(inPlace, {0.5, M, -2.0, 0}, "the same array in and out");
    CalcStratumIntervalProfile(g, 0, {1.0}, out);
    ExpectProfile(out, {1.0, M, M, M}, "a short input is read only as far as it goes");
}

TEST_F(StratumCalcTest, CopyProfileFillsOrCopies)
{
    const int32_t g = AddStratumGauge({Stratum({{1.0, 0}, {2.0, 0}})}, Cumulative);
    std::vector<double> out{9, 9, 9, 9};
    CopyStratumProfile(g, 0, {4.0, 5.0, 6.0}, out, -1);
    // The vector ends up with one element more than the gauge has rows, and that spare element is
    // left alone. Whole vectors are compared here so that the 9 and the size are checked too. The
    // flag -1 fills the two rows with M instead of copying.
    EXPECT_EQ(out, (std::vector<double>{M, M, 9}));
    CopyStratumProfile(g, 0, {4.0, 5.0, 6.0}, out, 0);
    EXPECT_EQ(out, (std::vector<double>{4.0, 5.0, 9}));
    CopyStratumProfile(g, 0, {4.0}, out, 0);
    // A source that is too short leaves the remaining rows missing instead of keeping the old 5.0.
    EXPECT_EQ(out, (std::vector<double>{4.0, M, 9}));
}

TEST_F(StratumCalcTest, AccumulateSurveyAfterSurvey)
{
    struct Step {
        int32_t survey;
        double running;
        int32_t row;
        double value;
    };
    struct Case {
        const char* what;
        int16_t valueMode;
        int16_t usePrevious;
        std::vector<Step> steps;
    };
    // Each step gives survey, running value after the call, row found and value of that survey. An
    // increment is added to the running value, 1.0 + 2.0 = 3.0, while a cumulative reading
    // replaces it with 2.0. A missing reading leaves the running value at 1.0 in both modes.
    const std::vector<Case> cases = {
        {"increments", Increments, 0, {{0, 1.0, 0, 1.0}, {1, 1.0, 0, M}, {2, 3.0, 0, 2.0}}},
        {"increments, previous", Increments, -1, {{0, 1.0, 0, 1.0}, {1, 1.0, 0, 0.0}, {2, 3.0, 0, 2.0}}},
        {"cumulative", Cumulative, 0, {{0, 1.0, 0, 1.0}, {1, 1.0, 0, M}, {2, 2.0, 0, 2.0}}},
        {"cumulative, previous", Cumulative, -1, {{0, 1.0, 0, 1.0}, {1, 1.0, 0, 1.0}, {2, 2.0, 0, 2.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t g = AddLayerGauge(c.valueMode);
        // A missing running value counts as no sum yet, so the first reading becomes the sum. The
        // steps share this variable and must run in survey order.
        double running = M;
        for (const Step& step : c.steps) {
            // 99 is no expected result, so an output the call fails to write would show up.
            int32_t row = 99;
            double value = 99;
            AccumulateStratumValue(g, step.survey, 0, 5.0, running, c.usePrevious, row, value);
            EXPECT_EQ(running, step.running) << step.survey;
            EXPECT_EQ(row, step.row);
            EXPECT_EQ(value, step.value);
        }
        int32_t row = 99;
        double value = 99;
        AccumulateStratumValue(g, 2, 0, 4.0, running, c.usePrevious, row, value);
        EXPECT_EQ(row, -1) << "a depth the survey lacks";
        EXPECT_EQ(value, M);
        EXPECT_EQ(running, c.steps.back().running);
    }
}

} // namespace
