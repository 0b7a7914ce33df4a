#pragma once

#include <cmath>

// Where a chart's dates and values land: the plot area from xl to xr over the
// sheet's period, the value scale from the chart's bottom to its top, and the
// visible band of the view the lines are clipped to.
struct TimeChartPlot {
    double xl = 0.0;
    double xr = 0.0;
    double bottom = 0.0;
    double top = 0.0;
    double dateStart = 0.0;
    double dateEnd = 0.0;
    double yMin = 0.0; // value at the bottom
    double yMax = 0.0; // value at the top
    double viewLow = 0.0;
    double viewHigh = 0.0;

    // A period and a scale of positive length: only then can anything be placed.
    bool CanPlace() const
    {
        return dateEnd - dateStart > 0.0 && yMax - yMin > 0.0 && std::isfinite(XScale()) && std::isfinite(YScale());
    }
    double XScale() const { return (xr - xl) / (dateEnd - dateStart); }
    double YScale() const { return (top - bottom) / (yMax - yMin); }
    // `offset` is the part of a day added to the date (noon for daily readings).
    double XOf(double date, double offset) const { return xl + (date - dateStart + offset) * XScale(); }
    double Y0() const { return bottom + (0.0 - yMin) * YScale(); }
    double YOf(double value) const { return Y0() + value * YScale(); }
};
