#include "DepthCalcFixtures.h"

#include "instruments/inclinometer/calc/CasingTiltProfile.h"

using namespace DepthCalcFixtures;
using namespace CasingTiltProfile;

namespace {

class CasingTiltProfileTest : public DepthCalcTest {};

// Base survey 0 without tilt; survey 1 tilted 1, 1, 2, 2 at 1 .. 4 m. The
// correction at 3 m takes the mean change of rows 3 and 4 m (2) off every row
// from each one's own depth down: cumulative 6, 5, 4, 2 becomes -2, -1, 0, 0.
int32_t TiltedGauge(int16_t usePrevious = 0)
{
    return AddInclinoGauge({InclinoTilts({0, 0, 0, 0}), InclinoTilts({1, 1, 2, 2})}, 0, usePrevious);
}

struct ProfileCase {
    const char* what;
    int16_t method;
    int16_t correctionSwitch;
    double depth;
    std::vector<double> x;
    Extremes extremes;
};

TEST_F(CasingTiltProfileTest, EachMethodWithAndWithoutTheCorrectionAtAChosenDepth)
{
    const int32_t g = TiltedGauge();
    const ProfileCase cases[] = {
        {"cumulative", CumulativeMethod, -1, 3.0, {6, 5, 4, 2}, {6, 2, 6, 2}},
        {"cumulative corrected", CumulativeMethod, 0, 3.0, {-2, -1, 0, 0}, {0, -2, 0, -2}},
        {"a switch other than 0 corrects nothing", CumulativeMethod, 1, 3.0, {6, 5, 4, 2}, {6, 2, 6, 2}},
        {"no depth corrects nothing", CumulativeMethod, 0, M, {6, 5, 4, 2}, {6, 2, 6, 2}},
        {"interval", IntervalMethod, -1, 3.0, {1, 1, 2, 2}, {2, 1, 2, 1}},
        // The extremes also cover the cumulative profile it was taken from.
        {"interval corrected", IntervalMethod, 0, 3.0, {-1, -1, 0, 0}, {0, -2, 0, -2}},
        {"interval difference", IntervalDiffMethod, -1, 3.0, {0, -1, 0, 2}, {2, -1, 2, -1}},
        {"interval difference corrected", IntervalDiffMethod, 0, 3.0, {0, -1, 0, 0}, {0, -2, 0, -2}},
        {"any other method is the interval", 5, -1, 3.0, {1, 1, 2, 2}, {2, 1, 2, 1}},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> x{99};
        std::vector<double> y;
        Extremes e;
        CalcProfile(c.method, g, 1, 0, x, y, c.correctionSwitch, c.depth, false, e);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.x) << "Y has the same tilts";
        EXPECT_EQ(e.XMax, c.extremes.XMax);
        EXPECT_EQ(e.XMin, c.extremes.XMin);
        EXPECT_EQ(e.YMax, c.extremes.YMax);
        EXPECT_EQ(e.YMin, c.extremes.YMin);
    }
}

TEST_F(CasingTiltProfileTest, ADepthTheBaseSurveyLacksDrawsTheUncorrectedProfile)
{
    // The target has a row at 4.5 m that the base survey has not.
    const InclinoSurvey target =
        Inclino({{1, 2, 0, 2, 0}, {2, 2, 0, 2, 0}, {3, 4, 0, 4, 0}, {4, 4, 0, 4, 0}, {4.5, 4, 0, 4, 0}});
    const int32_t g = AddInclinoGauge({InclinoTilts({0, 0, 0, 0}), target});
    std::vector<double> x, y;
    Extremes e;
    CalcCumulativeProfile(g, 1, 0, x, y, 0, 4.5, false, e);
    EXPECT_EQ(x, (std::vector<double>{6, 5, 4, 2}));
    // Within 5 mm of a row of both is a row of both.
    std::vector<double> at3;
    CalcCumulativeProfile(g, 1, 0, at3, y, 0, 3.0, false, e);
    EXPECT_NE(at3, x);
    CalcCumulativeProfile(g, 1, 0, x, y, 0, 3.004, false, e);
    EXPECT_EQ(x, at3);
}

TEST_F(CasingTiltProfileTest, TheExtensionEndsTheProfileAtZeroAndStaysOutOfTheExtremes)
{
    const int32_t g = TiltedGauge();
    std::vector<double> x, y;
    Extremes e;
    CalcIntervalProfile(g, 1, 0, x, y, -1, M, true, e);
    EXPECT_EQ(x, (std::vector<double>{1, 1, 2, 2, 0}));
    EXPECT_EQ(e.XMin, 1);
    // A survey against itself is 0 at every row.
    CalcCumulativeProfile(g, 0, 0, x, y, -1, M, false, e);
    EXPECT_EQ(x, (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(e.XMax, 0);
}

TEST_F(CasingTiltProfileTest, UsePreviousReadingsAndAMissingRowJoinTheirNeighbours)
{
    // Survey 2 lacks its X readings at 2 m, which survey 1 holds.
    InclinoSurvey later = InclinoTilts({1, 1, 2, 2});
    later.X0[1] = M;
    const int32_t g = AddInclinoGauge({InclinoTilts({0, 0, 0, 0}), InclinoTilts({1, 3, 2, 2}), later}, 0, -1);
    std::vector<double> x, y;
    Extremes e;
    CalcIntervalProfile(g, 2, 0, x, y, -1, M, false, e);
    EXPECT_EQ(x, (std::vector<double>{1, 3, 2, 2}));
    EXPECT_EQ(e.XMax, 8) << "the scale covers the cumulative values";

    InclinoModule::InclinoRecords[size_t(g)].UsePreviousReading = 0;
    CalcCumulativeProfile(g, 2, 0, x, y, -1, M, false, e);
    EXPECT_EQ(x, (std::vector<double>{5, M, 4, 2}));
    EXPECT_EQ(e.XMax, 5);
}

RewrittenReadings Rewritten(int32_t g, int32_t survey, double depth, int16_t decimals = 3)
{
    RewrittenReadings out;
    EXPECT_TRUE(CorrectedReadings(g, survey, 0, depth, decimals, out));
    return out;
}

TEST_F(CasingTiltProfileTest, CorrectedReadingsCarryTheCorrectionThemselves)
{
    const int32_t g = TiltedGauge();
    RewrittenReadings r = Rewritten(g, 1, 3.0);
    // Every row loses 2 of its tilt: 2 off the 0° reading, 2 onto the 180°.
    EXPECT_EQ(r.X0, (std::vector<double>{0, 0, 2, 2, M}));
    EXPECT_EQ(r.X180, (std::vector<double>{2, 2, 2, 2, M}));
    EXPECT_EQ(r.Y0, r.X0);
    EXPECT_EQ(r.Y180, r.X180);

    // Through a coefficient the readings move by the correction divided by it.
    InclinoModule::InclinoRecords[size_t(g)].Surveys[1].Coefficient = 2;
    r = Rewritten(g, 1, 3.0);
    EXPECT_EQ(r.X0, (std::vector<double>{0, 0, 2, 2, M}));
    EXPECT_EQ(r.X180, (std::vector<double>{2, 2, 2, 2, M}));

    RewrittenReadings untouched{{7}, {7}, {7}, {7}};
    InclinoModule::InclinoRecords[size_t(g)].Surveys[1].Coefficient = 0;
    EXPECT_FALSE(CorrectedReadings(g, 1, 0, 3.0, 3, untouched)) << "coefficient 0";
    InclinoModule::InclinoRecords[size_t(g)].Surveys[1].Coefficient = 1;
    EXPECT_FALSE(CorrectedReadings(g, 1, 0, 3.5, 3, untouched)) << "no row at the depth";
    EXPECT_FALSE(CorrectedReadings(g, 1, 0, M, 3, untouched)) << "no depth";
    EXPECT_EQ(untouched.X0, std::vector<double>{7});
}

TEST_F(CasingTiltProfileTest, CorrectedReadingsKeepTheInclinometersDecimals)
{
    // The base survey itself: nothing to correct, only rounding.
    const int32_t g = AddInclinoGauge({Inclino({{1, 1.23456, -1.23444, M, 2.00005}, {M, 9.87654, 0}, {2, 1, 0}})});
    const struct {
        int16_t decimals;
        std::vector<double> x0, x180, y180;
    } cases[] = {{3, {1.235, 9.87654, 1, M}, {-1.234, 0, 0, M}, {2.00005, M, M, M}},
                 {4, {1.2346, 9.87654, 1, M}, {-1.2344, 0, 0, M}, {2.00005, M, M, M}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decimals);
        const RewrittenReadings r = Rewritten(g, 0, 1.0, c.decimals);
        EXPECT_EQ(r.X0, c.x0) << "a row without a depth keeps its readings";
        EXPECT_EQ(r.X180, c.x180);
        EXPECT_EQ(r.Y0, (std::vector<double>{M, M, M, M})) << "a missing reading stays missing";
        EXPECT_EQ(r.Y180, c.y180) << "an axis without a value at the row is left alone";
    }
}

TEST_F(CasingTiltProfileTest, AReadingTheSurveyLacksIsTakenFromAnEarlierOneLessTheCorrection)
{
    InclinoSurvey later = InclinoTilts({1, 1, 2, 2});
    later.X0[0] = M;
    const int32_t g = AddInclinoGauge({InclinoTilts({0, 0, 0, 0}), InclinoTilts({1, 1, 2, 2}), later}, 0, -1);
    const RewrittenReadings r = Rewritten(g, 2, 3.0);
    // The reading 2 of survey 1 less survey 2's own correction of 2.
    EXPECT_EQ(r.X0, (std::vector<double>{0, 0, 2, 2, M}));
}

} // namespace
