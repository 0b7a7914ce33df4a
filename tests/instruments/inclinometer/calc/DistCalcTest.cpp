/*
 * Checks the strain calculations of the pipe strain gauge against small gauges whose results can
 * be worked out by hand. A test builds surveys from depth rows, adds them as one gauge and passes
 * the returned index to the calls. Strain is the coefficient times half the difference of two
 * readings; changes subtract the base strain, and profiles lay those changes on the base's rows.
 * The single-strain and change calls come first, then the profiles, their single-depth forms and
 * the look-up that walks back through earlier surveys.
 */
#include "DepthCalcFixtures.h"

#include "instruments/inclinometer/calc/CalcDataLibrary.h"

#include <cmath>

using namespace DepthCalcFixtures;
using namespace CalcDataLibrary;

namespace {

class DistCalcTest : public DepthCalcTest {};

TEST_F(DistCalcTest, StrainIsRoundedToAWholeNumberOnlyWithTheRoundFlag)
{
    // Rows are depth, XN, XR, YN, YR. At 1 m survey 0 gives (10 - 3) / 2 = 3.5 on X and (3 - 10) /
    // 2 = -3.5 on Y; survey 1 gives 2 x (10.8 - 3) / 2 = 7.8. At 2 m the strain is about -5E-9,
    // small enough to become 0.
    const int32_t g = AddDistGauge({Dist({{1.0, 10.0, 3.0, 3.0, 10.0}, {2.0, 1.0, 1.0 + 1E-8}, {3.0, 5.0, M}}),
                                    Dist({{1.0, 10.8, 3.0}, {2.0, 1.0, 1.0 + 2.2E-8}}, 2.0)});
    struct Case {
        const char* what;
        int32_t survey;
        double depth;
        int16_t axis;
        int16_t round;
        double expected;
    };
    const Case cases[] = {
        {"3.5 rounds to 4", 0, 1.0, 0, -1, 4.0},
        {"-3.5 rounds to -4", 0, 1.0, 1, -1, -4.0},
        {"unrounded without the flag", 0, 1.0, 0, 0, 3.5},
        {"snapped below 1E-8", 0, 2.0, 0, 0, 0.0},
        {"a missing reading", 0, 3.0, 0, 0, M},
        {"coefficient", 1, 1.0, 0, 0, 7.8},
        {"unknown axis", 0, 1.0, 2, 0, M},
        {"depth within 5 mm", 0, 1.004, 0, 0, 3.5},
        {"negative survey", -1, 1.0, 0, 0, M},
    };
    for (const Case& c : cases) {
        double n = 99;
        double r = 99;
        const double strain = CalcDistStrain(g, c.survey, c.depth, c.axis, n, r, c.round);
        EXPECT_NEAR(strain, c.expected, 1E-12) << c.what;
        // The same strain from the row a caller's own depth index finds (rows at 1, 2, 3 m).
        const double atRow = CalcDistStrainAtRow(g, c.survey, int32_t(std::lround(c.depth)) - 1, c.axis, c.round);
        // Both routes must agree exactly, not within a tolerance; the NaN branch is there because
        // NaN never equals itself.
        EXPECT_TRUE(atRow == strain || (std::isnan(atRow) && std::isnan(strain))) << c.what;
    }
    EXPECT_EQ(CalcDistStrainAtRow(g, 1, 2, 0, 0), M) << "a row the survey does not hold";
    EXPECT_EQ(CalcDistStrainAtRow(g, 0, -1, 0, 0), M);
    double n = 99;
    double r = 99;
    // Axis 1 hands back the Y readings of the row, 3 and 10, in place of the 99s.
    CalcDistStrain(g, 0, 1.0, 1, n, r, 0);
    EXPECT_EQ(n, 3.0);
    EXPECT_EQ(r, 10.0);
    EXPECT_EQ(CalcDistStrain(-1, 0, 1.0, 0, n, r, 0), M);
}

TEST_F(DistCalcTest, StrainChangeRoundsOnlyTheDifference)
{
    // Strains at 1 m are 3.5 and 3.9, at 2 m 0 and 1.2E-8. The change calls take the base survey
    // before the target, the reverse of the profile calls below.
    const int32_t g = AddDistGauge({Dist({{1.0, 10.0, 3.0}, {2.0, 1.0, 1.0}}),
                                    Dist({{1.0, 10.8, 3.0}, {2.0, 1.0 + 2.4E-8, 1.0}})});
    EXPECT_EQ(CalcDistStrainChange(g, 0, 1, 1.0, 0, -1), 0.0) << "a change of 0.4 rounds to 0";
    EXPECT_NEAR(CalcDistStrainChange(g, 0, 1, 1.0, 0, 0), 0.4, 1E-12);
    EXPECT_NEAR(CalcDistStrainChange(g, 0, 1, 2.0, 0, 0), 1.2E-8, 1E-15) << "1E-8 or more is kept";
    EXPECT_EQ(CalcDistStrainChange(g, 0, 1, 1.0, 5, 0), M);
    EXPECT_EQ(CalcDistStrainChange(g, 0, 1, 9.0, 0, 0), M);
}

TEST_F(DistCalcTest, ProfilesWithAndWithoutThePreviousReadings)
{
    // Base strains 0; survey 1 has XN at every depth; survey 2 lacks XN at
    // 2 m and the 3 m row entirely, and has coefficient 2.
    const int32_t g = AddDistGauge({
        Dist({{1.0, 0, 0, 0, 0}, {2.0, 0, 0, 0, 0}, {3.0, 0, 0, 0, 0}}),
        Dist({{1.0, 2, 0, 2, 0}, {2.0, 4, 0, 4, 0}, {3.0, 6, 0, 6, 0}}),
        Dist({{1.0, 3, 1, 3, 1}, {2.0, M, 1, M, 1}}, 2.0),
    });
    std::vector<double> x;
    std::vector<double> y;
    // The selector is 0 for X alone, 1 for Y alone and -1 for both. At 1 m survey 2 gives 2 x (3 -
    // 1) / 2 = 2.
    CalcDistInterval(g, 2, 0, x, y, 0, 0);
    ExpectProfile(x, {2.0, M, M}, "interval");
    ExpectProfile(y, {M, M, M}, "Y left out");
    // At 2 m XN 4 of survey 1 meets XR 1 of survey 2: 2 x (4 - 1) / 2 = 3. The 3 m row stays
    // missing although survey 1 has it, because only readings are followed, not rows.
    CalcDistInterval(g, 2, 0, x, y, -1, -1);
    ExpectProfile(x, {2.0, 3.0, M}, "interval with the option: XN from survey 1, coefficient of survey 2");
    ExpectProfile(y, {2.0, 3.0, M}, "Y too");
    CalcDistCumulative(g, 2, 0, x, y, -1, -1);
    ExpectProfile(x, {5.0, 3.0, M}, "cumulative with the option");
    CalcDistCumulative(g, 1, 0, x, y, 1, 0);
    ExpectProfile(y, {6.0, 5.0, 3.0}, "cumulative of survey 1");
    ExpectProfile(x, {M, M, M}, "X left out");
    // Changes of 1, 2 and 3 each lose the next one below: 1 - 2, 2 - 3, and the deepest keeps 3.
    CalcDistIntervalDiff(g, 1, 0, x, y, -1, 0);
    ExpectProfile(x, {-1.0, -1.0, 3.0}, "interval difference");

    double ax = 0;
    double ay = 0;
    CalcDistCumulativeAtDepth(g, 2, 0, 1.0, ax, ay, 0, -1);
    EXPECT_NEAR(ax, 5.0, 1E-12);
    EXPECT_EQ(ay, M);
    CalcDistIntervalAtDepth(g, 2, 0, 2.0, ax, ay, -1, -1);
    EXPECT_NEAR(ax, 3.0, 1E-12);
    EXPECT_NEAR(ay, 3.0, 1E-12);
    CalcDistIntervalAtDepth(g, 2, 0, 3.0, ax, ay, -1, -1);
    EXPECT_EQ(ax, M) << "the target lacks the depth";
    CalcDistIntervalAtDepth(g, 2, 0, 4.0, ax, ay, -1, 0);
    EXPECT_EQ(ax, M) << "the base lacks the depth";
    CalcDistIntervalAtDepth(g, 1, 0, 3.0, ax, ay, 1, 0);
    EXPECT_EQ(ax, M);
    EXPECT_NEAR(ay, 3.0, 1E-12);
    // Survey 2 lacks this reading at 2 m, so survey 1 answers 4; a lower limit of 2 ends the walk
    // before that.
    EXPECT_EQ(GetDistReadingOrPrevious(g, 2, 0, 2.0, 5), 4.0);
    EXPECT_EQ(GetDistReadingOrPrevious(g, 2, 2, 2.0, 5), M);
    EXPECT_EQ(GetDistReadingOrPrevious(g, 2, 0, 2.0, 6), 1.0);
    EXPECT_EQ(GetDistReadingOrPrevious(-1, 2, 0, 2.0, 6), M);
}

} // namespace
