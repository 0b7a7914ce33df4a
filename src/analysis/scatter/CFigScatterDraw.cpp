// The scatter figure's drawing: the shared frame, heading block, plot area and
// axis titles, its scales and the marks of the pairs. Every call goes through the drawing back end
// with the view it was given, so the screen, printers, pictures and the CAD
// output receive the same drawing.
#include "analysis/scatter/CFigScatter.h"

#include "analysis/scatter/ScatterLayout.h"
#include "analysis/scatter/detail/ScatterPens.h"
#include "document/CGraphInfo.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"

using ScatterPens::ScopedBrush;
using ScatterPens::ScopedPen;

void CFigScatter::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    Recalculate();
    if (!(Height() >= 1.0))
        return;
    SetWidth(ginfo.WidthTotal());
    DrawFrame(vinfo, ginfo, rate);
    // The Y numbers keep a value at the lower edge, and a direction whose
    // interval is too short for its numbers draws no grid lines either.
    DrawScaleAxes(vinfo, rate, {ScatterScale::LowerEdge::Keep, true});
    DrawPoints(vinfo, rate);
}

void CFigScatter::DrawFrame(CViewInfo& view, const CGraphInfo&, double rate)
{
    DrawFrameAndHeading(view, rate, ScatterLayout::PlotAreaOf, LastPointDate());
}

void CFigScatter::DrawPoints(CViewInfo& view, double rate) const
{
    if (!CanPlacePoints())
        return;
    ScopedPen pen(view, lThick_[0], lColor_[0]);
    ScopedBrush brush(view, lColor_[0], LMark > 4);
    DrawMarks(view, rate, samplingArray, view.Top);
}
