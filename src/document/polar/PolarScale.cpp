#include "document/polar/PolarScale.h"

#include "document/DrawDCAxes.h"

#include <algorithm>
#include <cmath>

namespace PolarScale {

Proposal Propose(double largestDistance, double height, double titleSize, double nameSize, double minimumPitch)
{
    // The half-length the figure's Draw gives to the maximum.
    const double length = (height - titleSize - (height - titleSize - 6.0 * nameSize) / 21.0) / 2.0 - 3.0 * nameSize;
    Proposal p;
    p.pitch = DrawDC::NiceTickInterval(largestDistance, length, minimumPitch);
    p.dataMax = std::min(DrawDC::SnapToInterval(largestDistance, true, p.pitch), ScaleLimit);
    return p;
}

} // namespace PolarScale
