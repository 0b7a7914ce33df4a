// The scatter figures' grid lines, axis lines and scales inside the plot area.
// The axis lines cross at the two middle values; each scale is written along
// the other axis's line, and an interval too short on paper for its numbers or
// ticks draws an error text in their place.
#include "analysis/scatter/ScatterFigureBase.h"

#include "analysis/scatter/ScatterLayout.h"
#include "analysis/scatter/ScatterScale.h"
#include "analysis/scatter/detail/ScatterPens.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"

#include <cmath>

using ScatterPens::Across;
using ScatterPens::Down;
using ScatterPens::ScopedPen;
using ScatterScale::Eps;
using ScatterScale::LowerEdge;

namespace {

// Paper positions along one axis of the plot area.
struct AxisMap {
    // Borrowed, not copied: the map must not outlive the series it was built from.
    const CDataScatter& series;
    // The paper position of the scale's lower end: the plot's left side for X, its bottom for Y.
    double start;
    // The plot's width for X, its height for Y.
    double length;

    // False means the value has no position on this axis; callers then draw nothing for it and do
    // not use the paper value.
    bool Place(double value, double& paper) const
    {
        return ScatterLayout::PaperOf(value, series.DataMin, series.DataMax, start, length, paper);
    }
    double Interval(double pitch) const { return ScatterScale::PaperInterval(pitch, length, series.GetRange()); }
    // The edge rule is left to the caller because the numbers and the ticks of one scale can treat
    // the lower end differently.
    std::vector<double> Ticks(double pitch, LowerEdge edge) const
    {
        return ScatterScale::TickValues(series.DataMin, series.DataMax, pitch, edge);
    }
};

// What the main interval of each scale must leave room for: the Y numbers'
// half height, the X numbers' half width. The grid lines of a direction follow
// the same rule as its ticks.
double NeededByMain(const CDataScatter& series, bool horizontal, double ms)
{
    // Y numbers are stacked along their axis, so only their height counts, however many digits
    // they have. X numbers stand side by side, so the longest text decides.
    if (!horizontal)
        return ScatterScale::NeededByYNumbers(ms);
    const QString widest = ScatterScale::WidestNumberText(series.DataMin, series.DataMax, series.DataPitch);
    return ScatterScale::NeededByXNumbers(ms, widest.size());
}

// The range and the pitch are tested first, so the paper interval is worked out only for a scale
// that has both. Grid lines, numbers and main ticks share this test, which keeps them consistent.
bool MainIntervalDraws(const AxisMap& axis, bool horizontal, double ms)
{
    const double p = axis.series.DataPitch;
    return axis.series.GetRange() > 0.0 && p > 0.0 &&
           !ScatterScale::TooNarrow(NeededByMain(axis.series, horizontal, ms), axis.Interval(p));
}

bool GridDraws(const AxisMap& axis, bool horizontal, double ms, bool followsMainTicks)
{
    // When the grid follows the ticks, it disappears where the error text replaces the numbers.
    // Otherwise a positive range and pitch are enough, however close the lines get.
    if (followsMainTicks)
        return MainIntervalDraws(axis, horizontal, ms);
    return axis.series.GetRange() > 0.0 && axis.series.DataPitch > 0.0;
}

} // namespace

// Draws the grid first, so that the axis lines and ticks lie over it, then the vertical axis line
// with the Y scale, then the horizontal one with the X scale. Each scale hangs on the other axis's
// middle value: if the X middle is outside its range, the vertical line and the whole Y scale are
// left out.
void ScatterFigureBase::DrawScaleAxes(CViewInfo& view, double rate, const AxesRules& rules) const
{
    if (!HasValidAxes())
        return;
    const CDataScatter& xs = scatAxis_[0];
    const CDataScatter& ys = scatAxis_[1];
    const double left = PlotLeft;
    const double bottom = PlotBottom;
    const double right = PlotLeft + PlotWidth;
    const double top = PlotBottom + PlotHeight;
    const AxisMap xAxis{xs, PlotLeft, PlotWidth};
    const AxisMap yAxis{ys, PlotBottom, PlotHeight};
    const double ms = MeFont.Size;
    const auto axisStyle = lStyle_[2];
    ScopedPen axisPen(view, lThick_[2], lColor_[2]);

    if (isSubLine != 0) {
        // This pen lasts only for the block, so the axis lines and ticks below use the axis pen.
        ScopedPen gridPen(view, lThick_[1], lColor_[1]);
        double at = 0.0;
        // The tick at the middle value gets no grid line, because the axis line runs there: with
        // middle 0 and pitch 5, lines are drawn at -5 and 5 but not at 0.
        if (GridDraws(xAxis, true, ms, rules.GridFollowsMainTicks))
            for (double t : xAxis.Ticks(xs.DataPitch, LowerEdge::PassOver))
                if (std::fabs(t - xs.DataMiddle) > Eps && xAxis.Place(t, at))
                    DrawDC::DrawClippedLine(view, lStyle_[1], rate, at, bottom, at, top);
        if (GridDraws(yAxis, false, ms, rules.GridFollowsMainTicks))
            for (double t : yAxis.Ticks(ys.DataPitch, LowerEdge::PassOver))
                if (std::fabs(t - ys.DataMiddle) > Eps && yAxis.Place(t, at))
                    DrawDC::DrawClippedLine(view, lStyle_[1], rate, left, at, right, at);
    }

    const auto selectNumberFont = [&] { FontsModule::SelectTextFont(view, MeFont.name, ms, MeFont.Color, rate); };
    double xm = 0.0;
    if (xs.IsMiddleInRange() && xAxis.Place(xs.DataMiddle, xm)) {
        DrawDC::DrawClippedLine(view, axisStyle, rate, xm, bottom, xm, top);
        const double p = ys.DataPitch;
        if (ys.GetRange() > 0.0 && p > 0.0) {
            selectNumberFont();
            if (!MainIntervalDraws(yAxis, false, ms)) {
                // The main error stands left of the axis line and the sub-interval error right of
                // it, so both can show at once.
                FontsModule::DrawFullWidthText(view, rate, xm - ms / 2.0 - 1.0, bottom + PlotHeight / 2.0, 0.0, ms,
                                               Down, ScatterScale::VerticalMainError);
            } else {
                // If both middles are the same value, the crossing needs one number, and the X
                // scale writes it. With both at 0 a single 0 appears; with X at 0 and Y at 10 each
                // scale writes its own.
                const bool sameMiddles = std::fabs(ys.DataMiddle - xs.DataMiddle) < Eps;
                double y = 0.0;
                for (double t : yAxis.Ticks(p, rules.YNumbersEdge)) {
                    if ((std::fabs(t - ys.DataMiddle) < Eps && sameMiddles) || !yAxis.Place(t, y))
                        continue;
                    const QString s = ScatterScale::NumberText(t, p);
                    // A half-width character is ms / 2 wide, so n of them reach ms * n / 4 to each
                    // side of the centre. With ms 3 and four characters that is 3, so the centre
                    // is at xm - 4.1 and the text ends 1.1 before the axis line. Vertically the
                    // number stands just above its tick.
                    FontsModule::DrawHalfWidthText(view, rate, xm - ms * double(s.size()) / 4.0 - 1.1,
                                                   y + ms / 2.0 + 0.1, 0.0, ms, Across, s);
                }
                // A second pass, because the ticks always pass over the lower edge while the
                // numbers follow the kind's rule, and because the crossing keeps its tick even
                // where its number was skipped.
                for (double t : yAxis.Ticks(p, LowerEdge::PassOver))
                    if (yAxis.Place(t, y))
                        DrawDC::DrawClippedLine(view, axisStyle, rate, xm - 2.0, y, xm + 2.0, y);
            }
        }
        const double q = ys.DataSubPitch;
        if (ys.GetRange() > 0.0 && q > 0.0) {
            if (ScatterScale::TooNarrow(ScatterScale::NeededBySubTicks(ms), yAxis.Interval(q))) {
                // The font is selected again because the main block, which also selects it, is
                // skipped when the main pitch is not positive.
                selectNumberFont();
                FontsModule::DrawFullWidthText(view, rate, xm + ms / 2.0 + 1.0, bottom + PlotHeight / 2.0, 0.0, ms,
                                               Down, ScatterScale::VerticalSubError);
            } else {
                double y = 0.0;
                // Sub ticks are half as long as main ticks, so where they coincide, as at 10 with
                // pitch 10 and sub-pitch 5, the short one disappears in the long one.
                for (double t : yAxis.Ticks(q, LowerEdge::PassOver))
                    if (yAxis.Place(t, y))
                        DrawDC::DrawClippedLine(view, axisStyle, rate, xm - 1.0, y, xm + 1.0, y);
            }
        }
    }

    double ym = 0.0;
    if (ys.IsMiddleInRange() && yAxis.Place(ys.DataMiddle, ym)) {
        DrawDC::DrawClippedLine(view, axisStyle, rate, left, ym, right, ym);
        const double p = xs.DataPitch;
        if (xs.GetRange() > 0.0 && p > 0.0) {
            selectNumberFont();
            if (!MainIntervalDraws(xAxis, true, ms)) {
                // Here the main error stands below the axis line and the sub-interval error above
                // it.
                FontsModule::DrawFullWidthText(view, rate, left + PlotWidth / 2.0, ym - ms / 2.0 - 1.0, 0.0, ms,
                                               Across, ScatterScale::HorizontalMainError);
            } else {
                // One list serves both passes, since X numbers and X ticks treat the lower edge
                // alike.
                const std::vector<double> ticks = xAxis.Ticks(p, LowerEdge::PassOver);
                double x = 0.0;
                for (double t : ticks) {
                    if (!xAxis.Place(t, x))
                        continue;
                    // The number at the crossing keeps clear of the vertical axis line.
                    const double gap = std::fabs(t - xs.DataMiddle) <= Eps ? 1.1 : 0.4;
                    const QString s = ScatterScale::NumberText(t, p);
                    // The number ends just left of its tick and hangs below the line. With ms 3
                    // and two characters the half width is 1.5, so a gap of 0.4 puts the centre at
                    // x - 1.9.
                    FontsModule::DrawHalfWidthText(view, rate, x - ms * double(s.size()) / 4.0 - gap,
                                                   ym - ms / 2.0 - 0.9, 0.0, ms, Across, s);
                }
                for (double t : ticks)
                    if (xAxis.Place(t, x))
                        DrawDC::DrawClippedLine(view, axisStyle, rate, x, ym - 2.0, x, ym + 2.0);
            }
        }
        const double q = xs.DataSubPitch;
        // Tested apart from the main pitch, so sub ticks can appear on a scale whose main interval
        // is unset or too narrow.
        if (xs.GetRange() > 0.0 && q > 0.0) {
            if (ScatterScale::TooNarrow(ScatterScale::NeededBySubTicks(ms), xAxis.Interval(q))) {
                selectNumberFont();
                FontsModule::DrawFullWidthText(view, rate, left + PlotWidth / 2.0, ym + ms / 2.0 + 1.0, 0.0, ms,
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
