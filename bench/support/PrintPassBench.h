#pragma once

#include "drawing/CViewInfo.h"
#include "drawing/PaperModule.h"
#include "platform/DrawSurface.h"
#include "platform/PainterSurface.h"
#include "platform/RecordingSurface.h"
#include "support/AlternatingRounds.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPoint>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

// What the figure benches share for the print pass: a figure drawn on a PDF
// page as the sheet prints, the polylines that pass joins, and the bare
// QPainter::drawPolyline of the very same points on a page of the same kind.

constexpr int PrintDotsPerInch = 600;

// A PDF page of A3 landscape at the printer's resolution, written to memory.
struct PdfPage {
    QBuffer bytes;
    QPdfWriter writer{&bytes};

    PdfPage()
    {
        bytes.open(QIODevice::WriteOnly);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF()));
        writer.setResolution(PrintDotsPerInch);
    }
};

using PaperPass = std::function<void(CViewInfo& paper)>;

// `draw` on a printer's surface as the sheet prints (0.1 mm units, the paper
// from its top left corner).
inline void DrawOnPaper(DrawSurface& surface, const PaperPass& draw)
{
    CViewInfo paper;
    paper.SetHdc(&surface);
    paper.SetMode(10);
    paper.Left = 0.0;
    paper.Top = 0.0;
    PaperModule::SetDeviceFactors(10);
    draw(paper);
    PaperModule::SetDeviceFactors(0);
}

// How the strokes of a print pass make polylines: a path drawn segment by
// segment joins into one wherever a segment starts at the last one's end; the
// outlines of bars are a polyline each, from every move.
enum class PrintedLines { JoinTouching, OneAtEachMove };

// Prints `draw` on a PDF page to its finished file; with `joined`, the
// polylines the pass draws in the painter's units, in drawing order.
inline void PrintPass(const PaperPass& draw, std::vector<std::vector<QPoint>>* joined = nullptr,
                      PrintedLines lines = PrintedLines::JoinTouching)
{
    PdfPage page;
    {
        PainterSurface printer(page.writer);
        printer.SetMapMode(DrawSurface::MapMode::LoMetric);
        RecordingSurface recording(printer);
        DrawOnPaper(joined ? static_cast<DrawSurface&>(recording) : printer, draw);
        printer.End();
        if (joined)
            for (const SurfaceCall& call : recording.Calls()) {
                const bool move = call.name == QLatin1String("MoveTo");
                if ((!move && call.name != QLatin1String("LineTo")) || call.args.size() != 2)
                    continue;
                const QPoint point(int(call.args[0]), -int(call.args[1]));
                // A segment that starts where the last one ended adds no point.
                const bool touching = !joined->empty() && !joined->back().empty() && joined->back().back() == point;
                if (touching && !(move && lines == PrintedLines::OneAtEachMove))
                    continue;
                if (move || joined->empty())
                    joined->emplace_back();
                joined->back().push_back(point);
            }
    }
    benchmark::DoNotOptimize(page.bytes.size());
}

// The bare polylines printed: the same page, the same 0.1 mm units.
inline void PrintPolylines(const std::vector<std::vector<QPoint>>& lines)
{
    PdfPage page;
    {
        QPainter painter(&page.writer);
        const double perTenthMm = PrintDotsPerInch / 254.0;
        painter.setTransform(QTransform::fromScale(perTenthMm, perTenthMm));
        painter.setPen(QPen(Qt::black, 0));
        for (const std::vector<QPoint>& points : lines)
            painter.drawPolyline(points.data(), int(points.size()));
    }
    benchmark::DoNotOptimize(page.bytes.size());
}

// The polylines end to end as one, as a path's points.
inline std::vector<QPoint> Flattened(const std::vector<std::vector<QPoint>>& lines)
{
    std::vector<QPoint> points;
    for (const std::vector<QPoint>& line : lines)
        points.insert(points.end(), line.begin(), line.end());
    return points;
}

inline size_t PointsOf(const std::vector<std::vector<QPoint>>& lines)
{
    size_t points = 0;
    for (const std::vector<QPoint>& line : lines)
        points += line.size();
    return points;
}

// Times the print pass `print` against the bare `lines` printed, in
// alternating rounds, and reports the ratio and both times; the best times.
inline BestTimes ReportPrintPass(benchmark::State& state, const std::function<void()>& print,
                                 const std::vector<std::vector<QPoint>>& lines)
{
    for (auto _ : state)
        print();
    const BestTimes best = BestOfAlternatingRounds(
        5, [&] { return SecondsOf(print); }, [&] { return SecondsOf([&] { PrintPolylines(lines); }); });
    state.counters["x_polyline"] = best.Ratio();
    state.counters["pass_ms"] = best.subject * 1e3;
    state.counters["polyline_ms"] = best.baseline * 1e3;
    return best;
}
