// Draws the tiltmeter direction figure of ten years of hourly readings
// (87,600) with 1,000 undrawn dates on a screen view, and reports each pass
// as a ratio of a bare QPainter::drawPolyline of the same points on the same
// image, both timed in alternating rounds of the same run:
//  - the screen pass from the readings (the first pass, or any pass after the
//    data or what the path was drawn from changed);
//  - the path redrawn from its screen recording.
// x_polyline times each pass with the white fill of the image before it;
// x_polyline_drawn leaves the fill out, as the polyline's time does.
// Goals: the pass from the readings at most 2x the polyline, the redraw from
// the recording at most 0.1x.

#include "common/OleDate.h"
#include "common/Values.h"
#include "document/CacheModule.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/timeseries/charts/CFigTiltB.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/ScreenSheet.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int32_t TenYearsOfHours = 87600;
constexpr int32_t UndrawnDates = 1000;
const double FirstDay = double(OleDate::DayNumber(2015, 1, 1));

struct FigureOnSheet : ScreenSheet {
    CFigTiltB figure;

    FigureOnSheet()
    {
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        TiltGauges.clear();
        const int32_t index = TiltModule::NewTiltGauge(QStringLiteral("T-1"));
        TiltGaugeRecord& gauge = TiltGauges[size_t(index)];
        gauge.Header.Name = QStringLiteral("T-1");
        gauge.Header.ValueMode = 1;
        gauge.InpType = 1;
        gauge.Coef = 1.0;
        gauge.LoadedFlg = true;
        std::mt19937 rng(20261220u);
        std::normal_distribution<double> step(0.0, 0.4);
        gauge.Points.assign(size_t(TenYearsOfHours) + 1, TiltObservationPoint{});
        double ns = 0.0, ew = 0.0;
        for (int32_t i = 0; i < TenYearsOfHours; ++i) {
            ns += step(rng) + 0.001;
            ew += step(rng);
            gauge.Points[size_t(i)] = {FirstDay + i / 24.0, ns, ew, {}};
        }
        gauge.PointCount = TenYearsOfHours;
        figure.fileName = QStringLiteral("T-1");
        figure.DateStart = FirstDay;
        figure.DateEnd = gauge.Points[size_t(TenYearsOfHours - 1)].Date;
        for (int32_t k = 0; k < UndrawnDates; ++k)
            figure.LstDateUndraw.Add(gauge.Points[size_t(37 + 87 * k)].Date);
        figure.DataMax = 250.0;
        figure.SetLeft(5.0);
        figure.SetBottom(-240.0);
        figure.SetHeight(230.0);
    }

    void Draw()
    {
        figure.Draw(view, graph, view.rate());
        surface.End(); // frees the image for the baseline's painter
    }

    // The drawn readings in the image's pixels, as the figure places them.
    std::vector<QPoint> PixelPath()
    {
        const PolarGeometry g = figure.Geometry();
        const TiltGaugeRecord& gauge = TiltGauges[0];
        std::vector<QPoint> points;
        points.reserve(size_t(TenYearsOfHours));
        for (int32_t i = 0; i < TenYearsOfHours; ++i) {
            const TiltObservationPoint& p = gauge.Points[size_t(i)];
            const double x = g.cx - g.scale * p.TiltEW;
            const double y = g.cy - g.scale * p.TiltNS;
            points.emplace_back(int(std::lround((x - view.Left) * PixelsPerMm)),
                                int(std::lround((view.Top - y) * PixelsPerMm)));
        }
        return points;
    }
};

FigureOnSheet* Sheet = nullptr;

void RatioToPolyline(benchmark::State& state, bool fromRecording)
{
    UseDrawingCache = fromRecording;
    Sheet->figure.CacheClear();
    Sheet->Draw();
    const std::vector<QPoint> points = Sheet->PixelPath();
    const auto pass = [fromRecording] {
        Sheet->image.fill(Qt::white);
        if (!fromRecording)
            Sheet->figure.CacheClear();
        Sheet->Draw();
    };
    for (auto _ : state)
        pass();
    const auto polyline = [&] {
        Sheet->image.fill(Qt::white);
        return SecondsOf([&] {
            QPainter painter(&Sheet->image);
            painter.setPen(QPen(Qt::black, 0));
            painter.drawPolyline(points.data(), int(points.size()));
        });
    };
    const BestTimes best = BestOfAlternatingRounds(5, [&] { return SecondsOf(pass); }, polyline);
    // The polyline is timed on an image already white: the same for the
    // figure, its drawing alone.
    const BestTimes drawn = BestOfAlternatingRounds(
        5,
        [&] {
            Sheet->image.fill(Qt::white);
            return SecondsOf([fromRecording] {
                if (!fromRecording)
                    Sheet->figure.CacheClear();
                Sheet->Draw();
            });
        },
        polyline);
    UseDrawingCache = false;
    state.counters["x_polyline_drawn"] = drawn.Ratio();
    state.counters["x_polyline"] = best.Ratio();
    state.counters["polyline_ms"] = best.baseline * 1e3;
    state.SetLabel(QStringLiteral("%1x of QPainter::drawPolyline of %2 points")
                       .arg(best.Ratio(), 0, 'f', 3)
                       .arg(points.size())
                       .toStdString());
}

void BM_ScreenPass_87600(benchmark::State& state)
{
    RatioToPolyline(state, false);
}

void BM_ScreenRedrawFromRecording_87600(benchmark::State& state)
{
    RatioToPolyline(state, true);
}

BENCHMARK(BM_ScreenPass_87600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenRedrawFromRecording_87600)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithFixture<QGuiApplication>(argc, argv, Sheet);
}
