#pragma once

class CDepthChartFigure;
class CGraphInfo;
class CViewInfo;

// What a variation-by-depth chart draws anew on every pass besides its data:
// outline, title and unit, the value axis with grid and zero lines (chosen
// depths) or the scale bar, depth axis and the rows' base lines (every
// depth), and the month lines.
namespace DepthChartFrame {

void DrawChosenDepths(CDepthChartFigure& chart, CViewInfo& view, const CGraphInfo& graph, double rate);
// `baseDepths`: the depths of the rows of the survey at the reference date
// (none without one).
void DrawAllDepths(CDepthChartFigure& chart, CViewInfo& view, const CGraphInfo& graph, double rate,
                   const double* baseDepths, int baseRows);

} // namespace DepthChartFrame
