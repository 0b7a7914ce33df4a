#include "analysis/regression/figure/CFigCorrelation.h"

void CFigCorrelation::DrawCurve(bool, CViewInfo&, const CGraphInfo&, double, const TimeChartPlot&, CDrawCache*)
{
    // No curves yet.
}
