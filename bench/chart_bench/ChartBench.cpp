// Draws the extensometer chart on a screen view of a sheet, as the sheet draws
// its figures, for 10 years of 10-minute readings (525,600) and for 10 million
// readings over the same years, and reports each pass as a ratio of a bare
// QPainter::drawPolyline of the same points on the same image, both timed in
// alternating rounds of the same run:
//  - the screen pass from the readings (the first pass, or any pass after the
//    zoom or scroll changed): the chart thins the line to the pixel columns;
//  - the 10-million-reading chart redrawn from its screen recording, as the
//    sheet window redraws it while nothing it was drawn from changed.
// Goals: the screen pass at most 2x the polyline, and a 10-million-reading
// chart redrawn interactively at most 0.1x the polyline of every point.

#include "common/OleDate.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "drawing/CViewInfo.h"
#include "drawing/PaperModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"
#include "instruments/timeseries/charts/CFigExpand.h"
#include "platform/PainterSurface.h"
#include "site/OpenSite.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/ScreenSheet.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int32_t TenYearsOfTenMinutes = 525600;
constexpr int32_t TenMillion = 10000000;
const double FirstDay = double(OleDate::DayNumber(2015, 1, 1));
constexpr double TenYears = 3652.0;

// An extensometer that opens in steps after rains, with noise and a few
// missing readings, spread evenly over the ten years.
void FillGauge(ExpandGaugeRecord& gauge, int32_t n)
{
    std::mt19937 rng(20260401);
    std::normal_distribution<double> noise(0.0, 0.4);
    gauge.Points.assign(size_t(n) + 1, ObservationPoint{});
    double opening = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const double day = TenYears * double(i) / double(n);
        if (std::fmod(day, 97.0) < TenYears / n)
            opening += 2.5;
        ObservationPoint& p = gauge.Points[size_t(i)];
        p.date = FirstDay + day;
        p.value = i % 500000 == 250000 ? MissingValue : opening + 3.0 * std::sin(day / 58.0) + noise(rng);
    }
    gauge.PointCount = n;
    ++gauge.Revision;
}

struct ChartOnSheet : ScreenSheet {
    CFigExpand chart;

    ChartOnSheet()
    {
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        KindRegistry::Reset();
        RegisterTiltExpandGpsOtherKinds();
        ExpandGauges.clear();
        GenbaModule::InitEditFormSlots();
        const int32_t index = ExpandModule::NewExpandGauge(QStringLiteral("S-1"));
        ExpandGaugeRecord& gauge = ExpandGauges[size_t(index)];
        gauge.Header.Name = QStringLiteral("S-1");
        gauge.Header.ValueMode = 1;
        gauge.InpType = 1;
        gauge.LoadedFlg = true;

        graph.DateStart = FirstDay;
        graph.DateEnd = FirstDay + TenYears;
        chart.SetLeft(5.0);
        chart.SetBottom(-240.0);
        chart.SetHeight(230.0);
        chart.SetData(0, QStringLiteral("S-1"));
    }

    ExpandGaugeRecord& Gauge() { return ExpandGauges[0]; }

    void Load(int32_t n)
    {
        FillGauge(Gauge(), n);
        chart.CacheClear();
        Draw(); // sets the automatic scale
    }

    void Draw()
    {
        chart.Draw(view, graph, view.rate());
        surface.End(); // frees the image for the baseline's painter
    }

    // The readings in the image's pixels, as the chart places them.
    std::vector<QPoint> PixelPoints()
    {
        const double xl = chart.Left() + graph.WidthTitle();
        const double xr = chart.Right() - graph.WidthLegend();
        const double xScale = (xr - xl) / (graph.DateEnd - graph.DateStart);
        const double yScale = (chart.Top() - chart.Bottom()) / (chart.DataYMax - chart.DataYMin);
        std::vector<QPoint> points;
        points.reserve(size_t(Gauge().PointCount));
        for (int32_t i = 0; i < Gauge().PointCount; ++i) {
            const ObservationPoint& p = Gauge().Points[size_t(i)];
            if (p.value == MissingValue)
                continue;
            const double x = xl + (p.date - graph.DateStart) * xScale;
            const double y = chart.Bottom() + (p.value - chart.DataYMin) * yScale;
            points.emplace_back(int(std::lround((x - view.Left) * PixelsPerMm)),
                                int(std::lround((view.Top - y) * PixelsPerMm)));
        }
        return points;
    }
};

ChartOnSheet* Sheet = nullptr;

void DrawPolyline(const std::vector<QPoint>& points)
{
    QPainter painter(&Sheet->image);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawPolyline(points.data(), int(points.size()));
}

// The pass timed against the polyline of the same points; the ratio is the
// best of several alternating rounds.
void RatioToPolyline(benchmark::State& state, int32_t readings, bool fromRecording)
{
    Sheet->Load(readings);
    UseDrawingCache = fromRecording;
    Sheet->Draw(); // records when the recording is on
    const std::vector<QPoint> points = Sheet->PixelPoints();
    const auto pass = [] {
        Sheet->image.fill(Qt::white);
        Sheet->Draw();
    };
    for (auto _ : state)
        pass();
    const BestTimes best = BestOfAlternatingRounds(
        5, [&] { return SecondsOf(pass); },
        [&] {
            Sheet->image.fill(Qt::white);
            return SecondsOf([&] { DrawPolyline(points); });
        });
    UseDrawingCache = false;
    state.counters["x_polyline"] = best.Ratio();
    state.counters["polyline_ms"] = best.baseline * 1e3;
    state.SetLabel(QStringLiteral("%1x of QPainter::drawPolyline of %2 points")
                       .arg(best.Ratio(), 0, 'f', 3)
                       .arg(points.size())
                       .toStdString());
}

void BM_ScreenPass_525600(benchmark::State& state)
{
    RatioToPolyline(state, TenYearsOfTenMinutes, false);
}

void BM_ScreenPass_10M(benchmark::State& state)
{
    RatioToPolyline(state, TenMillion, false);
}

void BM_ScreenRedrawFromRecording_10M(benchmark::State& state)
{
    RatioToPolyline(state, TenMillion, true);
}

BENCHMARK(BM_ScreenPass_525600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenPass_10M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenRedrawFromRecording_10M)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithFixture<QGuiApplication>(argc, argv, Sheet);
}
