// Joining two water levels of 500,000 readings each that overlap by half
// (250,000 shared dates), against merging their sorted dates into one list,
// measured in the same run.

#include "support/RatioReporter.h"

#include "exchange/derived/DataCombinationModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/water/WaterModule.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t Readings = 500000;

// Ten-minute readings; the second set starts halfway through the first.
double DateOf(int32_t i)
{
    return 43000 + i / 144.0;
}

void MakeSources()
{
    OpenGenba = GenbaRecord{};
    WaterModule::WaterRecords.clear();
    for (int32_t side = 0; side < 2; ++side) {
        const int32_t index = WaterModule::NewWaterGauge(side == 0 ? QStringLiteral("W-1") : QStringLiteral("W-2"));
        WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
        record.Points.resize(size_t(Readings));
        for (int32_t i = 0; i < Readings; ++i)
            record.Points[size_t(i)] = {DateOf(i + side * Readings / 2), (i % 1000) * 0.01, QString()};
        record.PointCount = Readings;
        record.Loaded = true;
    }
}

void BM_Baseline_MergeSortedDates(benchmark::State& state)
{
    std::vector<double> one(static_cast<size_t>(Readings));
    std::vector<double> two(static_cast<size_t>(Readings));
    for (int32_t i = 0; i < Readings; ++i) {
        one[size_t(i)] = DateOf(i);
        two[size_t(i)] = DateOf(i + Readings / 2);
    }
    for (auto _ : state) {
        std::vector<double> merged;
        merged.reserve(one.size() + two.size());
        std::merge(one.begin(), one.end(), two.begin(), two.end(), std::back_inserter(merged));
        benchmark::DoNotOptimize(merged.data());
    }
}

void BM_CombineTwoWaterLevels(benchmark::State& state)
{
    MakeSources();
    for (auto _ : state) {
        if (DataCombinationModule::CombineWater(0, 1, 1, QStringLiteral("W-3")) != 0 ||
            WaterModule::WaterRecords.back().PointCount != Readings * 3 / 2)
            state.SkipWithError("the sets were not joined");
        state.PauseTiming();
        WaterModule::WaterRecords.pop_back();
        OpenGenba.NameList[KindWater].removeLast();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Baseline_MergeSortedDates)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CombineTwoWaterLevels)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FileModule::LoadDynaActive = false;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("x its baseline (merging the two sets' sorted dates)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
