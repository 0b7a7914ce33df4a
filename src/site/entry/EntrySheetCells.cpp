// Cell entry of the entry grid: edit events, the key filter, the checks of a
// cell that leaves edit mode, and the parser of pasted rows.

#include "site/entry/EntrySheet.h"
#include "site/entry/EntryPointText.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "platform/Cp932.h"
#include "platform/grid/SpreadGrid.h"
#include "site/EntryDateCompletion.h"
#include "site/GridEditMenu.h"

#include <QCursor>

#include <cmath>


// Carries a typed cell from the keystroke to the record. Entering edit mode saves the cell's text,
// OnKeyPress drops unsuitable characters and notes Enter, and leaving edit mode runs CheckCell,
// which hands over to the date, value or comment check. These store an accepted entry and then
// move on if Enter was pressed; a refused one puts the former content back. ParseRow takes pasted
// texts straight into a reading, without the edit state or any message.
void EntrySheet::OnEditMode(int32_t col, int32_t row, int mode, bool /*changeMade*/)
{
    if (mode == 1) {
        editFlg_ = true;
        oldText_ = CellText(row, col);
        grid_.SetAutoClipboard(true);
    } else if (mode == 0) {
        // Must run before the flags are reset: the checks read returnFlg_ to decide whether the
        // active cell moves on.
        CheckCell(col, row);
        editFlg_ = false;
        returnFlg_ = false;
        grid_.SetArrowsExitEditMode(true);
        grid_.SetAutoClipboard(false);
    }
}

void EntrySheet::OnKeyPress(int& keyAscii)
{
    if (!editFlg_)
        return;
    // Enter is only noted here. The move waits for the check, so that a refused entry keeps the
    // user in its cell.
    if (keyAscii == '\r') {
        returnFlg_ = true;
        return;
    }
    const int32_t col = grid_.ActiveCol();
    if (kind_.IsDateCol(col)) {
        if (keyAscii == '-' || keyAscii == '.')
            keyAscii = 0;
        return;
    }
    if (!kind_.IsValueCol(col))
        return;
    const QString text = grid_.EditText();
    const int start = grid_.SelStart();
    const int length = grid_.SelLength();
    if (keyAscii == '-' && start != 0) {
        keyAscii = 0;
        return;
    }
    if (keyAscii == '.') {
        // A second decimal point is let through only if the selection about to be replaced holds
        // the first. In "12.5" with ".5" selected, a point is accepted; with the cursor at the end
        // it is dropped.
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        if (point >= 0 && !(point >= start && point < start + length)) {
            keyAscii = 0;
            return;
        }
    }
    // Nothing goes in front of a minus sign.
    const qsizetype after = start + length;
    // With the cursor before "-5" a digit would give "1-5" and is dropped. With the minus sign
    // selected, the character after the selection is "5", so the key passes.
    if (after < text.size() && text[after] == QLatin1Char('-'))
        keyAscii = 0;
}

void EntrySheet::OnKeyDown(int& keyCode, int shift)
{
    // During editing the keys belong to the cell's editor, so the block and clipboard commands
    // stay out of reach.
    if (editFlg_)
        return;
    GridEditOps ops;
    ops.Clear = [this](QWidget&) { ClearCells(); };
    ops.Cut = [this](QWidget&) { Cut(); };
    ops.Copy = [this](QWidget&) { Copy(); };
    ops.Paste = [this](QWidget&) { Paste(); };
    GridEditMenu::HandleKeyDown(grid_, keyCode, shift, referFlg_, ops, owner_);
}

void EntrySheet::OnLeaveCell(int32_t, int32_t, int32_t newCol, int32_t, bool&)
{
    if (newCol == -1 || referFlg_)
        return;
    // The test uses the column being entered, not the one left. Kinds with fillBesideValues enable
    // the fill controls everywhere but in comment columns.
    emit FillControlsEnabled(kind_.fillBesideValues ? !kind_.IsCommentCol(newCol) : newCol <= kind_.dateCols);
}

void EntrySheet::OnMouseDown(int button, int, int, int)
{
    // The pop-up receives the form kind and slot number, not this object, so the slot must
    // identify the window.
    if (button == 2)
        GridEditMenu::Popup(kind_.formKind, int16_t(Slot()), referFlg_, QCursor::pos());
}

void EntrySheet::CheckCell(int32_t col, int32_t row)
{
    if (!record_->Find())
        return;
    // A cell opened and left with its own text was not typed into: a stored
    // value that the typed checks would refuse (from a file or an import)
    // stays as it is, and nothing is told.
    const bool typed = grid_.LastEditTyped() || CellText(row, col) != oldText_;
    // Retyping the same text still counts as typed. A stored 1.234 shown as 1.23 therefore becomes
    // 1.23 when that is typed again.
    if (!typed) {
        if (returnFlg_ && row - 1 <= record_->Count())
            MoveAfterEnter(EnterDirection());
        return;
    }
    // Typing may go one row past the readings, which appends. With 10 readings row 11 is accepted
    // and row 12 refused, so no gap can arise.
    if (row - 1 > record_->Count()) {
        if (CellText(row, col) == oldText_)
            return; // the empty cell typed empty again
        // Kept only on screen it would look stored: refused instead.
        Refuse(QStringLiteral("観測データの最終行のすぐ下の行から入力してください。"), true);
        SetCellText(row, col, oldText_);
        Activate(row, col);
        FocusGrid();
        return;
    }
    if (kind_.IsDateCol(col)) {
        // The stored date decides: after a move into date order the row shows
        // another reading, whose cell may read as the old text did.
        if (CheckDate(row, col))
            record_->MarkModified();
    } else if (kind_.IsValueCol(col)) {
        CheckValueCell(col, row);
    } else if (kind_.IsCommentCol(col)) {
        CheckCommentCell(col, row);
    }
}

bool EntrySheet::CheckDate(int32_t row, int32_t col)
{
    if (!record_->Find())
        return false;
    QString parts[6];
    for (int32_t c = 1; c <= std::min(kind_.dateCols, int32_t(6)); ++c)
        parts[c - 1] = CellText(row, c);
    const int32_t count = record_->Count();
    // The date of the reading above, at index row - 2, is given to the completion as context; the
    // first row has none.
    const double previous = row == 1 || row - 1 > count ? NoDate : record_->Date(row - 2);
    double date = NoDate;
    const bool accepted = GenbaModule::CompleteEntryDate(previous, int16_t(col), parts[0], parts[1], parts[2],
                                                         parts[3], parts[4], parts[5], date);
    if (!accepted) {
        Refuse(QStringLiteral("その値では日時が正しく認識できません。"), true);
        FocusGrid();
        // Restores all the date cells from the record, or blanks them on the row below the last
        // reading.
        SetRowDate(row, row - 1 < record_->Count() ? record_->Date(row - 1) : NoDate);
        return false;
    }
    const double before = StoredDate(row);
    StoreDate(row, date);
    // Compared before KeepDateOrder, after which this row may show another reading.
    const bool changed = StoredDate(row) != before;
    ResizeRows(record_->Count());
    // Emptying the date of the last reading can drop it, and then there is no row to rewrite or
    // reorder.
    if (record_->Count() >= row) {
        SetRowDate(row, record_->Date(row - 1));
        const int32_t index = KeepDateOrder(row - 1);
        // The active cell follows the reading to its new row, so a move after Enter starts from
        // there.
        if (index != row - 1)
            Activate(index + 1, col);
    }
    if (returnFlg_)
        MoveAfterEnter(EnterDirection());
    editFlg_ = false;
    returnFlg_ = false;
    return changed;
}

void EntrySheet::CheckValueCell(int32_t col, int32_t row)
{
    const EntryColumn& column = kind_.columns[size_t(col - 1)];
    const EntryValueLimits& limits = column.limits;
    const QString text = CellText(row, col);
    const int16_t result =
        TypeModule::CheckNumericText(text, limits.lowest, limits.highest, limits.intDigits, limits.decimals);
    // Relies on the refusal codes lying together between these two constants; other results are
    // accepted.
    if (result >= CheckNotValid && result <= CheckBadPrecision) {
        Refuse(TypeModule::GetInputRangeMessage(result, limits.rangeText), false);
        FocusGrid();
        Activate(row, col);
        SetCellText(row, col, oldText_);
        return;
    }
    const double value = TypeModule::TextToDoubleOr(text, MissingValue);
    const double before = StoredValue(row, column.valueIndex);
    StoreValue(row, column.valueIndex, value);
    // A value kept with more decimals than the cell shows changes under the same text.
    const bool changed = StoredValue(row, column.valueIndex) != before;
    SetCellText(row, col, TypeModule::FormatNumberOrBlank(value, MissingValue, 0, 0, limits.ShownDecimals()));
    ResizeRows(record_->Count());
    // Rewrites the row for its derived cells, unless clearing the value removed the reading.
    if (kind_.derivedText && row - 1 < record_->Count())
        SetRow(row, row - 1);
    if (changed)
        record_->MarkModified();
    if (returnFlg_)
        MoveAfterEnter(EnterDirection());
}

void EntrySheet::CheckCommentCell(int32_t col, int32_t row)
{
    const QString text = CellText(row, col);
    // The limit counts CP932 bytes, not characters: ten kanji take 20 bytes, ten ASCII letters 10.
    if (Cp932::ByteLength(text) > kind_.commentBytes) {
        Refuse(TypeModule::GetInputRangeMessage(CheckOutOfRange, kind_.commentRangeText), true);
        SetCellText(row, col, oldText_);
        Activate(row, col);
        FocusGrid();
        return;
    }
    const QString before = StoredComment(row);
    StoreComment(row, text);
    ResizeRows(record_->Count());
    if (StoredComment(row) != before)
        record_->MarkModified();
    if (returnFlg_)
        MoveAfterEnter(EnterDirection());
}

// Reading `index` must already exist. Neither the grid, the date order nor the modified mark is
// touched here, so the caller has to see to them.
void EntrySheet::ParseRow(QString dateText, const QStringList& valueTexts, const QString& comment, int32_t index,
                          bool takeDate, const std::vector<bool>& takeValue, bool takeComment)
{
    for (int v = 0; v < int(valueTexts.size()) && v < int(takeValue.size()); ++v) {
        const int32_t col = kind_.ValueCol(v);
        if (!takeValue[size_t(v)] || col == 0)
            continue;
        QString text = valueTexts[v];
        const int16_t result = EntryPointText::CleanPastedValue(text, kind_.columns[size_t(col - 1)].PasteLimits());
        // A value cut to fit is still taken. Refused or empty texts leave the stored value, so a
        // paste cannot blank one.
        if ((result == CheckValid || result == CheckCut) && !text.isEmpty())
            record_->SetValue(index, v, TypeModule::TextToDoubleOr(text, MissingValue));
    }
    if (takeDate) {
        const double date = EntryPointText::PastedDate(dateText);
        // An unreadable date keeps the old one, whereas an empty comment replaces the stored text.
        if (date != NoDate)
            record_->SetDate(index, date);
    }
    if (takeComment)
        record_->SetComment(index, EntryPointText::CutToAnsiBytes(comment, kind_.commentBytes));
}
