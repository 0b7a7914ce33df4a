/*
 * Turns box sizes and text heights into paper positions by arithmetic alone, without drawing or
 * shared state. The plot area starts from the widths of the left bands, and the period-split
 * variant takes the same path on a narrower box. Scale values are mapped along an axis and points
 * tested against the area in the same millimetres that place the heading and the line names.
 */
#include "analysis/scatter/ScatterLayout.h"

#include "analysis/scatter/ScatterScale.h"
#include "common/MathModule.h"

#include <cmath>

namespace ScatterLayout {

Bands LeftBands(const FrameInput& in)
{
    Bands bands;
    // A title of 6 characters at 4 mm takes 28.8 mm across, but 9.6 mm otherwise, whatever its
    // length.
    bands.YTitle = in.YTitleAcross ? 1.2 * in.YTitleSize * double(in.YTitleChars) : 2.4 * in.YTitleSize;
    bands.YNumbers = 0.5 * in.NumberSize * double(in.YMinimumChars);
    return bands;
}

PlotArea PlotAreaOf(const FrameInput& in)
{
    const Bands bands = LeftBands(in);
    const double ytw = bands.YTitle;
    const double ylw = bands.YNumbers;
    const double w0 = WholeMm(in.Width - (ytw + 5.0));
    const double h0 = WholeMm(in.Height - (2.75 * in.HeadSize + in.YTitleSize));
    // Rounded again from the already rounded w0, so merging the two steps could change the width
    // by a millimetre.
    const double w1 = WholeMm(w0 - ylw - 1.0 - 5.0);
    const double h1 = WholeMm(h0 - in.NumberSize - 2.0 - 5.0);
    const double left = in.Left + ytw + 5.0 + ylw + 1.0;
    const double bottom = in.Bottom + in.HeadSize + 2.0;
    PlotArea area;
    if (!in.Square) {
        area = {left, bottom, w1, h1};
        return area;
    }
    const double side = MathModule::MinValue(w1, h1);
    area = {left + w1 / 2.0 - side / 2.0, bottom + h1 / 2.0 - side / 2.0, side, side};
    // Width 200, side 100 and 30 mm for bands and gaps leave 20, so the square starts 50 mm into
    // the box. At zero or less, Left keeps the centring beside the bands.
    if (in.Width / 2.0 - side / 2.0 - (ytw + ylw + 1.0 + 5.0) > 0.0)
        area.Left = in.Left + in.Width / 2.0 - side / 2.0;
    return area;
}

PlotArea SpanPlotAreaOf(const FrameInput& in)
{
    FrameInput narrowed = in;
    narrowed.Width = WholeMm(in.Width - 5.0 * in.HeadSize);
    return PlotAreaOf(narrowed);
}

bool PaperOf(double value, double min, double max, double start, double length, double& paper)
{
    const double range = std::fabs(max - min);
    // Written negated so that a range that is not a number fails too; `paper` then keeps its old
    // value.
    if (!(range > 0.0) || !std::isfinite(range))
        return false;
    paper = (value - min) / range * length + start;
    return true;
}

bool InPlotArea(const PlotArea& area, double x, double y)
{
    constexpr double eps = ScatterScale::Eps;
    return area.Left - eps < x && x < area.Left + area.Width + eps && area.Bottom - eps < y &&
           y < area.Bottom + area.Height + eps;
}

Heading HeadingOf(double left, double top, double headSize, qsizetype titleChars)
{
    const double hs = headSize;
    Heading h;
    h.UnderlineStart = left + 5.0;
    h.UnderlineEnd = left + 5.0 + double(titleChars) * (hs + hs / 5.0);
    h.TitleX = (h.UnderlineStart + h.UnderlineEnd) / 2.0;
    h.TitleY = top - hs;
    h.UnderlineY = top - hs - hs / 2.0 - hs / 4.0;
    h.LinesStart = h.UnderlineEnd + hs / 2.0;
    h.FirstLineY = top - hs;
    h.SecondLineY = top - 2.0 * hs - 1.5;
    return h;
}

std::optional<PaperPoint> LineLabelAnchor(PaperPoint left, PaperPoint right, double top, double lowest)
{
    const auto crossingAt = [&](double y) -> std::optional<PaperPoint> {
        const double rise = right.Y - left.Y;
        if (rise == 0.0)
            return std::nullopt;
        // From (0, 0) to (100, 50) with the top at 40, the crossing is at X 80.
        return PaperPoint{left.X + (y - left.Y) * (right.X - left.X) / rise, y};
    };
    if (right.Y > top)
        return crossingAt(top);
    if (right.Y < lowest)
        return crossingAt(lowest);
    return right;
}

} // namespace ScatterLayout
