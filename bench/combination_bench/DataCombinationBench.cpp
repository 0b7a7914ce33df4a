// Joining two water levels that overlap by half (of 500,000 readings each:
// 250,000 shared dates; and a tenth of that, for the growth), against merging
// their sorted dates into one list, measured in the same run. The joined set
// keeps whole readings of 40 bytes where the dates are 8, so a second
// baseline does the bare work the join cannot avoid: merging the same
// readings, the preferred one kept on a shared date, into a list of kept
// readings.

#include "support/AlternatingRounds.h"
#include "support/RatioReporter.h"

#include "exchange/derived/DataCombinationModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/water/WaterModule.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// Ten-minute readings; the second set starts halfway through the first.
double DateOf(int32_t i)
{
    return 43000 + i / 144.0;
}

void MakeSources(int32_t readings)
{
    OpenGenba = GenbaRecord{};
    WaterModule::WaterRecords.clear();
    for (int32_t side = 0; side < 2; ++side) {
        const int32_t index = WaterModule::NewWaterGauge(side == 0 ? QStringLiteral("W-1") : QStringLiteral("W-2"));
        WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
        record.Points.resize(size_t(readings));
        for (int32_t i = 0; i < readings; ++i)
            record.Points[size_t(i)] = {DateOf(i + side * readings / 2), (i % 1000) * 0.01, QString()};
        record.PointCount = readings;
        record.Loaded = true;
    }
}

void BM_Baseline_MergeSortedDates(benchmark::State& state)
{
    const auto readings = int32_t(state.range(0));
    std::vector<double> one(static_cast<size_t>(readings));
    std::vector<double> two(static_cast<size_t>(readings));
    for (int32_t i = 0; i < readings; ++i) {
        one[size_t(i)] = DateOf(i);
        two[size_t(i)] = DateOf(i + readings / 2);
    }
    for (auto _ : state) {
        std::vector<double> merged;
        merged.reserve(one.size() + two.size());
        std::merge(one.begin(), one.end(), two.begin(), two.end(), std::back_inserter(merged));
        benchmark::DoNotOptimize(merged.data());
    }
}

// One join, timed; the new set is taken out again untimed.
double TimeOneJoin(int32_t readings)
{
    bool joined = false;
    const double seconds = SecondsOf([&] {
        joined = DataCombinationModule::CombineWater(0, 1, 1, QStringLiteral("W-3")) == 0 &&
                 WaterModule::WaterRecords.back().PointCount == readings * 3 / 2;
    });
    WaterModule::WaterRecords.pop_back();
    OpenGenba.NameList[KindWater].removeLast();
    return joined ? seconds : -1;
}

void BM_CombineTwoWaterLevels(benchmark::State& state)
{
    const auto readings = int32_t(state.range(0));
    MakeSources(readings);
    for (auto _ : state) {
        if (DataCombinationModule::CombineWater(0, 1, 1, QStringLiteral("W-3")) != 0 ||
            WaterModule::WaterRecords.back().PointCount != readings * 3 / 2)
            state.SkipWithError("the sets were not joined");
        state.PauseTiming();
        WaterModule::WaterRecords.pop_back();
        OpenGenba.NameList[KindWater].removeLast();
        state.ResumeTiming();
    }
}

// The join beside merging the same readings into kept readings, in
// alternating rounds; x_kept_readings is its ratio.
void BM_CombineBesideKeptReadings(benchmark::State& state)
{
    const auto readings = int32_t(state.range(0));
    MakeSources(readings);
    // Copies: each join moves the table of water levels.
    const std::vector<ObservationPoint> one = WaterModule::WaterRecords[0].Points;
    const std::vector<ObservationPoint> two = WaterModule::WaterRecords[1].Points;
    const auto byDate = [](const ObservationPoint& a, const ObservationPoint& b) { return a.date < b.date; };
    const auto keep = [&] {
        return SecondsOf([&] {
            std::vector<ObservationPoint> kept;
            kept.reserve(size_t(readings) * 3 / 2); // the joined set's room, as the join counts it
            std::set_union(one.begin(), one.end(), two.begin(), two.end(), std::back_inserter(kept), byDate);
            benchmark::DoNotOptimize(kept.data());
        });
    };
    const auto join = [&] { return TimeOneJoin(readings); };
    for (auto _ : state)
        if (join() < 0)
            state.SkipWithError("the sets were not joined");
    const BestTimes best = BestOfAlternatingRounds(10, join, keep);
    state.counters["x_kept_readings"] = best.Ratio();
    state.counters["join_ms"] = best.subject * 1E3;
    state.counters["kept_readings_ms"] = best.baseline * 1E3;
}

// First, before any baseline, as it gives its own ratio; then per size each
// case after the baseline it is compared with.
BENCHMARK(BM_CombineBesideKeptReadings)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Baseline_MergeSortedDates)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_CombineTwoWaterLevels)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_Baseline_MergeSortedDates)->Arg(500000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CombineTwoWaterLevels)->Arg(500000)->Unit(benchmark::kMillisecond)->Iterations(20);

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
