// Draws a scatter figure of ten years of hourly pairs (87,600 marks) on a
// screen image, a PDF page at 600 dpi and a DXF file, and reports each pass as
// a ratio of a bare QPainter::drawPolyline of the same points on the same kind
// of target, both timed in alternating rounds of the same run (the CAD pass
// also against the bare CAD writer of what it wrote). Goal: at most 2x.
// Beside them, a figure whose stored pitches are 1E-12 over ±99999.99 with
// grid lines on, against the same figure with sound pitches: it must draw in
// about the same time, not loop.

#include "analysis/scatter/CFigScatter.h"
#include "files/InstrumentKind.h"
#include "files/KindRegistry.h"
#include "ScatterBenchPoints.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/CadPassBench.h"
#include "support/PrintPassBench.h"
#include "support/ScreenSheet.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using ScatterBenchPoints::EnterInstrument;
using ScatterBenchPoints::Label;

constexpr int32_t TenYearsOfHours = 87600;

// A water level that follows the rain with noise: the cloud of a wet slope.
ColElementScatter Pairs()
{
    std::mt19937 rng(20261220u);
    std::gamma_distribution<double> rain(0.6, 40.0);
    std::normal_distribution<double> noise(0.0, 0.3);
    ColElementScatter points;
    points.reserve(TenYearsOfHours);
    for (int32_t i = 0; i < TenYearsOfHours; ++i) {
        const double r = std::min(rain(rng), 480.0);
        points.emplace_back(40000.0 + i / 24.0, 2.0 + r / 60.0 + noise(rng), r);
    }
    return points;
}

struct ScatterOnSheet : ScreenSheet {
    CFigScatter figure;
    QTemporaryDir dir;

    ScatterOnSheet()
    {
        KindRegistry::Reset();
        EnterInstrument(KindWater, QStringLiteral("W-1"));
        EnterInstrument(KindRain, QStringLiteral("R-1"));
        figure.SetLeft(5.0);
        figure.SetBottom(-240.0);
        figure.SetHeight(230.0);
        figure.ScatAxis(0).FileKind = KindWater;
        figure.ScatAxis(0).fileName = QStringLiteral("W-1");
        figure.ScatAxis(1).FileKind = KindRain;
        figure.ScatAxis(1).fileName = QStringLiteral("R-1");
        figure.samplingArray = Pairs();
        figure.isSubLine = FileTrue;
        figure.CalcMemori();
        Draw();
    }

    void Draw()
    {
        figure.Draw(view, graph, view.rate());
        surface.End(); // frees the image for the baseline's painter
    }

    std::vector<QPointF> PaperPoints() const
    {
        std::vector<QPointF> points;
        ScatterBenchPoints::AppendPaperPoints(figure, figure.samplingArray, points);
        return points;
    }
    std::vector<QPoint> ScreenPoints() const
    {
        return ScatterBenchPoints::ScreenPoints(PaperPoints(), view.Left, view.Top, PixelsPerMm);
    }
    std::vector<QPoint> PagePoints() const { return ScatterBenchPoints::PagePoints(PaperPoints()); }
    QString CadPath() const { return dir.filePath(QStringLiteral("scatter.dxf")); }
};

ScatterOnSheet* Sheet = nullptr;

double ScreenPolylineSeconds(const std::vector<QPoint>& points)
{
    return ScatterBenchPoints::ScreenPolylineSeconds(Sheet->image, points);
}

void BM_ScreenPass_87600(benchmark::State& state)
{
    const std::vector<QPoint> points = Sheet->ScreenPoints();
    const auto pass = [] {
        Sheet->image.fill(Qt::white);
        Sheet->Draw();
    };
    ScatterBenchPoints::ReportScreenPass(state, pass, ScreenPolylineSeconds, points);
}

void BM_PrintPass_87600(benchmark::State& state)
{
    const std::vector<std::vector<QPoint>> lines{Sheet->PagePoints()};
    const BestTimes best = ReportPrintPass(
        state, [] { PrintPass([](CViewInfo& paper) { Sheet->figure.Draw(paper, Sheet->graph, paper.rate()); }); },
        lines);
    Label(state, best.Ratio(), lines[0].size());
}

void BM_CadPass_87600(benchmark::State& state)
{
    const std::vector<QPoint> points = Sheet->ScreenPoints();
    ReportCadPass(
        state, *Sheet, Sheet->CadPath(), [](CViewInfo& cadView) { Sheet->figure.Draw(cadView, Sheet->graph, 1.0); },
        [&] { return ScreenPolylineSeconds(points); }, QStringLiteral("%1 points").arg(points.size()));
}

// The stored pitches of 1E-12 draw error texts in place of scales: the pass
// costs what a pass with sound scales costs.
void BM_ScreenPass_Pitch1E12(benchmark::State& state)
{
    CFigScatter& figure = Sheet->figure;
    std::vector<CDataScatter> sound{figure.ScatAxis(0), figure.ScatAxis(1)};
    ColElementScatter points;
    points.swap(figure.samplingArray);
    figure.samplingArray = {points.begin(), points.begin() + 100};
    const auto pass = [] {
        Sheet->image.fill(Qt::white);
        Sheet->Draw();
    };
    const auto withPitch = [&](double pitch) {
        for (int16_t j = 0; j < 2; ++j) {
            CDataScatter& s = figure.ScatAxis(j);
            s.DataMin = -99999.99;
            s.DataMax = 99999.99;
            s.DataMiddle = 0.0;
            s.DataPitch = pitch;
            s.DataSubPitch = pitch;
        }
    };
    withPitch(1E-12);
    for (auto _ : state)
        pass();
    const BestTimes best = BestOfAlternatingRounds(
        5,
        [&] {
            withPitch(1E-12);
            return SecondsOf(pass);
        },
        [&] {
            withPitch(50000.0);
            return SecondsOf(pass);
        });
    state.counters["x_sound_pitch"] = best.Ratio();
    state.counters["pass_ms"] = best.subject * 1e3;
    state.SetLabel(QStringLiteral("%1x of the same figure with a pitch of 50000").arg(best.Ratio(), 0, 'f', 3)
                       .toStdString());
    figure.SetScatAxis(0, sound[0]);
    figure.SetScatAxis(1, sound[1]);
    figure.samplingArray.swap(points);
}

BENCHMARK(BM_ScreenPass_87600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPass_87600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CadPass_87600)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ScreenPass_Pitch1E12)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The CAD control has a window.
    return RunWithFixture<QApplication>(argc, argv, Sheet);
}
