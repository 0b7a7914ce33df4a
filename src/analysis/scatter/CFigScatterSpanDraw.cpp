// The period-split scatter figure's drawing: the frame, heading and plot area
// shared with the scatter diagram (with a right margin for the names of the
// yearly and monthly lines), its grid and scales, the marks of each period in
// the period's colour and the period's fitted lines with their names. Every
// call goes through the drawing back end with the view it was given, so the
// screen, printers, pictures and the CAD output receive the same drawing.
#include "analysis/scatter/CFigScatterSpan.h"

#include "analysis/scatter/ScatterLayout.h"
#include "analysis/scatter/detail/ScatterPens.h"
#include "document/CGraphInfo.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"

#include <algorithm>
#include <cmath>
#include <optional>

using ScatterLayout::PaperPoint;
using ScatterPens::Across;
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
    const double hs = HeadFont.Size;
    const double ms = MeFont.Size;
    ScopedPen pen(vinfo, lThick_[0], period.Color);
    double ax = 0.0;
    double ay = 0.0;
    if (DrawFormulaLine(vinfo, rate, formula, ax, ay)) {
        FontsModule::SelectTextFont(vinfo, HeadFont.name, hs, period.Color, rate);
        FontsModule::DrawFullWidthText(vinfo, rate, ax - hs, ay + hs / 2.0, 0.0, hs, Across, period.SpanName);
    }
    for (const CRegFormula& child : formula.ColRegFormula) {
        if (!DrawFormulaLine(vinfo, rate, child, ax, ay))
            continue;
        // The title begins half a number height right of the line's end.
        const double chars = double(child.Title.size());
        FontsModule::SelectTextFont(vinfo, MeFont.name, ms, period.Color, rate);
        FontsModule::DrawFullWidthText(vinfo, rate, ax + (chars + 1.0) * ms / 2.0, ay, 0.0, ms, Across,
                                       child.Title);
    }
}

bool CFigScatterSpan::DrawFormulaLine(CViewInfo& vinfo, double rate, const CRegFormula& formula, double& anchorX,
                                      double& anchorY)
{
    if (formula.analyzeA == MissingValue || formula.analyzeB == MissingValue)
        return false;
    const CDataScatter& x = scatAxis_[0];
    const CDataScatter& y = scatAxis_[1];
    const ScatterLayout::PlotArea area = PlotArea();
    const auto valueAt = [&](double v) { return formula.analyzeA * v + formula.analyzeB; };
    PaperPoint left;
    PaperPoint right;
    if (!ScatterLayout::PaperOf(x.DataMin, x.DataMin, x.DataMax, area.Left, area.Width, left.X) ||
        !ScatterLayout::PaperOf(x.DataMax, x.DataMin, x.DataMax, area.Left, area.Width, right.X) ||
        !ScatterLayout::PaperOf(valueAt(x.DataMin), y.DataMin, y.DataMax, area.Bottom, area.Height, left.Y) ||
        !ScatterLayout::PaperOf(valueAt(x.DataMax), y.DataMin, y.DataMax, area.Bottom, area.Height, right.Y))
        return false;
    // Coefficients from a file can be anything: a line whose ends are no
    // numbers is drawn and named nowhere.
    if (!std::isfinite(left.Y) || !std::isfinite(right.Y))
        return false;
    const double top = area.Bottom + area.Height;
    DrawDC::DrawLineInRect(vinfo, lStyle_[0], rate, left.X, left.Y, right.X, right.Y, area.Left, area.Bottom,
                           area.Left + area.Width, top);
    // A level line wholly beyond the top or the lowest place of a name meets
    // neither: it has no anchor and its name is left out.
    const std::optional<PaperPoint> anchor =
        ScatterLayout::LineLabelAnchor(left, right, top, area.Bottom - MeFont.Size / 2.0);
    if (!anchor)
        return false;
    anchorX = anchor->X;
    anchorY = anchor->Y;
    return true;
}
