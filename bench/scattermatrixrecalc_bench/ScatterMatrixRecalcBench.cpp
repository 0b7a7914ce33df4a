// Recalculates a 4 x 4 scatter matrix of ten years of hourly readings (the
// effective rainfall of an hourly rain gauge against the hourly level of a
// water gauge, 87,600 readings each) with one period over the whole term or
// five periods of two years, beside the 32 samplings of the cells' series once
// over the whole term. The cells share gauges as a matrix is meant to (cell
// (c, r): rain gauge r against water gauge c), or every cell has two of its
// own, so that no sampling of one cell serves another. Both are timed both timed in alternating rounds of the
// same run (the best of each kept). Goal: at most 2x. Counters: x_base is the
// recalculation over the baseline, samplings the series samplings of one
// recalculation, recalc_ms, base_ms.

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/correlation/SoukanAllModule3rd.h"
#include "analysis/matrix/CFigScatterMatrix.h"

#include "common/OleDate.h"
#include "files/InstrumentKind.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/HourlyGaugeSite.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <random>

namespace {

using namespace HourlyGaugeSite;

QString Name(char kind, int index)
{
    return QString(QChar::fromLatin1(kind)) + QString::number(index + 1);
}

void MakeSite()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    OpenEmptySite();
    std::mt19937 random(11);
    for (int g = 0; g < 16; ++g) {
        AddWater(Name('W', g), HourlyLevels(random)).InputInterval = IntervalHour;
        AddHourlyRain(Name('R', g), random);
    }
}

CDataScatter Series(int kind, const QString& name, int item)
{
    CDataScatter series;
    series.FileKind = kind;
    series.fileName = name;
    series.DataKind = item;
    return series;
}

// Every cell in use, `periods` periods splitting the ten years evenly.
void SetUpFigure(CFigScatterMatrix& figure, int periods, bool ownGauges)
{
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        const int cell = col * 4 + row;
        figure.ScatMatrix(0, col, row) = Series(KindRain, Name('R', ownGauges ? cell : row), 1);
        figure.ScatMatrix(1, col, row) = Series(KindWater, Name('W', ownGauges ? cell : col), 1);
    });
    const int years = 10 / periods;
    for (int p = 0; p < periods; ++p) {
        CScatterSpan span;
        span.SpanName = QStringLiteral("P%1").arg(p + 1);
        span.StaDate = *OleDate::FromParts(2010 + years * p, 1, 1);
        span.EndDate = *OleDate::FromParts(2009 + years * (p + 1), 12, 31);
        span.Color = int16_t(p);
        figure.mColSpan.push_back(span);
    }
}

void BM_Recalculate(benchmark::State& state)
{
    MakeSite();
    CFigScatterMatrix figure;
    SetUpFigure(figure, int(state.range(0)), state.range(1) != 0);
    ColElementScatter sampledX;
    ColElementScatter sampledY;
    const auto recalc = [&] { return SecondsOf([&] { figure.MustCalcCollelation(); }); };
    const auto sampleOnce = [&] {
        return SecondsOf([&] {
            // As a recalculation reads its series: inside one batch.
            EffectiveRainCache::Batch batch;
            CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
                SoukanAllModule3rd::SampleSeriesByKind(IntervalHour, 2, figure.ScatMatrix(0, col, row), NoDate,
                                                       NoDate, sampledX);
                SoukanAllModule3rd::SampleSeriesByKind(IntervalHour, 2, figure.ScatMatrix(1, col, row), NoDate,
                                                       NoDate, sampledY);
                benchmark::DoNotOptimize(sampledX.data());
                benchmark::DoNotOptimize(sampledY.data());
            });
        });
    };
    BestOfAlternatingRounds(1, recalc, sampleOnce); // warms both, the effective rainfall computed
    const int64_t before = SoukanAllModule3rd::SampleCount();
    figure.MustCalcCollelation();
    const int64_t samplings = SoukanAllModule3rd::SampleCount() - before;
    BestTimes best;
    for (auto _ : state)
        best = BestOfAlternatingRounds(5, recalc, sampleOnce);
    state.counters["x_base"] = best.Ratio();
    state.counters["recalc_ms"] = best.subject * 1E3;
    state.counters["base_ms"] = best.baseline * 1E3;
    state.counters["samplings"] = double(samplings);
    state.SetLabel(QStringLiteral("%1 periods, %2: %3x of 32 samplings, %4 samplings")
                       .arg(state.range(0))
                       .arg(state.range(1) != 0 ? QStringLiteral("own gauges") : QStringLiteral("shared gauges"))
                       .arg(best.Ratio(), 0, 'f', 3)
                       .arg(samplings)
                       .toStdString());
}

BENCHMARK(BM_Recalculate)->ArgsProduct({{1, 5}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(1);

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
