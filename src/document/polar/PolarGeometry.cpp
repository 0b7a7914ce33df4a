#include "document/polar/PolarGeometry.h"

#include "document/DrawDCAxes.h"

#include <algorithm>
#include <cmath>

PolarGeometry PolarGeometry::Of(double left, double bottom, double width, double height, double titleSize,
                                double nameSize, double dataMax, bool evenAxes)
{
    PolarGeometry g;
    g.arrow = evenAxes ? 0.0 : (height - titleSize - 6.0 * nameSize) / 21.0;
    g.cx = left + width / 2.0;
    g.cy = bottom + (height - titleSize - g.arrow) / 2.0;
    const double across = width / 2.0 - 5.0 * nameSize;
    const double upright = (height - titleSize - g.arrow) / 2.0 - 3.0 * nameSize;
    g.half = std::min(across, upright);
    // Margins of sizes no dialog gives (negative ones) never stretch the axes
    // past the box: every ring would be drawn huge and clipped.
    const double room = std::min(width, height) / 2.0;
    if (std::isnan(g.half))
        g.half = 0.0;
    else if (g.half > room)
        g.half = room;
    // A half-length of no length would scale the plot by zero or mirror it.
    if (dataMax > 0.0 && g.half > 0.0)
        g.scale = g.half / dataMax;
    return g;
}

namespace PolarRings {

std::vector<double> Values(double pitch, double dataMax, double scale, double valueSize)
{
    std::vector<double> values;
    if (!(scale > 0.0) || !(pitch > 0.0))
        return values;
    // No ring beyond the maximum, whatever the values' size: a negative one,
    // or one that is no number, would move the limit past the axis ends.
    const double inside = dataMax - 1.5 * valueSize / scale;
    const double limit = inside < dataMax ? inside : dataMax;
    for (double r = pitch; r <= limit && int(values.size()) < MaxRings;) {
        values.push_back(r);
        const double next = r + pitch;
        if (!(next > r))
            break;
        r = next;
    }
    return values;
}

std::vector<double> Drawn(double pitch, double dataMax, const PolarGeometry& g, double valueSize,
                          const ScaleSteps::Shown& shown)
{
    if (!ScaleSteps::Drawable(g.scale * pitch, g.half, shown))
        return {};
    return Values(pitch, dataMax, g.scale, valueSize);
}

Labels LabelsOf(double pitch, const PolarGeometry& g, double width, double valueSize)
{
    Labels labels;
    labels.drawn = ScaleSteps::RoomForLabels(g.scale * pitch, valueSize);
    // Half-width characters are half as wide as they are high.
    const double across = valueSize > 0.0 ? std::floor(2.0 * width / valueSize) : 0.0;
    const double places = std::min(DrawDC::DecimalPlaces(pitch), across);
    labels.decimals = places > 0.0 ? int16_t(std::min(places, 32767.0)) : int16_t(0);
    return labels;
}

} // namespace PolarRings
