#pragma once

#include "drawing/CViewInfo.h"
#include "drawing/CadWriteSession.h"
#include "drawing/SaveDXFModule.h"
#include "drawing/TolvaOCXModule.h"
#include "support/AlternatingRounds.h"
#include "support/ScreenSheet.h"

#include "cadcontrol/Brindle2.h"

#include <QString>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

// What the figure benches share for the CAD pass: a DXF written through the
// CAD control, the polylines a pass handed the control, and the bare CAD
// writer of the very same polylines.

// A polyline as the CAD control holds it: its line type and paper points.
struct CadPolyline {
    int16_t lineType = 0;
    std::vector<double> x;
    std::vector<double> y;
};

// Writes `path` by the drawing pass `draw` (the graph origin 250 mm up the
// paper) and points the sheet's view back at its screen.
inline void WriteCadOfSheet(ScreenSheet& sheet, const QString& path, const CadWriteSession::DrawPass& draw)
{
    TolvaOCXModule::ResetCadPen();
    if (CadWriteSession::Write(path, CadPaper{}, 0.0, 250.0, draw) != CadWriteResult::Saved)
        qFatal("the figure could not be written to CAD");
    SaveDXFModule::SetCadOrigin(0.0, 0.0);
    // The CAD pass leaves the device factors of its own view.
    PointScreenView(sheet.view, sheet.surface, ScreenSheet::PixelsPerMm, 0.0,
                    int32_t(ScreenSheet::ImageWidth / ScreenSheet::PixelsPerMm),
                    int32_t(ScreenSheet::ImageHeight / ScreenSheet::PixelsPerMm));
}

// The polylines the CAD pass `draw` hands the control, read back from it.
inline std::vector<CadPolyline> PolylinesOfCadPass(ScreenSheet& sheet, const QString& path,
                                                   const CadWriteSession::DrawPass& draw)
{
    std::vector<CadPolyline> lines;
    WriteCadOfSheet(sheet, path, [&](CViewInfo& cadView) {
        draw(cadView);
        Brindle::ShapeRecordData record;
        const int32_t count = CadControl->PreQueryShape(record, 1, QString());
        for (int32_t i = 0; i < count; ++i)
            if (CadControl->QueryShape(i, record) == 1)
                lines.push_back({int16_t(record.lineType), record.x, record.y});
        CadControl->EndQueryShape(record);
    });
    return lines;
}

// The same file written by the bare CAD writer: nothing but the polylines.
inline void WritePolylinesToCad(ScreenSheet& sheet, const QString& path, const std::vector<CadPolyline>& lines)
{
    WriteCadOfSheet(sheet, path, [&](CViewInfo&) {
        for (const CadPolyline& line : lines) {
            CadControl->SetPropLineType(line.lineType);
            CadControl->CreateLine();
            for (size_t i = 0; i < line.x.size(); ++i)
                CadControl->AddPoint(line.x[i], line.y[i]);
            CadControl->EntryShape();
        }
    });
}

inline size_t VerticesOf(const std::vector<CadPolyline>& lines)
{
    size_t vertices = 0;
    for (const CadPolyline& line : lines)
        vertices += line.x.size();
    return vertices;
}

// Times the CAD pass `draw` written to `path`, against `polylineSeconds` (one
// run of the bare QPainter::drawPolyline of `polylineWhat` on the screen) and
// against the bare CAD writer of the very polylines the pass made, both in
// alternating rounds, and reports the two ratios; x_cadwriter is the one the
// goal is judged on.
inline void ReportCadPass(benchmark::State& state, ScreenSheet& sheet, const QString& path,
                          const CadWriteSession::DrawPass& draw, const std::function<double()>& polylineSeconds,
                          const QString& polylineWhat)
{
    const std::vector<CadPolyline> lines = PolylinesOfCadPass(sheet, path, draw);
    const auto pass = [&] { WriteCadOfSheet(sheet, path, draw); };
    for (auto _ : state)
        pass();
    const BestTimes best = BestOfAlternatingRounds(3, [&] { return SecondsOf(pass); }, polylineSeconds);
    const BestTimes writer = BestOfAlternatingRounds(3, [&] { return SecondsOf(pass); }, [&] {
        return SecondsOf([&] { WritePolylinesToCad(sheet, path, lines); });
    });
    state.counters["x_polyline"] = best.Ratio();
    state.counters["x_cadwriter"] = writer.Ratio();
    state.counters["pass_ms"] = best.subject * 1e3;
    state.counters["polyline_ms"] = best.baseline * 1e3;
    state.counters["cadwriter_ms"] = writer.baseline * 1e3;
    state.SetLabel(QStringLiteral("%1x of QPainter::drawPolyline of %2, %3x of the bare CAD writer of %4 "
                                  "polylines of %5 vertices")
                       .arg(best.Ratio(), 0, 'f', 3)
                       .arg(polylineWhat)
                       .arg(writer.Ratio(), 0, 'f', 3)
                       .arg(lines.size())
                       .arg(VerticesOf(lines))
                       .toStdString());
}
