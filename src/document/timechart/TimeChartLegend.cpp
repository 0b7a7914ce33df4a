/*
 * Walks down a legend's rows from the top edge, leaving samples and text to the bar and series
 * drawing code.
 */
#include "document/timechart/TimeChartLegend.h"

#include "document/timechart/TimeChartBars.h"
#include "drawing/CFontParam.h"

namespace TimeChartLegend {

void Draw(CViewInfo& view, double rate, double x, double top, const CFontParam& font,
          const std::vector<TimeChartLegendRow>& rows, bool bars)
{
    // With a top of 100 and a font size of 5, the rows stand at 90, 84 and 78.
    double y = top - 2.0 * font.Size;
    for (const TimeChartLegendRow& row : rows) {
        if (bars) {
            TimeChartBars::DrawLegendSample(view, rate, x, y, font.Size, row.style, row.hatch);
            TimeChartSeries::DrawLegendText(view, rate, x, y, row.style.colour, row.text, font);
        } else {
            TimeChartSeries::DrawLegendRow(view, rate, x, y, row.style, row.text, font);
        }
        y -= 1.2 * font.Size;
    }
}

} // namespace TimeChartLegend
