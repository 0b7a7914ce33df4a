#pragma once

#include <cstdint>

class CDepthChartFigure;
class CDrawCache;
class CGraphInfo;
class CViewInfo;
template <class Kind>
class DepthChartWork;

// The lines of a variation-by-depth chart: one per chosen depth, or one per
// depth row around the height of its depth, each the change since its base
// survey against survey date; at each later reference date a line restarts
// at zero. Recorded into `recording` when given.
namespace DepthChartSeries {

// `work` holds the profiles the pass's range has worked out.
template <class Kind>
void Draw(CDepthChartFigure& chart, CViewInfo& view, const CGraphInfo& graph, double rate, int32_t gauge,
          double xLeft, double xRight, CDrawCache* recording, DepthChartWork<Kind>& work);

// The latest survey date of the gauge before `target` that is not in
// `undrawn`; NoDate when there is none.
template <class Kind>
double FindPreviousDrawnDate(double target, int32_t gauge, const class ColDate& undrawn);

} // namespace DepthChartSeries
