// A sheet of four regression figures over ten years of hourly steps (87,600),
// each regressing an hourly target on an hourly base, drawn as the sheet
// draws them, against a bare QPainter::drawPolyline of the points its two
// curves draw (the target's readings and the analysed values), plus one run
// of each figure's regression where the pass runs it, timed in alternating
// rounds of the same run:
//  - the first screen paint (the drawing cache on, nothing recorded yet),
//    against the runs plus the polylines;
//  - a screen repaint from the recordings, as the sheet window repaints while
//    nothing a figure was drawn from changed: a replay runs no regression, so
//    its baseline is the polylines alone;
//  - the print pass onto a PDF page, against the runs plus the polylines
//    printed on a page of the same kind.
// Goal: each at most 2x its baseline.

#include "analysis/regression/ARWRunContext.h"
#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/figure/CFigCorrelation.h"

#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "drawing/CViewInfo.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/HourlyRegressionSite.h"
#include "support/PrintPassBench.h"
#include "support/ScreenSheet.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace HourlyRegressionSite;

constexpr int FigureCount = 4;

struct Pair {
    int16_t baseKind;
    const char* base;
    int16_t targetKind;
    const char* target;
};
// Rain on a water level, levels on an anchor load, on an other series and
// on an extensometer.
constexpr std::array<Pair, FigureCount> Pairs = {{{EffectiveRainKind, "R", WaterLevelKind, "W"},
                                                  {WaterLevelKind, "B", AnchorLoadKind, "A"},
                                                  {WaterLevelKind, "B", OtherSeriesKind, "O"},
                                                  {WaterLevelKind, "B", GroundExpandKind, "E"}}};

CDataARW RegressionOf(const Pair& pair)
{
    CDataARW data;
    data.MinIndexCheck = pair.baseKind;
    data.MaxIndexCheck = pair.targetKind;
    data.AnalyzeSetting = QString::fromLatin1(pair.base);
    data.AnalyzeSampling = QString::fromLatin1(pair.target);
    data.dateSpan = 1;
    data.DateSamplingStart = data.DateAnaStart = HourDate(0);
    data.DateSamplingEnd = data.DateAnaEnd = HourDate(Hours - 1);
    return data;
}

const std::vector<ObservationPoint>& TargetReadings(int16_t kind)
{
    switch (kind) {
    case WaterLevelKind: return WaterModule::WaterRecords[0].Points;
    case AnchorLoadKind: return AnchorLdmModule::Gauges()[0].Points;
    case OtherSeriesKind: return OtherGauges[0].Points;
    default: return ExpandGauges[0].Points;
    }
}

struct FigureSheet : ScreenSheet {
    std::vector<std::unique_ptr<CFigCorrelation>> figures;

    FigureSheet()
    {
        std::mt19937 random(73);
        MakeHourlySite(random);
        graph.DateStart = FirstDay;
        graph.DateEnd = FirstDay + 3651.0;
        for (int i = 0; i < FigureCount; ++i) {
            auto figure = std::make_unique<CFigCorrelation>();
            figure->SetLeft(5.0);
            figure->SetBottom(-5.0 - 60.0 * (i + 1));
            figure->SetHeight(55.0);
            figure->ARWSystemData = RegressionOf(Pairs[size_t(i)]);
            figures.push_back(std::move(figure));
        }
    }

    void DrawScreen()
    {
        for (auto& figure : figures)
            figure->Draw(view, graph, view.rate());
        surface.End(); // frees the image for the baseline's painter
    }
    void Forget()
    {
        for (auto& figure : figures)
            figure->CacheClear();
    }

    // Why the sheet does not measure what it should: a run that failed or a
    // curve not recorded; null when every figure drew both its curves.
    const char* Failure() const
    {
        for (const auto& figure : figures) {
            if (!figure->ARWSystemData.CorrelationErrorText().isEmpty())
                return "a regression failed";
            if (!figure->Cache().IsCache() || figure->Cache().AryNum() < 1000)
                return "a figure recorded no curves";
        }
        return nullptr;
    }

    // One run of each figure's regression, as a figure's pass makes it.
    void RunEach()
    {
        for (auto& figure : figures) {
            CDataARW data;
            data.CopyData(figure->ARWSystemData);
            ARWRunContext run;
            benchmark::DoNotOptimize(ARWcalcModule::SetBaseTarget(data, run));
            benchmark::DoNotOptimize(run.ARWAnalysedValues.data());
        }
    }

    // The points the figures' curves draw, in `unit`s of paper millimetres
    // from the paper's corner (y downward): the measured readings and the
    // analysed values of every step, each figure's two curves a polyline each.
    std::vector<std::vector<QPoint>> CurvePoints(double unit, double left, double top)
    {
        std::vector<std::vector<QPoint>> lines;
        for (auto& figure : figures) {
            figure->RunRegression();
            const double xl = figure->Left() + graph.WidthTitle();
            const double xr = figure->Right() - graph.WidthLegend();
            const double xScale = (xr - xl) / (graph.DateEnd - graph.DateStart);
            const double yScale = (figure->Top() - figure->Bottom()) / (figure->DataYMax - figure->DataYMin);
            const double sign = figure->ARWSystemData.MaxIndexCheck == WaterLevelKind ? -1.0 : 1.0;
            const auto point = [&](double date, double value) {
                const double x = xl + (date - graph.DateStart) * xScale;
                const double y = figure->Bottom() + (sign * value - figure->DataYMin) * yScale;
                return QPoint(int(std::lround((x - left) * unit)), int(std::lround((top - y) * unit)));
            };
            std::vector<QPoint> measured;
            for (const ObservationPoint& p : TargetReadings(figure->ARWSystemData.MaxIndexCheck)) {
                if (p.date != NoDate && p.value != MissingValue)
                    measured.push_back(point(p.date, p.value));
            }
            lines.push_back(std::move(measured));
            std::vector<QPoint> analysed;
            const ARWRunContext& run = figure->LastRun();
            for (size_t i = 0; i < run.ARWDates.size() && i < run.ARWAnalysedValues.size(); ++i) {
                if (run.ARWAnalysedValues[i] != MissingValue)
                    analysed.push_back(point(run.ARWDates[i], run.ARWAnalysedValues[i]));
            }
            lines.push_back(std::move(analysed));
        }
        return lines;
    }
};

FigureSheet* Sheet = nullptr;

void DrawPolylines(QPaintDevice& device, const std::vector<std::vector<QPoint>>& lines)
{
    QPainter painter(&device);
    painter.setPen(QPen(Qt::black, 0));
    for (const std::vector<QPoint>& points : lines)
        painter.drawPolyline(points.data(), int(points.size()));
}

void ReportScreen(benchmark::State& state, bool replay)
{
    UseDrawingCache = true;
    Sheet->Forget();
    Sheet->DrawScreen(); // the automatic scales, and the recordings
    const std::vector<std::vector<QPoint>> lines =
        Sheet->CurvePoints(ScreenSheet::PixelsPerMm, Sheet->view.Left, Sheet->view.Top);
    if (const char* failure = Sheet->Failure()) {
        state.SkipWithError(failure);
        return;
    }
    const auto pass = [replay] {
        if (!replay)
            Sheet->Forget();
        Sheet->image.fill(Qt::white);
        Sheet->DrawScreen();
    };
    const auto baseline = [&] {
        Sheet->image.fill(Qt::white);
        if (!replay)
            Sheet->RunEach();
        DrawPolylines(Sheet->image, lines);
    };
    for (auto _ : state)
        pass();
    const BestTimes best = BestOfAlternatingRounds(
        3, [&] { return SecondsOf(pass); }, [&] { return SecondsOf(baseline); });
    UseDrawingCache = false;
    state.counters["x_base"] = best.Ratio();
    state.counters["pass_ms"] = best.subject * 1e3;
    state.counters["base_ms"] = best.baseline * 1e3;
    state.counters["points"] = double(PointsOf(lines));
    double runs = 1E9;
    for (int round = 0; round < 3; ++round)
        runs = std::min(runs, SecondsOf([] { Sheet->RunEach(); }));
    state.counters["runs_ms"] = runs * 1e3;
}

void BM_FirstScreenPaint(benchmark::State& state)
{
    ReportScreen(state, false);
}

void BM_ScreenRepaintFromRecordings(benchmark::State& state)
{
    ReportScreen(state, true);
}

void BM_PrintPass(benchmark::State& state)
{
    UseDrawingCache = false;
    const PaperPass draw = [](CViewInfo& paper) {
        for (auto& figure : Sheet->figures)
            figure->Draw(paper, Sheet->graph, 1.0);
    };
    const std::vector<std::vector<QPoint>> lines = Sheet->CurvePoints(10.0, 0.0, 0.0);
    const auto print = [&] { PrintPass(draw); };
    for (auto _ : state)
        print();
    const BestTimes best = BestOfAlternatingRounds(
        3, [&] { return SecondsOf(print); },
        [&] {
            return SecondsOf([&] {
                Sheet->RunEach();
                PrintPolylines(lines);
            });
        });
    state.counters["x_base"] = best.Ratio();
    state.counters["pass_ms"] = best.subject * 1e3;
    state.counters["base_ms"] = best.baseline * 1e3;
}

BENCHMARK(BM_FirstScreenPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenRepaintFromRecordings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPass)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithFixture<QGuiApplication>(argc, argv, Sheet);
}
