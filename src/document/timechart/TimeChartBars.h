#pragma once

#include <cstdint>

class CDrawCache;
class CViewInfo;
struct TimeChartLineStyle;
struct TimeChartPlot;

// Bars of a chart: outlines from a base value up or down to the bar's value,
// and their hatches, both kept inside the plot's x range.
namespace TimeChartBars {

// The outline of x1..x2 from y1 (the base, not drawn) to y2 with the style's
// pattern, thickness and colour, clipped in x to the plot and to the view; then
// the hatch (0 none) with a thin pen of the colour over the clipped rectangle.
// The recording keeps the bar and a hatch limited to the plot range at replay.
void DrawBar(CViewInfo& view, double rate, const TimeChartPlot& plot, const TimeChartLineStyle& style,
             int16_t hatch, double x1, double x2, double y1, double y2, CDrawCache* recording);

// A legend sample: the closed outline of x + 2 .. x + 17 over y - 0.4 h .. y + 0.4 h,
// hatched like the bars.
void DrawLegendSample(CViewInfo& view, double rate, double x, double y, double height,
                      const TimeChartLineStyle& style, int16_t hatch);

} // namespace TimeChartBars
