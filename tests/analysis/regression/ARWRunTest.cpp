#include "RegressionSite.h"

#include "instruments/weather/RainRptModule.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ARWRunTests {

using namespace RegressionSite;
const double M = MissingValue;

class ARWRunTest : public RegressionFixture {};

// The worked fit: water level 1 to 5 against anchor loads on the same days.
TEST_F(ARWRunTest, FitsTheLinearAndTheExponentialFormula)
{
    AddWater(QStringLiteral("W1"), Daily({1, 2, 3, 4, 5}));
    AddAnchor(QStringLiteral("A1"), Daily({2.1, 3.9, 6.2, 7.8, 10.1}));
    CDataARW data = Regression(WaterLevelKind, QStringLiteral("W1"), AnchorLoadKind, QStringLiteral("A1"), 4);
    ARWRunContext run;
    ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run)) << data.CorrelationErrorText().toStdString();
    EXPECT_EQ(data.vx, 2);
    EXPECT_EQ(data.vy, 7.9416);
    EXPECT_EQ(data.vxy, 3.98);
    EXPECT_EQ(data.CorB, 1.99);
    EXPECT_EQ(data.CorA, 0.05);
    EXPECT_EQ(data.corr, 0.998652);
    EXPECT_EQ(data.numbersampling, 5);
    EXPECT_EQ(data.corExpB, MissingValue);
    EXPECT_TRUE(data.CorrelationErrorText().isEmpty());
    EXPECT_EQ(run.ARWSampledY, (std::vector<double>{2.1, 3.9, 6.2, 7.8, 10.1}));
    EXPECT_DOUBLE_EQ(run.ARWAnalysedValues[4], 0.05 + 1.99 * 5);
    QString siki, setumei;
    data.ShowCalcResultCorrelationNew(siki, setumei, QString());
    EXPECT_EQ(siki, QStringLiteral("y=0.05000+1.99000x"));

    data.FormulaChoice = 1;
    ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run));
    EXPECT_EQ(data.corExpB, 0.3834344);
    EXPECT_EQ(data.corExpA, 0.5085208);
    EXPECT_EQ(data.corExpR, 0.976935);
    EXPECT_EQ(data.CorB, MissingValue);
    EXPECT_EQ(data.FinalActionSgn, 1);
    // The sampled y is back on the load's scale, the analysed value its curve.
    EXPECT_NEAR(run.ARWSampledY[2], 6.2, 1e-12);
    EXPECT_DOUBLE_EQ(run.ARWAnalysedValues[0], std::exp(0.3834344 * 1 + 0.5085208));

    // A formula choice of neither kind has no coefficients to analyse with.
    data.FormulaChoice = 2;
    EXPECT_FALSE(ARWcalcModule::SetBaseTarget(data, run));
    EXPECT_EQ(data.CorrelationErrorText(), QStringLiteral("サンプリングできるデータがありません"));
}

TEST_F(ARWRunTest, LaysTheWorkingPeriodOverBothPeriods)
{
    AddWater(QStringLiteral("W1"), {{At(2020, 3, 1), 1.0}, {At(2020, 4, 30), 2.0}});
    AddAnchor(QStringLiteral("A1"), {{At(2020, 3, 1), 1.0}, {At(2020, 4, 30), 3.0}});
    CDataARW data = Regression(WaterLevelKind, QStringLiteral("W1"), AnchorLoadKind, QStringLiteral("A1"), 0);
    data.DateSamplingStart = At(2020, 4, 1);
    data.DateSamplingEnd = At(2020, 4, 30);
    data.DateAnaStart = At(2020, 3, 1);
    data.DateAnaEnd = At(2020, 4, 15);
    ARWRunContext run;
    ARWcalcModule::SetBaseTarget(data, run);
    ASSERT_EQ(run.ARWDates.size(), 61u);
    EXPECT_EQ(run.ARWDates.front(), At(2020, 3, 1));
    EXPECT_EQ(run.ARWDates.back(), At(2020, 4, 30));
    EXPECT_EQ(run.ARWBaseValues.size(), 61u);

    // An end one day before its start is refused before anything is read.
    data.DateSamplingEnd = At(2020, 3, 31);
    EXPECT_FALSE(ARWcalcModule::SetBaseTarget(data, run));
    EXPECT_EQ(data.CorrelationErrorText(), QStringLiteral("期間設定が正しくありません"));
    EXPECT_TRUE(run.ARWBaseValues.empty());
}

TEST_F(ARWRunTest, RefusesKindsAndInstrumentsItCannotRead)
{
    AddWater(QStringLiteral("W1"), Daily({1, 2, 3}));
    AddWater(QStringLiteral("空"), {});
    struct Case {
        int16_t base;
        QString baseName;
        int16_t target;
        QString text;
    } cases[] = {
        {12, QStringLiteral("W1"), WaterLevelKind, QStringLiteral("データが存在しません")},
        {WaterLevelKind, QStringLiteral("無い"), WaterLevelKind, QStringLiteral("孔内水位データが存在しません")},
        {WaterLevelKind, QStringLiteral("空"), WaterLevelKind, QStringLiteral("孔内水位データが存在しません")},
        {OtherSeriesKind, QStringLiteral("W1"), WaterLevelKind, QStringLiteral("その他時系列データが存在しません")},
        {AnchorLoadKind, QStringLiteral("W1"), WaterLevelKind, QStringLiteral("アンカー荷重計データが存在しません")},
        // A target that cannot be regressed fails after the base was sampled, silently.
        {WaterLevelKind, QStringLiteral("W1"), EffectiveRainKind, QString()},
    };
    for (const Case& c : cases) {
        CDataARW data = Regression(c.base, c.baseName, c.target, QStringLiteral("W1"), 2);
        ARWRunContext run;
        EXPECT_FALSE(ARWcalcModule::SetBaseTarget(data, run)) << c.base;
        EXPECT_EQ(data.CorrelationErrorText(), c.text) << c.base;
        if (c.target == EffectiveRainKind) {
            EXPECT_EQ(run.ARWBaseValues, (std::vector<double>{1, 2, 3}));
        }
    }
}

// A stored period from no date to today would lay hundreds of thousands of
// steps; a rain window of more days than a step count holds is as wrong.
TEST_F(ARWRunTest, RefusesPeriodsOfMoreStepsThanARunLays)
{
    AddWater(QStringLiteral("W1"), Daily({1, 2, 3}));
    AddWeather(KindRain, QStringLiteral("R1"), 0, Daily({1, 2, 3}));
    struct Case {
        int16_t base;
        int16_t span;
        double end;
        double days;
        bool refused;
    } cases[] = {
        {WaterLevelKind, 0, Day(100000), 30, false},
        {WaterLevelKind, 0, Day(100001), 30, true},
        {WaterLevelKind, 1, Day(0) + 1000000 / 24.0, 30, false},
        {WaterLevelKind, 1, Day(0) + 1000001 / 24.0, 30, true},
        // Stored values off the calendar.
        {WaterLevelKind, 0, std::nan(""), 30, true},
        {WaterLevelKind, 0, 1E+300, 30, true},
        {EffectiveRainKind, 0, Day(2), 32767, false},
        {EffectiveRainKind, 0, Day(2), 32768, true},
        {EffectiveRainKind, 0, Day(2), -1, true},
        // Hourly the window is one step whatever the days say.
        {EffectiveRainKind, 1, Day(2), 40000, false},
    };
    for (const Case& c : cases) {
        CDataARW data = Regression(c.base, c.base == WaterLevelKind ? QStringLiteral("W1") : QStringLiteral("R1"),
                                   WaterLevelKind, QStringLiteral("W1"), 0);
        data.dateSpan = c.span;
        data.DateAnaEnd = data.DateSamplingEnd = c.end;
        data.JiDays = c.days;
        ARWRunContext run;
        ARWcalcModule::SetBaseTarget(data, run);
        EXPECT_EQ(data.CorrelationErrorText() == QStringLiteral("期間設定が正しくありません"), c.refused)
            << c.base << " " << c.span << " " << c.days << " " << data.CorrelationErrorText().toStdString();
    }

    // An instrument whose readings lie more than three centuries apart is not walked
    // step by step either: the run stops with its fault text.
    AddExpandMode(QStringLiteral("E1"), 1, {{At(1700, 1, 1), 1.0}, {Day(0), 2.0}, {Day(1), 3.0}});
    CDataARW data = Regression(GroundExpandKind, QStringLiteral("E1"), WaterLevelKind, QStringLiteral("W1"), 2);
    ARWRunContext run;
    EXPECT_FALSE(ARWcalcModule::SetBaseTarget(data, run));
    EXPECT_EQ(data.CorrelationErrorText(), ARWcalcModule::CalcErrorText);
}

TEST_F(ARWRunTest, SamplesPlainBasesWithTheirGapRules)
{
    AddWater(QStringLiteral("W1"), Daily({3, M, M, 6}));
    AddWeather(KindSnow, QStringLiteral("S1"), 0, Daily({5, M, 7}));
    AddAnchor(QStringLiteral("A1"), Daily({1, 2, 3, 4, 5, 6}));
    AddOther(QStringLiteral("O1"), Daily({1, M, 3})).Coef = 2;
    struct Case {
        int16_t kind;
        QString name;
        std::vector<double> base;
    } cases[] = {
        // Thirds of the way between two levels; nothing after the last.
        {WaterLevelKind, QStringLiteral("W1"), {3, 4, 5, 6, M, M}},
        {SnowDepthKind, QStringLiteral("S1"), {5, 0, 7, M, M, M}},
        {OtherSeriesKind, QStringLiteral("O1"), {2, 4, 6, M, M, M}},
    };
    for (const Case& c : cases) {
        CDataARW data = Regression(c.kind, c.name, AnchorLoadKind, QStringLiteral("A1"), 5);
        ARWRunContext run;
        ARWcalcModule::SetBaseTarget(data, run);
        EXPECT_EQ(run.ARWBaseValues, c.base) << c.kind;
    }
}

// Readings out of date order are found date by date as the stores' searches
// find them; in order, one walk finds the same.
TEST_F(ARWRunTest, ReadsReadingsOutOfDateOrderAsInOrder)
{
    const std::vector<Reading> readings = Daily({3, M, M, 6, 7, M, 9});
    AddWater(QStringLiteral("順"), readings);
    AddWater(QStringLiteral("逆"), std::vector<Reading>(readings.rbegin(), readings.rend()));
    AddAnchor(QStringLiteral("A1"), Daily({1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<double> bases[2];
    for (int i = 0; i < 2; ++i) {
        CDataARW data = Regression(WaterLevelKind, i == 0 ? QStringLiteral("順") : QStringLiteral("逆"),
                                   AnchorLoadKind, QStringLiteral("A1"), 7);
        ARWRunContext run;
        ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run));
        bases[i] = run.ARWBaseValues;
    }
    EXPECT_EQ(bases[0], (std::vector<double>{3, 4, 5, 6, 7, 8, 9, M}));
    EXPECT_EQ(bases[1], bases[0]);
}

// A reading out of order after the last working step still sends the run to
// the stores' searches: the walk stops early, but every reading is checked.
TEST_F(ARWRunTest, FindsAReadingFiledAfterOneBeyondThePeriod)
{
    AddWater(QStringLiteral("W1"), {{Day(0), 1.0}, {Day(1), 2.0}, {Day(10), 99.0}, {Day(2), 3.0}});
    AddAnchor(QStringLiteral("A1"), Daily({1, 2, 4}));
    for (const int16_t baseKind : {WaterLevelKind, AnchorLoadKind}) {
        const bool waterBase = baseKind == WaterLevelKind;
        CDataARW data = Regression(baseKind, waterBase ? QStringLiteral("W1") : QStringLiteral("A1"),
                                   waterBase ? AnchorLoadKind : WaterLevelKind,
                                   waterBase ? QStringLiteral("A1") : QStringLiteral("W1"), 2);
        ARWRunContext run;
        ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run)) << baseKind;
        const std::vector<double>& water = waterBase ? run.ARWBaseValues : run.ARWMeasuredValues;
        EXPECT_EQ(water, (std::vector<double>{1, 2, 3})) << baseKind;
    }
}

TEST_F(ARWRunTest, ShiftsAWaterBaseByItsDelayToExactDatesOnly)
{
    AddWater(QStringLiteral("W1"), {{Day(-2), 1.0}, {Day(-1) + 9.0 / 24, 100.0}, {Day(0), 3.0}, {Day(1), 4.0}});
    AddAnchor(QStringLiteral("A1"), Daily({1, 2, 3}));
    CDataARW data = Regression(WaterLevelKind, QStringLiteral("W1"), AnchorLoadKind, QStringLiteral("A1"), 3);
    data.WaterDelayDays = 2;
    ARWRunContext run;
    ARWcalcModule::SetBaseTarget(data, run);
    // Step 1 would take the 09:00 reading of day -1, which is no date of a step.
    EXPECT_EQ(run.ARWBaseValues, (std::vector<double>{1, 2, 3, 4}));
    data.dateSpan = 1; // hourly: no delay
    data.DateAnaEnd = data.DateSamplingEnd = Day(0) + 1.0 / 24;
    ARWcalcModule::SetBaseTarget(data, run);
    EXPECT_EQ(run.ARWBaseValues[0], 3);
}

TEST_F(ARWRunTest, SpreadsAnExtensometerBaseChangeOverItsGap)
{
    AddExpandMode(QStringLiteral("E1"), 0, Daily({0, M, 3, 1}));
    AddAnchor(QStringLiteral("A1"), Daily({1, 2, 3, 4}));
    CDataARW data = Regression(GroundExpandKind, QStringLiteral("E1"), AnchorLoadKind, QStringLiteral("A1"), 3);
    ARWRunContext run;
    ARWcalcModule::SetBaseTarget(data, run);
    EXPECT_EQ(run.ARWBaseValues, (std::vector<double>{M, 1.5, 1.5, 1}));

    // Cumulative readings give the same changes from 10, 13, 14.
    ExpandGauges.clear();
    OpenGenba = GenbaRecord{};
    AddAnchor(QStringLiteral("A1"), Daily({1, 2, 3, 4}));
    AddExpandMode(QStringLiteral("E1"), 1, Daily({10, M, 13, 14}));
    ARWcalcModule::SetBaseTarget(data, run);
    EXPECT_EQ(run.ARWBaseValues, (std::vector<double>{M, 1.5, 1.5, 1}));
}

TEST_F(ARWRunTest, TakesTheTiltBaseComponentItIsSetTo)
{
    AddTilt(QStringLiteral("T1"), 1, 2.0, {{Day(0), 10, 5}, {Day(1), 13, 9}, {Day(2), 19, 5}});
    AddAnchor(QStringLiteral("A1"), Daily({1, 2, 3}));
    CDataARW data = Regression(GroundTiltKind, QStringLiteral("T1"), AnchorLoadKind, QStringLiteral("A1"), 2);
    struct Case {
        int16_t option;
        std::vector<double> base;
    } cases[] = {
        {1, {M, 6, 12}},  // N-S changes times the coefficient 2
        {2, {M, 8, -8}},
        {0, {M, 10, std::hypot(18, 0) - 10}}, // composite distance from day 0: 5, then 9
    };
    for (const Case& c : cases) {
        data.TiltBaseOption = c.option;
        ARWRunContext run;
        ARWcalcModule::SetBaseTarget(data, run);
        ASSERT_EQ(run.ARWBaseValues.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(run.ARWBaseValues[i], c.base[i], 1e-12) << c.option << " " << i;
    }
    data.DateAnaStart = Day(3);
    data.DateAnaEnd = Day(3);
    ARWRunContext run;
    EXPECT_FALSE(ARWcalcModule::SetBaseTarget(data, run));
    EXPECT_EQ(data.CorrelationErrorText(), QStringLiteral("サンプリングができません"));
}

// The effective rainfall of every step against the table computed directly
// from the gauge's whole record, delayed by a day.
TEST_F(ARWRunTest, SamplesEffectiveRainOverTheGaugesWholeRecord)
{
    AddWeather(KindRain, QStringLiteral("R1"), 0, Daily({10, 0, 5, M, 20, 1}, 40));
    AddAnchor(QStringLiteral("A1"), Daily({1, 2, 3}, 5));
    CDataARW data = Regression(EffectiveRainKind, QStringLiteral("R1"), AnchorLoadKind, QStringLiteral("A1"), 50);
    data.JiAlpha = 0.8;
    data.JiDays = 30;
    data.JiDelayDays = 1;
    ARWRunContext run;
    ARWcalcModule::SetBaseTarget(data, run);

    EffectiveRainRequest request;
    request.GaugeName = QStringLiteral("R1");
    request.Alpha = 0.8;
    request.RDays = 30;
    request.DateStart = Day(40);
    request.DateEnd = Day(45);
    EffectiveRainTable table;
    RainRptModule::PrepareEffectiveRain(table, request);
    RainRptModule::ComputeEffectiveRain(table, request);
    ASSERT_EQ(table.Count, 36);
    ASSERT_EQ(run.ARWBaseValues.size(), 51u);
    for (int i = 0; i <= 50; ++i) {
        // Row k lies on day 40 - 30 + k; step i takes the day before it.
        const int k = i - 1 - 10;
        const double expected = k >= 0 && k < table.Count ? table.Rows[size_t(k)].EffectiveRain : M;
        EXPECT_EQ(run.ARWBaseValues[size_t(i)], expected) << i;
    }
    EXPECT_EQ(run.ARWBaseValues[10], M) << "29 days before the first reading, delayed";
    EXPECT_EQ(run.ARWBaseValues[11], 0);
    EXPECT_EQ(run.ARWBaseValues[46], table.Rows[35].EffectiveRain) << "one day after the last reading";
    EXPECT_EQ(run.ARWBaseValues[47], M);
}

// Hourly: the window is one hour, no delay, and the table is the hourly one
// from the gauge's first reading; a tiltmeter target is walked by the hour.
TEST_F(ARWRunTest, RunsOnHoursWithTheHourlyRainAndTiltWalks)
{
    const double h = 1.0 / 24;
    AddWeather(KindRain, QStringLiteral("R1"), IntervalHour,
               {{Day(0) + 2 * h, 4.0}, {Day(0) + 3 * h, 0.0}, {Day(0) + 4 * h, 6.0}, {Day(0) + 8 * h, 1.0}});
    TiltGaugeRecord& tilt = AddTilt(QStringLiteral("T1"), 1, 1.0,
                                    {{Day(0) + 2 * h, 10, 0}, {Day(0) + 5 * h, 13, 0}, {Day(0) + 8 * h, 19, 0}});
    tilt.InpType = IntervalHour;
    CDataARW data = Regression(EffectiveRainKind, QStringLiteral("R1"), GroundTiltKind, QStringLiteral("T1"), 0);
    data.dateSpan = 1;
    data.JiAlpha = 0.5;
    data.JiDelayDays = 3;
    data.DateAnaEnd = data.DateSamplingEnd = Day(0) + 10 * h;
    data.AnalyzeSamplingTarget = 1;
    ARWRunContext run;
    ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run)) << data.CorrelationErrorText().toStdString();

    EffectiveRainRequest request;
    request.GaugeName = QStringLiteral("R1");
    request.Alpha = 0.5;
    request.RDays = 1;
    request.DateStart = Day(0) + 2 * h;
    request.DateEnd = Day(0) + 8 * h;
    request.CalcType = 2;
    EffectiveRainTable table;
    RainRptModule::PrepareEffectiveRain(table, request);
    RainRptModule::ComputeEffectiveRain(table, request);
    ASSERT_EQ(run.ARWBaseValues.size(), 11u);
    for (int i = 0; i <= 10; ++i) {
        // Row k lies on hour 1 + k: hour i takes row i - 1.
        const int k = i - 1;
        EXPECT_EQ(run.ARWBaseValues[size_t(i)], k >= 0 && k < table.Count ? table.Rows[size_t(k)].EffectiveRain : M)
            << i;
    }
    EXPECT_EQ(run.ARWTargetValues, (std::vector<double>{M, M, 0, 1, 1, 1, 2, 2, 2, M, M}));
    EXPECT_EQ(run.ARWDates[5], Day(0) + 5 * h);
}

// By the hour a reading is on a step when its time rounds to the step's
// second, in date order (the walk) as out of it (the store's search).
TEST_F(ARWRunTest, MatchesHourlyReadingsToTheSecond)
{
    const double h = 1.0 / 24, second = 1.0 / 86400;
    const std::vector<Reading> readings = {{Day(0) + h + 0.4 * second, 10.0},
                                           {Day(0) + 2 * h + 1.5 * second, 20.0},
                                           {Day(0) + 3 * h - 0.3 * second, 30.0},
                                           {Day(0) + 4 * h + 2.5 * second, 40.0},
                                           {Day(0) + 5 * h - 3 * second, 50.0}};
    AddWater(QStringLiteral("W1"), {{Day(0), 1.0}, {Day(0) + h, 2.0}, {Day(0) + 2 * h, 3.0}, {Day(0) + 3 * h, 4.0},
                                    {Day(0) + 4 * h, 5.0}, {Day(0) + 5 * h, 6.0}});
    AddWeather(KindTemperat, QStringLiteral("順"), IntervalHour, readings);
    AddWeather(KindTemperat, QStringLiteral("逆"), IntervalHour,
               std::vector<Reading>(readings.rbegin(), readings.rend()));
    for (const QString& name : {QStringLiteral("順"), QStringLiteral("逆")}) {
        CDataARW data = Regression(WaterLevelKind, QStringLiteral("W1"), TemperatureKind, name, 0);
        data.dateSpan = 1;
        data.DateAnaEnd = data.DateSamplingEnd = Day(0) + 5 * h;
        ARWRunContext run;
        ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run)) << data.CorrelationErrorText().toStdString();
        EXPECT_EQ(run.ARWMeasuredValues, (std::vector<double>{M, 10, M, 30, M, M})) << name.toStdString();
    }
}

// The mends: rounding is no spread, and a fault stops the run with one text.
TEST_F(ARWRunTest, RoundingIsNoSpreadAndAFaultIsReportedAsText)
{
    AddWater(QStringLiteral("W1"), Daily({1, 2, 3}));
    AddAnchor(QStringLiteral("A1"), Daily({0.1, 0.1, 0.1}));
    AddAnchor(QStringLiteral("A2"), Daily({1, 2, 3}));
    CDataARW data = Regression(WaterLevelKind, QStringLiteral("W1"), AnchorLoadKind, QStringLiteral("A1"), 2);
    const double mean = (0.1 + 0.1 + 0.1) / 3;
    ASSERT_LT((0.1 * 0.1 + 0.1 * 0.1 + 0.1 * 0.1) / 3 - mean * mean, 0) << "the sums leave a negative variance";
    ARWRunContext run;
    EXPECT_FALSE(ARWcalcModule::SetBaseTarget(data, run));
    EXPECT_EQ(data.CorrelationErrorText(), QStringLiteral("サンプリングできるデータがありません"));
    EXPECT_EQ(data.corr, MissingValue);

    // An exponential of an overflowing argument in the analysed values: the
    // fit over days 0 to 2 stands, the analysis day 3 has x = 1E+6.
    data.AnalyzeSampling = QStringLiteral("A2");
    data.FormulaChoice = 1;
    AddWater(QStringLiteral("W2"), Daily({1, 2, 3, 1e6}));
    data.AnalyzeSetting = QStringLiteral("W2");
    data.DateAnaEnd = Day(3);
    EXPECT_FALSE(ARWcalcModule::SetBaseTarget(data, run));
    EXPECT_EQ(data.CorrelationErrorText(), ARWcalcModule::CalcErrorText);
    EXPECT_EQ(data.corExpR, MissingValue);
}

} // namespace ARWRunTests
