#include "RegressionSite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ARWRainCorrelationTests {

using namespace RegressionSite;
const double M = MissingValue;
const QString Rain = QStringLiteral("R1");
const QString Water = QStringLiteral("W1");
const QString Expand = QStringLiteral("E1");

// Varied rain on days 0 to 9, so that x has a spread on every day.
const std::vector<double> RainDays{5, 0, 10, 3, 0, 8, 2, 6, 1, 4};

class ARWRainCorrelationTest : public RegressionFixture {
protected:
    // The scan's object: effective rainfall on the water level (or the
    // extensometer), the analysis period one day, sampling to Day(last).
    static CDataARW Scan(int16_t targetKind, const QString& target, int last)
    {
        CDataARW data;
        data.InitData();
        data.MinIndexCheck = EffectiveRainKind;
        data.MaxIndexCheck = targetKind;
        data.AnalyzeSetting = Rain;
        data.AnalyzeSampling = target;
        data.DateSamplingStart = data.DateAnaStart = data.DateAnaEnd = Day(0);
        data.DateSamplingEnd = Day(last);
        data.JiAlpha = 0.5;
        data.JiDays = 2;
        data.JiDelayDays = 0;
        return data;
    }

    // The effective rainfall of the gauge's whole record computed directly.
    static std::vector<double> Table(const CDataARW& data, double first, double last)
    {
        return EffectiveRainRows(data.AnalyzeSetting, data.JiAlpha, int16_t(data.JiDays), data.JiPracticalFormulaType,
                                 first, last);
    }

    // x of Day(day) from the table of rain first read on Day(firstRain).
    static double X(const std::vector<double>& rows, const CDataARW& data, int firstRain, int day)
    {
        const int r = day - firstRain + int(data.JiDays) - int(data.JiDelayDays);
        return r >= 0 && size_t(r) < rows.size() ? rows[size_t(r)] : M;
    }

    static int Pairs(const ARWRunContext& run)
    {
        return int(std::count_if(run.ARWSampledX.begin(), run.ARWSampledX.end(), [](double v) { return v != M; }));
    }
};

// Every day of the sampling period with a level and a base value is a pair;
// the level is taken as stored, without the pipe's offset.
TEST_F(ARWRainCorrelationTest, PairsTheStoredLevelWithTheDelayedEffectiveRain)
{
    AddWeather(KindRain, Rain, 0, Daily(RainDays));
    WaterGaugeRecord& water = AddWater(Water, Daily({3.0, M, 4.5, 4.0, M, 6.0, 5.5, 7.0}));
    water.PipeType = 1;
    water.Header.PipeHeight = 100;
    CDataARW data = Scan(WaterLevelKind, Water, 7);
    data.JiDelayDays = 1;
    data.FinalActionSgn = -1;
    ARWRunContext run;
    ASSERT_TRUE(ARWcalcModule::CalcCorrelationRainToWater(data, run)) << data.CorrelationErrorText().toStdString();

    const std::vector<double> rows = Table(data, Day(0), Day(9));
    ASSERT_EQ(run.ARWSampledX.size(), 8u);
    const std::vector<double> levels{3.0, M, 4.5, 4.0, M, 6.0, 5.5, 7.0};
    for (int k = 0; k <= 7; ++k) {
        EXPECT_EQ(run.ARWBaseValues[size_t(k)], X(rows, data, 0, k)) << k;
        EXPECT_EQ(run.ARWSampledY[size_t(k)], levels[size_t(k)]) << k;
        EXPECT_EQ(run.ARWSampledX[size_t(k)], levels[size_t(k)] == M ? M : X(rows, data, 0, k)) << k;
        EXPECT_EQ(run.ARWMeasuredValues[size_t(k)], levels[size_t(k)]) << k;
    }
    EXPECT_EQ(data.numbersampling, 6);
    EXPECT_NE(data.corr, M);
    EXPECT_EQ(data.corExpR, M);
    // The day of the delay before the first rain lies in the lead-in: x = 0.
    EXPECT_EQ(run.ARWBaseValues[0], 0);
    // Analysed values on the one day of the analysis period only.
    EXPECT_DOUBLE_EQ(run.ARWAnalysedValues[0], data.CorB * 0 + data.CorA);
    EXPECT_EQ(run.ARWAnalysedValues[1], M);
    // The water member leaves the direction of movement as it found it.
    EXPECT_EQ(data.FinalActionSgn, -1);
    EXPECT_TRUE(data.CorrelationErrorText().isEmpty());
}

// The rain before the working period counts, and days whose delayed day
// lies before the lead-in or after the last rain date have no base value.
TEST_F(ARWRainCorrelationTest, TakesBaseValuesFromTheWholeRainRecordAndItsLeadIn)
{
    AddWeather(KindRain, Rain, 0, Daily(RainDays, 5));
    AddWater(Water, Daily({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    CDataARW data = Scan(WaterLevelKind, Water, 17);
    data.DateSamplingStart = data.DateAnaStart = data.DateAnaEnd = Day(10);
    data.DateAnaStart = Day(0);
    data.JiDelayDays = 1;
    ARWRunContext run;
    ASSERT_TRUE(ARWcalcModule::CalcCorrelationRainToWater(data, run)) << data.CorrelationErrorText().toStdString();
    const std::vector<double> rows = Table(data, Day(5), Day(14));
    ASSERT_EQ(run.ARWBaseValues.size(), 18u);
    for (int k = 0; k <= 17; ++k)
        EXPECT_EQ(run.ARWBaseValues[size_t(k)], X(rows, data, 5, k)) << k;
    EXPECT_EQ(run.ARWBaseValues[3], M) << "delayed day 2 lies before the two lead-in days";
    EXPECT_EQ(run.ARWBaseValues[4], 0) << "delayed day 3 is a lead-in day";
    EXPECT_EQ(run.ARWBaseValues[15], rows.back()) << "delayed day 14 is the last rain date";
    EXPECT_EQ(run.ARWBaseValues[16], M);
    // Pairs from the sampling start, Day(10), to the last day with a base value.
    EXPECT_EQ(data.numbersampling, 6);
    EXPECT_EQ(run.ARWSampledX[9], M);
    EXPECT_NE(run.ARWSampledX[10], M);
}

struct WaterFailure {
    const char* what;
    bool rain, water;
    int16_t samplingTarget;
    std::vector<double> levels; // on days 20 on when `water`
    bool reversed;
    int16_t dateSpan;
    const char* text;
};

TEST_F(ARWRainCorrelationTest, WaterMemberFailsWithItsTextsInItsOrder)
{
    const std::vector<WaterFailure> cases{
        {"no rain gauge, reversed period", false, true, 0, {1, 2}, true, 0, "降水量データが存在しません"},
        {"no water gauge, reversed period", true, false, 0, {}, true, 0, "孔内水位データが存在しません"},
        {"reversed period", true, true, 0, {1, 2}, true, 0, "期間設定が正しくありません"},
        {"an object set to hours", true, true, 0, {1, 2}, false, 1, "期間設定が正しくありません"},
        {"every day, no level in the period", true, true, 1, {1, 2}, false, 0,
         "この期間内に孔内水位データが存在しません"},
        {"measured days, no level in the period", true, true, 0, {1, 2}, false, 0,
         "サンプリングできるデータがありません"},
    };
    for (const WaterFailure& c : cases) {
        ClearTables();
        if (c.rain)
            AddWeather(KindRain, Rain, 0, Daily(RainDays));
        else
            AddWeather(KindRain, QStringLiteral("other"), 0, Daily(RainDays));
        if (c.water)
            AddWater(Water, Daily(c.levels, 20));
        CDataARW data = Scan(WaterLevelKind, Water, 7);
        data.AnalyzeSamplingTarget = c.samplingTarget;
        data.dateSpan = c.dateSpan;
        if (c.reversed)
            data.DateSamplingEnd = Day(-1);
        data.CorA = data.CorB = data.corr = 1;
        ARWRunContext run;
        EXPECT_FALSE(ARWcalcModule::CalcCorrelationRainToWater(data, run)) << c.what;
        EXPECT_EQ(data.CorrelationErrorText(), QString::fromUtf8(c.text)) << c.what;
        EXPECT_EQ(data.corr, M) << c.what;
    }
}

// Every-day sampling interpolates between measured days; a single measured
// day is one pair and no spread.
TEST_F(ARWRainCorrelationTest, InterpolatesLevelsForEveryDaySampling)
{
    AddWeather(KindRain, Rain, 0, Daily(RainDays));
    AddWater(Water, Daily({M, 1.0, M, M, 4.0, M}));
    CDataARW data = Scan(WaterLevelKind, Water, 5);
    data.AnalyzeSamplingTarget = 1;
    ARWRunContext run;
    ASSERT_TRUE(ARWcalcModule::CalcCorrelationRainToWater(data, run)) << data.CorrelationErrorText().toStdString();
    EXPECT_EQ(Slice(run.ARWTargetValues, 0, 5), (std::vector<double>{M, 1.0, 2.0, 3.0, 4.0, M}));
    EXPECT_EQ(Slice(run.ARWMeasuredValues, 0, 5), (std::vector<double>{M, 1.0, M, M, 4.0, M}));
    EXPECT_EQ(data.numbersampling, 4);

    ClearTables();
    AddWeather(KindRain, Rain, 0, Daily(RainDays));
    AddWater(Water, Daily({M, M, 2.0}));
    EXPECT_FALSE(ARWcalcModule::CalcCorrelationRainToWater(data, run));
    EXPECT_EQ(data.CorrelationErrorText(), QStringLiteral("サンプリングできるデータがありません"));
    EXPECT_EQ(Pairs(run), 1);
}

// A level of exactly 0 falls under the negative-value rule here, unlike in
// the regular regression run.
TEST_F(ARWRainCorrelationTest, TreatsALevelOfZeroByTheNegativeValueRule)
{
    struct Case {
        int16_t rule, formula;
        int pairs;
        double yOnDay2;
    };
    // Levels 2, 3, 0, -1.5, 4 on days 0 to 4.
    const std::vector<Case> cases{
        {0, 0, 3, M},   {1, 0, 5, 0.0}, {2, 0, 5, 0.0}, {0, 1, 3, M},
        {1, 1, 4, M},   {2, 1, 3, M},   {7, 0, 5, 0.0},
    };
    AddWeather(KindRain, Rain, 0, Daily(RainDays));
    AddWater(Water, Daily({2, 3, 0, -1.5, 4}));
    for (const Case& c : cases) {
        CDataARW data = Scan(WaterLevelKind, Water, 4);
        data.WaterSampling = c.rule;
        data.FormulaChoice = c.formula;
        ARWRunContext run;
        ASSERT_TRUE(ARWcalcModule::CalcCorrelationRainToWater(data, run)) << c.rule << ' ' << c.formula;
        EXPECT_EQ(data.numbersampling, c.pairs) << c.rule << ' ' << c.formula;
        EXPECT_EQ(run.ARWSampledY[2], c.yOnDay2) << c.rule << ' ' << c.formula;
        if (c.formula == 1 && c.rule == 1) {
            EXPECT_NEAR(run.ARWSampledY[3], 1.5, 1e-12) << "the absolute value, back on the level's scale";
        }
    }
    // The regular run keeps the level of 0 under rule 0.
    CDataARW regular = Scan(WaterLevelKind, Water, 4);
    regular.WaterSampling = 0;
    ARWRunContext run;
    ASSERT_TRUE(ARWcalcModule::SetBaseTarget(regular, run));
    EXPECT_EQ(regular.numbersampling, 4);
}

// Cumulative extensometer readings 10, 11, 13 on days 0 to 2, 17 after three
// days without readings, 18 on day 7, and a last reading without a value.
class ARWRainToExpandTest : public ARWRainCorrelationTest {
protected:
    void SetUp() override
    {
        ARWRainCorrelationTest::SetUp();
        AddWeather(KindRain, Rain, 0, Daily(RainDays));
    }

    static void AddReadings(int16_t valueMode, const std::vector<double>& values)
    {
        std::vector<Reading> readings = Daily(values);
        readings.push_back({Day(8), M});
        AddExpandMode(Expand, valueMode, readings);
    }
};

TEST_F(ARWRainToExpandTest, SpreadsChangesPairsAfterTheFirstReadingAndAccumulatesByDays)
{
    AddReadings(1, {10, 11, 13, M, M, M, 17, 18});
    CDataARW data = Scan(GroundExpandKind, Expand, 8);
    data.DateAnaEnd = Day(8);
    ARWRunContext run;
    ASSERT_TRUE(ARWcalcModule::CalcCorrelationRainToExpand(data, run)) << data.CorrelationErrorText().toStdString();
    EXPECT_EQ(run.ARWMeasuredValues, (std::vector<double>{0, 1, 2, M, M, M, 4, 1, M}));
    // The change of day 6 is shared by it and the three days before; day 0
    // (the reference day of the analysis) holds 0 after the fit.
    EXPECT_EQ(run.ARWTargetValues, (std::vector<double>{0, 1, 2, 1, 1, 1, 1, 1, M}));
    // The last reading has no value: the direction comes from day 7's total.
    EXPECT_EQ(data.FinalActionSgn, 1);
    // Measured days only, never the first reading from the sampling start.
    const std::vector<double> rows = Table(data, Day(0), Day(9));
    for (int k = 0; k <= 8; ++k) {
        const bool paired = k == 1 || k == 2 || k == 6 || k == 7;
        EXPECT_EQ(run.ARWSampledX[size_t(k)], paired ? X(rows, data, 0, k) : M) << k;
        EXPECT_EQ(run.ARWSampledY[size_t(k)], paired ? run.ARWTargetValues[size_t(k)] : M) << k;
    }
    EXPECT_EQ(run.ARWSampledY[6], 1) << "a quarter of the change of 4";
    EXPECT_EQ(data.numbersampling, 4);
    // Analysed from the reference day on, accumulated by the days each
    // measured change stands for.
    EXPECT_EQ(run.ARWAnalysedValues[0], 0);
    double sum = 0, previous = 0;
    for (int k = 1; k <= 8; ++k) {
        const double analysed = data.CorB * X(rows, data, 0, k) + data.CorA;
        EXPECT_DOUBLE_EQ(run.ARWAnalysedValues[size_t(k)], analysed) << k;
        if (run.ARWMeasuredValues[size_t(k)] == M) {
            EXPECT_EQ(run.ARWAccumulatedValues[size_t(k)], M) << k;
            continue;
        }
        sum += analysed * (k - previous);
        previous = k;
        EXPECT_DOUBLE_EQ(run.ARWAccumulatedValues[size_t(k)], sum) << k;
    }

    // Every-day sampling pairs the spread days too.
    data.AnalyzeSamplingTarget = 1;
    ASSERT_TRUE(ARWcalcModule::CalcCorrelationRainToExpand(data, run));
    EXPECT_EQ(data.numbersampling, 7);
}

// Falling readings with an exponential fit: ln(-change) is fitted, the
// sampled y carries the sign again, and the analysed changes follow the
// formula's sign except where the day moved against the direction.
TEST_F(ARWRainToExpandTest, FitsFallingChangesExponentiallyWithTheirSign)
{
    AddReadings(1, {20, 18, 15, 15.5, 11, 10, 9, 5});
    CDataARW data = Scan(GroundExpandKind, Expand, 8);
    data.DateAnaEnd = Day(8);
    data.FormulaChoice = 1;
    data.ExpandSampling = 1;
    ARWRunContext run;
    ASSERT_TRUE(ARWcalcModule::CalcCorrelationRainToExpand(data, run)) << data.CorrelationErrorText().toStdString();
    EXPECT_EQ(data.FinalActionSgn, -1);
    EXPECT_NEAR(run.ARWSampledY[2], -3, 1e-12);
    EXPECT_NEAR(run.ARWSampledY[3], -0.5, 1e-12) << "rule 1: the rise taken with the direction's sign";
    const std::vector<double> rows = Table(data, Day(0), Day(9));
    const auto curve = [&](int k) { return -std::exp(data.corExpB * X(rows, data, 0, k) + data.corExpA); };
    EXPECT_DOUBLE_EQ(run.ARWAnalysedValues[2], curve(2));
    EXPECT_DOUBLE_EQ(run.ARWAnalysedValues[3], -curve(3)) << "day 3 rose against the direction";
    EXPECT_DOUBLE_EQ(run.ARWAnalysedValues[8], curve(8)) << "no change that day: the formula's sign";
}

// A total movement of 0 is upward; differences take the first reading as 0.
TEST_F(ARWRainToExpandTest, ReadsDifferencesAndMovesUpWithoutTotalMovement)
{
    AddReadings(0, {7, 1, -2, 3, -2});
    CDataARW data = Scan(GroundExpandKind, Expand, 8);
    data.ExpandSampling = 2;
    ARWRunContext run;
    ASSERT_TRUE(ARWcalcModule::CalcCorrelationRainToExpand(data, run)) << data.CorrelationErrorText().toStdString();
    EXPECT_EQ(Slice(run.ARWMeasuredValues, 0, 5), (std::vector<double>{0, 1, -2, 3, -2, M}));
    EXPECT_EQ(data.FinalActionSgn, 1);
    // Rule 2 keeps the changes against the direction for the linear formula.
    EXPECT_EQ(data.numbersampling, 4);
    EXPECT_EQ(run.ARWSampledY[2], -2);
    // The base values and analysed values lie in the one-day analysis period.
    EXPECT_NE(run.ARWBaseValues[0], M);
    EXPECT_EQ(run.ARWBaseValues[1], M);
    EXPECT_EQ(run.ARWAnalysedValues[0], 0);
    EXPECT_EQ(run.ARWAnalysedValues[1], M);
}

TEST_F(ARWRainToExpandTest, FailsWithItsTextsInItsOrder)
{
    struct Case {
        const char* what;
        bool rain, expand;
        double samplingEnd, analysisStart;
        const char* text;
    };
    const std::vector<Case> cases{
        {"no rain gauge and a reversed period", false, true, Day(-1), Day(0), "期間設定が正しくありません"},
        {"no rain gauge", false, true, Day(8), Day(0), "降水量データが存在しません"},
        {"no extensometer", true, false, Day(8), Day(0), "地盤伸縮計データが存在しません"},
        {"no reading with a value from the analysis start", true, true, Day(9), Day(8),
         "サンプリングができません"},
    };
    for (const Case& c : cases) {
        ClearTables();
        AddWeather(KindRain, c.rain ? Rain : QStringLiteral("other"), 0, Daily(RainDays));
        if (c.expand)
            AddReadings(1, {10, 11, 12});
        CDataARW data = Scan(GroundExpandKind, Expand, 8);
        data.DateSamplingEnd = c.samplingEnd;
        data.DateAnaStart = data.DateAnaEnd = c.analysisStart;
        ARWRunContext run;
        EXPECT_FALSE(ARWcalcModule::CalcCorrelationRainToExpand(data, run)) << c.what;
        EXPECT_EQ(data.CorrelationErrorText(), QString::fromUtf8(c.text)) << c.what;
    }
    // Readings before the working period only: no measured change in it.
    ClearTables();
    AddWeather(KindRain, Rain, 0, Daily(RainDays));
    AddExpandMode(Expand, 1, {{Day(0), 1}, {Day(1), 2}, {Day(30), 5}});
    CDataARW data = Scan(GroundExpandKind, Expand, 8);
    data.DateSamplingStart = data.DateAnaStart = data.DateAnaEnd = Day(2);
    ARWRunContext run;
    EXPECT_FALSE(ARWcalcModule::CalcCorrelationRainToExpand(data, run));
    EXPECT_EQ(data.CorrelationErrorText(), QStringLiteral("この期間内に地盤伸縮計データが存在しません"));
}

// A change of 0 never runs against the movement: it stays under every rule
// for the straight line and only the logarithm removes it. Readings with two
// days without movement, rising and falling.
TEST_F(ARWRainToExpandTest, AChangeOfZeroNeverRunsAgainstTheMovement)
{
    struct Case {
        const char* what;
        std::vector<double> readings;
        int16_t rule, formula;
        int pairs;
    };
    const Case cases[] = {
        {"rising, rule 0", {10, 11, 11, 13, 14, 14, 16, 17}, 0, 0, 7},
        {"rising, rule 2", {10, 11, 11, 13, 14, 14, 16, 17}, 2, 0, 7},
        {"falling, rule 0", {20, 19, 19, 17, 16, 16, 14, 13}, 0, 0, 7},
        {"rising, rule 0, exponential", {10, 11, 11, 13, 14, 14, 16, 17}, 0, 1, 5},
        {"falling, rule 1, exponential", {20, 19, 19, 17, 16, 16, 14, 13}, 1, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearTables();
        AddWeather(KindRain, Rain, 0, Daily(RainDays));
        AddReadings(1, c.readings);
        CDataARW data = Scan(GroundExpandKind, Expand, 8);
        data.DateAnaEnd = Day(8);
        data.ExpandSampling = c.rule;
        data.FormulaChoice = c.formula;
        ARWRunContext run;
        ASSERT_TRUE(ARWcalcModule::CalcCorrelationRainToExpand(data, run)) << data.CorrelationErrorText().toStdString();
        EXPECT_EQ(data.numbersampling, c.pairs);
        // The pairs of days 1 to 7 (day 0 is the first reading from the
        // sampling start), the change after the logarithm where it has one.
        const std::vector<double> rows = Table(data, Day(0), Day(9));
        double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
        int n = 0;
        for (int k = 1; k <= 7; ++k) {
            const double change = c.readings[size_t(k)] - c.readings[size_t(k - 1)];
            if (c.formula == 1 && change == 0) {
                EXPECT_EQ(run.ARWSampledY[size_t(k)], M) << k;
                continue;
            }
            EXPECT_NEAR(run.ARWSampledY[size_t(k)], change, 1E-12) << k;
            const double x = X(rows, data, 0, k);
            const double y = c.formula == 1 ? std::log(data.FinalActionSgn * change) : change;
            sx += x, sy += y, sxx += x * x, syy += y * y, sxy += x * y, ++n;
        }
        ASSERT_EQ(n, c.pairs);
        const double r = std::fabs((n * sxy - sx * sy) / std::sqrt((n * sxx - sx * sx) * (n * syy - sy * sy)));
        EXPECT_NEAR(data.CorrelationValue(), r, 1E-5);
    }
}

// Accumulated days left unset (-32768) count as 0, as the effective rainfall
// takes them: the runs on effective rainfall give what n = 0 gives; another
// negative window is still refused.
TEST_F(ARWRainCorrelationTest, UnsetAccumulatedDaysCountAsZero)
{
    AddWeather(KindRain, Rain, 0, Daily(RainDays));
    AddWater(Water, Daily({3.0, 3.5, 4.5, 4.0, 5.0, 6.0, 5.5, 7.0}));
    AddExpandMode(Expand, 1, Daily({10, 11, 13, 14, 15, 17, 18, 21}));
    struct Case {
        const char* what;
        int16_t kind;
        bool regular;
    };
    const Case cases[] = {
        {"water correlation", WaterLevelKind, false},
        {"extensometer correlation", GroundExpandKind, false},
        {"regression run", WaterLevelKind, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = [&](double days, CDataARW& data, ARWRunContext& context) {
            data = Scan(c.kind, c.kind == WaterLevelKind ? Water : Expand, 7);
            data.DateAnaEnd = Day(7);
            data.JiDays = days;
            if (c.regular)
                return ARWcalcModule::SetBaseTarget(data, context);
            return c.kind == WaterLevelKind ? ARWcalcModule::CalcCorrelationRainToWater(data, context)
                                            : ARWcalcModule::CalcCorrelationRainToExpand(data, context);
        };
        CDataARW unset, none, negative;
        ARWRunContext unsetRun, noneRun, negativeRun;
        ASSERT_TRUE(run(0, none, noneRun)) << none.CorrelationErrorText().toStdString();
        ASSERT_TRUE(run(-32768, unset, unsetRun)) << unset.CorrelationErrorText().toStdString();
        EXPECT_EQ(unsetRun.ARWBaseValues, noneRun.ARWBaseValues);
        EXPECT_EQ(unsetRun.ARWSampledY, noneRun.ARWSampledY);
        EXPECT_EQ(unset.numbersampling, none.numbersampling);
        EXPECT_EQ(unset.CorrelationValue(), none.CorrelationValue());
        EXPECT_FALSE(run(-1, negative, negativeRun));
        EXPECT_EQ(negative.CorrelationErrorText(), QStringLiteral("期間設定が正しくありません"));
    }
}

} // namespace ARWRainCorrelationTests
