// The tertiary-creep scan (CCollapseEstimateCalculator::CalcCollapseTime on an
// accelerating extensometer, pick included) over 10³, 10⁴ and 10⁵ readings
// with 250 trials and 10⁴ readings with 9,999 trials, each beside one bare
// pass of the same logarithms and sums over plain arrays, timed in alternating
// rounds in the same run (the best of each kept).
// Counters: x_base is the scan's time over the baseline's; case_ms, base_ms;
// heap_mb the heap the calculator holds after the scan (its peak: nothing
// larger is made on the way), base_heap_mb the baseline's arrays, x_heap their
// ratio, and peak_rss_mb of the process.

#include "analysis/collapse/CCollapseEstimateCalculator.h"

#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/timeseries/ExpandModule.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr double Base = 45000.0;
constexpr double Step = 10.0 / 1440.0;

double HeapMb()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

double PeakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// An extensometer of `n` ten-minute readings that accelerate towards failure a
// little after the last one, with some noise.
QString MakeGauge(int n)
{
    const QString name = QStringLiteral("E%1").arg(n);
    if (ExpandModule::FindExpandGauge(name, false) >= 0)
        return name;
    ExpandGaugeRecord& gauge = ExpandGauges[size_t(ExpandModule::NewExpandGauge(name))];
    std::mt19937 random{uint32_t(n)};
    std::normal_distribution<double> noise(0.0, 0.01);
    const double failure = Base + (n + 5) * Step;
    for (int j = 0; j < n; ++j) {
        const double t = Base + j * Step;
        gauge.Points.push_back({t, -2.0 * std::log(failure - t) + noise(random), {}});
    }
    gauge.PointCount = n;
    return name;
}

// The same logarithms and sums as the scan, over the values and dates alone.
double BarePass(const std::vector<double>& x, const std::vector<double>& t, int trials)
{
    double sx = 0, sxx = 0;
    for (double v : x) {
        sx += v;
        sxx += v * v;
    }
    double best = -1;
    for (int k = 0; k < trials; ++k) {
        const double tr = t.back() + (k + 1) * Step;
        double sy = 0, sxy = 0, syy = 0;
        for (size_t j = 0; j < x.size(); ++j) {
            const double y = std::log(tr - t[j]);
            sy += y;
            sxy += x[j] * y;
            syy += y * y;
        }
        const double n = double(x.size());
        const double r = (n * sxy - sx * sy) / std::sqrt((n * syy - sy * sy) * (n * sxx - sx * sx));
        best = std::max(best, std::fabs(r));
    }
    return best;
}

void TertiaryScan(benchmark::State& state)
{
    FileModule::LoadDynaActive = false;
    const int n = int(state.range(0));
    const int trials = int(state.range(1));
    const QString name = MakeGauge(n);
    const ExpandGaugeRecord& gauge = ExpandGauges[size_t(ExpandModule::FindExpandGauge(name, false))];

    double heap = 0;
    double baseHeap = 0;
    auto timeCase = [&] {
        const double before = HeapMb();
        auto calc = std::make_unique<CCollapseEstimateCalculator>();
        calc->SetDataType(5);
        calc->SetDataName(name);
        calc->SetBeginCreepDataTime(Base);
        calc->SetCalcIntervalDateTime(Step);
        calc->SetMaxCalcCount(int16_t(trials));
        const double seconds = SecondsOf([&] { benchmark::DoNotOptimize(calc->CalcCollapseTime()); });
        heap = HeapMb() - before;
        return seconds;
    };
    auto timeBaseline = [&] {
        const double before = HeapMb();
        std::vector<double> x, t;
        x.reserve(size_t(n));
        t.reserve(size_t(n));
        for (const ObservationPoint& p : gauge.Points) {
            x.push_back(p.value);
            t.push_back(p.date);
        }
        baseHeap = HeapMb() - before;
        return SecondsOf([&] { benchmark::DoNotOptimize(BarePass(x, t, trials)); });
    };
    BestTimes best;
    for (auto _ : state)
        best = BestOfAlternatingRounds(trials * n > 10'000'000 ? 3 : 10, timeCase, timeBaseline);
    state.counters["x_base"] = best.Ratio();
    state.counters["case_ms"] = best.subject * 1E3;
    state.counters["base_ms"] = best.baseline * 1E3;
    state.counters["heap_mb"] = heap;
    state.counters["base_heap_mb"] = baseHeap;
    state.counters["x_heap"] = heap / baseHeap;
    state.counters["peak_rss_mb"] = PeakRssMb();
}

} // namespace

BENCHMARK(TertiaryScan)
    ->Args({1000, 250})
    ->Args({10000, 250})
    ->Args({100000, 250})
    ->Args({10000, 9999})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    OpenGenba = GenbaRecord{};
    return RunBenchmarks(argc, argv);
}
