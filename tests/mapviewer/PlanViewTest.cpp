/*
 * Tests the geometry of MapRenderer and the input handling and painting of CChildView, in map mode
 * and in figure mode. A ViewWindow ties a parts table, a PlanState and a view together, and the
 * tests send it wheel and mouse events and read back the stored zoom, centre or pan. Painting goes
 * to a RecordingSurface, whose lines ViewPaintSteps reduces to named steps so that the order can
 * be compared. Overlay hooks and a fake stage take the place of markers, legends and pictures. The
 * last test grabs real pixels through the paint event.
 */
#include "mapviewer/app/PlanState.h"
#include "mapviewer/view/CChildView.h"
#include "mapviewer/view/MapRenderer.h"
#include "mapviewer/view/PlanViewStage.h"

#include "platform/RecordingSurface.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// A renderer at level `level` and scale `scale` over a client area of 800 x 600.
MapRenderer ViewMapRenderer(int level, double scale)
{
    // The fields are set directly, so nothing here holds the level to its range; tests that need
    // that go through TakeZoom. The client area must be given too, because screen positions are
    // measured from its middle.
    MapRenderer renderer;
    renderer.zoomLevel = level;
    renderer.scale = scale;
    renderer.centreLon = 139.7;
    renderer.centreLat = 35.7;
    renderer.clientRect = QRect(0, 0, 800, 600);
    return renderer;
}

PointRecord ViewPlanePoint(double x, double y)
{
    PointRecord point;
    point.GetPlanePoint().SetX(x);
    point.GetPlanePoint().SetY(y);
    return point;
}

PartsTable ViewParts(std::initializer_list<std::pair<double, double>> planePoints)
{
    // All points go into a single part, so the table has size 1 however many points are given.
    PartsRecord part;
    for (const auto& [x, y] : planePoints)
        part.GetPoints().push_back(ViewPlanePoint(x, y));
    return {part};
}

// A stage with pictures and a picture under mouse edit, recording what the view
// passes it.
class ViewFakeStage : public PlanViewStage {
public:
    double rotation = 0.0;
    std::vector<Picture> pictures;
    bool editing = false;
    // False stands for a new picture still being placed, which makes a press go to LButtonDown
    // instead of starting a drag.
    bool editValid = true;
    // The answer to whether the press lies on the edited picture. The view asks after it has
    // passed the position and the tolerance to EditImageSetMouseStatus.
    bool hit = false;
    QStringList calls;

    double PlanRotation() const override { return rotation; }
    std::vector<Picture> Pictures() const override { return pictures; }
    bool HasMouseEditImage() const override { return editing; }
    bool EditImageValid() const override { return editValid; }
    QSize EditImagePictureSize() const override { return {640, 480}; }
    void EditImageSetMouseStatus(double x, double y, double tx, double ty) override
    {
        // Numbers are written with up to six significant digits, which is why the expected text
        // has 1.04167 for 100 / 96.
        calls.append(QStringLiteral("SetMouseStatus %1 %2 %3 %4").arg(x).arg(y).arg(tx).arg(ty));
    }
    bool EditImageHit() const override { return hit; }
    void LButtonDown(QPointF a, QPointF b) override { Log("LButtonDown", a, b); }
    void MouseMove(QPointF a, QPointF b) override { Log("MouseMove", a, b); }
    void LButtonUp(QPointF a, QPointF b) override { Log("LButtonUp", a, b); }

private:
    void Log(const char* name, QPointF a, QPointF b)
    {
        calls.append(QStringLiteral("%1 %2 %3 %4 %5").arg(QLatin1String(name)).arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y()));
    }
};

// A shown view of 800 x 600 with its stored state and parts.
struct ViewWindow {
    // The order of the members matters: the state is built on the table and the view on the state,
    // and they are destroyed the other way round.
    PartsTable parts;
    PlanState state{parts};
    CChildView view{state};

    explicit ViewWindow(bool mapMode, PartsTable table = {})
    {
        // Assigns into the existing member instead of replacing it, so the state built on this
        // table sees the new parts.
        parts = std::move(table);
        view.mapMode = mapMode;
        view.partsTable = &parts;
        view.resize(800, 600);
        // The reset puts the default position into the state, and the next call hands it from the
        // state to the renderer. The size is set first, so both run on the final client area.
        view.ResetView();
        view.ApplyStoredCentre();
        view.show();
    }
};

// A delta of 120 is one notch of a common wheel. The default position is the middle of the window,
// where a zoom leaves the centre alone. sendEvent delivers at once, so the result can be checked
// on return, and it also delivers positions outside the widget.
void ViewWheel(QWidget& widget, int delta, QPoint at = QPoint(400, 300))
{
    QWheelEvent wheel(QPointF(at), QPointF(widget.mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

QImage ViewPicture(QColor colour)
{
    // The size of 64 x 48 is unlike any other size used here, so it identifies the picture in the
    // recorded StretchImage lines.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The overlay steps write a marker text, so the record shows where they ran.
void ViewMarkOverlay(CChildView& view, QStringList* reloads = nullptr)
{
    view.overlay.drawMarkers = [](DrawSurface& dc, MapRenderer&, const PlanViewPaint& paint) {
        dc.TextOut(0, 0, paint.figureMode ? QStringLiteral("plan markers") : QStringLiteral("map markers"));
    };
    view.overlay.drawLegends = [](DrawSurface& dc, MapRenderer&, const PlanViewPaint&) {
        dc.TextOut(0, 0, QStringLiteral("legends"));
    };
    if (reloads)
        view.overlay.reload = [reloads](MapRenderer&, const PartsTable* parts) {
            // A missing table is written as -1, to tell it from an empty one, which gives 0.
            reloads->append(QString::number(parts ? qsizetype(parts->size()) : -1));
        };
}

// The recorded lines, each arrow or bar stroke named by what drew it.
QStringList ViewPaintSteps(const QStringList& lines)
{
    // Lines that match nothing are dropped, and equal steps in a row count once: five nested
    // rectangles give one "edit frame". The same step appears twice only if another named step
    // lies between.
    QStringList steps;
    for (const QString& line : lines) {
        QString step;
        if (line.startsWith(QLatin1String("FillWithBkColor")))
            step = QStringLiteral("background");
        else if (line.startsWith(QLatin1String("StretchImage")))
            step = QStringLiteral("picture");
        else if (line.startsWith(QLatin1String("Rectangle")))
            step = QStringLiteral("edit frame");
        else if (line.contains(QLatin1String("markers")) || line.contains(QLatin1String("legends")))
            step = line.section(QLatin1Char('"'), 1, 1);
        else if (line.startsWith(QLatin1String("SelectFont font")))
            step = QStringLiteral("scale bar");
        else if (line == QLatin1String("SelectPen pen 0 3 0xffffff"))
            step = QStringLiteral("white pass");
        if (!step.isEmpty() && (steps.isEmpty() || steps.last() != step))
            steps.append(step);
    }
    return steps;
}

} // namespace

TEST(PlanViewTest, ZoomForSpanChoosesTheLevelThatShowsTheSpan)
{
    // The upper bounds belong to the closer level: 50 km still gives 13 and 50.1 km gives 12.
    // Zero, negative and NaN spans say nothing about a size and give 12, while a tiny positive
    // span gives 17.
    const std::pair<double, int> cases[] = {{1.7, 17}, {3.2, 16}, {6.4, 15}, {13, 14}, {50, 13}, {50.1, 12},
                                            {0, 12},   {0.01, 17}, {-1, 12}, {NAN, 12}};
    for (const auto& [km, level] : cases)
        EXPECT_EQ(MapRenderer::ZoomForSpan(km), level) << km;
}

TEST(PlanViewTest, WheelZoomStepsTheScaleAndCrossesLevels)
{
    // A step multiplies the scale by 1.1 or 0.9, and a change of level halves or doubles it: 1.4
    // becomes 1.54, which is 0.77 on level 11, and 0.8 becomes 0.72, which is 1.44 on level 9.
    // Where no further level exists the scale goes on alone, held to 1.6 at the top: 1.5 gives
    // 1.65 and is cut.
    const struct {
        int level;
        double scale;
        int step;
        int levelAfter;
        double scaleAfter;
    } cases[] = {
        {10, 1.4, +1, 11, 0.77}, {10, 0.8, -1, 9, 1.44}, {18, 1.5, +1, 18, 1.6}, {10, 1.0, +1, 10, 1.1},
        {0, 0.7, -1, 0, 0.63},   {18, 1.6, -1, 18, 1.44}, {17, 1.4, +1, 18, 0.77},
        // A level kept elsewhere beyond 18 is taken as 18.
        {40, 1.0, +1, 18, 1.1},
    };
    for (const auto& c : cases) {
        MapRenderer renderer = ViewMapRenderer(0, 1.0);
        renderer.TakeZoom(c.level, c.scale);
        renderer.WheelZoom(c.step, 400, 300);
        EXPECT_EQ(renderer.zoomLevel, c.levelAfter) << c.level << " " << c.scale;
        EXPECT_NEAR(renderer.scale, c.scaleAfter, 1e-12) << c.level << " " << c.scale;
    }
}

TEST(PlanViewTest, WheelZoomKeepsThePlaceUnderTheCursor)
{
    for (const int step : {+1, -1}) {
        // The step up also changes the level, as 1.4 becomes 0.77 of level 11, so the place under
        // the cursor must survive that change too. The cursor is far from the middle, where a zoom
        // about the centre would show.
        MapRenderer renderer = ViewMapRenderer(10, 1.4);
        const LonLat before = renderer.LonLatAtScreen(700, 100);
        renderer.WheelZoom(step, 700, 100);
        const LonLat after = renderer.LonLatAtScreen(700, 100);
        EXPECT_NEAR(after.lon, before.lon, 1e-9) << step;
        // The centre moves by a difference of latitudes, which the Mercator
        // rows do not follow evenly: a tenth of a pixel here.
        EXPECT_NEAR(after.lat, before.lat, 1e-4) << step;
    }
}

TEST(PlanViewTest, MapPixelsAndPositionsAreInverse)
{
    // Scale 0.001 would make a tile shorter than a pixel: the size at scale 1 is used.
    for (const double scale : {1.0, 0.8128668946369415, 0.001}) {
        MapRenderer renderer = ViewMapRenderer(12, scale);
        EXPECT_EQ(renderer.ScreenOfLonLat(renderer.centreLon, renderer.centreLat), QPoint(400, 300));
        // These points lie on the centre or to the right of and below it, where adding half a
        // pixel and truncating gives back the same pixel.
        for (const QPoint p : {QPoint(400, 300), QPoint(799, 599), QPoint(623, 456)}) {
            const LonLat at = renderer.LonLatAtScreen(p.x(), p.y());
            ASSERT_TRUE(std::isfinite(at.lon) && std::isfinite(at.lat)) << scale;
            EXPECT_EQ(renderer.ScreenOfLonLat(at.lon, at.lat), p) << scale;
        }
        // Left of and above the centre the half pixel added before truncating
        // toward zero gives the pixel one nearer the centre.
        const LonLat corner = renderer.LonLatAtScreen(0, 0);
        // For x the offset is -400; with the half pixel it is -399.5, which truncates to -399 and
        // gives pixel 1. The same happens for y with -300.
        EXPECT_EQ(renderer.ScreenOfLonLat(corner.lon, corner.lat), QPoint(1, 1)) << scale;
    }
    // East is right and north is up; a tile of level 12 at scale 1 is 256 pixels.
    MapRenderer renderer = ViewMapRenderer(12, 1.0);
    // Level 12 has 2^12 = 4096 tiles around the globe, so 360 / 4096 degrees is the width of one
    // tile: 400 + 256 = 656.
    const QPoint east = renderer.ScreenOfLonLat(renderer.centreLon + 360.0 / 4096, renderer.centreLat);
    EXPECT_EQ(east, QPoint(656, 300));
    EXPECT_LT(renderer.ScreenOfLonLat(renderer.centreLon, renderer.centreLat + 0.01).y(), 300);
    // A level written beyond 0..18 is taken as the nearest one, never as 2^40 tiles.
    EXPECT_EQ(MapRenderer::LonLatToTile(139.7, 35.7, 40).x, MapRenderer::LonLatToTile(139.7, 35.7, 18).x);
    // A negative level is held to 0 in the same way.
    EXPECT_EQ(MapRenderer::TileToLonLat(5.0, 5.0, -2).lon, MapRenderer::TileToLonLat(5.0, 5.0, 0).lon);
}

TEST(PlanViewTest, FitToPointsChoosesTheLevelOfTheLargerSpanAndTheMiddle)
{
    constexpr double unset = Geo::UnsetCoordinate;
    // 30 km of longitude at latitude 36 is 0.3 / cos 36° of a degree at 111.32 km.
    const double lon30km = 30.0 / (6378.137 * std::numbers::pi / 180.0 * std::cos(36.0 * std::numbers::pi / 180.0));
    // The level follows from the larger span through the limits of ZoomForSpan: 30 km gives 13,
    // 0.01 degrees of longitude is about 0.9 km and gives 17, and 0.02 degrees is about 1.8 km,
    // just over 1.7, and gives 16. A single place has a span of zero and gets 12. The centre is
    // the middle between the extremes, not the mean of the points.
    const struct {
        std::vector<LonLat> points;
        int level;
        double lon, lat;
    } cases[] = {
        {{{139.0, 36.0}, {139.0 + lon30km, 36.0}, {139.1, 36.05}}, 13, 139.0 + lon30km / 2, 36.025},
        {{{139.0, 36.0}}, 12, 139.0, 36.0},
        {{{139.0, 36.0}, {139.0, 36.0}}, 12, 139.0, 36.0},
        {{{139.0, 36.0}, {139.01, 36.0}}, 17, 139.005, 36.0},
        // Longitudes and latitudes are taken each where it is set.
        {{{139.0, unset}, {unset, 36.0}, {139.02, unset}}, 16, 139.01, 36.0},
    };
    for (const auto& c : cases) {
        MapRenderer renderer = ViewMapRenderer(6, 1.0);
        ASSERT_TRUE(renderer.FitToPoints(c.points)) << c.level;
        EXPECT_EQ(renderer.zoomLevel, c.level);
        // A fit also replaces the scale, whatever it was before.
        EXPECT_EQ(renderer.scale, 0.8);
        EXPECT_NEAR(renderer.centreLon, c.lon, 1e-12);
        EXPECT_NEAR(renderer.centreLat, c.lat, 1e-12);
    }
    // Without at least one longitude and one latitude there is no centre. The call then fails and
    // must leave the renderer as it was, so a caller can keep the present view.
    for (const std::vector<LonLat>& none : {std::vector<LonLat>{}, std::vector<LonLat>{{139.0, unset}},
                                            std::vector<LonLat>{{unset, unset}, {unset, 35.0}}}) {
        MapRenderer renderer = ViewMapRenderer(6, 1.0);
        EXPECT_FALSE(renderer.FitToPoints(none));
        EXPECT_EQ(renderer.zoomLevel, 6);
        EXPECT_EQ(renderer.centreLon, 139.7);
    }
}

TEST(PlanViewTest, ThePlanExtentHoldsEveryPlanePointAndIsAtLeast50)
{
    auto expectExtent = [](const PlanExtent& e, double x1, double y1, double x2, double y2) {
        EXPECT_DOUBLE_EQ(e.x1, x1);
        EXPECT_DOUBLE_EQ(e.y1, y1);
        EXPECT_DOUBLE_EQ(e.x2, x2);
        EXPECT_DOUBLE_EQ(e.y2, y2);
    };
    // Points on one spot: a 50 x 50 extent about it.
    const PartsTable spot = ViewParts({{100.0, 200.0}, {100.0, 200.0}});
    // The middle is (100, 200), and half of the minimum of 50 goes to each side.
    expectExtent(CChildView::GetPlanExtent(&spot), 75, 175, 125, 225);
    // A wide plan keeps its width and gets 50 of height; a point with an unset
    // coordinate is left out, and hidden points count too.
    PartsTable wide = ViewParts({{0.0, 10.0}, {300.0, 20.0}, {Geo::UnsetCoordinate, 5000.0}});
    wide.front().GetPoints()[1].SetVisible(false);
    wide.push_back(PartsRecord());
    wide.back().GetPoints().push_back(ViewPlanePoint(-100.0, 12.0));
    // The x range runs from -100 to 300 and is wide enough. The y range is 10 to 20, so it grows
    // about its middle of 15 to -10..40. The y of 5000 has no effect, because here a point with
    // one unset coordinate is left out whole, unlike in FitToPoints.
    expectExtent(CChildView::GetPlanExtent(&wide), -100, -10, 300, 40);
    // No plane position at all: -25..25.
    const PartsTable unplaced = ViewParts({{Geo::UnsetCoordinate, Geo::UnsetCoordinate}});
    expectExtent(CChildView::GetPlanExtent(&unplaced), -25, -25, 25, 25);
    // A view without a parts table gets the same extent as one without placed points, so the later
    // scaling does not divide by zero.
    expectExtent(CChildView::GetPlanExtent(nullptr), -25, -25, 25, 25);
}

TEST(PlanViewTest, TheViewExtentFollowsThePanAndTheFigureZoom)
{
    ViewWindow w(false, ViewParts({{0.0, 0.0}, {100.0, 100.0}}));
    w.view.panOffsetX = 10.0;
    w.view.panOffsetY = -20.0;
    w.view.SetFigureZoom(2.0);
    // The plan is 0..100 with its middle at (50, 50). The pan is subtracted from the middle,
    // giving (40, 70), and a factor of 2 halves the width to 50: x is 40 ± 25 and y is 70 ± 25.
    // The pan itself is in plan units and is not scaled.
    const PlanExtent e = w.view.GetViewExtent();
    EXPECT_DOUBLE_EQ(e.x1, 15.0);
    EXPECT_DOUBLE_EQ(e.x2, 65.0);
    EXPECT_DOUBLE_EQ(e.y1, 45.0);
    EXPECT_DOUBLE_EQ(e.y2, 95.0);
    // The factor stays in 0.1..1000.
    for (const auto& [factor, kept] : {std::pair{5000.0, 1000.0}, {0.0, 0.1}, {-3.0, 0.1}, {0.5, 0.5}}) {
        w.view.SetFigureZoom(factor);
        // Zero and negative factors end at the lower bound, so an extent can neither become
        // infinite nor turn round.
        EXPECT_EQ(w.view.FigureZoom(), kept) << factor;
    }
}

TEST(PlanViewTest, PlanPointsLieInTheDrawingAreaWithYUp)
{
    MapRenderer renderer;
    renderer.clientRect = QRect(0, 0, 800, 600);
    const PlanExtent extent{0.0, 0.0, 100.0, 50.0};
    // The extent is wider than the window: 80 % of the width, centred vertically.
    EXPECT_EQ(MapRenderer::PlanDrawingArea(800, 600, extent), QRect(80, 140, 640, 320));
    // 640 pixels for 100 units make 6.4 pixels a unit, and 50 units take 320 pixels, from (600 -
    // 320) / 2 = 140 to 460. Plan y grows upward, so y = 0 is at the bottom edge and y = 40 at 460
    // - 256 = 204.
    EXPECT_EQ(renderer.ScreenOfPlanPoint(0.0, 0.0, extent), QPoint(80, 460));
    EXPECT_EQ(renderer.ScreenOfPlanPoint(100.0, 50.0, extent), QPoint(720, 140));
    EXPECT_EQ(renderer.ScreenOfPlanPoint(50.0, 40.0, extent), QPoint(400, 204));
    const QPointF back = renderer.PlanPointAtScreen(400, 204, extent);
    EXPECT_DOUBLE_EQ(back.x(), 50.0);
    EXPECT_DOUBLE_EQ(back.y(), 40.0);
    // A plan point far beyond the window at the largest zoom still gives a pixel.
    const PlanExtent tiny{0.0, 0.0, 0.05, 0.05};
    EXPECT_LT(renderer.ScreenOfPlanPoint(1e12, -1e12, tiny).x(), std::numeric_limits<int>::max());
}

TEST(PlanViewTest, ResetAndStoredCentreGiveTheDefaultMapPosition)
{
    ViewWindow w(true);
    // The constructor of ViewWindow has already reset the view and applied the stored centre, so
    // these are the defaults without any further call.
    EXPECT_EQ(w.state.latitude, (DegreesMinutesSeconds{38, 15, 20.66}));
    EXPECT_EQ(w.state.longitude, (DegreesMinutesSeconds{137, 46, 37.0}));
    EXPECT_EQ(w.view.renderer.zoomLevel, 5);
    EXPECT_EQ(w.view.renderer.scale, 0.8128668946369415);
    EXPECT_NEAR(w.view.renderer.centreLat, 38.0 + 15.0 / 60 + 20.66 / 3600, 1e-12);
    EXPECT_NEAR(w.view.renderer.centreLon, 137.0 + 46.0 / 60 + 37.0 / 3600, 1e-12);
    // Levels kept elsewhere outside 0..18 are held to it.
    for (const auto& [stored, taken] : {std::pair{40, 18}, {-3, 0}, {12, 12}}) {
        w.state.zoomLevel = stored;
        w.view.ApplyStoredCentre();
        EXPECT_EQ(w.view.renderer.zoomLevel, taken);
        // Painting is checked as well, so that a paint cannot bring the stored level back into the
        // renderer unbounded.
        RecordingSurface dc;
        w.view.PaintTo(dc);
        EXPECT_EQ(w.view.renderer.zoomLevel, taken);
    }
}

TEST(PlanViewTest, AMapWheelStepStoresItsZoomUnlessItLeavesLevels4To18)
{
    // The stored zoom and the renderer must agree after each step. At level 18 the scale ends at
    // 1.6 for the double delta of 240 too, as a single step already passes the limit. At level 4 a
    // step down gives 0.72, which would mean level 3, so the whole step is dropped, scale
    // included.
    const struct {
        int level;
        double scale;
        int delta;
        int levelAfter;
        double scaleAfter;
    } cases[] = {
        {10, 1.4, 120, 11, 0.77}, {10, 0.8, -120, 9, 1.44}, {18, 1.5, 240, 18, 1.6},
        // Dropped: level 4 would become 3, the stored zoom and the renderer stay.
        {4, 0.8, -120, 4, 0.8},
    };
    for (const auto& c : cases) {
        ViewWindow w(true);
        w.state.zoomLevel = c.level;
        w.state.scale = c.scale;
        // The zoom was written to the state only; the renderer has to take it over before the
        // wheel works from it.
        w.view.ApplyStoredCentre();
        const double lon = w.view.renderer.centreLon;
        ViewWheel(w.view, c.delta);
        EXPECT_EQ(w.state.zoomLevel, c.levelAfter) << c.level << " " << c.scale;
        EXPECT_NEAR(w.state.scale, c.scaleAfter, 1e-12) << c.level << " " << c.scale;
        EXPECT_EQ(w.view.renderer.zoomLevel, c.levelAfter);
        // The wheel turns at the middle of the window, so the place kept under the cursor is the
        // centre itself.
        EXPECT_NEAR(w.view.renderer.centreLon, lon, 1e-6);
    }
    // A wheel outside the window does nothing.
    ViewWindow w(true);
    w.state.zoomLevel = 10;
    w.state.scale = 1.4;
    ViewWheel(w.view, 120, QPoint(900, 300));
    EXPECT_EQ(w.state.zoomLevel, 10);
}

TEST(PlanViewTest, AFigureWheelStepScalesTheFactorWithin01To1000)
{
    ViewWindow w(false);
    ViewWheel(w.view, 120);
    EXPECT_DOUBLE_EQ(w.view.FigureZoom(), 1.1);
    ViewWheel(w.view, -120);
    // The two steps do not cancel out: 1.1 * 0.9 is 0.99.
    EXPECT_DOUBLE_EQ(w.view.FigureZoom(), 1.1 * 0.9);
    // 100 steps up would give a factor of over 10000, and 200 steps down from 1000 far less than
    // 0.1, so both loops run well into the bounds. The comparisons are exact because the bound
    // itself is kept.
    for (int i = 0; i < 100; ++i)
        ViewWheel(w.view, 120);
    EXPECT_EQ(w.view.FigureZoom(), 1000.0);
    for (int i = 0; i < 200; ++i)
        ViewWheel(w.view, -120);
    EXPECT_EQ(w.view.FigureZoom(), 0.1);
    // The map zoom is not touched in figure mode.
    EXPECT_EQ(w.state.zoomLevel, 5);
}

TEST(PlanViewTest, AMapDragKeepsThePressedPlaceUnderTheMouse)
{
    ViewWindow w(true);
    w.state.zoomLevel = 14;
    w.state.scale = 1.0;
    w.view.ApplyStoredCentre();
    // The renderer converts with its own client area, so this must match the widget before a
    // position is asked for.
    w.view.renderer.clientRect = w.view.rect();
    const LonLat pressed = w.view.renderer.LonLatAtScreen(300, 200);
    QTest::mousePress(&w.view, Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_TRUE(w.view.renderer.dragging);
    // The mouse goes 150 pixels right and 60 down, and the map goes with it, so the centre shifts
    // the opposite way.
    QTest::mouseMove(&w.view, QPoint(450, 260));
    const LonLat under = w.view.renderer.LonLatAtScreen(450, 260);
    EXPECT_NEAR(under.lon, pressed.lon, 1e-6);
    // The tolerance is wider than for longitude because latitude is not linear in Mercator rows.
    EXPECT_NEAR(under.lat, pressed.lat, 1e-4);
    // The centre moved west and north and is stored to the thousandth of a second.
    EXPECT_LT(w.view.renderer.centreLon, 137.78);
    // The state keeps split degrees, so it is compared with the split centre; the renderer keeps
    // the full double.
    EXPECT_EQ(w.state.longitude, SplitDegrees(w.view.renderer.centreLon));
    EXPECT_EQ(w.state.latitude, SplitDegrees(w.view.renderer.centreLat));
    QTest::mouseRelease(&w.view, Qt::LeftButton, {}, QPoint(450, 260));
    EXPECT_FALSE(w.view.renderer.dragging);
    // A move without a press moves nothing.
    const double lon = w.view.renderer.centreLon;
    QTest::mouseMove(&w.view, QPoint(100, 100));
    EXPECT_EQ(w.view.renderer.centreLon, lon);
}

TEST(PlanViewTest, AFigureDragPansThePlanWithTheMouse)
{
    ViewWindow w(false, ViewParts({{0.0, 0.0}, {100.0, 100.0}}));
    // The second round starts from the pan the first one left, so the extent is read anew each
    // time. It shows that the middle button pans like the left and that a new drag adds to the
    // existing pan.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton}) {
        const PlanExtent before = w.view.GetViewExtent();
        w.view.renderer.clientRect = w.view.rect();
        const QPointF pressed = w.view.renderer.PlanPointAtScreen(300, 200, before);
        QTest::mousePress(&w.view, button, {}, QPoint(300, 200));
        QTest::mouseMove(&w.view, QPoint(340, 250));
        // A second move in the same drag shows that the movement is neither counted twice nor lost
        // between events.
        QTest::mouseMove(&w.view, QPoint(380, 320));
        QTest::mouseRelease(&w.view, button, {}, QPoint(380, 320));
        const QPointF under = w.view.renderer.PlanPointAtScreen(380, 320, w.view.GetViewExtent());
        EXPECT_NEAR(under.x(), pressed.x(), 1e-9);
        EXPECT_NEAR(under.y(), pressed.y(), 1e-9);
        // Right on the screen is a positive x pan. Down is a negative y pan, because plan y grows
        // upward.
        EXPECT_GT(w.view.panOffsetX, 0.0);
        EXPECT_LT(w.view.panOffsetY, 0.0);
    }
    // A right button press pans nothing.
    const double panX = w.view.panOffsetX;
    QTest::mousePress(&w.view, Qt::RightButton, {}, QPoint(300, 200));
    QTest::mouseMove(&w.view, QPoint(500, 200));
    QTest::mouseRelease(&w.view, Qt::RightButton, {}, QPoint(500, 200));
    EXPECT_EQ(w.view.panOffsetX, panX);
    // A release without a press of this view does nothing either.
    QTest::mouseRelease(&w.view, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(w.view.panOffsetX, panX);
    EXPECT_FALSE(w.view.renderer.dragging);
}

TEST(PlanViewTest, AGrabbedPictureIsMovedByTheStageAndTheViewDoesNotPan)
{
    ViewWindow w(false, ViewParts({{0.0, 0.0}, {100.0, 100.0}}));
    ViewFakeStage stage;
    stage.editing = true;
    stage.hit = true;
    w.view.stage = &stage;
    // 800 x 600 over 100 x 100: the area is 480 pixels square from (160, 60), so
    // a pixel is 100 / 480 plan units and 5 pixels 1.04167.
    QTest::mousePress(&w.view, Qt::LeftButton, {}, QPoint(160, 540));
    QTest::mouseMove(&w.view, QPoint(208, 492));
    QTest::mouseRelease(&w.view, Qt::LeftButton, {}, QPoint(256, 540));
    // The press is at the lower left corner of the area, plan point (0, 0). The move covers 48
    // pixels right and up, which is 10 units each. The release reports the way since that move,
    // not since the press: 10 to the right and 10 down, hence -10.
    EXPECT_EQ(stage.calls, (QStringList{QStringLiteral("SetMouseStatus 0 0 1.04167 1.04167"),
                                        QStringLiteral("MouseMove 10 10 0 0"), QStringLiteral("LButtonUp 10 -10 0 0")}));
    EXPECT_EQ(w.view.panOffsetX, 0.0);
    EXPECT_EQ(w.view.panOffsetY, 0.0);

    // A new picture being placed: the stage gets the press and the picture's
    // size, and no drag begins.
    stage.calls.clear();
    stage.editValid = false;
    QTest::mousePress(&w.view, Qt::LeftButton, {}, QPoint(160, 540));
    EXPECT_FALSE(w.view.renderer.dragging);
    QTest::mouseMove(&w.view, QPoint(300, 300));
    QTest::mouseRelease(&w.view, Qt::LeftButton, {}, QPoint(300, 300));
    // As no drag began, the move and the release that follow are not passed on, and the press is
    // the single call.
    EXPECT_EQ(stage.calls, QStringList{QStringLiteral("LButtonDown 0 0 640 480")});
    EXPECT_EQ(w.view.panOffsetX, 0.0);

    // In map mode the stage's editing plays no part.
    stage.calls.clear();
    // The picture would still be under edit for the stage; the mode alone decides that it is not
    // asked.
    w.view.mapMode = true;
    QTest::mousePress(&w.view, Qt::LeftButton, {}, QPoint(160, 540));
    QTest::mouseRelease(&w.view, Qt::LeftButton, {}, QPoint(160, 540));
    EXPECT_TRUE(stage.calls.isEmpty());
}

TEST(PlanViewTest, ADoubleClickReloadsTheTileUnderItAndStartsNoDrag)
{
    ViewWindow w(true);
    QList<QPoint> reloaded;
    w.view.overlay.reloadTile = [&reloaded](MapRenderer& renderer, QPoint at) {
        // The hook turns the point into a tile with this renderer, so the client area must be
        // known to it by the time of the call.
        EXPECT_EQ(renderer.clientRect, QRect(0, 0, 800, 600));
        reloaded.append(at);
    };
    QTest::mouseDClick(&w.view, Qt::LeftButton, {}, QPoint(120, 80));
    EXPECT_EQ(reloaded, QList<QPoint>{QPoint(120, 80)});
    EXPECT_FALSE(w.view.renderer.dragging);
}

TEST(PlanViewTest, ReloadPointsRebuildsTheOverlayFromTheParts)
{
    ViewWindow w(true, ViewParts({{1.0, 2.0}}));
    QStringList reloads;
    ViewMarkOverlay(w.view, &reloads);
    w.view.ReloadPoints();
    // The hook writes the number of parts, so "1" also shows that the table was passed and not a
    // null pointer.
    EXPECT_EQ(reloads, QStringList{QStringLiteral("1")});
}

TEST(PlanViewTest, TheMapPaintsBackgroundMarkersArrowThenLegends)
{
    ViewWindow w(true);
    ViewMarkOverlay(w.view);
    // The service check answers unreachable: a white map and no scale bar.
    w.view.renderer.serviceReachable = false;
    RecordingSurface dc;
    w.view.PaintTo(dc);
    // The white pass here belongs to the arrow, as there is no scale bar. Legends come last, so
    // they lie on top of everything else.
    EXPECT_EQ(ViewPaintSteps(dc.Lines()), (QStringList{QStringLiteral("background"), QStringLiteral("map markers"),
                                                        QStringLiteral("white pass"), QStringLiteral("legends")}));
    EXPECT_EQ(dc.Lines().mid(0, 2),
              (QStringList{QStringLiteral("SetBkColor 0xffffff"), QStringLiteral("FillWithBkColor 0 0 800 600")}));
    // The arrow stands upright in the top right corner.
    EXPECT_TRUE(dc.Lines().contains(QStringLiteral("MoveTo 740 100")));

    w.view.renderer.serviceReachable = true;
    // With the arrow switched off, the white pass found after the scale bar must come from the bar
    // itself.
    w.view.renderer.showNorthArrow = false;
    RecordingSurface reachable;
    w.view.PaintTo(reachable);
    EXPECT_EQ(ViewPaintSteps(reachable.Lines()),
              (QStringList{QStringLiteral("background"), QStringLiteral("map markers"), QStringLiteral("scale bar"),
                           QStringLiteral("white pass"), QStringLiteral("legends")}));
}

TEST(PlanViewTest, TheFigurePaintsShownPicturesInOrderThenTheOverlayAndTurnedArrow)
{
    ViewWindow w(false, ViewParts({{0.0, 0.0}, {100.0, 100.0}}));
    ViewMarkOverlay(w.view);
    // Leaves the scale bar out in figure mode too. The arrow strokes are compared alone further
    // down, and the strokes of the bar would mix with them.
    w.view.renderer.serviceReachable = false;
    ViewFakeStage stage;
    stage.rotation = 90.0;
    // Top is larger than bottom, since the sides are given in plan coordinates with y growing
    // upward.
    auto picture = [](QColor colour, double left, double top, double right, double bottom) {
        PlanViewStage::Picture p;
        p.hasFileName = p.shown = p.valid = true;
        p.image = ViewPicture(colour);
        p.left = left;
        p.top = top;
        p.right = right;
        p.bottom = bottom;
        return p;
    };
    stage.pictures = {picture(Qt::red, 0, 100, 100, 0), picture(Qt::green, 0, 100, 50, 50),
                      picture(Qt::blue, 0, 100, 100, 0), picture(Qt::gray, 0, 100, 100, 0),
                      picture(Qt::cyan, 0, 100, 100, 0), picture(Qt::yellow, 50, 50, 100, 0)};
    // Of the six pictures the first two are painted, the second with the edit frame. Each of the
    // other four misses one condition: it is not shown, has no image, has no file name or is not
    // valid. Any of them painted by mistake would add another "picture" step after the frame.
    stage.pictures[1].underMouseEdit = true;
    stage.pictures[2].shown = false;
    stage.pictures[3].image = QImage();
    stage.pictures[4].hasFileName = false;
    stage.pictures[5].valid = false;
    w.view.stage = &stage;
    RecordingSurface dc;
    w.view.PaintTo(dc);
    EXPECT_EQ(ViewPaintSteps(dc.Lines()),
              (QStringList{QStringLiteral("background"), QStringLiteral("picture"), QStringLiteral("edit frame"),
                           QStringLiteral("plan markers"), QStringLiteral("white pass"), QStringLiteral("legends")}));
    // 800 x 600 over 100 x 100: the area is 480 pixels square from (160, 60).
    EXPECT_EQ(dc.Lines({QStringLiteral("StretchImage"), QStringLiteral("Rectangle")}),
              (QStringList{
                  QStringLiteral("StretchImage 160 60 640 540 64x48 copy"),
                  QStringLiteral("StretchImage 160 60 400 300 64x48 copy"),
                  QStringLiteral("Rectangle 160 60 400 300"),
                  QStringLiteral("Rectangle 161 61 399 299"),
                  QStringLiteral("Rectangle 162 62 398 298"),
                  QStringLiteral("Rectangle 163 63 397 297"),
                  QStringLiteral("Rectangle 164 64 396 296"),
              }));
    EXPECT_TRUE(dc.Lines().contains(QStringLiteral("SelectPen pen 0 1 0xff8000")));
    // Turned by the plan rotation: the arrow points right.
    MapRenderer turned;
    turned.clientRect = QRect(0, 0, 800, 600);
    RecordingSurface arrow;
    // A separate renderer draws the arrow alone at 90 degrees. Equal strokes prove that the view
    // passes the rotation of the stage on.
    turned.DrawNorthArrow(90.0, arrow);
    const QStringList arrowLines = arrow.Lines({QStringLiteral("MoveTo"), QStringLiteral("LineTo")});
    const QStringList drawn = dc.Lines({QStringLiteral("MoveTo"), QStringLiteral("LineTo")});
    EXPECT_EQ(drawn, arrowLines);
    EXPECT_TRUE(arrowLines.contains(QStringLiteral("LineTo 790 60")));
}

TEST(PlanViewTest, AnEmptyClientAreaDrawsNothing)
{
    for (const bool mapMode : {true, false}) {
        ViewWindow w(mapMode);
        ViewMarkOverlay(w.view);
        w.view.resize(0, 0);
        RecordingSurface dc;
        w.view.PaintTo(dc);
        // Not even the background colour may be set, so the calls themselves are checked and not
        // the reduced steps.
        EXPECT_TRUE(dc.Calls().empty()) << mapMode;
        // A window too small for a drawing area shows its background only.
        w.view.resize(800, 1);
        RecordingSurface thin;
        w.view.PaintTo(thin);
        // 80 % of a height of 1 is less than a pixel, so there is no drawing area and figure mode
        // stops after the background, before markers and legends. The map needs no such area, so
        // nothing is expected of it here.
        if (!mapMode) {
            EXPECT_EQ(ViewPaintSteps(thin.Lines()), QStringList{QStringLiteral("background")});
        }
        // Sends the thin window through its real paint event at once; the test only asks that it
        // gets through.
        w.view.repaint();
    }
}

TEST(PlanViewTest, TheWindowShowsThePlanWithItsFurniture)
{
    // The window as the user sees it, through its own paint event; kept as a
    // picture when TERVIX_PICTURE_DIR names a folder.
    ViewWindow w(false, ViewParts({{0.0, 0.0}, {120.0, 80.0}}));
    w.view.renderer.serviceReachable = true;
    ViewFakeStage stage;
    stage.rotation = 30.0;
    PlanViewStage::Picture drawing;
    drawing.hasFileName = drawing.shown = drawing.valid = drawing.underMouseEdit = true;
    drawing.image = QImage(120, 80, QImage::Format_RGB32);
    drawing.image.fill(QColor(235, 240, 225));
    {
        // The block ends the painter before the image is copied into the stage below.
        QPainter painter(&drawing.image);
        painter.setPen(QColor(120, 140, 110));
        for (int x = 0; x < 120; x += 10)
            painter.drawLine(x, 0, x, 80);
        for (int y = 0; y < 80; y += 10)
            painter.drawLine(0, y, 120, y);
    }
    drawing.left = 0;
    drawing.top = 80;
    drawing.right = 120;
    drawing.bottom = 0;
    stage.pictures = {drawing};
    w.view.stage = &stage;
    // grab runs the widget's own painting into a pixmap, so the test does not depend on what is
    // visible on the screen.
    const QImage figure = w.view.grab().toImage();
    // The picture fills the drawing area; the scale bar and the arrow are black.
    EXPECT_EQ(figure.pixelColor(405, 305), QColor(235, 240, 225));
    EXPECT_EQ(figure.pixelColor(5, 5), QColor(Qt::white));
    // A pixel of the scale bar near the lower edge. The bar is there because the service counts as
    // reachable.
    EXPECT_EQ(figure.pixelColor(100, 590), QColor(Qt::black));

    ViewWindow map(true);
    map.view.renderer.serviceReachable = false;
    const QImage white = map.view.grab().toImage();
    // A pixel in the same row of the map stays white, since neither tiles nor a scale bar are
    // drawn without the service.
    EXPECT_EQ(white.pixelColor(400, 590), QColor(Qt::white));
    const QString dir = qEnvironmentVariable("TERVIX_PICTURE_DIR");
    if (!dir.isEmpty()) {
        // The result of saving is not checked, so an unwritable folder does not fail the test.
        figure.save(QDir(dir).filePath(QStringLiteral("plan-view-figure.png")));
        white.save(QDir(dir).filePath(QStringLiteral("plan-view-map.png")));
    }
}
