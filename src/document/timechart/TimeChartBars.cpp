#include "document/timechart/TimeChartBars.h"

#include "document/CDrawCache.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartSeries.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"

namespace {

constexpr int16_t HatchThickness = 1;

void Hatch(CViewInfo& view, double rate, int16_t colour, int16_t hatch, double x1, double x2, double y1, double y2)
{
    const DrawDC::Pen old = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, HatchThickness, colour));
    DrawDC::HatchRect(view, hatch, rate, x1, x2, y1, y2);
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, old));
}

} // namespace

namespace TimeChartBars {

void DrawBar(CViewInfo& view, double rate, const TimeChartPlot& plot, const TimeChartLineStyle& style,
             int16_t hatch, double x1, double x2, double y1, double y2, CDrawCache* recording)
{
    if (recording) {
        recording->CachePenDC(style.thickness, style.colour);
        recording->CacheDrawBarGraph(style.pattern, x1, x2, y1, y2);
        if (hatch != 0) {
            recording->CachePenDC(HatchThickness, style.colour);
            recording->CacheDrawHatchWithRange(hatch, x1, x2, y1, y2);
        }
    }
    const DrawDC::Pen old = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, style.thickness, style.colour));
    double cx1 = x1;
    double cx2 = x2;
    double cy1 = y1;
    double cy2 = y2;
    DrawDC::DrawBarOutline(view, style.pattern, rate, cx1, cx2, cy1, cy2, plot.xl, plot.xr, false);
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, old));
    if (hatch == 0)
        return;
    // A long period puts many bars into one pixel column, where the side just
    // drawn already holds every pixel of the hatch: its pen and lines are
    // spared, which is most of the cost of a hatched screen pass.
    if (DrawDC::HatchHiddenByBarSide(view, rate, style.pattern, style.thickness, HatchThickness, cx1, cx2, cy1, cy2,
                                     cx1 == x1, cx2 == x2))
        DrawDC::PassOverHatchRect(view, hatch, rate, cx1, cx2, cy1, cy2);
    else
        Hatch(view, rate, style.colour, hatch, cx1, cx2, cy1, cy2);
}

void DrawLegendSample(CViewInfo& view, double rate, double x, double y, double height,
                      const TimeChartLineStyle& style, int16_t hatch)
{
    double x1 = x + 2.0;
    double x2 = x + 17.0;
    double y1 = y - 0.4 * height;
    double y2 = y + 0.4 * height;
    const DrawDC::Pen old = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, style.thickness, style.colour));
    DrawDC::DrawBarOutline(view, style.pattern, rate, x1, x2, y1, y2, x, x + 20.0, true);
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, old));
    if (hatch != 0)
        Hatch(view, rate, style.colour, hatch, x1, x2, y1, y2);
}

} // namespace TimeChartBars
