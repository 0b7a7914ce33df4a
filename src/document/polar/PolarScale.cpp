/*
 * Proposes a ring pitch and scale maximum from a path's largest distance; Propose first derives
 * the axis half-length from the box height and font sizes, then hands over to ProposeAtLength.
 */
#include "document/polar/PolarScale.h"

#include "document/DrawDCAxes.h"

#include <algorithm>
#include <cmath>

namespace PolarScale {

Proposal Propose(double largestDistance, double height, double titleSize, double nameSize, double minimumPitch)
{
    // The half-length the figure's Draw gives to the maximum.
    const double length = (height - titleSize - (height - titleSize - 6.0 * nameSize) / 21.0) / 2.0 - 3.0 * nameSize;
    return ProposeAtLength(largestDistance, length, minimumPitch);
}

Proposal ProposeAtLength(double largestDistance, double length, double minimumPitch, bool wholePitch, double limit)
{
    Proposal p;
    p.pitch = DrawDC::NiceTickInterval(largestDistance, length, minimumPitch);
    if (wholePitch)
        p.pitch = std::nearbyint(p.pitch);
    // The maximum is snapped to the pitch before the pitch itself is cut to the limit.
    p.dataMax = std::min(DrawDC::SnapToInterval(largestDistance, true, p.pitch), limit);
    p.pitch = std::min(p.pitch, limit);
    return p;
}

} // namespace PolarScale
