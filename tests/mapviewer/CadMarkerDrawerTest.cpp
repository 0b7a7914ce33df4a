/*
 * Checks which calls a marker drawer makes on its CAD control for marker shapes 0 to 9, and what
 * it does with shapes, lists and divisors it can't draw. Most tests draw one marker into a
 * recording control, whose text log is parsed into calls and then grouped into shapes, so
 * expectations are written as point lists and hatch arguments. The last test draws into a real
 * control instead and reads the stored records back. Each drawing starts from a fresh control, so
 * the position of a shape in the result is its drawing order.
 */
#include "mapviewer/export/CadMarkerDrawer.h"

#include "../drawing/RecordingCadControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The two coordinates differ, so a drawer that swapped x and y would fail the position checks.
constexpr double X0 = 100.0;
constexpr double Y0 = 200.0;

// One control call of the log: its member and its numeric arguments.
struct CadCall {
    QString member;
    std::vector<double> args;
};

std::vector<CadCall> LoggedCalls(const QStringList& log)
{
    std::vector<CadCall> calls;
    for (const QString& line : log) {
        const QStringList words = line.split(QLatin1Char(' '));
        CadCall call{words.front(), {}};
        for (qsizetype i = 1; i < words.size(); ++i)
            call.args.push_back(words[i].toDouble());
        calls.push_back(call);
    }
    return calls;
}

// One shape as it reached the control: what opened it (CreateLine, CreateCircle or
// CreateCrossHatch) with its arguments, and the points added before EntryShape.
struct CadShape {
    CadCall start;
    std::vector<std::pair<double, double>> points;
};

// Walks the calls with one flag for "a shape is open". AddPoint and EntryShape are recognised by
// name; any other call counts as opening a shape, so a settings call in the log would show up as
// an extra shape and as one left without EntryShape.
std::vector<CadShape> LoggedShapes(const QStringList& log)
{
    std::vector<CadShape> shapes;
    bool open = false;
    for (const CadCall& call : LoggedCalls(log)) {
        if (call.member == QLatin1String("AddPoint")) {
            // The expectation doesn't stop the walk, so the check below it is still needed: back()
            // on an empty list is undefined.
            EXPECT_TRUE(open) << "a point outside a shape";
            if (open)
                shapes.back().points.emplace_back(call.args.at(0), call.args.at(1));
        } else if (call.member == QLatin1String("EntryShape")) {
            EXPECT_TRUE(open) << "a shape entered twice";
            open = false;
        } else {
            EXPECT_FALSE(open) << "a shape left without EntryShape";
            shapes.push_back({call, {}});
            open = true;
        }
    }
    EXPECT_FALSE(open) << "the last shape was not entered";
    return shapes;
}

// Draws one marker at (X0, Y0), where s is the divisor applied to the points sent and d the
// marker's size. The recorder is declared before the drawer that points to it, so it outlives the
// drawer.
std::vector<CadShape> DrawnShapes(int32_t shape, double s, double d)
{
    RecordingCadControl cad;
    CadMarkerDrawer drawer;
    drawer.control = &cad;
    drawer.DrawMarker(X0, Y0, shape, s, d);
    return LoggedShapes(cad.Log());
}

void ExpectPoints(const std::vector<std::pair<double, double>>& got,
                  const std::vector<std::pair<double, double>>& want, const char* what)
{
    // A fatal assertion leaves just this helper, not the calling test. It keeps the loop from
    // indexing past the shorter list.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].first, want[i].first, 1e-9) << what << " point " << i;
        EXPECT_NEAR(got[i].second, want[i].second, 1e-9) << what << " point " << i;
    }
}

TEST(CadMarkerDrawer, FilledCircleIsASixteenCornerHatchThenItsClosedOutline)
{
    const std::vector<CadShape> shapes = DrawnShapes(4, 1.0, 10.0);
    ASSERT_EQ(shapes.size(), 2u);

    const CadShape& hatch = shapes[0];
    EXPECT_EQ(hatch.start.member, QLatin1String("CreateCrossHatch"));
    // Kind 3, spacing 2.5 capped at the divisor 1.0, no second width, 60 degrees.
    EXPECT_EQ(hatch.start.args, (std::vector<double>{3, 1.0, 0.0, 60.0}));
    // Sixteen corners and the first again to close the hatch's border.
    ASSERT_EQ(hatch.points.size(), 17u);
    EXPECT_NEAR(hatch.points[0].first, X0, 1e-9);
    EXPECT_NEAR(hatch.points[0].second, Y0 + 10.0, 1e-9);
    // Compared exactly, so the closing point has to be the first corner's own value; one
    // recomputed at a full turn could differ in its last bits.
    EXPECT_EQ(hatch.points[16], hatch.points[0]);
    for (size_t k = 0; k < 16; ++k) {
        // Starts a quarter turn on, at the top. For k = 4 the angle is pi, which gives (90, 200).
        const double angle = k * 2.0 * M_PI / 16.0 + M_PI / 2.0;
        EXPECT_NEAR(hatch.points[k].first, X0 + 10.0 * std::cos(angle), 1e-9) << k;
        EXPECT_NEAR(hatch.points[k].second, Y0 + 10.0 * std::sin(angle), 1e-9) << k;
    }
    // Counter-clockwise from the top: the second corner lies left of the centre.
    EXPECT_LT(hatch.points[1].first, X0);

    EXPECT_EQ(shapes[1].start.member, QLatin1String("CreateLine"));
    ExpectPoints(shapes[1].points, hatch.points, "outline");
}

// With d = 10 the square and the diagonal cross reach 0.8 · 10 = 8 from the centre, the diamond
// and the upright cross 10, and the triangle's apex 15. Closed shapes repeat their first point;
// each cross is two separate lines of two points.
TEST(CadMarkerDrawer, OutlinedAndCrossShapesAtScaleOneToOneThousand)
{
    const auto line = QStringLiteral("CreateLine");
    struct Case {
        int32_t shape;
        std::vector<std::vector<std::pair<double, double>>> lines;
    };
    // The rounded factor matters: the exact half root of 3 would give about 12.9904, far outside
    // the 1e-9 tolerance of the point checks.
    const double t = 0.866 * 15.0; // 12.99
    const std::vector<Case> cases = {
        {1, {{{X0 - 8, Y0 + 8}, {X0 + 8, Y0 + 8}, {X0 + 8, Y0 - 8}, {X0 - 8, Y0 - 8}, {X0 - 8, Y0 + 8}}}},
        {2, {{{X0, Y0 + 10}, {X0 + 10, Y0}, {X0, Y0 - 10}, {X0 - 10, Y0}, {X0, Y0 + 10}}}},
        {3, {{{X0, Y0 + 15}, {X0 + t, Y0 - 7.5}, {X0 - t, Y0 - 7.5}, {X0, Y0 + 15}}}},
        {8, {{{X0 - 8, Y0 + 8}, {X0 + 8, Y0 - 8}}, {{X0 + 8, Y0 + 8}, {X0 - 8, Y0 - 8}}}},
        {9, {{{X0 - 10, Y0}, {X0 + 10, Y0}}, {{X0, Y0 + 10}, {X0, Y0 - 10}}}},
    };
    EXPECT_NEAR(t, 12.99, 1e-12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const std::vector<CadShape> shapes = DrawnShapes(c.shape, 1.0, 10.0);
        ASSERT_EQ(shapes.size(), c.lines.size());
        for (size_t i = 0; i < shapes.size(); ++i) {
            EXPECT_EQ(shapes[i].start.member, line);
            EXPECT_TRUE(shapes[i].start.args.empty());
            ExpectPoints(shapes[i].points, c.lines[i], "polyline");
        }
    }
}

// The circle travels entirely in the arguments of its opening call, centre then radius, and adds
// no points. It still has to be entered, which the log parser checks.
TEST(CadMarkerDrawer, CircleIsOneCircleShape)
{
    const std::vector<CadShape> shapes = DrawnShapes(0, 1.0, 10.0);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].start.member, QLatin1String("CreateCircle"));
    EXPECT_EQ(shapes[0].start.args, (std::vector<double>{X0, Y0, 10.0}));
    EXPECT_TRUE(shapes[0].points.empty());
}

TEST(CadMarkerDrawer, FilledAreasHatchAtTheirOwnAnglesAndSpacings)
{
    struct Case {
        int32_t shape;
        double d;
        std::vector<double> hatch; // kind, width1, width2, angle
        std::pair<double, double> firstCorner;
        // Includes the repeated first corner: 5 for four corners, 4 for a triangle.
        size_t pointCount;
    };
    const std::vector<Case> cases = {
        // A square at 1:200: r 4.8, spacing 1.2 capped at 1.0, the default 45 degrees.
        {5, 6.0, {3, 1.0, 0.0, 45.0}, {X0 - 4.8, Y0 + 4.8}, 5},
        {6, 10.0, {3, 1.0, 0.0, 45.0}, {X0, Y0 + 10}, 5},
        {7, 10.0, {3, 1.0, 0.0, 60.0}, {X0, Y0 + 15}, 4},
        // A spacing below the divisor is kept: r 0.8 / 4.
        {5, 1.0, {3, 0.2, 0.0, 45.0}, {X0 - 0.8, Y0 + 0.8}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape << " d " << c.d);
        const std::vector<CadShape> shapes = DrawnShapes(c.shape, 1.0, c.d);
        ASSERT_EQ(shapes.size(), 2u);
        EXPECT_EQ(shapes[0].start.member, QLatin1String("CreateCrossHatch"));
        ASSERT_EQ(shapes[0].start.args.size(), 4u);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(shapes[0].start.args[i], c.hatch[i], 1e-12) << i;
        // Fatal, because the next checks read the first point.
        ASSERT_EQ(shapes[0].points.size(), c.pointCount);
        EXPECT_NEAR(shapes[0].points[0].first, c.firstCorner.first, 1e-9);
        EXPECT_NEAR(shapes[0].points[0].second, c.firstCorner.second, 1e-9);
        EXPECT_EQ(shapes[1].start.member, QLatin1String("CreateLine"));
        ExpectPoints(shapes[1].points, shapes[0].points, "outline");
    }
}

// For the first corner, (100 - 16) / 2 = 42 and (200 + 16) / 2 = 108 are sent. The hatch spacing,
// 16 / 4 = 4, is capped at the divisor 2.
TEST(CadMarkerDrawer, PointsAreDividedByTheDivisor)
{
    // s = 2 doubles the half sizes (r = 0.8 · d · s = 16) and halves every point sent.
    const std::vector<CadShape> square = DrawnShapes(5, 2.0, 10.0);
    ASSERT_EQ(square.size(), 2u);
    EXPECT_EQ(square[0].start.args, (std::vector<double>{3, 2.0, 0.0, 45.0}));
    ExpectPoints(square[1].points,
                 {{(X0 - 16) / 2, (Y0 + 16) / 2},
                  {(X0 + 16) / 2, (Y0 + 16) / 2},
                  {(X0 + 16) / 2, (Y0 - 16) / 2},
                  {(X0 - 16) / 2, (Y0 - 16) / 2},
                  {(X0 - 16) / 2, (Y0 + 16) / 2}},
                 "square");
    const std::vector<CadShape> circle = DrawnShapes(0, 2.0, 10.0);
    ASSERT_EQ(circle.size(), 1u);
    // The centre is divided to (50, 100), while the radius is expected as d · s = 20, undivided.
    EXPECT_EQ(circle[0].start.args, (std::vector<double>{X0 / 2, Y0 / 2, 20.0}));
}

TEST(CadMarkerDrawer, NothingReachesTheControlForUnknownShapesEmptyListsOrNoDivisor)
{
    for (int32_t shape : {-1, 10, 255})
        EXPECT_TRUE(DrawnShapes(shape, 1.0, 10.0).empty()) << shape;
    // A divisor of 0 would send infinities into the drawing.
    for (int32_t shape = 0; shape <= 9; ++shape) {
        EXPECT_TRUE(DrawnShapes(shape, 0.0, 10.0).empty()) << shape;
        // NaN needs its own case, since it compares unequal to 0 and would pass a plain test for
        // zero.
        EXPECT_TRUE(DrawnShapes(shape, std::nan(""), 10.0).empty()) << shape;
    }

    RecordingCadControl cad;
    CadMarkerDrawer drawer;
    drawer.control = &cad;
    // The log itself is checked here, so not even an opening call may be made for an empty list.
    drawer.DrawOutline({}, 1.0);
    drawer.FillPolygon({}, true, 1.0, 2.5, 60.0);
    EXPECT_TRUE(cad.Log().isEmpty());
    // Only the unset value means "no angle".
    drawer.FillPolygon({{0, 0}, {1, 0}, {0, 1}}, false, 1.0, 0.5, 0.0);
    drawer.FillPolygon({{0, 0}, {1, 0}, {0, 1}}, false, 1.0, 0.5);
    const std::vector<CadShape> shapes = LoggedShapes(cad.Log());
    // With false each call leaves a single shape, its hatch, so index 0 is the explicit angle 0
    // and index 1 the omitted one, which becomes 45. The spacing 0.5 is under the divisor and
    // stays.
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].start.args, (std::vector<double>{3, 0.5, 0.0, 0.0}));
    EXPECT_EQ(shapes[1].start.args, (std::vector<double>{3, 0.5, 0.0, 45.0}));

    // Before the dialog hands over its control nothing is drawn.
    CadMarkerDrawer unbound;
    for (int32_t shape = 0; shape <= 9; ++shape)
        unbound.DrawMarker(X0, Y0, shape, 1.0, 10.0);
}

TEST(CadMarkerDrawer, MarkersLandInTheControlsDrawingInRealScaleMetres)
{
    std::unique_ptr<Brindle::_DBrindle2> control =
        Brindle::CreateBrindleControl(QString::fromLatin1(Brindle::ProgId));
    ASSERT_NE(control, nullptr);
    // A1 at 1:1000 with the sheet's centre on a plane position, as the CAD output
    // lays out its sheet.
    const double cx = -7961.6295;
    const double cy = -37872.9744;
    control->Initialize();
    control->SetPaperInfo(1, 1, 10.0, 0.0, 0.0);
    control->SetCoordSpacifyRealscale(1, 841.0 / 2, 594.0 / 2, cx, cy);
    control->SetPropScale(1000);
    control->SetDefaultLineType();

    CadMarkerDrawer drawer;
    drawer.control = control.get();
    // At 1:1000 these offsets of 40 m and 25 m are 40 mm and 25 mm on paper, well inside the half
    // sheet of 420.5 by 297 mm.
    const double x = cx + 40.0;
    const double y = cy - 25.0;
    drawer.DrawMarker(x, y, 4, 1.0, 10.0);
    drawer.DrawMarker(x, y, 0, 1.0, 10.0);
    drawer.DrawMarker(x, y, 8, 1.0, 10.0);
    drawer.DrawMarker(x, y, 255, 1.0, 10.0);

    Brindle::ShapeRecordData record;
    // The count comes first, then each record is fetched by index, then the query is ended. Shape
    // 255 must add nothing, so the filled circle's 2, the circle's 1 and the cross's 2 make 5.
    const int32_t count = control->PreQueryShape(record, 0, QString());
    ASSERT_EQ(count, 5); // hatch, outline, circle, two diagonals
    std::vector<Brindle::ShapeRecordData> records(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        control->QueryShape(i, records[static_cast<size_t>(i)]);
    control->EndQueryShape(record);

    const Brindle::ShapeRecordData& outline = records[1];
    ASSERT_EQ(outline.kind, 1);
    // Fatal, because index 16, the closing point, is read below.
    ASSERT_EQ(outline.pointCount, 17);
    EXPECT_NEAR(outline.x[0], x, 1e-6);
    EXPECT_NEAR(outline.y[0], y + 10.0, 1e-6);
    EXPECT_NEAR(outline.x[16], x, 1e-6);
    EXPECT_NEAR(outline.y[16], y + 10.0, 1e-6);

    const Brindle::ShapeRecordData& circle = records[2];
    ASSERT_EQ(circle.kind, 2);
    EXPECT_NEAR(circle.centreX, x, 1e-6);
    EXPECT_NEAR(circle.centreY, y, 1e-6);
    EXPECT_NEAR(circle.radius, 10.0, 1e-6);

    for (size_t i : {size_t{3}, size_t{4}}) {
        ASSERT_EQ(records[i].kind, 1) << i;
        ASSERT_EQ(records[i].pointCount, 2) << i;
    }
    // The first diagonal runs from upper left to lower right, 0.8 · 10 = 8 from the centre on each
    // axis. Coordinates come back undivided and unshifted, as the plane position passed in.
    EXPECT_NEAR(records[3].x[0], x - 8.0, 1e-6);
    EXPECT_NEAR(records[3].y[0], y + 8.0, 1e-6);
    EXPECT_NEAR(records[3].x[1], x + 8.0, 1e-6);
    EXPECT_NEAR(records[3].y[1], y - 8.0, 1e-6);
}

} // namespace
