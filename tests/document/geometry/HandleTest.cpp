/*
 * Checks which points the point, segment and rectangle handles count as hit, and what a handle
 * passes on when it is moved. Hits are strict: the tables place points inside, on and beyond the
 * limits, and a point on an edge or on the dividing diagonal misses. For moves, a handle is given
 * an element and a point index; the recording element stores the calls that reach it, so an
 * unchanged count shows that a handle passed nothing on.
 */
#include "document/CGraphInfo.h"
#include "document/geometry/CLineHandle.h"
#include "document/geometry/CNullHandle.h"
#include "document/geometry/CPointHandle.h"
#include "document/geometry/CRectangleHandle.h"
#include "document/geometry/IControlPoint.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the moves a handle asks of its element.
struct RecordingElement : IControlPoint {
    struct Move {
        int16_t index;
        double x, y;
        ControlPointMoveType type;
    };
    std::vector<Move> moves;

    int16_t HandleCount() const override { return 0; }
    int32_t HandleType(int16_t) const override { return HandleKindNone; }
    std::unique_ptr<CHandle> Handle(int16_t, const CGraphInfo&) override { return nullptr; }
    void MoveControlPoint(int16_t index, double x, double y, ControlPointMoveType type, const CGraphInfo&) override
    {
        moves.push_back({index, x, y, type});
    }
    int16_t ControlPointCount() const override { return 0; }
    Vector ControlPoint(int16_t) const override { return {}; }
};

struct HitCase {
    Vector p;
    bool hit;
};

} // namespace

// With the area {1.0, 0.5} around (10, 20), X must lie strictly between 9 and 11 and Y strictly
// between 19.5 and 20.5. So (10.9, 20.4) hits, while (11, 20) is exactly 1.0 away and misses.
TEST(Handles, PointHandleIsAStrictSquareOfTheHitArea)
{
    CPointHandle handle;
    handle.pointOnPaper = {10.0, 20.0};
    const Vector area{1.0, 0.5};
    const HitCase cases[] = {
        {{10.0, 20.0}, true}, {{10.9, 20.4}, true},  {{11.0, 20.0}, false},
        {{9.0, 20.0}, false}, {{10.0, 20.5}, false}, {{10.0, 19.5}, false},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(handle.IsHit(c.p, area), c.hit) << c.p.X << ", " << c.p.Y;
    EXPECT_FALSE(handle.IsHit({10.0, 20.0}, {0.0, 0.0}));
    EXPECT_EQ(handle.HandleType(), HandleKindPoint);
}

TEST(Handles, SegmentHandleIsABandThatEndsWithTheSegment)
{
    CLineHandle handle;
    handle.P1 = {0.0, 0.0};
    handle.P2 = {10.0, 0.0};
    // Only the Y tolerance counts, whatever the direction.
    const Vector area{5.0, 1.0};
    // The band reaches 1.0 to either side of the segment, from X 0 to 10. Were the X tolerance of
    // 5.0 used as well, (5, 1.5) and (10.5, 0) would be hits.
    const HitCase cases[] = {
        {{5.0, 0.5}, true},    {{5.0, -0.9}, true},   {{0.1, 0.0}, true},
        {{-0.1, 0.0}, false},  // beyond an end, on the segment's line
        {{10.5, 0.0}, false},  {{5.0, 1.0}, false},   // on the outer edge
        {{5.0, -1.0}, false},  {{5.0, 1.5}, false},
        {{5.0, 0.0}, false},   // on the diagonal from corner A to corner C
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(handle.IsHit(c.p, area), c.hit) << c.p.X << ", " << c.p.Y;

    // A slanted segment: the band turns with it.
    handle.P2 = {10.0, 10.0};
    // The distance is measured across the segment: (5, 5.5) lies 0.5 / √2, about 0.35, from it and
    // hits; (5, 7) lies about 1.41 away and misses.
    EXPECT_TRUE(handle.IsHit({5.0, 5.5}, area));
    EXPECT_FALSE(handle.IsHit({5.0, 7.0}, area));
    EXPECT_EQ(handle.HandleType(), HandleKindSegment);
}

// A band of no area would take in every point of its line through the
// triangle test; it takes in none.
TEST(Handles, SegmentHandleOfNoAreaIsNeverHit)
{
    CLineHandle point;
    point.P1 = {3.0, 4.0};
    point.P2 = {3.0, 4.0};
    for (const Vector p : {Vector{3.0, 4.0}, Vector{100.0, -50.0}, Vector{3.1, 4.0}, Vector{0.0, 0.0}})
        EXPECT_FALSE(point.IsHit(p, {1.0, 1.0})) << p.X << ", " << p.Y;

    CLineHandle thin;
    thin.P1 = {0.0, 0.0};
    thin.P2 = {10.0, 0.0};
    EXPECT_FALSE(thin.IsHit({5.0, 0.0}, {1.0, 0.0}));
    EXPECT_FALSE(thin.IsHit({50.0, 0.0}, {1.0, 0.0}));
}

TEST(Handles, RectangleHandleTurnsAboutItsCentre)
{
    CRectangleHandle handle;
    handle.SetWidth(4.0);
    handle.SetHeight(2.0);
    handle.SetAngle(90.0);
    // Unturned, the 4 by 2 rectangle would reach 2.0 across and 1.0 up from its centre, which
    // starts at the origin, so (0, 1.5) would miss and (1.5, 0) would hit. The turn swaps both
    // results.
    EXPECT_TRUE(handle.IsHit({0.0, 1.5}, {}));
    EXPECT_FALSE(handle.IsHit({1.5, 0.0}, {}));

    handle.SetAngle(0.0);
    handle.Center = {10.0, 5.0};
    // Around (10, 5) the rectangle spans X 8 to 12 and Y 4 to 6. The tolerance of 100 passed below
    // has no effect: (12.5, 5), half a unit outside, still misses.
    const HitCase cases[] = {
        {{11.5, 5.5}, true},  {{8.1, 4.1}, true},   {{12.0, 5.0}, false}, // right edge
        {{10.0, 6.0}, false}, {{10.0, 5.0}, false}, // the diagonal A-C
        {{12.5, 5.0}, false},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(handle.IsHit(c.p, {100.0, 100.0}), c.hit) << c.p.X << ", " << c.p.Y;

    // A negative width covers the same rectangle and reads back as given.
    CRectangleHandle negative;
    negative.SetWidth(-1.0);
    negative.SetHeight(1.0);
    CRectangleHandle positive;
    positive.SetWidth(1.0);
    positive.SetHeight(1.0);
    EXPECT_EQ(negative.Width(), -1.0);
    for (const Vector p : {Vector{0.2, 0.3}, Vector{-0.4, -0.1}, Vector{0.6, 0.0}})
        EXPECT_EQ(negative.IsHit(p, {}), positive.IsHit(p, {})) << p.X << ", " << p.Y;
    EXPECT_EQ(positive.HandleType(), HandleKindRectangle);
}

TEST(Handles, RectangleHandleOfNoWidthIsNeverHit)
{
    CRectangleHandle handle;
    handle.Center = {5.0, 5.0};
    handle.SetHeight(2.0);
    // The width was never set and counts as zero, which collapses the rectangle to a vertical
    // line; two of the points lie on that line far beyond the height of 2.
    for (const Vector p : {Vector{5.0, 5.0}, Vector{5.0, 500.0}, Vector{5.0, -3.0}})
        EXPECT_FALSE(handle.IsHit(p, {1.0, 1.0})) << p.X << ", " << p.Y;
}

TEST(Handles, ElementAndPointIndexAndTheMoves)
{
    RecordingElement element;
    const CGraphInfo ginfo;

    CPointHandle point;
    point.SetFigure(&element);
    point.SetHandledPointIndex(2);
    EXPECT_EQ(point.Figure(), &element);
    // MovePoint takes no index or type from the caller: the handle supplies its stored index 2 and
    // ShiftDrag.
    point.MovePoint(1.5, -2.5, ginfo);
    ASSERT_EQ(element.moves.size(), 1u);
    EXPECT_EQ(element.moves[0].index, 2);
    EXPECT_EQ(element.moves[0].x, 1.5);
    EXPECT_EQ(element.moves[0].y, -2.5);
    EXPECT_EQ(element.moves[0].type, ControlPointMoveType::ShiftDrag);

    // Only the point handle moves its element by itself.
    CLineHandle line;
    line.SetFigure(&element);
    line.SetHandledPointIndex(1);
    line.MovePoint(0.0, 0.0, ginfo);
    CRectangleHandle rectangle;
    rectangle.SetFigure(&element);
    rectangle.MovePoint(0.0, 0.0, ginfo);
    EXPECT_EQ(element.moves.size(), 1u);
    EXPECT_EQ(line.HandledPointIndex(), 1);

    CNullHandle none;
    none.SetFigure(&element);
    none.SetHandledPointIndex(4);
    // The setters have no effect on the null handle: it still reports no element and index -1.
    EXPECT_EQ(none.Figure(), nullptr);
    EXPECT_EQ(none.HandledPointIndex(), -1);
    EXPECT_EQ(none.HandleType(), HandleKindNone);
    EXPECT_FALSE(none.IsHit({}, {1e9, 1e9}));

    CHandle plain;
    plain.SetFigure(&element);
    plain.SetHandledPointIndex(3);
    plain.MovePoint(1.0, 1.0, ginfo);
    EXPECT_EQ(plain.HandleType(), 0);
    EXPECT_EQ(plain.Figure(), nullptr);
    // Unlike the null handle's -1, a bare CHandle reports index 0, even after 3 was set.
    EXPECT_EQ(plain.HandledPointIndex(), 0);
    EXPECT_FALSE(plain.IsHit({}, {1e9, 1e9}));
    EXPECT_EQ(element.moves.size(), 1u);
}
