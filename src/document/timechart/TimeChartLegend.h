#pragma once

#include "document/timechart/TimeChartSeries.h"

#include <QString>

#include <vector>

class CFontParam;
class CViewInfo;

// One row of a chart's legend: how the series looks and what it is called.
struct TimeChartLegendRow {
    TimeChartLineStyle style;
    int16_t hatch = 0;
    QString text;
};

namespace TimeChartLegend {

// The rows from x, the first 2 font heights under `top`, each 1.2 font heights
// below the one before; a line sample with its mark, or for bars a hatched bar
// sample, then the text in the font and the series colour. Rows that do not
// fit run on below the chart.
void Draw(CViewInfo& view, double rate, double x, double top, const CFontParam& font,
          const std::vector<TimeChartLegendRow>& rows, bool bars);

} // namespace TimeChartLegend
