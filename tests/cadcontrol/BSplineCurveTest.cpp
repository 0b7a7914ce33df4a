#include "cadcontrol/formats/BSplineCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace Brindle;

namespace {

double DistanceOf(const CadPoint& a, const CadPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// How far `p` lies from the curve, found on a fine sampling of it.
double DistanceToCurve(const BSplineCurve& c, const CadPoint& p)
{
    const std::vector<CadPoint> samples = c.Sample(2000);
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 1; i < samples.size(); ++i) {
        const CadPoint &a = samples[i - 1], &b = samples[i];
        const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        const double t = len2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
        best = std::min(best, DistanceOf(p, {a.x + t * dx, a.y + t * dy}));
    }
    return best;
}

TEST(BSplineCurveTest, InterpolationPassesThroughEveryPointWithConsistentCounts)
{
    struct Case {
        const char* what;
        std::vector<CadPoint> points;
        bool closed;
        int degree;
        size_t controls;
    };
    const Case cases[] = {
        {"open, four points", {{-10, -10}, {0, 5.5}, {10, -10}, {20, 7.75}}, false, 3, 4},
        {"open, uneven chords", {{0, 0}, {0.1, 0.2}, {30, 5}, {31, 5}, {60, -20}, {61, -19}, {90, 0}}, false, 3, 7},
        {"open, collinear", {{0, 0}, {1, 1}, {5, 5}, {6, 6}, {10, 10}}, false, 3, 5},
        {"open, three points", {{0, 0}, {10, 10}, {20, 0}}, false, 2, 3},
        {"open, two points", {{3, 4}, {-7, 2}}, false, 1, 2},
        {"open, repeated points", {{0, 0}, {0, 0}, {10, 5}, {10, 5}, {10, 5}, {20, 0}, {30, 8}}, false, 3, 4},
        {"closed, three points", {{50, 50}, {60, 70}, {70, 50}}, true, 3, 6},
        {"closed, six points", {{0, 0}, {10, -2}, {20, 0}, {22, 10}, {10, 12}, {-2, 8}}, true, 3, 9},
        {"closed, last on the first", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, true, 3, 7},
        {"closed, collinear", {{0, 0}, {5, 0}, {10, 0}}, true, 3, 6},
        {"closed, two points", {{0, 0}, {10, 0}}, true, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BSplineCurve curve = InterpolateBSpline(c.points, c.closed);
        ASSERT_TRUE(curve.IsValid());
        EXPECT_EQ(curve.degree, c.degree);
        EXPECT_EQ(curve.control.size(), c.controls);
        EXPECT_EQ(curve.knots.size(), curve.control.size() + size_t(curve.degree) + 1);
        // Clamped on [0, 1]: the curve starts and ends on control points.
        for (int i = 0; i <= curve.degree; ++i) {
            EXPECT_EQ(curve.knots[size_t(i)], 0.0);
            EXPECT_EQ(curve.knots[curve.knots.size() - 1 - size_t(i)], 1.0);
        }
        EXPECT_EQ(curve.control.front(), c.points.front());
        EXPECT_EQ(curve.control.back(), c.closed ? c.points.front() : c.points.back());
        for (const CadPoint& p : c.points)
            EXPECT_LT(DistanceToCurve(curve, p), 1e-4) << p.x << ", " << p.y;
    }
}

TEST(BSplineCurveTest, AClosedCurveIsSmoothAcrossItsSeam)
{
    // Left and right first and second differences at the seam agree, as they
    // do nowhere on a clamped curve that only closes its ends.
    for (const auto& points : {std::vector<CadPoint>{{50, 50}, {60, 70}, {70, 50}},
                               std::vector<CadPoint>{{0, 0}, {10, -2}, {20, 0}, {22, 10}, {10, 12}, {-2, 8}},
                               std::vector<CadPoint>{{0, 0}, {0.5, 0}, {40, 1}, {40, 30}}}) {
        const BSplineCurve c = InterpolateBSpline(points, true);
        ASSERT_EQ(c.degree, 3);
        const double d = 1e-6;
        const CadPoint p0 = c.At(0.0), r1 = c.At(d), r2 = c.At(2 * d), l1 = c.At(1.0 - d), l2 = c.At(1.0 - 2 * d);
        EXPECT_EQ(p0, c.At(1.0));
        const double scale = DistanceOf(r1, p0) / d;
        EXPECT_NEAR((r1.x - p0.x) / d, (p0.x - l1.x) / d, 1e-3 * scale);
        EXPECT_NEAR((r1.y - p0.y) / d, (p0.y - l1.y) / d, 1e-3 * scale);
        const double rx = (r2.x - 2 * r1.x + p0.x) / (d * d), lx = (l2.x - 2 * l1.x + p0.x) / (d * d);
        const double ry = (r2.y - 2 * r1.y + p0.y) / (d * d), ly = (l2.y - 2 * l1.y + p0.y) / (d * d);
        EXPECT_NEAR(rx, lx, 1e-2 * (std::fabs(rx) + scale));
        EXPECT_NEAR(ry, ly, 1e-2 * (std::fabs(ry) + scale));
    }
}

TEST(BSplineCurveTest, DegenerateInputGivesACurveOrNothingWithoutASolve)
{
    const BSplineCurve single = InterpolateBSpline({{4, 5}, {4, 5}, {4, 5}}, false);
    ASSERT_TRUE(single.IsValid());
    EXPECT_EQ(single.control, (std::vector<CadPoint>{{4, 5}, {4, 5}}));
    EXPECT_TRUE(InterpolateBSpline({{4, 5}}, true).IsValid());
    EXPECT_TRUE(InterpolateBSpline({}, false).control.empty());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(InterpolateBSpline({{0, 0}, {nan, 1}, {2, 2}}, false).control.empty());
}

TEST(BSplineCurveTest, EvaluatesCurvesGivenByAFile)
{
    // A quadratic arc from (0,0) over (1,2) to (2,0): its middle is (1,1).
    BSplineCurve bezier{2, {0, 0, 0, 1, 1, 1}, {{0, 0}, {1, 2}, {2, 0}}, {}};
    ASSERT_TRUE(bezier.IsValid());
    EXPECT_EQ(bezier.At(0.5), (CadPoint{1, 1}));
    EXPECT_EQ(bezier.Sample(2), (std::vector<CadPoint>{{0, 0}, {1, 1}, {2, 0}}));

    // A quarter of the unit circle as a rational quadratic.
    const double w = std::numbers::sqrt2 / 2.0;
    BSplineCurve quarter{2, {0, 0, 0, 1, 1, 1}, {{1, 0}, {1, 1}, {0, 1}}, {1, w, 1}};
    ASSERT_TRUE(quarter.IsValid());
    for (const CadPoint& p : quarter.Sample(8))
        EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, 1e-12);

    // Knots that do not start at zero, with an empty span in the middle.
    BSplineCurve line{1, {2, 2, 3, 3, 4, 4}, {{0, 0}, {1, 0}, {1, 0}, {1, 1}}, {}};
    ASSERT_TRUE(line.IsValid());
    EXPECT_EQ(line.Sample(1), (std::vector<CadPoint>{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(line.At(-5.0), (CadPoint{0, 0}));

    EXPECT_EQ(ClampedUniformKnots(5, 3), (std::vector<double>{0, 0, 0, 0, 0.5, 1, 1, 1, 1}));
}

TEST(BSplineCurveTest, RejectsCurvesThatCannotBeEvaluated)
{
    const BSplineCurve good{2, {0, 0, 0, 1, 1, 1}, {{0, 0}, {1, 2}, {2, 0}}, {}};
    ASSERT_TRUE(good.IsValid());
    struct Case {
        const char* what;
        void (*spoil)(BSplineCurve&);
    };
    const Case cases[] = {
        {"degree 0", [](BSplineCurve& c) { c.degree = 0; }},
        {"degree too high", [](BSplineCurve& c) { c.degree = BSplineCurve::MaxDegree + 1; }},
        {"a knot too few", [](BSplineCurve& c) { c.knots.pop_back(); }},
        {"a knot too many", [](BSplineCurve& c) { c.knots.push_back(1); }},
        {"knots going back", [](BSplineCurve& c) { c.knots[3] = -1; }},
        {"an empty domain", [](BSplineCurve& c) { c.knots = {0, 0, 0, 0, 0, 0}; }},
        {"a knot not a number", [](BSplineCurve& c) { c.knots[2] = std::numeric_limits<double>::quiet_NaN(); }},
        {"fewer control points than the degree needs", [](BSplineCurve& c) { c.control.pop_back(); }},
        {"a weight too few", [](BSplineCurve& c) { c.weights = {1, 1}; }},
        {"a weight of zero", [](BSplineCurve& c) { c.weights = {1, 0, 1}; }},
        {"an infinite control point", [](BSplineCurve& c) { c.control[1].x = HUGE_VAL; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BSplineCurve spoilt = good;
        c.spoil(spoilt);
        EXPECT_FALSE(spoilt.IsValid());
    }
}

} // namespace
