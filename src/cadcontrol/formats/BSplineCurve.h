#pragma once

// B-spline curves as DXF stores splines: the curve through a shape's points,
// and the points of a curve that a file gives by its control points only.

#include "cadcontrol/objects/CadGeometry.h"

#include <vector>

namespace Brindle {

struct BSplineCurve {
    // The highest degree evaluated; a file's spline of a higher one keeps its
    // control polygon.
    static constexpr int MaxDegree = 11;

    int degree = 3;
    std::vector<double> knots; // control points + degree + 1, never decreasing
    std::vector<CadPoint> control;
    std::vector<double> weights; // empty: every weight 1

    // True when the counts agree, the knots never decrease and span a
    // non-empty domain, and every number is finite (weights also positive).
    bool IsValid() const;

    // The domain [knots[degree], knots[control count]]. Only for a valid curve.
    double Start() const { return knots[size_t(degree)]; }
    double End() const { return knots[control.size()]; }
    // The point at `t`, clamped to the domain. Only for a valid curve.
    CadPoint At(double t) const;
    // Every non-empty knot span at `perSpan` even steps, and the domain's end.
    std::vector<CadPoint> Sample(int perSpan) const;
};

// The curve through `points` by global interpolation with chord-length
// parameters. Open: a clamped cubic (degree 2 through three distinct points, 1
// through two). Closed: the periodic cubic (a closed line through two), given
// in clamped form with its last control point on the first. Repeated
// neighbouring points count once; a single point makes a line of no length.
// Nothing (no control points) for no points or a point that is not finite.
BSplineCurve InterpolateBSpline(const std::vector<CadPoint>& points, bool closed);

// Evenly spaced clamped knots for `count` control points of `degree`
// (count > degree), for a spline whose file gives no knots.
std::vector<double> ClampedUniformKnots(int count, int degree);

} // namespace Brindle
