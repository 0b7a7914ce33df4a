/*
 * Hit-tests a turned rectangle by rotating its two half-axes and testing the four corners they
 * give around Center.
 */
#include "document/geometry/CRectangleHandle.h"

#include "common/QvMath.h"
#include "document/geometry/detail/QuadrilateralHit.h"

bool CRectangleHandle::IsHit(const Vector& point, const Vector& /*hitArea*/) const
{
    const double a = MathLib_::ToRad(angle_);
    const Vector u = (Vector{1.0, 0.0} * halfWidth_).Rotate(a);
    const Vector v = (Vector{0.0, 1.0} * halfHeight_).Rotate(a);
    // The corners must run in order round the rectangle; a negative half size still keeps them so.
    return QuadrilateralHit::IsHit(point, Center - u + v, Center - u - v, Center + u - v, Center + u + v);
}
