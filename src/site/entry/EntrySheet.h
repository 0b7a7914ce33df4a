#pragma once

// The shared core of the data-entry windows: one instrument's readings in a
// SpreadGrid, one reading a row (reading i in row i + 1), kept in step with
// the record as the user types, pastes, fills, inserts, deletes and clears.
// A kind supplies its EntryKind (columns, limits, codes) and an EntryRecord
// adapter; EntryForm builds the window around it. Every operation looks the
// record up again first and does nothing when it is gone.

#include "site/entry/EntryKind.h"
#include "site/entry/EntryRecord.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class SpreadGrid;
class QWidget;

class EntrySheet : public QObject {
    Q_OBJECT
public:
    // Binds the grid's events; `owner` parents the messages and names the slot
    // (its "Tag" property) to the edit pop-up.
    EntrySheet(SpreadGrid& grid, EntryKind kind, std::unique_ptr<EntryRecord> record, QWidget& owner);
    ~EntrySheet() override;

    SpreadGrid& Grid() const { return grid_; }
    const EntryKind& Kind() const { return kind_; }
    EntryRecord& Record() const { return *record_; }
    // A kind whose limits follow the record replaces its description.
    void ReplaceKind(EntryKind kind);

    // Read-only: an instrument of another site. Locks every cell.
    bool ReferFlg() const { return referFlg_; }
    void SetReferenced(bool referenced);

    // ---- Grid set-up, rows and refill ----

    // Columns, headings, widths, colours and the design row count.
    void SetUpGrid();
    // Locks the time columns finer than the interval, and the derived ones.
    void LockByInterval(int16_t interval);
    // Rebuilds every row from the record; the last reading ends active.
    void Refill();
    // Scrolls so that the last reading shows with empty rows below it, rows
    // from the first on while they fit, and makes it active.
    void ShowLastReading();
    // The same scroll, the active cell staying where it is (and in view).
    void ScrollToLastReading();
    // The date cells of a row; empty cells for NoDate.
    void SetRowDate(int32_t row, double date);
    // Writes reading `index` of the record into grid row `row`.
    void SetRow(int32_t row, int32_t index);
    // The grid's row count for n readings, changed only when it differs.
    void ResizeRows(int32_t n);
    static int32_t RowAllowance(int32_t n);
    // The Enter direction kept for this kind (0 down the column, 1 along the row).
    int16_t EnterDirection() const;
    void MoveAfterEnter(int16_t direction);

    // ---- Cell entry ----

    bool Editing() const { return editFlg_; }
    // The check of a cell that left edit mode.
    void CheckCell(int32_t col, int32_t row);
    // The check of a row's date after one of its date cells was edited; true
    // when the stored date of the row's reading changed.
    bool CheckDate(int32_t row, int32_t col);
    // Takes the texts of one pasted row into reading `index`: the date text,
    // one text per value (empty or dropped: the value stays) and the comment.
    // `takeDate`, `takeValue` and `takeComment` say which the paste touched.
    void ParseRow(QString dateText, const QStringList& valueTexts, const QString& comment, int32_t index,
                  bool takeDate, const std::vector<bool>& takeValue, bool takeComment);

    // ---- Commands ----

    // 代入する: dates at `step` interval units over the selected rows.
    void FillDates(int32_t step);
    // The first reading at or after the date (atOrBefore false); or the reading
    // at the date, else the one before the first later one (true). -1: none.
    int32_t FindRowByDate(double date, bool atOrBefore);
    // The last reading's date, or the site's start date.
    double LastDate();
    // Removes the readings dated from `from` to `to` and refills.
    void DeleteRange(double from, double to);
    // 指定日に移動: the first reading at or after the date becomes active.
    void GoToDate(double date);

    // ---- Blocks ----

    // Widens the selection over whole dates (whole rows stay).
    void SetBlockDate();
    // The selection as an explicit block bounded by `count`, widened over whole dates.
    void SetBlock(int32_t count, int32_t& row, int32_t& col, int32_t& row2, int32_t& col2);
    // Clears the selected block's values in the grid and the readings.
    void DeleteCells();
    // 値のクリア: asks first for more than one cell.
    void ClearCells();
    // 削除: deletes the block, the cells below moving up.
    void DeleteWithShift();
    // 挿入: inserts empty cells, the cells below moving down.
    void InsertWithShift();
    // 範囲指定: copies or deletes the readings of a date range.
    void RangeCommand();

    // ---- Clipboard ----

    void Copy();
    void Cut();
    void Paste();

signals:
    // The active cell moved into (true) or out of (false) the date columns.
    void FillControlsEnabled(bool enabled);

private:
    void OnEditMode(int32_t col, int32_t row, int mode, bool changeMade);
    void OnKeyPress(int& keyAscii);
    void OnKeyDown(int& keyCode, int shift);
    void OnLeaveCell(int32_t col, int32_t row, int32_t newCol, int32_t newRow, bool& cancel);
    void OnMouseDown(int button, int shift, int x, int y);

    QString CellText(int32_t row, int32_t col) const;
    void SetCellText(int32_t row, int32_t col, const QString& text);
    void Activate(int32_t row, int32_t col);
    void FocusGrid();
    // Tells why a typed cell was refused.
    void Refuse(const QString& text, bool warningIcon);
    // Stores one cell into reading row - 1, growing or trimming the readings.
    void StoreDate(int32_t row, double date);
    void StoreValue(int32_t row, int v, double value);
    void StoreComment(int32_t row, const QString& text);
    // What reading row - 1 holds; NoDate, MissingValue or empty beyond the readings.
    double StoredDate(int32_t row) const;
    double StoredValue(int32_t row, int v) const;
    QString StoredComment(int32_t row) const;
    // Sets a field of reading row - 1 through `set`: a reading beyond the last
    // is added unless the field is `empty`; emptied ones at the end are dropped.
    void StoreField(int32_t row, bool empty, const std::function<void(int32_t index)>& set);
    // Rewrites the rows of readings `index` onwards and empties the rows up to
    // `oldCount` that no reading reaches any longer; the rows above stay.
    void RefillFrom(int32_t index, int32_t oldCount);
    // Puts reading `index` back among the dated readings in date order after its
    // date changed; the rows between are rewritten. Its new index.
    int32_t KeepDateOrder(int32_t index);
    // After a block change: sorts the readings by date when out of order,
    // undated readings keeping their place after the dated one above them.
    // True when the order changed (the grid was refilled).
    bool SortByDateIfNeeded();
    void CheckValueCell(int32_t col, int32_t row);
    void CheckCommentCell(int32_t col, int32_t row);
    // Column flags of a block for the shifting commands.
    std::vector<bool> BlockFlags(int32_t col, int32_t col2) const;
    void EmptyFlaggedFields(int32_t index, const std::vector<bool>& flags);
    void CopyFlaggedFields(int32_t from, int32_t to, const std::vector<bool>& flags);
    bool DateFlagged(const std::vector<bool>& flags) const;
    QString CellDateText(int32_t row) const;
    int32_t Slot() const;

    SpreadGrid& grid_;
    EntryKind kind_;
    std::unique_ptr<EntryRecord> record_;
    QWidget& owner_;
    bool referFlg_ = false;
    bool editFlg_ = false;
    bool returnFlg_ = false;
    QString oldText_;
    // The year cell of the day written last, kept across a refill's rows.
    QString yearCell_;
    int64_t yearCellDay_ = INT64_MIN;
    int16_t yearCellFormat_ = 0;
};
