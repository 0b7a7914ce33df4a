#pragma once

#include <QString>

#include <vector>

// A gauge's name in its cell of a water-level list workbook. A spreadsheet
// program neither grows a row for the lines of wrapped text nor shrinks
// wrapped text to fit, so the writer works out the lines a name takes and the
// type it needs itself, as a spreadsheet program lays the name out: from the
// room its box leaves for text and the advance of each of its characters.
namespace WorkbookNameFit {

// The templates' type, and the least a name is shrunk to: half of it.
inline constexpr double NamePoints = 10;
inline constexpr double LeastPoints = NamePoints / 2;

// A name and the advance of each of its characters, in ems of its cell's
// type (WorkbookNameType measures them).
struct SetName {
    QString text;
    std::vector<double> ems;
};

// The room for a line of text, in points, in a box of columns `characters`
// wide in all: a spreadsheet program makes a column's character the widest
// digit of the workbook's standard font, `digitPoints` (to a tenth of a
// point, as it lays text out), and keeps a margin of a point inside each side
// of the box.
double TextRoom(double characters, double digitPoints);

// Where each line of `name` starts when it wraps at `points` in a box of
// `room` points, broken where a spreadsheet program breaks it
// (WorkbookLineBreaks), the spaces that end a line hanging past its end.
std::vector<qsizetype> LineStarts(const SetName& name, double room, double points);
// How many lines that is.
int Lines(const SetName& name, double room, double points);

// The height of a row whose names wrap at the templates' type in boxes of
// `room` points: a line of 13.5 points for each line of the name of most
// lines, or 0 when each fits one line and the row keeps its height.
double RowPoints(const std::vector<SetName>& names, double room);

// The type of a name in a column of `room` points whose rows are `rowPoints`
// tall: 0 when it fits one line at the templates' type and the cell keeps its
// own; else the largest half point down to LeastPoints at which it fits one
// line, else the largest at which its lines fit in the row, else LeastPoints.
double ShrunkPoints(const SetName& name, double room, double rowPoints);

// The height of a row `rowPoints` tall whose name wraps at `points` in a
// column of `room` points: 0 when its lines fit and the row keeps its height,
// else a line of 1.35 times the type for each of them, so that a name that
// even LeastPoints sets on more lines than the row holds prints whole.
double RaisedRowPoints(const SetName& name, double room, double points, double rowPoints);

} // namespace WorkbookNameFit
