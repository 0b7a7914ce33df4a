/*
 * Draws the surroundings of a depth chart's plot: the box, the title column with its unit, the
 * axes, the grid and the month lines. DrawChosenDepths puts a value axis at the column's edge,
 * while DrawAllDepths puts a depth axis there and a short value scale beside it. Both start from
 * ColumnOf, draw the outline and title through the same helper, and end with the month lines.
 * Ranges and pitches are read from the chart as they stand, so they must be set before either
 * call. Heights are measured upwards from Bottom().
 */
#include "instruments/depthcharts/DepthChartFrame.h"

#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/DrawDCAxes.h"
#include "document/timechart/TimeChartFrame.h"
#include "document/timechart/TimeChartMonthLines.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "instruments/depthcharts/CDepthChartFigure.h"

#include <algorithm>

namespace {

constexpr int16_t FrameCadView = 50;

// Runs draw with a temporary pen. Selecting the old pen again hands back the temporary one, which
// is then deleted, so a pen is never deleted while still selected.
template <class Draw>
void WithPen(CViewInfo& view, int16_t thickness, int16_t colour, Draw draw)
{
    const DrawDC::Pen old = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, thickness, colour));
    draw();
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, old));
}

// This chart's part of the title column (lb) and the x of its axis (xa).
struct Column {
    double lb = 0.0;
    double xa = 0.0;
    // False when the chart has only half of the title column; the title layout then stops
    // reserving room for axis labels.
    bool alone = true;
};

// Splits the title column between two charts that share it. With Left() 10 and a title width of
// 40, a chart alone gets lb 10 and xa 50, a shared one the right half (30 to 50), and one with
// FigShare the left half (10 to 30). IsShared is tested first and wins if both hold.
Column ColumnOf(const CDepthChartFigure& chart, const CGraphInfo& graph)
{
    Column c{chart.Left(), chart.Left() + graph.WidthTitle(), true};
    if (chart.CTimeChartFigure::IsShared()) {
        c.lb = chart.Left() + graph.WidthTitle() / 2.0;
        c.alone = false;
    } else if (chart.CTimeChartFigure::FigShare()) {
        c.xa = chart.Left() + graph.WidthTitle() / 2.0;
        c.alone = false;
    }
    return c;
}

// Any unit text other than exactly "mm" counts as strain.
bool StrainUnit(const CDepthChartFigure& chart)
{
    return QString::fromUtf16(chart.Traits().Unit) != QStringLiteral("mm");
}

void DrawUnit(const CDepthChartFigure& chart, CViewInfo& view, double rate, double x, double y, double m)
{
    if (StrainUnit(chart)) {
        // The word sits in the room left after the mu.
        FontsModule::DrawHalfWidthText(view, rate, x, y, 0.0, m, 1, QStringLiteral("    strain  "));
        FontsModule::DrawFullWidthText(view, rate, x, y, 0.0, m, 1, QStringLiteral("(μ   )"));
    } else {
        FontsModule::DrawFullWidthText(view, rate, x, y, 0.0, m, 1, QStringLiteral("(mm)"));
    }
}

void DrawOutlineAndTitle(CDepthChartFigure& chart, CViewInfo& view, const CGraphInfo& graph, double rate,
                         const Column& c, bool allDepths)
{
    const double top = chart.Top();
    const double bottom = chart.Bottom();
    const int16_t pattern = int16_t(chart.Style());
    DrawDC::DrawClippedLine(view, pattern, rate, c.xa, top, c.xa, bottom);
    TimeChartFrame::DrawBoxSides(chart, view, graph, rate);

    const double s = chart.TiFont.Size;
    const double m = chart.MeFont.Size;
    const double n = chart.Title.size();
    const double h = chart.Height();
    const double wb = c.xa - c.lb;
    // Unit width in characters of size m, which decides how far the unit must stay from the axis.
    const double unitChars = StrainUnit(chart) ? 6.0 : 4.0;
    FontsModule::SelectTextFont(view, chart.TiFont.name, s, chart.TiFont.Color, rate);
    double xu = 0.0;
    double yu = 0.0;
    if (chart.TiFont.Direction == 0) {
        // Middle of the room left of the axis labels, for which 5 m + 1.5 is set aside. With lb 0,
        // wb 40 and m 3 this gives 11.75; with wb 20 it gives 1.75, which the next test moves to s
        // so that the title stays inside the column.
        double xt = c.lb + (wb - 5.0 * m - 1.5) / 2.0;
        if (xt - s < c.lb)
            xt = c.lb + s;
        // The height is divided into n + 1 cells with the title centred in the upper n, leaving
        // the last for the unit. For h 100 and n 4, yt is 40 below the top and yu 90 below it. An
        // empty title still divides by 1.
        const double yt = top - h * n / (2.0 * (n + 1.0));
        FontsModule::DrawFullWidthText(view, rate, xt, yt, h / (n + 1.0) - s, s, 0, chart.Title);
        const double w = StrainUnit(chart) ? 3.0 * m : 2.0 * m;
        yu = yt - h / 2.0;
        // w is half the unit's width, so the unit is pushed right when it would cross the column's
        // left edge.
        xu = xt - w < c.lb ? c.lb + w : xt;
    } else {
        const double xl = c.lb + 2.0;
        double xr = c.alone ? c.xa - 5.5 * m - 1.5 : c.xa - 2.0;
        if (allDepths)
            xr -= wb / 6.0;
        // Gap that spreads the characters from xl to xr: for a width of 30, s 4 and n 3 it is 26 /
        // 2 - 4 = 9, and 3 * 4 + 2 * 9 fills the 30. Titles under two characters have no gap and
        // would divide by zero or less.
        const double p = n >= 2.0 ? (xr - xl - s) / (n - 1.0) - s : 0.0;
        const double xt = xl + (xr - xl) / 2.0;
        const double yt = bottom + h / 2.0;
        FontsModule::DrawFullWidthText(view, rate, xt, yt, p, s, 1, chart.Title);
        yu = yt - 1.2 * s;
        xu = xt;
        if (c.alone) {
            // Beside its own axis the unit moves from under the title towards the labels: with m 3
            // its x is 24 left of the axis for strain and 21 for mm.
            xu = c.xa - (unitChars / 2.0 + 4.5) * m - 1.5;
            if (allDepths)
                xu -= wb / 6.0;
        }
    }
    // The unit keeps the title's font and colour but takes the axis text's size.
    FontsModule::SelectTextFont(view, chart.TiFont.name, m, chart.TiFont.Color, rate);
    DrawUnit(chart, view, rate, xu, yu, m);
}

void DrawMonthLines(CDepthChartFigure& chart, CViewInfo& view, const CGraphInfo& graph, double rate)
{
    if (!chart.DrawG2)
        return;
    // The month rule asks a pitch of at least one month: a stored pitch below draws none.
    TimeChartMonthLines::Draw(view, rate, graph.DateStart, graph.DateEnd, chart.Left() + graph.WidthTitle(),
                              chart.Right() - graph.WidthLegend(), chart.Top(), chart.Bottom(), chart.LPitchG2,
                              chart.LStartG2, chart.LStyleG2, chart.LThickG2, chart.LColorG2);
}

// Sets values shared beyond this chart, and only in this one view mode; in other modes they keep
// what they held. Both entry points call it before drawing an axis.
void SetCadAxis(const CDepthChartFigure& chart, const CViewInfo& view)
{
    if (view.Mode() == FrameCadView) {
        AxisCadTickColor = chart.Color();
        AxisCadTickThickness = chart.Thick();
        AxisCadLabelColor = chart.MeFont.Color;
    }
}

} // namespace

namespace DepthChartFrame {

void DrawChosenDepths(CDepthChartFigure& chart, CViewInfo& view, const CGraphInfo& graph, double rate)
{
    const Column c = ColumnOf(chart, graph);
    // The plot starts at the full title width even when the axis stands at half of it, so grid
    // lines use x0 and the axis c.xa.
    const double x0 = chart.Left() + graph.WidthTitle();
    const double xr = chart.Right() - graph.WidthLegend();
    SetCadAxis(chart, view);
    WithPen(view, chart.Thick(), chart.Color(), [&] {
        DrawOutlineAndTitle(chart, view, graph, rate, c, false);
        FontsModule::SelectTextFont(view, chart.MeFont.name, chart.MeFont.Size, chart.MeFont.Color, rate);
        DrawDC::DrawValueAxis(view, rate, chart.DataYMax, chart.DataYMin, chart.MeStyle, chart.MePitch,
                              chart.MeSubStyle, chart.MeSubPitch, chart.Top(), chart.Bottom(), c.xa,
                              chart.MeFont.Size, chart.MeFontPos, true, false, false);
    });
    if (chart.DrawG1) {
        WithPen(view, chart.LThickG1, chart.LColorG1, [&] {
            DrawDC::DrawGridLines(view, rate, chart.DataYMax, chart.DataYMin, chart.MePitch, chart.Top(),
                                  chart.Bottom(), x0, xr, chart.LStyleG1, chart.DrawG0);
        });
    }
    // The zero line is drawn only when zero lies strictly inside the range, which also keeps the
    // divisor positive. For a range of -10 to 30 and a height of 80 it lies 20 above the bottom.
    if (chart.DrawG0 && chart.DataYMax > 0.0 && chart.DataYMin < 0.0) {
        const double y0 =
            chart.Bottom() + (0.0 - chart.DataYMin) * chart.Height() / (chart.DataYMax - chart.DataYMin);
        WithPen(view, chart.LThickG0, chart.LColorG0,
                [&] { DrawDC::DrawClippedLine(view, chart.LStyleG0, rate, x0, y0, xr, y0); });
    }
    DrawMonthLines(chart, view, graph, rate);
}

void DrawAllDepths(CDepthChartFigure& chart, CViewInfo& view, const CGraphInfo& graph, double rate,
                   const double* baseDepths, int baseRows)
{
    const Column c = ColumnOf(chart, graph);
    const double x0 = chart.Left() + graph.WidthTitle();
    const double xr = chart.Right() - graph.WidthLegend();
    const double top = chart.Top();
    const double bottom = chart.Bottom();
    const double h = chart.Height();
    const double m = chart.MeFont.Size;
    const double wb = c.xa - c.lb;
    SetCadAxis(chart, view);
    WithPen(view, chart.Thick(), chart.Color(), [&] { DrawOutlineAndTitle(chart, view, graph, rate, c, true); });

    // An empty or reversed value range draws no value scale, and the division by span below relies
    // on that.
    const double span = chart.DataYMax - chart.DataYMin;
    if (span > 0.0) {
        // The scale spans two pitches but at most half the height, centred vertically. With span
        // 60 and pitch 10, k is 1/3 and the scale runs from 0 to 20; with pitch 20 it is capped at
        // 0.5 and runs to 30. Length and range shrink by the same k, so it keeps the proportion of
        // the full span to the full height.
        const double k = std::min(0.5, 2.0 * chart.MePitch / span);
        const double ya = bottom + h * (0.5 + k / 2.0);
        const double yb = bottom + h * (0.5 - k / 2.0);
        const double xs = c.xa - wb / 3.0;
        WithPen(view, chart.Thick(), chart.Color(), [&] {
            DrawDC::DrawClippedLine(view, int16_t(chart.Style()), rate, xs, ya, xs, yb);
            FontsModule::SelectTextFont(view, chart.MeFont.name, m, chart.MeFont.Color, rate);
            DrawDC::DrawValueAxis(view, rate, span * k, 0.0, chart.MeStyle, chart.MePitch, chart.MeSubStyle,
                                  chart.MeSubPitch, ya, yb, xs, m, chart.MeFontPos, true, true, false);
        });
    }
    WithPen(view, chart.Thick(), chart.Color(), [&] {
        FontsModule::SelectTextFont(view, chart.MeFont.name, m, chart.MeFont.Color, rate);
        // Depths grow downwards: the axis runs on negated depths, printed positive.
        DrawDC::DrawValueAxis(view, rate, -chart.DepthAxisMin, -chart.DepthAxisMax, chart.MeStyle,
                              chart.DepthAxisPitch, chart.MeSubStyle, chart.DepthAxisSubPitch, top, bottom, c.xa, m,
                              chart.MeFontPos, false, false, false);
        FontsModule::DrawFullWidthText(view, rate, c.xa - 2.5 * m, top - 0.5 * m - 1.0, 0.0, m, 1,
                                       QStringLiteral("深度(m)"));
    });
    const double depthSpan = chart.DepthAxisMax - chart.DepthAxisMin;
    // Here DrawG0 switches a line at each base depth, not a zero line. baseDepths must hold
    // baseRows entries and is not read when baseRows is 0.
    if (chart.DrawG0 && baseRows > 0 && depthSpan != 0.0 && chart.DepthAxisMax != MissingValue) {
        WithPen(view, chart.LThickG0, chart.LColorG0, [&] {
            for (int j = 0; j < baseRows; ++j) {
                const double d = baseDepths[j];
                // A row without a depth has no place on the axis and is passed over.
                if (d == MissingValue)
                    continue;
                // The largest depth falls on the bottom edge: on an axis of 0 to 20 with h 100,
                // depth 5 lies 75 above it.
                const double y = bottom + (chart.DepthAxisMax - d) * h / depthSpan;
                DrawDC::DrawClippedLine(view, chart.LStyleG0, rate, x0, y, xr, y);
            }
        });
    }
    DrawMonthLines(chart, view, graph, rate);
}

} // namespace DepthChartFrame
