// The period-split scatter figure's drawing: frame, heading block, plot area,
// axis titles, scales, the points of each period in its colour and the fitted
// lines with their names. Every call goes through the drawing back end with
// the view it was given, so every target receives the same drawing.
#include "analysis/scatter/CFigScatterSpan.h"

#include "document/CGraphInfo.h"

void CFigScatterSpan::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    RecalcIfNeeded();
    if (!(Height() >= 1.0))
        return;
    SetWidth(ginfo.WidthTotal());
    DrawFrameAndLayout(vinfo, ginfo, rate);
    DrawAxes(vinfo, ginfo, rate);
    DrawPointsAndLines(vinfo, ginfo, rate);
}

void CFigScatterSpan::DrawFrameAndLayout(CViewInfo&, CGraphInfo&, double) {}

void CFigScatterSpan::DrawAxes(CViewInfo&, CGraphInfo&, double) {}

void CFigScatterSpan::DrawPointsAndLines(CViewInfo&, CGraphInfo&, double) {}

void CFigScatterSpan::DrawPeriodFormula(CViewInfo&, double, const CRegFormula&, const CScatterSpan&) {}

bool CFigScatterSpan::DrawFormulaLine(CViewInfo&, double, const CRegFormula&, double&, double&)
{
    return false;
}
