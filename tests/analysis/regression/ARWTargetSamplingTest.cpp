/*
 * Runs ARWcalcModule::SetBaseTarget on a small site and checks the step arrays it leaves in an
 * ARWRunContext: measured, target, sampled, analysed and accumulated values. The fixture lays an
 * anchor load series as the base; a test then adds its target instrument, gets a CDataARW from On,
 * changes the rules it is about and runs. Coefficients, the direction sign, the pair count and the
 * error text come back in the CDataARW, so both objects are checked after a run. The last test
 * needs no run and calls the searches for first reading dates directly.
 */
#include "RegressionSite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ARWTargetSamplingTests {

using namespace RegressionSite;
// A step without a value holds exactly this number, so the tests compare with == and can write
// whole expected arrays in one row.
const double M = MissingValue;

class ARWTargetSamplingTest : public RegressionFixture {
protected:
    // An anchor base of 1, 2, 3 ... on every day.
    void SetUp() override
    {
        // This override replaces the base class's SetUp, so that one has to be called by hand, and
        // before the anchor is added.
        RegressionFixture::SetUp();
        std::vector<double> loads;
        // The base value of step i is i + 1. The analysed value a test expects at step i is
        // therefore CorB * (i + 1) + CorA, for example CorB * 7 + CorA at step 6.
        for (int i = 0; i < 12; ++i)
            loads.push_back(i + 1);
        AddAnchor(QStringLiteral("base"), Daily(loads));
    }

    // Takes the number of the last step, not a count: 6 gives arrays of seven steps, 0 to 6. The
    // anchor is the base in each case, so a test chooses only the target.
    static CDataARW On(int16_t targetKind, const QString& target, int last)
    {
        return Regression(AnchorLoadKind, QStringLiteral("base"), targetKind, target, last);
    }

    // The steps that entered the fit.
    static std::vector<int> Paired(const ARWRunContext& run)
    {
        // Looks at x alone, since a step left out of the fit has the missing value there. The
        // numbers come out ascending, so they can be compared with a plain list.
        std::vector<int> steps;
        for (size_t i = 0; i < run.ARWSampledX.size(); ++i)
            if (run.ARWSampledX[i] != M)
                steps.push_back(int(i));
        return steps;
    }
};

// Readings of 2 on day 1 and 5 on day 4 leave a gap of two days. With AnalyzeSamplingTarget 1 a
// water level is filled along a line, 2 + 3 / 3 = 3 and then 4, while snow depth is filled with 0.
// With 0 the gap stays and only steps 1 and 4 are paired. Nothing is filled before the first
// reading or after the last, and the measured values are the same in all three cases.
TEST_F(ARWTargetSamplingTest, FillsGapsOfEveryStepSamplingByKind)
{
    AddWater(QStringLiteral("W1"), {{Day(1), 2.0}, {Day(4), 5.0}});
    AddWeather(KindSnow, QStringLiteral("S1"), 0, {{Day(1), 2.0}, {Day(4), 5.0}});
    struct Case {
        int16_t kind;
        QString name;
        int16_t method;
        std::vector<double> target;
        std::vector<int> paired;
    } cases[] = {
        {WaterLevelKind, QStringLiteral("W1"), 1, {M, 2, 3, 4, 5, M, M}, {1, 2, 3, 4}},
        {WaterLevelKind, QStringLiteral("W1"), 0, {M, 2, M, M, 5, M, M}, {1, 4}},
        {SnowDepthKind, QStringLiteral("S1"), 1, {M, 2, 0, 0, 5, M, M}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        CDataARW data = On(c.kind, c.name, 6);
        data.AnalyzeSamplingTarget = c.method;
        ARWRunContext run;
        ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run)) << data.CorrelationErrorText().toStdString();
        EXPECT_EQ(run.ARWTargetValues, c.target) << c.kind << " " << c.method;
        EXPECT_EQ(run.ARWMeasuredValues, (std::vector<double>{M, 2, M, M, 5, M, M}));
        EXPECT_EQ(Paired(run), c.paired) << c.kind << " " << c.method;
        // Analysed on every step with a base value of the analysis period.
        EXPECT_EQ(run.ARWAnalysedValues[6], data.CorB * 7 + data.CorA);
    }
}

// The plot takes every pair the run left: an analysis period reaching beyond
// the sampling period pairs none of its further steps.
TEST_F(ARWTargetSamplingTest, PairsOnlyTheStepsOfTheSamplingPeriod)
{
    AddWater(QStringLiteral("W1"), Daily({1, 3, 2, 5, 4, 7, 6}));
    CDataARW data = On(WaterLevelKind, QStringLiteral("W1"), 6);
    // Only the sampling period is narrowed; the analysis period still covers steps 0 to 6. Both
    // ends count, so days 1 to 4 give four pairs although the water level has a reading on all
    // seven days.
    data.DateSamplingStart = Day(1);
    data.DateSamplingEnd = Day(4);
    ARWRunContext run;
    ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run)) << data.CorrelationErrorText().toStdString();
    EXPECT_EQ(Paired(run), (std::vector<int>{1, 2, 3, 4}));
    // Paired looked at x only. The y of the steps outside has to be missing as well, or a plot
    // reading the pairs would find half a pair.
    for (int i : {0, 5, 6})
        EXPECT_EQ(run.ARWSampledY[size_t(i)], M) << i;
}

TEST_F(ARWTargetSamplingTest, TreatsNegativeValuesByTheKindsRule)
{
    AddWater(QStringLiteral("W1"), Daily({1, -0.5, 2, 3}));
    AddOther(QStringLiteral("O1"), Daily({1, -0.5, 2, 3}));
    struct Case {
        int16_t kind;
        int16_t rule;
        int16_t formula;
        double sampled; // y of step 1, M when it was dropped
    } cases[] = {
        {WaterLevelKind, 0, 0, M},    {WaterLevelKind, 1, 0, 0.5}, {WaterLevelKind, 2, 0, -0.5},
        {WaterLevelKind, 2, 1, M},    {WaterLevelKind, 1, 1, 0.5},
        {OtherSeriesKind, 1, 0, 0.5}, // its own rule, not the water level's
    };
    for (const Case& c : cases) {
        CDataARW data = On(c.kind, c.kind == WaterLevelKind ? QStringLiteral("W1") : QStringLiteral("O1"), 3);
        data.FormulaChoice = c.formula;
        (c.kind == WaterLevelKind ? data.WaterSampling : data.otherSampling) = c.rule;
        ARWRunContext run;
        ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run));
        // The missing value is compared exactly, a real value within a tolerance.
        if (c.sampled == M)
            EXPECT_EQ(run.ARWSampledY[1], M) << c.kind << c.rule << c.formula;
        else
            EXPECT_NEAR(run.ARWSampledY[1], c.sampled, 1e-12) << c.kind << c.rule << c.formula;
        // The work array shows the target before the rule.
        EXPECT_EQ(run.ARWTargetValues[1], -0.5);
        // There are four steps, 0 to 3, and only step 1 can drop out, so the count of pairs is 3
        // or 4.
        EXPECT_EQ(data.numbersampling, c.sampled == M ? 3 : 4);
    }
}

TEST_F(ARWTargetSamplingTest, AddsTheLevelOffsetAndTheCoefficient)
{
    WaterGaugeRecord& water = AddWater(QStringLiteral("W1"), Daily({1, 2, 4}));
    // With PipeType 1 the pipe height is added to each reading, so 1, 2, 4 become 1.5, 2.5, 4.5.
    water.PipeType = 1;
    water.Header.PipeHeight = 0.5;
    AddOther(QStringLiteral("O1"), Daily({1, 2, 4})).Coef = 2;
    CDataARW data = On(WaterLevelKind, QStringLiteral("W1"), 2);
    ARWRunContext run;
    ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run));
    EXPECT_EQ(run.ARWMeasuredValues, (std::vector<double>{1.5, 2.5, 4.5}));
    // The height of 0.5 stays in the header and must now be ignored. The same run context is used
    // again, so this also shows that a second run replaces the values of the first.
    water.PipeType = 0;
    ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run));
    EXPECT_EQ(run.ARWMeasuredValues, (std::vector<double>{1, 2, 4}));
    // The kind and the name together pick the target; the other settings stay as they were. Here
    // the coefficient 2 of O1 turns 1, 2, 4 into 2, 4, 8.
    data.MaxIndexCheck = OtherSeriesKind;
    data.AnalyzeSampling = QStringLiteral("O1");
    ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run));
    EXPECT_EQ(run.ARWMeasuredValues, (std::vector<double>{2, 4, 8}));
}

TEST_F(ARWTargetSamplingTest, ReportsTargetsWithoutValuesInThePeriod)
{
    // The runs cover days 0 to 4, so a reading on day 8 exists but lies outside the period.
    AddWater(QStringLiteral("W1"), {{Day(8), 1.0}});
    AddWater(QStringLiteral("W2"), {{Day(1), 1.0}});
    AddFlow(QStringLiteral("F1"), {{Day(8), 1.0}});
    struct Case {
        int16_t kind;
        QString name;
        int16_t method;
        QString text;
    } cases[] = {
        {WaterLevelKind, QStringLiteral("W1"), 1, QStringLiteral("この期間内に孔内水位データが存在しません")},
        {WaterLevelKind, QStringLiteral("W1"), 0, QStringLiteral("サンプリングできるデータがありません")},
        {FlowMeterKind, QStringLiteral("F1"), 1, QStringLiteral("この期間内にデータが存在しません")},
        // One measured day: one pair, no spread.
        {WaterLevelKind, QStringLiteral("W2"), 1, QStringLiteral("サンプリングできるデータがありません")},
    };
    for (const Case& c : cases) {
        CDataARW data = On(c.kind, c.name, 4);
        data.AnalyzeSamplingTarget = c.method;
        ARWRunContext run;
        EXPECT_FALSE(ARWcalcModule::SetBaseTarget(data, run));
        EXPECT_EQ(data.CorrelationErrorText(), c.text) << c.kind << " " << c.method;
        // After a failure there must be no coefficient that could be taken for a result.
        EXPECT_EQ(data.CorA, M);
    }
}

TEST_F(ARWTargetSamplingTest, SpreadsTiltChangesAndPairsAfterTheFirstReading)
{
    // Cumulative and difference readings of the same movement.
    AddTilt(QStringLiteral("累積"), 1, 1.0, {{Day(0), 10, 0}, {Day(3), 13, 0}, {Day(6), 19, 0}});
    // Both gauges have to give the changes 3 and 6: the first as 13 - 10 and 19 - 13, the second
    // as read. The first difference, 5, belongs to a time before day 0 and is not counted, just as
    // the 10 of the first gauge is not.
    AddTilt(QStringLiteral("前回差"), 0, 1.0, {{Day(0), 5, 0}, {Day(3), 3, 0}, {Day(6), 6, 0}});
    for (const QString& name : {QStringLiteral("累積"), QStringLiteral("前回差")}) {
        for (int16_t method : {0, 1}) {
            CDataARW data = On(GroundTiltKind, name, 6);
            data.AnalyzeSamplingTarget = method;
            ARWRunContext run;
            ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run)) << data.CorrelationErrorText().toStdString();
            // A change stands on the day it was read. In the target values it is shared out over
            // the days since the reading before: 3 / 3 = 1 for days 1 to 3 and 6 / 3 = 2 for days
            // 4 to 6.
            EXPECT_EQ(run.ARWMeasuredValues, (std::vector<double>{0, M, M, 3, M, M, 6}));
            // Step 0 is the reference reading: its change is set to 0 with its analysed value.
            EXPECT_EQ(run.ARWTargetValues, (std::vector<double>{0, 1, 1, 1, 2, 2, 2}));
            // The method does not alter the shared-out target, only which steps are paired: the
            // days with a reading, or each day after the first reading. Step 0 is in neither list
            // because it has no change of its own.
            EXPECT_EQ(Paired(run), method == 0 ? (std::vector<int>{3, 6}) : (std::vector<int>{1, 2, 3, 4, 5, 6}));
            EXPECT_EQ(run.ARWAnalysedValues[0], 0);
            EXPECT_EQ(run.ARWAnalysedValues[5], data.CorB * 6 + data.CorA);
            EXPECT_EQ(data.FinalActionSgn, 1);
        }
    }
    // Coefficient 2 doubles every change.
    TiltGauges[0].Coef = 2;
    CDataARW data = On(GroundTiltKind, QStringLiteral("累積"), 6);
    ARWRunContext run;
    ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run));
    EXPECT_EQ(run.ARWMeasuredValues, (std::vector<double>{0, M, M, 6, M, M, 12}));
}

TEST_F(ARWTargetSamplingTest, TurnsExtensionAgainstTheMovementByTheRule)
{
    // Rising total with a change of -0.4 on day 2; falling with +0.4.
    AddExpandMode(QStringLiteral("上昇"), 1, Daily({0, 1, 0.6, 2, 3}));
    AddExpandMode(QStringLiteral("下降"), 1, Daily({0, -1, -0.6, -2, -3}));
    struct Case {
        QString name;
        int16_t rule;
        int16_t formula;
        int sign;
        double sampled; // y of day 2
    } cases[] = {
        {QStringLiteral("上昇"), 0, 0, 1, M},    {QStringLiteral("上昇"), 1, 0, 1, 0.4},
        {QStringLiteral("上昇"), 2, 0, 1, -0.4}, {QStringLiteral("上昇"), 2, 1, 1, M},
        {QStringLiteral("下降"), 1, 0, -1, -0.4}, {QStringLiteral("下降"), 1, 1, -1, -0.4},
    };
    for (const Case& c : cases) {
        CDataARW data = On(GroundExpandKind, c.name, 4);
        data.ExpandSampling = c.rule;
        data.FormulaChoice = c.formula;
        ARWRunContext run;
        ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run)) << data.CorrelationErrorText().toStdString();
        EXPECT_EQ(data.FinalActionSgn, c.sign);
        if (c.sampled == M)
            EXPECT_EQ(run.ARWSampledY[2], M) << c.rule << c.formula;
        else
            EXPECT_NEAR(run.ARWSampledY[2], c.sampled, 1e-12) << c.rule << c.formula;
        // The sampled y stays negative on the falling gauge even for formula 1; the sign is turned
        // only for the logarithm. The four changes then give (0 - 0.916 + 0.336 + 0) / 4, about
        // -0.145, as the mean.
        if (c.formula == 1 && c.sign == -1) {
            // ln(-change) was fitted; the analysed changes carry the sign again.
            EXPECT_NEAR(data.AveY, (std::log(1.0) + std::log(0.4) + std::log(1.4) + std::log(1.0)) / 4, 1e-6);
            // An exponential is positive by itself, so the minus can come only from the sign of
            // the movement.
            EXPECT_LT(run.ARWAnalysedValues[3], 0);
        }
        // Against the movement: the analysed change follows the measured sign.
        if (c.rule == 0) {
            // Day 2 is not part of the fit under this rule, yet it gets an analysed value,
            // negative like the measured -0.4.
            EXPECT_LT(run.ARWAnalysedValues[2], 0);
        }
    }
}

// A last reading without a value must not turn the direction over.
TEST_F(ARWTargetSamplingTest, DirectionComesFromTheLastReadingWithAValue)
{
    AddExpandMode(QStringLiteral("E1"), 1, Daily({0, 1, 3, 4, M}));
    // The reading without a value goes in ahead of the last element of Points, which stays last.
    // PointCount is then set by hand to 5, for the readings of days 0 to 4.
    ExpandGauges[0].Points.insert(ExpandGauges[0].Points.end() - 1, {Day(4), M, QString()});
    ExpandGauges[0].PointCount = 5;
    // On day 3 only the second component has a value. The run uses the first, whose last value is
    // the 3 of day 2; against 0 on day 0 that is a rising movement.
    AddTilt(QStringLiteral("T1"), 1, 1.0, {{Day(0), 0, 0}, {Day(1), 1, 1}, {Day(2), 3, 2}, {Day(3), M, 3}});
    CDataARW data = On(GroundExpandKind, QStringLiteral("E1"), 4);
    ARWRunContext run;
    ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run));
    EXPECT_EQ(data.FinalActionSgn, 1);
    data = On(GroundTiltKind, QStringLiteral("T1"), 4);
    ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run));
    EXPECT_EQ(data.FinalActionSgn, 1);
}

TEST_F(ARWTargetSamplingTest, AccumulatesAnalysedChangesOverTheAnalysisPeriod)
{
    AddExpandMode(QStringLiteral("E1"), 1, Daily({0, 1, M, M, 5, 6}));
    CDataARW data = On(GroundExpandKind, QStringLiteral("E1"), 6);
    // The steps still run to 6, so step 6 lies past the analysis period and shows how the sum goes
    // on there.
    data.DateAnaEnd = Day(5);
    ARWRunContext run;
    ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run));
    const std::vector<double>& a = run.ARWAnalysedValues;
    // Measured days only: the sum is shown on the first counted step and the measured ones.
    EXPECT_EQ(run.ARWAccumulatedValues, (std::vector<double>{0, a[1], M, M, a[1] + a[2] + a[3] + a[4],
                                                             a[1] + a[2] + a[3] + a[4] + a[5], M}));
    // With AnalyzeDraw 1 the running sum is shown on each step, also on days 2 and 3, which have
    // no reading. With 0 those days are added as well but stay blank, so their share first appears
    // on day 4.
    data.AnalyzeDraw = 1;
    // The name a refers to the array inside run, so from here on it shows the analysed values of
    // this second run.
    ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run));
    // Added from the first step on, like a running sum. EXPECT_EQ allows no difference, and
    // another order of the additions could round differently.
    const double last = a[1] + a[2] + a[3] + a[4] + a[5];
    EXPECT_EQ(run.ARWAccumulatedValues[6], last) << "carried past the analysis end";
    EXPECT_EQ(run.ARWAccumulatedValues[2], a[1] + a[2]);

    // By days: a change measured three days after the one before counts three times.
    data.AnalyzeDraw = 0;
    // Copying a finished run keeps its dates and steps. The three arrays that matter are then set
    // by hand, with the sums all missing so that a step left unwritten shows.
    ARWRunContext byDays = run;
    byDays.ARWAccumulatedValues.assign(byDays.ARWDates.size(), M);
    // Step 4 follows step 1 after three days, so the sum there is 0.5 + 0.5 * 3 = 2. The analysed
    // values of steps 2 and 3 are not added on their own, and steps without a measured value stay
    // missing.
    byDays.ARWMeasuredValues = {0, 1, M, M, 4, M, M};
    byDays.ARWAnalysedValues = {0, 0.5, 0.5, 0.5, 0.5, M, M};
    ARWcalcModule::AccumulateAnalyzeValuesByDays(data, byDays);
    EXPECT_EQ(byDays.ARWAccumulatedValues, (std::vector<double>{0, 0.5, M, M, 0.5 + 0.5 * 3, M, M}));
}

TEST_F(ARWTargetSamplingTest, FindsTheFirstReadingDatesOfEachComponent)
{
    AddTilt(QStringLiteral("T1"), 1, 1.0,
            {{Day(0), 1, 1}, {Day(1), M, M}, {Day(2), M, M}, {Day(3), 4, M}, {Day(4), 5, M}, {Day(5), 6, 6}});
    AddExpandMode(QStringLiteral("E1"), 1, Daily({1, 2}));
    CDataARW data;
    double ns = 0, ew = 0, both = 0, date = 0;
    // Day 0 has both components but lies before the start date. From day 1 on the first component
    // appears on day 3 and the second on day 5, which is also the first day with both.
    ARWcalcModule::GetTiltExistDate(data, QStringLiteral("T1"), Day(1), ns, ew, both);
    EXPECT_EQ(ns, Day(3));
    EXPECT_EQ(ew, Day(5));
    EXPECT_EQ(both, Day(5));
    // ns still holds day 3 from the call above, so NoDate here shows that the result is set even
    // when no gauge has the name.
    ARWcalcModule::GetTiltExistDate(data, QStringLiteral("無い"), Day(1), ns, ew, both);
    EXPECT_EQ(ns, NoDate);
    // A reading on the start date itself counts. The gauge has readings on days 0 and 1, so a
    // search from day 2 finds none.
    ARWcalcModule::GetExpandExistDate(data, QStringLiteral("E1"), Day(1), date);
    EXPECT_EQ(date, Day(1));
    ARWcalcModule::GetExpandExistDate(data, QStringLiteral("E1"), Day(2), date);
    EXPECT_EQ(date, NoDate);
    ARWcalcModule::GetExpandExistDate(data, QStringLiteral("無い"), Day(0), date);
    EXPECT_EQ(date, NoDate);
}

} // namespace ARWTargetSamplingTests
