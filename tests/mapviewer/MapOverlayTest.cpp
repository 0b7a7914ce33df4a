/*
 * Checks what is painted over the map or plan besides the bar and arrow: instrument markers with
 * their names, displacement arrows and trajectories, and the two legends. A parts table is turned
 * by ReloadPoints into the renderer's marker and legend lists, while an OverlayScene carries the
 * window, the extent, the same table for visibility and a displacement source for each kind. The
 * tests draw single steps or the whole sequence into a RecordingSurface and compare its lines;
 * some also paint an image or a PDF page. Most plan tests share one geometry, in which a plan unit
 * is 8 pixels.
 */
#include "mapviewer/app/PlanState.h"
#include "mapviewer/request/InstrumentKindNames.h"
#include "mapviewer/view/MapOverlay.h"
#include "mapviewer/view/MapRenderer.h"
#include "mapviewer/view/ShapeRender.h"

#include "platform/PainterSurface.h"
#include "platform/RecordingSurface.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// The calls that tell one shape from another. Pens and text are left out, so the name drawn above
// a marker does not disturb the comparison.
const QStringList ShapeCalls = {QStringLiteral("Ellipse"), QStringLiteral("Polygon"), QStringLiteral("MoveTo"),
                                QStringLiteral("LineTo"), QStringLiteral("SelectBrush")};

// 1000 x 1000 pixels over a plan of 0..100 on both axes: the drawing area runs
// from 100 to 900, so plan (50, 50) is the screen's middle.
const QRect PlanClient(0, 0, 1000, 1000);
const PlanExtent PlanSquare{0, 0, 100, 100};

PointRecord Point(const char* name, double planeX, double planeY, bool visible = true)
{
    PointRecord point;
    point.SetName(name);
    point.GetPlanePoint().SetX(planeX);
    point.GetPlanePoint().SetY(planeY);
    point.GetLonLatPoint().SetX(139.0);
    point.GetLonLatPoint().SetY(35.0);
    point.SetVisible(visible);
    return point;
}

PartsRecord Part(const std::string& name, int shape, int colour, std::vector<PointRecord> points)
{
    PartsRecord part;
    part.SetName(name);
    // The id joins the part's name to its first point's name, so parts that share a name still
    // differ: two parts "A" become "AA-1" and "AA-3". It must be built before the points are moved
    // away below.
    part.SetId(name + (points.empty() ? std::string() : points.front().GetName()));
    part.SetShape(shape);
    part.SetColor(colour);
    part.GetPoints() = std::move(points);
    return part;
}

// Carries both a map position and a plan position, so the same item can be drawn in either mode.
// On PlanClient with PlanSquare, plan (50, 50) falls on screen (500, 500), which the expected
// coordinates are built around.
GaugeVectorItem Marker(int shape, const char* name = "B-1")
{
    GaugeVectorItem item;
    item.shape = shape;
    item.colour = 0x0000FF;
    item.name = name;
    item.longitude = 139.0;
    item.latitude = 35.0;
    item.planeX = 50;
    item.planeY = 50;
    return item;
}

QStringList PlanMarkerCalls(MapRenderer& renderer, const QStringList& names)
{
    RecordingSurface dc;
    renderer.DrawPlanMarkers(dc, PlanClient, PlanSquare);
    return dc.Lines(names);
}

// A displacement kind's data as a table: every instrument at one position.
struct FakeDisplacements final : DisplacementData {
    // One row for each instrument index. Both pairs hold north first and east second, and an unset
    // pair stands for an instrument without that value.
    struct Row {
        std::string name;
        double angle = 0;
        std::optional<std::pair<double, double>> delta, active;
        std::vector<TrajectoryPoint> trajectory;
    };
    std::vector<Row> rows;
    bool trajectories = true;
    std::optional<int64_t> activeDate;
    // Read as plan coordinates in a figure scene and as longitude and latitude in a map scene; the
    // default is the middle of PlanSquare.
    double x = 50;
    double y = 50;

    int ActiveCount() const override { return int(rows.size()); }
    // Rows are indexed without a range check, here and in the getters below: i must lie between 0
    // and ActiveCount() - 1.
    DisplacementInstrument Instrument(int i) const override
    {
        return {rows[size_t(i)].name, x, y, rows[size_t(i)].angle};
    }
    // Without a value, n and e keep whatever the caller had in them; the false result is the only
    // sign not to use them.
    static bool Answer(const std::optional<std::pair<double, double>>& v, double& n, double& e)
    {
        if (!v)
            return false;
        n = v->first;
        e = v->second;
        return true;
    }
    bool GetDeltaXY(int i, double& n, double& e) const override { return Answer(rows[size_t(i)].delta, n, e); }
    bool GetActiveData(int i, double& n, double& e) const override { return Answer(rows[size_t(i)].active, n, e); }
    bool HasTrajectories() const override { return trajectories; }
    std::optional<int64_t> ActiveDate() const override { return activeDate; }
    std::vector<TrajectoryPoint> Trajectory(int i) const override { return rows[size_t(i)].trajectory; }
};

// The scene refers to the table by pointer, so the table must outlive it. A null pointer means no
// table, in which case no point counts as visible.
OverlayScene FigureScene(const PartsTable* parts)
{
    OverlayScene scene;
    scene.figureMode = true;
    scene.client = PlanClient;
    scene.viewExtent = PlanSquare;
    scene.parts = parts;
    return scene;
}

// The overlay's steps around the furniture, as the view paints them.
void PaintAll(MapRenderer& renderer, DrawSurface& dc, const OverlayScene& scene)
{
    MapOverlay::DrawMarkersAndVectors(renderer, dc, scene);
    // UnsetCoordinate is a marker value and not an angle, so it must not reach the arrow's
    // rotation; north is then drawn straight up.
    const double rotation = scene.planRotation == Geo::UnsetCoordinate ? 0.0 : scene.planRotation;
    renderer.DrawFurniture(dc, scene.figureMode, rotation, scene.viewExtent);
    MapOverlay::DrawLegends(renderer, dc, scene);
}

} // namespace

TEST(MapOverlayTest, EachShapeNumberDrawsItsShapeAndOthersNothing)
{
    // Each shape reaches 7 pixels from the middle, hence 493 to 507. Shape 0 differs from 4 only
    // in its white brush, and 1 is the outline of 5, drawn as four separate strokes. The numbers
    // 10, −1 and 1000000 lie outside the known shapes and must be passed over without even
    // selecting a brush.
    const std::map<int, QStringList> cases = {
        {0, {"SelectBrush brush solid 0xffffff", "Ellipse 493 493 507 507", "SelectBrush other"}},
        {4, {"SelectBrush brush solid 0x0000ff", "Ellipse 493 493 507 507", "SelectBrush other"}},
        {1, {"SelectBrush brush solid 0x0000ff", "MoveTo 493 493", "LineTo 507 493", "MoveTo 507 493",
             "LineTo 507 507", "MoveTo 507 507", "LineTo 493 507", "MoveTo 493 507", "LineTo 493 493",
             "SelectBrush other"}},
        {5, {"SelectBrush brush solid 0x0000ff", "Polygon 493 493 507 493 507 507 493 507", "SelectBrush other"}},
        {6, {"SelectBrush brush solid 0x0000ff", "Polygon 500 493 507 500 500 507 493 500", "SelectBrush other"}},
        {7, {"SelectBrush brush solid 0x0000ff", "Polygon 500 493 507 507 493 507", "SelectBrush other"}},
        {8, {"SelectBrush brush solid 0x0000ff", "MoveTo 493 493", "LineTo 507 507", "MoveTo 507 493",
             "LineTo 493 507", "SelectBrush other"}},
        {9, {"SelectBrush brush solid 0x0000ff", "MoveTo 500 493", "LineTo 500 507", "MoveTo 507 500",
             "LineTo 493 500", "SelectBrush other"}},
        {10, {}},
        {-1, {}},
        {1000000, {}},
    };
    for (const auto& [shape, expected] : cases) {
        // A new renderer for each shape, since AddMarkerItem adds to the list and the earlier
        // shapes would be drawn again.
        MapRenderer renderer;
        renderer.AddMarkerItem(Marker(shape));
        EXPECT_EQ(PlanMarkerCalls(renderer, ShapeCalls), expected) << shape;
    }
    // Shapes 2 and 3 are the outlines of 6 and 7; crosses look the same filled
    // or not.
    MapRenderer rhombus;
    rhombus.AddMarkerItem(Marker(2));
    EXPECT_EQ(PlanMarkerCalls(rhombus, {QStringLiteral("LineTo")}),
              (QStringList{"LineTo 507 500", "LineTo 500 507", "LineTo 493 500", "LineTo 500 493"}));
    MapRenderer crosses;
    for (const int shape : {8, 9}) {
        RecordingSurface filled;
        RecordingSurface open;
        ShapeRender::ShapeFor(shape)->DrawShape(filled, 0xFF, 10, 10, true);
        ShapeRender::ShapeFor(shape)->DrawShape(open, 0xFF, 10, 10, false);
        EXPECT_EQ(filled.Lines(), open.Lines()) << shape;
    }
    // The pen is solid and 2 pixels wide in the part's colour; every object is freed.
    RecordingSurface dc;
    MapRenderer one;
    one.AddMarkerItem(Marker(4));
    one.DrawPlanMarkers(dc, PlanClient, PlanSquare);
    EXPECT_EQ(dc.Lines({QStringLiteral("SelectPen")}).value(0), QStringLiteral("SelectPen pen 0 2 0x0000ff"));
    // The two objects are the marker's pen and its brush.
    EXPECT_EQ(dc.Count(QStringLiteral("DeleteObject")), 2);
}

TEST(MapOverlayTest, NamesShowFromLevel12OnTheMapAndAlwaysOnThePlan)
{
    for (const int level : {5, 11, 12, 18}) {
        MapRenderer renderer;
        renderer.zoomLevel = level;
        renderer.centreLon = 139.0;
        renderer.centreLat = 35.0;
        renderer.clientRect = QRect(0, 0, 800, 600);
        renderer.AddMarkerItem(Marker(0, "\x82\x61-1"));  // Ｂ-1
        RecordingSurface dc;
        renderer.DrawMapMarkers(dc);
        EXPECT_EQ(dc.Count(QStringLiteral("Ellipse")), 1) << level;
        // The marker lies exactly at the map's centre, so at each level it stays in the middle of
        // the 800 x 600 window, (400, 300), and only the name depends on the level.
        EXPECT_EQ(dc.Lines({QStringLiteral("Ellipse")}).value(0), QStringLiteral("Ellipse 393 293 407 307"));
        EXPECT_EQ(dc.Count(QStringLiteral("DrawTextInCell")), level > 11 ? 9 : 0) << level;
    }
    MapRenderer renderer;
    renderer.AddMarkerItem(Marker(3, "\x82\x61-1"));
    RecordingSurface dc;
    renderer.DrawPlanMarkers(dc, PlanClient, PlanSquare);
    const QStringList texts = dc.Lines({QStringLiteral("DrawTextInCell")});
    ASSERT_EQ(texts.size(), 9);
    // White at the eight offsets, then black at the place: centred on the
    // marker, its bottom 10 pixels above the marker's middle.
    const QSize size = dc.GetTextExtent(QString::fromUtf8("Ｂ-1"));
    // The name goes in as Shift-JIS bytes and is measured here in its decoded form, because the
    // cell's left and top edges depend on the text's size. The integer halving must match the
    // renderer's, or an odd width would be off by one.
    const int left = 500 - size.width() / 2;
    EXPECT_EQ(texts[8], QStringLiteral("DrawTextInCell %1 %2 %3 490 \"Ｂ-1\"")
                            .arg(left)
                            .arg(490 - size.height())
                            .arg(left + size.width()));
    EXPECT_EQ(texts[0], QStringLiteral("DrawTextInCell %1 %2 %3 490 \"Ｂ-1\"")
                            .arg(left - 1)
                            .arg(490 - size.height())
                            .arg(left + size.width() - 1));
    // One white setting serves all eight halo copies and one black setting the text itself; the
    // last two calls put the text colour and background mode back.
    EXPECT_EQ(dc.Lines({QStringLiteral("SetTextColor"), QStringLiteral("SetBkMode")}),
              (QStringList{"SetBkMode 1", "SetTextColor 0xffffff", "SetTextColor 0x000000", "SetTextColor 0x000000",
                           "SetBkMode 2"}));
}

TEST(MapOverlayTest, AMarkerWithoutAPositionDrawsNothing)
{
    MapRenderer renderer;
    renderer.clientRect = QRect(0, 0, 800, 600);
    renderer.zoomLevel = 15;
    // Each item lacks a coordinate for one mode only. The map therefore skips noLon and draws
    // noPlaneY, and the plan does the reverse, which gives one ellipse on each: a position missing
    // in one mode must not hide the marker in the other.
    GaugeVectorItem noLon = Marker(0);
    noLon.longitude = Geo::UnsetCoordinate;
    GaugeVectorItem noPlaneY = Marker(0);
    noPlaneY.planeY = Geo::UnsetCoordinate;
    renderer.AddMarkerItem(noLon);
    renderer.AddMarkerItem(noPlaneY);
    RecordingSurface map;
    renderer.DrawMapMarkers(map);
    EXPECT_EQ(map.Count(QStringLiteral("Ellipse")), 1);
    EXPECT_EQ(PlanMarkerCalls(renderer, {QStringLiteral("Ellipse")}).size(), 1);
    // A plan extent without width places nothing.
    RecordingSurface flat;
    renderer.DrawPlanMarkers(flat, PlanClient, PlanExtent{0, 0, 0, 100});
    EXPECT_TRUE(flat.Calls().empty());
}

TEST(MapOverlayTest, ReloadTakesVisiblePointsAndOneLegendEntryPerName)
{
    // Three parts are named "A". The hidden A-2 yields no marker, and the others keep the table's
    // order. The last "A" has shape 1, which its own marker A-4 keeps, while the legend stays with
    // shape 4 from the first part of that name.
    const PartsTable parts = {
        Part("A", 4, 0x0000FF, {Point("A-1", 1, 2), Point("A-2", 3, 4, false)}),
        Part("A", 4, 0x0000FF, {Point("A-3", 5, 6)}),
        Part("B", 9, 0x00FF00, {Point("B-1", 7, 8)}),
        Part("A", 1, 0xFF0000, {Point("A-4", 9, 10)}),
    };
    MapRenderer renderer;
    // An item left from before, to show that reloading replaces the list and does not add to it.
    renderer.AddMarkerItem(Marker(0, "old"));
    MapOverlay::ReloadPoints(renderer, &parts);
    std::vector<std::string> names;
    for (const GaugeVectorItem& item : renderer.markerItems)
        names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"A-1", "A-3", "B-1", "A-4"}));
    EXPECT_EQ(renderer.markerItems[0].planeX, 1);
    EXPECT_EQ(renderer.markerItems[0].planeY, 2);
    EXPECT_EQ(renderer.markerItems[0].longitude, 139.0);
    EXPECT_EQ(renderer.markerItems[3].shape, 1);
    EXPECT_EQ(renderer.markerItems[3].lineWidth, 2);
    ASSERT_EQ(renderer.legendEntries.size(), 2u);
    EXPECT_EQ(renderer.legendEntries[0].name, "A");
    EXPECT_EQ(renderer.legendEntries[0].shape, 4);
    EXPECT_EQ(renderer.legendEntries[1].name, "B");
    // Without a parts table both lists are empty.
    MapOverlay::ReloadPoints(renderer, nullptr);
    EXPECT_TRUE(renderer.markerItems.empty());
    EXPECT_TRUE(renderer.legendEntries.empty());
}

TEST(MapOverlayTest, TheMarkerLegendBoxesItsEntriesAtTheBottomRight)
{
    MapRenderer renderer;
    // The box is 140 wide and keeps 10 pixels from the right and bottom edges, so it runs from x
    // 650 to 790 and ends at y 590. Its height is 14 plus 20 for each entry: no entries start it
    // at 576, two entries need 54 and start it at 536.
    renderer.clientRect = QRect(0, 0, 800, 600);
    RecordingSurface empty;
    renderer.DrawMarkerLegend(empty);
    // No entries: the box alone, 14 pixels high.
    EXPECT_EQ(empty.Lines({QStringLiteral("Rectangle"), QStringLiteral("TextOut")}),
              QStringList{"Rectangle 650 576 790 590"});

    renderer.AddLegendEntry(Marker(4, "\x92\x6e\x94\xd5\x8c\x58\x8e\xce\x8c\x76"));  // 地盤傾斜計
    // Shape 12 does not exist, so this entry shows its text without a symbol and still takes up a
    // full row: the texts are at y 546 and 566.
    renderer.AddLegendEntry(Marker(12, "X"));
    renderer.AddLegendEntry(Marker(9, "X"));  // a second entry of a name is not added
    ASSERT_EQ(renderer.legendEntries.size(), 2u);
    RecordingSurface dc;
    renderer.DrawMarkerLegend(dc);
    EXPECT_EQ(dc.Lines({QStringLiteral("Rectangle"), QStringLiteral("Ellipse"), QStringLiteral("TextOut"),
                        QStringLiteral("SelectFont"), QStringLiteral("SetTextAlign"), QStringLiteral("Polygon")}),
              (QStringList{"Rectangle 650 536 790 590", "SelectFont font \"MS Gothic\" -13 0 0", "SetTextAlign 0",
                           "Ellipse 660 546 674 560", "TextOut 679 546 \"地盤傾斜計\"", "TextOut 679 566 \"X\"",
                           "SetTextAlign 0", "SelectFont other"}));
    EXPECT_EQ(dc.Lines({QStringLiteral("SelectBrush")}).value(0), QStringLiteral("SelectBrush brush solid 0xffffff"));
    EXPECT_EQ(dc.Count(QStringLiteral("CreateFont")), 1);
    // Each pen and brush made must be freed, and the 1 is the single font that the entries share.
    EXPECT_EQ(dc.Count(QStringLiteral("DeleteObject")), dc.Count(QStringLiteral("CreatePen")) +
                                                             dc.Count(QStringLiteral("CreateBrush")) + 1);
}

TEST(MapOverlayTest, AllMarkersAreBlendedOnceAsOneLayer)
{
    MapRenderer renderer;
    for (int i = 0; i < 50; ++i) {
        GaugeVectorItem item = Marker(4);
        // Neighbours are one unit, or 8 pixels, apart while a marker is 14 wide, so they overlap
        // on purpose.
        item.planeX = 10 + i;
        renderer.AddMarkerItem(item);
    }
    renderer.markerOpacity = 128;
    RecordingSurface dc;
    renderer.DrawPlanMarkers(dc, PlanClient, PlanSquare);
    // Below full opacity the markers go to a layer of the window's size first, and the target
    // receives that one image and no ellipse or text of its own.
    EXPECT_EQ(dc.Lines(), QStringList{"StretchImage 0 0 1000 1000 1000x1000 copy"});

    // On an image: a marker pixel is half the red over the white below,
    // overlapping markers no darker than one.
    QImage picture(1000, 1000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        PainterSurface surface(picture);
        renderer.DrawPlanMarkers(surface, PlanClient, PlanSquare);
    }
    // x is 7 + 100 + 160 = 267, covered both by the marker centred at 260 and by the one at 268.
    // Opacity 128 of 255 leaves green and blue at about 127 over white; blending each marker by
    // itself would darken the overlap to about 63.
    const QColor overlapped = picture.pixelColor(ShapeRender::ShapeFor(0)->HalfSize() + 100 + 8 * 20, 500);
    EXPECT_EQ(overlapped.red(), 255);
    EXPECT_NEAR(overlapped.green(), 127, 2);
    EXPECT_NEAR(overlapped.blue(), 127, 2);
    EXPECT_EQ(picture.pixelColor(500, 100), QColor(Qt::white));

    // At opacity 0 the layer is not even copied, so the record is empty.
    renderer.markerOpacity = 0;
    RecordingSurface none;
    renderer.DrawPlanMarkers(none, PlanClient, PlanSquare);
    EXPECT_TRUE(none.Calls().empty());
}

TEST(MapOverlayTest, APointIsVisibleOnlyWhenItsPartAndNameAreFound)
{
    // B-3 exists, but under another kind, so a search by point name alone would wrongly find it.
    // The comparison is exact, which is why "b-1" fails, and a missing part or a null table counts
    // as not visible.
    const PartsTable parts = {
        Part(InclinoKindName, 0, 0xFF, {Point("B-1", 0, 0), Point("B-2", 0, 0, false)}),
        Part(GpsKindName, 0, 0xFF, {Point("B-3", 0, 0)}),
    };
    EXPECT_TRUE(MapOverlay::IsPointVisible(&parts, InclinoKindName, "B-1"));
    EXPECT_FALSE(MapOverlay::IsPointVisible(&parts, InclinoKindName, "B-2"));
    EXPECT_FALSE(MapOverlay::IsPointVisible(&parts, InclinoKindName, "B-3"));
    EXPECT_FALSE(MapOverlay::IsPointVisible(&parts, TiltKindName, "B-1"));
    EXPECT_FALSE(MapOverlay::IsPointVisible(&parts, InclinoKindName, "b-1"));
    EXPECT_FALSE(MapOverlay::IsPointVisible(nullptr, InclinoKindName, "B-1"));
}

TEST(MapOverlayTest, DisplacementsTurnByTheDirectionAndThePlanRotation)
{
    OverlayScene scene;
    double north = 1.0;
    double east = 0.0;
    // The pair is changed in place, and a positive direction turns it clockwise: north 1 at 90°
    // becomes east 1.
    MapOverlay::RotateDisplacement(scene, 90, north, east);  // map mode: −90°
    EXPECT_NEAR(north, 0.0, 1e-12);
    EXPECT_NEAR(east, 1.0, 1e-12);
    scene.figureMode = true;
    scene.planRotation = 45;
    north = 0.0;
    east = 2.0;
    // On the plan the rotation is added to the direction. Here the sum is 0, so the values must
    // come back exactly and are compared without a tolerance.
    MapOverlay::RotateDisplacement(scene, -45, north, east);  // −45 + 45: unchanged
    EXPECT_EQ(north, 0.0);
    EXPECT_EQ(east, 2.0);
    // Continues from the pair left by the call above, (0, 2). Direction and plan rotation add up
    // to 90° clockwise, which takes east 2 to south, that is north −2.
    MapOverlay::RotateDisplacement(scene, 45, north, east);  // −90°
    EXPECT_NEAR(north, -2.0, 1e-12);
    EXPECT_NEAR(east, 0.0, 1e-12);
}

TEST(MapOverlayTest, DrawersShowDeltaArrowsAndTrajectoriesUpToTheActiveDate)
{
    const PartsTable parts = {Part(InclinoKindName, 0, 0xFF, {Point("B-1", 0, 0), Point("B-2", 0, 0, false)})};
    // B-2 has values too but is hidden in the parts table, so none of the expected strokes belong
    // to it. A trajectory entry is north, east and time.
    FakeDisplacements data;
    data.rows = {{"B-1", 0, std::pair{0.0, 10.0}, std::pair{5.0, 0.0},
                  {{1, 0, 10}, {0, 0, 11}, {1, 1, 12}, {1, 0, 13}}},
                 {"B-2", 0, std::pair{1.0, 1.0}, std::pair{1.0, 1.0}, {}}};
    // The limit is inclusive: the entry of time 12 is still drawn. Entries are steps added to the
    // last position and not places of their own, so (1, 0) goes from (500, 500) to (500, 492) and
    // (1, 1) goes on from there to (508, 484).
    data.activeDate = 12;
    OverlayScene scene = FigureScene(&parts);
    // A reference into the scene, so later changes to layer.settings are seen by the next draw()
    // without building the scene again.
    DisplacementLayer& layer = scene.displacements[size_t(DisplacementKind::Inclino)];
    layer.data = &data;
    // 10 mm to 10 plan units: 80 pixels.
    layer.settings = {0x0000FF, 0x00FF00, 10, 10, 1, 1};
    const MapRenderer renderer;
    const auto draw = [&] {
        MapRenderer r = renderer;
        r.clientRect = PlanClient;
        RecordingSurface dc;
        MapOverlay::DrawVectors(r, dc, scene, DisplacementKind::Inclino);
        return dc.Lines({QStringLiteral("SelectPen"), QStringLiteral("MoveTo"), QStringLiteral("LineTo")});
    };
    // The delta arrow eastward in the delta colour (head strokes 16 pixels at
    // ±30° back from the tip, truncated), then the trajectory in the main colour: (1, 0),
    // (1, 1) are drawn, the point of time 13 is after the active date, (0, 0)
    // is skipped.
    EXPECT_EQ(draw(), (QStringList{"SelectPen pen 0 2 0x00ff00", "MoveTo 500 500", "LineTo 580 500",
                                   "MoveTo 567 493", "LineTo 580 500", "LineTo 567 507", "SelectPen other",
                                   "SelectPen pen 0 2 0x0000ff", "MoveTo 500 500", "LineTo 500 492",
                                   "MoveTo 500 492", "LineTo 508 484", "SelectPen other"}));
    // Without an active date the trajectory is empty.
    data.activeDate.reset();
    // The seven calls are the delta arrow alone: the pen, five moves and lines, and the pen put
    // back.
    EXPECT_EQ(draw().size(), 7);
    // Trajectories off: the delta arrow and the arrow of the active date, 40 pixels north.
    layer.settings.trajectorySwitch = 0;
    // activeDate is still unset here, so this arrow depends only on GetActiveData. Its head is 8
    // pixels long against 16 for the delta arrow, a fifth of the shaft's 40 and 80 pixels.
    EXPECT_EQ(draw().mid(7), (QStringList{"SelectPen pen 0 2 0x0000ff", "MoveTo 500 500", "LineTo 500 460",
                                          "MoveTo 497 466", "LineTo 500 460", "LineTo 503 466", "SelectPen other"}));
    // A scale amount of 0 draws nothing, and nor does an empty list.
    layer.settings.scaleAmount = 0;
    EXPECT_TRUE(draw().isEmpty());
    // Set back to a usable amount first, so that the empty result below is due to the missing
    // rows.
    layer.settings.scaleAmount = 10;
    data.rows.clear();
    EXPECT_TRUE(draw().isEmpty());
}

TEST(MapOverlayTest, TheScaleLegendLineIsAsLongAsTheScaleLengthOnTheMap)
{
    EXPECT_EQ(MapOverlay::VectorLegendText(DisplacementKind::Inclino, 10, 100),
              QString::fromUtf8("孔内傾斜計(10.0mmあたり 100.0m)"));
    // Both figures are written with one decimal, so 2.26 appears as 2.3, and the unit follows the
    // kind.
    EXPECT_EQ(MapOverlay::VectorLegendText(DisplacementKind::Dist, 1, 2.26),
              QString::fromUtf8("パイプ式歪計(1.0μstrainあたり 2.3m)"));

    MapRenderer renderer;
    renderer.clientRect = QRect(0, 0, 1000, 400);
    renderer.zoomLevel = 16;
    renderer.centreLon = 139.0;
    renderer.centreLat = 0.0;
    renderer.scale = 1.0;
    FakeDisplacements data;
    // The instrument has no values at all: the legend line asks only that the kind has an
    // instrument.
    data.rows = {{"B-1", 0, std::nullopt, std::nullopt, {}}};
    OverlayScene scene;
    scene.client = renderer.clientRect;
    // Index 0 is the Inclino layer, as the label below shows. The third and fourth settings are
    // the scale amount and scale length: 10 mm are drawn as 100 m.
    scene.displacements[0] = {&data, {0x0000FF, 0, 10, 100, 0, 0}};
    RecordingSurface off;
    MapOverlay::DrawVectorLegend(renderer, off, scene);
    EXPECT_TRUE(off.Calls().empty());  // 単位長さ starts off

    renderer.showUnitLength = true;
    RecordingSurface dc;
    MapOverlay::DrawVectorLegend(renderer, dc, scene);
    // 100 m at the equator, level 16: 256 pixels a tile of 611.5 m, so 42 pixels.
    EXPECT_EQ(dc.Lines({QStringLiteral("Rectangle"), QStringLiteral("TextOut"), QStringLiteral("LineTo")}),
              (QStringList{"Rectangle 8 8 325 25", "TextOut 10 10 \"孔内傾斜計(10.0mmあたり 100.0m)\"",
                           "LineTo 322 16", "LineTo 314 12", "LineTo 314 20"}));
    // The arrow of a 10 mm displacement east of the map centre is as long.
    const PartsTable parts = {Part(InclinoKindName, 0, 0xFF, {Point("B-1", 0, 0)})};
    // The legend above was drawn without a parts table, but the arrows need one, because
    // DrawVectors leaves out instruments that are not visible in it.
    scene.parts = &parts;
    data.rows[0].active = std::pair{0.0, 10.0};
    data.x = 139.0;
    data.y = 0.0;
    RecordingSurface arrow;
    MapOverlay::DrawVectors(renderer, arrow, scene, DisplacementKind::Inclino);
    EXPECT_EQ(arrow.Lines({QStringLiteral("MoveTo"), QStringLiteral("LineTo")}).mid(0, 2),
              (QStringList{"MoveTo 500 200", "LineTo 542 200"}));
    // Kinds without instruments have no line.
    data.rows.clear();
    RecordingSurface none;
    MapOverlay::DrawVectorLegend(renderer, none, scene);
    EXPECT_EQ(none.Count(QStringLiteral("Rectangle")), 0);
}

TEST(MapOverlayTest, ThePlanViewPaintsMarkersFurnitureThenLegendThroughTheSteps)
{
    PartsTable parts = {Part("A", 4, 0x0000FF, {Point("A-1", 50, 50)})};
    PlanState state{parts};
    CChildView view{state};
    view.resize(1000, 1000);
    view.mapMode = false;
    view.partsTable = &parts;
    view.overlay = MapOverlay::PlanViewSteps();
    view.ReloadPoints();
    ASSERT_EQ(view.renderer.markerItems.size(), 1u);
    // Reduces a whole paint to the order of its steps. Only texts ending in m are kept, which
    // picks the scale bar's last label and leaves out the legend's "A". Repeats in a row count
    // once, so the nine drawings of that label give a single entry.
    const auto order = [&] {
        RecordingSurface dc;
        view.PaintTo(dc);
        QStringList steps;
        for (const SurfaceCall& call : dc.Calls())
            if (QStringList{"Ellipse", "Rectangle"}.contains(call.name) ||
                (call.name == QLatin1String("TextOut") && call.text.contains(QLatin1String("m\""))))
                if (steps.isEmpty() || steps.back() != call.name)
                    steps.append(call.name);
        return steps;
    };
    // The marker in the middle of its 50 x 50 extent, the scale bar's labels,
    // the legend's box and its shape.
    EXPECT_EQ(order(), (QStringList{"Ellipse", "TextOut", "Rectangle", "Ellipse"}));
    // The test never sets clientRect itself: painting takes it over from the view's size.
    EXPECT_EQ(view.renderer.clientRect, QRect(0, 0, 1000, 1000));
    view.renderer.showLegend = false;
    EXPECT_EQ(order(), (QStringList{"Ellipse", "TextOut"}));
}

TEST(MapOverlayTest, AnImageAndAPdfPageGetTheSameDrawing)
{
    PartsTable parts;
    // Ten parts use the shapes 0 to 9 but only three names, so the legend has three rows; its box
    // is 74 high and starts at y 916, which puts the middle of the first symbol at (867, 933).
    // Colours rise by 0x10, and from i = 6 the sum carries into the green byte; the marker read
    // back below is i = 4, before the carry.
    for (int i = 0; i < 10; ++i)
        parts.push_back(Part("\x8a\xcf\x91\xaa\x93\x5f" + std::to_string(i % 3), i, 0x3050A0 + i * 0x10,  // 観測点
                             {Point(("P-" + std::to_string(i)).c_str(), 10 + 9 * i, 20 + 6 * i)}));
    MapRenderer renderer;
    MapOverlay::ReloadPoints(renderer, &parts);
    const OverlayScene scene = FigureScene(&parts);

    QImage picture(1000, 1000, QImage::Format_RGB32);
    picture.fill(QColor(200, 220, 200));
    QStringList onImage;
    {
        PainterSurface surface(picture);
        RecordingSurface dc(surface);
        PaintAll(renderer, dc, scene);
        onImage = dc.Lines();
    }
    // The legend's first shape, a white-filled circle, and a filled marker.
    EXPECT_EQ(picture.pixel(1000 - 133, 1000 - 20 * 3 - 7), qRgb(255, 255, 255));
    // Marker 4, filled in its colour reference 0x3050E0 (red in the low byte).
    EXPECT_EQ(picture.pixel(100 + 8 * (10 + 9 * 4), 900 - 8 * (20 + 6 * 4)), qRgb(0xE0, 0x50, 0x30));
    const QString dir = qEnvironmentVariable("TERVIX_PICTURE_DIR");
    if (!dir.isEmpty())
        picture.save(QDir(dir).filePath(QStringLiteral("map-overlay.png")));

    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("overlay.pdf"));
    QStringList onPage;
    {
        QPdfWriter pdf(path);
        // Set before the surface is opened on the writer. Marker names are placed by their
        // measured size, so equal lines also mean that text measures the same for page and image.
        pdf.setResolution(96);
        PainterSurface page(pdf);
        RecordingSurface dc(page);
        PaintAll(renderer, dc, scene);
        onPage = dc.Lines();
    }
    EXPECT_EQ(onPage, onImage);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

TEST(MapOverlayTest, AMapPaintShowsNamedMarkersArrowsAndTheScaleLegend)
{
    PartsTable parts = {Part(InclinoKindName, 4, 0x0000C0, {Point("B-1", 0, 0)}),
                        Part(GpsKindName, 9, 0x008000, {Point("G-1", 0, 0)})};
    // Moves G-1 west by 0.002°, about 93 pixels at this level with 256-pixel tiles, so it does not
    // cover B-1 at the centre. It must happen before ReloadPoints, since the marker items carry
    // their own coordinates.
    parts[1].GetPoints()[0].GetLonLatPoint().SetX(138.998);
    MapRenderer renderer;
    renderer.zoomLevel = 16;
    renderer.centreLon = 139.0;
    renderer.centreLat = 35.0;
    renderer.showUnitLength = true;
    MapOverlay::ReloadPoints(renderer, &parts);
    FakeDisplacements data;
    data.rows = {{"B-1", 30, std::nullopt, std::pair{10.0, 0.0}, {}}};
    data.x = 139.0;
    data.y = 35.0;
    OverlayScene scene;
    // Only the scene is given the window's size here; the centre (400, 300) used by the pixel
    // checks follows from it.
    scene.client = QRect(0, 0, 800, 600);
    scene.parts = &parts;
    scene.displacements[0] = {&data, {0x0000FF, 0x00FF00, 10, 100, 0, 0}};

    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(QColor(200, 220, 200));
    {
        PainterSurface surface(picture);
        PaintAll(renderer, surface, scene);
    }
    // The filled marker at the centre, and the arrow of 10 mm north turned
    // clockwise by the direction of 30°, in the red of the main colour.
    EXPECT_EQ(picture.pixel(396, 304), qRgb(0xC0, 0, 0));
    EXPECT_EQ(picture.pixel(415, 274), qRgb(0xFF, 0, 0));
    // The scale legend's white box behind its text at the top left.
    EXPECT_EQ(picture.pixel(9, 9), qRgb(255, 255, 255));
    // The picture is kept only when the variable names a directory; the result of the test does
    // not depend on it.
    const QString dir = qEnvironmentVariable("TERVIX_PICTURE_DIR");
    if (!dir.isEmpty())
        picture.save(QDir(dir).filePath(QStringLiteral("map-overlay-map.png")));
}
