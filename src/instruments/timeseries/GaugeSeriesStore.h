#pragma once

// The parts of the time-series stores that their kinds share: the record
// table parallel to OpenGenba's name list, loading on demand, the date
// searches, trimming and cell storage for all six kinds; the body framing for
// the tiltmeter, extensometer, other-series and GPS files.

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "common/MathModule.h"
#include "common/ObservationPoint.h"
#include "common/Values.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstHeader.h"
#include "files/LoadOnDemand.h"
#include "files/WorkFolder.h"
#include "platform/MessageBoxes.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace GaugeSeries {

inline constexpr char WideCountAfterVersion[] = "2.02.902"; // 16-bit counts up to and including it
inline constexpr char WholeReadingVersion[] = "5.90.000";
// The most readings a 16-bit count can hold.
inline constexpr int32_t MaxNarrowCount = 32767;
// The most records a kind's 16-bit count in the site file can hold.
inline constexpr int32_t MaxGaugeCount = 32767;

inline bool IsWideCount(const QString& version) { return version > QLatin1String(WideCountAfterVersion); }
inline bool IsWholeReading(const QString& version) { return version >= QLatin1String(WholeReadingVersion); }

// How the shared routines reach a record's count, flags and paths. The
// tiltmeter design (tiltmeter, extensometer, other series, GPS) names them as
// here; the anchor-load design (anchor load meter, clinopole) as below, and
// keeps the path stored in the site apart from the one loaded on demand.
template <class Record>
struct RecordFields {
    static auto& Count(auto& r) { return r.PointCount; }
    static auto& Unsaved(auto& r) { return r.UnsavedFlg; }
    static auto& Edited(auto& r) { return r.EditedFlg; }
    static auto& DynaPath(auto& r) { return r.FilePath; }
    static auto& Loaded(auto& r) { return r.LoadedFlg; }
    static auto& DataPath(auto& r) { return r.FilePath; }
};

struct AnchorDesignFields {
    static auto& Count(auto& r) { return r.Count; }
    static auto& Unsaved(auto& r) { return r.NeedSave; }
    static auto& Edited(auto& r) { return r.ChangedSinceOpen; }
    static auto& DynaPath(auto& r) { return r.DynaPath; }
    static auto& Loaded(auto& r) { return r.Loaded; }
    static auto& DataPath(auto& r) { return r.DataPath; }
};

} // namespace GaugeSeries

struct AnchorLdmGaugeRecord;
struct ClinoPoleGaugeRecord;
template <>
struct GaugeSeries::RecordFields<AnchorLdmGaugeRecord> : GaugeSeries::AnchorDesignFields {};
template <>
struct GaugeSeries::RecordFields<ClinoPoleGaugeRecord> : GaugeSeries::AnchorDesignFields {};

namespace GaugeSeries {

// The number of readings the record says it holds.
template <class Record>
int32_t CountOf(const Record& record)
{
    return RecordFields<Record>::Count(record);
}

// The readings that can be looked at: the count, or fewer while not yet read.
template <class Record>
int32_t HeldCount(const Record& record)
{
    return std::min<int32_t>(CountOf(record), int32_t(record.Points.size()));
}

template <class Point>
double PointDate(const Point& point)
{
    if constexpr (requires { point.Date; })
        return point.Date;
    else
        return point.date;
}

template <class Record>
bool IsValidIndex(const std::vector<Record>& table, int32_t index)
{
    return index >= 0 && size_t(index) < table.size();
}

// The date of reading i, NoDate where the record holds no such reading.
template <class Record>
double DateAt(const Record& record, int32_t i)
{
    if (i < 0 || i >= CountOf(record) || size_t(i) >= record.Points.size())
        return NoDate;
    return PointDate(record.Points[size_t(i)]);
}

template <class Record>
int32_t FindByName(const std::vector<Record>& table, const QString& name)
{
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].Header.Name == name)
            return int32_t(i);
    return -1;
}

// True when another record than `ownIndex` has the name in any letter case;
// shows the warning then.
template <class Record>
bool CheckNameUnique(const std::vector<Record>& table, const QString& name, int32_t ownIndex)
{
    for (size_t i = 0; i < table.size(); ++i) {
        if (int32_t(i) != ownIndex && table[i].Header.Name.compare(name, Qt::CaseInsensitive) == 0) {
            MessageBoxes::Show(nullptr, QStringLiteral("この呼称はすでに存在するので使用できません。"),
                               MessageBoxes::Icon::Warning);
            return true;
        }
    }
    return false;
}

// Appends an emptied record named `name` and its name; -1 when the kind's
// count in the site file is full.
template <class Record, class Clear>
int32_t NewGauge(std::vector<Record>& table, int kind, const QString& name, Clear clear)
{
    QStringList& names = OpenGenba.NameList[kind];
    if (names.size() >= MaxGaugeCount)
        return -1;
    table.resize(size_t(names.size()));
    names.append(name);
    table.emplace_back();
    clear(table.back());
    table.back().Header.Name = name;
    // Whole in memory from the start: once a save has given the record its
    // file, later lookups must not read that file back over later edits.
    RecordFields<Record>::Loaded(table.back()) = true;
    return int32_t(table.size() - 1);
}

template <class Record>
void RemoveRow(std::vector<Record>& table, int kind, int32_t index)
{
    QStringList& names = OpenGenba.NameList[kind];
    if (index >= 0 && index < names.size())
        names.removeAt(index);
    if (IsValidIndex(table, index))
        table.erase(table.begin() + index);
}

// Reads the readings of a record kept on demand from its data file. With
// `kindSignature` the file must still be one of that kind in a known version.
// Nothing remembers a failure: the next access tries again.
template <class Record, class ReadBody>
bool EnsureLoaded(Record& record, ReadBody readBody, const QString& kindSignature = QString())
{
    using Fields = RecordFields<Record>;
    if (Fields::DynaPath(record).isEmpty() || Fields::Loaded(record))
        return true;
    const QString name = record.Header.Name;
    // Read in pieces: a long series is never held twice, as bytes and as readings.
    QFile file(FileModule::ResolveDataPath(Fields::DynaPath(record)));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    BinaryReader reader(file);
    QString version;
    const FileModule::HeaderCheckResult check = FileModule::ReadFileHeader(reader, kindSignature, version);
    // A file replaced by one of another kind since the site was opened is not read as this one.
    if (!kindSignature.isEmpty() &&
        (check == FileModule::HeaderCheckResult::OtherKind || check == FileModule::HeaderCheckResult::UnknownVersion))
        return false;
    if (!readBody(reader, record, version, QString()))
        return false;
    // The site's name wins: it may have been renamed, or refer to another site.
    record.Header.Name = name;
    Fields::Loaded(record) = true;
    return true;
}

// Grows to `n` empty readings, or (n ignored) trims the empty readings at the end.
template <class Record>
void ResizePoints(Record& record, int32_t n)
{
    using Point = typename decltype(record.Points)::value_type;
    int32_t& count = RecordFields<Record>::Count(record);
    if (count < n) {
        const size_t old = std::min(size_t(std::max(count, 0)), record.Points.size());
        record.Points.resize(size_t(n) + 1);
        for (size_t i = old; i < record.Points.size(); ++i)
            record.Points[i] = Point{};
        count = n;
        return;
    }
    int32_t last = HeldCount(record) - 1;
    while (last >= 0 && record.Points[size_t(last)].IsBlank())
        --last;
    if (last < 0) {
        count = 0;
        record.Points.clear();
        return;
    }
    count = last + 1;
    record.Points.resize(size_t(last) + 2);
    record.Points.back() = Point{};
}

// Stores one grid cell into reading row - 1 (rows count from 1). `store`
// writes the value into the reading; `empty` says the value clears its field.
template <class Record, class Store>
void SetCell(Record& record, int32_t row, bool empty, Store store)
{
    if (row < 1)
        return;
    if (row - 1 < CountOf(record)) {
        if (size_t(row - 1) >= record.Points.size())
            return; // readings not read yet
        store(record.Points[size_t(row - 1)]);
        if (empty)
            ResizePoints(record, row);
        return;
    }
    if (empty)
        return;
    ResizePoints(record, row);
    store(record.Points[size_t(row - 1)]);
}

// A position halfway between, a half going to the even neighbour.
inline int32_t MidIndex(int32_t lo, int32_t hi)
{
    const int64_t sum = int64_t(lo) + hi;
    const int64_t half = sum / 2;
    if (sum % 2 == 0 || half % 2 == 0)
        return int32_t(half);
    return int32_t(half + 1);
}

// Narrows [lo, hi] (both dated readings) around `date` by bisection until at
// most 11 readings remain or the range stops shrinking. Undated readings in
// between are stepped over; hi is dated, so the step never leaves the range.
template <class Undated>
void Narrow(int32_t& lo, int32_t& hi, int32_t n, double date, const auto& dateAt, Undated undated)
{
    int32_t prev = n - 1;
    while (hi - lo > 10) {
        int32_t mid = MidIndex(lo, hi);
        while (mid < hi && undated(dateAt(mid)))
            ++mid;
        if (dateAt(mid) > date)
            hi = mid;
        else
            lo = mid;
        if (hi - lo == prev)
            break;
        prev = hi - lo;
    }
}

// The first and last dated readings; false when no reading has a date.
template <class Undated>
bool DatedBounds(int32_t n, const auto& dateAt, Undated undated, int32_t& lo, int32_t& hi)
{
    lo = 0;
    while (lo < n && undated(dateAt(lo)))
        ++lo;
    if (lo >= n)
        return false;
    hi = n - 1;
    while (hi > lo && undated(dateAt(hi)))
        --hi;
    return true;
}

// The reading at a date: a scan below 100 readings, else the 50 readings at
// each end, then bisection and a scan of what is left. `same` compares two
// dates, `undated` tells a missing date under the same rule.
template <class Record, class Same, class Undated>
int32_t FindAtDate(const Record& record, double date, Same same, Undated undated)
{
    const int32_t n = HeldCount(record);
    auto dateAt = [&record](int32_t i) { return PointDate(record.Points[size_t(i)]); };
    if (n < 100) {
        for (int32_t i = 0; i < n; ++i)
            if (same(dateAt(i), date))
                return i;
        return -1;
    }
    for (int32_t k = 0; k < 50; ++k) {
        if (same(dateAt(k), date))
            return k;
        if (same(dateAt(n - 1 - k), date))
            return n - 1 - k;
    }
    int32_t lo = 0;
    int32_t hi = 0;
    if (!DatedBounds(n, dateAt, undated, lo, hi))
        return -1;
    Narrow(lo, hi, n, date, dateAt, undated);
    for (int32_t i = lo; i <= hi; ++i)
        if (same(dateAt(i), date))
            return i;
    return -1;
}

// The last dated reading at or before the date (backward) or the first at or
// after it (forward); a reading within 1E-8 day of the date counts both ways.
template <class Record>
int32_t FindNearDate(const Record& record, double date, bool backward)
{
    if (date == NoDate)
        return -1;
    const int32_t n = HeldCount(record);
    auto dateAt = [&record](int32_t i) { return PointDate(record.Points[size_t(i)]); };
    auto undated = [](double d) { return d == NoDate; };
    int32_t lo = 0;
    int32_t hi = 0;
    if (!DatedBounds(n, dateAt, undated, lo, hi))
        return -1;
    Narrow(lo, hi, n, date, dateAt, undated);
    if (backward) {
        for (int32_t i = hi; i >= lo; --i)
            if (dateAt(i) != NoDate && !(dateAt(i) - 1e-8 > date))
                return i;
    } else {
        for (int32_t i = lo; i <= hi; ++i)
            if (dateAt(i) != NoDate && !(dateAt(i) + 1e-8 < date))
                return i;
    }
    return -1;
}

// The earliest and latest reading dates; NoDate both when none has a date.
template <class Record>
void DataTerm(const Record& record, double& first, double& last)
{
    first = NoDate;
    last = NoDate;
    bool any = false;
    const int32_t n = HeldCount(record);
    for (int32_t i = 0; i < n; ++i) {
        const double date = PointDate(record.Points[size_t(i)]);
        if (date == NoDate)
            continue;
        if (!any) {
            first = last = date;
            any = true;
        } else {
            first = MathModule::MinValue(first, date);
            last = MathModule::MaxValue(last, date);
        }
    }
}

// Inserts `block` before reading `row` (taken as the count when larger, as 0
// when negative) in one step, then keeps the list in date order: a stable
// order by date in which, on an equal date, the readings already there come
// before the new ones and an undated reading keeps to the dated one above it.
// `take` turns an entry of the block (moved from) into a reading; the block
// only needs a date, so it can be of the caller's own type. The list is
// replaced only once the new one is built; a spare empty reading follows the
// last. Counts are checked by the caller (int32 room).
template <class Record, class Entry, class Take>
void InsertPointsBlockWith(Record& record, int32_t row, std::vector<Entry>& block, Take take)
{
    using Point = typename decltype(record.Points)::value_type;
    const int32_t held = HeldCount(record);
    const size_t at = size_t(std::clamp(row, 0, held));
    const size_t added = block.size();
    const size_t total = size_t(held) + added;
    // The date of each place of the combined list (the old readings before
    // `at`, the block, the rest), an undated one carrying the date above it.
    auto dateAt = [&](size_t i) {
        if (i < at)
            return PointDate(record.Points[i]);
        if (i < at + added)
            return PointDate(block[i - at]);
        return PointDate(record.Points[i - added]);
    };
    std::vector<double> keys(total);
    double carried = -std::numeric_limits<double>::infinity();
    bool ordered = true;  // the combined list is in order as it stands
    bool runs = true;     // the old readings and the block are each in order
    double lastOld = -std::numeric_limits<double>::infinity();
    double lastNew = lastOld;
    for (size_t i = 0; i < total; ++i) {
        const double d = dateAt(i);
        if (d != NoDate)
            carried = d;
        keys[i] = carried;
        const bool isNew = i >= at && i < at + added;
        if (i > 0 && (keys[i] < keys[i - 1] || (keys[i] == keys[i - 1] && !isNew && i == at + added && added > 0)))
            ordered = false;
        double& last = isNew ? lastNew : lastOld;
        if (keys[i] < last)
            runs = false;
        last = keys[i];
    }
    std::vector<Point> merged;
    merged.reserve(total + 1);
    auto takeOld = [&](size_t i) { merged.push_back(std::move(record.Points[i < at ? i : i - added])); };
    auto takeNew = [&](size_t i) { merged.push_back(take(std::move(block[i - at]))); };
    if (ordered) {
        for (size_t i = 0; i < total; ++i)
            (i >= at && i < at + added) ? takeNew(i) : takeOld(i);
    } else if (runs) {
        // The usual case: one merge, old readings first on an equal date.
        size_t o = 0; // place of the next old reading
        size_t n = at; // place of the next new one
        auto oldPlace = [&](size_t k) { return k < at ? k : k + added; };
        while (o < size_t(held) || n < at + added) {
            if (n < at + added && (o >= size_t(held) || keys[n] < keys[oldPlace(o)]))
                takeNew(n++);
            else
                takeOld(oldPlace(o++));
        }
    } else {
        std::vector<uint32_t> order(total);
        for (size_t i = 0; i < total; ++i)
            order[i] = uint32_t(i);
        auto isNew = [&](uint32_t i) { return i >= at && i < at + added; };
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            if (keys[a] != keys[b])
                return keys[a] < keys[b];
            return !isNew(a) && isNew(b);
        });
        for (uint32_t i : order)
            isNew(i) ? takeNew(i) : takeOld(i);
    }
    merged.emplace_back();
    block.clear();
    record.Points.swap(merged);
    RecordFields<Record>::Count(record) = int32_t(total);
}

template <class Record, class Point>
void InsertPointsBlock(Record& record, int32_t row, std::vector<Point>&& block)
{
    InsertPointsBlockWith(record, row, block, [](Point&& p) { return std::move(p); });
}

// ---- Body framing ----

inline QString ReadComment(BinaryReader& file, bool whole)
{
    return whole ? file.ReadByteCountString() : file.ReadLengthString();
}

inline void WriteComment(BinaryWriter& file, const QString& text, bool whole)
{
    if (whole)
        file.WriteByteCountString(text);
    else
        file.WriteLengthString(text);
}

// A copy of every field of the record but its readings, for a read that fills
// them anew: copying a long series only to replace it would double what a
// load takes. The record itself is left as it was.
template <class Record>
Record CopyWithoutReadings(Record& record)
{
    decltype(record.Points) kept;
    kept.swap(record.Points);
    Record copy = record;
    record.Points.swap(kept);
    return copy;
}

// Reads a body into `record`: header, memo, count; then, unless the record is
// kept on demand, the readings (smallest reading `pointBytes` bytes) and the
// fields after them (`readTail`). The record changes only when the whole read
// succeeds; false on any read error.
template <class Record, class ReadPoint, class ReadTail>
bool ReadBody(BinaryReader& file, Record& record, const QString& version, const QString& path, int kind,
              bool wideCount, qsizetype pointBytes, ReadPoint readPoint, ReadTail readTail)
{
    Record work = CopyWithoutReadings(record);
    try {
        work.Header.DecimalDigits = InstModule::GetDefaultDecimalDigits(kind);
        InstModule::ReadInstHeader(file, work.Header, version, GenbaModule::GetGenbaSignature());
        work.Memo = file.ReadLengthString();
        const int32_t count = wideCount ? file.ReadInt32() : int32_t(file.ReadInt16());
        if (count < 0)
            return false;
        file.CheckCount(count, pointBytes);
        work.PointCount = count;
        if (!path.isEmpty() && FileModule::LoadDynaActive) {
            work.FilePath = path;
            work.LoadedFlg = false;
            work.UnsavedFlg = false;
            work.Points.swap(record.Points); // the readings stay as they were until loaded
            record = std::move(work);
            return true;
        }
        if (count > 0) {
            // Each reading is made once, where it is read, then the spare one.
            work.Points.reserve(size_t(count) + 1);
            for (int32_t i = 0; i < count; ++i)
                readPoint(file, work.Points.emplace_back());
            work.Points.emplace_back();
        }
        readTail(file, work);
    } catch (const DataFileError&) {
        return false;
    }
    work.UnsavedFlg = !IsWholeReading(version);
    work.LoadedFlg = true;
    record = std::move(work);
    return true;
}

// Writes a body: header, memo, count, readings (`writePoint`, smallest reading
// `pointBytes` bytes), then the fields after them (`writeTail`). Throws
// DataFileError when the record cannot be written in the layout of `version`,
// and then leaves nothing of the body in `file`.
template <class Record, class WritePoint, class WriteTail>
void WriteBody(BinaryWriter& file, Record& record, const QString& version, bool wideCount, qsizetype pointBytes,
               WritePoint writePoint, WriteTail writeTail)
{
    const int32_t count = record.PointCount;
    if (count < 0 || size_t(count) > record.Points.size())
        throw DataFileError(QStringLiteral("観測データが読み込まれていません。"));
    if (!wideCount && count > MaxNarrowCount)
        throw DataFileError(QStringLiteral("観測データが多すぎて、この形式では保存できません。"));
    const qsizetype start = file.Size();
    try {
        InstModule::WriteInstHeader(file, record.Header, version);
        file.WriteLengthString(record.Memo);
        if (wideCount)
            file.WriteInt32(count);
        else
            file.WriteInt16(int16_t(count));
        file.Reserve(qsizetype(count) * pointBytes);
        for (int32_t i = 0; i < count; ++i)
            writePoint(file, record.Points[size_t(i)]);
        writeTail(file, record);
    } catch (const DataFileError&) {
        file.Truncate(start);
        throw;
    }
    record.UnsavedFlg = false;
}

} // namespace GaugeSeries
