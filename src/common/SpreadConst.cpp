/*
 * Wraps the grid's cursor-and-action interface: a helper sets the row and column, and for a block
 * the second corner, and then triggers an action or reads or writes text there. Only the two
 * single-cell text helpers put the cursor back; a caller of the others must not count on its old
 * position. Copy and paste first turn whole-row or whole-column selections into bounded blocks.
 * The text counters work on the clipboard string alone and touch no grid.
 */
#include "common/SpreadConst.h"

#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace SpreadConst {

void ActivateCell(SpreadGrid& grid, int32_t row, int32_t col)
{
    // The action works on the cell the cursor names, so row and column must be set before it.
    grid.SetRow(row);
    grid.SetCol(col);
    grid.SetAction(SpreadActionActiveCell);
    grid.setFocus();
    // ShowCell takes the column first, unlike the helpers here.
    grid.ShowCell(col, row, 4);
}

void SelectBlock(SpreadGrid& grid, int32_t row, int32_t col, int32_t row2, int32_t col2)
{
    // Both corners have to be in place before the action, which takes the block from them.
    grid.SetRow(row);
    grid.SetCol(col);
    grid.SetRow2(row2);
    grid.SetCol2(col2);
    grid.SetAction(SpreadActionSelectBlock);
}

void ClearUnlockedCells(SpreadGrid& grid, int32_t row1, int32_t col1, int32_t row2, int32_t col2)
{
    // Bounded by the grid, so that a stray -1 or a huge row cannot spin through
    // cells that do not exist.
    row1 = std::max(row1, 1);
    col1 = std::max(col1, 1);
    row2 = std::min(row2, grid.MaxRows());
    col2 = std::min(col2, grid.MaxCols());
    for (int32_t r = row1; r <= row2; ++r) {
        for (int32_t c = col1; c <= col2; ++c) {
            // Lock answers for the cell under the cursor, so the cursor has to move to each cell
            // before the test.
            grid.SetRow(r);
            grid.SetCol(c);
            if (!grid.Lock())
                grid.SetText(c, r, QString());
        }
    }
}

QString GetCellText(SpreadGrid& grid, int32_t row, int32_t col)
{
    // Reading goes through the cursor, so its position is saved and put back; a caller in the
    // middle of a loop over cells keeps its place.
    const int32_t savedRow = grid.Row();
    const int32_t savedCol = grid.Col();
    grid.SetRow(row);
    grid.SetCol(col);
    const QString text = grid.Text();
    grid.SetRow(savedRow);
    grid.SetCol(savedCol);
    return text;
}

void SetCellText(SpreadGrid& grid, int32_t row, int32_t col, const QString& value)
{
    const int32_t savedRow = grid.Row();
    const int32_t savedCol = grid.Col();
    grid.SetRow(row);
    grid.SetCol(col);
    grid.SetText(value);
    grid.SetRow(savedRow);
    grid.SetCol(savedCol);
}

void MoveActiveColLeft(SpreadGrid& grid)
{
    if (grid.ActiveCol() > 1) {
        grid.SetRow(grid.ActiveRow());
        grid.SetCol(grid.ActiveCol() - 1);
        grid.SetAction(SpreadActionActiveCell);
    }
}

void MoveActiveColRight(SpreadGrid& grid)
{
    if (grid.ActiveCol() < grid.MaxCols()) {
        grid.SetRow(grid.ActiveRow());
        grid.SetCol(grid.ActiveCol() + 1);
        grid.SetAction(SpreadActionActiveCell);
    }
}

void MoveActiveRowDown(SpreadGrid& grid)
{
    if (grid.ActiveRow() < grid.MaxRows()) {
        grid.SetRow(grid.ActiveRow() + 1);
        grid.SetCol(grid.ActiveCol());
        grid.SetAction(SpreadActionActiveCell);
    }
}

void ClearAllText(SpreadGrid& grid)
{
    // Row and column -1 together address the whole sheet, so one action clears it.
    grid.SetRow(-1);
    grid.SetCol(-1);
    grid.SetAction(SpreadActionClear);
}

void FocusIfEnabled(SpreadGrid& grid)
{
    if (grid.isEnabled())
        grid.setFocus();
}

namespace {

void BoundWholeRowsOrColumns(SpreadGrid& grid)
{
    // Column -1 marks whole rows: rows 3 to 5 of a grid with 10 columns become the block from row
    // 3, column 1 to row 5, column 10. The test for row -1 below reads the selection afresh, so it
    // works with columns that this step may just have bounded.
    if (grid.SelBlockCol() == -1)
        SelectBlock(grid, grid.SelBlockRow(), 1, grid.SelBlockRow2(), grid.MaxCols());
    if (grid.SelBlockRow() == -1)
        SelectBlock(grid, 1, grid.SelBlockCol(), grid.MaxRows(), grid.SelBlockCol2());
}

} // namespace

void CopySelection(SpreadGrid& grid)
{
    BoundWholeRowsOrColumns(grid);
    grid.SetAction(SpreadActionClipboardCopy);
}

int32_t PasteClipboard(SpreadGrid& grid)
{
    // The notice comes first, before the selection and the clipboard are read.
    MessageBoxes::Show(&grid, QStringLiteral("貼り付け値が無効な場合は前の入力値に自動的に戻ります"),
                       MessageBoxes::Icon::None);
    BoundWholeRowsOrColumns(grid);
    const QString text = QGuiApplication::clipboard()->text();
    const int32_t lineBreaks = detail::CountLineBreaks(text);
    // A single value followed by a line end does not count as one value and takes the ordinary
    // paste. An empty text has none of the separators and takes the one-value path.
    const bool oneValue = !text.contains(u'\t') && !text.contains(u'\r') && !text.contains(u'\n');
    if (oneValue) {
        // Selecting the block again sets the grid's row, column and second corner, which block
        // mode uses as its range.
        SelectBlock(grid, grid.SelBlockRow(), grid.SelBlockCol(), grid.SelBlockRow2(), grid.SelBlockCol2());
        grid.SetBlockMode(true);
        grid.SetText(text);
        // Block mode must be switched off again, or later writes to one cell would go to the whole
        // block.
        grid.SetBlockMode(false);
    } else {
        grid.SetAction(SpreadActionClipboardPaste);
    }
    return lineBreaks;
}

void ClipExtent(const QString& text, int32_t& lines, int32_t& cells)
{
    lines = 0;
    cells = 0;
    qsizetype start = 0;
    // For "1 TAB 2 CR LF 3 CR LF" this gives 2 lines and 2 cells: the line end after the 3 opens
    // no further line. An empty text leaves both at 0.
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        ++lines;
        // A line has one cell more than it has tabs, so a blank line counts as one cell.
        cells = std::max<int32_t>(cells, int32_t(QStringView(text).mid(start, end - start).count(u'\t')) + 1);
        // Steps over the LF of a CR LF pair, which would otherwise count as another, blank line.
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
}

bool HasBlockSelection(const SpreadGrid& grid)
{
    // The tests for -1 come on top of the comparisons because a single whole row can have equal
    // start and end values and would pass for one cell.
    return grid.SelBlockRow() == -1 || grid.SelBlockCol() == -1 || grid.SelBlockRow() != grid.SelBlockRow2()
        || grid.SelBlockCol() != grid.SelBlockCol2();
}

int32_t detail::CountLineBreaks(const QString& text)
{
    // Counts breaks, not lines: "1 CR LF 2" gives 1, and with a lone LF after the 2 it gives 2.
    int32_t count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            ++count;
            ++i; // the line feed that follows it
        } else if (text[i] == u'\n') {
            ++count;
        }
    }
    return count;
}

} // namespace SpreadConst
