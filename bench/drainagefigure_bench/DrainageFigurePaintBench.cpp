// The threshold effective-rainfall figure over 30 years of daily rain
// (10,958 days, rain on about one day in three), both threshold lines and its
// information block, on a screen sheet, against a bare QPainter::drawPolyline
// of the same points: each rain bar's outline (its four corners) and the
// curve through every day's effective rainfall, timed in alternating rounds
// of the same run:
//  - the first screen paint (the drawing cache on, nothing recorded yet);
//  - a screen repaint from the recording, as the sheet window repaints while
//    nothing the figure was drawn from changed.
// Counters: x_base the pass's time over the baseline's, pass_ms, base_ms,
// points (of the curve), bars, and rain_ms the one effective-rainfall
// computation a first paint makes. Goal: each at most 2x its baseline.

#include "analysis/drainage/CFigWaterExclusion.h"

#include "common/Values.h"
#include "document/CacheModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "instruments/weather/RainRptModule.h"
#include "instruments/weather/WeatherKinds.h"
#include "instruments/weather/WeatherModule.h"
#include "support/AlternatingRounds.h"
#include "support/ScreenSheet.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr double FirstDay = 40179.0; // 2010-01-01
constexpr int32_t Days = 10958;      // 30 years

struct PaintSheet : ScreenSheet {
    std::unique_ptr<CFigWaterExclusion> figure = std::make_unique<CFigWaterExclusion>();

    PaintSheet()
    {
        FileModule::LoadDynaActive = false;
        KindRegistry::Reset();
        RegisterWeatherKinds();
        OpenGenba = GenbaRecord{};
        const int32_t index = KindRegistry::Find(KindRain)->New(QStringLiteral("R"));
        WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];
        std::mt19937 random(74);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        gauge.Points.resize(size_t(Days) + 1);
        for (int32_t d = 0; d < Days; ++d) {
            const double u = unit(random);
            gauge.Points[size_t(d)] = {FirstDay + d, u < 0.66 ? 0.0 : std::round((u - 0.66) * 300.0), QString()};
        }
        gauge.PointCount = Days;
        gauge.InputInterval = 0;
        gauge.Loaded = true;

        graph.DateStart = FirstDay;
        graph.DateEnd = FirstDay + Days;
        figure->SetLeft(5.0);
        figure->SetBottom(-200.0);
        figure->SetHeight(180.0);
        figure->RainDataName = figure->fileName = QStringLiteral("R");
        figure->AnalyzeDataName = QStringLiteral("地盤伸縮計 S-1");
        figure->AnalyzeRainName = QStringLiteral("α=0.90 n=30");
        figure->BeginDateInBeforeExec = FirstDay + 100.0;
        figure->EndDateInBeforeExec = FirstDay + 5000.0;
        figure->BeginDateInAfterExec = FirstDay + 6000.0;
        figure->EndDateInAfterExec = FirstDay + 10000.0;
        figure->lngBeforeExecRainFall = 80;
        figure->lngAfterExecRainFall = 140;
    }

    void DrawScreen()
    {
        figure->Draw(view, graph, view.rate());
        surface.End(); // frees the image for the baseline's painter
    }

    // The outlines of the rain bars in pixels from the view's corner, each
    // its four corners from the zero line up, as the figure places them.
    std::vector<std::array<QPoint, 4>> BarOutlines() const
    {
        const double x0 = figure->Left() + graph.WidthTitle();
        const double x1 = figure->Right() - graph.WidthLegend();
        const double sx = (x1 - x0) / (graph.DateEnd - graph.DateStart);
        const double sy = figure->Height() / (figure->DataYMax - figure->DataYMin);
        const double y0 = figure->Bottom() - sy * figure->DataYMin;
        const auto pixel = [&](double x, double y) {
            return QPoint(int(std::lround((x - view.Left) * PixelsPerMm)), int(std::lround((view.Top - y) * PixelsPerMm)));
        };
        std::vector<std::array<QPoint, 4>> bars;
        for (const ObservationPoint& p : WeatherModule::WeatherRecords[0].Points) {
            if (!(p.value > 0.0) || p.date == NoDate)
                continue;
            const double xa = x0 + (p.date - graph.DateStart) * sx;
            const double top = y0 + sy * p.value;
            bars.push_back({pixel(xa, y0), pixel(xa, top), pixel(xa + sx, top), pixel(xa + sx, y0)});
        }
        return bars;
    }

    // The curve's points in pixels from the view's corner: the effective
    // rainfall of every day at the day's centre, as the figure computes it.
    std::vector<QPoint> CurvePoints() const
    {
        EffectiveRainTable table;
        const EffectiveRainRequest request = Request();
        RainRptModule::PrepareEffectiveRain(table, request);
        RainRptModule::ComputeEffectiveRain(table, request);
        const double x0 = figure->Left() + graph.WidthTitle();
        const double x1 = figure->Right() - graph.WidthLegend();
        const double sx = (x1 - x0) / (graph.DateEnd - graph.DateStart);
        const double sy = figure->Height() / (figure->DataYMax - figure->DataYMin);
        std::vector<QPoint> points;
        for (int32_t i = std::max(table.FirstIndex - 1, 0); i < table.Count; ++i) {
            const double x = x0 + (request.DateStart - table.FirstIndex + i - graph.DateStart + 0.5) * sx;
            const double y = figure->Bottom() + sy * (table.Rows[size_t(i)].EffectiveRain - figure->DataYMin);
            points.emplace_back(int(std::lround((x - view.Left) * PixelsPerMm)),
                                int(std::lround((view.Top - y) * PixelsPerMm)));
        }
        return points;
    }
    EffectiveRainRequest Request() const
    {
        EffectiveRainRequest request;
        request.GaugeName = figure->fileName;
        request.Alpha = figure->Alpha;
        request.RDays = int16_t(figure->RDays);
        request.DateStart = graph.DateStart;
        request.DateEnd = graph.DateEnd;
        return request;
    }
};

// Built on first use, once the application exists; kept to the process's end.
PaintSheet* Sheet = nullptr;

void ReportScreen(benchmark::State& state, bool replay)
{
    if (!Sheet)
        Sheet = new PaintSheet;
    UseDrawingCache = true;
    Sheet->figure->CacheClear();
    Sheet->DrawScreen(); // the automatic scale, and the recording
    if (!Sheet->figure->Cache().IsCache() || Sheet->figure->Cache().AryNum() < Days) {
        state.SkipWithError("the figure recorded no curve");
        return;
    }
    const std::vector<QPoint> points = Sheet->CurvePoints();
    const std::vector<std::array<QPoint, 4>> bars = Sheet->BarOutlines();
    const auto pass = [replay] {
        if (!replay)
            Sheet->figure->CacheClear();
        Sheet->image.fill(Qt::white);
        Sheet->DrawScreen();
    };
    const auto baseline = [&] {
        Sheet->image.fill(Qt::white);
        QPainter painter(&Sheet->image);
        painter.setPen(QPen(Qt::black, 0));
        for (const std::array<QPoint, 4>& bar : bars)
            painter.drawPolyline(bar.data(), 4);
        painter.drawPolyline(points.data(), int(points.size()));
    };
    for (auto _ : state)
        pass();
    const BestTimes best = BestOfAlternatingRounds(
        3, [&] { return SecondsOf(pass); }, [&] { return SecondsOf(baseline); });
    UseDrawingCache = false;
    state.counters["x_base"] = best.Ratio();
    state.counters["pass_ms"] = best.subject * 1e3;
    state.counters["base_ms"] = best.baseline * 1e3;
    state.counters["points"] = double(points.size());
    state.counters["bars"] = double(bars.size());
    double rain = 1E9;
    for (int round = 0; round < 3; ++round) {
        rain = std::min(rain, SecondsOf([] {
                            EffectiveRainTable table;
                            const EffectiveRainRequest request = Sheet->Request();
                            RainRptModule::PrepareEffectiveRain(table, request);
                            RainRptModule::ComputeEffectiveRain(table, request);
                            benchmark::DoNotOptimize(table.Rows.data());
                        }));
    }
    state.counters["rain_ms"] = rain * 1e3;
}

void BM_ThresholdFigureFirstScreenPaint(benchmark::State& state)
{
    ReportScreen(state, false);
}

void BM_ThresholdFigureRepaintFromRecording(benchmark::State& state)
{
    ReportScreen(state, true);
}

BENCHMARK(BM_ThresholdFigureFirstScreenPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThresholdFigureRepaintFromRecording)->Unit(benchmark::kMillisecond);

} // namespace
