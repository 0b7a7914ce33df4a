/*
 * Draws what surrounds the readings of a date chart: axis line, box sides, title with unit, value
 * axis, arrows with their words, then grid, zero and month lines. Draw is the entry point; it asks
 * TitleColumn for the chart's share c to g of the title column and passes it on to the helpers. A
 * chart with a partner uses the left half of that column and the shared chart the right half, so
 * two titles and axes fit side by side. The box helpers draw with the pen Draw has selected, while
 * the grid and zero lines each select their own.
 */
#include "document/timechart/TimeChartFrame.h"

#include "document/CGraphInfo.h"
#include "document/DrawDCAxes.h"
#include "document/timechart/CTimeChartFigure.h"
#include "document/timechart/TimeChartMonthLines.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/TolvaOCXModule.h"

#include <algorithm>
#include <cmath>

namespace {

// In this view mode the colours of axis and words are handed over separately, besides the pen and
// font selected in the view.
constexpr int16_t FrameCadViewKind = 50;

// The partner and shared flag the chart holds, also where a kind's figure
// interface answers none for them.
bool StandsAlone(const CTimeChartFigure& chart)
{
    // The qualified calls skip a kind's overrides and read the members of CTimeChartFigure itself.
    return !chart.CTimeChartFigure::FigShare() && !chart.CTimeChartFigure::IsShared();
}

// The pen of one line group selected for `draw`, the previous pen put back after.
template <class Draw>
void WithFramePen(CViewInfo& view, int16_t thickness, int16_t colour, Draw draw)
{
    const DrawDC::Pen old = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, thickness, colour));
    draw();
    // The inner SelectPen puts the old pen back and returns the one made above, so that pen is no
    // longer selected when it is deleted.
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, old));
}

void DrawTitle(CTimeChartFigure& chart, CViewInfo& view, double rate, double c, double g,
               const TimeChartFrame::Texts& texts)
{
    const double s = chart.TiFont.Size;
    const double m = chart.MeFont.Size;
    const double n = chart.Title.size();
    const QString& unit = texts.unit;
    const double u = unit.size();
    const bool alone = StandsAlone(chart);
    FontsModule::SelectTextFont(view, chart.TiFont.name, s, chart.TiFont.Color, rate);
    double unitX = 0.0;
    double unitY = 0.0;
    if (chart.TiFont.Direction != 0) {
        const double r = c + 3.0;
        // A chart that stands alone keeps 5.5 label sizes plus 1.5 free before the axis; one that
        // shares its box keeps only 3.
        const double t = alone ? g - 5.5 * m - 1.5 : g - 3.0;
        // Spreads n characters from r to t. With r 23, t 47, s 5 and n 3 the gap is (24 - 5) / 2 -
        // 5 = 4.5, and 3 * 5 + 2 * 4.5 fills the 24. Fewer than two characters have no gap, which
        // also avoids dividing by zero.
        double gap = n < 2 ? 0.0 : (t - r - s) / (n - 1) - s;
        double x = (r + t) / 2.0;
        // A negative gap means the characters would overlap. They are then set without a gap, the
        // first one centred on r, and the title may run past t.
        if (texts.overlongTitleFromLeft && gap < 0.0) {
            gap = 0.0;
            x = r + s * (n - 1) / 2.0;
        }
        const double y = chart.Bottom() + chart.Height() / 2.0;
        FontsModule::DrawFullWidthText(view, rate, x, y, gap, s, 1, chart.Title);
        // Beside the axis the unit's right edge stays 4.5 label sizes plus 1.5 left of g, however
        // long the unit is: with g 50, m 3 and two characters the centre is 32 and the edge 35.
        unitX = alone || texts.unitBesideAxis ? g - (u / 2.0 + 4.5) * m - 1.5 : x;
        unitY = y - texts.unitDropInTitleSizes * s;
    } else {
        // One row more than the title has characters, so that the unit gets the last one. At
        // height 60 with three characters each row is 15: the title centres 22.5 below the top and
        // the unit 52.5 below it, the middle of the fourth row.
        const double rows = n + 1.0;
        // Centres the title in what remains beside the axis labels, but at least one character
        // size from the column's left edge when the column is narrow.
        const double x = std::max(c + ((g - c) - 5.0 * m - 1.5) / 2.0, c + s);
        const double y = chart.Top() - chart.Height() * n / (2.0 * rows);
        FontsModule::DrawFullWidthText(view, rate, x, y, chart.Height() / rows - s, s, 0, chart.Title);
        // A wide unit is pushed right so that it does not begin left of c.
        unitX = std::max(x, c + m * u / 2.0);
        unitY = y - chart.Height() / 2.0;
    }
    if (!unit.isEmpty()) {
        FontsModule::SelectTextFont(view, chart.TiFont.name, m, chart.TiFont.Color, rate);
        FontsModule::DrawFullWidthText(view, rate, unitX, unitY, 0.0, m, 1, unit);
    }
}

void DrawArrowsAndWords(CTimeChartFigure& chart, CViewInfo& view, double rate, double xl, const TimeChartFrame::Texts& texts)
{
    const double m = chart.MeFont.Size;
    const double xa = xl + m / 2.0 + 3.0;
    const double top = chart.Top();
    const double bottom = chart.Bottom();
    // An arrow appears only on a side of zero that the scale reaches. Its tip lies 3 inside the
    // box edge: with top 100 and m 3 the tip is at 97, the shaft ends at 88 and the barbs at 94.
    if (chart.DataYMax > 0.0) {
        DrawDC::DrawClippedLine(view, 0, rate, xa, top - 3.0, xa, top - 3.0 - 3.0 * m);
        DrawDC::DrawClippedLine(view, 0, rate, xa, top - 3.0, xa - m / 2.0, top - 3.0 - m);
        DrawDC::DrawClippedLine(view, 0, rate, xa, top - 3.0, xa + m / 2.0, top - 3.0 - m);
    }
    if (chart.DataYMin < 0.0) {
        DrawDC::DrawClippedLine(view, 0, rate, xa, bottom + 3.0, xa, bottom + 3.0 + 3.0 * m);
        DrawDC::DrawClippedLine(view, 0, rate, xa, bottom + 3.0, xa - m / 2.0, bottom + 3.0 + m);
        DrawDC::DrawClippedLine(view, 0, rate, xa, bottom + 3.0, xa + m / 2.0, bottom + 3.0 + m);
    }
    // Set after the arrows, which keep the frame's colour, and before the words. No font is
    // selected here, so the words depend on the one current at the call.
    if (view.Mode() == FrameCadViewKind)
        TolvaOCXModule::SetCadColor(chart.MeFont.Color);
    // A box at least 50 high has room for the words stacked beyond the shaft; in a lower one they
    // stand beside the arrow.
    const bool tall = std::abs(bottom - top) >= 50.0;
    if (chart.DataYMax > 0.0) {
        if (tall)
            FontsModule::DrawFullWidthText(view, rate, xa, top - 3.0 - 4.5 * m, m / 2.0, m, 0, texts.upperWord);
        else
            FontsModule::DrawFullWidthText(view, rate, xa + 7.0, top - 5.0, m / 2.0, m, 1, texts.upperWord);
    }
    if (chart.DataYMin < 0.0) {
        if (tall)
            FontsModule::DrawFullWidthText(view, rate, xa, bottom + 3.0 + 4.5 * m, m / 2.0, m, 0, texts.lowerWord);
        else
            FontsModule::DrawFullWidthText(view, rate, xa + 7.0, bottom + 5.0, m / 2.0, m, 1, texts.lowerWord);
    }
}

} // namespace

namespace TimeChartFrame {

// With left 20 and a title column of 30, a chart alone gets 20 to 50, one with a partner 20 to 35
// and a shared one 35 to 50. Holding a partner takes precedence over being shared.
void TitleColumn(const CTimeChartFigure& chart, const CGraphInfo& graph, double& c, double& g)
{
    c = chart.Left();
    g = chart.Left() + graph.WidthTitle();
    if (chart.CTimeChartFigure::FigShare())
        g = chart.Left() + graph.WidthTitle() / 2.0;
    else if (chart.CTimeChartFigure::IsShared())
        c = chart.Left() + graph.WidthTitle() / 2.0;
}

void DrawBoxSides(const CTimeChartFigure& chart, CViewInfo& view, const CGraphInfo& graph, double rate)
{
    const double left = chart.Left();
    const double right = chart.Right();
    const double top = chart.Top();
    const double bottom = chart.Bottom();
    const int16_t pattern = int16_t(chart.Style());
    if (chart.CTimeChartFigure::IsShared()) {
        // A shared chart leaves the outer sides to its owner and adds just the line that halves a
        // split legend column.
        if (graph.WidthLegend() > 0.0 && graph.LegendSplit) {
            const double x = right - graph.WidthLegend() / 2.0;
            DrawDC::DrawClippedLine(view, pattern, rate, x, top, x, bottom);
        }
        return;
    }
    // The side indexes are 0 top, 1 bottom, 2 left and 3 right.
    if (chart.WriteWaku(0))
        DrawDC::DrawClippedLine(view, pattern, rate, left, top, right, top);
    if (chart.WriteWaku(1))
        DrawDC::DrawClippedLine(view, pattern, rate, left, bottom, right, bottom);
    if (chart.WriteWaku(2))
        DrawDC::DrawClippedLine(view, pattern, rate, left, top, left, bottom);
    if (chart.WriteWaku(3))
        DrawDC::DrawClippedLine(view, pattern, rate, right, top, right, bottom);
    // The legend column's left edge does not depend on the four side flags.
    if (graph.WidthLegend() > 0.0) {
        const double x = right - graph.WidthLegend();
        DrawDC::DrawClippedLine(view, pattern, rate, x, top, x, bottom);
    }
}

void Draw(CTimeChartFigure& chart, CViewInfo& view, const CGraphInfo& graph, double rate, const Texts& texts)
{
    const double left = chart.Left();
    const double right = chart.Right();
    const double top = chart.Top();
    const double bottom = chart.Bottom();
    const double xl = left + graph.WidthTitle();
    const double xr = right - graph.WidthLegend();
    const int16_t pattern = int16_t(chart.Style());

    // These are shared variables rather than arguments, so they are filled in before the value
    // axis is drawn.
    if (view.Mode() == FrameCadViewKind) {
        AxisCadTickColor = chart.Color();
        AxisCadTickThickness = chart.Thick();
        AxisCadLabelColor = chart.MeFont.Color;
    }
    double c = 0.0;
    double g = 0.0;
    TitleColumn(chart, graph, c, g);

    WithFramePen(view, chart.Thick(), chart.Color(), [&] {
        // For a shared chart g normally equals xl; the two differ only if it holds a partner
        // itself, which would move g to the middle of the title column.
        const double axisX = chart.CTimeChartFigure::IsShared() ? xl : g;
        DrawDC::DrawClippedLine(view, pattern, rate, axisX, top, axisX, bottom);
        DrawBoxSides(chart, view, graph, rate);
        DrawTitle(chart, view, rate, c, g, texts);
        if (texts.valueAxis) {
            FontsModule::SelectTextFont(view, chart.MeFont.name, chart.MeFont.Size, chart.MeFont.Color, rate);
            DrawDC::DrawValueAxis(view, rate, chart.DataYMax, chart.DataYMin, chart.MeStyle, chart.MePitch,
                                  chart.MeSubStyle, chart.MeSubPitch, top, bottom, g, chart.MeFont.Size,
                                  chart.MeFontPos, texts.plainNumbers, false, false);
        }
        if (!texts.upperWord.isEmpty() || !texts.lowerWord.isEmpty())
            DrawArrowsAndWords(chart, view, rate, xl, texts);
    });

    if (chart.DrawG1) {
        WithFramePen(view, chart.LThickG1, chart.LColorG1, [&] {
            // The last argument is true when zero is left to the zero line, so that a grid line
            // does not cover it with another pen.
            DrawDC::DrawGridLines(view, rate, chart.DataYMax, chart.DataYMin, chart.MePitch, top, bottom, xl, xr,
                                  chart.LStyleG1, chart.DrawG0 || texts.gridLeavesZero);
        });
    }
    // Zero must lie strictly inside the scale, which also keeps the divisor above zero. With
    // bottom 100, top 200 and a scale of -10 to 30, y0 is 100 + 10 * 100 / 40 = 125.
    if ((chart.DrawG0 || texts.zeroLineAlways) && chart.DataYMax > 0.0 && chart.DataYMin < 0.0) {
        const double y0 = bottom - chart.DataYMin * (top - bottom) / (chart.DataYMax - chart.DataYMin);
        WithFramePen(view, chart.LThickG0, chart.LColorG0,
                [&] { DrawDC::DrawClippedLine(view, chart.LStyleG0, rate, xl, y0, xr, y0); });
    }
    if (chart.DrawG2) {
        // Thickness and colour are passed along, so no pen is selected around this call.
        TimeChartMonthLines::Draw(view, rate, graph.DateStart, graph.DateEnd, xl, xr, top, bottom, chart.LPitchG2,
                                  chart.LStartG2, chart.LStyleG2, chart.LThickG2, chart.LColorG2);
    }
}

} // namespace TimeChartFrame
