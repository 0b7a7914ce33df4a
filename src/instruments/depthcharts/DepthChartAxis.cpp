/*
 * Works out the depth axis from the deepest row and then stretches the value range until each
 * row's curve fits between the chart's top and bottom.
 */
#include "instruments/depthcharts/DepthChartAxis.h"

#include <algorithm>
#include <cmath>

namespace DepthChartAxis {

Axis ForDeepest(double deepest)
{
    // A gauge without a usable depth gets the axis of one at the surface.
    if (!std::isfinite(deepest))
        deepest = 0.0;
    // For 45 m the margin is 2 + 2 and top is 49, which goes up to 50; the pitch is then 10 and
    // the sub-pitch 2.
    const double margin = std::max(0.0, std::floor(deepest / 20.0)) + 2.0;
    double top = std::floor(deepest + margin);
    if (top >= 10.0 && std::fmod(top, 5.0) != 0.0)
        top = (std::floor(top / 5.0) + 1.0) * 5.0;
    Axis axis;
    if (top < 10.0) {
        axis.Max = top;
        axis.Pitch = 1.0;
        axis.SubPitch = 0.5;
        return axis;
    }
    const double pitch = top < 40.0 ? 5.0 : top < 80.0 ? 10.0 : 20.0;
    axis.Max = std::fmod(top, pitch) == 0.0 ? top : pitch * (std::floor(top / pitch) + 1.0);
    axis.Pitch = pitch;
    axis.SubPitch = pitch / 5.0;
    return axis;
}

void Widen(const std::vector<Row>& rows, const Axis& axis, double clamp, double& max, double& min)
{
    const double depthSpan = axis.Max - axis.Min;
    const double span = max - min;
    if (depthSpan != 0.0 && std::isfinite(depthSpan) && span > 0.0 && std::isfinite(span)) {
        // Heights are fractions of the chart, 0 at the bottom and 1 at the top; zero is where the
        // value 0 falls in the range.
        const double zero = (0.0 - min) / span;
        double w = 1.0;
        for (const Row& row : rows) {
            if (!row.HasValues)
                continue;
            // With a range of +-10, a row at height 0.8 reaching 10 ends at 1.3. The factor is 0.5
            // / 0.2 = 2.5, and in the range of +-25 it ends exactly at 1.
            const double pos = 1.0 - (row.Depth - axis.Min) / depthSpan;
            const double upper = pos - zero + (row.Max - min) / span;
            const double lower = pos - zero + (row.Min - min) / span;
            // A row at the very top cannot be helped upwards, one at the bottom not downwards.
            if (upper > 1.0 && pos != 1.0)
                w = std::max(w, (upper - pos) / (1.0 - pos));
            if (lower < 0.0 && pos != 0.0)
                w = std::max(w, (pos - lower) / pos);
        }
        if (std::isfinite(w)) {
            max *= w;
            min *= w;
        }
    }
    max = std::min(clamp, max);
    min = std::max(-clamp, min);
}

} // namespace DepthChartAxis
