#pragma once

#include "analysis/scatter/ScatterLayout.h"

#include <QPointF>

#include <vector>

// Where the parts of the scatter matrix stand on paper, as functions of
// numbers (millimetres, y up): the matrix area inside the figure's box, the
// cells laid out in it, the plot rectangle inside one cell, and the places of
// the period text, the legend and the cell texts (the title and its underline
// stand as ScatterLayout::HeadingOf places them). The matrix figure draws only
// what these give.
namespace ScatterMatrixLayout {

using ScatterLayout::PlotArea;

// The matrix holds at most this many columns and this many rows of cells.
inline constexpr int MostCells = 4;

// What the matrix area and the cells are laid out from.
struct FrameInput {
    double Left = 0.0, Bottom = 0.0, Width = 0.0, Height = 0.0; // the figure's box
    double WidthLegend = 0.0; // the sheet's legend column, 0 for none
    double HeadSize = 0.0;    // the title font's size: the top margin is two of it
    double NumberSize = 0.0;  // the scale numbers' size: the bottom margin and the gap
    int Columns = 0;          // columns in use
    int Rows = 0;             // rows in use
    bool Square = false;      // square plot areas
    bool DividedFit = false;  // some period's fitted line is divided per year or month
};

// The matrix area and its division. xL and yB are the lower left corner of
// the block of cells (moved to centre a square block); xR and yT bound the
// matrix area.
struct Frame {
    double xL = 0.0, xR = 0.0, yT = 0.0, yB = 0.0;
    double ColumnPitch = 0.0, RowPitch = 0.0;
    double Gap = 0.0; // g: a square column is this much wider than a row is high
    int Columns = 0, Rows = 0; // cells laid out, within 0..MostCells
};

// The matrix area, rounded to whole millimetres, and its pitches; no cell is
// laid out (Columns and Rows 0, pitches 0) when the columns or rows in use are
// below 1. More than MostCells columns or rows are laid out as MostCells.
Frame FrameOf(const FrameInput& in);

// One laid-out cell: its address (columns from the left, rows from the top)
// and its frame, 2 mm inside its pitch.
struct Cell {
    int ColID = 0;
    int RowID = 0;
    PlotArea Box;
};

// The frame of cell (col, row); row 0 is the top row.
PlotArea CellBoxOf(const Frame& frame, int col, int row);

// Every cell the frame lays out, columns outer and rows inner, as the figure
// draws them.
std::vector<Cell> CellsOf(const Frame& frame);

// What the plot rectangle of one cell is laid out from.
struct CellInput {
    PlotArea Box;                 // the cell's frame
    double NumberSize = 0.0;      // the scale numbers' size
    double NamesSize = 0.0;       // the instrument names' size
    double ColumnTitleSize = 0.0; // the horizontal axis title's size
    double RowTitleSize = 0.0;    // the vertical axis title's size
    qsizetype RowTitleChars = 0;  // characters of the vertical axis title
    bool RowTitleAcross = true;   // the vertical axis title is written horizontally
    double VerticalMin = 0.0;     // the vertical series' lowest value and
    double VerticalPitch = 0.0;   // its interval, which give its lowest label
    bool DividedFit = false;      // room for the yearly and monthly fitted lines' titles
    bool Square = false;
};

// The bands of a cell and its plot rectangle.
struct CellPlot {
    double RightRoom = 0.0;    // B, kept right of the plot for the fitted lines' titles
    double RowTitleBand = 0.0; // D, the vertical axis title's band on the left
    double LabelBand = 0.0;    // L, the vertical series' lowest label, half-width
    double w1 = 0.0, h1 = 0.0; // the cell less the title bands, whole millimetres
    PlotArea Plot;
};
CellPlot CellPlotOf(const CellInput& in);

// Centres of the texts of a cell: the line of instrument names under its top,
// the horizontal axis title under the plot, the vertical one left of it.
QPointF NamesLineCentre(const PlotArea& box, double namesSize);
QPointF ColumnTitleCentre(const CellPlot& cell, const PlotArea& box, double columnTitleSize);
QPointF RowTitleCentre(const CellPlot& cell);

// The centre of the period text of `chars` characters: its right end 5 mm
// left of the legend column, its lower edge 0.5 mm above the figure's bottom.
QPointF PeriodTextCentre(const PlotArea& figure, double widthLegend, double numberSize, qsizetype chars);

// The k-th period's line of the legend (k from 1), a the legend's text size.
struct LegendLine {
    QPointF Name;      // centre of the period's name, left-aligned a/2 right of the edge
    QPointF Mark;      // the period's mark, 0.5 mm left of the edge
    bool MarkShown = false; // the mark lies within the figure
    QPointF Dates;     // centre of "(start-end)", left-aligned at the edge
};
LegendLine LegendLineOf(const PlotArea& figure, double widthLegend, double a, int k, qsizetype nameChars,
                        qsizetype datesChars);

} // namespace ScatterMatrixLayout
