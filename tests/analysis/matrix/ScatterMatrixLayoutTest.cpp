// The layout of the scatter matrix as numbers: the matrix area, the cell
// frames, the plot rectangle inside a cell and the places of its texts.
#include "analysis/matrix/ScatterMatrixLayout.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

namespace {

using namespace ScatterMatrixLayout;

// The default figure on a default sheet: at 20/20, 400 x 200, a 50 mm legend,
// a 5 mm title and 3 mm numbers, all four by four cells.
FrameInput DefaultFigure()
{
    FrameInput in;
    in.Left = 20.0;
    in.Bottom = 20.0;
    in.Width = 400.0;
    in.Height = 200.0;
    in.WidthLegend = 50.0;
    in.HeadSize = 5.0;
    in.NumberSize = 3.0;
    in.Columns = 4;
    in.Rows = 4;
    return in;
}

void ExpectBox(const PlotArea& box, double left, double bottom, double width, double height)
{
    EXPECT_DOUBLE_EQ(box.Left, left);
    EXPECT_DOUBLE_EQ(box.Bottom, bottom);
    EXPECT_DOUBLE_EQ(box.Width, width);
    EXPECT_DOUBLE_EQ(box.Height, height);
}

TEST(ScatterMatrixLayoutTest, FrameAndCellsFollowTheFigure)
{
    struct Case {
        const char* name;
        double widthLegend;
        int columns, rows;
        bool square, dividedFit;
        double xL, xR, yT, yB, columnPitch, rowPitch;
        PlotArea first, last; // cell (0, 0) and the last cell laid out
    };
    const Case cases[] = {
        // 4.25 gives 4 at the bottom, 46.5 gives a row pitch of 46.
        {"plain", 50, 4, 4, false, false, 25, 365, 210, 24, 85, 46, {26, 163, 83, 44}, {281, 25, 83, 44}},
        // The gap only widens square columns.
        {"plain, divided fit", 50, 4, 4, false, true, 25, 365, 210, 24, 85, 46, {26, 163, 83, 44}, {281, 25, 83, 44}},
        // Side 46, each column 4 mm wider, the block centred on (195, 117).
        {"square", 50, 4, 4, true, false, 95, 365, 210, 25, 50, 46, {96, 164, 48, 44}, {246, 26, 48, 44}},
        // A yearly fitted line makes the gap 8 x 3 + 2.
        {"square, divided fit", 50, 4, 4, true, true, 51, 365, 210, 25, 72, 46, {52, 164, 70, 44}, {268, 26, 70, 44}},
        // No legend: the matrix reaches to 5 mm before the right side; 97.5 gives 98.
        {"no legend", 0, 4, 4, false, false, 25, 415, 210, 24, 98, 46, {26, 163, 96, 44}, {320, 25, 96, 44}},
        // Two columns of three rows, the same margins.
        {"2 x 3", 50, 2, 3, false, false, 25, 365, 210, 24, 170, 62, {26, 149, 168, 60}, {196, 25, 168, 60}},
        {"1 x 1 square", 50, 1, 1, true, false, 100, 365, 210, 24, 190, 186, {101, 25, 188, 184},
         {101, 25, 188, 184}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameInput in = DefaultFigure();
        in.WidthLegend = c.widthLegend;
        in.Columns = c.columns;
        in.Rows = c.rows;
        in.Square = c.square;
        in.DividedFit = c.dividedFit;
        const Frame frame = FrameOf(in);
        EXPECT_DOUBLE_EQ(frame.xL, c.xL);
        EXPECT_DOUBLE_EQ(frame.xR, c.xR);
        EXPECT_DOUBLE_EQ(frame.yT, c.yT);
        EXPECT_DOUBLE_EQ(frame.yB, c.yB);
        EXPECT_DOUBLE_EQ(frame.ColumnPitch, c.columnPitch);
        EXPECT_DOUBLE_EQ(frame.RowPitch, c.rowPitch);
        const std::vector<Cell> cells = CellsOf(frame);
        ASSERT_EQ(cells.size(), size_t(c.columns * c.rows));
        ExpectBox(cells.front().Box, c.first.Left, c.first.Bottom, c.first.Width, c.first.Height);
        ExpectBox(cells.back().Box, c.last.Left, c.last.Bottom, c.last.Width, c.last.Height);
    }
}

TEST(ScatterMatrixLayoutTest, CellsRunColumnsOuterAndRowsInnerWithinTheSixteen)
{
    FrameInput in = DefaultFigure();
    in.Columns = 2;
    in.Rows = 3;
    const std::vector<Cell> cells = CellsOf(FrameOf(in));
    const std::pair<int, int> order[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
    ASSERT_EQ(cells.size(), std::size(order));
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].ColID, order[i].first) << i;
        EXPECT_EQ(cells[i].RowID, order[i].second) << i;
    }
    // Row 0 is the top row: neighbouring frames stand 2 mm apart.
    EXPECT_DOUBLE_EQ(cells[0].Box.Bottom - (cells[1].Box.Bottom + cells[1].Box.Height), 2.0);

    // A stored count outside 1..4: below 1 no cell, above 4 the four that exist.
    struct Stored {
        int columns, rows;
        size_t cells;
    };
    for (const Stored& s : {Stored{0, 4, 0}, Stored{4, -1, 0}, Stored{7, 2, 8}, Stored{4, 32767, 16}}) {
        SCOPED_TRACE(std::to_string(s.columns) + " x " + std::to_string(s.rows));
        in.Columns = s.columns;
        in.Rows = s.rows;
        const Frame frame = FrameOf(in);
        EXPECT_EQ(CellsOf(frame).size(), s.cells);
        for (const Cell& cell : CellsOf(frame)) {
            EXPECT_LT(cell.ColID, MostCells);
            EXPECT_LT(cell.RowID, MostCells);
        }
        // The margins stand whatever the counts.
        EXPECT_DOUBLE_EQ(frame.xL, 25.0);
        EXPECT_DOUBLE_EQ(frame.yB, 24.0);
    }
}

// An 83 x 44 cell at 26/163 with all fonts 3 mm and the row title "縦軸データ".
CellInput DefaultCell()
{
    CellInput in;
    in.Box = {26, 163, 83, 44};
    in.NumberSize = 3.0;
    in.NamesSize = 3.0;
    in.ColumnTitleSize = 3.0;
    in.RowTitleSize = 3.0;
    in.RowTitleChars = 5;
    in.RowTitleAcross = true;
    in.VerticalMin = 0.0;
    in.VerticalPitch = 1.0;
    return in;
}

TEST(ScatterMatrixLayoutTest, PlotRectangleInsideACell)
{
    struct Case {
        const char* name;
        PlotArea box;
        bool across, square, dividedFit;
        double verticalMin, verticalPitch;
        double rowTitleBand, labelBand, rightRoom, w1, h1;
        PlotArea plot; // relative to the cell's left and bottom
    };
    const Case cases[] = {
        // D 17, L 1.5, B 4: 36.5 gives 36, 59.5 gives 60.
        {"plain", {26, 163, 83, 44}, true, false, false, 0, 1, 17, 1.5, 4, 66, 36, {19.5, 7.75, 60, 28}},
        // The lowest label "-100.5" moves the plot 7.5 mm further right.
        {"wide labels", {26, 163, 83, 44}, true, false, false, -100.5, 0.5, 17, 9, 4, 66, 36, {27, 7.75, 52, 28}},
        // A vertical row title takes 1.2 x 3 + 2; 70.5 gives 70.
        {"vertical title", {26, 163, 83, 44}, false, false, false, 0, 1, 5.6, 1.5, 4, 77, 36,
         {8.1, 7.75, 70, 28}},
        // Room for the yearly titles, taken as computed; 37.5 gives 38.
        {"divided fit", {26, 163, 83, 44}, true, false, true, 0, 1, 17, 1.5, 26, 66, 36, {19.5, 7.75, 38, 28}},
        // Square in a wide cell: the shorter side, centred across the cell.
        {"square, centred", {26, 163, 83, 44}, true, true, false, 0, 1, 17, 1.5, 4, 66, 36, {27.5, 7.75, 28, 28}},
        // Square in a narrow cell: kept right of the bands, centred upwards.
        {"square, narrow", {96, 164, 48, 44}, true, true, false, 0, 1, 17, 1.5, 4, 31, 36, {19.5, 9.75, 24, 24}},
        // Centring would push the plot into the right room: it is lowered to leave it.
        {"square, into the room", {52, 164, 70, 44}, true, true, true, 0, 1, 17, 1.5, 26, 53, 36,
         {20, 9.75, 24, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellInput in = DefaultCell();
        in.Box = c.box;
        in.RowTitleAcross = c.across;
        in.Square = c.square;
        in.DividedFit = c.dividedFit;
        in.VerticalMin = c.verticalMin;
        in.VerticalPitch = c.verticalPitch;
        const CellPlot cell = CellPlotOf(in);
        EXPECT_DOUBLE_EQ(cell.RowTitleBand, c.rowTitleBand);
        EXPECT_DOUBLE_EQ(cell.LabelBand, c.labelBand);
        EXPECT_DOUBLE_EQ(cell.RightRoom, c.rightRoom);
        EXPECT_DOUBLE_EQ(cell.w1, c.w1);
        EXPECT_DOUBLE_EQ(cell.h1, c.h1);
        ExpectBox(cell.Plot, c.box.Left + c.plot.Left, c.box.Bottom + c.plot.Bottom, c.plot.Width, c.plot.Height);
    }
}

TEST(ScatterMatrixLayoutTest, CellTextsStandBesideThePlot)
{
    const CellInput in = DefaultCell();
    const CellPlot cell = CellPlotOf(in);
    const QPointF names = NamesLineCentre(in.Box, 3.0);
    EXPECT_DOUBLE_EQ(names.x(), 67.5);
    EXPECT_DOUBLE_EQ(names.y(), 204.5);
    // Under the plot's middle, 1 mm above the cell's bottom.
    const QPointF column = ColumnTitleCentre(cell, in.Box, 3.0);
    EXPECT_DOUBLE_EQ(column.x(), 75.5);
    EXPECT_DOUBLE_EQ(column.y(), 165.5);
    // In the middle of the title band, left of the label band.
    const QPointF row = RowTitleCentre(cell);
    EXPECT_DOUBLE_EQ(row.x(), 34.5);
    EXPECT_DOUBLE_EQ(row.y(), 184.75);
}

TEST(ScatterMatrixLayoutTest, PeriodTextAndLegendLines)
{
    const PlotArea figure{20, 20, 400, 200};
    // 23 characters of 3 mm end 5 mm left of the legend, 0.5 mm above the bottom.
    const QPointF period = PeriodTextCentre(figure, 50.0, 3.0, 23);
    EXPECT_DOUBLE_EQ(period.x(), 330.5);
    EXPECT_DOUBLE_EQ(period.y(), 22.0);

    // The legend edge is 3 mm right of the separator at 370.
    const LegendLine first = LegendLineOf(figure, 50.0, 3.0, 1, 4, 23);
    EXPECT_DOUBLE_EQ(first.Name.x(), 380.5);
    EXPECT_DOUBLE_EQ(first.Name.y(), 203.5);
    EXPECT_DOUBLE_EQ(first.Mark.x(), 372.5);
    EXPECT_DOUBLE_EQ(first.Mark.y(), 203.5);
    EXPECT_TRUE(first.MarkShown);
    EXPECT_DOUBLE_EQ(first.Dates.x(), 390.25);
    EXPECT_DOUBLE_EQ(first.Dates.y(), 200.2);

    // Periods follow every 2.5 a downwards; a mark below the figure is left out.
    const LegendLine second = LegendLineOf(figure, 50.0, 3.0, 2, 4, 23);
    EXPECT_DOUBLE_EQ(first.Name.y() - second.Name.y(), 7.5);
    EXPECT_TRUE(LegendLineOf(figure, 50.0, 3.0, 25, 4, 23).MarkShown);  // at 23.5
    EXPECT_FALSE(LegendLineOf(figure, 50.0, 3.0, 26, 4, 23).MarkShown); // at 16
}

} // namespace
