// Effective rainfall over ten years of hourly rain for 100 parameter pairs,
// hourly and daily, beside a baseline measured in the same run: one pass
// summing the same rain. The same again over one year, beside its own pass.
// The report prints each case as a ratio of the baseline before it, for the
// 100 pairs and for one pair. The ten-year sum streams 3.5 MB of readings and
// swings with what the machine's other work leaves of the shared cache, so
// each case is also timed in alternating rounds of 10 of the pairs (every
// coefficient and window once) beside 100 passes of the sum, rounds of like
// length, the best of each kept, after a round that warms both.

#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/weather/RainRptModule.h"
#include "instruments/weather/WeatherModule.h"
#include "support/AlternatingRounds.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double FirstDay = 40179.0; // 2010-01-01
constexpr int PairCount = 100;

// The site's one rain gauge "R" of `days` days of hourly rain, made once per size.
void MakeSite(int32_t days)
{
    static int32_t made = 0;
    if (made == days)
        return;
    made = days;
    const int32_t hours = days * 24;
    FileModule::LoadDynaActive = false;
    OpenGenba = GenbaRecord{};
    WeatherModule::WeatherRecords.clear();
    const int32_t index = WeatherModule::NewRainGauge(QStringLiteral("R"));
    WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];
    gauge.InputInterval = 1;
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> wet(0.0, 1.0);
    std::exponential_distribution<double> amount(0.25);
    gauge.Points.resize(size_t(hours));
    for (int32_t h = 0; h < hours; ++h) {
        ObservationPoint& reading = gauge.Points[size_t(h)];
        reading.date = FirstDay + h / 24.0;
        reading.value = wet(rng) < 0.12 ? std::round(amount(rng) * 10) / 10 : 0.0;
    }
    gauge.PointCount = hours;
    gauge.Loaded = true;
}

double SumOfRain()
{
    double sum = 0;
    for (const ObservationPoint& reading : WeatherModule::WeatherRecords[0].Points)
        if (reading.value != MissingValue)
            sum += reading.value;
    return sum;
}

void Baseline(benchmark::State& state, int32_t days)
{
    MakeSite(days);
    for (auto _ : state)
        benchmark::DoNotOptimize(SumOfRain());
}

// The tables of pairs first, first + step, ... below PairCount over the
// site's `days` days; the last rows' sum.
double ComputePairs(int32_t days, int16_t calcType, int first = 0, int step = 1)
{
    const int32_t hours = days * 24;
    double total = 0;
    for (int pair = first; pair < PairCount; pair += step) {
        EffectiveRainRequest request;
        request.GaugeName = QStringLiteral("R");
        request.Alpha = 0.5 + 0.05 * (pair % 10);
        request.RDays = int16_t(1 + 3 * (pair / 10));
        request.CalcType = calcType;
        request.DateStart = FirstDay + (calcType == 2 ? 1.0 / 24.0 : request.RDays);
        request.DateEnd = FirstDay + (calcType == 2 ? (hours - 1) / 24.0 : days - 1);
        EffectiveRainTable table;
        RainRptModule::PrepareEffectiveRain(table, request);
        RainRptModule::ComputeEffectiveRain(table, request);
        total += table.Rows.back().EffectiveRain;
        RainRptModule::ClearEffectiveRain(table);
    }
    return total;
}

void RunPairs(benchmark::State& state, int32_t days, int16_t calcType)
{
    MakeSite(days);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputePairs(days, calcType));
    state.SetItemsProcessed(state.iterations() * PairCount);
}

// Pairs 0, 11, 22, ... 99 (each coefficient and each window once) beside 100
// passes of the sum; the ratio is given per pair and pass.
void RunBesideTheSum(benchmark::State& state, int32_t days, int16_t calcType)
{
    constexpr int Pairs = 10;
    constexpr int Passes = 100;
    MakeSite(days);
    const auto pairs = [&] {
        return SecondsOf([&] { benchmark::DoNotOptimize(ComputePairs(days, calcType, 0, PairCount / Pairs + 1)); });
    };
    const auto sums = [] {
        return SecondsOf([] {
            for (int pass = 0; pass < Passes; ++pass)
                benchmark::DoNotOptimize(SumOfRain());
        });
    };
    BestOfAlternatingRounds(1, pairs, sums); // warms the readings, the tables' memory and the caches
    BestTimes best;
    for (auto _ : state)
        best = BestOfAlternatingRounds(int(state.range(0)), pairs, sums);
    state.counters["x_per_pair"] = best.Ratio() * Passes / Pairs;
    state.counters["pair_ms"] = best.subject * 1E3 / Pairs;
    state.counters["sum_ms"] = best.baseline * 1E3 / Passes;
}

constexpr int32_t TenYears = 3652;
constexpr int32_t OneYear = 365;

void BM_Baseline_SumOfRain(benchmark::State& state)
{
    Baseline(state, TenYears);
}

void BM_HourlyEffectiveRain100Pairs(benchmark::State& state)
{
    RunPairs(state, TenYears, 2);
}

void BM_DailyEffectiveRain100Pairs(benchmark::State& state)
{
    RunPairs(state, TenYears, 0);
}

void BM_Baseline_SumOfRainOneYear(benchmark::State& state)
{
    Baseline(state, OneYear);
}

void BM_HourlyEffectiveRain100PairsOneYear(benchmark::State& state)
{
    RunPairs(state, OneYear, 2);
}

void BM_DailyEffectiveRain100PairsOneYear(benchmark::State& state)
{
    RunPairs(state, OneYear, 0);
}

BENCHMARK(BM_Baseline_SumOfRain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HourlyEffectiveRain100Pairs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyEffectiveRain100Pairs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_SumOfRainOneYear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HourlyEffectiveRain100PairsOneYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyEffectiveRain100PairsOneYear)->Unit(benchmark::kMillisecond);
// The argument is the number of alternating rounds.
BENCHMARK_CAPTURE(RunBesideTheSum, Hourly, TenYears, int16_t(2))->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunBesideTheSum, Daily, TenYears, int16_t(0))->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunBesideTheSum, HourlyOneYear, OneYear, int16_t(2))
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunBesideTheSum, DailyOneYear, OneYear, int16_t(0))
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Prints every case's time as a ratio of the baseline's that ran before it,
// for the 100 pairs and for one pair.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations <= 0)
                continue;
            // The alternating rounds give their own ratio.
            if (const auto ratio = run.counters.find("x_per_pair"); ratio != run.counters.end()) {
                bestRatios_.emplace_back(run.benchmark_name(), ratio->second.value);
                continue;
            }
            // Seconds per iteration, so that cases shown in different units compare.
            const double seconds = run.real_accumulated_time / double(run.iterations);
            if (run.benchmark_name().find("Baseline") != std::string::npos)
                baseline_ = seconds;
            else if (baseline_ > 0)
                ratios_.emplace_back(run.benchmark_name(), seconds / baseline_);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [name, ratio] : ratios_)
            std::printf("%s: %.0f x one pass summing the rain, %.1f x per pair\n", name.c_str(), ratio,
                        ratio / PairCount);
        for (const auto& [name, ratio] : bestRatios_)
            std::printf("%s: %.1f x one pass summing the rain per pair, best of alternating rounds\n",
                        name.c_str(), ratio);
    }

private:
    double baseline_ = 0;
    std::vector<std::pair<std::string, double>> ratios_;
    std::vector<std::pair<std::string, double>> bestRatios_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
