/*
 * Checks the drawing's plain objects with no control or window involved: the boxes of shapes, the
 * layer table, standard paper sizes and the mapping between paper and view. Shapes are built
 * directly through constructors and public fields, then moved into the container, so the expected
 * figures follow from the geometry alone. The arc cases form a table that one loop runs through,
 * with a new arc and a new box for each row.
 */
#include "cadcontrol/objects/CLayerActivation.h"
#include "cadcontrol/objects/CObjManage.h"
#include "cadcontrol/objects/CViewInfo.h"
#include "cadcontrol/objects/PaperRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Brindle;

TEST(CadObjects, ExtentsCoverEveryShapeAndFollowAnOffset)
{
    CObjManage shapes;
    auto line = std::make_unique<CLine>(0, 1, 1000, 0);
    line->AddPt({-10, -5});
    line->AddPt({20, 7});
    shapes.AddTail(std::move(line));
    auto circle = std::make_unique<CArc>(0, 2, 1000, 0);
    circle->centre = {100, 0};
    circle->radius = 10;
    shapes.AddTail(std::move(circle));

    // The line spans x -10 to 20 and y -5 to 7, the circle x 90 to 110 and y -10 to 10. The left
    // edge therefore comes from the line and the other three from the circle, so leaving out
    // either shape shows.
    CadBox box = shapes.GetMinMax();
    EXPECT_DOUBLE_EQ(box.minX, -10);
    EXPECT_NEAR(box.maxX, 110, 1e-9);
    EXPECT_NEAR(box.minY, -10, 1e-9);
    EXPECT_NEAR(box.maxY, 10, 1e-9);

    shapes.Offset(5, -5);
    box = shapes.GetMinMax();
    EXPECT_DOUBLE_EQ(box.minX, -5);
    // The index in the result is the layer: nothing on 0, the line on 1, the circle on 2. The
    // argument 3 gives the list its length.
    EXPECT_EQ(shapes.CountStrokeEachLayer(3), (std::vector<int>{0, 1, 1}));
    EXPECT_TRUE(CObjManage().GetMinMax().IsEmpty());
}

// An arc's box is exact: its end points and the quadrant points that its sweep,
// counter-clockwise from the start angle to the end angle, passes, whatever
// the size of the arc and wherever its angles lie.
TEST(CadObjects, ArcBoxIsExact)
{
    constexpr double Deg = std::numbers::pi / 180.0;
    // Centre (10, -5), radius 4: points on the arc.
    auto X = [](double degrees) { return 10.0 + 4.0 * std::cos(degrees * Deg); };
    auto Y = [](double degrees) { return -5.0 + 4.0 * std::sin(degrees * Deg); };
    struct Case {
        const char* what;
        int16_t arcFlag;
        double start, end, radius; // radians
        CadBox box;
    };
    // An arc of 1e-9 radians is still some 2e-9 to 3e-9 wide and high at radius 4, far above the
    // 1e-12 tolerance, so taking it for a point or for a full turn fails.
    const double tiny = 1e-9;
    const double toTop = std::numbers::pi / 2 - 1e-7;
    // Boxes are written minX, minY, maxX, maxY. From 350 to 20 degrees the sweep passes 0, so maxX
    // is 10 + 4 = 14, while minX is X(20), about 13.76, because X(350) is about 13.94. A negative
    // radius mirrors each point through the centre, hence 20 - X and -10 - Y.
    const Case cases[] = {
        {"a full circle, whatever its angles", 0, 1.0, 2.0, 4, {6, -9, 14, -1}},
        {"within one quadrant", 1, 10 * Deg, 80 * Deg, 4, {X(80), Y(10), X(10), Y(80)}},
        {"across 0 degrees", 1, 350 * Deg, 20 * Deg, 4, {X(20), Y(350), 14, Y(20)}},
        {"across 90 degrees", 1, 75 * Deg, 100 * Deg, 4, {X(100), Y(75), X(75), -1}},
        {"across 180 degrees", 1, 160 * Deg, 195 * Deg, 4, {6, Y(195), X(160), Y(160)}},
        {"across 270 degrees", 1, 250 * Deg, 275 * Deg, 4, {X(250), -9, X(275), Y(250)}},
        {"from 100 to 80 degrees the long way, past 180, 270 and 0 but not 90", 1, 100 * Deg, 80 * Deg, 4,
         {6, -9, 14, Y(80)}},
        {"angles outside one turn", 1, -10 * Deg, 380 * Deg, 4, {X(20), Y(-10), 14, Y(20)}},
        {"start and end alike: a full turn", 1, 30 * Deg, 30 * Deg, 4, {6, -9, 14, -1}},
        {"a tiny arc", 1, 1.0, 1.0 + tiny, 4,
         {10 + 4 * std::cos(1.0 + tiny), -5 + 4 * std::sin(1.0), 10 + 4 * std::cos(1.0), -5 + 4 * std::sin(1.0 + tiny)}},
        {"a tiny arc that ends on the top", 1, toTop, std::numbers::pi / 2, 4,
         {10 + 4 * std::cos(std::numbers::pi / 2), -5 + 4 * std::sin(toTop), 10 + 4 * std::cos(toTop), -1}},
        {"a negative radius, drawn through the centre", 1, 10 * Deg, 80 * Deg, -4,
         {20 - X(10), -10 - Y(80), 20 - X(80), -10 - Y(10)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CArc arc(0, 0, 1000, 0);
        arc.centre = {10, -5};
        arc.radius = c.radius;
        arc.startAngle = c.start;
        arc.endAngle = c.end;
        arc.arcFlag = c.arcFlag;
        CadBox box;
        arc.ExtendBox(box);
        EXPECT_NEAR(box.minX, c.box.minX, 1e-12);
        EXPECT_NEAR(box.minY, c.box.minY, 1e-12);
        EXPECT_NEAR(box.maxX, c.box.maxX, 1e-12);
        EXPECT_NEAR(box.maxY, c.box.maxY, 1e-12);
    }
}

TEST(CadObjects, LayerTableAndPaperSizes)
{
    CLayerActivation layers;
    // Layers run from 0 to 255, so 256 is the first index that gives null. A new table names layer
    // 12 after its number, and a name that is not found gives -1.
    EXPECT_EQ(layers.GetCount(), 256);
    EXPECT_EQ(layers.GetLayerIndex(QStringLiteral("12")), 12);
    EXPECT_EQ(layers.GetLayerIndex(QStringLiteral("なし")), -1);
    EXPECT_EQ(layers.GetLayer(256), nullptr);

    double w = 0, h = 0;
    EXPECT_TRUE(StandardPaperSize(3, w, h));
    EXPECT_EQ(w, 420);
    EXPECT_EQ(h, 297);
    EXPECT_FALSE(StandardPaperSize(14, w, h));
}

TEST(CadObjects, ViewMapsPaperPointsBothWays)
{
    CViewInfo view;
    view.paper = {400, 200, 10, 13};
    view.InitZoom(800, 400);
    // Both ratios, 800 / 400 and 400 / 200, are 2, and the fit leaves 5 percent free, so the zoom
    // is 1.9.
    EXPECT_DOUBLE_EQ(view.zoom, 0.95 * 2.0);
    const QPointF centre = view.PapToView({0, 0});
    EXPECT_DOUBLE_EQ(centre.x(), 400);
    EXPECT_DOUBLE_EQ(centre.y(), 200);
    const CadPoint back = view.ViewToPap(view.PapToView({37.5, -12.25}));
    EXPECT_NEAR(back.x, 37.5, 1e-12);
    EXPECT_NEAR(back.y, -12.25, 1e-12);
}
