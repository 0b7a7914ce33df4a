/*
 * Supplies the vector arithmetic behind the handles' hit tests and the alignment flags of rotated
 * texts.
 */
#include "document/geometry/VectorLib_.h"

#include "platform/DrawSurface.h"

#include <cmath>

namespace {

int Sign(double v)
{
    return (v > 0.0) - (v < 0.0);
}

} // namespace

const VectorLib_& VectorLib_::Instance()
{
    static const VectorLib_ instance;
    return instance;
}

Vector VectorLib_::PolarTo(double radius, double angle) const
{
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

int16_t VectorLib_::Text2AlinToApiAlign(int32_t align, int32_t valign) const
{
    const uint32_t across = align == 1 ? DrawSurface::TA_CENTER : align == 2 ? DrawSurface::TA_RIGHT : DrawSurface::TA_LEFT;
    const uint32_t down = valign == 1   ? DrawSurface::TA_BASELINE
                          : valign == 2 ? DrawSurface::TA_BOTTOM
                                        : DrawSurface::TA_TOP;
    return int16_t(across + down);
}

Vector VectorLib_::AbsVector(const Vector& v) const
{
    return {std::abs(v.X), std::abs(v.Y)};
}

bool VectorLib_::IsPointInTriangle(const Vector& p, const Vector& a, const Vector& b, const Vector& c) const
{
    // Each sign tells on which side of one edge p lies; inside, all three agree. For (0, 0), (4,
    // 0), (0, 4) the point (1, 1) gives -4, -8, -4 and is inside, while (2, 0) gives 0 on the
    // first edge and -8 on the second, so it is outside.
    const int d1 = Sign(Cross(p - a, b - a));
    const int d2 = Sign(Cross(p - b, c - b));
    if (d1 != d2)
        return false;
    return d1 == Sign(Cross(p - c, a - c));
}
