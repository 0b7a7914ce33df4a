#pragma once

#include "platform/grid/SpreadModel.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

class QWidget;
class SpreadGrid;

// The cells the list editors of a sheet's figures have in common: positions in
// millimetres with the minus sign in its own column, and a date written as five
// cells (year, month, day, hour, minute) side by side. An emptied cell never
// reads as a value: it keeps the one the figure had.
namespace FigureListCells {

// A number cell from -limit to limit with that many decimals.
SpreadCellType NumberCell(double limit, int decimals);
SpreadCellType NumberCell(double minimum, double maximum, int decimals);

// Gives each listed column its cell type.
void SetColumnTypes(SpreadGrid& grid, std::initializer_list<std::pair<int32_t, SpreadCellType>> types);
// Sets the column widths in characters of the grid's font, the row headers
// first, and makes the grid wide enough for every column (as far as the
// screen allows) and `rows` rows high.
void SizeColumns(SpreadGrid& grid, std::initializer_list<double> characters, int rows);

// A whole number with leading zeros to the width.
QString Digits(int value, int width);

// A position as the grids show it; blank for `noValue`.
QString Position(double value, double noValue);
// A position cell read back; `current` for an emptied cell or no number.
double PositionOr(const QString& cell, double current);

// Writes a date into the five cells from `firstCol`; none gives five blanks.
void WriteDateCells(SpreadGrid& grid, int32_t firstCol, int32_t row, double date);
// A row's x or its date: a free figure's x in the x cell, a date-bound
// figure's date in the five cells from `firstDateCol`; the cells that do not
// apply blank and locked.
void WriteXOrDate(SpreadGrid& grid, int32_t row, int32_t xCol, int32_t firstDateCol, bool bound, const QString& x,
                  double date);
// The date of the five cells from `firstCol`, an emptied cell taking its part of
// `previous`; nothing when the parts make no date.
std::optional<double> DateFromCells(const SpreadGrid& grid, int32_t firstCol, int32_t row, double previous);

// Asks `check` whether the five date cells can stand after the user changed
// part `changedPart` (1 year .. 5 minute, 0 the row as a whole) of a date that
// was `previous`. A refused date is announced and its cells show `previous`
// again; answers false then. Without a check every entry stands.
template <typename Check>
bool DateCellsStand(QWidget* owner, SpreadGrid& grid, int32_t firstCol, int32_t row, double previous,
                    int16_t changedPart, const Check& check);

// The warning for a refused date; writes `previous` back into the cells.
void RefuseDateCells(QWidget* owner, SpreadGrid& grid, int32_t firstCol, int32_t row, double previous);
// The text of a cell.
QString CellText(const SpreadGrid& grid, int32_t col, int32_t row);
// A date the sheet's time axis can stand for; the no-date value is none.
bool IsAxisDate(double date);
// Tells the user that a figure with no date under its x stays where it is.
void RefuseDateBinding(QWidget* owner);

template <typename Check>
bool DateCellsStand(QWidget* owner, SpreadGrid& grid, int32_t firstCol, int32_t row, double previous,
                    int16_t changedPart, const Check& check)
{
    if (!check)
        return true;
    auto cell = [&](int32_t offset) { return CellText(grid, firstCol + offset, row); };
    if (check(previous, changedPart, cell(0), cell(1), cell(2), cell(3), cell(4), QStringLiteral("0")))
        return true;
    RefuseDateCells(owner, grid, firstCol, row, previous);
    return false;
}

} // namespace FigureListCells
