// The scatter plots' grid lines, axis lines, scales, marks and fitted lines
// inside a plot area. The axis lines cross at the two middle values; each
// scale is written along the other axis's line, and an interval too short on
// paper for its numbers or ticks draws an error text in their place.
#include "analysis/scatter/ScatterAxesDrawing.h"

#include "analysis/scatter/detail/ScatterPens.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "files/GenbaModule.h"

#include <cmath>

namespace ScatterAxesDrawing {

using ScatterPens::Across;
using ScatterPens::Down;
using ScatterPens::ScopedPen;
using ScatterScale::Eps;
using ScatterScale::LowerEdge;

namespace {

// Paper positions along one axis of the plot area.
struct AxisMap {
    // Held by reference: the map must not outlive the series it was made from.
    const CDataScatter& series;
    double start;
    double length;

    // The result tells whether the value has a place on the scale; callers use paper only after
    // true.
    bool Place(double value, double& paper) const
    {
        return ScatterLayout::PaperOf(value, series.DataMin, series.DataMax, start, length, paper);
    }
    double Interval(double pitch) const { return ScatterScale::PaperInterval(pitch, length, series.GetRange()); }
    std::vector<double> Ticks(double pitch, LowerEdge edge) const
    {
        return ScatterScale::TickValues(series.DataMin, series.DataMax, pitch, edge);
    }
};

// What the main interval of each scale must leave room for: the Y numbers'
// half height, the X numbers' half width.
double NeededByMain(const CDataScatter& series, bool horizontal, double ms)
{
    // Y numbers stand above one another, so only their height matters. X numbers stand side by
    // side, so the longest text between the limits decides.
    if (!horizontal)
        return ScatterScale::NeededByYNumbers(ms);
    const QString widest = ScatterScale::WidestNumberText(series.DataMin, series.DataMax, series.DataPitch);
    return ScatterScale::NeededByXNumbers(ms, widest.size());
}

bool MainIntervalDraws(const AxisMap& axis, bool horizontal, double ms)
{
    // Range and pitch are tested first, so the paper interval is worked out only when both are
    // positive; a NaN fails these comparisons as well.
    const double p = axis.series.DataPitch;
    return axis.series.GetRange() > 0.0 && p > 0.0 &&
           !ScatterScale::TooNarrow(NeededByMain(axis.series, horizontal, ms), axis.Interval(p));
}

// Grid lines stand at the main values. Where a kind ties them to its main
// ticks they follow their numbers' rule; otherwise they stand wherever they
// are no closer than sub-ticks may be: denser lines fill the plot with ink
// and, from a stored pitch, could number millions a plot.
bool GridDraws(const AxisMap& axis, bool horizontal, double ms, bool followsMainTicks)
{
    if (followsMainTicks)
        return MainIntervalDraws(axis, horizontal, ms);
    // A pitch too tight for its numbers but wide enough for sub-ticks therefore still gets its
    // grid lines, next to an error text in place of the numbers.
    const double p = axis.series.DataPitch;
    return axis.series.GetRange() > 0.0 && p > 0.0 &&
           !ScatterScale::TooNarrow(ScatterScale::NeededBySubTicks(ms), axis.Interval(p));
}

} // namespace

// Draws the grid first, then the vertical axis line with the Y scale, then the horizontal axis
// line with the X scale, so axes and numbers lie over the grid. Each scale hangs on the other
// series' middle value: if the X middle is out of range, there is no vertical line and the Y
// numbers, ticks and error texts are left out with it, while the X scale is still drawn.
void DrawScaleAxes(CViewInfo& view, double rate, const PlotArea& area, const CDataScatter& xs,
                   const CDataScatter& ys, const CFontParam& numbers, const ScatterLineSlots& lines, bool grid,
                   const AxesRules& rules)
{
    const double left = area.Left;
    const double bottom = area.Bottom;
    const double right = area.Left + area.Width;
    const double top = area.Bottom + area.Height;
    const AxisMap xAxis{xs, area.Left, area.Width};
    const AxisMap yAxis{ys, area.Bottom, area.Height};
    const double ms = numbers.Size;
    const int16_t axisStyle = lines.LStyle(2);
    ScopedPen axisPen(view, lines.LThick(2), lines.lColor(2));

    if (grid) {
        const int16_t gridStyle = lines.LStyle(1);
        // The grid pen lives only inside this block; the axis lines below rely on the axis pen
        // being the current one again.
        ScopedPen gridPen(view, lines.LThick(1), lines.lColor(1));
        // The grid leaves out the middle value, where the axis line itself runs. On a scale from 0
        // to 100 with pitch 25 and middle 50, the lines at 25 and 75 are drawn and the one at 50
        // is not.
        double at = 0.0;
        if (GridDraws(xAxis, true, ms, rules.GridFollowsMainTicks))
            for (double t : xAxis.Ticks(xs.DataPitch, LowerEdge::PassOver))
                if (std::fabs(t - xs.DataMiddle) > Eps && xAxis.Place(t, at))
                    DrawDC::DrawClippedLine(view, gridStyle, rate, at, bottom, at, top);
        if (GridDraws(yAxis, false, ms, rules.GridFollowsMainTicks))
            for (double t : yAxis.Ticks(ys.DataPitch, LowerEdge::PassOver))
                if (std::fabs(t - ys.DataMiddle) > Eps && yAxis.Place(t, at))
                    DrawDC::DrawClippedLine(view, gridStyle, rate, left, at, right, at);
    }

    const auto selectNumberFont = [&] { FontsModule::SelectTextFont(view, numbers.name, ms, numbers.Color, rate); };
    double xm = 0.0;
    if (xs.IsMiddleInRange() && xAxis.Place(xs.DataMiddle, xm)) {
        DrawDC::DrawClippedLine(view, axisStyle, rate, xm, bottom, xm, top);
        const double p = ys.DataPitch;
        if (ys.GetRange() > 0.0 && p > 0.0) {
            selectNumberFont();
            if (!MainIntervalDraws(yAxis, false, ms)) {
                // The main scale's error text goes left of the axis line and the sub scale's goes
                // right of it, so both can show at once. With ms 3 they are placed at xm - 2.5 and
                // xm + 2.5.
                FontsModule::DrawFullWidthText(view, rate, xm - ms / 2.0 - 1.0, bottom + area.Height / 2.0, 0.0, ms,
                                               Down, ScatterScale::VerticalMainError);
            } else {
                // If both axes cross at the same value, say 10, the Y scale skips its 10 and
                // leaves the number at the crossing to the X scale.
                const bool sameMiddles = std::fabs(ys.DataMiddle - xs.DataMiddle) < Eps;
                double y = 0.0;
                for (double t : yAxis.Ticks(p, rules.YNumbersEdge)) {
                    if ((std::fabs(t - ys.DataMiddle) < Eps && sameMiddles) || !yAxis.Place(t, y))
                        continue;
                    const QString s = ScatterScale::NumberText(t, p);
                    // The offset grows with the text, a half-width character counting as half of
                    // ms: at ms 4 a number of four characters is placed 4 + 1.1 = 5.1 left of the
                    // line, one of two characters 3.1.
                    FontsModule::DrawHalfWidthText(view, rate, xm - ms * double(s.size()) / 4.0 - 1.1,
                                                   y + ms / 2.0 + 0.1, 0.0, ms, Across, s);
                }
                // Ticks pass over the lower edge whatever YNumbersEdge says, so under
                // LowerEdge::Keep the number at the edge stands without a tick.
                for (double t : yAxis.Ticks(p, LowerEdge::PassOver))
                    if (yAxis.Place(t, y))
                        DrawDC::DrawClippedLine(view, axisStyle, rate, xm - 2.0, y, xm + 2.0, y);
            }
        }
        // The sub pitch is judged on its own: sub-ticks can appear although the main numbers gave
        // way to an error text, and the other way round.
        const double q = ys.DataSubPitch;
        if (ys.GetRange() > 0.0 && q > 0.0) {
            if (ScatterScale::TooNarrow(ScatterScale::NeededBySubTicks(ms), yAxis.Interval(q))) {
                selectNumberFont();
                FontsModule::DrawFullWidthText(view, rate, xm + ms / 2.0 + 1.0, bottom + area.Height / 2.0, 0.0, ms,
                                               Down, ScatterScale::VerticalSubError);
            } else {
                double y = 0.0;
                // Sub-ticks are not left out at main values. They reach 1.0 to each side against
                // 2.0 for a main tick, so they vanish under it.
                for (double t : yAxis.Ticks(q, LowerEdge::PassOver))
                    if (yAxis.Place(t, y))
                        DrawDC::DrawClippedLine(view, axisStyle, rate, xm - 1.0, y, xm + 1.0, y);
            }
        }
    }

    double ym = 0.0;
    // Mirrors the block above for the X scale, but does not depend on it.
    if (ys.IsMiddleInRange() && yAxis.Place(ys.DataMiddle, ym)) {
        DrawDC::DrawClippedLine(view, axisStyle, rate, left, ym, right, ym);
        const double p = xs.DataPitch;
        if (xs.GetRange() > 0.0 && p > 0.0) {
            selectNumberFont();
            if (!MainIntervalDraws(xAxis, true, ms)) {
                FontsModule::DrawFullWidthText(view, rate, left + area.Width / 2.0, ym - ms / 2.0 - 1.0, 0.0, ms,
                                               Across, ScatterScale::HorizontalMainError);
            } else {
                // One list serves both numbers and ticks, so every X number has its tick.
                // YNumbersEdge has no effect on this scale.
                const std::vector<double> ticks = xAxis.Ticks(p, LowerEdge::PassOver);
                double x = 0.0;
                for (double t : ticks) {
                    if (!xAxis.Place(t, x))
                        continue;
                    // The number at the crossing keeps clear of the vertical axis line.
                    const double gap = std::fabs(t - xs.DataMiddle) <= Eps ? 1.1 : 0.4;
                    const QString s = ScatterScale::NumberText(t, p);
                    // At ms 4 a number of four characters is placed 4.4 left of its tick, or 5.1
                    // at the crossing.
                    FontsModule::DrawHalfWidthText(view, rate, x - ms * double(s.size()) / 4.0 - gap,
                                                   ym - ms / 2.0 - 0.9, 0.0, ms, Across, s);
                }
                for (double t : ticks)
                    if (xAxis.Place(t, x))
                        DrawDC::DrawClippedLine(view, axisStyle, rate, x, ym - 2.0, x, ym + 2.0);
            }
        }
        const double q = xs.DataSubPitch;
        if (xs.GetRange() > 0.0 && q > 0.0) {
            if (ScatterScale::TooNarrow(ScatterScale::NeededBySubTicks(ms), xAxis.Interval(q))) {
                selectNumberFont();
                // Above the horizontal line, as the main scale's error text is below it.
                FontsModule::DrawFullWidthText(view, rate, left + area.Width / 2.0, ym + ms / 2.0 + 1.0, 0.0, ms,
                                               Across, ScatterScale::HorizontalSubError);
            } else {
                double x = 0.0;
                for (double t : xAxis.Ticks(q, LowerEdge::PassOver))
                    if (xAxis.Place(t, x))
                        DrawDC::DrawClippedLine(view, axisStyle, rate, x, ym - 1.0, x, ym + 1.0);
            }
        }
    }
}

// Selects no pen or brush: the caller must have both in place, as the figures do before each list.
// Points are drawn in list order, so later marks cover earlier ones.
void DrawMarks(CViewInfo& view, double rate, const PlotArea& area, const CDataScatter& xs, const CDataScatter& ys,
               const ColElementScatter& points, int16_t mark, double size, const MarkRange& range)
{
    for (const CElementScatter& point : points) {
        double px = 0.0;
        double py = 0.0;
        // Drops a point if either coordinate has no place on its scale.
        if (!ScatterLayout::PaperOf(point.DataX, xs.DataMin, xs.DataMax, area.Left, area.Width, px) ||
            !ScatterLayout::PaperOf(point.DataY, ys.DataMin, ys.DataMax, area.Bottom, area.Height, py))
            continue;
        // The mark's centre is tested against the plot area, while the rectangle in range is
        // handed to the drawing of the mark itself; the two need not be equal.
        if (ScatterLayout::InPlotArea(area, px, py))
            DrawDC::DrawMarkInRange(view, mark, rate, px, py, size, range.Left, range.Bottom, range.Right, range.Top,
                                    true);
    }
}

// Draws the line with the caller's pen and returns the place for its label. An empty result means
// that no line was drawn, so the caller must not write a label either.
std::optional<PaperPoint> DrawFittedLine(CViewInfo& view, double rate, const PlotArea& area, const CDataScatter& xs,
                                         const CDataScatter& ys, const CRegFormula& formula, int16_t style,
                                         double lowest)
{
    if (formula.analyzeA == MissingValue || formula.analyzeB == MissingValue)
        return std::nullopt;
    // Two points fix the line, taken at the X limits: with A 0.5, B 10 and X from 0 to 100 it runs
    // from Y 10 to Y 60.
    const auto valueAt = [&](double v) { return formula.analyzeA * v + formula.analyzeB; };
    PaperPoint left;
    PaperPoint right;
    if (!ScatterLayout::PaperOf(xs.DataMin, xs.DataMin, xs.DataMax, area.Left, area.Width, left.X) ||
        !ScatterLayout::PaperOf(xs.DataMax, xs.DataMin, xs.DataMax, area.Left, area.Width, right.X) ||
        !ScatterLayout::PaperOf(valueAt(xs.DataMin), ys.DataMin, ys.DataMax, area.Bottom, area.Height, left.Y) ||
        !ScatterLayout::PaperOf(valueAt(xs.DataMax), ys.DataMin, ys.DataMax, area.Bottom, area.Height, right.Y))
        return std::nullopt;
    // Very large coefficients can overflow to infinity or NaN, which must not reach the drawing or
    // the label position.
    if (!std::isfinite(left.Y) || !std::isfinite(right.Y))
        return std::nullopt;
    const double top = area.Bottom + area.Height;
    // The end values may lie outside the Y scale: with A 2 and B 10 the right end at X 100 is 210.
    // The line is therefore drawn against the area's rectangle, not from end to end.
    DrawDC::DrawLineInRect(view, style, rate, left.X, left.Y, right.X, right.Y, area.Left, area.Bottom,
                           area.Left + area.Width, top);
    // The anchor is worked out from the ends before any cutting to the area.
    return ScatterLayout::LineLabelAnchor(left, right, top, lowest);
}

void DrawFittedLines(CViewInfo& view, double rate, const PlotArea& area, const CDataScatter& xs,
                     const CDataScatter& ys, const CRegFormula& formula, const QString& name,
                     const FittedLineLook& look)
{
    // Both font pointers in look must be set; they are followed without a test.
    const CFontParam& nameFont = *look.NameFont;
    const CFontParam& childFont = *look.ChildFont;
    const double ns = nameFont.Size;
    const double cs = childFont.Size;
    // Labels may go down to half a child title's height below the area, and this limit holds for
    // the period's name too: with the bottom at 50 and cs 4 it is 48.
    const double lowest = area.Bottom - cs / 2.0;
    ScopedPen pen(view, look.Thickness, look.Colour);
    if (const std::optional<PaperPoint> at = DrawFittedLine(view, rate, area, xs, ys, formula, look.Style, lowest)) {
        FontsModule::SelectTextFont(view, nameFont.name, ns, look.Colour, rate);
        FontsModule::DrawFullWidthText(view, rate, at->X - ns, at->Y + ns / 2.0, 0.0, ns, Across, name);
    }
    // Children are drawn even when the period's own line could not be, with the same pen and
    // style.
    for (const CRegFormula& child : formula.ColRegFormula) {
        const std::optional<PaperPoint> at = DrawFittedLine(view, rate, area, xs, ys, child, look.Style, lowest);
        if (!at)
            continue;
        // The title begins half a title height right of the line's end.
        const double chars = double(child.Title.size());
        FontsModule::SelectTextFont(view, childFont.name, cs, look.Colour, rate);
        // Half the title's length plus half a character: four characters at cs 3 give 6 + 1.5 =
        // 7.5 right of the anchor.
        FontsModule::DrawFullWidthText(view, rate, at->X + (chars + 1.0) * cs / 2.0, at->Y, 0.0, cs, Across,
                                       child.Title);
    }
}

bool InstrumentsFound(const CDataScatter& xs, const CDataScatter& ys)
{
    // A negative index means that the instrument was not found; one missing series is enough to
    // fail.
    return GenbaModule::FindItemIndex(xs.FileKind, xs.fileName, false) >= 0 &&
           GenbaModule::FindItemIndex(ys.FileKind, ys.fileName, false) >= 0;
}

bool ScalesPlaceValues(const CDataScatter& xs, const CDataScatter& ys)
{
    // A scale without a range places no value.
    return xs.GetRange() > 0.0 && ys.GetRange() > 0.0;
}

bool CanPlacePoints(const CDataScatter& xs, const CDataScatter& ys)
{
    // Both conditions are needed: a stored scale can have a proper range although its instrument
    // is no longer found.
    return InstrumentsFound(xs, ys) && ScalesPlaceValues(xs, ys);
}

} // namespace ScatterAxesDrawing
