// A long data series drawn through the line primitives onto a screen view over
// an image, beside QPainter::drawPolyline of the same points on the same image.
// The counter "x_baseline" is the series' time over the polyline's, both measured
// interleaved in the same run.
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/PaperModule.h"
#include "platform/PainterSurface.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/ScreenSheet.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointF>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int SeriesPoints = 1000000;
constexpr int ImageWidth = 2000;  // 200 mm at 10 pixels per millimetre
constexpr int ImageHeight = 1500; // 150 mm

struct Series {
    std::vector<QPointF> paper;  // millimetres, y up
    std::vector<QPoint> device;  // the same points as pixels
};

// A random walk of small steps over the view and a little beyond its edges, so
// that some segments are clipped.
const Series& TheSeries()
{
    static const Series series = [] {
        Series s;
        std::mt19937 rng(4711);
        std::uniform_real_distribution<double> step(-0.3, 0.3);
        double x = 100.0, y = -75.0;
        s.paper.reserve(SeriesPoints);
        for (int i = 0; i < SeriesPoints; ++i) {
            x += step(rng);
            y += step(rng);
            if (x < -10.0 || x > 210.0)
                x = std::clamp(x, -10.0, 210.0);
            if (y < -160.0 || y > 10.0)
                y = std::clamp(y, -160.0, 10.0);
            s.paper.emplace_back(x, y);
            s.device.emplace_back(int(std::lround(x * 10.0)), int(std::lround(-y * 10.0)));
        }
        return s;
    }();
    return series;
}

struct ScreenTarget {
    QImage image{ImageWidth, ImageHeight, QImage::Format_RGB32};
    PainterSurface surface{image};
    CViewInfo view;

    ScreenTarget()
    {
        image.fill(Qt::white);
        PointScreenView(view, surface, 10.0, 0.0, 200, 150);
    }
};

ScreenTarget& Target()
{
    static ScreenTarget target;
    return target;
}

void DrawSeriesThroughPrimitives()
{
    ScreenTarget& t = Target();
    const std::vector<QPointF>& p = TheSeries().paper;
    const double rate = t.view.rate();
    const DrawDC::Pen old = DrawDC::SelectPen(t.view, DrawDC::CreateSolidPen(t.view, 0, 0));
    for (std::size_t i = 1; i < p.size(); ++i)
        DrawDC::DrawClippedLine(t.view, 0, rate, p[i - 1].x(), p[i - 1].y(), p[i].x(), p[i].y());
    DrawDC::DeletePen(t.view, DrawDC::SelectPen(t.view, old));
    t.surface.End();
}

void DrawSeriesAsPolyline()
{
    ScreenTarget& t = Target();
    const std::vector<QPoint>& d = TheSeries().device;
    QPainter painter(&t.image);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawPolyline(d.data(), int(d.size()));
}

void BM_DrawClippedLine_Series(benchmark::State& state)
{
    TheSeries();
    for (auto _ : state)
        DrawSeriesThroughPrimitives();
    state.SetItemsProcessed(state.iterations() * (SeriesPoints - 1));

    const double ratio = BestOfAlternatingRounds(
                             5, [] { return SecondsOf(DrawSeriesThroughPrimitives); },
                             [] { return SecondsOf(DrawSeriesAsPolyline); })
                             .Ratio();
    state.counters["x_baseline"] = ratio;
    state.SetLabel(QStringLiteral("%1x of QPainter::drawPolyline").arg(ratio, 0, 'f', 2).toStdString());
}
BENCHMARK(BM_DrawClippedLine_Series)->Unit(benchmark::kMillisecond);

void BM_Baseline_DrawPolyline(benchmark::State& state)
{
    TheSeries();
    for (auto _ : state)
        DrawSeriesAsPolyline();
    state.SetItemsProcessed(state.iterations() * (SeriesPoints - 1));
}
BENCHMARK(BM_Baseline_DrawPolyline)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    DefaultToOffscreen();
    QGuiApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
