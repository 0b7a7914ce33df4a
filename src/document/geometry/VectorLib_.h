#pragma once

#include "drawing/Vector.h"

#include <cstdint>

// The plane-geometry helpers of sheet editing: vector construction, products,
// the point-in-triangle test and the text-alignment mapping of rotated texts.
// One shared instance; no other can be made.
class VectorLib_ {
public:
    static const VectorLib_& Instance();

    VectorLib_(const VectorLib_&) = delete;
    VectorLib_& operator=(const VectorLib_&) = delete;

    // (cos(angle)·radius, sin(angle)·radius), angle in radians.
    Vector PolarTo(double radius, double angle) const;
    double ToleranceAngle() const { return Vector::ToleranceAngle; }
    double ToleranceLength() const { return Vector::ToleranceLength; }
    // The surface's text-alignment flags of a rotated text's alignments:
    // horizontal 0 left, 1 centre, 2 right; vertical 0 top, 1 baseline, 2 bottom;
    // any other value counts as left or top.
    int16_t Text2AlinToApiAlign(int32_t align, int32_t valign) const;
    Vector NewVector(double x, double y) const { return {x, y}; }
    double Dot(const Vector& u, const Vector& w) const { return u.X * w.X + u.Y * w.Y; }
    // The z component of the cross product.
    double Cross(const Vector& u, const Vector& w) const { return u.X * w.Y - u.Y * w.X; }
    Vector AbsVector(const Vector& v) const;
    // Strict: a point on an edge or a vertex of a proper triangle is outside,
    // whichever way the corners run. Every point of the line that carries a
    // triangle of no area counts as inside, so callers whose triangles may
    // collapse test the area first.
    bool IsPointInTriangle(const Vector& p, const Vector& a, const Vector& b, const Vector& c) const;

private:
    VectorLib_() = default;
};
