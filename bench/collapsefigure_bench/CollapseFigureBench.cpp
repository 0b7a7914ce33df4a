// The failure-prediction figure's screen paint of 10⁵ and 10⁶ readings (list
// 4, the measured displacement), first painted with the drawing cache on and
// then replayed from its recording, each against a bare
// QPainter::drawPolyline of the same points, timed in alternating rounds of
// the same run. Goal: each at most 2x its baseline.

#include "analysis/collapse/CFigCollapse.h"

#include "common/Values.h"
#include "document/CacheModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/ScreenSheet.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

// Sets a figure's paint time beside a plain QPainter line through the same pixels. CollapseSheet
// owns the figure and its readings; Report refills it, draws once to make the recording, works out
// the pixel points and only then times the two sides. The benchmarks share one sheet through
// Sheet, so a run has to replace the readings and recording left by the one before. The
// drawing-cache switch lives outside the sheet and must be on before that first draw.
constexpr double FirstDay = 45000.0;

struct CollapseSheet : ScreenSheet {
    CFigCollapse figure;

    CollapseSheet()
    {
        ExpandModule::NewExpandGauge(QStringLiteral("S"));
        figure.fileName = QStringLiteral("S");
        figure.SetLeft(5.0);
        figure.SetBottom(-245.0);
        figure.SetHeight(240.0);
        figure.LineData(CollapseGraphMeasured).LMark = 0;
    }
    // `count` readings of a random walk over 100 days, and a scale holding them.
    void Fill(int64_t count)
    {
        // The fixed seed gives the same walk for the same count, so repeated runs paint the same
        // line.
        std::mt19937 random(29);
        std::normal_distribution<double> step(0.0, 1.0);
        ColElementScatter points;
        points.reserve(size_t(count));
        double value = 0.0;
        for (int64_t i = 0; i < count; ++i) {
            value += step(random);
            points.emplace_back(FirstDay + 100.0 * double(i) / double(count), value, MissingValue);
        }
        // Starting both bounds at 0 keeps 0 on the scale, and the margin of 1 added below makes
        // the range at least 2, so Points never divides by zero: values from -3 to 7 give a scale
        // from -4 to 8. The loop must come before the points are moved into the figure.
        double low = 0.0;
        double high = 0.0;
        for (const CElementScatter& p : points) {
            low = std::min(low, p.DataX);
            high = std::max(high, p.DataX);
        }
        figure.SetCollapseDataArray(CollapseSeriesAllReadings, std::move(points));
        figure.SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMax, high + 1.0);
        figure.SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMin, low - 1.0);
        graph.DateStart = FirstDay - 1.0;
        graph.DateEnd = FirstDay + 101.0;
    }
    void Draw()
    {
        figure.Draw(view, graph, view.rate());
        // An image takes one active painter at a time, and the baseline opens its own on this one.
        surface.End();
    }
    std::vector<QPoint> Points() const
    {
        const double x0 = figure.Left() + graph.WidthTitle();
        const double x1 = figure.Right() - graph.WidthLegend();
        const double top = figure.MemoriValue(CollapseAxisDisplacement, CollapseScaleMax);
        const double bottom = figure.MemoriValue(CollapseAxisDisplacement, CollapseScaleMin);
        std::vector<QPoint> out;
        for (const CElementScatter& p : figure.CollapseDataArray(CollapseSeriesAllReadings)) {
            // A reading at 45000.0 is one day into an axis of 102 days, so it falls 1/102 of the
            // way from x0 to x1.
            const double x = x0 + (p.PlotDate - graph.DateStart) * (x1 - x0) / (graph.DateEnd - graph.DateStart);
            const double y = figure.Bottom() + (p.DataX - bottom) * (figure.Top() - figure.Bottom()) / (top - bottom);
            // Sheet heights grow upwards and image rows downwards, hence the minus: a reading at
            // the scale's minimum has y = -245 and lands on row 245 * PixelsPerMm.
            out.emplace_back(int(std::lround(x * PixelsPerMm)), int(std::lround(-y * PixelsPerMm)));
        }
        return out;
    }
};

// Report uses this without a null check, so it must be set before a benchmark runs; main hands it
// to RunWithFixture.
CollapseSheet* Sheet = nullptr;

void Report(benchmark::State& state, bool replay)
{
    UseDrawingCache = true;
    Sheet->Fill(state.range(0));
    Sheet->figure.CacheClear();
    Sheet->Draw();
    // With no recording, a replay would have nothing to replay and its ratio would mean something
    // else, so the run stops with an error.
    if (!Sheet->figure.Cache(CollapseGraphMeasured).IsCache()) {
        state.SkipWithError("nothing recorded");
        return;
    }
    const std::vector<QPoint> points = Sheet->Points();
    const auto pass = [replay] {
        // The cache stays on, so clearing it makes the pass draw from the readings and record
        // again; a replay keeps the recording made above.
        if (!replay)
            Sheet->figure.CacheClear();
        Sheet->image.fill(Qt::white);
        Sheet->Draw();
    };
    // Clearing the image is timed here as it is in the pass. The painter ends with the lambda,
    // which frees the image for the next pass.
    const auto baseline = [&] {
        Sheet->image.fill(Qt::white);
        QPainter painter(&Sheet->image);
        painter.setPen(QPen(Qt::black, 0));
        painter.drawPolyline(points.data(), int(points.size()));
    };
    for (auto _ : state)
        pass();
    const BestTimes best = BestOfAlternatingRounds(
        3, [&] { return SecondsOf(pass); }, [&] { return SecondsOf(baseline); });
    // Switched off only after the rounds, since the passes in them still depend on it.
    UseDrawingCache = false;
    state.counters["x_base"] = best.Ratio();
    state.counters["pass_ms"] = best.subject * 1e3;
    state.counters["base_ms"] = best.baseline * 1e3;
}

void BM_FirstScreenPaint(benchmark::State& state)
{
    Report(state, false);
}

void BM_ScreenRepaintFromRecording(benchmark::State& state)
{
    Report(state, true);
}

BENCHMARK(BM_FirstScreenPaint)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenRepaintFromRecording)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithFixture<QGuiApplication>(argc, argv, Sheet);
}
