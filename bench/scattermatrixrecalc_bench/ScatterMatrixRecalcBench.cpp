// Recalculates a 4 x 4 scatter matrix of ten years of hourly readings (the
// effective rainfall of an hourly rain gauge against the hourly level of a
// water gauge, 87,600 readings each) with one period over the whole term or
// five periods of two years, beside the 32 samplings of the cells' series once
// over the whole term. The cells share gauges as a matrix is meant to (cell
// (c, r): rain gauge r against water gauge c), or every cell has two of its
// own, so that no sampling of one cell serves another. The divided cases fit
// the five periods with a line per calendar year. Both are timed in
// alternating rounds of the same run (the best of each kept). Goal: at most
// 2x. Counters: x_base is the recalculation over the baseline, samplings the
// series samplings of one recalculation, fresh those of them not cut out of a
// kept sampling, recalc_ms, base_ms.

#include "MatrixGaugeSite.h"

#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

using namespace MatrixGaugeSite;

void BM_Recalculate(benchmark::State& state)
{
    MakeSite();
    CFigScatterMatrix figure;
    SetUpFigure(figure, int(state.range(0)), state.range(1) != 0, int32_t(state.range(2)));
    const auto recalc = [&] { return SecondsOf([&] { figure.MustCalcCollelation(); }); };
    const auto sampleOnce = [&] { return SecondsOf([&] { SampleEveryCellOnce(figure); }); };
    BestOfAlternatingRounds(1, recalc, sampleOnce); // warms both, the effective rainfall computed
    const int64_t before = SoukanAllModule3rd::SampleCount();
    const int64_t freshBefore = SoukanAllModule3rd::FreshSampleCount();
    figure.MustCalcCollelation();
    const int64_t samplings = SoukanAllModule3rd::SampleCount() - before;
    const int64_t fresh = SoukanAllModule3rd::FreshSampleCount() - freshBefore;
    BestTimes best;
    for (auto _ : state)
        best = BestOfAlternatingRounds(5, recalc, sampleOnce);
    state.counters["x_base"] = best.Ratio();
    state.counters["recalc_ms"] = best.subject * 1E3;
    state.counters["base_ms"] = best.baseline * 1E3;
    state.counters["samplings"] = double(samplings);
    state.counters["fresh"] = double(fresh);
    state.SetLabel(QStringLiteral("%1 periods%2, %3: %4x of 32 samplings, %5 samplings, %6 of them fresh")
                       .arg(state.range(0))
                       .arg(state.range(2) != 0 ? QStringLiteral(" by year") : QString())
                       .arg(state.range(1) != 0 ? QStringLiteral("own gauges") : QStringLiteral("shared gauges"))
                       .arg(best.Ratio(), 0, 'f', 3)
                       .arg(samplings)
                       .arg(fresh)
                       .toStdString());
}

BENCHMARK(BM_Recalculate)
    ->ArgsProduct({{1, 5}, {0, 1}, {0}})
    ->Args({5, 0, 1})
    ->Args({5, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    DefaultToOffscreen();
    // Large blocks come from the heap, not from fresh pages each time, so that
    // neither side pays the kernel's page faults by turns.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    QApplication app(argc, argv); // the figure's fonts and the settings dialog
    return RunBenchmarks(argc, argv);
}
