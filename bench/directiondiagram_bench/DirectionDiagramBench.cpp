// Draws the inclinometer's direction diagram of 44,000 hourly surveys of 50
// rows (five years) at the middle row, the variation summed from the hole
// bottom (style 1) or at the depth alone (style 0), with one reading in
// twenty missing, and reports each pass as a ratio of two baselines timed in
// alternating rounds of the same run:
//  - x_bare: one bare pass over the readings (every survey's tilt change
//    against the first at every row, summed from the bottom, as the depth
//    chart bench counts it);
//  - x_polyline: a bare QPainter::drawPolyline of the same points on the
//    same image;
//  - x_bare_and_drawn: both together, the least any pass must do: read the
//    readings once and draw the points (on the CAD target, the bare CAD
//    writer of the polylines the pass hands the control, since writing the
//    DXF text of the points costs several polylines on an image).
// The passes: the first screen pass (from the readings, recording), the
// replay of its recording, a printer pass (0.1 mm units on the same image)
// and a CAD pass writing a DXF file; frame_ms is the pass without a gauge
// (frame, rings and texts, drawn afresh by every pass). Goals, judged on
// x_bare_and_drawn: the passes from the readings at most 2x, the replay at
// most 0.1x.

#include "common/OleDate.h"
#include "common/Values.h"
#include "document/CacheModule.h"
#include "drawing/ApiScaling.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/depthcharts/CFigCircleA.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/CadPassBench.h"
#include "support/ScreenSheet.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr int32_t Surveys = 44000;
constexpr int32_t Rows = 50;
constexpr int32_t DepthRow = 25;
const double FirstDay = double(OleDate::DayNumber(2021, 1, 1));

struct DiagramOnSheet : ScreenSheet {
    CFigCircleA figure;
    QTemporaryDir dir;

    DiagramOnSheet()
    {
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        InclinoModule::InclinoRecords.clear();
        const int32_t index = InclinoModule::NewInclinoGauge(QStringLiteral("B-1"));
        InclinoGaugeRecord& gauge = InclinoModule::InclinoRecords[size_t(index)];
        gauge.InputInterval = 1;
        std::mt19937 rng(20261220u);
        std::normal_distribution<double> step(0.0, 0.02);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::vector<double> x(Rows, 0.0), y(Rows, 0.0);
        gauge.Surveys.resize(size_t(Surveys));
        for (int32_t s = 0; s < Surveys; ++s) {
            InclinoSurvey& survey = gauge.Surveys[size_t(s)];
            survey.SurveyDate = FirstDay + s / 24.0;
            InclinoModule::ResizeSurveyRows(survey, Rows);
            survey.Coefficient = 1.0;
            for (size_t r = 0; r < size_t(Rows); ++r) {
                x[r] += step(rng) + 0.0005;
                y[r] += step(rng);
                survey.Depth[r] = 0.5 * double(r + 1);
                const bool missing = s > 0 && unit(rng) < 0.05;
                survey.X0[r] = missing ? MissingValue : 2.0 * x[r];
                survey.X180[r] = 0.0;
                survey.Y0[r] = 2.0 * y[r];
                survey.Y180[r] = 0.0;
            }
        }
        gauge.SurveyCount = Surveys;
        gauge.Loaded = true;
        figure.fileName = QStringLiteral("B-1");
        figure.DrawDepth = 0.5 * (DepthRow + 1);
        figure.DrawStyle = 1;
        figure.DateStart = FirstDay;
        figure.IsFigureDateLatest = true;
        figure.DataMax = 600.0;
        figure.MePitch = 100.0;
        figure.SetLeft(5.0);
        figure.SetBottom(-240.0);
        figure.SetHeight(230.0);
    }

    void Draw()
    {
        figure.Draw(view, graph, view.rate());
        surface.End(); // frees the image for the baseline's painter
    }

    // A printer pass in 0.1 mm units on the same image.
    void Print()
    {
        CViewInfo printer;
        printer.SetHdc(&surface);
        printer.SetMode(10);
        printer.Zoom = 1.0;
        printer.Width = 400;
        printer.Height = 250;
        printer.Left = 0.0;
        printer.Top = 0.0;
        ApiScaling::PrepareDC(surface, DrawSurface::MapMode::LoMetric);
        PaperModule::SetDeviceFactors(10);
        figure.Draw(printer, graph, printer.rate());
        ApiScaling::ResetMapMode(surface);
        PaperModule::SetDeviceFactors(0);
        surface.End();
    }

    void DrawToCad()
    {
        WriteCadOfSheet(*this, dir.filePath(QStringLiteral("d.dxf")),
                        [this](CViewInfo& cadView) { figure.Draw(cadView, graph, 1.0); });
    }

    std::vector<CadPolyline> CadPolylines()
    {
        return PolylinesOfCadPass(*this, dir.filePath(QStringLiteral("p.dxf")),
                                  [this](CViewInfo& cadView) { figure.Draw(cadView, graph, 1.0); });
    }

    // The points the screen pass joins, in pixels, in drawing order: the
    // ends of the lines its recording holds.
    std::vector<QPoint> JoinedPoints()
    {
        UseDrawingCache = true;
        figure.CacheClear();
        Draw();
        std::vector<QPoint> points;
        const auto& entries = figure.DrawCache().Entries();
        for (size_t i = 0; i + 1 < entries.size(); ++i) {
            if (entries[i].cmd != 9 || entries[i + 1].cmd != 9)
                continue;
            if (points.empty())
                points.push_back(Pixel(entries[i].x, entries[i].y));
            points.push_back(Pixel(entries[i + 1].x, entries[i + 1].y));
            ++i;
        }
        figure.CacheClear();
        return points;
    }

private:
    QPoint Pixel(double x, double y) const
    {
        return {int(std::lround((x - view.Left) * PixelsPerMm)), int(std::lround((view.Top - y) * PixelsPerMm))};
    }
};

DiagramOnSheet* Sheet = nullptr;

// Every survey's tilt change against the first at every row, summed from the
// bottom: each reading read once.
double BarePass()
{
    const InclinoGaugeRecord& gauge = InclinoModule::InclinoRecords[0];
    const InclinoSurvey& base = gauge.Surveys[0];
    double sink = 0;
    for (const InclinoSurvey& s : gauge.Surveys) {
        double x = 0;
        double y = 0;
        for (int32_t r = s.RowCount - 1; r >= 0; --r) {
            const size_t i = size_t(r);
            if (s.X0[i] != MissingValue && s.X180[i] != MissingValue && base.X0[i] != MissingValue
                && base.X180[i] != MissingValue)
                x += (s.X0[i] - s.X180[i] - base.X0[i] + base.X180[i]) / 2;
            if (s.Y0[i] != MissingValue && s.Y180[i] != MissingValue && base.Y0[i] != MissingValue
                && base.Y180[i] != MissingValue)
                y += (s.Y0[i] - s.Y180[i] - base.Y0[i] + base.Y180[i]) / 2;
        }
        sink += x + y;
    }
    return sink;
}

enum class Pass { First, Replay, Print, Cad };

void Report(benchmark::State& state, Pass kind)
{
    Sheet->figure.DrawStyle = int16_t(state.range(0));
    Sheet->figure.CacheClear();
    const std::vector<QPoint> points = Sheet->JoinedPoints();
    UseDrawingCache = kind != Pass::Print && kind != Pass::Cad;
    Sheet->Draw(); // the recording the replay plays
    const auto pass = [kind] {
        Sheet->image.fill(Qt::white);
        switch (kind) {
        case Pass::First:
            Sheet->figure.CacheClear();
            Sheet->Draw();
            break;
        case Pass::Replay:
            Sheet->Draw();
            break;
        case Pass::Print:
            Sheet->Print();
            break;
        case Pass::Cad:
            Sheet->DrawToCad();
            break;
        }
    };
    for (auto _ : state)
        pass();
    volatile double sink = 0;
    const BestTimes toBare = BestOfAlternatingRounds(
        3, [&] { return SecondsOf(pass); }, [&] { return SecondsOf([&] { sink = sink + BarePass(); }); });
    const BestTimes toPolyline = BestOfAlternatingRounds(
        3, [&] { return SecondsOf(pass); },
        [&] {
            Sheet->image.fill(Qt::white);
            return SecondsOf([&] {
                QPainter painter(&Sheet->image);
                painter.setPen(QPen(Qt::black, 0));
                painter.drawPolyline(points.data(), int(points.size()));
            });
        });
    // The bare pass and the bare drawing of the same points, timed together.
    std::vector<CadPolyline> cadLines;
    if (kind == Pass::Cad)
        cadLines = Sheet->CadPolylines();
    const BestTimes toBoth = BestOfAlternatingRounds(
        3, [&] { return SecondsOf(pass); },
        [&] {
            Sheet->image.fill(Qt::white);
            return SecondsOf([&] {
                sink = sink + BarePass();
                if (kind == Pass::Cad) {
                    WritePolylinesToCad(*Sheet, Sheet->dir.filePath(QStringLiteral("w.dxf")), cadLines);
                    return;
                }
                QPainter painter(&Sheet->image);
                painter.setPen(QPen(Qt::black, 0));
                painter.drawPolyline(points.data(), int(points.size()));
            });
        });
    // What every pass draws afresh: the frame, rings and texts without a gauge.
    const QString gauge = Sheet->figure.fileName;
    Sheet->figure.fileName.clear();
    double frame = std::numeric_limits<double>::max();
    for (int i = 0; i < 5; ++i)
        frame = std::min(frame, SecondsOf(pass));
    Sheet->figure.fileName = gauge;
    UseDrawingCache = false;
    state.counters["frame_ms"] = frame * 1e3;
    state.counters["x_bare"] = toBare.Ratio();
    state.counters["x_polyline"] = toPolyline.Ratio();
    state.counters["x_bare_and_drawn"] = toBoth.Ratio();
    state.counters["pass_ms"] = toBare.subject * 1e3;
    state.counters["bare_ms"] = toBare.baseline * 1e3;
    state.counters["polyline_ms"] = toPolyline.baseline * 1e3;
    state.SetLabel(QStringLiteral("%1 points").arg(points.size()).toStdString());
}

void BM_FirstScreenPass(benchmark::State& state) { Report(state, Pass::First); }
void BM_ReplayFromRecording(benchmark::State& state) { Report(state, Pass::Replay); }
void BM_PrinterPass(benchmark::State& state) { Report(state, Pass::Print); }
void BM_CadPass(benchmark::State& state) { Report(state, Pass::Cad); }

BENCHMARK(BM_FirstScreenPass)->ArgName("style")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ReplayFromRecording)->ArgName("style")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PrinterPass)->ArgName("style")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CadPass)->ArgName("style")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return RunWithFixture<QApplication>(argc, argv, Sheet);
}
