// One regression run over ten years of hourly steps (87,600) per base kind,
// an hourly water level as the target, each beside one bare pass over both
// instruments' readings; and the effective-rain correlation of the recession
// scan on twenty daily years of a water level or an extensometer, beside one
// bare effective-rain pass over the rain gauge's record. Timed in alternating
// rounds in the same run (the best of each kept). Counters: x_base is the
// case's time over the baseline's; case_ms, base_ms; arrays_x the time of
// writing the run's eight arrays once over the pass's; calls_per_s.

#include "analysis/regression/ARWRunContext.h"
#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/CDataARW.h"

#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "instruments/flowmeter/FlowMeterKinds.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/timeseries/AnchorLdmClinoPoleKinds.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterKinds.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherKinds.h"
#include "instruments/weather/RainRptModule.h"
#include "instruments/weather/WeatherModule.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/HourlyRegressionSite.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace HourlyRegressionSite;

constexpr int32_t Days = 7305; // twenty years

// Daily readings from the first day, the spare behind the last.
template <class Value>
std::vector<ObservationPoint> DailyValues(Value value)
{
    std::vector<ObservationPoint> points(size_t(Days) + 1);
    for (int32_t d = 0; d < Days; ++d)
        points[size_t(d)] = {FirstDay + d, value(d), QString()};
    return points;
}

void MakeSite()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    std::mt19937 random(72);
    MakeHourlySite(random);

    // Twenty daily years: rain on two days in five, a level and a creeping
    // extensometer that follow it.
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> rain(static_cast<size_t>(Days));
    for (double& r : rain)
        r = unit(random) < 0.4 ? std::round(unit(random) * 80) / 2 : 0.0;
    WeatherGaugeRecord& dailyRain = Slot(WeatherModule::WeatherRecords, KindRain, "RD");
    dailyRain.Points = DailyValues([&](int32_t d) { return rain[size_t(d)]; });
    dailyRain.PointCount = Days;
    dailyRain.Loaded = true;
    WaterGaugeRecord& dailyWater = Slot(WaterModule::WaterRecords, KindWater, "WD");
    dailyWater.Points = DailyValues([&](int32_t d) { return 3.0 + 0.05 * rain[size_t(d)] + unit(random); });
    dailyWater.PointCount = Days;
    dailyWater.Loaded = true;
    ExpandGaugeRecord& dailyExpand = Slot(ExpandGauges, KindExpand, "ED");
    double total = 0;
    dailyExpand.Points = DailyValues([&](int32_t d) { return total += 0.01 * rain[size_t(d)] + 0.1 * unit(random); });
    dailyExpand.PointCount = Days;
    dailyExpand.Header.ValueMode = 1;
}

double DateOf(const ObservationPoint& p)
{
    return p.date;
}
double DateOf(const TiltObservationPoint& p)
{
    return p.Date;
}

// The baseline: every reading of the base and the target read once.
template <class Points>
double PassOver(const Points& base)
{
    double sum = 0;
    for (const auto& p : base)
        sum += DateOf(p);
    for (const ObservationPoint& p : WaterModule::WaterRecords[0].Points)
        sum += p.value;
    return sum;
}

double BarePass(int16_t kind)
{
    switch (kind) {
    case GroundTiltKind: return PassOver(TiltGauges[0].Points);
    case GroundExpandKind: return PassOver(ExpandGauges[0].Points);
    case AnchorLoadKind: return PassOver(AnchorLdmModule::Gauges()[0].Points);
    case FlowMeterKind: return PassOver(FlowMeterModule::FlowMeterTable[0].Points);
    case OtherSeriesKind: return PassOver(OtherGauges[0].Points);
    case WaterLevelKind: return PassOver(WaterModule::WaterRecords[1].Points);
    default: return PassOver(WeatherModule::WeatherRecords[0].Points);
    }
}

void Run(benchmark::State& state, int16_t kind, const char* name)
{
    MakeSite();
    CDataARW data;
    data.MinIndexCheck = kind;
    data.MaxIndexCheck = WaterLevelKind;
    data.AnalyzeSetting = QString::fromLatin1(name);
    data.AnalyzeSampling = QStringLiteral("W");
    data.dateSpan = 1;
    data.DateSamplingStart = data.DateAnaStart = HourDate(0);
    data.DateSamplingEnd = data.DateAnaEnd = HourDate(Hours - 1);
    ARWRunContext run;
    bool ok = false;
    const auto regression = [&] {
        return SecondsOf([&] {
            ok = ARWcalcModule::SetBaseTarget(data, run);
            benchmark::DoNotOptimize(run.ARWSampledX.data());
        });
    };
    const auto pass = [kind] { return SecondsOf([kind] { benchmark::DoNotOptimize(BarePass(kind)); }); };
    BestOfAlternatingRounds(1, regression, pass);
    BestTimes best;
    for (auto _ : state)
        best = BestOfAlternatingRounds(int(state.range(0)), regression, pass);
    if (!ok || data.numbersampling < Hours / 2)
        state.SkipWithError(("the run failed: " + data.CorrelationErrorText().toStdString()).c_str());
    // What the arrays alone cost: each of the eight written once over the
    // run's steps, in room already held, the floor of any run that leaves them.
    std::vector<std::vector<double>> arrays(8, std::vector<double>(run.ARWDates.size()));
    double fill = 1E9;
    for (int round = 0; round < int(state.range(0)); ++round)
        fill = std::min(fill, SecondsOf([&] {
                            for (std::vector<double>& a : arrays)
                                std::fill(a.begin(), a.end(), MissingValue);
                            benchmark::DoNotOptimize(arrays.back().data());
                        }));
    state.counters["arrays_x"] = fill / best.baseline;
    state.counters["x_base"] = best.Ratio();
    state.counters["case_ms"] = best.subject * 1E3;
    state.counters["base_ms"] = best.baseline * 1E3;
}

// The baseline of the correlation: the effective rainfall of the daily
// gauge's whole record computed once.
double BareEffectiveRain(double alpha)
{
    EffectiveRainRequest request;
    request.GaugeName = QStringLiteral("RD");
    request.Alpha = alpha;
    request.RDays = 30;
    request.DateStart = FirstDay;
    request.DateEnd = FirstDay + Days - 1;
    EffectiveRainTable table;
    RainRptModule::PrepareEffectiveRain(table, request);
    RainRptModule::ComputeEffectiveRain(table, request);
    const double last = table.Rows.empty() ? 0.0 : table.Rows.back().EffectiveRain;
    RainRptModule::ClearEffectiveRain(table);
    return last;
}

// One call as the recession scan makes it, every-day sampling over the whole
// twenty years. With `newAlpha` each call has an α of its own, so no table
// of an earlier call is reused (the scan's first call of each α and n).
void RunCorrelation(benchmark::State& state, int16_t kind, bool newAlpha)
{
    MakeSite();
    CDataARW data;
    data.InitData();
    data.MinIndexCheck = EffectiveRainKind;
    data.MaxIndexCheck = kind;
    data.AnalyzeSetting = QStringLiteral("RD");
    data.AnalyzeSampling = kind == WaterLevelKind ? QStringLiteral("WD") : QStringLiteral("ED");
    data.DateSamplingStart = data.DateAnaStart = data.DateAnaEnd = FirstDay;
    data.DateSamplingEnd = FirstDay + Days - 1;
    data.AnalyzeSamplingTarget = 1;
    data.JiDays = 30;
    data.JiDelayDays = 1;
    ARWRunContext run;
    bool ok = false;
    int32_t call = 0;
    double alpha = 0.7;
    const auto correlation = [&] {
        if (newAlpha)
            alpha = data.JiAlpha = 0.5 + 0.4 * double(++call % 4000) / 4000.0;
        return SecondsOf([&] {
            ok = kind == WaterLevelKind ? ARWcalcModule::CalcCorrelationRainToWater(data, run)
                                        : ARWcalcModule::CalcCorrelationRainToExpand(data, run);
            benchmark::DoNotOptimize(run.ARWSampledX.data());
        });
    };
    const auto pass = [&] { return SecondsOf([&] { benchmark::DoNotOptimize(BareEffectiveRain(alpha)); }); };
    BestOfAlternatingRounds(1, correlation, pass);
    BestTimes best;
    for (auto _ : state)
        best = BestOfAlternatingRounds(int(state.range(0)), correlation, pass);
    if (!ok || data.numbersampling < Days / 2)
        state.SkipWithError(("the call failed: " + data.CorrelationErrorText().toStdString()).c_str());
    state.counters["x_base"] = best.Ratio();
    state.counters["case_ms"] = best.subject * 1E3;
    state.counters["base_ms"] = best.baseline * 1E3;
    state.counters["calls_per_s"] = 1.0 / best.subject;
}

} // namespace

BENCHMARK_CAPTURE(RunCorrelation, RainToWaterNewAlpha, WaterLevelKind, true)
    ->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunCorrelation, RainToWaterSameAlpha, WaterLevelKind, false)
    ->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunCorrelation, RainToExpandNewAlpha, GroundExpandKind, true)
    ->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunCorrelation, RainToExpandSameAlpha, GroundExpandKind, false)
    ->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

// The argument is the number of alternating rounds.
BENCHMARK_CAPTURE(Run, EffectiveRain, EffectiveRainKind, "R")->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, WaterLevel, WaterLevelKind, "B")->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, Tilt, GroundTiltKind, "T")->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, Expand, GroundExpandKind, "E")->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, Anchor, AnchorLoadKind, "A")->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, Flow, FlowMeterKind, "F")->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, Other, OtherSeriesKind, "O")->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, Snow, SnowDepthKind, "S")->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, Temperature, TemperatureKind, "S")->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    return RunBenchmarks(argc, argv);
}
