/*
 * Keeps the water gauges of the open site: finds them by name, finds readings by date, edits
 * single cells and adds or removes gauges. WaterRecords and OpenGenba.NameList[KindWater] run in
 * parallel, so a row number means the same gauge in both and both must change together. While
 * FileModule::LoadDynaActive is set, the date lookups first bring a gauge's readings into memory.
 * The cell setters do not mark the record; that is left to MarkWaterModified.
 */
#include "instruments/water/WaterModule.h"

#include "common/OleDate.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "platform/MessageBoxes.h"
#include "site/EditFormSlots.h"
#include "site/InstrumentHooks.h"

#include <QDate>
#include <QDateTime>
#include <QWidget>

#include <cmath>

namespace {

bool IsWaterIndex(int32_t index)
{
    return index >= 0 && size_t(index) < WaterModule::WaterRecords.size();
}

// Dates are doubles and the same moment can differ in its last digits, so they are never compared
// for equality; a difference of exactly the tolerance counts as another date.
bool IsSameWaterDate(double a, double b)
{
    return std::fabs(a - b) < WaterModule::DateTolerance;
}

// Whether the dated readings stand in ascending date order (undated ones may lie anywhere).
bool AreWaterDatesOrdered(const WaterGaugeRecord& record)
{
    double previous = NoDate;
    for (const ObservationPoint& point : record.Points) {
        if (point.date == NoDate)
            continue;
        // Equal dates pass as ordered.
        if (previous != NoDate && point.date < previous)
            return false;
        previous = point.date;
    }
    return true;
}

// Both ends are included. A range with `to` below `from` is empty and gives -1, which covers a
// gauge without readings.
int32_t ScanWaterDates(int32_t index, double date, int32_t from, int32_t to)
{
    for (int32_t i = from; i <= to; ++i)
        if (IsSameWaterDate(WaterModule::GetWaterPointDate(index, i), date))
            return i;
    return -1;
}

enum class WaterCellField { None, Date, Value, Remark };

// Goes by the entry grid's columns. Columns 7 and 8 are calculated there, so they take no input
// and map to None.
WaterCellField WaterFieldOfColumn(int32_t column)
{
    if (column >= 1 && column <= 5)
        return WaterCellField::Date;
    if (column == 6)
        return WaterCellField::Value;
    if (column == 9)
        return WaterCellField::Remark;
    return WaterCellField::None;
}

// Takes a date-time, a date (as its midnight) or a plain number, which is used unchanged as the
// serial date. Anything else, infinities included, becomes NoDate, which SetWaterCell treats as an
// emptied cell.
double WaterCellDate(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return OleDate::FromQDateTime(value.toDateTime()).value_or(NoDate);
    if (value.typeId() == QMetaType::QDate)
        return OleDate::FromQDateTime(value.toDate().startOfDay()).value_or(NoDate);
    bool ok = false;
    const double date = value.toDouble(&ok);
    return ok && std::isfinite(date) ? date : NoDate;
}

double WaterCellNumber(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? number : MissingValue;
}

} // namespace

namespace WaterModule {

// The match is case-sensitive. With `load` set, -1 can also mean that the gauge exists but its
// readings could not be loaded; without it the index says nothing about Points being filled.
int32_t FindWaterGauge(const QString& name, bool load)
{
    for (size_t i = 0; i < WaterRecords.size(); ++i) {
        if (WaterRecords[i].Header.Name != name)
            continue;
        if (load && !EnsureWaterLoaded(int32_t(i)))
            return -1;
        return int32_t(i);
    }
    return -1;
}

double GetWaterPointDate(int32_t index, int32_t i)
{
    if (!IsWaterIndex(index) || i < 0)
        return NoDate;
    if (FileModule::LoadDynaActive && !EnsureWaterLoaded(index))
        return NoDate;
    const WaterGaugeRecord& record = WaterRecords[size_t(index)];
    if (i >= record.PointCount || size_t(i) >= record.Points.size())
        return NoDate;
    return record.Points[size_t(i)].date;
}

// Short gauges are scanned whole. From 100 readings on, 50 at each end are tried first, then the
// dated part is bisected down to a short stretch and scanned. Gives -1 for NoDate, a bad index or
// no match.
int32_t FindWaterPointAtDate(double date, int32_t index)
{
    if (!IsWaterIndex(index) || date == NoDate)
        return -1;
    if (FileModule::LoadDynaActive && !EnsureWaterLoaded(index))
        return -1;
    const WaterGaugeRecord& record = WaterRecords[size_t(index)];
    const int32_t n = std::min<int32_t>(record.PointCount, int32_t(record.Points.size()));
    if (n < 100)
        return ScanWaterDates(index, date, 0, n - 1);

    // With at least 100 readings the two runs of 50 cannot overlap.
    for (int32_t k = 0; k < 50; ++k) {
        if (IsSameWaterDate(GetWaterPointDate(index, k), date))
            return k;
        if (IsSameWaterDate(GetWaterPointDate(index, n - 1 - k), date))
            return n - 1 - k;
    }

    // Undated readings cannot be compared, so both limits are moved inwards to dated ones. If none
    // is dated, the limits cross and nothing is found.
    int32_t lo = 0;
    while (lo < n && GetWaterPointDate(index, lo) == NoDate)
        ++lo;
    int32_t hi = n - 1;
    while (hi >= 0 && GetWaterPointDate(index, hi) == NoDate)
        --hi;
    int32_t previousWidth = n - 1;
    while (hi - lo > 10) {
        int32_t mid = int32_t(std::lrint((double(lo) + double(hi)) / 2.0)); // halves to even
        // hi is dated, so the step past undated readings ends at hi at the latest.
        while (mid < hi && GetWaterPointDate(index, mid) == NoDate)
            ++mid;
        // The limit that moves lands on `mid` itself, so a reading there stays within the stretch
        // scanned afterwards.
        if (GetWaterPointDate(index, mid) > date)
            hi = mid;
        else
            lo = mid;
        // When the step past undated readings ends at `hi` and its date is later, `hi` stays where
        // it was. Without this stop the loop would never end.
        if (hi - lo == previousWidth)
            break;
        previousWidth = hi - lo;
    }
    const int32_t found = ScanWaterDates(index, date, std::max(lo, 0), std::min(hi, n - 1));
    if (found >= 0)
        return found;
    // Bisection needs ascending dates; readings out of order are searched whole.
    if (!AreWaterDatesOrdered(record))
        return ScanWaterDates(index, date, 0, n - 1);
    return -1;
}

// Takes the minimum and maximum instead of the two end readings, so it also holds for unordered
// dates. Both stay NoDate when no dated reading is available.
void GetWaterDataTerm(int32_t index, double& first, double& last)
{
    first = NoDate;
    last = NoDate;
    if (!IsWaterIndex(index))
        return;
    if (FileModule::LoadDynaActive && !EnsureWaterLoaded(index))
        return;
    const WaterGaugeRecord& record = WaterRecords[size_t(index)];
    const size_t n = std::min(size_t(std::max(record.PointCount, 0)), record.Points.size());
    for (size_t i = 0; i < n; ++i) {
        const double date = record.Points[i].date;
        if (date == NoDate)
            continue;
        if (first == NoDate) {
            first = last = date;
        } else {
            first = std::min(first, date);
            last = std::max(last, date);
        }
    }
}

// Grows to `n`, or otherwise trims blank readings off the end. It never cuts down to `n`: with 5
// readings of which the last two are blank, any `n` up to 5 leaves 3.
void ResizeWaterPoints(WaterGaugeRecord& record, int32_t n)
{
    record.Points.resize(size_t(std::max(record.PointCount, 0)));
    if (record.PointCount < n) {
        record.Points.resize(size_t(n)); // new readings are cleared
        record.PointCount = n;
        return;
    }
    int32_t last = record.PointCount - 1;
    while (last >= 0 && record.Points[size_t(last)].IsBlank())
        --last;
    record.Points.resize(size_t(last + 1));
    record.PointCount = last + 1;
}

// Writes one cell given by grid row and column, both from 1. The input is converted first and the
// record touched only afterwards. Dates are not sorted here.
void SetWaterCell(WaterGaugeRecord& record, int32_t row, int32_t column, const QVariant& value)
{
    const WaterCellField field = WaterFieldOfColumn(column);
    if (field == WaterCellField::None || row < 1)
        return;
    if (record.Points.size() != size_t(std::max(record.PointCount, 0)))
        return; // the readings are not in memory

    double date = NoDate;
    double number = MissingValue;
    QString remark;
    bool empty = false;
    switch (field) {
    case WaterCellField::Date:
        date = WaterCellDate(value);
        empty = date == NoDate;
        break;
    case WaterCellField::Value:
        number = WaterCellNumber(value);
        empty = number == MissingValue;
        // The cell holds the entered value, the record the value without the pipe: 3.0 over a pipe
        // of 0.5 is stored as 2.5.
        if (!empty)
            number -= record.Header.PipeHeight;
        break;
    case WaterCellField::Remark:
        remark = value.toString();
        empty = remark.isEmpty();
        break;
    case WaterCellField::None:
        break;
    }

    const int32_t i = row - 1;
    if (i >= record.PointCount) {
        // Clearing a cell below the last reading must not create blank readings up to that row.
        if (empty)
            return;
        ResizeWaterPoints(record, row);
    }
    // Taken only after the resize, which may move the readings in memory.
    ObservationPoint& point = record.Points[size_t(i)];
    switch (field) {
    case WaterCellField::Date:
        point.date = date;
        break;
    case WaterCellField::Value:
        point.value = number;
        break;
    case WaterCellField::Remark:
        point.remark = remark;
        break;
    case WaterCellField::None:
        break;
    }
    // The row exists by now, so this call cannot grow; it trims the end if the clearing left blank
    // readings there.
    if (empty)
        ResizeWaterPoints(record, row);
}

// Moves just the last reading back to its place by date, so the others must already be in order.
// The answer is that reading's place counted from 0, or -1 when there are none or they are not in
// memory.
int32_t SetWaterCellSorted(WaterGaugeRecord& record, int32_t row, int32_t column, const QVariant& value)
{
    SetWaterCell(record, row, column, value);
    if (record.PointCount <= 0 || record.Points.size() != size_t(record.PointCount))
        return -1;
    size_t i = size_t(record.PointCount - 1);
    // The strict comparison stops at an equal date, so the later entry stays behind the earlier
    // one.
    while (i > 0 && record.Points[i - 1].date > record.Points[i].date) {
        std::swap(record.Points[i - 1], record.Points[i]);
        --i;
    }
    return int32_t(i);
}

// The level option and the XML settings survive; readings, memo, path and flags return to their
// defaults. The kept fields are moved out before the record is overwritten.
void ClearWaterRecord(WaterGaugeRecord& record)
{
    WaterGaugeRecord cleared;
    InstModule::ClearInstHeader(cleared.Header);
    cleared.PipeType = record.PipeType;
    cleared.XmlHeader = std::move(record.XmlHeader);
    cleared.XmlWater = std::move(record.XmlWater);
    record = std::move(cleared);
}

void CopyWaterRecord(WaterGaugeRecord& destination, const WaterGaugeRecord& source)
{
    destination = source;
}

int32_t NewWaterGauge(const QString& name)
{
    QStringList& names = OpenGenba.NameList[KindWater];
    // Brings the table to the length of the name list, so the record pushed below gets the same
    // row as its name. Growing the table can move the records, so earlier pointers to them no
    // longer hold.
    WaterRecords.resize(size_t(names.size()));
    WaterGaugeRecord record;
    InstModule::ClearInstHeader(record.Header);
    record.Header.Name = name;
    // Whole in memory from the start: once a save has given the gauge its file,
    // later lookups must not read that file back over later edits.
    record.Loaded = true;
    WaterRecords.push_back(std::move(record));
    names.append(name);
    return int32_t(names.size() - 1);
}

// The lookup loads the readings, so a gauge that cannot be loaded is not removed and gives false,
// like an unknown name.
bool RemoveWaterGauge(const QString& name)
{
    const int32_t index = FindWaterGauge(name, true);
    if (index < 0)
        return false;
    RemoveWaterRow(index);
    const int32_t slot = FindWaterWindow(name);
    if (slot >= 0) {
        auto& table = EditFormSlots::Table(EditFormKind::Water);
        if (QWidget* window = table[size_t(slot - 1)].Window)
            window->close();
        FreeWaterWindow(slot);
    }
    return true;
}

// Name and record are each checked against their own length, as one may be shorter than the other.
// Later gauges move up one row, so indexes kept by callers go stale.
void RemoveWaterRow(int32_t position)
{
    QStringList& names = OpenGenba.NameList[KindWater];
    if (position >= 0 && position < names.size())
        names.removeAt(position);
    if (IsWaterIndex(position))
        WaterRecords.erase(WaterRecords.begin() + position);
}

// Answers true when the name is taken, after telling the user, and false when it is free. Case is
// ignored, and `index` is the gauge's own row, so keeping its own name is no clash; -1 exempts
// none.
bool CheckWaterNameUnique(const QString& name, int32_t index)
{
    const QStringList& names = OpenGenba.NameList[KindWater];
    const QString upper = name.toUpper();
    for (int32_t i = 0; i < names.size(); ++i) {
        if (i == index || names.at(i).toUpper() != upper)
            continue;
        MessageBoxes::Show(nullptr, QStringLiteral("この呼称はすでに存在するので使用できません。"),
                           MessageBoxes::Icon::Warning);
        return true;
    }
    return false;
}

// To be called after each change of stored data: it flags the record as unsaved and edited, asks
// for recalculation by the instrument's name and marks the site as changed. The hook may be unset,
// so it is tested first.
void MarkWaterModified(WaterGaugeRecord& record)
{
    record.Unsaved = true;
    record.WindowEdited = true;
    if (InstrumentHooks::SetRecalcNeedByKeiki)
        InstrumentHooks::SetRecalcNeedByKeiki(KindWater, record.Header.Name);
    GenbaModule::SetGenbaChanged();
}

} // namespace WaterModule
