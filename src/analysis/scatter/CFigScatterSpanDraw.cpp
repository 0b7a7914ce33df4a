// The period-split scatter figure's drawing: the frame, heading and plot area
// shared with the scatter diagram (with a right margin for the names of the
// yearly and monthly lines), its grid and scales, the marks of each period in
// the period's colour and the period's fitted lines with their names. Every
// call goes through the drawing back end with the view it was given, so the
// screen, printers, pictures and the CAD output receive the same drawing.
#include "analysis/scatter/CFigScatterSpan.h"

#include "analysis/scatter/ScatterAxesDrawing.h"
#include "analysis/scatter/ScatterLayout.h"
#include "analysis/scatter/detail/ScatterPens.h"
#include "document/CGraphInfo.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"

#include <algorithm>

using ScatterPens::IsVisibleFont;
using ScatterPens::ScopedBrush;
using ScatterPens::ScopedPen;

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

void CFigScatterSpan::DrawFrameAndLayout(CViewInfo& vinfo, CGraphInfo&, double rate)
{
    DrawFrameAndHeading(vinfo, rate, ScatterLayout::SpanPlotAreaOf, GetLastPlotDate());
}

void CFigScatterSpan::DrawAxes(CViewInfo& vinfo, CGraphInfo&, double rate)
{
    // Every number, tick and grid line passes over a value at the lower edge,
    // and the grid lines stand wherever their scale has an interval.
    DrawScaleAxes(vinfo, rate, {ScatterScale::LowerEdge::PassOver, false});
}

void CFigScatterSpan::DrawPointsAndLines(CViewInfo& vinfo, CGraphInfo&, double rate)
{
    if (!CanPlacePoints())
        return;
    // A stored figure may hold fewer point lists than periods: the marks stop
    // at the first period without one.
    const size_t plotted = std::min(mColSpan.size(), mColSpanData.size());
    for (size_t i = 0; i < plotted; ++i) {
        const int16_t colour = mColSpan[i].Color;
        ScopedPen pen(vinfo, lThick_[0], colour);
        ScopedBrush brush(vinfo, colour, LMark > 4);
        DrawMarks(vinfo, rate, mColSpanData[i], Top());
    }
    // The lines over all the marks; a formula naming no period of the figure
    // (a damaged or edited file) draws nothing.
    for (const CRegFormula& formula : mColRegFormula)
        if (const CScatterSpan* period = PeriodOf(formula.spanIndex))
            DrawPeriodFormula(vinfo, rate, formula, *period);
}

void CFigScatterSpan::DrawPeriodFormula(CViewInfo& vinfo, double rate, const CRegFormula& formula,
                                        const CScatterSpan& period)
{
    if (period.KinjiFlg == 0 || formula.analyzeA == MissingValue || formula.analyzeB == MissingValue ||
        !IsVisibleFont(HeadFont))
        return;
    // The period's name in the head font, its children's titles in the scale font.
    const ScatterAxesDrawing::FittedLineLook look{period.Color, lThick_[0], lStyle_[0], &HeadFont, &MeFont};
    ScatterAxesDrawing::DrawFittedLines(vinfo, rate, PlotArea(), scatAxis_[0], scatAxis_[1], formula,
                                        period.SpanName, look);
}
