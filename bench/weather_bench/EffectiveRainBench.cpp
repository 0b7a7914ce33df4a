// Effective rainfall over ten years of hourly rain for 100 parameter pairs,
// hourly and daily, beside a baseline measured in the same run: one pass
// summing the same rain. The report prints each case as a ratio of it.

#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/weather/RainRptModule.h"
#include "instruments/weather/WeatherModule.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>

namespace {

constexpr double FirstDay = 40179.0; // 2010-01-01
constexpr int32_t Days = 3652;
constexpr int32_t Hours = Days * 24;
constexpr int PairCount = 100;

void MakeSite()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    FileModule::LoadDynaActive = false;
    OpenGenba = GenbaRecord{};
    WeatherModule::WeatherRecords.clear();
    const int32_t index = WeatherModule::NewRainGauge(QStringLiteral("R"));
    WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];
    gauge.InputInterval = 1;
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> wet(0.0, 1.0);
    std::exponential_distribution<double> amount(0.25);
    gauge.Points.resize(size_t(Hours));
    for (int32_t h = 0; h < Hours; ++h) {
        ObservationPoint& reading = gauge.Points[size_t(h)];
        reading.date = FirstDay + h / 24.0;
        reading.value = wet(rng) < 0.12 ? std::round(amount(rng) * 10) / 10 : 0.0;
    }
    gauge.PointCount = Hours;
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

void BM_Baseline_SumOfRain(benchmark::State& state)
{
    MakeSite();
    for (auto _ : state)
        benchmark::DoNotOptimize(SumOfRain());
}

void RunPairs(benchmark::State& state, int16_t calcType)
{
    MakeSite();
    for (auto _ : state) {
        double total = 0;
        for (int pair = 0; pair < PairCount; ++pair) {
            EffectiveRainRequest request;
            request.GaugeName = QStringLiteral("R");
            request.Alpha = 0.5 + 0.05 * (pair % 10);
            request.RDays = int16_t(1 + 3 * (pair / 10));
            request.CalcType = calcType;
            request.DateStart = FirstDay + (calcType == 2 ? 1.0 / 24.0 : request.RDays);
            request.DateEnd = FirstDay + (calcType == 2 ? (Hours - 1) / 24.0 : Days - 1);
            EffectiveRainTable table;
            RainRptModule::PrepareEffectiveRain(table, request);
            RainRptModule::ComputeEffectiveRain(table, request);
            total += table.Rows.back().EffectiveRain;
            RainRptModule::ClearEffectiveRain(table);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * PairCount);
}

void BM_HourlyEffectiveRain100Pairs(benchmark::State& state)
{
    RunPairs(state, 2);
}

void BM_DailyEffectiveRain100Pairs(benchmark::State& state)
{
    RunPairs(state, 0);
}

BENCHMARK(BM_Baseline_SumOfRain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HourlyEffectiveRain100Pairs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyEffectiveRain100Pairs)->Unit(benchmark::kMillisecond);

// Prints every case's time as a ratio of the baseline's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.benchmark_name().find("Baseline") != std::string::npos)
                baseline_ = run.GetAdjustedRealTime() / 1000.0; // to milliseconds
            else
                ratios_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (baseline_ <= 0)
            return;
        for (const auto& [name, milliseconds] : ratios_)
            std::printf("%s: %.0f x one pass summing the rain (%d hours)\n", name.c_str(), milliseconds / baseline_,
                        Hours);
    }

private:
    double baseline_ = 0;
    std::map<std::string, double> ratios_;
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
