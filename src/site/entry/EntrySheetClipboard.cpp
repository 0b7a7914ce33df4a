// Clipboard of the entry grid: copy, cut, and the paste that takes the pasted
// cells into the readings.

#include "site/entry/EntrySheet.h"

#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

// A single value over this many rows or more is confirmed first.
constexpr int32_t ConfirmRows = 1000;

} // namespace

// Does not look at referFlg_, so copying still works while Cut and Paste return at once.
void EntrySheet::Copy()
{
    SpreadConst::CopySelection(grid_);
}

void EntrySheet::Cut()
{
    if (referFlg_)
        return;
    SetBlockDate();
    // Copy has to come before DeleteCells, or the clipboard would receive cells that are already
    // emptied.
    Copy();
    DeleteCells();
}

// Builds the date of a grid row from its first columns, as detailed as the record's input
// interval. With a minute interval, cells 2024, 5, 1, 9 and a blank give "2024/5/1 9:00", because
// a blank time part counts as "00".
QString EntrySheet::CellDateText(int32_t row) const
{
    const int16_t interval = record_->InputInterval();
    auto timePart = [this, row](int32_t col) { return TypeModule::TrimTextOr(CellText(row, col), QStringLiteral("00")); };
    QString text = CellText(row, 1) + QLatin1Char('/') + CellText(row, 2) + QLatin1Char('/') + CellText(row, 3);
    // The hour interval ignores the minute column and writes ":00". An interval matching neither
    // branch leaves the bare date.
    if (interval == IntervalHour)
        text += QLatin1Char(' ') + timePart(4) + QStringLiteral(":00");
    else if (interval >= IntervalMinute)
        text += QLatin1Char(' ') + timePart(4) + QLatin1Char(':') + timePart(5);
    if (interval >= IntervalSecond && kind_.dateCols >= 6)
        text += QLatin1Char(':') + timePart(6);
    return text;
}

// The grid takes the clipboard first; the touched rows are then parsed into the record and shown
// again from it. Grid rows count from 1 and readings from 0, so row r belongs to reading r - 1.
void EntrySheet::Paste()
{
    if (referFlg_)
        return;
    const QString text = QGuiApplication::clipboard()->text();
    // An empty clipboard would fill the block with nothing, emptying readings.
    if (text.isEmpty())
        return;
    // Find must succeed before the record's other methods are used. Kinds with pasteBeforeLookUp
    // run it after the paste instead.
    if (!kind_.pasteBeforeLookUp && !record_->Find())
        return;
    // Text with a single trailing line break is already not one value, and its extent is then
    // measured by ClipExtent.
    const bool oneValue = !text.contains(u'\t') && !text.contains(u'\r') && !text.contains(u'\n');
    if (oneValue) {
        // A block row of -1 means whole columns are selected. The row count then includes the
        // 90000 spare rows, so the question is always asked. Otherwise rows 5 to 1004 make 1000
        // and ask, while 5 to 1003 do not.
        const bool wholeColumns = grid_.SelBlockRow() == -1;
        const int32_t rows = wholeColumns ? grid_.DataRowCnt() + 90000 : grid_.SelBlockRow2() - grid_.SelBlockRow() + 1;
        if (rows >= ConfirmRows
            && MessageBoxes::Show(&owner_,
                                  QStringLiteral("選択範囲の%1行すべてに同じ値を貼り付けます。よろしいですか？").arg(rows),
                                  MessageBoxes::Icon::Question, QMessageBox::Ok | QMessageBox::Cancel,
                                  QMessageBox::Cancel)
                != QMessageBox::Ok) {
            FocusGrid();
            return;
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grid_.SetReDraw(false);
    // Spare rows below the data give a long paste room to land; ResizeRows at the end sets the row
    // count again.
    grid_.SetMaxRows(grid_.DataRowCnt() + 90000);
    SpreadConst::PasteClipboard(grid_);

    // Each exit after this point must go through here: override cursors stack, so a missed restore
    // would leave the wait cursor on.
    auto finish = [this] {
        grid_.SetReDraw(true);
        QApplication::restoreOverrideCursor();
        FocusGrid();
    };
    if (kind_.pasteBeforeLookUp && !record_->Find()) {
        finish();
        return;
    }
    // The block the paste wrote: only its rows and columns go into the readings,
    // so that rows below are never read back from their shown text.
    const int32_t r1 = std::max(grid_.SelBlockRow(), 1);
    const int32_t c1 = std::max(grid_.SelBlockCol(), 1);
    int32_t r2 = grid_.SelBlockRow2();
    int32_t c2 = grid_.SelBlockCol2();
    if (!oneValue) {
        int32_t rows = 0;
        int32_t cells = 0;
        SpreadConst::ClipExtent(text, rows, cells);
        // Three lines of two cells pasted at row 5, column 4 give r2 = 7 and c2 = 5, before both
        // are clipped to the grid.
        r2 = r1 + rows - 1;
        c2 = c1 + cells - 1;
    }
    r2 = std::min(r2, grid_.MaxRows());
    c2 = std::min(c2, kind_.ColCount());

    if (grid_.DataRowCnt() == 0) {
        // Blank cells pasted over every reading.
        for (int32_t i = 0; i < record_->Count(); ++i)
            record_->ClearReading(i);
        record_->Resize(0);
    } else {
        // Derived columns do not count as data, so a row showing nothing else is treated as empty.
        auto rowHasData = [this](int32_t row) {
            for (int32_t c = 1; c <= kind_.ColCount(); ++c)
                if (kind_.columns[size_t(c - 1)].role != EntryColumnRole::Derived && !CellText(row, c).isEmpty())
                    return true;
            return false;
        };
        // Searching upwards finds the last pasted row with data, so trailing blank rows add no
        // readings. With 10 readings and a block over rows 9 to 14 whose last data is in row 12,
        // the record grows to 12.
        int32_t lastWithData = 0;
        for (int32_t r = r2; r >= r1 && lastWithData == 0; --r)
            if (rowHasData(r))
                lastWithData = r;
        if (lastWithData > record_->Count())
            record_->Resize(lastWithData);
        const bool takeDate = c1 <= kind_.dateCols;
        std::vector<bool> takeValue(size_t(kind_.ValueCount()), false);
        // Marks the value columns inside the pasted block. ParseRow gets the text of every value
        // column, with these flags saying which ones to take.
        for (int v = 0; v < kind_.ValueCount(); ++v) {
            const int32_t col = kind_.ValueCol(v);
            takeValue[size_t(v)] = col >= c1 && col <= c2;
        }
        const int32_t commentCol = kind_.CommentCol();
        const bool takeComment = commentCol > 0 && commentCol >= c1 && commentCol <= c2;
        const int32_t last = std::min(r2, record_->Count());
        for (int32_t r = r1; r <= last; ++r) {
            // The whole row is empty here, beyond the pasted columns too, so the entire reading is
            // cleared rather than parsed.
            if (!rowHasData(r)) {
                record_->ClearReading(r - 1);
                continue;
            }
            QStringList values;
            for (int v = 0; v < kind_.ValueCount(); ++v)
                values << CellText(r, kind_.ValueCol(v));
            ParseRow(CellDateText(r), values, commentCol > 0 ? CellText(r, commentCol) : QString(), r - 1, takeDate,
                     takeValue, takeComment);
        }
        for (int32_t r = r1; r <= r2; ++r) {
            if (r <= record_->Count())
                SetRow(r, r - 1);
            else if (rowHasData(r))
                for (int32_t c = 1; c <= kind_.ColCount(); ++c)
                    SetCellText(r, c, QString());
        }
        record_->Resize(0);
    }
    // Rows below the readings that the paste left empty go with the allowance.
    for (int32_t r = record_->Count() + 1; r <= std::min(r2, grid_.MaxRows()); ++r)
        for (int32_t c = c1; c <= c2; ++c)
            if (!CellText(r, c).isEmpty())
                SetCellText(r, c, QString());
    ResizeRows(record_->Count());
    record_->MarkModified();
    // Sorting comes before finish, while redrawing is still off.
    SortByDateIfNeeded();
    finish();
}
