#pragma once

#include <vector>

// The depth axis of a chart that draws every depth row around its own depth,
// and the value range that keeps each row's curve inside the chart.
namespace DepthChartAxis {

// Depths in metres: Min at the chart's top, Max at its bottom.
struct Axis {
    double Max = 0.0;
    double Min = 0.0;
    double Pitch = 0.0;
    double SubPitch = 0.0;
};

// The axis for a gauge whose deepest row lies at `deepest`: a margin of a
// twentieth of the depth plus 2 m, rounded up to a pitch of 1, 5, 10 or 20 m.
Axis ForDeepest(double deepest);

// One depth row: its depth and the extremes of its values (absent when the
// row had no value).
struct Row {
    double Depth = 0.0;
    bool HasValues = false;
    double Max = 0.0;
    double Min = 0.0;
};

// Stretches max and min (max >= 0 >= min) by the one factor that keeps every
// row's values, drawn from the height of its depth on the axis with the whole
// range spanning the chart, between the chart's top and bottom; then clamps
// both to +-clamp. An axis or range of no length stretches nothing.
void Widen(const std::vector<Row>& rows, const Axis& axis, double clamp, double& max, double& min);

} // namespace DepthChartAxis
