// Draws 300 instruments with 3,650 trajectory points each (ten years of daily
// steps, 60 instruments of each displacement kind) into the CAD control through
// the CAD output's instrument drawing, with their vectors, markers and names;
// the baseline sends the control the same trajectories as bare CreateLine,
// AddPoint and EntryShape calls (goal: within 2x the baseline). The instruments
// have no direction angle, then each its own.

#include "mapviewer/export/CadInstrumentDrawer.h"
#include "mapviewer/request/InstrumentKindNames.h"
#include "cadcontrol/Brindle2.h"
#include "support/BenchMain.h"
#include "support/AlternatingRounds.h"

#include <QApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// With the five displacement kinds, the two counts multiply to 300 instruments and 1,095,000
// trajectory points in one drawing, so raising either of them lengthens the fixture's set-up as
// well as both timed sides.
constexpr int InstrumentsPerKind = 60;
constexpr int TrajectoryPoints = 3650;
constexpr double CentreX = -7961.6295;
constexpr double CentreY = -37872.9744;
constexpr int16_t Scale = 5000;

// One kind's instruments held in memory, where the index i is the position in rows for each
// getter. No index is checked, so callers must stay below ActiveCount().
class BenchKindData final : public DisplacementData {
public:
    struct Row {
        DisplacementInstrument instrument;
        std::vector<TrajectoryPoint> trajectory;
    };
    std::vector<Row> rows;

    int ActiveCount() const override { return int(rows.size()); }
    DisplacementInstrument Instrument(int i) const override { return rows[size_t(i)].instrument; }
    // Gives the last trajectory entry, not the sum of the steps. back() needs a trajectory that is
    // not empty, which the fixture ensures by giving each row 3,650 points.
    bool GetDeltaXY(int i, double& n, double& e) const override
    {
        n = rows[size_t(i)].trajectory.back().first;
        e = rows[size_t(i)].trajectory.back().second;
        return true;
    }
    bool GetActiveData(int i, double& n, double& e) const override { return GetDeltaXY(i, n, e); }
    bool HasTrajectories() const override { return true; }
    std::optional<int64_t> ActiveDate() const override { return std::nullopt; }
    // Returns a copy of the whole series, 3,650 points a call; VisitTrajectory below avoids that.
    std::vector<TrajectoryPoint> Trajectory(int i) const override { return rows[size_t(i)].trajectory; }
    // As the viewer's per-date data does: the series handed over in place.
    void VisitTrajectory(int i, const std::function<void(std::span<const TrajectoryPoint>)>& visit) const override
    {
        // The vector converts to a span over its own memory, so the visitor may use the span only
        // while rows is unchanged.
        visit(rows[size_t(i)].trajectory);
    }
};

// Owns the control, the data and the parts that both sides draw from. Its sources hold pointers to
// its own members data and parts, so a fixture must stay where it was built.
struct CadBenchFixture {
    CadBenchFixture() : control(Brindle::CreateBrindleControl(QString::fromLatin1(Brindle::ProgId)))
    {
        // The order must follow DisplacementKind, as k picks the name here, the data and the layer
        // below, and is compared with the enum's values.
        const std::array<const std::string*, DisplacementKindCount> kindNames = {
            &InclinoKindName, &DistKindName, &TiltKindName, &GpsKindName, &ExpandKindName};
        for (int k = 0; k < DisplacementKindCount; ++k) {
            for (int i = 0; i < InstrumentsPerKind; ++i) {
                BenchKindData::Row row;
                row.instrument.name = "B-" + std::to_string(i);
                // Instruments of a kind lie 7 apart in x and the kinds 11 apart in y, so the last
                // ones are 413 and 44 from the centre.
                row.instrument.lonX = CentreX + 7.0 * i;
                row.instrument.latY = CentreY + 11.0 * k;
                // The first value runs from 0.001 to 0.013 and the second from -0.001 to -0.011,
                // so no step is zero and each point moves the line. For i = 0, k = 0, t = 1 they
                // are 0.008 and -0.004.
                for (int t = 0; t < TrajectoryPoints; ++t)
                    row.trajectory.push_back({0.001 * ((t * 7 + i) % 13 + 1), -0.001 * ((t * 3 + k) % 11 + 1), t});
                data[size_t(k)].rows.push_back(std::move(row));

                PartsRecord part;
                part.SetName(*kindNames[size_t(k)]);
                // The names "B-0" to "B-59" come back in every kind; the kind's name in front
                // keeps the ids distinct.
                part.SetId(*kindNames[size_t(k)] + "B-" + std::to_string(i));
                part.SetShape(i % 10);
                PointRecord point;
                point.SetName("B-" + std::to_string(i));
                part.GetPoints().push_back(point);
                parts.push_back(part);
            }
            DisplacementLayer& layer = sources.displacements[size_t(k)];
            layer.data = &data[size_t(k)];
            // A magnification of 1 for every kind: the GPS amount is in millimetres.
            layer.settings.scaleAmount = k == int(DisplacementKind::Gps) ? 1000.0 : 1.0;
            layer.settings.scaleLength = 1.0;
        }
        sources.parts = &parts;
        sources.location = CadInstrumentDrawer::LocationKind::Plane;
        sheet.control = control.get();
        // The same Scale goes to the control in StartDrawing, so that the sheet and the control
        // agree.
        sheet.scaleDenominator = Scale;
        sheet.baseZone = 9;
        // Every layer is switched on, so no part of the drawing is left out through an unticked
        // layer.
        sheet.layers = CadSheetLayout::BuildLayerTable(std::vector<bool>(CadSheetLayout::TickCount, true));
    }

    // Turned, the angles go in steps of 3 degrees, from 3 for the first instrument of a kind to
    // 180 for the 60th. They stay in the fixture until the next call.
    void SetAngles(bool turned)
    {
        for (BenchKindData& kind : data)
            for (size_t i = 0; i < kind.rows.size(); ++i)
                kind.rows[i].instrument.angle = turned ? 3.0 * double(i + 1) : 0.0;
    }

    // A fresh drawing on the sheet, as the dialog's rebuild starts one.
    void StartDrawing()
    {
        // Both the drawer and the baseline start here, so this set-up weighs on both times alike.
        control->Initialize();
        control->SetPaperInfo(1, 1, 10.0, 0.0, 0.0);
        // The middle of the 841 by 594 sheet, 420.5 and 297, is paired with the centre that the
        // instruments are laid out from.
        control->SetCoordSpacifyRealscale(1, 841.0 / 2, 594.0 / 2, CentreX, CentreY);
        control->SetPropScale(Scale);
        control->SetDefaultLineType();
    }

    std::unique_ptr<Brindle::_DBrindle2> control;
    std::array<BenchKindData, DisplacementKindCount> data;
    PartsTable parts;
    CadInstrumentDrawer::Sources sources;
    CadInstrumentDrawer::Sheet sheet;
};

// The benchmark functions take only a state, so they reach the fixture through this pointer. They
// do not check it: it must be set before a benchmark runs.
CadBenchFixture* Fixture = nullptr;

using Polylines = std::vector<std::vector<std::pair<double, double>>>;

// The trajectories' vertices as the drawing places and turns them, computed
// before any timing: the baseline is the control's share alone.
Polylines BarePolylines(bool turned)
{
    // The angles set here also hold for the DrawInstruments calls that follow, so both sides turn
    // alike whatever benchmark ran before.
    Fixture->SetAngles(turned);
    Polylines polylines;
    for (int k = 0; k < DisplacementKindCount; ++k) {
        // The Expand kind's pair is read as east, north; the other kinds' as north, east.
        const bool eastFirst = k == int(DisplacementKind::Expand);
        for (const BenchKindData::Row& row : Fixture->data[size_t(k)].rows) {
            // Degrees to radians, negated so that a positive angle turns clockwise. At 90 degrees,
            // the 30th instrument's, a step of n = 0.010 and e = 0 moves x by +0.010 and y by
            // nothing.
            const double turn = -row.instrument.angle * 0.017453292519943295;
            // The line starts at the instrument itself, so it has 3,651 vertices for 3,650 steps.
            std::vector<std::pair<double, double>> line{{row.instrument.lonX, row.instrument.latY}};
            double x = row.instrument.lonX;
            double y = row.instrument.latY;
            for (const TrajectoryPoint& p : row.trajectory) {
                const double n = eastFirst ? p.second : p.first;
                const double e = eastFirst ? p.first : p.second;
                // Each entry is a step from the vertex before it, not a position, so x and y must
                // carry over from one pass to the next.
                x += e * std::cos(turn) - n * std::sin(turn);
                y += e * std::sin(turn) + n * std::cos(turn);
                line.emplace_back(x, y);
            }
            polylines.push_back(std::move(line));
        }
    }
    return polylines;
}

void SendBare(const Polylines& polylines)
{
    Brindle::_DBrindle2& cad = *Fixture->control;
    Fixture->StartDrawing();
    for (const auto& line : polylines) {
        // Layer and line type are set anew for each of the 300 lines, and their cost is part of
        // the baseline.
        cad.SetPropLayer(1);
        cad.SetPropLineType(1);
        cad.CreateLine();
        for (const auto& [x, y] : line)
            cad.AddPoint(x, y);
        cad.EntryShape();
    }
}

void DrawInstruments()
{
    Fixture->StartDrawing();
    benchmark::DoNotOptimize(CadInstrumentDrawer::Draw(Fixture->sheet, Fixture->sources));
}

void BM_BareAddPointsBaseline(benchmark::State& state)
{
    const Polylines lines = BarePolylines(false);
    for (auto _ : state)
        SendBare(lines);
}
BENCHMARK(BM_BareAddPointsBaseline)->Unit(benchmark::kMillisecond);

// The drawing's time, and its ratio to the bare calls in alternating rounds.
void Drawing(benchmark::State& state, bool turned)
{
    // Must come before the loop: besides the baseline's vertices it sets the angles that
    // DrawInstruments draws with.
    const Polylines lines = BarePolylines(turned);
    for (auto _ : state)
        DrawInstruments();
    // Measured after the state loop, so these rounds do not enter the reported time. The drawer is
    // the subject and the bare calls the baseline; a ratio of 1.5 shows as "1.50x" in the label.
    const double ratio =
        BestOfAlternatingRounds(7, [] { return SecondsOf(DrawInstruments); }, [&] { return SecondsOf([&] { SendBare(lines); }); })
            .Ratio();
    state.counters["x_bare"] = ratio;
    state.SetLabel(QStringLiteral("%1x the same AddPoint calls bare").arg(ratio, 0, 'f', 2).toStdString());
}

void BM_CadInstrumentDrawing(benchmark::State& state) { Drawing(state, false); }
BENCHMARK(BM_CadInstrumentDrawing)->Unit(benchmark::kMillisecond);
void BM_CadInstrumentDrawingTurned(benchmark::State& state) { Drawing(state, true); }
BENCHMARK(BM_CadInstrumentDrawingTurned)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunWithFixture<QApplication, CadBenchFixture>(argc, argv, Fixture); }
