#pragma once

#include <QString>
#include <QStringList>

// A gauge's name in its cell of a water-level list workbook. A spreadsheet
// program neither grows a row for the lines of wrapped text nor shrinks
// wrapped text to fit, so the writer works out the lines a name takes and the
// type it needs itself. Widths are counted as the program counts a name's
// length and a spreadsheet program its columns: a double-byte character two
// units, any other one, and a box `width` characters wide holds `width`
// units at the templates' type.
namespace WorkbookNameFit {

// The templates' type, and the least a name is shrunk to: half of it.
inline constexpr double NamePoints = 10;
inline constexpr double LeastPoints = NamePoints / 2;

// The lines `name` wraps to at `points` in a box `width` characters wide,
// broken where a spreadsheet program breaks them: between double-byte
// characters, at spaces, and inside a word of single-byte characters only
// where the word is longer than a line.
int Lines(const QString& name, double width, double points);

// The height of a row whose names wrap at the templates' type in boxes
// `width` characters wide: a line of 13.5 points for each line of the name
// of most lines, or 0 when each fits one line and the row keeps its height.
double RowPoints(const QStringList& names, double width);

// The type of a name in a column `width` characters wide whose rows are
// `rowPoints` tall: 0 when it fits one line at the templates' type and the
// cell keeps its own; else the largest half point down to LeastPoints at
// which it fits one line, else the largest at which its lines fit in the
// row, else LeastPoints.
double ShrunkPoints(const QString& name, double width, double rowPoints);

} // namespace WorkbookNameFit
