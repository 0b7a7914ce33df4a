#pragma once

// A judgement over an in-memory site: rain, a prepared effective-rainfall
// series and the monitored gauges added with the readings a test gives.

#include "../correlation/SamplingSite.h"

#include "analysis/drainage/CWaterExclusionCalc.h"
#include "document/CDataHelper.h"

#include <functional>
#include <vector>

namespace DrainageSite {

using namespace SamplingSite;

inline double Day(int i)
{
    return At(2010, 1, 1) + i;
}

// Records what the calculation shows; a yield may run a test's action (a
// stop button pressed while events run).
class RecordingHost : public IWaterExclusionHost {
public:
    void SetProgress(float percent) override { Progress.push_back(percent); }
    void Yield() override
    {
        ++Yields;
        if (OnYield)
            OnYield();
    }
    void Warn(const QString& text, const QString& title) override { Warnings.push_back(title + u'|' + text); }

    std::vector<float> Progress;
    std::vector<QString> Warnings;
    int Yields = 0;
    std::function<void()> OnYield;
};

class DrainageFixture : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        CDataHelper::SetGaugeReadings({[](int32_t i) -> std::span<const ObservationPoint> {
                                           if (i < 0 || size_t(i) >= WeatherModule::WeatherRecords.size())
                                               return {};
                                           const WeatherGaugeRecord& g = WeatherModule::WeatherRecords[size_t(i)];
                                           return std::span(g.Points).first(size_t(g.PointCount));
                                       },
                                       {}});
    }
    void TearDown() override
    {
        CDataHelper::SetGaugeReadings({});
        Fixture::TearDown();
    }

    static ExpandGaugeRecord& AddExpandMode(const QString& name, int16_t valueMode, const std::vector<Reading>& readings)
    {
        ExpandGaugeRecord& gauge = AddExpand(name, readings);
        gauge.Header.ValueMode = valueMode;
        return gauge;
    }

    // Daily readings v[i] on Day(first + i).
    static std::vector<Reading> Daily(const std::vector<double>& values, int first = 0)
    {
        std::vector<Reading> readings;
        for (size_t i = 0; i < values.size(); ++i)
            readings.push_back({Day(first + int(i)), values[i]});
        return readings;
    }

    // A prepared effective-rainfall series "E" and a multi-layer gauge "S"
    // whose daily increments at 5 m are `changes`, both on days 0 ...; with a
    // threshold of 1 a change of 1 or more marks its day. Both periods span
    // every day.
    WaterExclusionSettings PreparedSite(const std::vector<double>& effectiveRain, const std::vector<double>& changes)
    {
        AddWeather(KindRain, QStringLiteral("E"), IntervalDay, Daily(effectiveRain));
        std::vector<double> dates;
        std::vector<std::vector<double>> values;
        for (size_t i = 0; i < changes.size(); ++i) {
            dates.push_back(Day(int(i)));
            values.push_back({changes[i]});
        }
        AddStratum(QStringLiteral("S"), 0, dates, {5.0}, values);
        WaterExclusionSettings settings;
        settings.CalcEffectRainClass = 0;
        settings.EffectRainDataName = QStringLiteral("E");
        settings.FluctuationDataName = QStringLiteral("S");
        settings.FluctuationForJudge = 1.0;
        settings.DepthForJudge = 5.0;
        settings.BeginDateInBeforeExec = settings.BeginDateInAfterExec = Day(0);
        settings.EndDateInBeforeExec = settings.EndDateInAfterExec = Day(int(changes.size()) - 1);
        return settings;
    }

    // The run as the judgement dialog drives it, up to the frequencies.
    static bool RunStratum(CWaterExclusionCalc& calc, const WaterExclusionSettings& settings,
                           bool includeZeroClass = true)
    {
        return calc.SetTrialInfo(settings) && calc.FSUBMekeEffectiveRainTable(settings.CalcEffectRainClass)
               && calc.FBLNCalcFluctuationPerDayInStratumData() && calc.TallyTrialTables(includeZeroClass)
               && calc.FBLNMakeDisplacementList(true) && calc.FBLNMakeDisplacementList(false);
    }

    // The trials over random rain and water levels: α 0.5, 0.7 and 0.9, n 1,
    // 7, 13 and 19; before the works from the third day after the first level
    // to day 170, after them from day 200 to the last level.
    static WaterExclusionSettings RandomWaterTrials(const QString& rain, const QString& water, double threshold,
                                                    const std::vector<Reading>& levels)
    {
        WaterExclusionSettings settings;
        settings.RainDataName = rain;
        settings.FluctuationDataName = water;
        settings.FluctuationForJudge = threshold;
        settings.AlphaTrialBegin = 0.5;
        settings.AlphaTrialEnd = 0.95;
        settings.AlphaTrialInc = 0.2;
        settings.NTrialBegin = 1;
        settings.NTrialEnd = 20;
        settings.NTrialInc = 6;
        settings.BeginDateInBeforeExec = levels.front().date + 3;
        settings.EndDateInBeforeExec = Day(170);
        settings.BeginDateInAfterExec = Day(200);
        settings.EndDateInAfterExec = levels.back().date;
        return settings;
    }

    // The run over the rain trials and a water level falling from the previous
    // day, up to the frequencies.
    static bool RunWater(CWaterExclusionCalc& calc, const WaterExclusionSettings& settings, bool includeZeroClass)
    {
        return calc.SetTrialInfo(settings) && calc.FSUBMekeEffectiveRainTable(1)
               && calc.FBLNCalcFluctuationPerDayInWaterData(0) && calc.TallyTrialTables(includeZeroClass)
               && calc.FBLNMakeDisplacementList(true) && calc.FBLNMakeDisplacementList(false);
    }

    static TrialTally Result(const CWaterExclusionCalc& calc, bool before = true, int32_t n = 0, int32_t alpha = 0)
    {
        TrialTally tally;
        EXPECT_TRUE(calc.GetTrialResult(n, alpha, before, tally));
        return tally;
    }

    // Trials α 0.5, 0.7, 0.9 × n 1, 5, 9 over the daily `rain` of gauge "R",
    // with the gauge changes of PreparedSite.
    WaterExclusionSettings TrialSite(const std::vector<double>& rain, const std::vector<double>& changes)
    {
        WaterExclusionSettings settings = PreparedSite(std::vector<double>(rain.size(), 0.0), changes);
        AddWeather(KindRain, QStringLiteral("R"), IntervalDay, Daily(rain));
        settings.CalcEffectRainClass = 1;
        settings.RainDataName = QStringLiteral("R");
        settings.AlphaTrialBegin = 0.5;
        settings.AlphaTrialEnd = 0.9;
        settings.AlphaTrialInc = 0.2;
        settings.NTrialBegin = 1;
        settings.NTrialEnd = 9;
        settings.NTrialInc = 4;
        return settings;
    }
};

} // namespace DrainageSite
