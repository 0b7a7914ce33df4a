#include "RegressionSite.h"

#include "analysis/regression/RegressionFormula.h"
#include "analysis/regression/detail/ARWRun.h"
#include "analysis/regression/detail/ARWSteps.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>

namespace ARWFusedRunTests {

using namespace RegressionSite;
const double M = MissingValue;

// The one-walk run of single-value pairs against the samplers' run on the
// same objects: every result and every array the same to the bit, whether
// the walk made the run or handed it back.
class ARWFusedRunTest : public RegressionFixture {
protected:
    enum Shape {
        Whole,
        TargetGaps,
        BaseGaps,
        OutOfOrder,
        NearDates,
        Negative,
        NoneInPeriod,
        // Two readings on one step, exactly or within the kind's match, the
        // first of them the one to take.
        Doubled,
        // Readings between the steps and undated ones among them.
        Between,
        // Readings from step 5 on only, one dated before day 0 first.
        LateStart,
        // Values of 0, -0 and below 0 in turn on two steps of three.
        Zeros,
        // Values that cancel in some orders of adding and not in others
        // (1E17 plus 3 is 1E17): a sum taken out of step order shows.
        Cancelling,
    };

    // `steps` readings of a kind's own spacing with the shape's faults, from
    // Day(0) or from `first` on the run's own steps.
    static std::vector<Reading> Readings(std::mt19937& random, Shape shape, bool hourly, int steps, double level,
                                         double first = NoDate)
    {
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const double step = hourly ? 1.0 / 24 : 1.0;
        std::vector<Reading> readings;
        for (int i = 0; i < steps; ++i) {
            double date = first == NoDate ? Day(0) + i * step : ARWSteps::Add(first, i, hourly);
            double value = level + 3 * std::sin(i / 7.0) + unit(random);
            if (shape == NearDates && i % 3 == 1)
                date += (i % 2 ? 1 : -1) * (hourly ? 0.4 / 86400 : 1E-7);
            if (shape == Negative && i % 4 == 0)
                value = -value;
            if (shape == Zeros && i % 3 != 2)
                value = i % 4 == 0 ? 0.0 : i % 4 == 1 ? -0.0 : -value;
            if (shape == Cancelling)
                value = std::array<double, 5>{1E17, 3, -1E17, 5, level}[size_t(i % 5)] + (i % 5 == 4 ? value : 0.0);
            if (shape == NoneInPeriod)
                date += 1000;
            readings.push_back({date, value});
        }
        if (shape == TargetGaps || shape == BaseGaps)
            for (int i : {3, 4, 9})
                readings[size_t(i)].value = M;
        if (shape == OutOfOrder)
            std::swap(readings[5], readings[6]);
        std::vector<Reading> shaped;
        for (size_t i = 0; i < readings.size(); ++i) {
            const Reading& r = readings[i];
            if (shape == LateStart && i < 5)
                continue;
            shaped.push_back(r);
            if (shape == Doubled && i % 5 == 2)
                shaped.push_back({r.date + (i % 2 ? 0.0 : (hourly ? 0.3 / 86400 : 1E-7)), r.value + 1});
            if (shape == Between && i % 4 == 1)
                shaped.push_back({r.date + step / 2, r.value - 1});
            if (shape == Between && i % 6 == 3)
                shaped.push_back({NoDate, r.value});
        }
        if (shape == LateStart)
            shaped.insert(shaped.begin(), Reading{-3.5, 1.0});
        return shaped;
    }

    static void AddOfKind(int16_t kind, const QString& name, int16_t interval, const std::vector<Reading>& readings)
    {
        switch (kind) {
        case WaterLevelKind: {
            WaterGaugeRecord& water = AddWater(name, readings);
            water.PipeType = 1;
            water.Header.PipeHeight = 0.25;
            return;
        }
        case AnchorLoadKind: AddAnchor(name, readings); return;
        case FlowMeterKind: AddFlow(name, readings); return;
        case OtherSeriesKind: AddOther(name, readings).Coef = 2; return;
        case SnowDepthKind: AddWeather(KindSnow, name, interval, readings); return;
        default: AddWeather(KindTemperat, name, interval, readings); return;
        }
    }

    static std::vector<uint64_t> Bits(const std::vector<double>& series)
    {
        std::vector<uint64_t> bits(series.size());
        if (!series.empty())
            std::memcpy(bits.data(), series.data(), series.size() * sizeof(double));
        return bits;
    }

    static void ExpectSameRun(const CDataARW& data, const QString& label)
    {
        ARWRunContext fused;
        ExpectSameRun(data, label, fused);
    }

    // The fused run on `fused`, which may hold the arrays of an earlier run.
    static void ExpectSameRun(const CDataARW& data, const QString& label, ARWRunContext& fused)
    {
        CDataARW fusedData = data, samplersData = data;
        ARWRunContext samplers;
        const bool fusedOk = ARWcalcModule::SetBaseTarget(fusedData, fused);
        const bool samplersOk = ARWRun::RunBySamplers(samplersData, samplers);
        const std::string at = label.toStdString();
        EXPECT_EQ(fusedOk, samplersOk) << at;
        ExpectSameResults(fusedData, fused, samplersData, samplers, at);
    }

    // Every result and array of two runs the same to the bit.
    static void ExpectSameResults(const CDataARW& fusedData, const ARWRunContext& fused, const CDataARW& samplersData,
                                  const ARWRunContext& samplers, const std::string& at)
    {
        EXPECT_EQ(fusedData.CorrelationErrorText(), samplersData.CorrelationErrorText()) << at;
        const std::vector<double> fusedResults = {fusedData.CorA, fusedData.CorB, fusedData.corr, fusedData.corExpA,
                                                  fusedData.corExpB, fusedData.corExpR, fusedData.AveX,
                                                  fusedData.AveY, fusedData.vx, fusedData.vy, fusedData.vxy};
        const std::vector<double> samplersResults = {
            samplersData.CorA, samplersData.CorB, samplersData.corr, samplersData.corExpA, samplersData.corExpB,
            samplersData.corExpR, samplersData.AveX, samplersData.AveY, samplersData.vx, samplersData.vy,
            samplersData.vxy};
        EXPECT_EQ(Bits(fusedResults), Bits(samplersResults)) << at;
        EXPECT_EQ(fusedData.numbersampling, samplersData.numbersampling) << at;
        EXPECT_EQ(fusedData.FinalActionSgn, samplersData.FinalActionSgn) << at;
        const std::vector<double> ARWRunContext::*arrays[] = {
            &ARWRunContext::ARWBaseValues, &ARWRunContext::ARWTargetValues,   &ARWRunContext::ARWMeasuredValues,
            &ARWRunContext::ARWAnalysedValues, &ARWRunContext::ARWDates,      &ARWRunContext::ARWAccumulatedValues,
            &ARWRunContext::ARWSampledX,   &ARWRunContext::ARWSampledY};
        for (size_t a = 0; a < std::size(arrays); ++a)
            EXPECT_EQ(Bits(fused.*arrays[a]), Bits(samplers.*arrays[a])) << at << " array " << a;
    }

    // Whether the walk itself makes the run (not the samplers behind it).
    static bool WalkMakesRun(CDataARW data)
    {
        ARWRunContext run;
        ARWRun::State state{data, run};
        state.Hourly = data.dateSpan != 0;
        int32_t index = -1;
        QString errorText;
        return ARWRun::LayWorkingSteps(state, data.MinIndexCheck == EffectiveRainKind) &&
               ARWcalcModule::CheckInstrumentData(data.MinIndexCheck, data.AnalyzeSetting, errorText, index) &&
               ARWRun::RunFusedSingleValues(state, index);
    }

    static constexpr int16_t SingleValueKinds[] = {WaterLevelKind, AnchorLoadKind, FlowMeterKind,
                                                   OtherSeriesKind, SnowDepthKind, TemperatureKind};

    // How many runs were compared and how many of them the walk made itself.
    struct Tally {
        int Cases = 0;
        int Walked = 0;

        void Compare(const CDataARW& data, const QString& label)
        {
            ExpectSameRun(data, label);
            ++Cases;
            Walked += WalkMakesRun(data) ? 1 : 0;
        }
        // The run compared under either sampling method and either formula.
        void CompareEachMethodAndFormula(CDataARW data, const QString& label)
        {
            for (const int16_t sampling : {0, 1}) {
                for (const int16_t formula : {0, 1}) {
                    data.AnalyzeSamplingTarget = sampling;
                    data.FormulaChoice = formula;
                    Compare(data, label + QStringLiteral(" %1%2").arg(sampling).arg(formula));
                }
            }
        }
        // The walk made many runs itself, so the comparison holds it to the
        // samplers, and handed some back.
        void ExpectBothPaths() const
        {
            EXPECT_GT(Walked, Cases / 4);
            EXPECT_LT(Walked, Cases);
        }
    };
};

TEST_F(ARWFusedRunTest, MakesTheSamplersRunToTheBit)
{
    std::mt19937 random(41);
    const int steps = 40;
    Tally tally;
    for (const bool hourly : {false, true}) {
        const int16_t interval = hourly ? IntervalHour : IntervalDay;
        for (const Shape shape : {Whole, TargetGaps, BaseGaps, OutOfOrder, NearDates, Negative, NoneInPeriod,
                                  Doubled, Between, LateStart}) {
            for (const int16_t baseKind : SingleValueKinds) {
                for (const int16_t targetKind : SingleValueKinds) {
                    const QString tag = QStringLiteral("%1-%2-%3-%4").arg(hourly).arg(int(shape)).arg(baseKind).arg(
                        targetKind);
                    const QString base = QStringLiteral("B") + tag, target = QStringLiteral("T") + tag;
                    AddOfKind(baseKind, base, interval,
                              Readings(random, shape == TargetGaps ? Whole : shape, hourly, steps, 5.0));
                    AddOfKind(targetKind, target, interval,
                              Readings(random, shape == BaseGaps ? Whole : shape, hourly, steps, 2.0));
                    CDataARW data = Regression(baseKind, base, targetKind, target, 0);
                    data.dateSpan = hourly ? 1 : 0;
                    data.DateSamplingEnd = data.DateAnaEnd = Day(0) + (steps - 3) * (hourly ? 1.0 / 24 : 1.0);
                    // The analysis period inside the sampling one, so that
                    // analysed values start late.
                    data.DateAnaStart = Day(0) + 2 * (hourly ? 1.0 / 24 : 1.0);
                    for (const int16_t sampling : {0, 1}) {
                        for (const int16_t formula : {0, 1}) {
                            for (const int16_t rule : {0, 1, 2}) {
                                data.AnalyzeSamplingTarget = sampling;
                                data.FormulaChoice = formula;
                                data.WaterSampling = data.AnchorSampling = data.FlowSampling = rule;
                                data.otherSampling = data.SnowSampling = data.TemperatSampling = rule;
                                tally.Compare(data,
                                              tag + QStringLiteral(" %1%2%3").arg(sampling).arg(formula).arg(rule));
                            }
                        }
                    }
                }
            }
        }
    }
    tally.ExpectBothPaths();
}

// Effective rainfall from the cache's table as the base, daily with its
// window and delay or hourly, against every single-value target.
TEST_F(ARWFusedRunTest, MakesTheSamplersRunOnEffectiveRainToTheBit)
{
    std::mt19937 random(105);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int steps = 40;
    Tally tally;
    for (const bool hourly : {false, true}) {
        const int16_t interval = hourly ? IntervalHour : IntervalDay;
        const double step = hourly ? 1.0 / 24 : 1.0;
        // Rain from before the period to its middle, so that the table's
        // rows end inside the period.
        std::vector<Reading> rain;
        for (int i = -10; i < 25; ++i)
            rain.push_back({Day(0) + i * step, unit(random) < 0.4 ? std::round(unit(random) * 40) / 2 : 0.0});
        const QString gauge = QStringLiteral("R%1").arg(hourly);
        AddWeather(KindRain, gauge, interval, rain);
        for (const Shape shape : {Whole, TargetGaps, OutOfOrder, Negative, NoneInPeriod, Doubled, Between}) {
            for (const int16_t targetKind : SingleValueKinds) {
                const QString target = QStringLiteral("RT%1-%2-%3").arg(hourly).arg(int(shape)).arg(targetKind);
                AddOfKind(targetKind, target, interval, Readings(random, shape, hourly, steps, 2.0));
                CDataARW data = Regression(EffectiveRainKind, gauge, targetKind, target, 0);
                data.dateSpan = hourly ? 1 : 0;
                data.DateSamplingEnd = data.DateAnaEnd = Day(0) + (steps - 3) * step;
                data.DateAnaStart = Day(0) + 2 * step;
                data.JiAlpha = 0.8;
                for (const int16_t sampling : {0, 1}) {
                    for (const int16_t formula : {0, 1}) {
                        for (const int delay : {0, 2}) {
                            data.AnalyzeSamplingTarget = sampling;
                            data.FormulaChoice = formula;
                            data.JiDays = delay == 0 ? 5 : 3;
                            data.JiDelayDays = delay;
                            data.JiPracticalFormulaType = int16_t(delay == 0 ? 0 : 1);
                            data.WaterSampling = data.AnchorSampling = data.FlowSampling = 1;
                            data.otherSampling = data.SnowSampling = data.TemperatSampling = 1;
                            tally.Compare(data, target + QStringLiteral(" %1%2%3")
                                                             .arg(sampling)
                                                             .arg(formula)
                                                             .arg(delay));
                        }
                    }
                }
            }
        }
    }
    tally.ExpectBothPaths();
}

// One context run again and again, as a window does: arrays of a longer or
// shorter run, or of a run the walk handed back or that failed, leave
// nothing behind in the next.
TEST_F(ARWFusedRunTest, ReusesAContextToTheBit)
{
    std::mt19937 random(7);
    struct Case {
        Shape shape;
        int lastStep;
        bool noBase = false;
    };
    const Case cases[] = {{Whole, 37},       {Whole, 20},  {NoneInPeriod, 30}, {Whole, 37}, {OutOfOrder, 37},
                          {Whole, 25},       {BaseGaps, 37}, {Whole, 37},     {Whole, 37, true},
                          {Negative, 12},    {Whole, 30}};
    ARWRunContext reused;
    int walked = 0, at = 0;
    for (const Case& c : cases) {
        const QString base = QStringLiteral("RB%1").arg(at), target = QStringLiteral("RT%1").arg(at);
        ++at;
        AddOfKind(WaterLevelKind, base, IntervalDay, Readings(random, c.shape, false, 40, 5.0));
        AddOfKind(AnchorLoadKind, target, IntervalDay,
                  Readings(random, c.shape == BaseGaps ? Whole : c.shape, false, 40, 2.0));
        CDataARW data =
            Regression(WaterLevelKind, c.noBase ? QStringLiteral("none") : base, AnchorLoadKind, target, 0);
        data.DateSamplingEnd = data.DateAnaEnd = Day(c.lastStep);
        data.FormulaChoice = c.shape == Negative ? 1 : 0;
        data.AnchorSampling = 2;
        ExpectSameRun(data, base, reused);
        walked += WalkMakesRun(data) ? 1 : 0;
    }
    EXPECT_GE(walked, 5);
}

// Steps before 1899-12-30, where an hourly step's date is the day less the
// time, so that the dates of a day run downwards: readings on them, periods
// that start and end inside such a day (the steps of the period then not one
// run), an effective-rain base whose gauge starts there, and the steps on
// into day 0 and after.
TEST_F(ARWFusedRunTest, MakesTheSamplersRunBeforeDayZeroToTheBit)
{
    std::mt19937 random(1899);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int steps = 60;
    Tally tally;
    for (const bool hourly : {true, false}) {
        const int16_t interval = hourly ? IntervalHour : IntervalDay;
        // Day -2 at 05:00, or day -40 at that time for daily steps.
        const double first = hourly ? -2.0 - 5.0 / 24 : -40.0 - 5.0 / 24;
        const auto stepDate = [&](int i) { return ARWSteps::Add(first, i, hourly); };
        std::vector<Reading> rain;
        for (int i = -8; i < 35; ++i)
            rain.push_back({stepDate(i), unit(random) < 0.4 ? std::round(unit(random) * 40) / 2 : 0.0});
        const QString gauge = QStringLiteral("R-before%1").arg(hourly);
        AddWeather(KindRain, gauge, interval, rain);
        for (const Shape shape : {Whole, TargetGaps, BaseGaps, OutOfOrder, NearDates, Negative, Doubled, Between}) {
            for (const int16_t baseKind : {EffectiveRainKind, WaterLevelKind, AnchorLoadKind, TemperatureKind}) {
                for (const int16_t targetKind : {WaterLevelKind, OtherSeriesKind, SnowDepthKind}) {
                    const QString tag =
                        QStringLiteral("%1-%2-%3-%4").arg(hourly).arg(int(shape)).arg(baseKind).arg(targetKind);
                    const QString base = baseKind == EffectiveRainKind ? gauge : QStringLiteral("NB") + tag;
                    const QString target = QStringLiteral("NT") + tag;
                    if (baseKind != EffectiveRainKind)
                        AddOfKind(baseKind, base, interval,
                                  Readings(random, shape == TargetGaps ? Whole : shape, hourly, steps, 5.0, first));
                    AddOfKind(targetKind, target, interval,
                              Readings(random, shape == BaseGaps ? Whole : shape, hourly, steps, 2.0, first));
                    CDataARW data = Regression(baseKind, base, targetKind, target, 0);
                    data.dateSpan = hourly ? 1 : 0;
                    data.JiAlpha = 0.8;
                    data.JiDays = 3;
                    data.DateSamplingStart = stepDate(0);
                    data.DateSamplingEnd = stepDate(steps - 4);
                    for (const int analysisFrom : {0, 10}) {
                        // From 15:00 of the first day, the analysis period
                        // leaves out the hours after it on that day.
                        data.DateAnaStart = stepDate(analysisFrom);
                        data.DateAnaEnd = stepDate(analysisFrom == 0 ? steps - 4 : 30);
                        data.WaterSampling = data.otherSampling = data.SnowSampling = 1;
                        tally.CompareEachMethodAndFormula(data, tag + QStringLiteral(" %1").arg(analysisFrom));
                    }
                }
            }
        }
    }
    tally.ExpectBothPaths();
}

// A straight line that runs off the scale on a step of the analysis period
// outside the sampling one ends the run as the samplers end it, wherever the
// step lies (two steps at a time or the last one alone), and one that stays
// on the scale does not.
TEST_F(ARWFusedRunTest, EndsAFormulaOffTheScaleAsTheSamplersDo)
{
    const int steps = 11;
    for (const int fault : {-1, 6, 7, 8, 9, 10}) {
        std::vector<double> base, target;
        for (int i = 0; i < steps; ++i) {
            base.push_back(i < 6 ? 1.0 + i : 100.0);
            target.push_back(0.5 + 2.0 * base.back() + (i % 2 ? 0.01 : -0.01));
        }
        if (fault >= 0)
            base[size_t(fault)] = 1E308;
        const QString tag = QStringLiteral("%1").arg(fault);
        AddWater(QStringLiteral("OB") + tag, Daily(base));
        AddAnchor(QStringLiteral("OT") + tag, Daily(target));
        CDataARW data = Regression(WaterLevelKind, QStringLiteral("OB") + tag, AnchorLoadKind,
                                   QStringLiteral("OT") + tag, steps - 1);
        data.DateSamplingEnd = Day(5);
        // The walk makes the run up to its analysed values, which stop it.
        if (fault < 0)
            EXPECT_TRUE(WalkMakesRun(data));
        else
            EXPECT_THROW(WalkMakesRun(data), ARWRun::CalcFault) << fault;
        ExpectSameRun(data, tag);
        CDataARW result = data;
        ARWRunContext run;
        EXPECT_EQ(ARWcalcModule::SetBaseTarget(result, run), fault < 0) << fault;
        EXPECT_EQ(result.CorrelationErrorText(), fault < 0 ? QString() : ARWcalcModule::CalcErrorText) << fault;
    }
}

// A tiltmeter or extensometer base, laid by its own sampler, against the
// single-value targets: the walk takes the target alone, to the bit.
TEST_F(ARWFusedRunTest, MakesTheSamplersRunOnChangeBasesToTheBit)
{
    std::mt19937 random(113);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int steps = 40;
    Tally tally;
    for (const bool hourly : {false, true}) {
        const int16_t interval = hourly ? IntervalHour : IntervalDay;
        const double step = hourly ? 1.0 / 24 : 1.0;
        for (const int16_t baseKind : {GroundTiltKind, GroundExpandKind}) {
            for (const int16_t mode : {int16_t(0), int16_t(1)}) {
                // Readings from before the period, a missing one and one
                // between the steps among them.
                const QString base = QStringLiteral("CB%1-%2-%3").arg(hourly).arg(baseKind).arg(mode);
                std::vector<Reading> values;
                std::vector<Tilt> tilts;
                double level = 10;
                for (int i = -3; i < steps; ++i) {
                    level += unit(random) - 0.3;
                    const double date = Day(0) + i * step + (i == 17 ? step / 2 : 0.0);
                    values.push_back({date, i == 9 ? M : level});
                    tilts.push_back({date, i == 9 ? M : level, i == 12 ? M : 5 - level / 2});
                }
                if (baseKind == GroundTiltKind)
                    AddTilt(base, mode, 1.5, tilts).InpType = interval;
                else
                    AddExpandMode(base, mode, values).InpType = interval;
                for (const Shape shape : {Whole, TargetGaps, OutOfOrder, Negative, Between}) {
                    for (const int16_t targetKind : {WaterLevelKind, AnchorLoadKind, SnowDepthKind}) {
                        const QString target =
                            QStringLiteral("CT") + base + QStringLiteral("-%1-%2").arg(int(shape)).arg(targetKind);
                        AddOfKind(targetKind, target, interval, Readings(random, shape, hourly, steps, 2.0));
                        CDataARW data = Regression(baseKind, base, targetKind, target, 0);
                        data.dateSpan = hourly ? 1 : 0;
                        data.DateSamplingEnd = data.DateAnaEnd = Day(0) + (steps - 3) * step;
                        data.DateAnaStart = Day(0) + 2 * step;
                        data.WaterSampling = data.AnchorSampling = data.SnowSampling = 1;
                        for (const int16_t option : {int16_t(0), int16_t(1), int16_t(2)}) {
                            if (baseKind == GroundExpandKind && option != 1)
                                continue;
                            data.TiltBaseOption = option;
                            tally.CompareEachMethodAndFormula(data, target + QStringLiteral(" %1").arg(option));
                        }
                    }
                }
            }
        }
    }
    tally.ExpectBothPaths();
}

// Readings dated -0 on a run whose first step is day 0 itself: the same date
// by value, not by its bits. The walk takes them as the samplers do.
TEST_F(ARWFusedRunTest, TakesAReadingDatedMinusZeroOnDayZero)
{
    for (const bool hourly : {false, true}) {
        std::vector<Reading> base, target;
        for (int i = 0; i < 8; ++i) {
            const double date = i == 0 ? -0.0 : ARWSteps::Add(0.0, i, hourly);
            base.push_back({date, 1.0 + i});
            target.push_back({date, 0.5 + 2.0 * i + (i % 2 ? 0.1 : -0.1)});
        }
        const QString tag = QStringLiteral("%1").arg(hourly);
        AddAnchor(QStringLiteral("ZB") + tag, base);
        AddAnchor(QStringLiteral("ZT") + tag, target);
        CDataARW data = Regression(AnchorLoadKind, QStringLiteral("ZB") + tag, AnchorLoadKind,
                                   QStringLiteral("ZT") + tag, 0);
        data.dateSpan = hourly ? 1 : 0;
        data.DateSamplingStart = data.DateAnaStart = 0.0;
        data.DateSamplingEnd = data.DateAnaEnd = ARWSteps::Add(0.0, 7, hourly);
        EXPECT_TRUE(WalkMakesRun(data)) << hourly;
        ExpectSameRun(data, tag);
        CDataARW result = data;
        ARWRunContext run;
        ASSERT_TRUE(ARWcalcModule::SetBaseTarget(result, run));
        EXPECT_EQ(result.numbersampling, 8);
    }
}

// A water base with a delay is the samplers' to make; the result is theirs.
TEST_F(ARWFusedRunTest, LeavesADelayedWaterBaseToTheSamplers)
{
    AddWater(QStringLiteral("W1"), Daily({1, 2, 3, 4, 5, 6}));
    AddAnchor(QStringLiteral("A1"), Daily({2.1, 3.9, 6.2, 7.8, 10.1, 12.2}));
    CDataARW data = Regression(WaterLevelKind, QStringLiteral("W1"), AnchorLoadKind, QStringLiteral("A1"), 5);
    data.WaterDelayDays = 1;
    EXPECT_FALSE(WalkMakesRun(data));
    ExpectSameRun(data, QStringLiteral("delay"));
    data.WaterDelayDays = 0;
    EXPECT_TRUE(WalkMakesRun(data));
    ExpectSameRun(data, QStringLiteral("no delay"));
}

// The analysed values of the straight line, laid two steps at a time where
// the machine has the lanes for it, are the fitted formula's own on every
// step to the bit, whether the step count is odd or even: each step of the
// analysis period with an x its formula's value, every other step missing.
// Also before 1899-12-30, where an hourly day's dates run downwards and the
// analysis period starts inside such a day, and with x values of -0 and 0.
TEST_F(ARWFusedRunTest, LaysTheAnalysedLineAsTheFormulaDoes)
{
    int cases = 0;
    for (const bool hourly : {false, true}) {
        // Before day 0: an hourly run from 20:00 of day -1 on into day 0.
        for (const double first : {Day(0), hourly ? -1.0 - 20.0 / 24 : -40.0 - 5.0 / 24}) {
            for (const int steps : {9, 10}) {
                const auto stepDate = [&](int i) { return ARWSteps::Add(first, i, hourly); };
                // The base from the second step on, so that the first has no x.
                std::vector<Reading> base, target;
                for (int i = 0; i < steps; ++i) {
                    const double x = i == 3 ? -0.0 : i == 4 ? 0.0 : 1.0 + i * 0.37;
                    if (i > 0)
                        base.push_back({stepDate(i), x});
                    target.push_back({stepDate(i), 0.3 + 1.7 * x + (i % 2 ? 0.05 : -0.05)});
                }
                const QString tag = QStringLiteral("LA%1-%2-%3").arg(hourly).arg(first).arg(steps);
                AddAnchor(QStringLiteral("B") + tag, base);
                AddAnchor(QStringLiteral("T") + tag, target);
                CDataARW data = Regression(AnchorLoadKind, QStringLiteral("B") + tag, AnchorLoadKind,
                                           QStringLiteral("T") + tag, 0);
                data.dateSpan = hourly ? 1 : 0;
                data.DateSamplingStart = stepDate(0);
                data.DateSamplingEnd = stepDate(steps - 1);
                data.DateAnaStart = stepDate(2);
                data.DateAnaEnd = stepDate(steps - 2);
                ExpectSameRun(data, tag);
                ARWRunContext run;
                ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run)) << tag.toStdString();
                ASSERT_EQ(run.ARWAnalysedValues.size(), run.ARWDates.size());
                std::vector<double> expected;
                for (size_t i = 0; i < run.ARWDates.size(); ++i) {
                    const double x = run.ARWBaseValues[i], date = run.ARWDates[i];
                    const bool analysed = x != M && date >= data.DateAnaStart && date <= data.DateAnaEnd;
                    expected.push_back(analysed ? RegressionFormula::FittedValue(false, data.CorB, data.CorA, 1, x)
                                                : M);
                }
                EXPECT_EQ(Bits(run.ARWAnalysedValues), Bits(expected)) << tag.toStdString();
                ++cases;
            }
        }
    }
    EXPECT_EQ(cases, 8);
}

// A target reading that its coefficient takes off the scale (1E308 times 2),
// on a step of a stretch on the steps or after a gap: the walk stops as the
// samplers stop, the exponential formula's logarithm ending the run with a
// calculation fault, the straight line without a result either.
TEST_F(ARWFusedRunTest, EndsATargetReadingOffTheScaleAsTheSamplersDo)
{
    const int steps = 12;
    for (const int fault : {4, 5, 9}) {
        for (const bool gapBefore : {false, true}) {
            std::vector<double> base, target;
            for (int i = 0; i < steps; ++i) {
                base.push_back(1.0 + i);
                target.push_back(i == fault ? 1E308 : 0.5 + 2.0 * i + (i % 2 ? 0.01 : -0.01));
            }
            std::vector<Reading> targetReadings = Daily(target);
            if (gapBefore)
                targetReadings.erase(targetReadings.begin() + (fault - 1));
            const QString tag = QStringLiteral("OS%1-%2").arg(fault).arg(gapBefore);
            AddWater(QStringLiteral("B") + tag, Daily(base));
            AddOfKind(OtherSeriesKind, QStringLiteral("T") + tag, IntervalDay, targetReadings);
            for (const int16_t formula : {0, 1}) {
                CDataARW data = Regression(WaterLevelKind, QStringLiteral("B") + tag, OtherSeriesKind,
                                           QStringLiteral("T") + tag, steps - 1);
                data.FormulaChoice = formula;
                ExpectSameRun(data, tag + QStringLiteral(" %1").arg(formula));
                // Neither formula makes a result of it.
                ARWRunContext run;
                EXPECT_FALSE(ARWcalcModule::SetBaseTarget(data, run)) << tag.toStdString();
                if (formula == 1) {
                    EXPECT_EQ(data.CorrelationErrorText(), ARWcalcModule::CalcErrorText) << tag.toStdString();
                }
            }
        }
    }
}

// The straight line's stretches taken four steps at a time where the
// machine has the lanes, and one at a time: each the samplers' run to the
// bit, over readings with gaps, off the steps or near them, two on a step,
// from before the window, a single one, values of 0, -0 and below 0 under
// each rule, adjusted readings, stretches no multiple of four long, hourly
// runs from inside a day (fours across each day's end) or from before day 0
// on into it, and a sampling period that starts and ends inside a stretch.
TEST_F(ARWFusedRunTest, TakesStretchesFourStepsAtATimeAsOneAtATime)
{
    struct LanesRestored {
        ~LanesRestored() { ARWRun::AllowFourLaneStretches(true); }
    } restored;
    std::mt19937 random(72);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const struct {
        int16_t base, target;
    } pairs[] = {{WaterLevelKind, AnchorLoadKind},
                 {AnchorLoadKind, OtherSeriesKind},
                 {OtherSeriesKind, WaterLevelKind},
                 {EffectiveRainKind, WaterLevelKind},
                 {EffectiveRainKind, AnchorLoadKind}};
    const struct {
        bool hourly;
        double first;
    } starts[] = {{true, Day(0)}, {true, Day(0) + 5.0 / 24}, {true, -2.0 - 5.0 / 24}, {false, Day(0)},
                  {false, -40.0 - 5.0 / 24}};
    Tally tally;
    int number = 0;
    for (const auto& start : starts) {
        const int16_t interval = start.hourly ? IntervalHour : IntervalDay;
        const auto stepDate = [&](int i) { return ARWSteps::Add(start.first, i, start.hourly); };
        std::vector<Reading> rain;
        for (int i = -8; i < 50; ++i)
            rain.push_back({stepDate(i), unit(random) < 0.4 ? std::round(unit(random) * 40) / 2 : 0.0});
        const QString gauge = QStringLiteral("R4-%1").arg(++number);
        AddWeather(KindRain, gauge, interval, rain);
        for (const Shape shape :
             {Whole, TargetGaps, BaseGaps, NearDates, Negative, Zeros, Cancelling, Doubled, Between, LateStart}) {
            for (const int steps : {1, 6, 43}) {
                // The gaps lie on steps 3 to 9.
                if ((shape == TargetGaps || shape == BaseGaps) && steps < 10)
                    continue;
                for (const auto& pair : pairs) {
                    const QString tag = QStringLiteral("F4-%1-%2-%3-%4-%5")
                                            .arg(number)
                                            .arg(int(shape))
                                            .arg(steps)
                                            .arg(pair.base)
                                            .arg(pair.target);
                    const QString base = pair.base == EffectiveRainKind ? gauge : QStringLiteral("B") + tag;
                    const QString target = QStringLiteral("T") + tag;
                    if (pair.base != EffectiveRainKind)
                        AddOfKind(pair.base, base, interval,
                                  Readings(random, shape == TargetGaps ? Whole : shape, start.hourly, steps, 5.0,
                                           start.first));
                    AddOfKind(pair.target, target, interval,
                              Readings(random, shape == BaseGaps ? Whole : shape, start.hourly, steps, 2.0,
                                       start.first));
                    CDataARW data = Regression(pair.base, base, pair.target, target, 0);
                    data.dateSpan = start.hourly ? 1 : 0;
                    data.JiAlpha = 0.8;
                    data.JiDays = 3;
                    data.DateAnaStart = stepDate(0);
                    data.DateAnaEnd = stepDate(steps - 1);
                    for (const bool inside : {false, true}) {
                        data.DateSamplingStart = stepDate(inside ? 2 : 0);
                        data.DateSamplingEnd = stepDate(inside ? std::max(steps - 4, 2) : steps - 1);
                        for (const int16_t rule : {0, 1, 2}) {
                            data.WaterSampling = data.AnchorSampling = data.otherSampling = rule;
                            for (const bool lanes : {true, false}) {
                                ARWRun::AllowFourLaneStretches(lanes);
                                tally.Compare(data, tag + QStringLiteral(" %1%2%3").arg(inside).arg(rule).arg(lanes));
                            }
                        }
                    }
                }
            }
        }
    }
    tally.ExpectBothPaths();
}

// The recession scan's correlation of a water level, whose rule takes a
// level of 0 as against the movement too: its stretches four steps at a
// time and one at a time make the same call to the bit.
TEST_F(ARWFusedRunTest, TakesTheCorrelationsStretchesFourStepsAtATimeAsOneAtATime)
{
    struct LanesRestored {
        ~LanesRestored() { ARWRun::AllowFourLaneStretches(true); }
    } restored;
    std::mt19937 random(41105);
    std::vector<Reading> rain;
    for (int d = -5; d < 50; ++d)
        rain.push_back({Day(d), double((d * 7 + 35) % 11)});
    AddWeather(KindRain, QStringLiteral("RC"), IntervalDay, rain);
    int calls = 0;
    for (const Shape shape : {Whole, TargetGaps, Negative, Zeros, Cancelling, Between, LateStart}) {
        for (const int steps : {6, 43}) {
            if (shape == TargetGaps && steps < 10)
                continue;
            const QString water = QStringLiteral("WC%1-%2").arg(int(shape)).arg(steps);
            AddOfKind(WaterLevelKind, water, IntervalDay, Readings(random, shape, false, steps, 2.0, Day(0)));
            for (const int16_t rule : {0, 1, 2}) {
                for (const bool inside : {false, true}) {
                    CDataARW data;
                    data.InitData();
                    data.MinIndexCheck = EffectiveRainKind;
                    data.MaxIndexCheck = WaterLevelKind;
                    data.AnalyzeSetting = QStringLiteral("RC");
                    data.AnalyzeSampling = water;
                    data.DateSamplingStart = Day(0);
                    data.DateSamplingEnd = Day(steps - 1);
                    data.DateAnaStart = Day(inside ? 2 : 0);
                    data.DateAnaEnd = Day(inside ? steps - 3 : steps - 1);
                    data.JiAlpha = 0.6;
                    data.JiDays = 3;
                    data.WaterSampling = rule;
                    CDataARW fourData = data, oneData = data;
                    ARWRunContext four, one;
                    ARWRun::AllowFourLaneStretches(true);
                    const bool fourOk = ARWcalcModule::CalcCorrelationRainToWater(fourData, four);
                    ARWRun::AllowFourLaneStretches(false);
                    const bool oneOk = ARWcalcModule::CalcCorrelationRainToWater(oneData, one);
                    const std::string at = (water + QStringLiteral(" %1%2").arg(rule).arg(inside)).toStdString();
                    EXPECT_EQ(fourOk, oneOk) << at;
                    ExpectSameResults(fourData, four, oneData, one, at);
                    calls += fourOk ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(calls, 40);
}

} // namespace ARWFusedRunTests
