/*
 * Turns paper sizes in millimetres into positions for a grid of scatter plots, by arithmetic alone
 * and with no state kept between calls. FrameOf divides the figure's box into column and row
 * pitches, CellsOf walks those pitches through CellBoxOf, and CellPlotOf takes the title, label
 * and right-hand bands off one cell's frame to find its plot. The column and row title centres are
 * worked out from a CellPlot, so that has to be computed first. FrameOf and CellPlotOf both size
 * the right-hand room with RightRoomOf, so a square column's gap agrees with the room its cell
 * keeps, up to rounding.
 */
#include "analysis/matrix/ScatterMatrixLayout.h"

#include "analysis/scatter/ScatterScale.h"
#include "common/MathModule.h"

#include <algorithm>

namespace ScatterMatrixLayout {

using ScatterLayout::WholeMm;

namespace {

// The room right of a plot: the titles of yearly and monthly fitted lines are
// written there, eight numbers wide.
double RightRoomOf(bool dividedFit, double numberSize)
{
    return dividedFit ? 8.0 * numberSize + 2.0 : 4.0;
}

} // namespace

Frame FrameOf(const FrameInput& in)
{
    const double right = in.Left + in.Width;
    const double top = in.Bottom + in.Height;
    Frame f;
    f.xL = WholeMm(in.Left + 5.0);
    f.xR = WholeMm(right - (in.WidthLegend + 5.0));
    f.yT = WholeMm(top - 2.0 * in.HeadSize);
    f.yB = WholeMm(in.Bottom + 1.25 * in.NumberSize + 0.5);
    // Returning here keeps the divisions by Columns and Rows below from dividing by zero, and the
    // counts left at 0 make CellsOf return an empty list.
    if (in.Columns < 1 || in.Rows < 1)
        return f;
    // The cells are indexed into the figure's sixteen: a stored count above
    // four lays out the four that exist.
    f.Columns = std::min(in.Columns, MostCells);
    f.Rows = std::min(in.Rows, MostCells);
    const double cx = WholeMm((f.xL + f.xR) / 2.0);
    const double cy = WholeMm((f.yT + f.yB) / 2.0);
    const double w = f.xR - f.xL;
    const double h = f.yT - f.yB;
    f.Gap = WholeMm(RightRoomOf(in.DividedFit, in.NumberSize));
    // The gap is taken out of the width before the side is chosen. A 200 by 160 area with 2
    // columns, 2 rows and a gap of 4 gives min(96, 80) = 80, so columns are 84 apart and rows 80.
    if (in.Square) {
        const double side = WholeMm(MathModule::MinValue(w / f.Columns - f.Gap, h / f.Rows));
        f.ColumnPitch = side + f.Gap;
        f.RowPitch = side;
        f.xL = WholeMm(cx - f.ColumnPitch * f.Columns / 2.0);
        f.yB = WholeMm(cy - side * f.Rows / 2.0);
    } else {
        f.ColumnPitch = WholeMm(w / f.Columns);
        f.RowPitch = WholeMm(h / f.Rows);
    }
    return f;
}

PlotArea CellBoxOf(const Frame& frame, int col, int row)
{
    PlotArea box;
    box.Left = frame.xL + frame.ColumnPitch * col + 1.0;
    // Rows count from the top while y grows upwards, so the index is turned round: of three rows,
    // row 0 is raised by two pitches and row 2 by none.
    box.Bottom = frame.yB + frame.RowPitch * (frame.Rows - row - 1) + 1.0;
    box.Width = frame.ColumnPitch - 2.0;
    box.Height = frame.RowPitch - 2.0;
    return box;
}

std::vector<Cell> CellsOf(const Frame& frame)
{
    std::vector<Cell> cells;
    cells.reserve(size_t(frame.Columns) * size_t(frame.Rows));
    for (int col = 0; col < frame.Columns; ++col)
        for (int row = 0; row < frame.Rows; ++row)
            cells.push_back({col, row, CellBoxOf(frame, col, row)});
    return cells;
}

CellPlot CellPlotOf(const CellInput& in)
{
    const double m = in.NumberSize;
    const double cellRight = in.Box.Left + in.Box.Width;
    CellPlot c;
    c.RightRoom = RightRoomOf(in.DividedFit, m);
    c.RowTitleBand = in.RowTitleAcross ? double(in.RowTitleChars) * in.RowTitleSize + 2.0
                                       : 1.2 * in.RowTitleSize + 2.0;
    // A character is reckoned half the number size wide, so a four-character label at size 3 takes
    // 6 mm.
    c.LabelBand = m * 0.5 * double(ScatterScale::NumberText(in.VerticalMin, in.VerticalPitch).size());
    c.w1 = WholeMm(in.Box.Width - c.RowTitleBand);
    c.h1 = WholeMm(in.Box.Height - (1.25 * in.NamesSize + 1.25 * in.ColumnTitleSize));
    const double wc = WholeMm(c.w1 - (c.LabelBand + 1.0) - c.RightRoom);
    const double hc = WholeMm(c.h1 - 2.0 * (m + 1.0));
    // From the left the title band and the label band; from the bottom the
    // horizontal title's band and the line of horizontal numbers.
    const double left = in.Box.Left + c.RowTitleBand + c.LabelBand + 1.0;
    const double bottom = in.Box.Bottom + 1.25 * in.ColumnTitleSize + m + 1.0;
    if (!in.Square) {
        c.Plot = {left, bottom, wc, hc};
        return c;
    }
    const double side = MathModule::MinValue(wc, hc);
    // The square is centred in the whole cell, then pushed right if it would cover the left bands.
    // With a cell 0 to 100, left = 20 and side = 70, the centred 15 becomes 20. The right-hand
    // limit is applied last and so wins over the left one.
    double squareLeft = MathModule::MaxValue(left, (in.Box.Left + cellRight) / 2.0 - side / 2.0);
    if (squareLeft > cellRight - c.RightRoom - side)
        squareLeft = cellRight - c.RightRoom - side;
    c.Plot = {squareLeft, bottom + hc / 2.0 - side / 2.0, side, side};
    return c;
}

QPointF NamesLineCentre(const PlotArea& box, double namesSize)
{
    return {box.Left + box.Width / 2.0, box.Bottom + box.Height - namesSize / 2.0 - 1.0};
}

QPointF ColumnTitleCentre(const CellPlot& cell, const PlotArea& box, double columnTitleSize)
{
    return {cell.Plot.Left + cell.Plot.Width / 2.0, box.Bottom + 1.0 + columnTitleSize / 2.0};
}

QPointF RowTitleCentre(const CellPlot& cell)
{
    // The 1 mm matches the one CellPlotOf leaves between label band and plot. Measuring from the
    // plot keeps the title beside a square plot that was moved to the centre.
    return {cell.Plot.Left - (cell.RowTitleBand / 2.0 + cell.LabelBand) - 1.0,
            cell.Plot.Bottom + cell.Plot.Height / 2.0};
}

QPointF PeriodTextCentre(const PlotArea& figure, double widthLegend, double numberSize, qsizetype chars)
{
    const double right = figure.Left + figure.Width;
    return {right - widthLegend - 5.0 - double(chars) * numberSize / 2.0, figure.Bottom + 0.5 + numberSize / 2.0};
}

LegendLine LegendLineOf(const PlotArea& figure, double widthLegend, double a, int k, qsizetype nameChars,
                        qsizetype datesChars)
{
    const double right = figure.Left + figure.Width;
    const double top = figure.Bottom + figure.Height;
    // The legend's left edge, 3 mm right of the separator.
    const double edge = right - WholeMm(widthLegend - 3.0);
    const double y = top - (2.5 * k + 3.0) * a;
    LegendLine line;
    // Names are reckoned a full text size per character and dates half of one. With a = 3, a
    // six-character name is centred 10.5 mm right of the edge and twenty characters of dates 15
    // mm, 1.1 a lower.
    line.Name = {edge + a / 2.0 + double(nameChars) * a / 2.0, y};
    line.Mark = {edge - 0.5, y};
    line.MarkShown = ScatterLayout::InPlotArea(figure, line.Mark.x(), line.Mark.y());
    line.Dates = {edge + double(datesChars) * a / 4.0, top - (2.5 * k + 4.1) * a};
    return line;
}

} // namespace ScatterMatrixLayout
