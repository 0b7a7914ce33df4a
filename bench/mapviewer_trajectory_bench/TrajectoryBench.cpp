// Draws the trajectories of 300 inclinometers of 3,650 daily steps each (ten
// years) over a 1920 x 1080 map view through the overlay's trajectory drawer,
// and as the baseline the very polylines it drew, recorded once, with bare
// QPainter::drawPolyline calls in the same pen (goal: within 2x the baseline);
// beside it the ratio of the best of alternating rounds (x_alternating).

#include "mapviewer/request/InstrumentKindNames.h"
#include "mapviewer/request/RequestRecords.h"
#include "mapviewer/view/MapOverlay.h"
#include "mapviewer/view/MapRenderer.h"
#include "platform/PainterSurface.h"
#include "platform/RecordingSurface.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/RatioReporter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int InstrumentCount = 300;
constexpr int StepCount = 3650;
constexpr int32_t TrajectoryColour = 0x00C00000;
const QRect Client(0, 0, 1920, 1080);

// The per-date data of one kind, held in memory as the engine's data holds it.
class BenchTrajectories final : public DisplacementData {
public:
    explicit BenchTrajectories(const MapRenderer& renderer)
    {
        std::mt19937 random(82);
        std::normal_distribution<double> wobble(0.0, 0.05);  // millimetres a day
        for (int i = 0; i < InstrumentCount; ++i) {
            // A grid of 20 x 15 instruments over the view.
            const int sx = 60 + (i % 20) * 92;
            const int sy = 60 + (i / 20) * 66;
            const LonLat at = renderer.LonLatAtScreen(sx, sy);
            DisplacementInstrument instrument;
            instrument.name = "B-" + std::to_string(i + 1);
            instrument.lonX = at.lon;
            instrument.latY = at.lat;
            instrument.angle = (i * 37) % 360;
            instruments_.push_back(instrument);
            std::vector<TrajectoryPoint> steps;
            steps.reserve(StepCount);
            const double driftNorth = 0.01 * std::cos(i * 0.7);
            const double driftEast = 0.01 * std::sin(i * 0.7);
            for (int d = 0; d < StepCount; ++d)
                steps.push_back({driftNorth + wobble(random), driftEast + wobble(random), int64_t(d) * 86400});
            trajectories_.push_back(std::move(steps));
        }
    }

    int ActiveCount() const override { return InstrumentCount; }
    DisplacementInstrument Instrument(int index) const override { return instruments_[size_t(index)]; }
    bool GetDeltaXY(int, double&, double&) const override { return false; }
    bool GetActiveData(int, double&, double&) const override { return false; }
    bool HasTrajectories() const override { return true; }
    std::optional<int64_t> ActiveDate() const override { return int64_t(StepCount) * 86400; }
    std::vector<TrajectoryPoint> Trajectory(int index) const override { return trajectories_[size_t(index)]; }

    const std::vector<DisplacementInstrument>& Instruments() const { return instruments_; }

private:
    std::vector<DisplacementInstrument> instruments_;
    std::vector<std::vector<TrajectoryPoint>> trajectories_;
};

// The drawn polylines of a recorded pass: each run of joined lines.
std::vector<std::vector<QPoint>> RecordedPolylines(const RecordingSurface& recording)
{
    std::vector<std::vector<QPoint>> runs;
    QPoint position;
    for (const SurfaceCall& call : recording.Calls()) {
        if (call.name == QLatin1String("MoveTo")) {
            const QPoint to(int(call.args[0]), int(call.args[1]));
            if (to != position || runs.empty() || runs.back().empty())
                runs.emplace_back();
            position = to;
        } else if (call.name == QLatin1String("LineTo")) {
            if (runs.empty())
                runs.emplace_back();
            if (runs.back().empty())
                runs.back().push_back(position);
            position = QPoint(int(call.args[0]), int(call.args[1]));
            runs.back().push_back(position);
        }
    }
    std::erase_if(runs, [](const std::vector<QPoint>& run) { return run.size() < 2; });
    return runs;
}

struct TrajectoryFixture {
    TrajectoryFixture() : image(Client.size(), QImage::Format_RGB32)
    {
        renderer.zoomLevel = 15;
        renderer.scale = 0.8128668946369415;  // the scale the main program's request gives
        renderer.centreLon = 138.5;
        renderer.centreLat = 35.5;
        renderer.clientRect = Client;
        data = std::make_unique<BenchTrajectories>(renderer);
        // One part per instrument, as the request lists them.
        for (const DisplacementInstrument& instrument : data->Instruments()) {
            PartsRecord part;
            part.SetName(InclinoKindName);
            part.SetId(InclinoKindName + instrument.name);
            PointRecord point;
            point.SetName(instrument.name);
            part.GetPoints().push_back(point);
            parts.push_back(part);
        }
        scene.client = Client;
        scene.parts = &parts;
        DisplacementLayer& layer = scene.displacements[size_t(DisplacementKind::Inclino)];
        layer.data = data.get();
        layer.settings.mainColour = TrajectoryColour;
        layer.settings.scaleAmount = 10.0;
        layer.settings.scaleLength = 100.0;
        layer.settings.trajectorySwitch = 1;
        image.fill(Qt::white);

        RecordingSurface recording;
        MapOverlay::DrawVectors(renderer, recording, scene, DisplacementKind::Inclino);
        polylines = RecordedPolylines(recording);
        for (const auto& run : polylines)
            points += run.size();
    }

    MapRenderer renderer;
    std::unique_ptr<BenchTrajectories> data;
    PartsTable parts;
    OverlayScene scene;
    QImage image;
    std::vector<std::vector<QPoint>> polylines;
    std::size_t points = 0;
};

TrajectoryFixture* Fixture = nullptr;

void DrawBare()
{
    // The pen the surface makes of a solid 2-pixel pen.
    QPen pen(QColor(0x00, 0x00, 0xC0));
    pen.setWidth(2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    QPainter painter(&Fixture->image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    for (const std::vector<QPoint>& run : Fixture->polylines)
        painter.drawPolyline(run.data(), int(run.size()));
}

void DrawThroughTheOverlay()
{
    PainterSurface surface(Fixture->image);
    MapOverlay::DrawVectors(Fixture->renderer, surface, Fixture->scene, DisplacementKind::Inclino);
    surface.End();
}

void BM_BareDrawPolylineBaseline(benchmark::State& state)
{
    for (auto _ : state)
        DrawBare();
    state.counters["polylines"] = double(Fixture->polylines.size());
    state.counters["points"] = double(Fixture->points);
}
BENCHMARK(BM_BareDrawPolylineBaseline)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_OverlayTrajectories(benchmark::State& state)
{
    for (auto _ : state)
        DrawThroughTheOverlay();
    // Best of rounds that alternate both sides, which a busy moment on the
    // machine does not tilt toward either.
    const BestTimes best = BestOfAlternatingRounds(
        5, [] { return SecondsOf(DrawThroughTheOverlay); }, [] { return SecondsOf(DrawBare); });
    state.counters["x_alternating"] = best.Ratio();
}
BENCHMARK(BM_OverlayTrajectories)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    DefaultToOffscreen();
    QGuiApplication app(argc, argv);
    TrajectoryFixture fixture;
    Fixture = &fixture;
    RatioReporter reporter("x bare drawPolyline of the same points");
    const int code = RunBenchmarks(argc, argv, &reporter);
    Fixture = nullptr;
    return code;
}
