// Draws the flow-meter chart of 100 flow meters, each with ten years of
// hourly readings (87,600), on a screen view of a sheet as the sheet draws its
// figures, and reports each pass as a ratio of a bare QPainter::drawPolyline
// of the same points (one polyline a flow meter) on the same image, both timed
// in alternating rounds of the same run:
//  - the screen pass from the readings (the first pass, or any pass after the
//    data, the settings, the zoom or the scroll changed);
//  - the chart redrawn from its screen recording, as the sheet window redraws
//    it while nothing it was drawn from changed.
// Goals: the pass from the readings at most 2x the polylines, the redraw
// from the recording at most 0.1x. Beside them, the redraw against the fair
// baseline of a bare polyline of the points the recording holds (each line
// thinned to its pixel columns, as the screen shows it).

#include "common/OleDate.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/timechart/TimeChartPixelColumns.h"
#include "document/timechart/TimeChartPlot.h"
#include "drawing/DrawDC.h"
#include "drawing/CViewInfo.h"
#include "drawing/PaperModule.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/flowmeter/chart/CFigFlowMeter.h"
#include "platform/PainterSurface.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/ScreenSheet.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int16_t FlowMeters = 100;
constexpr int32_t TenYearsOfHours = 87600;
const double FirstDay = double(OleDate::DayNumber(2015, 1, 1));
constexpr double TenYears = TenYearsOfHours / 24.0;

// Drainage that follows the seasons and the rains, with noise and a day's
// outage now and then.
void FillFlowMeter(FlowMeterGaugeRecord& record, int16_t meter)
{
    std::mt19937 rng(20261220u + uint32_t(meter));
    std::normal_distribution<double> noise(0.0, 0.6);
    record.InputInterval = 1;
    record.Points.assign(size_t(TenYearsOfHours) + 1, ObservationPoint{});
    const double base = 20.0 + 0.5 * meter;
    for (int32_t i = 0; i < TenYearsOfHours; ++i) {
        const double day = i / 24.0;
        ObservationPoint& p = record.Points[size_t(i)];
        p.date = FirstDay + day;
        const bool outage = i % 20000 < 24 && i > 24;
        p.value = outage ? MissingValue : base + 8.0 * std::sin(day / 58.0) + noise(rng);
    }
    record.PointCount = TenYearsOfHours;
    record.Loaded = true;
}

struct ChartOnSheet : ScreenSheet {
    CFigFlowMeter chart;

    ChartOnSheet()
    {
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        FlowMeterModule::ResizeFlowMeterTable(0);
        for (int16_t m = 0; m < FlowMeters; ++m) {
            const QString name = QStringLiteral("Q-%1").arg(m + 1);
            FillFlowMeter(FlowMeterModule::FlowMeterTable[size_t(FlowMeterModule::NewFlowMeterGauge(name))], m);
            chart.SetData(m, name);
            chart.SetLStyle(m, 0); // solid, as the baseline draws
        }
        graph.DateStart = FirstDay;
        graph.DateEnd = FirstDay + TenYears;
        chart.SetLeft(5.0);
        chart.SetBottom(-240.0);
        chart.SetHeight(230.0);
        Draw(); // sets the automatic scale
    }

    void Draw()
    {
        chart.Draw(view, graph, view.rate());
        surface.End(); // frees the image for the baseline's painter
    }

    // Each flow meter's readings in the image's pixels, as the chart places
    // them; with `thinned` only the points of each pixel column the screen shows.
    std::vector<std::vector<QPoint>> PixelLines(bool thinned = false)
    {
        const double xl = chart.Left() + graph.WidthTitle();
        const double xr = chart.Right() - graph.WidthLegend();
        const double xScale = (xr - xl) / (graph.DateEnd - graph.DateStart);
        const double yScale = (chart.Top() - chart.Bottom()) / (chart.DataYMax - chart.DataYMin);
        std::vector<std::vector<QPoint>> lines;
        for (int16_t m = 0; m < FlowMeters; ++m) {
            const FlowMeterGaugeRecord& record = FlowMeterModule::FlowMeterTable[size_t(m)];
            std::vector<TimeChartLinePoint> readings;
            for (int32_t i = 0; i < record.PointCount; ++i) {
                const ObservationPoint& p = record.Points[size_t(i)];
                readings.push_back({p.date, p.value, p.value != MissingValue, false});
            }
            if (thinned) {
                const TimeChartPlot plot{xl, xr, chart.Bottom(), chart.Top(), graph.DateStart, graph.DateEnd,
                                         chart.DataYMin, chart.DataYMax, view.Top - view.Height * view.rate(),
                                         view.Top};
                const double rate = view.rate();
                if (auto columns = TimeChartPixelColumns::Thin(readings, 0.0, plot, [this, rate](double x) {
                        return DrawDC::DeviceColumn(view, rate, x);
                    }))
                    readings = std::move(*columns);
            }
            std::vector<QPoint>& points = lines.emplace_back();
            points.reserve(readings.size());
            for (const TimeChartLinePoint& p : readings) {
                if (!p.counts)
                    continue;
                const double x = xl + (p.date - graph.DateStart) * xScale;
                const double y = chart.Bottom() + (p.value - chart.DataYMin) * yScale;
                points.emplace_back(int(std::lround((x - view.Left) * PixelsPerMm)),
                                    int(std::lround((view.Top - y) * PixelsPerMm)));
            }
        }
        return lines;
    }
};

ChartOnSheet* Sheet = nullptr;

void DrawPolylines(const std::vector<std::vector<QPoint>>& lines)
{
    QPainter painter(&Sheet->image);
    painter.setPen(QPen(Qt::black, 0));
    for (const std::vector<QPoint>& points : lines)
        painter.drawPolyline(points.data(), int(points.size()));
}

void RatioToPolylines(benchmark::State& state, bool fromRecording, bool thinnedBaseline = false)
{
    UseDrawingCache = fromRecording;
    Sheet->chart.CacheClear();
    Sheet->Draw(); // records when the recording is on
    const std::vector<std::vector<QPoint>> lines = Sheet->PixelLines(thinnedBaseline);
    size_t points = 0;
    for (const auto& line : lines)
        points += line.size();
    const auto pass = [fromRecording] {
        Sheet->image.fill(Qt::white);
        if (!fromRecording)
            Sheet->chart.CacheClear();
        Sheet->Draw();
    };
    for (auto _ : state)
        pass();
    const BestTimes best = BestOfAlternatingRounds(
        5, [&] { return SecondsOf(pass); },
        [&] {
            Sheet->image.fill(Qt::white);
            return SecondsOf([&] { DrawPolylines(lines); });
        });
    UseDrawingCache = false;
    state.counters["x_polyline"] = best.Ratio();
    state.counters["polyline_ms"] = best.baseline * 1e3;
    state.SetLabel(QStringLiteral("%1x of QPainter::drawPolyline of %2 points in %3 lines")
                       .arg(best.Ratio(), 0, 'f', 3)
                       .arg(points)
                       .arg(lines.size())
                       .toStdString());
}

void BM_ScreenPass_100x87600(benchmark::State& state)
{
    RatioToPolylines(state, false);
}

void BM_ScreenRedrawFromRecording_100x87600(benchmark::State& state)
{
    RatioToPolylines(state, true);
}

void BM_ScreenRedrawFromRecording_100x87600_VsThinnedLines(benchmark::State& state)
{
    RatioToPolylines(state, true, true);
}

BENCHMARK(BM_ScreenPass_100x87600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenRedrawFromRecording_100x87600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenRedrawFromRecording_100x87600_VsThinnedLines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithFixture<QGuiApplication>(argc, argv, Sheet);
}
