// The daily conversion of ten years of 10-minute readings (525,600; and a
// hundred years, for the growth: a year's readings would stay in the cache
// from one pass to the next, where ten years' cannot), each case beside a
// baseline measured in the same run: one pass summing the same
// readings' values, one column (an other-series instrument, by mean and by
// the reading nearest to an hour), then three columns (a GPS point, whose
// conversion groups X, Y and Z). The ratio is per column of work: the goal is
// 2 or less.

#include "support/RatioReporter.h"

#include "exchange/derived/DataConvertModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/GpsGaugeRecord.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/OtherGaugeRecord.h"
#include "instruments/timeseries/OtherModule.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <utility>

namespace {

constexpr int32_t TenYears = 525600;
constexpr int32_t HundredYears = 5256000;

// The readings end on the same day whatever their number, within the years
// the program keeps.
double ReadingDate(int32_t i, int32_t readings)
{
    return 40000 + (i - (readings - TenYears)) / 144.0;
}

void FillOther(int32_t readings)
{
    OpenGenba = GenbaRecord{};
    OtherGauges.clear();
    GpsGauges.clear(); // one series of a hundred years at a time
    OtherGauges.clear();
    OtherGaugeRecord& record = OtherGauges[size_t(OtherModule::NewOtherGauge(QStringLiteral("O")))];
    record.InpType = 2;
    record.Points.resize(size_t(readings) + 1);
    for (int32_t i = 0; i < readings; ++i)
        record.Points[size_t(i)] = ObservationPoint{ReadingDate(i, readings), (i % 1000) * 0.125, QString()};
    record.PointCount = readings;
}

void FillGps(int32_t readings)
{
    OpenGenba = GenbaRecord{};
    OtherGauges.clear();
    GpsGauges.clear();
    GpsGaugeRecord& record = GpsGauges[size_t(GpsModule::NewGpsGauge(QStringLiteral("G")))];
    record.InpType = 2;
    record.Points.resize(size_t(readings) + 1);
    for (int32_t i = 0; i < readings; ++i)
        record.Points[size_t(i)] =
            GpsObservationPoint{ReadingDate(i, readings), i * 0.001, -i * 0.002, double(5 + i % 7), {}};
    record.PointCount = readings;
}

void BM_Baseline_SumOneColumn(benchmark::State& state)
{
    const auto readings = int32_t(state.range(0));
    FillOther(readings);
    const std::vector<ObservationPoint>& points = OtherGauges[0].Points;
    for (auto _ : state) {
        double sum = 0;
        for (int32_t i = 0; i < readings; ++i)
            sum += points[size_t(i)].value;
        benchmark::DoNotOptimize(sum);
    }
}

// The new set is taken out again after each conversion, so each starts alike.
void RemoveMadeOther()
{
    OtherModule::RemoveOtherRow(1);
}

void BM_DailyOtherByMean(benchmark::State& state)
{
    FillOther(int32_t(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DataConvertModule::ConvertOtherToDaily(0, 0, 0, QStringLiteral("D"), 0));
        state.PauseTiming();
        RemoveMadeOther();
        state.ResumeTiming();
    }
}

void BM_DailyOtherNearestHour(benchmark::State& state)
{
    FillOther(int32_t(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DataConvertModule::ConvertOtherToDaily(0, 1, 0, QStringLiteral("D"), 12));
        state.PauseTiming();
        RemoveMadeOther();
        state.ResumeTiming();
    }
}

void BM_Baseline_SumThreeColumns(benchmark::State& state)
{
    const auto readings = int32_t(state.range(0));
    FillGps(readings);
    const std::vector<GpsObservationPoint>& points = GpsGauges[0].Points;
    for (auto _ : state) {
        double x = 0, y = 0, z = 0;
        for (int32_t i = 0; i < readings; ++i) {
            x += points[size_t(i)].X;
            y += points[size_t(i)].Y;
            z += points[size_t(i)].Z;
        }
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        benchmark::DoNotOptimize(z);
    }
}

void BM_DailyGpsByMean(benchmark::State& state)
{
    FillGps(int32_t(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DataConvertModule::ConvertGpsToDaily(0, 0, 0, QStringLiteral("D"), 0));
        state.PauseTiming();
        GpsModule::RemoveGpsRow(1);
        state.ResumeTiming();
    }
}

// Per size, each case after the baseline it is compared with.
void Register(int32_t readings)
{
    const std::pair<const char*, void (*)(benchmark::State&)> cases[] = {
        {"BM_Baseline_SumOneColumn", BM_Baseline_SumOneColumn},
        {"BM_DailyOtherByMean", BM_DailyOtherByMean},
        {"BM_DailyOtherNearestHour", BM_DailyOtherNearestHour},
        {"BM_Baseline_SumThreeColumns", BM_Baseline_SumThreeColumns},
        {"BM_DailyGpsByMean", BM_DailyGpsByMean},
    };
    for (const auto& [name, run] : cases)
        benchmark::RegisterBenchmark(name, run)->Arg(readings)->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Register(TenYears);
    Register(HundredYears);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("x its baseline (one pass summing the same readings' values, as many columns)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
