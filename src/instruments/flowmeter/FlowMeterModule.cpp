/*
 * Keeps the table of flow meters and moves their records between memory and data files. The table
 * runs parallel to the site's name list and has one cleared spare entry at its end, so adding and
 * removing must change both together. At site opening a record may be read only as far as its
 * reading count; EnsureFlowMeterLoaded fetches the readings when a lookup needs them. Reads work
 * on a copy and writes on a separate buffer, so a failure leaves the record and the output as they
 * were.
 */
#include "instruments/flowmeter/FlowMeterModule.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "common/MathModule.h"
#include "common/Values.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "files/ObservationPointIO.h"
#include "files/SafeFile.h"
#include "files/WorkFolder.h"
#include "platform/MessageBoxes.h"
#include "site/EditFormSlots.h"
#include "site/InstrumentHooks.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The smallest reading on disk: date, value and an empty remark's length.
constexpr qsizetype FlowMinReadingBytes = 8 + 8 + 2;

// Files older than this hold the readings the older way and are rewritten at
// the next save.
constexpr char FlowOldDataFormatBefore[] = "5.90.000";

QStringList& FlowMeterNames()
{
    return OpenGenba.NameList[KindFlowMeter];
}

int32_t FlowMeterCount()
{
    return OpenGenba.Count(KindFlowMeter);
}

// Checks against both the gauge count and the table size, so the spare entry is never handed out
// even though it exists in the table.
FlowMeterGaugeRecord* FlowMeterEntry(int32_t index)
{
    auto& table = FlowMeterModule::FlowMeterTable;
    if (index < 0 || index >= FlowMeterCount() || size_t(index) >= table.size())
        return nullptr;
    return &table[size_t(index)];
}

// (a + b) / 2 to the nearest whole number, a half going to the even one.
int32_t FlowMidpointHalfEven(int32_t a, int32_t b)
{
    // The sum is 64-bit so that two large indexes cannot overflow. For 3 and 4 the sum 7 halves to
    // 3, which is odd and moves to 4; for 4 and 5 the sum 9 halves to 4 and stays.
    const int64_t sum = int64_t(a) + int64_t(b);
    int64_t mid = sum / 2;
    if (sum % 2 != 0 && mid % 2 != 0)
        mid += sum > 0 ? 1 : -1;
    return int32_t(mid);
}

} // namespace

namespace FlowMeterModule {

void ClearFlowMeterRecord(FlowMeterGaugeRecord& record)
{
    // The assignment has to come first, since it would overwrite whatever ClearInstHeader sets in
    // the header.
    record = FlowMeterGaugeRecord{};
    InstModule::ClearInstHeader(record.Header);
}

void CopyFlowMeterRecord(FlowMeterGaugeRecord& destination, const FlowMeterGaugeRecord& source)
{
    destination = source;
}

void ResizeFlowMeterTable(int32_t count)
{
    // Discards all existing records. A count of 3 gives 4 entries, and zero or a negative count
    // still gives the one spare.
    FlowMeterTable.assign(size_t(count > 0 ? count : 0) + 1, FlowMeterGaugeRecord{});
    for (FlowMeterGaugeRecord& record : FlowMeterTable)
        ClearFlowMeterRecord(record);
}

void ClearFlowMeterTable()
{
    FlowMeterTable.clear();
}

int32_t NewFlowMeterGauge(const QString& name)
{
    // The new gauge takes the slot of the old spare, so the count must be read before the name is
    // appended. With 3 gauges the new one gets index 3 and the table grows to 5 entries, the last
    // being the new spare.
    const int32_t index = FlowMeterCount();
    FlowMeterTable.resize(size_t(index) + 2);
    ClearFlowMeterRecord(FlowMeterTable[size_t(index)]);
    ClearFlowMeterRecord(FlowMeterTable[size_t(index) + 1]);
    FlowMeterTable[size_t(index)].Header.Name = name;
    FlowMeterNames().append(name);
    return index;
}

void RemoveFlowMeterRow(int32_t index)
{
    const int32_t count = FlowMeterCount();
    if (index < 0 || index >= count)
        return;
    FlowMeterNames().removeAt(index);
    if (size_t(index) < FlowMeterTable.size())
        FlowMeterTable.erase(FlowMeterTable.begin() + index);
    // The count is the one from before the removal, so this leaves count - 1 gauges and one spare;
    // the last entry is then cleared to serve as that spare.
    FlowMeterTable.resize(size_t(count - 1) + 1);
    ClearFlowMeterRecord(FlowMeterTable.back());
}

bool RemoveFlowMeterGauge(const QString& name)
{
    // Loads the gauge as well, so one whose readings cannot be fetched is reported as false and
    // not removed.
    const int32_t index = FindFlowMeterGauge(name, true);
    if (index < 0)
        return false;
    RemoveFlowMeterRow(index);
    const int32_t slot = FindFlowMeterWindow(name);
    // Window numbers start at 1, hence the shift by one into the table; zero or less means there
    // is no window to close.
    if (slot > 0) {
        if (QWidget* window = EditFormSlots::Table(EditFormKind::FlowMeter)[size_t(slot - 1)].Window)
            window->close();
    }
    return true;
}

// The common path for an edit: it flags the record for saving and for its entry window, asks for
// recalculation of what depends on this gauge if that hook is installed, and marks the site as
// changed.
void MarkFlowMeterModified(FlowMeterGaugeRecord& record)
{
    record.Modified = true;
    record.ChangedInWindow = true;
    if (InstrumentHooks::SetRecalcNeedByKeiki)
        InstrumentHooks::SetRecalcNeedByKeiki(KindFlowMeter, record.Header.Name);
    GenbaModule::SetGenbaChanged();
}

// Returns true when the name is already taken, after showing the warning, and false when it is
// free. Case is ignored here, although FindFlowMeterGauge tells upper and lower case apart. The
// gauge at skip is passed over so that it can keep its own name.
bool CheckFlowMeterNameUnique(const QString& name, int32_t skip)
{
    const QString wanted = name.toUpper();
    for (int32_t index = 0; index < FlowMeterCount() && size_t(index) < FlowMeterTable.size(); ++index) {
        if (index != skip && FlowMeterTable[size_t(index)].Header.Name.toUpper() == wanted) {
            MessageBoxes::Show(nullptr, QStringLiteral("この呼称はすでに存在するので使用できません。"),
                               MessageBoxes::Icon::Warning);
            return true;
        }
    }
    return false;
}

int32_t FindFlowMeterGauge(const QString& name, bool load)
{
    for (int32_t index = 0; index < FlowMeterCount() && size_t(index) < FlowMeterTable.size(); ++index) {
        if (FlowMeterTable[size_t(index)].Header.Name != name)
            continue;
        // With load set, -1 can mean either an unknown name or readings that could not be fetched.
        if (load && !EnsureFlowMeterLoaded(index))
            return -1;
        return index;
    }
    return -1;
}

bool EnsureFlowMeterLoaded(int32_t index)
{
    FlowMeterGaugeRecord* record = FlowMeterEntry(index);
    if (!record)
        return false;
    if (!record->IsPending())
        return true;
    const auto bytes = SafeFile::ReadFileWhole(FileModule::ResolveDataPath(record->LoadPath));
    if (!bytes)
        return false;
    BinaryReader reader(*bytes);
    QString version;
    // A file replaced by something else since the site opened is not read as readings.
    if (FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::FlowMeter), version) ==
        FileModule::HeaderCheckResult::OtherKind)
        return false;
    // Reading into a copy keeps the pending record intact on failure, so a later call can try
    // again. The empty path passed below is what forces a full read instead of deferring once
    // more.
    FlowMeterGaugeRecord read = *record;
    if (!ReadFlowMeterRecord(reader, read, version, QString()))
        return false;
    // The site's name and the path the site actually read win over what the file stores.
    read.Header.Name = record->Header.Name;
    read.FilePath = record->FilePath;
    // A change made while the readings were still on disk, such as a new name, must stay due for
    // saving.
    read.Modified = record->Modified || read.Modified;
    read.Loaded = true;
    *record = std::move(read);
    return true;
}

bool ReadFlowMeterRecord(BinaryReader& file, FlowMeterGaugeRecord& record, const QString& version,
                         const QString& path)
{
    FlowMeterGaugeRecord read = record;
    try {
        read.Header.DecimalDigits = InstModule::GetDefaultDecimalDigits(KindFlowMeter);
        InstModule::ReadInstHeader(file, read.Header, version, GenbaModule::GetGenbaSignature());
        read.FilePath = file.ReadLengthString();
        const int32_t count = file.ReadInt32();
        // The count is checked against the smallest reading size, 8 + 8 + 2 = 18 bytes, before any
        // memory is reserved for the readings.
        file.CheckCount(count, FlowMinReadingBytes);
        read.PointCount = count;
        read.Points.clear();
        // With a path given and loading on demand active, reading stops after the count. The count
        // is kept while the vector stays empty, which is the pending state that IsPending reports.
        if (!path.isEmpty() && FileModule::LoadDynaActive) {
            read.LoadPath = path;
            read.Loaded = false;
            read.Modified = false;
            record = std::move(read);
            return true;
        }
        if (count > 0) {
            // One entry more than the count, for the empty spare behind the readings.
            read.Points.resize(size_t(count) + 1);
            for (int32_t i = 0; i < count; ++i)
                ObservationPointIO::Read(file, read.Points[size_t(i)], QString::fromLatin1(ObservationPointIO::FirstRecordVersion));
        }
        read.InputInterval = file.ReadInt32();
        // Version "5.80.000" leaves the record marked for rewriting, "5.90.000" does not.
        read.Modified = version < QLatin1String(FlowOldDataFormatBefore);
        read.Loaded = true;
    } catch (const DataFileError&) {
        return false;
    }
    record = std::move(read);
    return true;
}

bool WriteFlowMeterRecord(BinaryWriter& file, int32_t index, const QString& version)
{
    FlowMeterGaugeRecord* record = FlowMeterEntry(index);
    // A record still waiting on disk would announce readings it does not hold.
    if (!record || record->IsPending() || record->PointCount < 0 ||
        (record->PointCount > 0 && record->Points.size() < size_t(record->PointCount)))
        return false;
    // The record is composed in its own buffer and appended only when complete, so an error
    // halfway puts no partial record into the file. The field order must match
    // ReadFlowMeterRecord.
    BinaryWriter body;
    try {
        InstModule::WriteInstHeader(body, record->Header, version);
        body.WriteLengthString(record->FilePath);
        body.WriteInt32(record->PointCount);
        for (int32_t i = 0; i < record->PointCount; ++i)
            ObservationPointIO::Write(body, record->Points[size_t(i)], QString::fromLatin1(ObservationPointIO::FirstRecordVersion));
        body.WriteInt32(record->InputInterval);
    } catch (const DataFileError&) {
        return false;
    }
    file.WriteBytes(body.Data());
    record->Modified = false;
    return true;
}

// Grows to n readings, or, when n is not above the present count, drops blank readings from the
// end. In that case n itself cuts nothing off. The readings must be in memory, because an empty
// vector is taken as having no readings and sets the count to 0.
void ResizeFlowMeterPoints(FlowMeterGaugeRecord& record, int32_t n)
{
    if (record.PointCount < n) {
        record.Points.resize(size_t(n) + 1);
        // Starts at the old count, which is the former spare, and runs through n, the new spare.
        for (int32_t i = record.PointCount; i <= n; ++i)
            record.Points[size_t(i)].Clear();
        record.PointCount = n;
        return;
    }
    int32_t last = std::min<int32_t>(record.PointCount, int32_t(record.Points.size())) - 1;
    while (last >= 0 && record.Points[size_t(last)].IsBlank())
        --last;
    if (last < 0) {
        record.Points.clear();
        record.PointCount = 0;
        return;
    }
    // If 5 readings end in two blank ones, last is 2: the vector keeps 4 entries, three readings
    // and a cleared spare, and the count becomes 3.
    record.Points.resize(size_t(last) + 2);
    record.Points[size_t(last) + 1].Clear();
    record.PointCount = last + 1;
}

double GetFlowMeterPointDate(int32_t index, int32_t reading)
{
    const FlowMeterGaugeRecord* record = FlowMeterEntry(index);
    // The range is tested first, so a bad index does not cause a file to be read. Loading then
    // replaces the contents of the same table entry, which keeps the pointer valid.
    if (!record || reading < 0 || reading >= record->PointCount)
        return NoDate;
    if (!EnsureFlowMeterLoaded(index) || size_t(reading) >= record->Points.size())
        return NoDate;
    return record->Points[size_t(reading)].date;
}

// Finds a reading of exactly this date, or -1. Short lists are scanned whole; longer ones are
// probed 50 deep from both ends and then halved, which relies on dates ascending. If several
// readings share the date, the one returned need not be the first.
int32_t FindFlowMeterPointAtDate(double date, int32_t index)
{
    const FlowMeterGaugeRecord* record = FlowMeterEntry(index);
    if (!record || date == NoDate)
        return -1;
    const int32_t n = record->PointCount;
    auto dateAt = [index](int32_t i) { return GetFlowMeterPointDate(index, i); };
    if (n < 100) {
        for (int32_t i = 0; i < n; ++i)
            if (dateAt(i) == date)
                return i;
        return -1;
    }
    // Lookups mostly ask for the newest or the oldest readings.
    for (int32_t i = 0; i < 50; ++i) {
        if (dateAt(i) == date)
            return i;
        if (dateAt(n - 1 - i) == date)
            return n - 1 - i;
    }
    int32_t lo = 0;
    int32_t hi = n - 1;
    int32_t span = hi - lo;
    // Undated readings cannot be compared, so both bounds move inward to dated ones. If none is
    // dated the bounds cross and the search ends with -1.
    while (lo < n && dateAt(lo) == NoDate)
        ++lo;
    while (hi >= 0 && dateAt(hi) == NoDate)
        --hi;
    // With 200 ascending dates and the target at 120, the bounds go 0..199, 100..199, 100..150,
    // 100..125, 112..125, 118..125, and the scan below finds it.
    while (hi - lo > 10) {
        int32_t mid = FlowMidpointHalfEven(lo, hi);
        // Reading hi is dated, so this stops there at the latest.
        while (mid < hi && dateAt(mid) == NoDate)
            ++mid;
        if (dateAt(mid) > date)
            hi = mid;
        else
            lo = mid;
        // A run of undated readings can also push mid up to hi without narrowing the range; the
        // scan below then covers all of it.
        if (hi - lo == span)
            break; // no progress (readings out of order)
        span = hi - lo;
    }
    for (int32_t i = std::max(lo, 0); i <= hi && i < n; ++i)
        if (dateAt(i) == date)
            return i;
    return -1;
}

// Scans every reading in memory, so the dates need not be in order. Both results stay NoDate when
// the gauge is unknown, cannot be loaded or has no usable date.
void GetFlowMeterDataTerm(int32_t index, double& first, double& last)
{
    first = NoDate;
    last = NoDate;
    const FlowMeterGaugeRecord* record = FlowMeterEntry(index);
    if (!record || !EnsureFlowMeterLoaded(index))
        return;
    const int32_t count = std::min<int32_t>(record->PointCount, int32_t(record->Points.size()));
    for (int32_t i = 0; i < count; ++i) {
        const double date = record->Points[size_t(i)].date;
        // A damaged date is no bound of the period.
        if (date == NoDate || !std::isfinite(date))
            continue;
        if (first == NoDate) {
            first = date;
            last = date;
        } else {
            first = MathModule::MinValue(first, date);
            last = MathModule::MaxValue(last, date);
        }
    }
}

} // namespace FlowMeterModule
