#include "drawing/Vector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979;

} // namespace

TEST(Vector, AngleSnapsNearTheAxesAndRunsFromZeroToTwoPi)
{
    struct Case {
        Vector v;
        double angle;
    };
    const Case cases[] = {
        {{0.0, 0.0}, 0.0},
        {{1e-10, 0.0}, 0.0},
        {{0.0, 1.0}, 1.570796326794895},
        {{-1.0, 0.0}, Pi},
        {{0.0, -1.0}, 4.712388980384685},
        {{1.0, -1e-6}, 0.0},  // within the cosine snap of the x axis
        {{-1.0, 1e-6}, Pi},
        {{1.0, 1.0}, Pi / 4.0},
        {{1.0, -1.0}, 2.0 * Pi - Pi / 4.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.v.Angle(), c.angle, 1e-14) << c.v.X << ", " << c.v.Y;
    // Exact where the snap decides.
    EXPECT_EQ(Vector({1.0, -1e-6}).Angle(), 0.0);
    EXPECT_EQ(Vector({-1.0, 0.0}).Angle(), Pi);
    EXPECT_EQ(Vector({0.0, 1.0}).Angle(), 1.570796326794895);
}

TEST(Vector, ArithmeticLeavesItsOperandsAlone)
{
    const Vector a{3.0, 4.0};
    const Vector b{1.0, -2.0};
    EXPECT_EQ(a.Plus(b), Vector({4.0, 2.0}));
    EXPECT_EQ(a.Minus(b), Vector({2.0, 6.0}));
    EXPECT_EQ(a.Multiply(2.0), Vector({6.0, 8.0}));
    EXPECT_EQ(a.Divide(2.0), Vector({1.5, 2.0}));
    EXPECT_EQ(a.Magnitude(), 5.0);
    EXPECT_EQ(a, Vector({3.0, 4.0}));
    Vector clone = a.GetClone();
    clone.X = 9.0;
    EXPECT_EQ(clone, Vector({9.0, 4.0}));
    EXPECT_EQ(a.X, 3.0);
}

TEST(Vector, NormalizeAndRotate)
{
    EXPECT_EQ(Vector({1e-14, 0.0}).Normalize(), Vector({0.0, 0.0}));
    const Vector unit = Vector{3.0, 4.0}.Normalize();
    EXPECT_DOUBLE_EQ(unit.X, 0.6);
    EXPECT_DOUBLE_EQ(unit.Y, 0.8);

    // The fifteen-digit π leaves a trace across the turned vector.
    const Vector turned = Vector{2.0, 0.0}.Rotate(Pi / 2.0);
    EXPECT_NEAR(turned.X, 3.2e-15, 0.2e-15);
    EXPECT_NE(turned.X, 0.0);
    EXPECT_DOUBLE_EQ(turned.Y, 2.0);
    // A vector too short to have a direction turns as if it lay along x.
    const Vector tiny = Vector{0.0, 1e-10}.Rotate(Pi / 2.0);
    EXPECT_NEAR(tiny.X, 0.0, 1e-24);
    EXPECT_NEAR(tiny.Y, 1e-10, 1e-24);
}

TEST(Vector, ArcFunctionsSnapAtTheEnds)
{
    EXPECT_EQ(Vector::ACos(1.0 + 5e-10), 0.0);
    EXPECT_EQ(Vector::ACos(-1.0 - 5e-10), Pi);
    EXPECT_NEAR(Vector::ACos(0.5), Pi / 3.0, 1e-14);
    EXPECT_EQ(Vector::ASin(-1.0), -Pi / 2.0);
    EXPECT_EQ(Vector::ASin(1.0), Pi / 2.0);
    EXPECT_EQ(Vector::ASin(0.0), 0.0);
    EXPECT_NEAR(Vector::ASin(0.5), Pi / 6.0, 1e-14);
}
