// Draws a period-split scatter figure of ten years of hourly pairs (87,600
// marks) split into five periods of five colours, each with its fitted line
// and its twelve monthly lines of the first year, on a screen image, a PDF
// page at 600 dpi and a DXF file, and reports each pass as a ratio of a bare
// QPainter::drawPolyline of the same points on the same kind of target, both
// timed in alternating rounds of the same run (the CAD pass also against the
// bare CAD writer of what it wrote). Goal: at most 2x.

#include "analysis/scatter/CFigScatterSpan.h"
#include "files/InstrumentKind.h"
#include "files/KindRegistry.h"
#include "support/AlternatingRounds.h"
#include "support/CadPassBench.h"
#include "support/PrintPassBench.h"
#include "support/ScreenSheet.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

// A namespace of its own: the scatter figure's benchmarks of this program may
// share a translation unit with these and use the same names.
namespace {
namespace span_draw {

constexpr int32_t TenYearsOfHours = 87600;
constexpr int Periods = 5;

void EnterInstrument(int kind, const QString& name)
{
    KindDescriptor descriptor;
    descriptor.Find = [name](const QString& n, bool) { return n == name ? 0 : -1; };
    descriptor.Read = [](BinaryReader&, int32_t, const QString&, const QString&) { return true; };
    KindRegistry::Register(kind, std::move(descriptor));
}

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
        SetScale(figure.ScatAxis(0), 0.0, 500.0, 100.0, 20.0);
        SetScale(figure.ScatAxis(1), 98.0, 112.0, 2.0, 0.5);
        Draw();
    }

    // Fixed scales: the drawing is timed, not the automatic scales.
    static void SetScale(CDataScatter& s, double min, double max, double pitch, double sub)
    {
        s.AutoDataMin = s.AutoDataMax = s.AutoDataMiddle = s.AutoDataPitch = s.AutoDataSubPitch = FileFalse;
        s.DataMin = min;
        s.DataMax = max;
        s.DataMiddle = min;
        s.DataPitch = pitch;
        s.DataSubPitch = sub;
    }

    void Draw()
    {
        figure.Draw(view, graph, view.rate());
        surface.End(); // frees the image for the baseline's painter
    }

    // The pairs' paper points, as the figure places them.
    std::vector<QPointF> PaperPoints() const
    {
        const ScatterLayout::PlotArea a = figure.PlotArea();
        const CDataScatter& x = figure.ScatAxis(0);
        const CDataScatter& y = figure.ScatAxis(1);
        std::vector<QPointF> points;
        for (const ColElementScatter& list : figure.mColSpanData)
            for (const CElementScatter& p : list)
                points.emplace_back((p.DataX - x.DataMin) / x.GetRange() * a.Width + a.Left,
                                    (p.DataY - y.DataMin) / y.GetRange() * a.Height + a.Bottom);
        return points;
    }
    std::vector<QPoint> ScreenPoints() const
    {
        std::vector<QPoint> points;
        for (const QPointF& p : PaperPoints())
            points.emplace_back(int(std::lround((p.x() - view.Left) * PixelsPerMm)),
                                int(std::lround((view.Top - p.y()) * PixelsPerMm)));
        return points;
    }
    // In the printer's 0.1 mm units from the paper's top left corner.
    std::vector<QPoint> PagePoints() const
    {
        std::vector<QPoint> points;
        for (const QPointF& p : PaperPoints())
            points.emplace_back(int(std::lround(p.x() * 10.0)), int(std::lround(-p.y() * 10.0)));
        return points;
    }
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
    Sheet().image.fill(Qt::white);
    return SecondsOf([&] {
        QPainter painter(&Sheet().image);
        painter.setPen(QPen(Qt::black, 0));
        painter.drawPolyline(points.data(), int(points.size()));
    });
}

void Label(benchmark::State& state, double ratio, size_t points)
{
    state.SetLabel(
        QStringLiteral("%1x of QPainter::drawPolyline of %2 points").arg(ratio, 0, 'f', 3).arg(points).toStdString());
}

void BM_SpanScreenPass_87600(benchmark::State& state)
{
    const std::vector<QPoint> points = Sheet().ScreenPoints();
    const auto pass = [] {
        Sheet().image.fill(Qt::white);
        Sheet().Draw();
    };
    for (auto _ : state)
        pass();
    const BestTimes best =
        BestOfAlternatingRounds(5, [&] { return SecondsOf(pass); }, [&] { return ScreenPolylineSeconds(points); });
    state.counters["x_polyline"] = best.Ratio();
    state.counters["pass_ms"] = best.subject * 1e3;
    state.counters["polyline_ms"] = best.baseline * 1e3;
    Label(state, best.Ratio(), points.size());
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
