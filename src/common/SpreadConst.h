#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

class SpreadGrid;

// How the program drives its grids: activating and showing a cell, selecting a
// block, reading and writing one cell without moving the grid's cell cursor,
// clearing, stepping the active cell after an entry, and the clipboard. The cell
// helpers take the row before the column.
namespace SpreadConst {

// The colours the grids share: headings light green, locked (read-only) cells light cyan.
inline const QColor HeadingColor{200, 255, 160};
inline const QColor LockedColor{225, 255, 255};

// Makes the cell active, gives the grid the focus and scrolls the cell into the middle.
void ActivateCell(SpreadGrid& grid, int32_t row, int32_t col);
// -1 in the rows selects whole columns, in the columns whole rows.
void SelectBlock(SpreadGrid& grid, int32_t row, int32_t col, int32_t row2, int32_t col2);
// Empties every cell of the block that is not locked; the cursor ends on the last cell.
void ClearUnlockedCells(SpreadGrid& grid, int32_t row1, int32_t col1, int32_t row2, int32_t col2);
QString GetCellText(SpreadGrid& grid, int32_t row, int32_t col);
void SetCellText(SpreadGrid& grid, int32_t row, int32_t col, const QString& value);

// One step of the active cell; nothing at the grid's edge.
void MoveActiveColLeft(SpreadGrid& grid);
void MoveActiveColRight(SpreadGrid& grid);
void MoveActiveRowDown(SpreadGrid& grid);

// Empties the text of every cell; the headers stay.
void ClearAllText(SpreadGrid& grid);
void FocusIfEnabled(SpreadGrid& grid);

// Copies the selected block; whole rows or columns are bounded by the grid's last
// column or row first.
void CopySelection(SpreadGrid& grid);
// Pastes the clipboard into the selected block: a single value fills every cell
// of the block, anything else is spread from the block's top left. Returns the
// number of line breaks in the clipboard text.
int32_t PasteClipboard(SpreadGrid& grid);
// The lines and the widest line (in cells) of a clipboard text: lines end with
// CR LF, a lone CR or a lone LF; cells are separated by TAB.
void ClipExtent(const QString& text, int32_t& lines, int32_t& cells);
// True for whole rows or columns, or a block of more than one cell.
bool HasBlockSelection(const SpreadGrid& grid);

namespace detail {
// The line breaks of a clipboard text: each CR counts with the character after
// it taken as its LF; a LF on its own (text from programs that end lines so)
// counts as well.
int32_t CountLineBreaks(const QString& text);
} // namespace detail

} // namespace SpreadConst
