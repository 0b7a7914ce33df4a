/*
 * Checks the inclinometer calculations, from a single tilt up to corrected profiles, on small
 * gauges with hand-computed results. A tilt is half the difference of two opposite readings times
 * the survey's coefficient, rounded to three decimals; a change is target minus base, and profiles
 * sum or difference those changes over the base's rows. Later tests add readings taken from
 * earlier surveys, the casing-tilt correction and the change since the previous survey. Gauges
 * live in module-level records that the calls reach by index, so a test adds its gauge first and
 * may then alter the record in place to switch the correction off.
 */
#include "DepthCalcFixtures.h"

#include "instruments/inclinometer/calc/CalcDataLibrary.h"

using namespace DepthCalcFixtures;
using namespace CalcDataLibrary;

namespace {

class InclinoCalcTest : public DepthCalcTest {};

TEST_F(InclinoCalcTest, TiltIsHalfTheReadingDifferenceTimesCoefficientRoundedToThreeDecimals)
{
    struct Case {
        const char* what;
        ReadingRow row;
        double coefficient;
        int16_t axis;
        double expected;
    };
    // Halves are chosen to show the rounding direction: 2.469 / 2 = 1.2345 becomes 1.235, and its
    // negative becomes -1.235. With a coefficient of 0.5, (10 - 4) / 2 x 0.5 = 1.5.
    const Case cases[] = {
        {"worked example 5.1728", {1.0, 12.3456, 2.0}, 1.0, 0, 5.173},
        {"a half in the fourth decimal rounds up", {1.0, 2.469, 0.0}, 1.0, 0, 1.235},
        {"and away from zero below zero", {1.0, 0.0, 2.469}, 1.0, 0, -1.235},
        {"coefficient applies", {1.0, 10.0, 4.0}, 0.5, 0, 1.5},
        {"Y axis uses Y0 and Y180", {1.0, M, M, 7.0, 1.0}, 1.0, 1, 3.0},
        {"missing X180", {1.0, 5.0, M}, 1.0, 0, M},
        {"missing coefficient", {1.0, 5.0, 1.0}, M, 0, M},
        {"unknown axis", {1.0, 5.0, 1.0}, 1.0, 2, M},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The records are shared module state; clearing them leaves the gauge added next as the
        // only one for this case.
        InclinoModule::InclinoRecords.clear();
        const int32_t g = AddInclinoGauge({Inclino({c.row}, c.coefficient)});
        double r0 = 99;
        double r180 = 99;
        EXPECT_EQ(CalcInclinoTilt(g, 0, 1.0, c.axis, r0, r180), c.expected);
    }
}

TEST_F(InclinoCalcTest, TiltWritesTheReadingsWhenTheRowIsFoundAndMatchesDepthsWithinFiveMillimetres)
{
    // Depth 0 is a real row here, and it lacks its second reading. The 10 m row gives (6 - 2) / 2
    // = 2.
    const int32_t g = AddInclinoGauge({Inclino({{0.0, 4.0, M}, {10.0, 6.0, 2.0}})});
    double r0 = 99;
    double r180 = 99;
    EXPECT_EQ(CalcInclinoTilt(g, 0, 0.0, 0, r0, r180), M);
    EXPECT_EQ(r0, 4.0) << "the readings are written even when the tilt is missing";
    EXPECT_EQ(r180, M);

    struct Case {
        double depth;
        double expected;
    };
    // The tolerance is strict: 0.005 does not reach the row at 0 m, while 0.0049 does and still
    // yields no tilt, since that row lacks a reading. A missing depth matches no row.
    const Case cases[] = {{10.004, 2.0}, {9.996, 2.0}, {10.006, M}, {0.005, M}, {0.0049, M}, {M, M}};
    for (const Case& c : cases) {
        // Reset before each case so that a value left by the previous call cannot pass for an
        // untouched argument.
        r0 = r180 = 99;
        EXPECT_EQ(CalcInclinoTilt(g, 0, c.depth, 0, r0, r180), c.expected) << c.depth;
        // A missing tilt has two causes here. At 0.0049 the row is found and its readings are
        // written, so only the other missing cases must leave 99 in place.
        if (c.expected == M && c.depth != 0.0049) {
            EXPECT_EQ(r0, 99) << "an absent depth leaves the out arguments alone";
        }
    }
    EXPECT_EQ(CalcInclinoTilt(-1, 0, 10.0, 0, r0, r180), M);
    EXPECT_EQ(CalcInclinoTilt(g, -1, 10.0, 0, r0, r180), M);
    EXPECT_EQ(CalcInclinoTilt(g, 5, 10.0, 0, r0, r180), M) << "a survey past the end has no rows";
    EXPECT_EQ(CalcInclinoTilt(7, 0, 10.0, 0, r0, r180), M) << "a gauge past the end has no surveys";
}

TEST_F(InclinoCalcTest, TiltChangeIsTargetMinusBaseOfRoundedTilts)
{
    // The survey arguments of the change call are base, then target; the profile calls take
    // target, then base. At 1 m the base tilt is 0.5.
    const int32_t g = AddInclinoGauge({Inclino({{1.0, 1.0, 0.0}, {2.0, 4.0, M}}),
                                       Inclino({{1.0, 1.6002, 0.0}, {2.0, 5.0, 1.0}})});
    // 0.8001 rounds to 0.8: the change is exactly 0.3.
    EXPECT_EQ(CalcInclinoTiltChange(g, 0, 1, 1.0, 0), 0.8 - 0.5);
    EXPECT_EQ(CalcInclinoTiltChange(g, 1, 1, 1.0, 0), 0.0);
    // The target has a tilt of 2 at this depth, but one missing side is enough to leave no change.
    EXPECT_EQ(CalcInclinoTiltChange(g, 0, 1, 2.0, 0), M) << "the base tilt is missing";
    EXPECT_EQ(CalcInclinoTiltChange(g, 0, 1, 1.0, 3), M);
    EXPECT_EQ(CalcInclinoTiltChange(g, 0, 1, 3.0, 0), M);
}

TEST_F(InclinoCalcTest, ReadingOrPreviousWalksBackToTheLowerSurvey)
{
    const int32_t g = AddInclinoGauge({
        Inclino({{1.0, 10.0}}),
        Inclino({{1.0, 11.0}, {2.0, 21.0}}),
        Inclino({{2.0, M}, {1.0, M}}), // the row is there, its reading is not
        Inclino({{2.0, 23.0}}),
    });
    struct Case {
        int32_t survey;
        int32_t lower;
        double depth;
        double expected;
    };
    // From survey 3 at 1 m the walk passes survey 3, which has no such row, and survey 2, whose
    // reading is missing, and ends at 11 in survey 1. The lower survey is itself included: a limit
    // of 1 still finds 11, a limit of 2 does not.
    const Case cases[] = {
        {3, 0, 1.0, 11.0}, {3, 2, 1.0, M}, {2, 1, 1.0, 11.0}, {2, 2, 1.0, M},
        {2, 9, 1.0, 11.0}, // a lower index above the survey becomes 0
        {2, -1, 2.0, 21.0}, {0, 0, 1.0, 10.0}, {3, 0, 2.0, 23.0},
        {-1, 0, 1.0, M},   {3, 0, M, M},
        {1000000000, 0, 1.0, 11.0}, // past the last survey: from the last one held
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetInclinoReadingOrPrevious(g, c.survey, c.lower, c.depth, 5), c.expected)
            << c.survey << " " << c.lower << " " << c.depth;
    EXPECT_EQ(GetInclinoReadingOrPrevious(-1, 0, 0, 1.0, 5), M);
}

TEST_F(InclinoCalcTest, CumulativeSumsFromTheBottomAndSkipsMissingRows)
{
    // Base tilts 0; target changes from the top 0.1, missing, 0.3, 0.4.
    const int32_t g = AddInclinoGauge({InclinoTilts({0, 0, 0, 0}), InclinoTilts({0.1, M, 0.3, 0.4})});
    // Six prefilled entries show what the call does with a caller's vector: it is cut to one more
    // than the four rows, and the extra entry keeps its 7.
    std::vector<double> x{7, 7, 7, 7, 7, 7};
    std::vector<double> y;
    // Summing upward gives 0.4, then 0.3 + 0.4 = 0.7; the missing row adds nothing and stays
    // missing, and the top row gets 0.1 + 0.7 = 0.8.
    CalcInclinoCumulative(g, 1, 0, x, y, 0, 0);
    ExpectProfile(x, {0.8, M, 0.7, 0.4}, "X");
    ASSERT_EQ(x.size(), 5u) << "indexes 0 .. n, entry n kept";
    EXPECT_EQ(x[4], 7);
    ExpectProfile(y, {M, M, M, M}, "Y left out by the selector");

    CalcInclinoInterval(g, 1, 0, x, y, -1, 0);
    ExpectProfile(x, {0.1, M, 0.3, 0.4}, "interval X");
    ExpectProfile(y, {0.1, M, 0.3, 0.4}, "interval Y");
    // The row to subtract is the next one below that has a change, so the top row skips the
    // missing one and takes 0.1 - 0.3.
    CalcInclinoIntervalDiff(g, 1, 0, x, y, -1, 0);
    ExpectProfile(x, {0.1 - 0.3, M, 0.3 - 0.4, 0.4}, "interval difference: the deepest row keeps its own");

    double ax = 0;
    double ay = 0;
    CalcInclinoCumulativeAtDepth(g, 1, 0, 3.0, ax, ay, -1, 0);
    EXPECT_NEAR(ax, 0.7, 1E-12);
    EXPECT_NEAR(ay, 0.7, 1E-12);
    CalcInclinoCumulativeAtDepth(g, 1, 0, 2.0, ax, ay, -1, 0);
    EXPECT_EQ(ax, M);
    // Selector 1 asks for Y alone; X is still written, as missing, so no value of the call before
    // survives in it.
    CalcInclinoIntervalAtDepth(g, 1, 0, 4.0, ax, ay, 1, 0);
    EXPECT_EQ(ax, M) << "left out by the selector";
    EXPECT_NEAR(ay, 0.4, 1E-12);
    CalcInclinoIntervalAtDepth(g, 1, 0, 9.0, ax, ay, -1, 0);
    EXPECT_EQ(ax, M) << "a depth the base lacks";
    EXPECT_EQ(ay, M);
}

TEST_F(InclinoCalcTest, RowsGoByDepthNotByRowIndex)
{
    // The target lacks the base's 2 m and has an extra 2.5 m; its rows are shifted.
    InclinoSurvey base = InclinoTilts({0, 0, 0});
    // The 2.5 m tilt of 4 is a decoy: pairing by row index would set it against the base's 2 m
    // row. By depth the target gives 0.1 at 1 m and 0.3 at 3 m, summing to 0.4.
    InclinoSurvey target = Inclino({{1.0, 0.2, 0.0, 0.2, 0.0}, {2.5, 8.0, 0.0, 8.0, 0.0}, {3.0, 0.6, 0, 0.6, 0}});
    const int32_t g = AddInclinoGauge({base, target});
    std::vector<double> x;
    std::vector<double> y;
    CalcInclinoCumulative(g, 1, 0, x, y, -1, 0);
    ExpectProfile(x, {0.4, M, 0.3}, "the sum continues across the row the target lacks");
    CalcInclinoInterval(g, 1, 0, x, y, -1, 0);
    ExpectProfile(x, {0.1, M, 0.3}, "interval");
}

TEST_F(InclinoCalcTest, SameSurveyAsTargetAndBase)
{
    // Unrounded tilts are 0.56725 and 1.1111, rounded 0.567 and 1.111; the 3 m row has none.
    const int32_t g = AddInclinoGauge({Inclino({{1.0, 1.2345, 0.1}, {2.0, 3.3333, 1.1111}, {3.0, M, 1.0}})});
    std::vector<double> x;
    std::vector<double> y;
    CalcInclinoInterval(g, 0, 0, x, y, 0, 0);
    ExpectProfile(x, {0, 0, M}, "interval, option off");
    // With the option off both sides are rounded alike, so the difference must be exactly 0.
    EXPECT_EQ(x[0], 0.0);
    CalcInclinoCumulative(g, 0, 0, x, y, 0, 0);
    EXPECT_EQ(x[0], 0.0);
    EXPECT_EQ(x[1], 0.0);
    // With the option the unrounded target part meets the rounded base tilt.
    CalcInclinoInterval(g, 0, 0, x, y, 0, -1);
    // What remains is the rounding error of the base tilt, 0.56725 - 0.567 = 0.00025. Rounding to
    // three decimals shifts a value by no more than about 0.0005, hence the bounds below.
    EXPECT_NEAR(x[0], (1.2345 - 0.1) / 2 - 0.567, 1E-12);
    EXPECT_NE(x[0], 0.0);
    EXPECT_LT(std::fabs(x[0]), 0.0005);
    EXPECT_LT(std::fabs(x[1]), 0.0005);
    EXPECT_EQ(x[2], M);
}

TEST_F(InclinoCalcTest, UsePreviousTakesMissingReadingsFromEarlierSurveysWithTheTargetsCoefficient)
{
    const int32_t g = AddInclinoGauge({
        Inclino({{1.0, 2.0, 0.0}, {2.0, 2.0, 0.0}, {3.0, 2.0, 0.0}}),          // base: tilt 1
        Inclino({{1.0, 4.0, 0.0}, {2.0, 6.0, 0.0}}),                            // newer X0 at 1 m and 2 m
        Inclino({{1.0, M, 1.0}, {2.0, 8.0, 2.0}}, 2.0),                         // X0 at 1 m missing; no 3 m row
    });
    std::vector<double> x;
    std::vector<double> y;
    // At 2 m both readings are survey 2's own: (8 - 2) / 2 x 2 - 1 = 5. At 3 m the target has no
    // row, so the base's readings there are not borrowed.
    CalcInclinoInterval(g, 2, 0, x, y, 0, -1);
    // 1 m: X0 4.0 from survey 1, X180 1.0 of its own: (4 - 1) / 2 x 2 - 1 = 2.
    ExpectProfile(x, {2.0, 5.0, M}, "interval with the option");
    // Summed from the bottom: 5 at 2 m, then 5 + 2 = 7 at 1 m.
    CalcInclinoCumulative(g, 2, 0, x, y, 0, -1);
    ExpectProfile(x, {7.0, 5.0, M}, "cumulative with the option");
    CalcInclinoInterval(g, 2, 0, x, y, 0, 0);
    ExpectProfile(x, {M, 5.0, M}, "without the option the missing reading stays missing");

    double ax = 0;
    double ay = 0;
    CalcInclinoIntervalAtDepth(g, 2, 0, 1.0, ax, ay, 0, -1);
    EXPECT_NEAR(ax, 2.0, 1E-12);
    CalcInclinoCumulativeAtDepth(g, 2, 0, 1.0, ax, ay, 0, -1);
    EXPECT_NEAR(ax, 7.0, 1E-12);
    EXPECT_EQ(ay, M);
}

TEST_F(InclinoCalcTest, CorrectionAmountIsTheMeanChangeFromTheCorrectionDepthDown)
{
    // Changes from the top 0.7, 0.2, 0.4, missing, 0.2; correction depth at 2 m.
    const int32_t g = AddInclinoGauge(
        {InclinoTilts({0, 0, 0, 0, 0}), InclinoTilts({0.7, 0.2, 0.4, M, 0.2}, 2.0)}, -1);
    // The flag 0 takes the depth from the survey, here 2 m. The divisor counts the four rows from
    // there down, including the missing one, which adds nothing to the sum: 0.8 / 4 = 0.2.
    EXPECT_NEAR(CalcTaoreHoseiAmount(g, 0, 1, 0, 0, M), (0.2 + 0.4 + 0.2) / 4, 1E-12);
    EXPECT_NEAR(CalcTaoreHoseiAmount(g, 0, 1, 7, 0, M), 0.2, 1E-12) << "any axis but 0 is Y";
    // The flag -1 uses the depth passed in. Starting at 1 m, the sum is 1.5 over five rows, which
    // is 0.3.
    EXPECT_NEAR(CalcTaoreHoseiAmount(g, 0, 1, 0, -1, 1.0), (0.7 + 0.2 + 0.4 + 0.2) / 5, 1E-12);
    EXPECT_EQ(CalcTaoreHoseiAmount(g, 0, 1, 0, -1, M), M);
    EXPECT_EQ(CalcTaoreHoseiAmount(g, 0, 1, 0, -1, 9.0), M) << "a depth the surveys lack";

    // The switch belongs to the gauge record, so it is changed there and not through an argument.
    InclinoModule::InclinoRecords[size_t(g)].CasingTiltCorrection = 0;
    EXPECT_EQ(CalcTaoreHoseiAmount(g, 0, 1, 0, 0, M), M) << "correction switched off";
    EXPECT_NEAR(CalcTaoreHoseiAmount(g, 0, 1, 0, -1, 2.0), 0.2, 1E-12) << "a given depth needs no switch";

    // The correction depth missing from the base: no amount, so nothing is subtracted.
    const int32_t h = AddInclinoGauge({InclinoTilts({0, 0}), InclinoTilts({0.5, 0.5, 0.5}, 3.0)}, -1);
    EXPECT_EQ(CalcTaoreHoseiAmount(h, 0, 1, 0, 0, M), M);
    std::vector<double> x;
    std::vector<double> y;
    // The profile has the base's two rows alone; the target's third change of 0.5 does not enter
    // the sum.
    CalcInclinoCumulative(h, 1, 0, x, y, 0, 0);
    ExpectProfile(x, {1.0, 0.5}, "uncorrected");
}

TEST_F(InclinoCalcTest, CorrectedCumulativeIntervalAndDifferenceProfiles)
{
    const int32_t g =
        AddInclinoGauge({InclinoTilts({0, 0, 0, 0}), InclinoTilts({1.0, 0.5, 0.2, 0.2}, 3.0)}, -1);
    // Rows at 3 m and 4 m give (0.2 + 0.2) / 2 = 0.2.
    EXPECT_NEAR(CalcTaoreHoseiAmount(g, 0, 1, 0, 0, M), 0.2, 1E-12);
    std::vector<double> x;
    std::vector<double> y;
    // A row loses 0.2 for itself and for each row below it: 1.9 - 4 x 0.2 = 1.1 at the top, 0.9 -
    // 3 x 0.2 = 0.3 next, and 0 for the two rows the amount was taken from.
    CalcInclinoCumulative(g, 1, 0, x, y, -1, 0);
    ExpectProfile(x, {1.1, 0.3, 0, 0}, "corrected cumulative X");
    ExpectProfile(y, {1.1, 0.3, 0, 0}, "corrected cumulative Y");
    EXPECT_EQ(x[2], 0.0) << "snapped to exactly 0";
    // An interval loses the amount once: 1.0 - 0.2 = 0.8 and 0.5 - 0.2 = 0.3.
    CalcInclinoInterval(g, 1, 0, x, y, -1, 0);
    ExpectProfile(x, {0.8, 0.3, 0, 0}, "each row carries its share of the correction");
    // Differences come from the corrected intervals: 0.8 - 0.3 = 0.5, then 0.3 - 0 = 0.3.
    CalcInclinoIntervalDiff(g, 1, 0, x, y, -1, 0);
    ExpectProfile(x, {0.5, 0.3, 0, 0}, "interval difference");
    double ax = 0;
    double ay = 0;
    CalcInclinoCumulativeAtDepth(g, 1, 0, 2.0, ax, ay, 0, 0);
    EXPECT_NEAR(ax, 0.3, 1E-12);
    EXPECT_EQ(ay, M);
    CalcInclinoIntervalAtDepth(g, 1, 0, 1.0, ax, ay, -1, 0);
    EXPECT_NEAR(ax, 0.8, 1E-12);

    InclinoModule::InclinoRecords[size_t(g)].CasingTiltCorrection = 0;
    CalcInclinoCumulative(g, 1, 0, x, y, 0, 0);
    ExpectProfile(x, {1.9, 0.9, 0.4, 0.2}, "uncorrected cumulative");
}

TEST_F(InclinoCalcTest, OneRowWithTheCorrectionAtThatRow)
{
    // Tilts with more than 3 decimals: the amount is unrounded, the change rounded.
    const int32_t g = AddInclinoGauge({Inclino({{5.0, 0.0, 0.0}}), Inclino({{5.0, 0.24682, 0.0}}, 1.0, 5.0)}, -1);
    EXPECT_NEAR(CalcTaoreHoseiAmount(g, 0, 1, 0, 0, M), 0.12341, 1E-12);
    std::vector<double> x;
    std::vector<double> y;
    CalcInclinoCumulative(g, 1, 0, x, y, 0, 0);
    // The change 0.12341 is rounded to 0.123 before the unrounded amount is subtracted, leaving
    // -0.00041 and not 0.
    EXPECT_NEAR(x[0], 0.123 - 0.12341, 1E-12);
    EXPECT_LT(std::fabs(x[0]), 0.0005);

    // Here 0.25 / 2 = 0.125 already fits three decimals, so rounding changes nothing and the
    // correction cancels exactly.
    const int32_t h = AddInclinoGauge({Inclino({{5.0, 0.0, 0.0}}), Inclino({{5.0, 0.25, 0.0}}, 1.0, 5.0)}, -1);
    CalcInclinoCumulative(h, 1, 0, x, y, 0, 0);
    EXPECT_EQ(x[0], 0.0);
}

TEST_F(InclinoCalcTest, ChangeSincePreviousSurvey)
{
    const int32_t g = AddInclinoGauge({
        InclinoTilts({0, 0, 0}),
        InclinoTilts({0.5, M, 0.1}),
        Inclino({{3.0, 0.6, 0.0}, {1.0, 1.6, 0.0}, {2.0, 1.0, 0.0}}), // tilts 0.3, 0.8, 0.5 by depth
    });
    std::vector<double> x;
    std::vector<double> y;
    // Results follow the target's own row order, 3 m, 1 m, 2 m: 0.3 - 0.1 = 0.2, 0.8 - 0.5 = 0.3,
    // and nothing at 2 m, where survey 1 has no tilt.
    CalcInclinoChangeSincePrevious(g, 2, 0, x, y, 0, 0, 0);
    ExpectProfile(x, {0.2, 0.3, M}, "per target row, by depth");
    ExpectProfile(y, {M, M, M}, "Y left out");

    // Survey 0 has no predecessor, so it serves as its own and its changes are 0.
    CalcInclinoChangeSincePrevious(g, 0, 0, x, y, 0, -1, 0);
    ExpectProfile(x, {0, 0, 0}, "the first survey against itself");

    CalcInclinoChangeSincePrevious(g, 1, 0, x, y, -1, -1, 0);
    ExpectProfile(x, {0, M, 0}, "zero flag: 0 where the target has a tilt");

    // Through the interval profiles (use-previous on): the 2 m readings of
    // survey 1 come from the base, so the change there is 0.5 - 0.
    CalcInclinoChangeSincePrevious(g, 2, 0, x, y, 0, 0, -1);
    // Interval profiles lie on the base's rows, yet the answer is still in the target's order,
    // with the 2 m value last.
    ExpectProfile(x, {0.2, 0.3, 0.5}, "via interval profiles");
}

TEST_F(InclinoCalcTest, DeepestExtensionIsHalfAMetre)
{
    EXPECT_EQ(DeepestExtension(), 0.5);
}

} // namespace
