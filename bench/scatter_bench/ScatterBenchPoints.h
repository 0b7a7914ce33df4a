#pragma once

// What the scatter figures' drawing benchmarks share: the instruments a
// figure's axes name, the paper and device points of its pairs as the figure
// places them, and the bare QPainter::drawPolyline of those points that each
// pass is measured against.

#include "analysis/scatter/ScatterFigureBase.h"
#include "files/KindRegistry.h"
#include "support/AlternatingRounds.h"

#include <QImage>
#include <QPainter>
#include <QPointF>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace ScatterBenchPoints {

// An instrument of the kind that the open site holds under `name`.
inline void EnterInstrument(int kind, const QString& name)
{
    KindDescriptor descriptor;
    descriptor.Find = [name](const QString& n, bool) { return n == name ? 0 : -1; };
    descriptor.Read = [](BinaryReader&, int32_t, const QString&, const QString&) { return true; };
    KindRegistry::Register(kind, std::move(descriptor));
}

// Fixed scales: the drawing is timed, not the automatic scales.
inline void SetFixedScale(CDataScatter& s, double min, double max, double pitch, double sub)
{
    s.AutoDataMin = s.AutoDataMax = s.AutoDataMiddle = s.AutoDataPitch = s.AutoDataSubPitch = FileFalse;
    s.DataMin = min;
    s.DataMax = max;
    s.DataMiddle = min;
    s.DataPitch = pitch;
    s.DataSubPitch = sub;
}

// Appends the paper points of `pairs` in the figure's last plot area.
inline void AppendPaperPoints(const ScatterFigureBase& figure, const ColElementScatter& pairs,
                              std::vector<QPointF>& points)
{
    const ScatterLayout::PlotArea a = figure.PlotArea();
    const CDataScatter& x = figure.ScatAxis(0);
    const CDataScatter& y = figure.ScatAxis(1);
    for (const CElementScatter& p : pairs)
        points.emplace_back((p.DataX - x.DataMin) / x.GetRange() * a.Width + a.Left,
                            (p.DataY - y.DataMin) / y.GetRange() * a.Height + a.Bottom);
}

// Screen pixels of paper points for a view from (left, top) at `perMm`.
inline std::vector<QPoint> ScreenPoints(const std::vector<QPointF>& paper, double left, double top, double perMm)
{
    std::vector<QPoint> points;
    for (const QPointF& p : paper)
        points.emplace_back(int(std::lround((p.x() - left) * perMm)), int(std::lround((top - p.y()) * perMm)));
    return points;
}

// In the printer's 0.1 mm units from the paper's top left corner.
inline std::vector<QPoint> PagePoints(const std::vector<QPointF>& paper)
{
    std::vector<QPoint> points;
    for (const QPointF& p : paper)
        points.emplace_back(int(std::lround(p.x() * 10.0)), int(std::lround(-p.y() * 10.0)));
    return points;
}

// One bare polyline of the points on the white image, timed.
inline double ScreenPolylineSeconds(QImage& image, const std::vector<QPoint>& points)
{
    image.fill(Qt::white);
    return SecondsOf([&] {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 0));
        painter.drawPolyline(points.data(), int(points.size()));
    });
}

inline void Label(benchmark::State& state, double ratio, size_t points)
{
    state.SetLabel(
        QStringLiteral("%1x of QPainter::drawPolyline of %2 points").arg(ratio, 0, 'f', 3).arg(points).toStdString());
}

// Runs the screen pass for the benchmark's loop, then times it against the
// bare polyline of `points` in alternating rounds and reports the ratio.
template <class Pass, class PolylineSeconds>
void ReportScreenPass(benchmark::State& state, Pass pass, PolylineSeconds polylineSeconds,
                      const std::vector<QPoint>& points)
{
    for (auto _ : state)
        pass();
    const BestTimes best =
        BestOfAlternatingRounds(5, [&] { return SecondsOf(pass); }, [&] { return polylineSeconds(points); });
    state.counters["x_polyline"] = best.Ratio();
    state.counters["pass_ms"] = best.subject * 1e3;
    state.counters["polyline_ms"] = best.baseline * 1e3;
    Label(state, best.Ratio(), points.size());
}

} // namespace ScatterBenchPoints
