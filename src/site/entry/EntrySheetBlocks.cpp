// Block commands of the entry grid: widening a selection over whole dates,
// clearing, deleting with a shift up, inserting with a shift down, and the
// date-range command.

#include "site/entry/EntrySheet.h"

#include "common/FormModuleGrid.h"
#include "common/SpreadConst.h"
#include "common/Values.h"
#include "document/dates/DateRangeForm.h"
#include "files/GenbaRecord.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QMessageBox>

namespace {

// Each block command changes the data twice, once in the record's readings and once in the grid's
// cells, so both halves must cover the same rows and columns. SetBlockDate and SetBlock turn the
// selection into bounds, and BlockFlags turns its columns into flags that the empty and copy
// helpers apply to one reading at a time. The shifting commands then move the cells with a range
// move instead of a refill, and rewrite rows only where the kind has derived text. Resize(0)
// follows the emptying, and Count is read afresh after it because the number of readings may have
// changed.
bool AskOkCancel(QWidget& owner, const QString& text)
{
    return MessageBoxes::Show(&owner, text, MessageBoxes::Icon::Warning, QMessageBox::Ok | QMessageBox::Cancel,
                              QMessageBox::Cancel)
        == QMessageBox::Ok;
}

} // namespace

void EntrySheet::SetBlockDate()
{
    // A column of -1 stands for whole rows and needs no widening. Otherwise each end that falls in
    // the date columns moves to their edge: with five date columns, 3 to 4 becomes 1 to 5, and 3
    // to 7 becomes 1 to 7.
    const int32_t col = grid_.SelBlockCol();
    if (col == -1)
        return;
    const int32_t col2 = grid_.SelBlockCol2();
    SpreadConst::SelectBlock(grid_, grid_.SelBlockRow(), col <= kind_.dateCols ? 1 : col, grid_.SelBlockRow2(),
                             col2 <= kind_.dateCols ? kind_.dateCols : col2);
}

// Only the end row is cut to `count`. A selection starting below it leaves `row` greater than
// `row2`, so callers have to test the start row themselves.
void EntrySheet::SetBlock(int32_t count, int32_t& row, int32_t& col, int32_t& row2, int32_t& col2)
{
    row = grid_.SelBlockRow();
    col = grid_.SelBlockCol();
    row2 = grid_.SelBlockRow2();
    col2 = grid_.SelBlockCol2();
    if (row == -1)
        row = 1;
    if (row2 == -1 || row2 > count)
        row2 = count;
    if (col == -1)
        col = 1;
    if (col2 == -1)
        col2 = kind_.ColCount();
    if (kind_.IsDateCol(col))
        col = 1;
    if (kind_.IsDateCol(col2))
        col2 = kind_.dateCols;
}

std::vector<bool> EntrySheet::BlockFlags(int32_t col, int32_t col2) const
{
    // Flags are indexed by grid column, counted from 1, so entry 0 exists but is never set.
    std::vector<bool> flags(size_t(kind_.ColCount()) + 1, false);
    for (int32_t c = std::max(col, 1); c <= std::min(col2, kind_.ColCount()); ++c)
        flags[size_t(c)] = true;
    return flags;
}

// The date is one field shown in several cells, so a single flagged date column stands for the
// whole date.
bool EntrySheet::DateFlagged(const std::vector<bool>& flags) const
{
    for (int32_t c = 1; c <= kind_.dateCols && size_t(c) < flags.size(); ++c)
        if (flags[size_t(c)])
            return true;
    return false;
}

void EntrySheet::EmptyFlaggedFields(int32_t index, const std::vector<bool>& flags)
{
    if (DateFlagged(flags))
        record_->SetDate(index, NoDate);
    // Columns that hold neither a value nor a comment are passed over, as nothing is stored for
    // them here. `flags` must reach up to ColCount(), as BlockFlags makes it; the index is not
    // checked.
    for (int32_t c = kind_.dateCols + 1; c <= kind_.ColCount(); ++c) {
        if (!flags[size_t(c)])
            continue;
        if (kind_.IsValueCol(c))
            record_->SetValue(index, kind_.columns[size_t(c - 1)].valueIndex, MissingValue);
        else if (kind_.IsCommentCol(c))
            record_->SetComment(index, QString());
    }
}

// Takes reading indexes, not grid rows, and both must exist. Unflagged fields of `to` stay, so a
// shift of some columns leaves the others beside different readings than before.
void EntrySheet::CopyFlaggedFields(int32_t from, int32_t to, const std::vector<bool>& flags)
{
    if (DateFlagged(flags))
        record_->SetDate(to, record_->Date(from));
    for (int32_t c = kind_.dateCols + 1; c <= kind_.ColCount(); ++c) {
        if (!flags[size_t(c)])
            continue;
        if (kind_.IsValueCol(c)) {
            const int v = kind_.columns[size_t(c - 1)].valueIndex;
            record_->SetValue(to, v, record_->Value(from, v));
        } else if (kind_.IsCommentCol(c)) {
            record_->SetComment(to, record_->Comment(from));
        }
    }
}

void EntrySheet::DeleteCells()
{
    if (referFlg_ || !record_->Find())
        return;
    int32_t row = 0, col = 0, row2 = 0, col2 = 0;
    SetBlock(record_->Count(), row, col, row2, col2);
    // With no readings, SetBlock gives row 1 and row2 0, and this test ends the command before
    // anything is cleared.
    if (row > record_->Count())
        return;
    SpreadConst::SelectBlock(grid_, row, col, row2, col2);
    grid_.SetBlockMode(true);
    grid_.SetAction(SpreadActionClear);
    grid_.SetBlockMode(false);
    const std::vector<bool> flags = BlockFlags(col, col2);
    for (int32_t r = row; r <= row2; ++r)
        EmptyFlaggedFields(r - 1, flags);
    record_->Resize(0);
    // Derived columns follow their values.
    if (kind_.derivedText)
        for (int32_t r = row; r <= std::min(row2, record_->Count()); ++r)
            SetRow(r, r - 1);
    ResizeRows(record_->Count());
    record_->MarkModified();
    FocusGrid();
}

void EntrySheet::ClearCells()
{
    if (referFlg_)
        return;
    // A single cell is cleared without a question. The widening comes before the question so that
    // the user sees the dates that will go as well.
    if (SpreadConst::HasBlockSelection(grid_)) {
        SetBlockDate();
        if (!AskOkCancel(owner_, QStringLiteral("選択範囲内の値をクリアします。"))) {
            FocusGrid();
            return;
        }
    }
    DeleteCells();
}

void EntrySheet::DeleteWithShift()
{
    if (referFlg_)
        return;
    SetBlockDate();
    if (!AskOkCancel(owner_, QStringLiteral("選択範囲内の値を削除し、上にシフトします。"))) {
        FocusGrid();
        return;
    }
    if (!record_->Find())
        return;
    const int32_t n = record_->Count();
    if (grid_.SelBlockRow() > n)
        return;
    if (grid_.SelBlockRow() == -1 || grid_.SelBlockRow2() >= n) {
        DeleteCells(); // nothing below to shift up
        return;
    }
    const int32_t first = grid_.SelBlockRow();
    // `k` is the block's height less one. With 10 readings and rows 3 to 4 selected, k is 1:
    // indexes 4 to 9 are copied to 2 to 7, then 8 and 9 are emptied.
    const int32_t k = grid_.SelBlockRow2() - first;
    const std::vector<bool> flags =
        grid_.SelBlockCol() == -1 ? BlockFlags(1, kind_.ColCount()) : BlockFlags(grid_.SelBlockCol(), grid_.SelBlockCol2());
    // Runs upwards in index, so each source is read before a later step overwrites it.
    for (int32_t r = first; r <= n - k - 1; ++r)
        CopyFlaggedFields(r + k, r - 1, flags);
    for (int32_t i = n - k - 1; i <= n - 1; ++i)
        EmptyFlaggedFields(i, flags);
    record_->Resize(0);

    // The source range below ends k + 1 rows past the last old reading, so that blank rows move
    // over the last ones. In the example rows 5 to 12 move to 3 to 10; the added rows make room
    // for that, and ResizeRows takes the surplus away later.
    grid_.SetMaxRows(grid_.MaxRows() + k + 1);
    int32_t row = 0, col = 0, row2 = 0, col2 = 0;
    // Bounded by the enlarged grid, not by Count, which may have dropped and would cut off the
    // block's end row.
    SetBlock(grid_.MaxRows(), row, col, row2, col2);
    grid_.SetCol(col);
    grid_.SetRow(row2 + 1);
    grid_.SetCol2(col2);
    grid_.SetRow2(n + k + 1);
    grid_.SetDestCol(col);
    grid_.SetDestRow(row);
    grid_.SetAction(SpreadActionMoveRange);
    if (kind_.derivedText)
        for (int32_t r = row; r <= record_->Count(); ++r)
            SetRow(r, r - 1);
    ResizeRows(record_->Count());
    record_->MarkModified();
    FocusGrid();
}

void EntrySheet::InsertWithShift()
{
    if (referFlg_)
        return;
    SetBlockDate();
    if (!record_->Find() || grid_.SelBlockRow() == -1)
        return;
    const int32_t n = record_->Count();
    const int32_t first = grid_.SelBlockRow();
    // Only rows that hold a reading can be pushed down; the blank rows below need no insertion.
    if (first > n)
        return;
    const int32_t k = grid_.SelBlockRow2() - first;
    if (n + k > grid_.MaxRows())
        return;
    const std::vector<bool> flags =
        grid_.SelBlockCol() == -1 ? BlockFlags(1, kind_.ColCount()) : BlockFlags(grid_.SelBlockCol(), grid_.SelBlockCol2());
    // Grown before the copy, because the last reading moves to index n + k, which has to exist.
    record_->Resize(n + k + 1);
    // Runs from the last reading back, or the copies would overwrite readings not yet moved. With
    // 10 readings and rows 3 to 4 selected, index 9 goes to 11 and so on down to 2 to 4; then 2
    // and 3 are emptied.
    for (int32_t r = n; r >= first; --r)
        CopyFlaggedFields(r - 1, r + k, flags);
    for (int32_t i = first - 1; i <= grid_.SelBlockRow2() - 1; ++i)
        EmptyFlaggedFields(i, flags);
    record_->Resize(0);
    // Done before the range move, unlike in DeleteWithShift, because here the cells move down into
    // rows that must already be there.
    ResizeRows(record_->Count());

    int32_t row = 0, col = 0, row2 = 0, col2 = 0;
    SetBlock(record_->Count(), row, col, row2, col2);
    row2 = first + k; // the block as selected, whatever the readings now hold
    grid_.SetCol(col);
    grid_.SetRow(row);
    grid_.SetCol2(col2);
    // Keeps the source range from ending above its first row should Count come out smaller than
    // `row`.
    grid_.SetRow2(std::max(record_->Count(), row));
    grid_.SetDestCol(col);
    grid_.SetDestRow(row2 + 1);
    grid_.SetAction(SpreadActionMoveRange);
    if (kind_.derivedText)
        for (int32_t r = row; r <= record_->Count(); ++r)
            SetRow(r, r - 1);
    record_->MarkModified();
    FocusGrid();
}

void EntrySheet::RangeCommand()
{
    if (!record_->Find())
        return;
    const int32_t count = record_->Count();
    double first = NoDate;
    double last = NoDate;
    // `first` and `last` are simply the first and last dated readings in record order, so they
    // span the dates only while the readings are sorted. Undated ones are skipped.
    for (int32_t i = 0; i < count; ++i) {
        const double d = record_->Date(i);
        if (d == NoDate)
            continue;
        if (first == NoDate)
            first = d;
        last = d;
    }
    if (first == NoDate)
        first = last = OpenGenba.StartDate;
    const int16_t interval = record_->InputInterval();
    double start = NoDate;
    double end = NoDate;
    int16_t operation = DateRangeForm::OperationCopy;
    if (!DateRangeForm::ShowForm(&owner_, interval, first, last, start, end, operation))
        return;
    if (operation == DateRangeForm::OperationDelete) {
        // A referenced sheet may still copy a range; a delete request is dropped without a
        // message.
        if (!referFlg_)
            DeleteRange(start, end);
        return;
    }
    // The ends are rounded inwards. With readings on days 1, 3 and 5, the range 2 to 4 gives index
    // 1 for both, while 4 to 4 gives a = 2 and b = 1, which means there is nothing to copy.
    const int32_t a = FindRowByDate(start, false);
    const int32_t b = FindRowByDate(end, true);
    if (a == -1 || b == -1 || a > b)
        return;
    FormModule::CopyReadingRangeToClipboard(grid_, start, end, a, b, interval != 0);
}
