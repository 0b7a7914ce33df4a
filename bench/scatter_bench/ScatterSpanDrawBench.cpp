// Draws a period-split scatter figure of ten years of hourly pairs (87,600
// marks) split into five periods of five colours, each with its fitted line
// and its twelve monthly lines of the first year, on a screen image, a PDF
// page at 600 dpi and a DXF file, and reports each pass as a ratio of a bare
// QPainter::drawPolyline of the same points on the same kind of target, both
// timed in alternating rounds of the same run (the CAD pass also against the
// bare CAD writer of what it wrote). Goal: at most 2x.

#include "analysis/scatter/CFigScatterSpan.h"
#include "files/InstrumentKind.h"
#include "ScatterBenchPoints.h"
#include "support/AlternatingRounds.h"
#include "support/CadPassBench.h"
#include "support/PrintPassBench.h"
#include "support/ScreenSheet.h"

#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

// A namespace of its own: the scatter figure's benchmarks of this program may
// share a translation unit with these and use the same names.
namespace {
namespace span_draw {

using ScatterBenchPoints::EnterInstrument;
using ScatterBenchPoints::Label;

constexpr int32_t TenYearsOfHours = 87600;
constexpr int Periods = 5;

// Effective rain against a water level that rises less with every period, as
// a drainage boring loses its effect.
struct SpanOnSheet : ScreenSheet {
    CFigScatterSpan figure;
    QTemporaryDir dir;

    SpanOnSheet()
    {
        EnterInstrument(KindRain, QStringLiteral("R-1"));
        EnterInstrument(KindWater, QStringLiteral("W-1"));
        figure.SetLeft(5.0);
        figure.SetBottom(-240.0);
        figure.SetHeight(230.0);
        figure.ScatAxis(0).fileName = QStringLiteral("R-1");
        figure.ScatAxis(1).fileName = QStringLiteral("W-1");
        figure.isSubLine = FileTrue;
        std::mt19937 rng(20261221u);
        std::gamma_distribution<double> rain(0.6, 40.0);
        std::normal_distribution<double> noise(0.0, 0.3);
        const int32_t perPeriod = TenYearsOfHours / Periods;
        for (int k = 0; k < Periods; ++k) {
            CScatterSpan period;
            period.SpanName = QStringLiteral("期間%1").arg(k + 1);
            period.Color = int16_t(k + 9);
            period.KinjiFlg = FileTrue;
            period.DivType = 2;
            figure.mColSpan.push_back(period);
            ColElementScatter points;
            points.reserve(size_t(perPeriod));
            const double slope = 0.02 - 0.003 * k;
            for (int32_t i = 0; i < perPeriod; ++i) {
                const double r = std::min(rain(rng), 480.0);
                points.emplace_back(40000.0 + (k * perPeriod + i) / 24.0, r, 100.0 + slope * r + noise(rng));
            }
            figure.mColSpanData.push_back(std::move(points));
            CRegFormula line;
            line.Title = period.SpanName;
            line.analyzeA = slope;
            line.analyzeB = 100.0;
            line.analyzeR = 0.9;
            line.spanIndex = k + 1;
            for (int month = 1; month <= 12; ++month) {
                CRegFormula child = line;
                child.Title = QStringLiteral("%1年%2月").arg(2009 + 2 * k).arg(month);
                child.analyzeB += 0.1 * month;
                child.spanIndex = 0;
                line.ColRegFormula.push_back(child);
            }
            figure.mColRegFormula.push_back(std::move(line));
        }
        ScatterBenchPoints::SetFixedScale(figure.ScatAxis(0), 0.0, 500.0, 100.0, 20.0);
        ScatterBenchPoints::SetFixedScale(figure.ScatAxis(1), 98.0, 112.0, 2.0, 0.5);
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
        for (const ColElementScatter& list : figure.mColSpanData)
            ScatterBenchPoints::AppendPaperPoints(figure, list, points);
        return points;
    }
    std::vector<QPoint> ScreenPoints() const
    {
        return ScatterBenchPoints::ScreenPoints(PaperPoints(), view.Left, view.Top, PixelsPerMm);
    }
    std::vector<QPoint> PagePoints() const { return ScatterBenchPoints::PagePoints(PaperPoints()); }
    QString CadPath() const { return dir.filePath(QStringLiteral("scatterspan.dxf")); }
};

// Built on first use, while the application of the run exists, and never
// destroyed: its painter and fonts must not outlive the application.
SpanOnSheet& Sheet()
{
    static SpanOnSheet* sheet = new SpanOnSheet;
    return *sheet;
}

double ScreenPolylineSeconds(const std::vector<QPoint>& points)
{
    return ScatterBenchPoints::ScreenPolylineSeconds(Sheet().image, points);
}

void BM_SpanScreenPass_87600(benchmark::State& state)
{
    const std::vector<QPoint> points = Sheet().ScreenPoints();
    const auto pass = [] {
        Sheet().image.fill(Qt::white);
        Sheet().Draw();
    };
    ScatterBenchPoints::ReportScreenPass(state, pass, ScreenPolylineSeconds, points);
}

void BM_SpanPrintPass_87600(benchmark::State& state)
{
    const std::vector<std::vector<QPoint>> lines{Sheet().PagePoints()};
    const BestTimes best = ReportPrintPass(
        state, [] { PrintPass([](CViewInfo& paper) { Sheet().figure.Draw(paper, Sheet().graph, paper.rate()); }); },
        lines);
    Label(state, best.Ratio(), lines[0].size());
}

void BM_SpanCadPass_87600(benchmark::State& state)
{
    const std::vector<QPoint> points = Sheet().ScreenPoints();
    ReportCadPass(
        state, Sheet(), Sheet().CadPath(),
        [](CViewInfo& cadView) { Sheet().figure.Draw(cadView, Sheet().graph, 1.0); },
        [&] { return ScreenPolylineSeconds(points); }, QStringLiteral("%1 points").arg(points.size()));
}

BENCHMARK(BM_SpanScreenPass_87600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpanPrintPass_87600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpanCadPass_87600)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace span_draw
} // namespace
