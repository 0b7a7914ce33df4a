// Recalculates a period-split scatter figure of ten years of hourly readings
// (effective rainfall of an hourly rain gauge against an hourly water level,
// 87,600 readings each) with five periods of two years, each fitted without
// division, per calendar year and per calendar month, beside sampling both
// series once over the whole term, both timed in alternating rounds of the
// same run (the best of each kept). Goal: at most 2x. Counters: x_base is the
// recalculation over the baseline, samplings the series samplings of one
// recalculation (two per period and per child range), recalc_ms, base_ms.

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/correlation/SoukanAllModule3rd.h"
#include "analysis/scatter/CFigScatterSpan.h"

#include "common/OleDate.h"
#include "files/InstrumentKind.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/HourlyGaugeSite.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cmath>
#include <random>

namespace {

using namespace HourlyGaugeSite;

constexpr int Periods = 5;

void MakeSite()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    OpenEmptySite();
    std::mt19937 random(11);
    AddWater(QStringLiteral("W"), HourlyLevels(random)).InputInterval = IntervalHour;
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

// Effective rainfall (X) against the water level (Y) in five periods of two
// years each, every one fitted and divided by `divType`.
void SetUpFigure(CFigScatterSpan& figure, int32_t divType)
{
    figure.SetScatAxis(0, Series(KindRain, "R", 1));
    figure.SetScatAxis(1, Series(KindWater, "W", 1));
    for (int p = 0; p < Periods; ++p) {
        CScatterSpan span;
        span.SpanName = QStringLiteral("P%1").arg(p + 1);
        span.StaDate = *OleDate::FromParts(2010 + 2 * p, 1, 1);
        span.EndDate = *OleDate::FromParts(2011 + 2 * p, 12, 31);
        span.KinjiFlg = FileTrue;
        span.DivType = divType;
        span.Color = int16_t(p);
        figure.mColSpan.push_back(span);
    }
}

void BM_Recalculate(benchmark::State& state)
{
    MakeSite();
    CFigScatterSpan figure;
    SetUpFigure(figure, int32_t(state.range(0)));
    const CDataScatter x = figure.ScatAxis(0);
    const CDataScatter y = figure.ScatAxis(1);
    ColElementScatter sampledX;
    ColElementScatter sampledY;
    const auto recalc = [&] { return SecondsOf([&] { figure.MustCalcCollelation(); }); };
    const auto sampleOnce = [&] {
        return SecondsOf([&] {
            // As a recalculation reads its series: inside one batch.
            EffectiveRainCache::Batch batch;
            SoukanAllModule3rd::SampleSeriesByKind(IntervalHour, 2, x, NoDate, NoDate, sampledX);
            SoukanAllModule3rd::SampleSeriesByKind(IntervalHour, 2, y, NoDate, NoDate, sampledY);
            benchmark::DoNotOptimize(sampledX.data());
            benchmark::DoNotOptimize(sampledY.data());
        });
    };
    BestOfAlternatingRounds(1, recalc, sampleOnce); // warms both, the effective rainfall computed
    const int64_t before = SoukanAllModule3rd::SampleCount();
    figure.MustCalcCollelation();
    const int64_t samplings = SoukanAllModule3rd::SampleCount() - before;
    BestTimes best;
    for (auto _ : state)
        best = BestOfAlternatingRounds(7, recalc, sampleOnce);
    state.counters["x_base"] = best.Ratio();
    state.counters["recalc_ms"] = best.subject * 1E3;
    state.counters["base_ms"] = best.baseline * 1E3;
    state.counters["samplings"] = double(samplings);
    state.SetLabel(QStringLiteral("DivType %1: %2x of sampling both series once, %3 samplings")
                       .arg(state.range(0))
                       .arg(best.Ratio(), 0, 'f', 3)
                       .arg(samplings)
                       .toStdString());
}

BENCHMARK(BM_Recalculate)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    DefaultToOffscreen();
    // Large blocks come from the heap, not from fresh pages each time, so that
    // neither side pays the kernel's page faults by turns.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    QGuiApplication app(argc, argv); // the figure's fonts
    return RunBenchmarks(argc, argv);
}
