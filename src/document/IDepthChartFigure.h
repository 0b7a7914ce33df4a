#pragma once

#include <cstdint>

// A variation-by-depth time chart as the figure list sees it while preparing
// the depth figure drawn beside it: the depths of its plotted lines.
class IDepthChartFigure {
public:
    static constexpr int16_t DepthCount = 100;

    virtual ~IDepthChartFigure() = default;

    // Depth in metres of plotted line 0 to 99; -1E+308 for a line not in use.
    virtual double Depth(int16_t index) const = 0;
};
