/*
 * Keeps the grid of an entry window and the readings of its record in step. Commands look the
 * record up with Find, change the readings through it, trim empty ones at the end, and then
 * rewrite just the rows affected or refill the whole grid. The Store and Stored helpers, SetRow
 * and RefillFrom do no look-up of their own and rely on the caller having done it. Reading indexes
 * count from 0 and grid rows from 1, so nearly every crossing between the two adds or takes away
 * one.
 */
#include "site/entry/EntrySheet.h"

#include "common/OleDate.h"
#include "common/ProgramSettings.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/GenbaRecord.h"
#include "platform/grid/SpreadGrid.h"
#include "site/entry/PendingEntry.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// The texts 00 to 99, made once: a refill writes millions of date cells, and a
// copy of a shared text costs no allocation where a new one would.
const QString& TwoDigits(int value)
{
    static const std::array<QString, 100> texts = [] {
        std::array<QString, 100> made;
        for (int v = 0; v < 100; ++v) {
            const QChar digits[2] = {QChar(u'0' + v / 10), QChar(u'0' + v % 10)};
            made[size_t(v)] = QString(digits, 2);
        }
        return made;
    }();
    // A negative value shows as "00" and one above 99 by its last two digits, so the index stays
    // inside the table.
    return texts[size_t(value >= 0 ? value % 100 : 0)];
}

// The date `step` interval units after `date`: days keep the time, the finer
// units are counted in whole seconds so that repeated steps do not drift.
double AddIntervalUnits(double date, int16_t interval, int32_t step)
{
    if (interval <= IntervalDay)
        return date + step;
    const double unitSeconds = interval == IntervalHour ? 3600.0 : interval == IntervalMinute ? 60.0 : 1.0;
    // Rounding the start to a whole second first removes the fraction left by earlier divisions:
    // 10:00 plus 3 steps of a minute is 36000 + 180 seconds into the day, exactly 10:03.
    return (std::round(date * 86400.0) + double(step) * unitSeconds) / 86400.0;
}

} // namespace

// The grid and the owner are used by reference and must outlive the sheet; the kind and the record
// are taken over.
EntrySheet::EntrySheet(SpreadGrid& grid, EntryKind kind, std::unique_ptr<EntryRecord> record, QWidget& owner)
    : grid_(grid), kind_(std::move(kind)), record_(std::move(record)), owner_(owner)
{
    connect(&grid_, &SpreadGrid::EditMode, this, &EntrySheet::OnEditMode);
    connect(&grid_, &SpreadGrid::KeyPress, this, &EntrySheet::OnKeyPress);
    connect(&grid_, &SpreadGrid::KeyDown, this, &EntrySheet::OnKeyDown);
    connect(&grid_, &SpreadGrid::LeaveCell, this, &EntrySheet::OnLeaveCell);
    connect(&grid_, &SpreadGrid::MouseDown, this, &EntrySheet::OnMouseDown);
    // Column 0 and row 0 are the headings, so a double click there leaves the arrow-key setting
    // alone.
    connect(&grid_, &SpreadGrid::DblClick, this, [this](int32_t col, int32_t row) {
        if (col > 0 && row > 0)
            grid_.SetArrowsExitEditMode(false);
    });
}

EntrySheet::~EntrySheet() = default;

// Swaps the description only: headings, widths and cell types stay as SetUpGrid last made them
// until it runs again.
void EntrySheet::ReplaceKind(EntryKind kind)
{
    kind_ = std::move(kind);
}

void EntrySheet::SetReferenced(bool referenced)
{
    referFlg_ = referenced;
    if (referenced) {
        // Column -1 with row -1 addresses the whole grid. Passing false only clears the flag and
        // takes no lock off.
        grid_.SetCol(-1);
        grid_.SetRow(-1);
        grid_.SetLock(true);
    }
}

// ---- Grid set-up, rows and refill ----

void EntrySheet::SetUpGrid()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"), font.family()});
    font.setPointSize(9);
    grid_.setFont(font);
    grid_.SetMaxCols(kind_.ColCount());
    // The same size RowAllowance gives for no readings; Refill adjusts it once the count is known.
    grid_.SetMaxRows(1000);
    grid_.SetAutoClipboard(false);
    grid_.SetShadowColor(SpreadConst::HeadingColor);
    grid_.SetLockBackColor(SpreadConst::LockedColor);
    // Column widths in the grid's character units: a digit's width each, plus the cell padding.
    const QFontMetrics metrics(font);
    const int unit = metrics.horizontalAdvance(QLatin1Char('0'));
    // A column of width 3 with digits 7 pixels wide becomes 3 * 7 + 10 = 31 pixels.
    auto pixels = [unit](double width) { return int(std::lround(width * unit)) + 10; };
    grid_.SetColWidth(0, pixels(kind_.rowHeaderWidth));
    for (int32_t c = 1; c <= kind_.ColCount(); ++c) {
        const EntryColumn& column = kind_.columns[size_t(c - 1)];
        grid_.SetColHeaderText(c, 0, column.heading);
        grid_.SetColWidth(c, pixels(column.width));
        grid_.SetColHidden(c, column.hidden);
        SpreadCellType type;
        type.maxLength = column.maxLength;
        grid_.SetCol(c);
        // Row -1 addresses the whole column, so the type and the lock below hold for every row of
        // it.
        grid_.SetRow(-1);
        grid_.SetCellType(type);
        if (column.role == EntryColumnRole::Derived)
            grid_.SetLock(true);
    }
    // The comment takes the width the grid has to spare.
    grid_.SetFillCol(kind_.CommentCol());
}

void EntrySheet::LockByInterval(int16_t interval)
{
    // Hour, minute and second columns finer than the interval take no entry.
    for (int32_t c = 4; c <= kind_.dateCols; ++c) {
        grid_.SetCol(c);
        grid_.SetRow(-1);
        // Columns 4, 5 and 6 need interval 1, 2 and 3. With the hour interval, column 4 gives 1 >
        // 1 and stays open, while column 5 gives 2 > 1 and is locked. Year, month and day are not
        // touched here.
        grid_.SetLock(c - 3 > interval);
    }
}

// 499 readings give 1.499, rounded to 1, so 1000 rows; 500 give 1.5, which goes to the even 2, so
// 2000 rows; 1500 give 2.5, also 2, leaving exactly 500 rows free.
int32_t EntrySheet::RowAllowance(int32_t n)
{
    // Whole thousands, the half going to the even one: at least 500 empty rows stay below.
    return 1000 * int32_t(std::nearbyint(double(n) / 1000.0 + 1.0));
}

void EntrySheet::ResizeRows(int32_t n)
{
    const int32_t rows = RowAllowance(n);
    if (grid_.MaxRows() != rows)
        grid_.SetMaxRows(rows);
}

void EntrySheet::SetRowDate(int32_t row, double date)
{
    // A date that can't be split into parts is shown like a missing one: all its date cells are
    // emptied, so no text of an earlier reading remains.
    const std::optional<DateTimeParts> parts = date != NoDate ? OleDate::ToParts(date) : std::nullopt;
    if (!parts) {
        for (int32_t c = 1; c <= kind_.dateCols; ++c)
            grid_.SetText(c, row, QString());
        return;
    }
    // Made by hand rather than through the date patterns: a refill writes millions of rows.
    const int16_t format = OpenGenba.DateFormat;
    const int64_t day = int64_t(std::floor(date));
    // The year text is kept for the last day and format used, so consecutive readings of one day
    // share it. The format belongs to the test because it can change while the window is open.
    if (day != yearCellDay_ || format != yearCellFormat_) {
        yearCell_ = TypeModule::FormatYearTabCells(format, date, QString(), false).section(QLatin1Char('\t'), 0, 0);
        yearCellDay_ = day;
        yearCellFormat_ = format;
    }
    // Parts finer than the interval are left blank even when the stored date has a time of day.
    const int16_t interval = record_->InputInterval();
    grid_.SetText(1, row, yearCell_);
    grid_.SetText(2, row, TwoDigits(parts->month));
    grid_.SetText(3, row, TwoDigits(parts->day));
    grid_.SetText(4, row, interval >= IntervalHour ? TwoDigits(parts->hour) : QString());
    grid_.SetText(5, row, interval >= IntervalMinute ? TwoDigits(parts->minute) : QString());
    if (kind_.dateCols >= 6)
        grid_.SetText(6, row, interval >= IntervalSecond ? TwoDigits(parts->second) : QString());
}

void EntrySheet::SetRow(int32_t row, int32_t index)
{
    SetRowDate(row, record_->Date(index));
    for (int32_t c = kind_.dateCols + 1; c <= kind_.ColCount(); ++c) {
        const EntryColumn& column = kind_.columns[size_t(c - 1)];
        QString text;
        switch (column.role) {
        case EntryColumnRole::Value:
            text = TypeModule::FormatNumberOrBlank(record_->Value(index, column.valueIndex), MissingValue, 0, 0,
                                                   column.limits.ShownDecimals());
            break;
        case EntryColumnRole::Derived:
            // A kind that supplies no derivedText gets blank derived cells.
            if (kind_.derivedText)
                text = kind_.derivedText(index, column.valueIndex);
            break;
        case EntryColumnRole::Comment:
            text = record_->Comment(index);
            break;
        case EntryColumnRole::Date:
            break;
        }
        grid_.SetText(c, row, text);
    }
}

// Clears every text before the look-up, so an instrument that is gone leaves an empty grid. Rows
// are resized before they are written, as the readings may outnumber the present rows. The active
// cell is then put on the last reading, so callers that want another cell must activate it
// afterwards.
void EntrySheet::Refill()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SpreadConst::ClearAllText(grid_);
    grid_.SetReDraw(false);
    int32_t count = 0;
    if (record_->Find()) {
        count = record_->Count();
        ResizeRows(count);
        for (int32_t i = 0; i < count; ++i)
            SetRow(i + 1, i);
    }
    grid_.SetReDraw(true);
    if (count > 0)
        ShowLastReading();
    QApplication::restoreOverrideCursor();
}

// Unlike ScrollToLastReading, which it uses, this also makes the last reading's year cell the
// active one.
void EntrySheet::ShowLastReading()
{
    ScrollToLastReading();
    if (!record_->Find() || record_->Count() <= 0)
        return;
    grid_.SetRow(record_->Count());
    grid_.SetCol(1);
    grid_.SetAction(SpreadActionActiveCell);
}

void EntrySheet::ScrollToLastReading()
{
    if (!record_->Find())
        return;
    const int32_t count = record_->Count();
    if (count <= 0)
        return;
    // From the top, so that a short series shows whole once the grid has its height.
    grid_.ShowCell(1, 1, 0);
    // Aims ten rows past the end, to leave room for new entries: with 40 readings row 50 is
    // brought into view, or the grid's last row if that comes first.
    grid_.ShowCell(1, std::min(count + 10, grid_.MaxRows()), -1);
    // Comes last, so the active cell ends up in view even when it is far from the last reading.
    if (grid_.ActiveRow() >= 1 && grid_.ActiveCol() >= 1)
        grid_.ShowCell(grid_.ActiveCol(), grid_.ActiveRow(), -1);
}

// Rewrites the rows from reading `index` on after the record has shrunk; `oldCount` is the count
// before that. The caller must have found the record already.
void EntrySheet::RefillFrom(int32_t index, int32_t oldCount)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grid_.SetReDraw(false);
    const int32_t count = record_->Count();
    for (int32_t i = std::max(index, 0); i < count; ++i)
        SetRow(i + 1, i);
    const int32_t lastRow = std::min(oldCount, grid_.MaxRows());
    // The rows between the new and the old count still show readings that are gone. With 100
    // before and 90 now, rows 91 to 100 are cleared, before ResizeRows may take rows away.
    if (lastRow > count) {
        grid_.SetCol(1);
        grid_.SetRow(count + 1);
        grid_.SetCol2(kind_.ColCount());
        grid_.SetRow2(lastRow);
        grid_.SetBlockMode(true);
        grid_.SetAction(SpreadActionClear);
        // Block mode has to go off again, or later cell calls would work on the range instead of
        // one cell.
        grid_.SetBlockMode(false);
    }
    ResizeRows(count);
    grid_.SetReDraw(true);
    QApplication::restoreOverrideCursor();
}

int16_t EntrySheet::EnterDirection() const
{
    const int k = kind_.enterKind;
    // A kind code outside the settings table moves along the row.
    return k >= 0 && k < ProgramSettingsRecord::EnterDirectionCount ? ProgramSettings.EnterDirection[size_t(k)] : 1;
}

void EntrySheet::MoveAfterEnter(int16_t direction)
{
    if (!record_->Find() || (direction != 0 && direction != 1))
        return;
    const int32_t col = grid_.ActiveCol();
    if (col < 1 || col > kind_.ColCount())
        return;
    const int16_t interval = record_->InputInterval();
    // The column and interval are read once before moving, because the steps are relative to the
    // cell where Enter was pressed.
    const std::vector<EntryStep> steps = kind_.enterSteps ? kind_.enterSteps(kind_, direction, col, interval)
                                                          : DefaultEnterSteps(kind_, direction, col, interval);
    for (EntryStep step : steps) {
        if (step == EntryStep::Left)
            SpreadConst::MoveActiveColLeft(grid_);
        else if (step == EntryStep::Right)
            SpreadConst::MoveActiveColRight(grid_);
        else
            SpreadConst::MoveActiveRowDown(grid_);
    }
}

// ---- Cell helpers ----

QString EntrySheet::CellText(int32_t row, int32_t col) const
{
    QString text;
    grid_.GetText(col, row, text);
    return text;
}

void EntrySheet::SetCellText(int32_t row, int32_t col, const QString& text)
{
    grid_.SetText(col, row, text);
}

void EntrySheet::Activate(int32_t row, int32_t col)
{
    grid_.SetRow(row);
    grid_.SetCol(col);
    grid_.SetAction(SpreadActionActiveCell);
}

void EntrySheet::FocusGrid()
{
    SpreadConst::FocusIfEnabled(grid_);
}

void EntrySheet::Refuse(const QString& text, bool warningIcon)
{
    PendingEntry::Refuse(&owner_, text, warningIcon ? MessageBoxes::Icon::Warning : MessageBoxes::Icon::None);
}

int32_t EntrySheet::Slot() const
{
    // A window without a "Tag", or with one that is no number, answers 0.
    return owner_.property("Tag").toString().toInt();
}

void EntrySheet::StoreField(int32_t row, bool empty, const std::function<void(int32_t index)>& set)
{
    // `row` counts from 1. An empty entry below the last reading stores nothing, so clearing blank
    // rows never lengthens the record.
    if (row - 1 < record_->Count()) {
        set(row - 1);
        if (empty)
            record_->Resize(row); // drops the readings left empty at the end
    } else if (!empty) {
        // Growing comes first, since the reading must exist before it can be set. An entry in row
        // 8 of a record of 5 makes 8 readings, the two between them empty.
        record_->Resize(row);
        set(row - 1);
    }
}

void EntrySheet::StoreDate(int32_t row, double date)
{
    StoreField(row, date == NoDate, [&](int32_t i) { record_->SetDate(i, date); });
}

void EntrySheet::StoreValue(int32_t row, int v, double value)
{
    StoreField(row, value == MissingValue, [&](int32_t i) { record_->SetValue(i, v, value); });
}

void EntrySheet::StoreComment(int32_t row, const QString& text)
{
    StoreField(row, text.isEmpty(), [&](int32_t i) { record_->SetComment(i, text); });
}

double EntrySheet::StoredDate(int32_t row) const
{
    // Rows below the last reading are ordinary grid rows without a reading, so they answer
    // "missing" instead of reaching past the record.
    return row >= 1 && row - 1 < record_->Count() ? record_->Date(row - 1) : NoDate;
}

double EntrySheet::StoredValue(int32_t row, int v) const
{
    return row >= 1 && row - 1 < record_->Count() ? record_->Value(row - 1, v) : MissingValue;
}

QString EntrySheet::StoredComment(int32_t row) const
{
    return row >= 1 && row - 1 < record_->Count() ? record_->Comment(row - 1) : QString();
}

// ---- Date order ----

int32_t EntrySheet::KeepDateOrder(int32_t index)
{
    const int32_t count = record_->Count();
    const double date = record_->Date(index);
    if (date == NoDate || index < 0 || index >= count)
        return index;
    int32_t target = index;
    // Up past the dated readings later than it...
    for (int32_t i = index - 1; i >= 0; --i) {
        const double d = record_->Date(i);
        if (d == NoDate)
            continue;
        // Only a strictly later date is passed, so a reading stays below those of equal date. With
        // dates 1, 5, 3 the last one passes 5, stops at 1 and goes to index 1. Undated readings
        // are stepped over without becoming the target themselves.
        if (d > date)
            target = i;
        else
            break;
    }
    if (target == index) {
        // ...or down past the dated readings not later than it.
        for (int32_t i = index + 1; i < count; ++i) {
            const double d = record_->Date(i);
            if (d == NoDate)
                continue;
            // The walk down ends at the first dated reading whose date is equal or later.
            if (d < date)
                target = i;
            else
                break;
        }
    }
    if (target == index)
        return index;
    // Moving shifts only the readings between the two positions, so rewriting that span of rows is
    // enough. The caller gets the new index, to follow the reading there.
    record_->MoveReading(index, target);
    for (int32_t i = std::min(index, target); i <= std::max(index, target); ++i)
        SetRow(i + 1, i);
    return target;
}

bool EntrySheet::SortByDateIfNeeded()
{
    const int32_t count = record_->Count();
    double last = -std::numeric_limits<double>::infinity();
    bool ordered = true;
    for (int32_t i = 0; i < count && ordered; ++i) {
        const double d = record_->Date(i);
        if (d == NoDate)
            continue;
        // Equal neighbours count as ordered; the loop ends at the first date that steps back.
        ordered = d >= last;
        last = d;
    }
    if (ordered)
        return false;
    // An undated reading keeps to the dated one above it.
    std::vector<double> keys(static_cast<size_t>(count));
    // Undated readings above the first dated one keep minus infinity and so stay at the top.
    double carried = -std::numeric_limits<double>::infinity();
    for (int32_t i = 0; i < count; ++i) {
        const double d = record_->Date(i);
        if (d != NoDate)
            carried = d;
        keys[size_t(i)] = carried;
    }
    std::vector<int32_t> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // The sort must be stable, or undated readings could change places with the dated one whose
    // key they share. Dates 5, none, 3 give keys 5, 5, 3 and the order 2, 0, 1.
    std::stable_sort(order.begin(), order.end(), [&keys](int32_t a, int32_t b) { return keys[size_t(a)] < keys[size_t(b)]; });
    // Taken before Refill, which moves the active cell to the last reading.
    const int32_t activeIndex = grid_.ActiveRow() - 1;
    const int32_t activeCol = grid_.ActiveCol();
    record_->Reorder(order);
    Refill();
    // The active cell stays on the reading it was on.
    const auto it = std::find(order.begin(), order.end(), activeIndex);
    // The position k at which the old index stands in `order` is its new index, hence row k + 1.
    // If the cell was on a row without a reading, nothing is found and it stays where Refill put
    // it.
    if (it != order.end())
        Activate(int32_t(it - order.begin()) + 1, activeCol);
    return true;
}

// ---- Commands ----

void EntrySheet::FillDates(int32_t step)
{
    if (!record_->Find())
        return;
    int32_t first = grid_.SelBlockRow();
    int32_t last = grid_.SelBlockRow2();
    // A block row of -1 means whole columns are selected, so the filling covers every grid row.
    if (first == -1) {
        first = 1;
        last = grid_.MaxRows();
    }
    // A first row more than one below the last reading is refused before anything grows,
    // so that no run of empty readings is made above the filled dates.
    if (first - 1 > record_->Count())
        return;
    // All selected rows get readings up front so that the dates can be set by index; those left
    // empty are trimmed below.
    if (record_->Count() < last) {
        record_->Resize(last);
        ResizeRows(record_->Count());
    }
    const int16_t interval = record_->InputInterval();
    double date = record_->Date(first - 1);
    bool written = false;
    // A date already in the first row is kept and counted from. Otherwise the row above supplies
    // it, or the site's start date when that has none: with row 3 on 10 May, the day interval and
    // step 2, rows 4 to 6 get 12, 14 and 16 May.
    if (date == NoDate) {
        const double previous = first > 1 ? record_->Date(first - 2) : NoDate;
        date = previous != NoDate ? AddIntervalUnits(previous, interval, step) : OpenGenba.StartDate;
        if (date != NoDate && std::floor(date) <= LastValidDay) {
            record_->SetDate(first - 1, date);
            SetRowDate(first, date);
            written = true;
        }
    } else {
        written = true;
    }
    if (written) {
        // Dates already standing in the selected rows are overwritten, up to the last valid day.
        for (int32_t row = first + 1; row <= last; ++row) {
            date = AddIntervalUnits(date, interval, step);
            if (std::floor(date) > LastValidDay)
                break;
            record_->SetDate(row - 1, date);
            SetRowDate(row, date);
        }
        record_->MarkModified();
    }
    // Readings grown for the rows the filling did not reach go again.
    record_->Resize(0);
    ResizeRows(record_->Count());
    for (int32_t row = record_->Count() + 1; row <= std::min(last, grid_.MaxRows()); ++row)
        SetRowDate(row, NoDate);
    if (written)
        SortByDateIfNeeded();
    FocusGrid();
}

int32_t EntrySheet::FindRowByDate(double date, bool atOrBefore)
{
    if (!record_->Find())
        return -1;
    const int32_t count = record_->Count();
    for (int32_t i = 0; i < count; ++i) {
        const double d = record_->Date(i);
        if (d == NoDate)
            continue; // earlier than any date
        if (TypeModule::IsNearlyEqual(d, date, 1e-6))
            return i;
        if (d > date)
            return atOrBefore ? i - 1 : i;
    }
    return -1;
}

double EntrySheet::LastDate()
{
    if (record_->Find()) {
        const int32_t count = record_->Count();
        if (count > 0 && record_->Date(count - 1) != NoDate)
            return record_->Date(count - 1);
    }
    return OpenGenba.StartDate;
}

void EntrySheet::DeleteRange(double from, double to)
{
    if (!record_->Find() || record_->Count() == 0)
        return;
    const int32_t count = record_->Count();
    const int32_t b = FindRowByDate(from, false);
    int32_t c = FindRowByDate(to, true);
    if (c == -1 && b >= 0) {
        // No reading later than the end: the range runs to the last dated reading.
        for (int32_t i = count - 1; i >= 0; --i) {
            if (record_->Date(i) != NoDate) {
                c = i;
                break;
            }
        }
    }
    if (b >= 0 && c >= b) {
        const int32_t removed = c - b + 1;
        for (int32_t i = c + 1; i < count; ++i)
            record_->CopyReading(i, i - removed);
        for (int32_t i = count - removed; i < count; ++i)
            record_->ClearReading(i);
        record_->Resize(0);
        record_->MarkModified();
        // The rows above the range still show their readings: on a long record
        // rewriting them all would cost as much as opening the window.
        RefillFrom(b, count);
        Activate(b + 1, 1);
        return;
    }
    if (!kind_.emptyRangeRefills)
        return;
    record_->MarkModified();
    Refill();
    if (b >= 0)
        Activate(b + 1, 1);
}

void EntrySheet::GoToDate(double date)
{
    const int32_t index = FindRowByDate(date, false);
    if (index != -1)
        SpreadConst::ActivateCell(grid_, index + 1, 1);
}
