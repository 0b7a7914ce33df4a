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
#include "files/GenbaModule.h"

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
    const CDataScatter& x = scatAxis_[0];
    const CDataScatter& y = scatAxis_[1];
    if (GenbaModule::FindItemIndex(x.FileKind, x.fileName, false) < 0 ||
        GenbaModule::FindItemIndex(y.FileKind, y.fileName, false) < 0)
        return;
    // A scale without a range places no value: no marks at all then.
    if (!(x.GetRange() > 0.0) || !(y.GetRange() > 0.0))
        return;
    const ScatterLayout::PlotArea area = PlotArea();
    ScopedPen pen(view, lThick_[0], lColor_[0]);
    ScopedBrush brush(view, lColor_[0], LMark > 4);
    const double l = Left();
    const double b = Bottom();
    const double r = Right();
    for (const CElementScatter& point : samplingArray) {
        double px = 0.0;
        double py = 0.0;
        if (!ScatterLayout::PaperOf(point.DataX, x.DataMin, x.DataMax, area.Left, area.Width, px) ||
            !ScatterLayout::PaperOf(point.DataY, y.DataMin, y.DataMax, area.Bottom, area.Height, py))
            continue;
        if (ScatterLayout::InPlotArea(area, px, py))
            DrawDC::DrawMarkInRange(view, LMark, rate, px, py, LSize, l, b, r, view.Top, true);
    }
}
