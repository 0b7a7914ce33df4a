#pragma once

#include "drawing/DrawDC.h"

#include <cstdint>
#include <optional>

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

// DrawBar for a run of bars of one style and hatch, drawn one after another
// with nothing else in between. On a painter's surface the outline and hatch
// pens are made once for the run and kept selected, and what the hatch test
// asks of the target once; every other surface (a recording, the CAD target)
// gets each bar's own pen calls, as DrawBar makes them. The same pixels and
// device lines either way: each bar's outline still goes out on its own.
class BarRun {
public:
    BarRun(CViewInfo& view, double rate, const TimeChartPlot& plot, const TimeChartLineStyle& style, int16_t hatch,
           CDrawCache* recording);
    ~BarRun();
    BarRun(const BarRun&) = delete;
    BarRun& operator=(const BarRun&) = delete;

    void Draw(double x1, double x2, double y1, double y2);

private:
    struct HatchRect {
        double x1, x2, y1, y2;
    };
    // Moves the current point past the hatch last passed over, if any.
    void PassOverLast();

    CViewInfo& view_;
    double rate_;
    const TimeChartPlot& plot_;
    const TimeChartLineStyle& style_;
    int16_t hatch_;
    CDrawCache* recording_;
    DrawDC::HatchCover cover_;
    // The kept pens, 0 when each bar makes its own.
    DrawDC::Pen outlinePen_ = 0;
    DrawDC::Pen hatchPen_ = 0;
    DrawDC::Pen selected_ = 0;
    DrawDC::Pen previous_ = 0;
    // The hatch passed over whose current point is still to be left.
    std::optional<HatchRect> passedOver_;
};

// A legend sample: the closed outline of x + 2 .. x + 17 over y - 0.4 h .. y + 0.4 h,
// hatched like the bars.
void DrawLegendSample(CViewInfo& view, double rate, double x, double y, double height,
                      const TimeChartLineStyle& style, int16_t hatch);

} // namespace TimeChartBars
