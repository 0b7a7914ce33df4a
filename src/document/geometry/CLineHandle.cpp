/*
 * Hit-tests a segment's band by building its four corners and handing them to the shared
 * quadrilateral test.
 */
#include "document/geometry/CLineHandle.h"

#include "common/QvMath.h"
#include "document/geometry/detail/QuadrilateralHit.h"

bool CLineHandle::IsHit(const Vector& point, const Vector& hitArea) const
{
    // With P1 (0, 0), P2 (10, 0) and Y 2 the corners are (0, ±2) and (10, ±2).
    const Vector normal = (P2 - P1).Rotate(MathLib_::ToRad(90.0)).Normalize();
    const Vector o = normal * hitArea.Y;
    return QuadrilateralHit::IsHit(point, P1 + o, P1 - o, P2 - o, P2 + o);
}
