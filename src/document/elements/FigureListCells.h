#pragma once

#include "platform/grid/SpreadModel.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>

class SpreadGrid;

// The cells the figure list editors have in common: coordinates in mm, and a
// date written over five cells (year, month, day, hour, minute).
namespace FigureListCells {

// A number cell holding values from `minimum` to `maximum` with `decimals` places.
SpreadCellType NumberCell(double minimum, double maximum, int decimals);

// `value` with leading zeros to `width` digits.
QString Digits(int value, int width);

// A coordinate as the lists show it, the sign in its own column; blank for
// `missing` (and for anything not finite).
QString Position(double value, double missing);

// A cell's number with the blanks of the column layout removed; `current` for
// a blank cell or one that holds no number.
double NumberOr(const QString& cell, double current);

// Writes the five parts of `date` from column `firstCol` on; the absent date
// leaves the cells blank.
void WriteDateCells(SpreadGrid& grid, int32_t firstCol, int32_t row, double date);

// The date in the five cells from `firstCol` on, a blank part taken from
// `previous`; none when the parts form no date.
std::optional<double> ReadDateCells(const SpreadGrid& grid, int32_t firstCol, int32_t row, double previous);

// Sets the column widths, in characters of the grid's font from the row-header
// column on, and makes the grid wide enough for all of them and `rows` rows high.
void SetColumnWidths(SpreadGrid& grid, std::initializer_list<double> widths, int rows);

} // namespace FigureListCells
