// Draws the angular-velocity bars of one clinopole read hourly for five years
// (43,800 readings) on a screen view of a sheet as the sheet draws its
// figures, and reports each pass as a ratio of a bare QPainter::drawPolyline
// of the same bar outlines (the two sides and the top of each bar, one
// polyline a bar) on the same kind of target, both timed in alternating
// rounds of the same run:
//  - the screen pass from the readings (the first pass, or any pass after the
//    clinopole or the settings changed);
//  - the bars redrawn from the screen recording, as the sheet window redraws
//    them while nothing they were drawn from changed;
//  - the print pass: the figure on a PDF page at 600 dpi, as the sheet prints,
//    against the polylines that pass draws (each bar's outline one) on a PDF
//    page of the same size, each side timed to its finished file;
//  - the CAD pass: the figure written to a DXF file, against the screen
//    polylines of the outlines; beside it x_cadwriter, its ratio to the bare
//    CAD writer writing the very polylines the pass made (the writer's own
//    share, which the screen polylines cannot show), the ratio its goal is
//    judged on.
// Goals: every pass from the readings at most 2x its polylines, the redraw
// from the recording at most 0.1x. Beside them, the same passes of bars with
// the default hatch, against the same outlines.

#include "common/OleDate.h"
#include "common/Values.h"
#include "document/CacheModule.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/charts/CFigClinoPoleC.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/CadPassBench.h"
#include "support/PrintPassBench.h"
#include "support/ScreenSheet.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int32_t FiveYearsOfHours = 43800;
const double FirstDay = double(OleDate::DayNumber(2020, 1, 1));
constexpr double FiveYears = FiveYearsOfHours / 24.0;

// A slope that creeps and now and then lurches: composite tilts rising with
// noise, so the velocities stand either side of 0.
void FillClinopole(ClinoPoleGaugeRecord& gauge)
{
    std::mt19937 rng(20261220u);
    std::normal_distribution<double> noise(0.0, 0.02);
    gauge.InpType = 1;
    ClinoPoleModule::ResizeClinoPolePoints(gauge, FiveYearsOfHours);
    double tilt = 0.0;
    for (int32_t i = 0; i < FiveYearsOfHours; ++i) {
        ClinoPoleObservationPoint& p = gauge.Points[size_t(i)];
        p.date = FirstDay + i / 24.0;
        tilt += 0.001 + noise(rng) + (i % 5000 == 2500 ? 0.4 : 0.0);
        p.X = std::round(tilt * 1000.0) / 1000.0;
        p.Y = 0.0;
    }
    gauge.Header.ClinoPoleTh1 = 0.2;
    gauge.Header.ClinoPoleTh2 = 0.3;
    gauge.Loaded = true;
}

struct BarsOnSheet : ScreenSheet {
    CFigClinoPoleC bars;
    QTemporaryDir dir;

    BarsOnSheet()
    {
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        ClinoPoleModule::Gauges().clear();
        FillClinopole(ClinoPoleModule::Gauges()[size_t(ClinoPoleModule::NewClinoPoleGauge(QStringLiteral("C-1")))]);
        bars.fileName = QStringLiteral("C-1");
        graph.DateStart = FirstDay;
        graph.DateEnd = FirstDay + FiveYears;
        bars.SetLeft(5.0);
        bars.SetBottom(-240.0);
        bars.SetHeight(230.0);
        Draw(); // sets the automatic scale and the velocities
    }

    void Draw()
    {
        bars.Draw(view, graph, view.rate());
        surface.End(); // frees the image for the baseline's painter
    }

    // The bars printed on a PDF page; with `outlines`, the polylines the
    // pass draws in the painter's units, a bar's outline each.
    void Print(std::vector<std::vector<QPoint>>* outlines = nullptr)
    {
        PrintPass([this](CViewInfo& paper) { bars.Draw(paper, graph, paper.rate()); }, outlines,
                  PrintedLines::OneAtEachMove);
    }

    QString CadPath() const { return dir.filePath(QStringLiteral("bars.dxf")); }

    // Each bar's outline in the image's pixels, as the figure places it.
    std::vector<std::vector<QPoint>> Outlines() const
    {
        const double xl = bars.Left() + graph.WidthTitle();
        const double xr = bars.Right() - graph.WidthLegend();
        const double perDay = (xr - xl) / (graph.DateEnd - graph.DateStart);
        const double yScale = (bars.Top() - bars.Bottom()) / (bars.DataYMax - bars.DataYMin);
        const double y0 = bars.Bottom() - bars.DataYMin * yScale;
        const auto px = [this](double x, double y) {
            return QPoint(int(std::lround((x - view.Left) * PixelsPerMm)), int(std::lround((view.Top - y) * PixelsPerMm)));
        };
        std::vector<std::vector<QPoint>> outlines;
        const ClinoPoleGaugeRecord& gauge = ClinoPoleModule::Gauges()[0];
        for (int32_t i = 0; i < gauge.Count; ++i) {
            const ClinoPoleObservationPoint& p = gauge.Points[size_t(i)];
            double left = 0.0;
            double right = 0.0;
            CFigClinoPoleC::BarSpan(gauge.InpType, xl + (p.date - graph.DateStart) * perDay, perDay, left, right);
            const double y = y0 + p.AngularVelocity * yScale;
            outlines.push_back({px(left, y0), px(left, y), px(right, y), px(right, y0)});
        }
        return outlines;
    }
};

BarsOnSheet* Sheet = nullptr;

void DrawPolylines(const std::vector<std::vector<QPoint>>& lines)
{
    QPainter painter(&Sheet->image);
    painter.setPen(QPen(Qt::black, 0));
    for (const std::vector<QPoint>& points : lines)
        painter.drawPolyline(points.data(), int(points.size()));
}

void RatioToOutlines(benchmark::State& state, bool fromRecording, int16_t hatch)
{
    UseDrawingCache = fromRecording;
    Sheet->bars.HStyle = hatch;
    Sheet->bars.CacheClear();
    Sheet->Draw(); // records when the recording is on
    const std::vector<std::vector<QPoint>> outlines = Sheet->Outlines();
    const auto pass = [fromRecording] {
        Sheet->image.fill(Qt::white);
        if (!fromRecording)
            Sheet->bars.CacheClear();
        Sheet->Draw();
    };
    for (auto _ : state)
        pass();
    const BestTimes best = BestOfAlternatingRounds(
        5, [&] { return SecondsOf(pass); },
        [&] {
            Sheet->image.fill(Qt::white);
            return SecondsOf([&] { DrawPolylines(outlines); });
        });
    UseDrawingCache = false;
    state.counters["x_polyline"] = best.Ratio();
    state.counters["polyline_ms"] = best.baseline * 1e3;
    state.SetLabel(QStringLiteral("%1x of QPainter::drawPolyline of %2 bar outlines")
                       .arg(best.Ratio(), 0, 'f', 3)
                       .arg(outlines.size())
                       .toStdString());
}

void BM_ScreenPass_43800(benchmark::State& state)
{
    RatioToOutlines(state, false, 0);
}

void BM_ScreenRedrawFromRecording_43800(benchmark::State& state)
{
    RatioToOutlines(state, true, 0);
}

void BM_ScreenPass_43800_Hatched(benchmark::State& state)
{
    RatioToOutlines(state, false, 4);
}

void BM_ScreenRedrawFromRecording_43800_Hatched(benchmark::State& state)
{
    RatioToOutlines(state, true, 4);
}

void LabelPolylines(benchmark::State& state, double ratio, size_t lines, size_t points)
{
    state.SetLabel(QStringLiteral("%1x of QPainter::drawPolyline of %2 polylines of %3 points")
                       .arg(ratio, 0, 'f', 3)
                       .arg(lines)
                       .arg(points)
                       .toStdString());
}

void PrintRatio(benchmark::State& state, int16_t hatch)
{
    UseDrawingCache = false;
    Sheet->bars.HStyle = hatch;
    Sheet->bars.CacheClear();
    std::vector<std::vector<QPoint>> outlines;
    Sheet->Print(&outlines);
    const BestTimes best = ReportPrintPass(state, [] { Sheet->Print(); }, outlines);
    LabelPolylines(state, best.Ratio(), outlines.size(), PointsOf(outlines));
}

void CadRatio(benchmark::State& state, int16_t hatch)
{
    UseDrawingCache = false;
    Sheet->bars.HStyle = hatch;
    Sheet->bars.CacheClear();
    const std::vector<std::vector<QPoint>> outlines = Sheet->Outlines();
    ReportCadPass(
        state, *Sheet, Sheet->CadPath(), [](CViewInfo& cadView) { Sheet->bars.Draw(cadView, Sheet->graph, 1.0); },
        [&] {
            Sheet->image.fill(Qt::white);
            return SecondsOf([&] { DrawPolylines(outlines); });
        },
        QStringLiteral("%1 bar outlines").arg(outlines.size()));
}

void BM_PrintPass_43800(benchmark::State& state)
{
    PrintRatio(state, 0);
}

void BM_PrintPass_43800_Hatched(benchmark::State& state)
{
    PrintRatio(state, 4);
}

void BM_CadPass_43800(benchmark::State& state)
{
    CadRatio(state, 0);
}

void BM_CadPass_43800_Hatched(benchmark::State& state)
{
    CadRatio(state, 4);
}

BENCHMARK(BM_ScreenPass_43800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenRedrawFromRecording_43800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenPass_43800_Hatched)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenRedrawFromRecording_43800_Hatched)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPass_43800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPass_43800_Hatched)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CadPass_43800)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CadPass_43800_Hatched)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    // The CAD control has a window.
    return RunWithFixture<QApplication>(argc, argv, Sheet);
}
