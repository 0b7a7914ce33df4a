/*
 * Checks how CadInstrumentDrawer::Draw turns instrument data and the request's parts into shapes
 * on the layers of a CAD sheet. A test fills a table of instruments and a PartsTable, packs them
 * into Sources and draws through one of two sheets: one over the real control, whose shapes are
 * read back, or one over a recording control, whose call log is compared as text. The layer table
 * built from the ticks links both ends, since the drawer writes to its layer numbers and the tests
 * look shapes up by them. Expected positions take x as east and y as north, with angles in degrees
 * turning clockwise. Sources holds bare pointers to the data and the parts, so both have to
 * outlive the Draw call.
 */
#include "mapviewer/export/CadInstrumentDrawer.h"

#include "mapviewer/controls/KitUtilities.h"
#include "mapviewer/export/PlaneRectConverter.h"
#include "mapviewer/request/InstrumentKindNames.h"
#include "mapviewer/request/TextCodePage.h"

#include "../drawing/RecordingCadControl.h"
#include "cadcontrol/Brindle2.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

// Named, as the test program is built in unity batches beside other tests' helpers.
namespace CadInstrumentDrawerTests {

using CadInstrumentDrawer::LocationKind;
using CadInstrumentDrawer::Outcome;
using CadInstrumentDrawer::Sheet;
using CadInstrumentDrawer::Sources;
using CadSheetLayout::LayerSlot;

// The instruments stand around a plane position of zone 9, as in a real plan.
constexpr double X0 = -7961.6295;
constexpr double Y0 = -37872.9744;
// Doubles near 38000 lie about 7e-12 apart, so this leaves ample room for the rounding of sums
// like Y0 + 3 and still catches an error of a hundredth of a millimetre.
constexpr double Near = 1e-6;

// Puts a literal into the multibyte form that the request records and instrument names carry as
// std::string, so Japanese kind names and instrument names compare equal to those the drawer works
// with.
std::string Narrow(const QString& text)
{
    std::string narrow;
    WideToMultiByte(text, narrow);
    return narrow;
}

// One displacement kind's data as a table, every instrument at its own plane
// position.
struct FakeKindData final : DisplacementData {
    // The position here is the one that gets drawn. The matching point in the parts table only
    // decides whether the instrument is shown, which is why some tests give the two different
    // coordinates.
    struct Row {
        std::string name;
        double x = X0;
        double y = Y0;
        double angle = 0.0;
        // Without a value GetDeltaXY answers false, which is not the same as a displacement of {0,
        // 0}: the former draws no vector, the latter a shaft and a head of no-length direction
        // east.
        std::optional<std::pair<double, double>> delta; // northward, eastward
        std::vector<TrajectoryPoint> trajectory;
    };
    std::vector<Row> rows;

    int ActiveCount() const override { return int(rows.size()); }
    DisplacementInstrument Instrument(int i) const override
    {
        const Row& row = rows[size_t(i)];
        return {row.name, row.x, row.y, row.angle};
    }
    bool GetDeltaXY(int i, double& n, double& e) const override
    {
        // A missing displacement returns before n and e are written, so the caller's variables
        // keep whatever they held.
        const auto& delta = rows[size_t(i)].delta;
        if (!delta)
            return false;
        n = delta->first;
        e = delta->second;
        return true;
    }
    bool GetActiveData(int, double&, double&) const override { return false; }
    bool HasTrajectories() const override { return true; }
    std::optional<int64_t> ActiveDate() const override { return std::nullopt; }
    std::vector<TrajectoryPoint> Trajectory(int i) const override { return rows[size_t(i)].trajectory; }
};

// Refer type 3 means plane coordinates taken as they stand, x east and y north; the positions test
// shows the other types.
PointRecord PlanePoint(const std::string& name, double x, double y, bool visible = true)
{
    PointRecord point;
    point.SetName(name);
    point.SetReferType(3);
    point.GetPlanePoint().SetX(x);
    point.GetPlanePoint().SetY(y);
    point.SetVisible(visible);
    return point;
}

// The id is the kind name followed by the first point's name, and the drawer finds an instrument's
// marker shape through that id. With points Y and C the id ends in Y, so C has no marker of its
// own. A part without points gets the bare kind name, and a test that needs more sets the id
// afterwards.
PartsRecord Part(const std::string& kindName, int shape, std::vector<PointRecord> points)
{
    PartsRecord part;
    part.SetName(kindName);
    part.SetId(kindName + (points.empty() ? std::string() : points.front().GetName()));
    part.SetShape(shape);
    // The points are moved only here, after the id has been built from points.front(); moved
    // earlier, the vector would be empty by then and the id would lose the instrument's name.
    part.GetPoints() = std::move(points);
    return part;
}

std::vector<bool> AllTicks() { return std::vector<bool>(CadSheetLayout::TickCount, true); }

// Only the given tick entries (and the names when asked).
std::vector<bool> Ticks(std::initializer_list<int> entries, bool names = true)
{
    std::vector<bool> ticks(CadSheetLayout::TickCount, false);
    for (int entry : entries)
        ticks[size_t(entry)] = true;
    // Set after the loop, so the names argument wins even if TickName is among the entries.
    ticks[CadSheetLayout::TickName] = names;
    return ticks;
}

struct DrawnShape {
    int16_t type;
    Brindle::ShapeRecordData record;
};

// The real control laid out as the sheet lays it out: A1 in real-scale metres
// around the instruments, the ticked kinds' layers named.
struct RealSheet {
    explicit RealSheet(int16_t scale = 5000, const std::vector<bool>& ticks = AllTicks())
        : control(Brindle::CreateBrindleControl(QString::fromLatin1(Brindle::ProgId)))
    {
        control->Initialize();
        control->SetPaperInfo(1, 1, 10.0, 0.0, 0.0);
        // The middle of the paper, 841 by 594 mm, is tied to X0, Y0. At 1:5000 the sheet covers
        // about 4205 by 2970 m, so offsets of up to 100 m used in the tests stay well inside it.
        control->SetCoordSpacifyRealscale(1, 841.0 / 2, 594.0 / 2, X0, Y0);
        control->SetPropScale(scale);
        control->SetDefaultLineType();
        // A borrowed pointer: the control is owned by the unique_ptr beside it and lives as long
        // as this RealSheet.
        sheet.control = control.get();
        sheet.scaleDenominator = scale;
        sheet.baseZone = 9;
        sheet.layers = CadSheetLayout::BuildLayerTable(ticks);
        // Slots whose tick is off have layer -1 and are skipped, as there is no layer to name; for
        // the rest the table's value is the layer number in the control.
        for (int slot = 0; slot < CadSheetLayout::LayerSlotCount; ++slot)
            if (sheet.layers[size_t(slot)] != -1) {
                const QString name = QString::fromLatin1(CadSheetLayout::LayerSlotNames[size_t(slot)]);
                control->SetLayerName(int16_t(sheet.layers[size_t(slot)]), name, name);
            }
    }

    Outcome Draw(const PartsTable& parts, Sources sources = {})
    {
        // Sources is taken by value, so the pointer to the parts is set in the copy and a test can
        // draw the same Sources on several sheets.
        sources.parts = &parts;
        return CadInstrumentDrawer::Draw(sheet, sources);
    }

    // What the control holds, in drawing order; of one slot's layer when given.
    std::vector<DrawnShape> Shapes(std::optional<LayerSlot> slot = std::nullopt) const
    {
        // The query is a bracket: PreQueryShape opens it and gives the count, QueryShape reads by
        // index and returns the shape's type, EndQueryShape closes it. Nothing may return from
        // between them, or the query would stay open.
        Brindle::ShapeRecordData record;
        const int32_t count = control->PreQueryShape(record, 0, QString());
        std::vector<DrawnShape> shapes;
        for (int32_t i = 0; i < count; ++i) {
            DrawnShape shape{};
            shape.type = control->QueryShape(i, shape.record);
            // Skipped shapes leave the order of the others unchanged, so a test can rely on a
            // shaft coming before its head.
            if (!slot || shape.record.layer == sheet.layers[size_t(*slot)])
                shapes.push_back(shape);
        }
        control->EndQueryShape(record);
        return shapes;
    }

    // The marker shares the vector layer with shaft and head, so the type has to be checked too: 1
    // is a polyline, while a circle marker comes back as 2 and a name as 5.
    std::vector<DrawnShape> Polylines(LayerSlot slot) const
    {
        std::vector<DrawnShape> lines;
        for (const DrawnShape& shape : Shapes(slot))
            if (shape.type == 1)
                lines.push_back(shape);
        return lines;
    }

    std::unique_ptr<Brindle::_DBrindle2> control;
    Sheet sheet;
};

// The same sheet over a recording stand-in of the control, where a call's
// arguments are wanted that the control's queries do not give back (texts).
struct RecordingSheet {
    explicit RecordingSheet(int32_t scale = 1000, const std::vector<bool>& ticks = AllTicks())
    {
        // Points at this object's own member, so a copy of a RecordingSheet would go on drawing
        // into the original's log.
        sheet.control = &cad;
        sheet.scaleDenominator = scale;
        sheet.baseZone = 9;
        sheet.layers = CadSheetLayout::BuildLayerTable(ticks);
    }

    // Gives back the log in place of the Outcome; tests that look at refused zones or missing
    // scales use RealSheet.
    QStringList Draw(const PartsTable& parts, Sources sources = {})
    {
        sources.parts = &parts;
        CadInstrumentDrawer::Draw(sheet, sources);
        return cad.Log();
    }

    RecordingCadControl cad;
    Sheet sheet;
};

// Fills the layer of one kind and leaves the others without data. Only the address of the data is
// kept, so it must be a named object in the test, not a temporary. A displacement is drawn
// multiplied by m = length / amount, for GPS by a further 1000: amount 10 and length 1 give 0.1,
// or 100 for GPS.
Sources WithKind(DisplacementKind kind, const FakeKindData& data, double amount, double length)
{
    Sources sources;
    sources.location = LocationKind::Plane;
    DisplacementLayer& layer = sources.displacements[size_t(kind)];
    layer.data = &data;
    layer.settings.scaleAmount = amount;
    layer.settings.scaleLength = length;
    return sources;
}

const std::string& KindName(DisplacementKind kind)
{
    // Indexed by the enumerator's value, so the entries have to stay in the order Inclino, Dist,
    // Tilt, Gps, Expand; a swap would compile and test the wrong kind. Pointers are held so that
    // the shared names are returned without a copy.
    static const std::array<const std::string*, DisplacementKindCount> names = {
        &InclinoKindName, &DistKindName, &TiltKindName, &GpsKindName, &ExpandKindName};
    return *names[size_t(kind)];
}

// The kind's trajectory and vector slots.
std::pair<LayerSlot, LayerSlot> Slots(DisplacementKind kind)
{
    // In the same enumerator order as KindName. The first slot takes the trajectories, the second
    // the vectors and the markers.
    static const std::array<std::pair<LayerSlot, LayerSlot>, DisplacementKindCount> kindSlots = {{
        {CadSheetLayout::SlotInclino, CadSheetLayout::SlotInclinoSingle},
        {CadSheetLayout::SlotDist, CadSheetLayout::SlotDistSingle},
        {CadSheetLayout::SlotTilt, CadSheetLayout::SlotTiltSingle},
        {CadSheetLayout::SlotGps, CadSheetLayout::SlotGpsSingle},
        {CadSheetLayout::SlotExpand, CadSheetLayout::SlotExpandSingle},
    }};
    return kindSlots[size_t(kind)];
}

void ExpectPolyline(const DrawnShape& shape, const std::vector<std::pair<double, double>>& want, const char* what)
{
    // A failed ASSERT leaves only this helper, and the calling test goes on. Within the helper the
    // count has to be settled first, since the loop indexes the record's points by the size of
    // want.
    ASSERT_EQ(shape.type, 1) << what;
    ASSERT_EQ(shape.record.pointCount, int32_t(want.size())) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(shape.record.x[i], want[i].first, Near) << what << " point " << i;
        EXPECT_NEAR(shape.record.y[i], want[i].second, Near) << what << " point " << i;
    }
}

// The two head points of a shaft ending at `end` in direction phi, head h long.
std::vector<std::pair<double, double>> Head(std::pair<double, double> end, double phi, double h)
{
    // Each side of the head makes 30 degrees with the shaft. The side at phi + a comes first, then
    // the tip, then phi - a; the order counts because ExpectPolyline compares point by point.
    const double a = M_PI / 6.0;
    return {{end.first - h * std::cos(phi + a), end.second - h * std::sin(phi + a)},
            end,
            {end.first - h * std::cos(phi - a), end.second - h * std::sin(phi - a)}};
}

TEST(CadInstrumentDrawer, VectorsAndHeadsLandInTheControlOnTheKindsVectorLayer)
{
    struct Case {
        const char* what;
        DisplacementKind kind;
        // The amount and length give m, and the angle turns the scaled vector. With 10 and 1, {30,
        // 40} becomes 3 north and 4 east, so the end is {4, 3}; a direction of 90 turns that
        // clockwise to {3, -4}.
        double amount, length, angle;
        std::pair<double, double> delta; // northward, eastward
        std::pair<double, double> end;   // offset from the position
        // A tenth of the drawn shaft: {4, 3} is 5 long and gives 0.5. A first vector of no length
        // has nothing to take a tenth of and falls back on a length fixed by kind, 1.0 for pipe
        // strain and 2.0 for the tiltmeter.
        double head;
    };
    const std::vector<Case> cases = {
        {"inclinometer, m 0.1", DisplacementKind::Inclino, 10, 1, 0, {30, 40}, {4, 3}, 0.5},
        {"inclinometer turned by its direction 90", DisplacementKind::Inclino, 10, 1, 90, {30, 40}, {3, -4}, 0.5},
        {"direction 30 turns east 10 clockwise", DisplacementKind::Inclino, 10, 1, 30, {0, 100},
         {10 * std::cos(M_PI / 6), -5}, 1.0},
        {"GPS m 100: 0.01 north is 1 m", DisplacementKind::Gps, 10, 1, 0, {0.01, 0}, {0, 1}, 0.1},
        {"pipe strain, first vector of no length", DisplacementKind::Dist, 10, 1, 0, {0, 0}, {0, 0}, 1.0},
        {"tiltmeter, first vector of no length", DisplacementKind::Tilt, 10, 1, 0, {0, 0}, {0, 0}, 2.0},
        {"extensometer, m 2", DisplacementKind::Expand, 1, 2, 0, {-1, 0}, {0, -2}, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeKindData data;
        data.rows.push_back({"V-1", X0, Y0, c.angle, c.delta, {}});
        // Shape 0 draws a circle, which Polylines leaves out, so exactly the shaft and the head
        // remain to be counted.
        const PartsTable parts = {Part(KindName(c.kind), 0, {PlanePoint("V-1", X0, Y0)})};
        RealSheet sheet;
        EXPECT_TRUE(sheet.Draw(parts, WithKind(c.kind, data, c.amount, c.length)).Complete());

        const std::vector<DrawnShape> lines = sheet.Polylines(Slots(c.kind).second);
        ASSERT_EQ(lines.size(), 2u);
        const std::pair<double, double> end{X0 + c.end.first, Y0 + c.end.second};
        ExpectPolyline(lines[0], {{X0, Y0}, end}, "shaft");
        // For a vector of no length atan2(0, 0) is 0, so the expected head points east.
        ExpectPolyline(lines[1], Head(end, std::atan2(c.end.second, c.end.first), c.head), "head");
        EXPECT_EQ(lines[0].record.lineType, 3);
    }
}

TEST(CadInstrumentDrawer, WorkedHeadPointsOfTheInclinometerExample)
{
    FakeKindData data;
    data.rows.push_back({"V-1", X0, Y0, 0.0, std::pair{30.0, 40.0}, {}});
    const PartsTable parts = {Part(InclinoKindName, 0, {PlanePoint("V-1", X0, Y0)})};
    RealSheet sheet;
    sheet.Draw(parts, WithKind(DisplacementKind::Inclino, data, 10, 1));
    const std::vector<DrawnShape> lines = sheet.Polylines(CadSheetLayout::SlotInclinoSingle);
    // Compared with figures rather than with Head, so that a mistake in that helper cannot hide
    // the same mistake in the drawer. The shaft runs at 36.87 degrees; the first side lies at
    // 66.87, and 4 - 0.5 * cos(66.87) gives 3.80359.
    ASSERT_EQ(lines.size(), 2u);
    // The head through the figures worked by hand, to five decimals.
    const std::vector<std::pair<double, double>> head = {{3.80359, 2.54019}, {4, 3}, {3.50359, 2.94019}};
    ASSERT_EQ(lines[1].record.pointCount, 3);
    for (size_t i = 0; i < head.size(); ++i) {
        EXPECT_NEAR(lines[1].record.x[i] - X0, head[i].first, 1e-5) << i;
        EXPECT_NEAR(lines[1].record.y[i] - Y0, head[i].second, 1e-5) << i;
    }
}

TEST(CadInstrumentDrawer, AHeadOfNoLengthKeepsTheLastHeadOfTheCall)
{
    // The first vector is 5 m long, so the head of the second, of no length,
    // is 0.5 long and points east.
    FakeKindData data;
    // Drawn first, as instruments follow the order of the rows; swapped, the vector of no length
    // would get the pipe strain's fixed head of 1.0 instead of 0.5.
    data.rows.push_back({"V-1", X0, Y0, 0.0, std::pair{30.0, 40.0}, {}});
    data.rows.push_back({"V-2", X0 + 100, Y0, 0.0, std::pair{0.0, 0.0}, {}});
    const PartsTable parts = {Part(DistKindName, 0, {PlanePoint("V-1", X0, Y0), PlanePoint("V-2", X0 + 100, Y0)})};
    RealSheet sheet;
    sheet.Draw(parts, WithKind(DisplacementKind::Dist, data, 10, 1));
    const std::vector<DrawnShape> lines = sheet.Polylines(CadSheetLayout::SlotDistSingle);
    ASSERT_EQ(lines.size(), 4u);
    // The first two polylines belong to V-1, so V-2 starts at index 2. Only the length is carried
    // over: the head points east although V-1's vector does not.
    ExpectPolyline(lines[2], {{X0 + 100, Y0}, {X0 + 100, Y0}}, "shaft of no length");
    ExpectPolyline(lines[3], Head({X0 + 100, Y0}, 0.0, 0.5), "head");
}

TEST(CadInstrumentDrawer, TrajectoriesAddAVertexPerStepAboveTheTolerance)
{
    struct Case {
        const char* what;
        DisplacementKind kind;
        std::vector<TrajectoryPoint> points;
        std::vector<std::pair<double, double>> vertices; // offsets from the position
    };
    // The kinds read a point's first value differently: east for the extensometer, north for the
    // tiltmeter. The tolerance is pinned from both sides, as 1e-14 adds no vertex and 1e-13 does.
    // Doubles near X0 are about 9e-13 apart, so X0 + 1e-13 rounds back to X0 and only the number
    // of points, 2 against 1, shows the added vertex.
    const std::vector<Case> cases = {
        {"extensometer: first value east", DisplacementKind::Expand, {{1, 0, 0}}, {{0, 0}, {1, 0}}},
        {"tiltmeter: first value north", DisplacementKind::Tilt, {{1, 0, 0}}, {{0, 0}, {0, 1}}},
        {"steps add up", DisplacementKind::Tilt, {{1, 0, 0}, {0, 2, 1}, {-1, 0, 2}}, {{0, 0}, {0, 1}, {2, 1}, {2, 0}}},
        {"steps of 0 and 1e-14 add none", DisplacementKind::Dist, {{0, 0, 0}, {1e-14, 0, 1}, {0, -1e-14, 2}}, {{0, 0}}},
        {"a step of 1e-13 adds one", DisplacementKind::Dist, {{1e-13, 0, 0}}, {{0, 0}, {0, 0}}},
        {"an empty trajectory is the position alone", DisplacementKind::Gps, {}, {{0, 0}}},
        {"unset values are passed over", DisplacementKind::Tilt, {{Geo::UnsetCoordinate, 1, 0}, {1, 0, 1}}, {{0, 0}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeKindData data;
        // The displacement is zero rather than absent, because an inclinometer without one would
        // draw no trajectory at all.
        data.rows.push_back({"T-1", X0, Y0, 0.0, std::pair{0.0, 0.0}, c.points});
        const PartsTable parts = {Part(KindName(c.kind), 0, {PlanePoint("T-1", X0, Y0)})};
        RealSheet sheet;
        // m = 1 for every kind: GPS amounts are millimetres of metres.
        sheet.Draw(parts, WithKind(c.kind, data, c.kind == DisplacementKind::Gps ? 1000.0 : 1.0, 1.0));
        const std::vector<DrawnShape> lines = sheet.Polylines(Slots(c.kind).first);
        ASSERT_EQ(lines.size(), 1u);
        std::vector<std::pair<double, double>> want;
        for (const auto& [dx, dy] : c.vertices)
            want.emplace_back(X0 + dx, Y0 + dy);
        ExpectPolyline(lines[0], want, "trajectory");
        EXPECT_EQ(lines[0].record.lineType, 1);
    }
}

TEST(CadInstrumentDrawer, TrajectoriesScaleAndTurnWithTheDirectionAngle)
{
    // m 0.5, and a direction angle of 90 turns clockwise: north 2 becomes east 1.
    FakeKindData data;
    // Scaled by 1 / 2 the step is 1 north, and the turn of 90 makes it 1 east. The missing
    // displacement does not stop a tiltmeter's trajectory.
    data.rows.push_back({"T-1", X0, Y0, 90.0, std::nullopt, {{2, 0, 0}}});
    const PartsTable parts = {Part(TiltKindName, 0, {PlanePoint("T-1", X0, Y0)})};
    RealSheet sheet;
    sheet.Draw(parts, WithKind(DisplacementKind::Tilt, data, 2.0, 1.0));
    const std::vector<DrawnShape> lines = sheet.Polylines(CadSheetLayout::SlotTilt);
    ASSERT_EQ(lines.size(), 1u);
    ExpectPolyline(lines[0], {{X0, Y0}, {X0 + 1, Y0}}, "turned trajectory");
    // GetDeltaXY answered nothing: no vector, only the circle marker.
    EXPECT_TRUE(sheet.Polylines(CadSheetLayout::SlotTiltSingle).empty());
    EXPECT_EQ(sheet.Shapes(CadSheetLayout::SlotTiltSingle).size(), 1u);
}

TEST(CadInstrumentDrawer, PlanCoordinatesAlsoTurnWithThePlanRotation)
{
    FakeKindData data;
    data.rows.push_back({"V-1", X0, Y0, 0.0, std::pair{0.0, 10.0}, {}});
    const PartsTable parts = {Part(GpsKindName, 0, {PlanePoint("V-1", X0, Y0)})};
    // The plan rotation is set to 90 in both runs but counts only for plan coordinates. There 10
    // east turns clockwise to 10 south, while plane coordinates keep it east. The shaft starts at
    // the same position either way, so only the direction turns.
    for (const auto& [location, end] : {std::pair{LocationKind::Plan, std::pair{0.0, -10.0}},
                                        std::pair{LocationKind::Plane, std::pair{10.0, 0.0}}}) {
        SCOPED_TRACE(int(location));
        RealSheet sheet;
        Sources sources = WithKind(DisplacementKind::Gps, data, 1000.0, 1.0);
        sources.location = location;
        sources.planRotation = 90.0;
        sheet.Draw(parts, sources);
        const std::vector<DrawnShape> lines = sheet.Polylines(CadSheetLayout::SlotGpsSingle);
        ASSERT_EQ(lines.size(), 2u);
        ExpectPolyline(lines[0], {{X0, Y0}, {X0 + end.first, Y0 + end.second}}, "shaft");
    }
}

TEST(CadInstrumentDrawer, CallOrderOfOneInstrumentAndItsNameAboveTheMarker)
{
    FakeKindData data;
    data.rows.push_back({Narrow(QStringLiteral("孔1")), 100.0, 200.0, 0.0, std::pair{30.0, 40.0}, {{10, 0, 0}}});
    const PartsTable parts = {Part(InclinoKindName, 0, {PlanePoint(Narrow(QStringLiteral("孔1")), 100, 200)})};
    // Names 0, INCL 1, INCL_SINGLE 2.
    RecordingSheet sheet(5000, Ticks({CadSheetLayout::TickInclino}));
    const Sources sources = WithKind(DisplacementKind::Inclino, data, 10, 1);
    const QStringList log = sheet.Draw(parts, sources);

    // With m 0.1 the step of 10 north ends at y 201, and 30 north with 40 east ends at 104, 203.
    // The layer and line type are set once for shaft, head and marker together, so a change that
    // sets them again for each shape fails here.
    const QStringList want = {
        // The trajectories of the kind first,
        "SetPropLayer 1", "SetPropLineType 1", "CreateLine", "AddPoint 100 200", "AddPoint 100 201", "EntryShape",
        // then per instrument the shaft, the head, the marker (30 at 1:5000),
        "SetPropLayer 2", "SetPropLineType 3", "CreateLine", "AddPoint 100 200", "AddPoint 104 203", "EntryShape",
        "CreateLine", "AddPoint 103.803589838 202.540192379", "AddPoint 104 203", "AddPoint 103.503589838 202.940192379",
        "EntryShape", "CreateCircle 100 200 30", "EntryShape",
        // and its name 30 m above on the names' layer.
        "SetPropLayer 0", "SetPropLineType 1", QStringLiteral("CreateText 孔1 100 230 6 6 0 0 14"), "EntryShape"};
    // Joined into one text, so a failure prints both logs in full instead of just saying that two
    // lists differ.
    EXPECT_EQ(log.join('\n').toStdString(), want.join('\n').toStdString());

    // Names off: no text, and the marker stays on the vector layer.
    RecordingSheet unnamed(5000, Ticks({CadSheetLayout::TickInclino}, false));
    const QStringList unnamedLog = unnamed.Draw(parts, sources);
    EXPECT_TRUE(unnamedLog.filter("CreateText").isEmpty());
    EXPECT_EQ(unnamedLog.mid(unnamedLog.size() - 2).join(' ').toStdString(), "CreateCircle 100 200 30 EntryShape");
    // Without the names' layer the others move down by one: the trajectories are on 0 and the
    // vectors on 1.
    EXPECT_EQ(unnamedLog.filter("SetPropLayer").last().toStdString(), "SetPropLayer 1");
}

TEST(CadInstrumentDrawer, MarkerSizeGrowsWithTheScale)
{
    // The sizes follow scale / 200 + 5: 5000 gives 25 + 5 = 30, and 200 gives 1 + 5 = 6.
    const std::vector<std::pair<int32_t, double>> cases = {{20000, 105}, {10000, 55}, {5000, 30}, {2500, 17.5},
                                                           {2000, 15},   {1000, 10},  {500, 7.5},  {200, 6}};
    for (const auto& [scale, size] : cases)
        EXPECT_DOUBLE_EQ(CadInstrumentDrawer::MarkerSize(scale), size) << scale;

    // The marker's own size reaches the control: a circle of 30 at 1:5000.
    FakeKindData data;
    data.rows.push_back({"V-1", X0, Y0, 0.0, std::nullopt, {}});
    const PartsTable parts = {Part(InclinoKindName, 0, {PlanePoint("V-1", X0, Y0)})};
    RealSheet sheet;
    sheet.Draw(parts, WithKind(DisplacementKind::Inclino, data, 10, 1));
    const std::vector<DrawnShape> marker = sheet.Shapes(CadSheetLayout::SlotInclinoSingle);
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_EQ(marker[0].type, 2);
    EXPECT_NEAR(marker[0].record.radius, 30.0, Near);
    EXPECT_NEAR(marker[0].record.centreX, X0, Near);
    EXPECT_NEAR(marker[0].record.centreY, Y0, Near);
    // Inclinometers without a change displacement draw no trajectory either.
    EXPECT_TRUE(sheet.Shapes(CadSheetLayout::SlotInclino).empty());
    const std::vector<DrawnShape> names = sheet.Shapes(CadSheetLayout::SlotName);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].type, 5);
}

TEST(CadInstrumentDrawer, TheRequestDecidesWhatIsShownAndWithWhichMarker)
{
    FakeKindData data;
    for (const char* name : {"A", "B", "C", "D", "E"})
        data.rows.push_back({name, X0, Y0, 0.0, std::pair{10.0, 0.0}, {}});
    // It carries the id of A with shape 5 and stands first, so if parts without points were not
    // passed over, A would be found with shape 5 instead of 8.
    PartsRecord empty = Part(InclinoKindName, 5, {});
    empty.SetId(InclinoKindName + "A");
    const PartsTable parts = {
        // A part without points is passed over for the shape as for the shown test.
        empty,
        Part(InclinoKindName, 8, {PlanePoint("A", X0, Y0)}),
        // B hidden by the first part that names it, though a later one shows it.
        Part(InclinoKindName, 1, {PlanePoint("X", X0, Y0), PlanePoint("B", X0, Y0, false)}),
        Part(InclinoKindName, 1, {PlanePoint("B", X0, Y0)}),
        // C is shown through another part's point list, but no id holds its
        // name: no marker, the vector and the name still.
        Part(InclinoKindName, 1, {PlanePoint("Y", X0, Y0), PlanePoint("C", X0, Y0)}),
        // D is in no part of the kind; E only under another kind.
        Part(DistKindName, 1, {PlanePoint("E", X0, Y0)}),
    };
    EXPECT_EQ(CadInstrumentDrawer::FindPartShape(parts, InclinoKindName, "A"), 8);
    EXPECT_EQ(CadInstrumentDrawer::FindPartShape(parts, InclinoKindName, "C"), -1);
    EXPECT_EQ(CadInstrumentDrawer::FindPartShape(parts, InclinoKindName, ""), -1);

    RecordingSheet sheet;
    const QStringList log = sheet.Draw(parts, WithKind(DisplacementKind::Inclino, data, 10, 1));
    // A and C: two trajectories, two shafts with heads, one oblique cross.
    EXPECT_EQ(log.filter("CreateText").join('\n').toStdString(),
              "CreateText A -7961.6295 -37862.9744 6 6 0 0 14\nCreateText C -7961.6295 -37862.9744 6 6 0 0 14");
    // The cross takes two lines and belongs to A. C adds a trajectory, a shaft and a head but no
    // marker; B, D and E add nothing.
    EXPECT_EQ(log.count("CreateLine"), 2 + 4 + 2);
    EXPECT_EQ(log.filter("CreateCircle").size(), 0);
}

TEST(CadInstrumentDrawer, RequestKindsWalkFromTheFirstShownPartToTheFirstOfAnotherKind)
{
    const std::string rain = Narrow(QStringLiteral("降水量"));
    const std::string snow = Narrow(QStringLiteral("積雪量"));
    PartsTable parts = {
        Part(rain, 0, {}),
        Part(rain, 0, {PlanePoint("A", X0 + 10, Y0, false)}),
        Part(rain, 0, {PlanePoint("B", X0 + 20, Y0 + 5)}),
        Part(snow, 0, {PlanePoint("C", X0 + 30, Y0)}),
        Part(rain, 0, {PlanePoint("D", X0 + 40, Y0)}),
    };
    // Gives the part without points an id like that of a real instrument, so it is the missing
    // points alone that keep it from being drawn.
    parts[0].SetId(rain + "Z");
    RealSheet sheet(5000, Ticks({CadSheetLayout::TickRain}));
    EXPECT_TRUE(sheet.Draw(parts).Complete());
    const std::vector<DrawnShape> markers = sheet.Shapes(CadSheetLayout::SlotRain);
    // D is the telling part: it is shown and of the ticked kind, but stands after the snow part,
    // so the walk has ended before reaching it. The hidden A comes before the first shown part and
    // is merely stepped over.
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_NEAR(markers[0].record.centreX, X0 + 20, Near);
    EXPECT_NEAR(markers[0].record.centreY, Y0 + 5, Near);
    EXPECT_EQ(sheet.Shapes(CadSheetLayout::SlotName).size(), 1u);
    // Counts every layer, so besides B's marker and name nothing was drawn elsewhere.
    EXPECT_EQ(sheet.Shapes().size(), 2u);
}

TEST(CadInstrumentDrawer, RequestKindPositionsByReferType)
{
    PlaneRectConverter converter;
    converter.SetZoneOrigin(9);
    const double lonLat[2] = {139.7454, 35.6586};
    double plane[2] = {0, 0};
    // Longitude goes in first, while the result comes back with the northward value in plane[0]
    // and the eastward one in plane[1]. The expected x is therefore plane[1], each value rounded
    // to four decimals as the drawer is expected to do.
    converter.BlToXy(plane, lonLat);

    const auto point = [](int referType, double first, double second) {
        PointRecord p = PlanePoint("P", first, second);
        p.SetReferType(referType);
        // Set for every case, so types 2 and 3 also show that longitude and latitude are ignored
        // when the type says plane coordinates.
        p.GetLonLatPoint().SetX(139.7454);
        p.GetLonLatPoint().SetY(35.6586);
        return p;
    };
    struct Case {
        int referType;
        double first, second;
        // Empty where the point has no usable position: an unknown refer type, an unset coordinate
        // or an infinite one. Type 2 reads the same two values as type 3 with the axes swapped, so
        // 100, 200 lands at 200, 100.
        std::optional<std::pair<double, double>> at;
    };
    const std::vector<Case> cases = {
        {1, 0, 0, std::pair{RoundTo4Decimals(plane[1]), RoundTo4Decimals(plane[0])}},
        {2, 100, 200, std::pair{200.0, 100.0}},
        {3, 100, 200, std::pair{100.0, 200.0}},
        {0, 100, 200, std::nullopt},
        {3, Geo::UnsetCoordinate, 200, std::nullopt},
        {2, 100, std::numeric_limits<double>::infinity(), std::nullopt},
    };
    const std::string water = Narrow(QStringLiteral("孔内水位"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.referType << " " << c.first << " " << c.second);
        const PartsTable parts = {Part(water, 0, {point(c.referType, c.first, c.second)})};
        RecordingSheet sheet;
        const QStringList circles = sheet.Draw(parts).filter("CreateCircle");
        if (!c.at) {
            EXPECT_TRUE(circles.isEmpty());
            continue;
        }
        ASSERT_EQ(circles.size(), 1);
        // A logged circle reads name, x, y, radius, so the position is in words 1 and 2.
        const QStringList words = circles[0].split(' ');
        EXPECT_NEAR(words[1].toDouble(), c.at->first, 1e-6);
        EXPECT_NEAR(words[2].toDouble(), c.at->second, 1e-6);
    }
}

TEST(CadInstrumentDrawer, AZoneOutsideTheSystemLeavesOutWhatIsPlacedByLongitudeAndLatitude)
{
    FakeKindData data;
    // Holds longitude in x and latitude in y, matching the LongitudeLatitude location set below.
    // At m 100 the 0.01 of displacement and of trajectory are both drawn 1 m long.
    data.rows.push_back({"G-1", 139.7, 35.6, 0.0, std::pair{0.01, 0.0}, {{0.01, 0, 0}}});
    const std::string water = Narrow(QStringLiteral("孔内水位"));
    PointRecord byDegrees = PlanePoint("W-1", 0, 0);
    byDegrees.SetReferType(1);
    byDegrees.GetLonLatPoint().SetX(139.7);
    byDegrees.GetLonLatPoint().SetY(35.6);
    const PartsTable parts = {Part(GpsKindName, 0, {PlanePoint("G-1", 0, 0)}), Part(water, 0, {byDegrees}),
                              Part(water, 0, {PlanePoint("W-2", X0, Y0)})};
    // The plane rectangular system has zones 1 to 19, so 0 and 20 are the first numbers outside at
    // either end.
    for (int zone : {0, 20, -1}) {
        SCOPED_TRACE(zone);
        RealSheet sheet;
        sheet.sheet.baseZone = zone;
        Sources sources = WithKind(DisplacementKind::Gps, data, 10, 1);
        sources.location = LocationKind::LongitudeLatitude;
        const Outcome outcome = sheet.Draw(parts, sources);
        ASSERT_TRUE(outcome.refusedZone.has_value());
        EXPECT_EQ(*outcome.refusedZone, zone);
        // Both the GPS station and W-1 run into the bad zone, yet the user is told once.
        ASSERT_EQ(outcome.Messages().size(), 1);
        EXPECT_TRUE(outcome.Messages()[0].contains(QString::number(zone))) << outcome.Messages()[0].toStdString();
        // Only the water level given in plane coordinates is left: its marker and name.
        EXPECT_EQ(sheet.Shapes().size(), 2u);
        EXPECT_EQ(sheet.Shapes(CadSheetLayout::SlotWater).size(), 1u);
    }
    // In zone 9 all three are drawn: trajectory, shaft, head, marker, name of the
    // station, and two water levels.
    RealSheet sheet;
    Sources sources = WithKind(DisplacementKind::Gps, data, 10, 1);
    sources.location = LocationKind::LongitudeLatitude;
    EXPECT_TRUE(sheet.Draw(parts, sources).Messages().isEmpty());
    EXPECT_EQ(sheet.Shapes().size(), 5u + 4u);
}

TEST(CadInstrumentDrawer, AScaleAmountOfZeroKeepsMarkersAndNamesAndIsToldOnce)
{
    FakeKindData data;
    for (const char* name : {"V-1", "V-2"})
        data.rows.push_back({name, X0, Y0, 0.0, std::pair{30.0, 40.0}, {{1, 1, 0}}});
    const PartsTable parts = {Part(InclinoKindName, 0, {PlanePoint("V-1", X0, Y0)}),
                              Part(InclinoKindName, 0, {PlanePoint("V-2", X0, Y0)}),
                              Part(GpsKindName, 0, {PlanePoint("V-1", X0, Y0)})};
    Sources sources = WithKind(DisplacementKind::Inclino, data, 0.0, 1.0);
    // Replaces the whole layer, so GPS shares the inclinometer's table; the length is zero as
    // well, which makes its ratio 0 / 0 rather than a division of 1 by 0.
    sources.displacements[size_t(DisplacementKind::Gps)] = {&data, {}};
    sources.displacements[size_t(DisplacementKind::Gps)].settings.scaleAmount = 0.0;
    sources.displacements[size_t(DisplacementKind::Gps)].settings.scaleLength = 0.0;
    RealSheet sheet;
    const Outcome outcome = sheet.Draw(parts, sources);
    // Listed in the order of the kinds, each once, although two inclinometers are affected; the
    // single message then names both kinds.
    EXPECT_EQ(outcome.kindsWithoutScale, (std::vector{DisplacementKind::Inclino, DisplacementKind::Gps}));
    ASSERT_EQ(outcome.Messages().size(), 1);
    EXPECT_EQ(outcome.Messages()[0],
              QStringLiteral("孔内傾斜計、ＧＰＳは単位長さの変位量が 0 のため、変位と軌跡を描かず、記号と名前だけを描いています。"));
    EXPECT_TRUE(sheet.Shapes(CadSheetLayout::SlotInclino).empty());
    EXPECT_TRUE(sheet.Shapes(CadSheetLayout::SlotGps).empty());
    EXPECT_TRUE(sheet.Polylines(CadSheetLayout::SlotInclinoSingle).empty());
    EXPECT_EQ(sheet.Shapes(CadSheetLayout::SlotInclinoSingle).size(), 2u);
    // One marker, since the GPS part lists V-1 alone and V-2 of the shared table is not shown for
    // that kind. The three names below are the two inclinometers and this station.
    EXPECT_EQ(sheet.Shapes(CadSheetLayout::SlotGpsSingle).size(), 1u);
    EXPECT_EQ(sheet.Shapes(CadSheetLayout::SlotName).size(), 3u);
}

TEST(CadInstrumentDrawer, NoNonFiniteNumberReachesTheControl)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    FakeKindData data;
    // The rows each break one thing: the displacement and early trajectory steps of V-1, the angle
    // of V-2, the position of V-3 and V-4, and an unset displacement in V-6. The numbers of V-5
    // are all finite, but its two steps of 1e308 add up to more than a double holds, about
    // 1.8e308, so checking the input alone would let an infinity through.
    data.rows.push_back({"V-1", X0, Y0, 0.0, std::pair{nan, 1.0}, {{nan, 0, 0}, {inf, 1, 1}, {1, 1, 2}}});
    data.rows.push_back({"V-2", X0, Y0, nan, std::pair{1.0, 1.0}, {{1, 1, 0}}});
    data.rows.push_back({"V-3", nan, Y0, 0.0, std::pair{1.0, 1.0}, {}});
    data.rows.push_back({"V-4", X0, Geo::UnsetCoordinate, 0.0, std::pair{1.0, 1.0}, {}});
    data.rows.push_back({"V-5", X0, Y0, 0.0, std::pair{1e308, 1e308}, {{1e308, 1e308, 0}, {1e308, 1e308, 1}}});
    data.rows.push_back({"V-6", X0, Y0, 0.0, std::pair{Geo::UnsetCoordinate, 1.0}, {}});
    PartsTable parts;
    // Every instrument gets a part of its own, because a marker is found by the id and that
    // carries only the name of a part's first point.
    for (const char* name : {"V-1", "V-2", "V-3", "V-4", "V-5", "V-6"})
        parts.push_back(Part(TiltKindName, 0, {PlanePoint(name, X0, Y0)}));

    // The second and third runs spoil the scale itself, so m is infinite or not a number for rows
    // that are otherwise good.
    for (const auto& [amount, length] : {std::pair{1.0, 1.0}, std::pair{1.0, inf}, std::pair{nan, 1.0}}) {
        SCOPED_TRACE(testing::Message() << amount << " " << length);
        RecordingSheet sheet;
        const QStringList log = sheet.Draw(parts, WithKind(DisplacementKind::Tilt, data, amount, length));
        // Guards the loop below, which would pass without checking anything on an empty log.
        EXPECT_FALSE(log.isEmpty());
        for (const QString& line : log) {
            EXPECT_FALSE(line.contains("nan", Qt::CaseInsensitive)) << line.toStdString();
            EXPECT_FALSE(line.contains("inf", Qt::CaseInsensitive)) << line.toStdString();
        }
        // V-1, V-2, V-5 and V-6 keep their markers; V-3 and V-4 have no position.
        EXPECT_EQ(log.filter("CreateCircle").size(), 4);
    }
}

} // namespace CadInstrumentDrawerTests
