#pragma once

#include "document/geometry/VectorLib_.h"

namespace QuadrilateralHit {

// Whether the point lies strictly inside the quadrilateral a, b, c, d (corners
// in order round it), tested as the triangles a-b-c and a-d-c. A quadrilateral
// of no area holds no point: the triangle test would take in every point of
// the line that carries it.
inline bool IsHit(const Vector& p, const Vector& a, const Vector& b, const Vector& c, const Vector& d)
{
    const VectorLib_& lib = VectorLib_::Instance();
    if (lib.Cross(b - a, d - a) == 0.0)
        return false;
    return lib.IsPointInTriangle(p, a, b, c) || lib.IsPointInTriangle(p, a, d, c);
}

} // namespace QuadrilateralHit
