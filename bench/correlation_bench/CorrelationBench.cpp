// Series sampling for correlation work, each case beside a baseline timed in
// alternating rounds in the same run (the best of each kept):
// - SampleSeriesByKind on ten years of hourly water levels (87,600 readings),
//   stored in date order and shuffled, at the day and the hour step, beside
//   copying the gauge's readings once;
// - 240 samplings of the effective rainfall of one hourly rain gauge (ten
//   years, one period of about 15 days each, as a period-split figure
//   recalculates), the cache emptied first, beside one PrepareEffectiveRain
//   and ComputeEffectiveRain of the gauge's whole term.
// Counters: x_base is the case's time over the baseline's; case_ms, base_ms.
// Large blocks are kept in the heap (main) so that page faults time neither side.

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/correlation/SoukanAllModule3rd.h"

#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "instruments/water/WaterKinds.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/RainRptModule.h"
#include "instruments/weather/WeatherKinds.h"
#include "instruments/weather/WeatherModule.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/HourlyGaugeSite.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

namespace {

using namespace HourlyGaugeSite;

constexpr int Periods = 240;

void MakeSite()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    OpenEmptySite();
    std::mt19937 random(11);
    const std::vector<ObservationPoint> levels = HourlyLevels(random);
    AddWater(QStringLiteral("W"), levels);
    WaterGaugeRecord& shuffled = AddWater(QStringLiteral("S"), levels);
    std::shuffle(shuffled.Points.begin(), shuffled.Points.begin() + Hours, random);
    AddHourlyRain(QStringLiteral("R"), random);
}

CDataScatter Series(int kind, const char* name, int item)
{
    CDataScatter series;
    series.FileKind = kind;
    series.fileName = QString::fromLatin1(name);
    series.DataKind = item;
    return series;
}

double CopyReadings()
{
    const std::vector<ObservationPoint> copy = WaterModule::WaterRecords[0].Points;
    return copy[copy.size() / 2].value;
}

// The case beside its baseline in the state's number of alternating rounds,
// after one that warms both; the best times of each side.
template <class Case, class Baseline>
BestTimes TimeBeside(benchmark::State& state, Case timeCase, Baseline timeBaseline)
{
    BestOfAlternatingRounds(1, timeCase, timeBaseline);
    BestTimes best;
    for (auto _ : state)
        best = BestOfAlternatingRounds(int(state.range(0)), timeCase, timeBaseline);
    state.counters["x_base"] = best.Ratio();
    state.counters["case_ms"] = best.subject * 1E3;
    state.counters["base_ms"] = best.baseline * 1E3;
    return best;
}

void Sampling(benchmark::State& state, const char* gauge, int step)
{
    MakeSite();
    const CDataScatter series = Series(KindWater, gauge, 1);
    ColElementScatter target;
    const auto sample = [&] {
        return SecondsOf([&] {
            SoukanAllModule3rd::SampleSeriesByKind(step, 2, series, NoDate, NoDate, target);
            benchmark::DoNotOptimize(target.data());
        });
    };
    const auto copy = [] { return SecondsOf([] { benchmark::DoNotOptimize(CopyReadings()); }); };
    TimeBeside(state, sample, copy);
}

// The request the rain sampler makes of the gauge's whole term.
EffectiveRainRequest WholeTerm()
{
    EffectiveRainRequest request;
    request.GaugeName = QStringLiteral("R");
    request.Alpha = 0.9;
    request.RDays = 30;
    request.CalcType = 2;
    request.DateStart = FirstDay;
    request.DateEnd = FirstDay + (Hours - 1) / 24.0;
    return request;
}

double ComputeOnce()
{
    const EffectiveRainRequest request = WholeTerm();
    EffectiveRainTable table;
    RainRptModule::PrepareEffectiveRain(table, request);
    RainRptModule::ComputeEffectiveRain(table, request);
    return table.Rows.back().EffectiveRain;
}

void EffectiveRainPeriods(benchmark::State& state, bool batch)
{
    MakeSite();
    CDataScatter series = Series(KindRain, "R", 1);
    series.DataJiAlpha = 0.9;
    series.DataJiRDays = 30;
    const double length = (Hours / 24.0) / Periods;
    ColElementScatter target;
    const auto periods = [&] {
        return SecondsOf([&] {
            EffectiveRainCache::Clear();
            std::optional<EffectiveRainCache::Batch> recalculation;
            if (batch)
                recalculation.emplace();
            for (int p = 0; p < Periods; ++p) {
                const double start = std::floor(FirstDay + p * length);
                SoukanAllModule3rd::SampleSeriesByKind(0, 2, series, start, std::floor(start + length) - 1, target);
                benchmark::DoNotOptimize(target.data());
            }
        });
    };
    const auto once = [] { return SecondsOf([] { benchmark::DoNotOptimize(ComputeOnce()); }); };
    TimeBeside(state, periods, once);
}

} // namespace

// The argument is the number of alternating rounds.
BENCHMARK_CAPTURE(Sampling, InOrderDay, "W", 0)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sampling, InOrderHour, "W", 1)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sampling, ShuffledDay, "S", 0)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sampling, ShuffledHour, "S", 1)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EffectiveRainPeriods, Batch, true)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EffectiveRainPeriods, EachComparing, false)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Large blocks come from the heap, not from fresh pages each time, so that
    // neither side pays the kernel's page faults by turns (a copy of the
    // readings took 0.2 or 2 ms by where the allocator found its block).
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    return RunBenchmarks(argc, argv);
}
