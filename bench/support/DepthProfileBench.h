#pragma once

#include "document/depthprofile/CDepthProfileFigure.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "platform/RecordingSurface.h"
#include "support/AlternatingRounds.h"
#include "support/ScreenSheet.h"

#include <QPainter>
#include <QPoint>
#include <QString>

#include <benchmark/benchmark.h>

#include <vector>

// What the depth-profile figure benches share: the figure on a screen sheet,
// the points its pass joins, and the pass timed against a bare polyline.

// An empty site whose gauges the bench fills in place, and a figure of the
// gauge `name` from 240 to 10 mm below the paper's top, down to `drawDepth` m,
// in pattern B without date labels, over the base date `firstDay`.
inline void PlaceDepthProfileFigure(CDepthProfileFigure& figure, const QString& name, double drawDepth,
                                    double moveRate, double firstDay)
{
    OpenGenba = GenbaRecord{};
    FileModule::LoadDynaActive = false;
    figure.SetLeft(5.0);
    figure.SetBottom(-240.0);
    figure.SetHeight(230.0);
    figure.fileName = name;
    figure.DrawDepth = drawDepth;
    figure.DrawPattern = 1;
    figure.MoveRate = moveRate;
    figure.ShowDate = 0;
    figure.ListDateStandard.Add(firstDay);
}

// The points a pass of `draw` on the sheet joins, in pixels, in drawing order.
template <class Draw>
std::vector<QPoint> JoinedPoints(ScreenSheet& sheet, Draw draw)
{
    RecordingSurface recording(sheet.surface);
    sheet.view.SetHdc(&recording);
    draw();
    sheet.view.SetHdc(&sheet.surface);
    sheet.surface.End();
    std::vector<QPoint> points;
    for (const SurfaceCall& call : recording.Calls())
        if ((call.name == QLatin1String("MoveTo") || call.name == QLatin1String("LineTo")) && call.args.size() == 2)
            points.emplace_back(int(call.args[0]), int(call.args[1]));
    return points;
}

// Runs `pass` as the benchmark's iterations, then times it and a bare
// QPainter::drawPolyline of `points` on the sheet's image in `rounds`
// alternating rounds and reports the best of each as a ratio.
template <class Pass>
void ReportRatioToPolyline(benchmark::State& state, ScreenSheet& sheet, const std::vector<QPoint>& points,
                           int rounds, Pass pass)
{
    for (auto _ : state)
        pass();
    const BestTimes best = BestOfAlternatingRounds(
        rounds, [&] { return SecondsOf(pass); },
        [&] {
            sheet.image.fill(Qt::white);
            return SecondsOf([&] {
                QPainter painter(&sheet.image);
                painter.setPen(QPen(Qt::black, 0));
                painter.drawPolyline(points.data(), int(points.size()));
            });
        });
    state.counters["x_polyline"] = best.Ratio();
    state.counters["pass_ms"] = best.subject * 1e3;
    state.counters["polyline_ms"] = best.baseline * 1e3;
    state.SetLabel(QStringLiteral("%1x of QPainter::drawPolyline of %2 points")
                       .arg(best.Ratio(), 0, 'f', 3)
                       .arg(points.size())
                       .toStdString());
}
