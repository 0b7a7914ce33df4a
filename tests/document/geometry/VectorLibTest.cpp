/*
 * Checks the vector, triangle and box helpers with small numbers that can be worked by hand. Both
 * libraries are reached through their shared Instance(). The inside tests are strict: a point on
 * an edge, a corner or a box's limit is outside. Shapes without area are the case to watch,
 * because the triangle test and the box treat them in opposite ways.
 */
#include "document/geometry/AABBLib_.h"
#include "document/geometry/VectorLib_.h"

#include <gtest/gtest.h>

namespace {

const VectorLib_& lib = VectorLib_::Instance();

} // namespace

TEST(VectorLib, ProductsAndConstruction)
{
    EXPECT_EQ(lib.ToleranceAngle(), 1e-9);
    EXPECT_EQ(lib.ToleranceLength(), 1e-13);
    EXPECT_EQ(lib.Dot({1.0, 2.0}, {3.0, 4.0}), 11.0);
    EXPECT_EQ(lib.Cross({1.0, 2.0}, {3.0, 4.0}), -2.0);
    EXPECT_EQ(lib.AbsVector({-1.5, 2.0}), Vector({1.5, 2.0}));
    EXPECT_EQ(lib.NewVector(7.0, -8.0), Vector({7.0, -8.0}));
    // The shortened pi leaves the angle about 1.6e-15 below a quarter turn, so X comes out near
    // 3e-15 rather than 0; hence the tolerance.
    const Vector polar = lib.PolarTo(2.0, 3.14159265358979 / 2.0);
    EXPECT_NEAR(polar.X, 0.0, 1e-14);
    EXPECT_DOUBLE_EQ(polar.Y, 2.0);
    EXPECT_EQ(&VectorLib_::Instance(), &lib);
}

TEST(VectorLib, TextAlignmentFlags)
{
    struct Case {
        int32_t align, valign;
        int16_t flags;
    };
    // Each argument adds its own part: (1, 0) gives 6, (0, 1) gives 24, and (2, 1) gives 2 + 24 =
    // 26. The values outside 0 to 2 tried here add nothing.
    const Case cases[] = {{2, 1, 26}, {1, 2, 14}, {0, 0, 0}, {5, 7, 0}, {1, 0, 6}, {2, 2, 10}, {0, 1, 24}, {-1, -1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(lib.Text2AlinToApiAlign(c.align, c.valign), c.flags) << c.align << ", " << c.valign;
}

TEST(VectorLib, PointInTriangleIsStrictInEitherOrientation)
{
    const Vector a{0.0, 0.0};
    const Vector b{4.0, 0.0};
    const Vector c{0.0, 4.0};
    struct Case {
        Vector p;
        bool inside;
    };
    const Case cases[] = {
        {{1.0, 1.0}, true},   {{2.0, 0.0}, false}, // on edge a-b
        {{0.0, 0.0}, false},                       // a vertex
        {{2.0, 2.0}, false},                       // on the long edge
        {{3.0, 3.0}, false},  {{-0.1, 1.0}, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(lib.IsPointInTriangle(k.p, a, b, c), k.inside) << k.p.X << ", " << k.p.Y;
        EXPECT_EQ(lib.IsPointInTriangle(k.p, a, c, b), k.inside) << "clockwise " << k.p.X << ", " << k.p.Y;
    }
    // A triangle of no area takes in every point of its line, even beyond it.
    EXPECT_TRUE(lib.IsPointInTriangle({9.0, 0.0}, a, b, {2.0, 0.0}));
    EXPECT_FALSE(lib.IsPointInTriangle({9.0, 1.0}, a, b, {2.0, 0.0}));
}

TEST(AABB, StrictBoundsAndAnEmptyBox)
{
    const CAABB box = AABBLib_::Instance().NewAABB(10.0, 20.0, 2.0, 1.0);
    EXPECT_EQ(box.centerX, 10.0);
    EXPECT_EQ(box.halfHeight, 1.0);
    // Half sizes 2 and 1 around (10, 20) span X 8 to 12 and Y 19 to 21, both ends excluded.
    EXPECT_TRUE(box.IsPointIn(11.9, 20.9));
    EXPECT_FALSE(box.IsPointIn(12.0, 20.0));
    EXPECT_FALSE(box.IsPointIn(8.0, 20.0));
    EXPECT_FALSE(box.IsPointIn(10.0, 21.0));
    EXPECT_FALSE(AABBLib_::Instance().NewAABB(0.0, 0.0, 0.0, 5.0).IsPointIn(0.0, 0.0));
    // A negative half size is kept and holds nothing.
    const CAABB negative = AABBLib_::Instance().NewAABB(0.0, 0.0, -1.0, 1.0);
    EXPECT_EQ(negative.halfWidth, -1.0);
    EXPECT_FALSE(negative.IsPointIn(0.0, 0.0));
}
