/*
 * Keeps a spreadsheet grid and the current depth survey in step: typed, pasted, cleared and
 * shifted cells are written to the survey, and the survey's values are formatted back into the
 * grid. The survey is looked up through access_ at each operation rather than held, and work stops
 * when it is not valid. Rows and columns count from 1 in both grid and survey calls, with depths
 * in column 1 and readings from column 2. Edits usually write cells, call Resize, repaint the rows
 * and mark the survey modified, in that order. The flags for reference mode, locked depths and
 * used columns decide which cells are locked.
 */
#include "site/entry/DepthEntrySheet.h"

#include "common/FormModule.h"
#include "common/ProgramSettings.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"
#include "site/GridEditMenu.h"
#include "site/entry/PendingEntry.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

// The column count is clamped to 1..MaxCols because it later indexes the survey's columns and the
// limits. All columns count as used until SetUsedCols narrows them. The owner is the QObject
// parent, so it deletes the sheet with itself.
DepthEntrySheet::DepthEntrySheet(SpreadGrid& grid, DepthSurveyAccess& access, QWidget& owner, int16_t formKind,
                                 int16_t enterKind, const DepthSheetShape& shape)
    : QObject(&owner), grid_(grid), access_(access), owner_(owner), formKind_(formKind), enterKind_(enterKind),
      colCount_(std::clamp<int32_t>(shape.cols, 1, DepthSheetShape::MaxCols)), usedCols_(colCount_),
      walks_(shape.walks)
{
    connect(&grid_, &SpreadGrid::EditMode, this, &DepthEntrySheet::OnEditMode);
    connect(&grid_, &SpreadGrid::KeyPress, this, &DepthEntrySheet::OnKeyPress);
    connect(&grid_, &SpreadGrid::KeyDown, this, &DepthEntrySheet::OnKeyDown);
    connect(&grid_, &SpreadGrid::MouseDown, this, &DepthEntrySheet::OnMouseDown);
    // A double click inside the cells leaves the arrow keys to the cell's editor; column 0 and row
    // 0 are headings and are passed over. OnEditMode switches the arrows back when the edit ends.
    connect(&grid_, &SpreadGrid::DblClick, this, [this](int32_t col, int32_t row) {
        if (col > 0 && row > 0)
            grid_.SetArrowsExitEditMode(false);
    });
}

void DepthEntrySheet::SetUpGrid(const QStringList& headings)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Families are tried in order, with the system's fixed font last. A fixed pitch matters
    // because the column widths below are counted in widths of the digit 0.
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"), font.family()});
    font.setPointSize(9);
    grid_.setFont(font);
    grid_.SetMaxCols(colCount_);
    grid_.SetMaxRows(RowLimit);
    grid_.SetAutoClipboard(false);
    grid_.SetShadowColor(SpreadConst::HeadingColor);
    grid_.SetLockBackColor(SpreadConst::LockedColor);
    const int unit = QFontMetrics(font).horizontalAdvance(QLatin1Char('0'));
    grid_.SetColWidth(0, 5 * unit + 10);
    for (int32_t c = 1; c <= colCount_; ++c) {
        // value() gives an empty text when there are fewer headings than columns, so a short list
        // is allowed.
        grid_.SetColHeaderText(c, 0, headings.value(c - 1));
        // Room for eleven digits plus 10 pixels: with a digit 7 pixels wide, the column becomes
        // 87.
        grid_.SetColWidth(c, 11 * unit + 10);
    }
}

// Works one way for the cells: true locks the whole grid, while false only resets the flag and
// leaves the locks as they stand. SetDepthLocked and SetUsedCols work the locks out again from the
// flag.
void DepthEntrySheet::SetReferenced(bool referenced)
{
    referFlg_ = referenced;
    if (!referenced)
        return;
    // Column and row -1 together address every cell.
    grid_.SetCol(-1);
    grid_.SetRow(-1);
    grid_.SetLock(true);
}

void DepthEntrySheet::SetDepthLocked(bool locked)
{
    depthLocked_ = locked;
    LockDepthCells(locked);
}

// Sets the lock of the depth column without touching depthLocked_, so Paste can open the column
// for a moment and then restore it from the flag. In reference mode the column stays locked
// whatever is asked.
void DepthEntrySheet::LockDepthCells(bool locked)
{
    grid_.SetCol(1);
    grid_.SetRow(-1);
    grid_.SetLock(locked || referFlg_);
}

void DepthEntrySheet::SetUsedCols(int32_t cols)
{
    usedCols_ = std::clamp<int32_t>(cols, 1, colCount_);
    LockReadingCells();
}

// Starts at column 2 because LockDepthCells looks after the depths. With five columns and three in
// use, columns 4 and 5 are locked; in reference mode all the readings are.
void DepthEntrySheet::LockReadingCells()
{
    for (int32_t c = 2; c <= colCount_; ++c) {
        grid_.SetCol(c);
        grid_.SetRow(-1);
        grid_.SetLock(referFlg_ || c > usedCols_);
    }
}

// A row or column out of range, or a column vector shorter than the row count, reads as
// MissingValue, so callers need no range check of their own.
double DepthEntrySheet::Cell(const DepthSurveyRows& rows, int32_t r, int32_t col) const
{
    if (r < 1 || r > *rows.RowCount || col < 1 || col > colCount_)
        return MissingValue;
    const std::vector<double>& cells = *rows.Columns[size_t(col - 1)];
    return size_t(r - 1) < cells.size() ? cells[size_t(r - 1)] : MissingValue;
}

// A row past the survey's row count is silently ignored, so callers that add rows must call Resize
// first. It is const because the values are reached through the pointers in rows.
void DepthEntrySheet::SetCell(const DepthSurveyRows& rows, int32_t r, int32_t col, double value) const
{
    if (r < 1 || r > *rows.RowCount || col < 1 || col > colCount_)
        return;
    std::vector<double>& cells = *rows.Columns[size_t(col - 1)];
    // A column shorter than the row count is filled up with MissingValue, to one element more than
    // the count; the values themselves start at index 0.
    if (cells.size() < size_t(*rows.RowCount) + 1)
        cells.resize(size_t(*rows.RowCount) + 1, MissingValue);
    cells[size_t(r - 1)] = value;
}

QString DepthEntrySheet::CellTextOf(int32_t col, double value) const
{
    // With no integer width the text has no padding to trim.
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 0, 0, limits_[size_t(col - 1)].decimals);
}

void DepthEntrySheet::ShowSurveyRow(int32_t r)
{
    const DepthSurveyRows rows = access_.Current();
    if (rows.Valid())
        ShowSurveyRow(rows, r);
}

void DepthEntrySheet::ShowSurveyRow(const DepthSurveyRows& rows, int32_t r)
{
    // The row's cells written straight into the grid, as a clip text of
    // the row would write them; the cursor block is left on the row.
    grid_.SetCol(1);
    grid_.SetRow(r);
    grid_.SetCol2(colCount_);
    grid_.SetRow2(r);
    if (r < 1 || r > grid_.MaxRows())
        return;
    // Rows beyond the survey's count read as missing, so calling this for such a row blanks it.
    for (int32_t c = 1; c <= std::min(colCount_, grid_.MaxCols()); ++c)
        grid_.SetText(c, r, CellTextOf(c, Cell(rows, r, c)));
}

void DepthEntrySheet::ShowRows(int32_t from, int32_t to)
{
    // The survey is looked up once for all the rows.
    const DepthSurveyRows rows = access_.Current();
    if (!rows.Valid())
        return;
    for (int32_t r = std::max(from, 1); r <= std::min(to, RowLimit); ++r)
        ShowSurveyRow(rows, r);
}

void DepthEntrySheet::Fill()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grid_.SetReDraw(false);
    const DepthSurveyRows rows = access_.Current();
    // Without a valid survey n is 0, and the step below then empties every row that still holds
    // text.
    const int32_t n = rows.Valid() ? std::min<int32_t>(*rows.RowCount, RowLimit) : 0;
    ShowRows(1, n);
    // Only the rows below that still hold texts are emptied: a step through
    // the surveys rewrites a few hundred rows, not the whole grid.
    const int32_t filled = grid_.DataRowCnt();
    if (filled > n) {
        grid_.SetCol(1);
        // With n = 3 and texts down to row 8, the block is rows 4 to 8. Block mode makes the one
        // empty text apply to the whole block, and it has to be switched off again for later
        // single-cell writes.
        grid_.SetRow(n + 1);
        grid_.SetCol2(colCount_);
        grid_.SetRow2(filled);
        grid_.SetBlockMode(true);
        grid_.SetText(QString());
        grid_.SetBlockMode(false);
    }
    grid_.SetReDraw(true);
    QApplication::restoreOverrideCursor();
}

void DepthEntrySheet::FocusGrid()
{
    SpreadConst::FocusIfEnabled(grid_);
}

// ---- Cells ----

void DepthEntrySheet::OnEditMode(int32_t col, int32_t row, int mode, bool)
{
    if (mode == 1) {
        editingFlg_ = true;
        oldCellText_ = SpreadConst::GetCellText(grid_, row, col);
        grid_.SetAutoClipboard(true);
    } else if (mode == 0) {
        // Must run before the flags are cleared: it reads enterFlg_ to decide whether the cursor
        // moves on.
        StoreEditedCell(col, row);
        editingFlg_ = false;
        enterFlg_ = false;
        grid_.SetArrowsExitEditMode(true);
        // The grid's own clipboard handling is on just during an edit. Otherwise OnKeyDown passes
        // the sheet's Copy, Cut and Paste to the menu helper, which work on the survey too.
        grid_.SetAutoClipboard(false);
    }
}

// Takes the text of a cell whose edit has ended through three outcomes: untouched, refused or
// stored. A refused text is replaced by the one from before the edit and the cell made active
// again, without the move after Enter.
void DepthEntrySheet::StoreEditedCell(int32_t col, int32_t row)
{
    const DepthSurveyRows rows = access_.Current();
    if (!rows.Valid() || col < 1 || col > colCount_ || row < 1 || row > RowLimit)
        return;
    const DepthColumnLimits& limits = limits_[size_t(col - 1)];
    const QString text = SpreadConst::GetCellText(grid_, row, col);
    // A cell opened and left with its own text was not typed into: a stored
    // value that the typed checks would refuse (a depth past a drilled depth
    // set later, a pasted one) stays as it is, and nothing is told.
    if (!grid_.LastEditTyped() && text == oldCellText_) {
        if (enterFlg_)
            MoveAfterEnter(ProgramSettings.EnterDirection[size_t(enterKind_)]);
        return;
    }
    const int16_t result = TypeModule::CheckNumericText(text, limits.typedMin, limits.typedMax, limits.intDigits,
                                                        limits.decimals);
    if (result != CheckValid) {
        PendingEntry::Refuse(&owner_, TypeModule::GetInputRangeMessage(result, limits.rangeText));
        FocusGrid();
        SpreadConst::SetCellText(grid_, row, col, oldCellText_);
        grid_.SetCol(col);
        grid_.SetRow(row);
        grid_.SetAction(SpreadActionActiveCell);
        return;
    }
    const double value = TypeModule::TextToDoubleOr(text, MissingValue);
    if (row <= *rows.RowCount) {
        SetCell(rows, row, col, value);
        // An emptied cell is followed by a Resize to the unchanged count, as the block operations
        // also do after clearing.
        if (value == MissingValue)
            access_.Resize(*rows.RowCount);
    } else if (value != MissingValue) {
        // Typing below the last row lengthens the survey to that row, before SetCell, which would
        // otherwise ignore it. A missing value there adds no rows.
        access_.Resize(row);
        SetCell(rows, row, col, value);
    }
    const QString shown = CellTextOf(col, value);
    SpreadConst::SetCellText(grid_, row, col, shown);
    // The formatted text is compared, not the typed one, so the same number typed in another form
    // does not mark the survey modified.
    if (shown != oldCellText_)
        access_.MarkModified();
    if (enterFlg_)
        MoveAfterEnter(ProgramSettings.EnterDirection[size_t(enterKind_)]);
}

// The program's Enter direction picks one of the sheet's walks; a direction outside the list
// leaves the cursor where it is.
void DepthEntrySheet::MoveAfterEnter(int16_t direction)
{
    if (direction < 0 || size_t(direction) >= walks_.size())
        return;
    const int32_t col = grid_.ActiveCol();
    const int32_t row = grid_.ActiveRow();
    switch (walks_[size_t(direction)]) {
    case DepthEnterWalk::Down:
        SpreadConst::MoveActiveRowDown(grid_);
        break;
    case DepthEnterWalk::Pairs:
        if (col == 1) {
            SpreadConst::MoveActiveRowDown(grid_);
        } else if (col == 2 || col == 4) {
            // Columns 2 and 3 form one pair, 4 and 5 the other. Enter goes from 2 to 3, then back
            // to 2 one row down; the depth column simply runs downwards.
            SpreadConst::MoveActiveColRight(grid_);
        } else {
            SpreadConst::MoveActiveColLeft(grid_);
            SpreadConst::MoveActiveRowDown(grid_);
        }
        break;
    case DepthEnterWalk::AlongRow:
        if (col != usedCols_ && col < colCount_) {
            SpreadConst::MoveActiveColRight(grid_);
        } else if (row < RowLimit) {
            // The next row's depth when it has none yet, else its first reading.
            const bool noDepth = SpreadConst::GetCellText(grid_, row + 1, 1).isEmpty();
            // From column 5, four steps left reach the depth in column 1, three the first reading
            // in column 2. The steps are taken before the move down; on the last row the cursor
            // stays.
            for (int32_t i = 0; i < col - (noDepth ? 1 : 2); ++i)
                SpreadConst::MoveActiveColLeft(grid_);
            SpreadConst::MoveActiveRowDown(grid_);
        }
        break;
    }
}

// Filters keys while a cell is edited; setting keyAscii to 0 swallows the key. Enter is only noted
// here, and StoreEditedCell acts on it once the edit closes.
void DepthEntrySheet::OnKeyPress(int& keyAscii)
{
    if (!editingFlg_)
        return;
    const QString text = grid_.EditText();
    const int start = grid_.SelStart();
    const int length = grid_.SelLength();
    // Nothing goes in front of a minus sign.
    if (start + length < text.size() && text[start + length] == u'-') {
        keyAscii = 0;
        return;
    }
    if (keyAscii == '\r') {
        enterFlg_ = true;
        return;
    }
    if (keyAscii == '-' && start != 0) {
        keyAscii = 0;
        return;
    }
    if (keyAscii == '.') {
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        // A second point is refused unless the first is about to be replaced: in "1.5" with ".5"
        // selected, a new point is accepted.
        if (point >= 0 && !(point >= start && point < start + length))
            keyAscii = 0;
    }
}

void DepthEntrySheet::OnKeyDown(int& keyCode, int shift)
{
    // During an edit the keys belong to the cell's editor, so the block commands stay out of the
    // way.
    if (editingFlg_)
        return;
    GridEditOps ops;
    ops.Clear = [this](QWidget&) { ClearCells(); };
    ops.Cut = [this](QWidget&) { Cut(); };
    ops.Copy = [this](QWidget&) { Copy(); };
    ops.Paste = [this](QWidget&) { Paste(); };
    GridEditMenu::HandleKeyDown(grid_, keyCode, shift, referFlg_, ops, owner_);
}

void DepthEntrySheet::OnMouseDown(int button, int, int, int)
{
    if (button == 2)
        GridEditMenu::Popup(formKind_, int16_t(owner_.property("Tag").toInt()), referFlg_, QCursor::pos());
}

// ---- Blocks ----

void DepthEntrySheet::SetBlock(int32_t rowCount, int32_t& row, int32_t& col, int32_t& row2, int32_t& col2) const
{
    const bool wholeColumns = grid_.SelBlockRow() == -1;
    const bool wholeRows = grid_.SelBlockCol() == -1;
    row = wholeColumns ? 1 : grid_.SelBlockRow();
    row2 = wholeColumns ? rowCount : std::min(grid_.SelBlockRow2(), rowCount);
    col = wholeRows ? 1 : grid_.SelBlockCol();
    col2 = wholeRows ? colCount_ : std::min(grid_.SelBlockCol2(), colCount_);
}

// Keeps block edits off locked depths: columns 1 to 3 become 2 to 3, and column 1 alone returns
// false, meaning there is nothing to edit.
bool DepthEntrySheet::ShiftColumns(int32_t& c1, int32_t& c2) const
{
    if (depthLocked_ && c1 == 1) {
        if (c2 == 1)
            return false;
        c1 = 2;
    }
    return true;
}

void DepthEntrySheet::DeleteCells()
{
    const DepthSurveyRows rows = access_.Current();
    if (!rows.Valid())
        return;
    const int32_t count = *rows.RowCount;
    int32_t r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    SetBlock(count, r1, c1, r2, c2);
    if (!ShiftColumns(c1, c2) || r1 > count)
        return;
    for (int32_t r = r1; r <= r2; ++r)
        for (int32_t c = c1; c <= c2; ++c)
            SetCell(rows, r, c, MissingValue);
    access_.Resize(count);
    // Rows are repainted after Resize, so what is shown is what the survey then holds.
    ShowRows(r1, r2);
    access_.MarkModified();
    FocusGrid();
}

// Asks first only when a block is selected, with Cancel as the default. Cut calls DeleteCells
// directly and so does not ask.
void DepthEntrySheet::ClearCells()
{
    if (SpreadConst::HasBlockSelection(grid_)
        && MessageBoxes::Show(&owner_, QStringLiteral("選択範囲内の値をクリアします。"), MessageBoxes::Icon::Warning,
                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
               != QMessageBox::Ok) {
        FocusGrid();
        return;
    }
    DeleteCells();
}

// Moves the selected columns down by the height of the selection; the other columns stay, so their
// readings then stand beside different rows. With whole columns selected, or a selection starting
// below the last row, it does nothing.
void DepthEntrySheet::InsertWithShift()
{
    const DepthSurveyRows rows = access_.Current();
    if (!rows.Valid() || grid_.SelBlockRow() == -1)
        return;
    const int32_t count = *rows.RowCount;
    if (grid_.SelBlockRow() > count)
        return;
    // The height comes from the selection itself, not from SetBlock's bounds, which stop at the
    // last row. Selecting rows 4 to 6 of a five-row survey still inserts three rows.
    const int32_t h = grid_.SelBlockRow2() - grid_.SelBlockRow() + 1;
    if (h < 1 || count + h > RowLimit)
        return;
    int32_t r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    SetBlock(count, r1, c1, r2, c2);
    if (!ShiftColumns(c1, c2))
        return;
    access_.Resize(count + h);
    // Runs from the bottom up so that no row is overwritten before it is copied. With 5 rows and
    // rows 2 to 3 selected, rows 5 to 2 go to 7 to 4, and rows 2 and 3 are emptied next.
    for (int32_t r = count; r >= r1; --r)
        for (int32_t c = c1; c <= c2; ++c)
            SetCell(rows, r + h, c, Cell(rows, r, c));
    for (int32_t r = r1; r < r1 + h; ++r)
        for (int32_t c = c1; c <= c2; ++c)
            SetCell(rows, r, c, MissingValue);
    access_.Resize(count + h);
    ShowRows(r1, count + h);
    access_.MarkModified();
    FocusGrid();
}

// Asks every time, then closes the gap in the selected columns only. A selection that reaches the
// last row ends up in DeleteCells.
void DepthEntrySheet::DeleteWithShift()
{
    if (MessageBoxes::Show(&owner_, QStringLiteral("選択範囲内の値を削除し、上にシフトします。"),
                           MessageBoxes::Icon::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
        != QMessageBox::Ok) {
        FocusGrid();
        return;
    }
    const DepthSurveyRows rows = access_.Current();
    if (!rows.Valid())
        return;
    const int32_t count = *rows.RowCount;
    if (grid_.SelBlockRow() != -1 && grid_.SelBlockRow() > count)
        return;
    // Nothing lies below to move up: the cells are only cleared.
    if (grid_.SelBlockRow() == -1 || grid_.SelBlockRow2() >= count) {
        DeleteCells();
        return;
    }
    const int32_t h = grid_.SelBlockRow2() - grid_.SelBlockRow() + 1;
    int32_t r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    SetBlock(count, r1, c1, r2, c2);
    if (!ShiftColumns(c1, c2))
        return;
    // Runs from the top down, the reverse of inserting, for the same reason. With 10 rows and rows
    // 3 to 4 selected, rows 3 to 8 take the values of 5 to 10, and rows 9 and 10 are emptied.
    for (int32_t r = r1; r <= count - h; ++r)
        for (int32_t c = c1; c <= c2; ++c)
            SetCell(rows, r, c, Cell(rows, r + h, c));
    for (int32_t r = count - h + 1; r <= count; ++r)
        for (int32_t c = c1; c <= c2; ++c)
            SetCell(rows, r, c, MissingValue);
    access_.Resize(count);
    ShowRows(r1, count);
    access_.MarkModified();
    FocusGrid();
}

// ---- Clipboard ----

void DepthEntrySheet::Copy()
{
    SpreadConst::CopySelection(grid_);
}

void DepthEntrySheet::Cut()
{
    // Checked here because DeleteCells writes to the survey without looking at referFlg_.
    if (referFlg_)
        return;
    Copy();
    DeleteCells();
}

// Brings each pasted text into the column's pasted range, which is separate from the typed one,
// and stores it without a message. A text that yields no number keeps the stored value. Columns
// past the used ones are not read, and the repaint in Paste puts their stored values back.
void DepthEntrySheet::ReadPastedRow(const DepthSurveyRows& rows, int32_t r, const std::vector<QString>& texts)
{
    for (int32_t c = 1; c <= usedCols_; ++c) {
        const DepthColumnLimits& limits = limits_[size_t(c - 1)];
        QString text = texts[size_t(c - 1)];
        TypeModule::NormalizeNumericText(text, limits.pastedMin, limits.pastedMax, limits.intDigits, limits.decimals);
        SetCell(rows, r, c, TypeModule::TextToDoubleOr(text, Cell(rows, r, c)));
    }
}

// The grid pastes first, then its texts are read back into the survey and the rows repainted. The
// waiting cursor and the halted redraw are undone at the end, so any return added in between must
// undo them as well.
void DepthEntrySheet::Paste()
{
    if (referFlg_ || !access_.Current().Valid())
        return;
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    const bool wholeColumns = grid_.SelBlockRow() == -1;
    const bool wholeRows = grid_.SelBlockCol() == -1;
    const int32_t firstRow = wholeColumns ? 1 : grid_.SelBlockRow();
    const int32_t firstCol = wholeRows ? 1 : grid_.SelBlockCol();
    const bool oneValue = !text.contains(u'\t') && !text.contains(u'\r') && !text.contains(u'\n');
    if (!oneValue) {
        // The grid would drop what lies past its last row or column without a word.
        int32_t lines = 0, cells = 0;
        SpreadConst::ClipExtent(text, lines, cells);
        // The last line counts too: three lines pasted at row 5 end at row 7. An oversized block
        // is refused as a whole, before the grid changes.
        if (firstRow + lines - 1 > RowLimit || firstCol + cells - 1 > colCount_) {
            MessageBoxes::Show(&owner_,
                               QStringLiteral("貼り付ける値が入力欄の範囲(%1行、%2列)に収まりません。")
                                   .arg(RowLimit)
                                   .arg(colCount_),
                               MessageBoxes::Icon::Warning);
            FocusGrid();
            return;
        }
    }
    const int32_t lastSelected = wholeColumns ? RowLimit : grid_.SelBlockRow2();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grid_.SetReDraw(false);
    // Rows the paste adds take their pasted depths: the grid pastes into the
    // locked column too, and the stored depths are put back below.
    LockDepthCells(false);
    const int32_t n = SpreadConst::PasteClipboard(grid_);
    LockDepthCells(depthLocked_);
    const DepthSurveyRows rows = access_.Current();
    if (rows.Valid()) {
        const int32_t count = *rows.RowCount;
        // Only rows the survey already has get their depths back; this must happen before the
        // texts are read, or the pasted depths would be stored.
        if (depthLocked_ && firstCol == 1)
            for (int32_t r = 1; r <= count; ++r)
                SpreadConst::SetCellText(grid_, r, 1, CellTextOf(1, Cell(rows, r, 1)));
        // A selection of several rows decides how far the grid is read back, whole columns
        // reaching to RowLimit. With a single row, the result of the paste decides.
        int32_t lastRow = lastSelected > firstRow ? lastSelected : firstRow + n;
        lastRow = std::min(lastRow, RowLimit);
        if (lastRow >= firstRow) {
            // The survey is lengthened before the rows are read, as SetCell drops values past the
            // row count.
            if (lastRow > count)
                access_.Resize(lastRow);
            for (int32_t r = firstRow; r <= lastRow; ++r) {
                std::vector<QString> texts(static_cast<size_t>(colCount_));
                for (int32_t c = 1; c <= colCount_; ++c)
                    texts[size_t(c - 1)] = SpreadConst::GetCellText(grid_, r, c);
                ReadPastedRow(rows, r, texts);
            }
            access_.Resize(lastRow);
            // Repainting replaces the raw pasted texts with the stored values in the column's
            // format, down to the former last row when that lies lower.
            ShowRows(firstRow, std::max(lastRow, count));
            access_.MarkModified();
        }
    }
    grid_.SetReDraw(true);
    QApplication::restoreOverrideCursor();
    FocusGrid();
}

// Returns true only when note has taken a new text; an unchanged or refused text gives false, and
// a refused one is replaced in the box by the stored remark.
bool DepthEntrySheet::TakeNote(QWidget& owner, QLineEdit& box, QString& note)
{
    const QString text = box.text();
    // The stored remark shown again is no typing, however long a file made it.
    if (text == note)
        return false;
    // The limit is in CP932 bytes, where a full-width character takes two: 30 half-width or 15
    // full-width characters fit.
    if (Cp932::ByteLength(text) <= 30) {
        note = text;
        return true;
    }
    PendingEntry::Refuse(&owner, TypeModule::GetInputRangeMessage(CheckOutOfRange, QStringLiteral("半角30文字")));
    box.setText(note);
    if (box.isEnabled())
        FormModule::EnterAnew(box);
    return false;
}
