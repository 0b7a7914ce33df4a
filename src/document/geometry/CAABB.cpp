#include "document/geometry/CAABB.h"

#include <cmath>

bool CAABB::IsPointIn(double x, double y) const
{
    return std::abs(centerX - x) < halfWidth && std::abs(centerY - y) < halfHeight;
}
