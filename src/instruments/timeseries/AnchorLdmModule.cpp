#include "instruments/timeseries/AnchorLdmModule.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "common/MathModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "files/ObservationPointIO.h"
#include "files/SafeFile.h"
#include "files/WorkFolder.h"
#include "instruments/timeseries/GaugeSeriesStore.h"
#include "platform/MessageBoxes.h"
#include "site/EditFormSlots.h"

#include <QWidget>

namespace {

constexpr int AnchorKind = KindAnchorLdm;
// Date, value and the remark's count: the least a reading takes in a file.
constexpr qsizetype AnchorReadingMinBytes = 18;

QStringList& AnchorNames()
{
    return OpenGenba.NameList[AnchorKind];
}

bool IsAnchorIndex(int32_t index)
{
    return index >= 0 && size_t(index) < AnchorLdmModule::Gauges().size();
}

bool AnchorVersionFrom(const QString& version, const char* gate)
{
    return version.compare(QLatin1String(gate)) >= 0;
}

// Halves to the even number, as the search's midpoint is taken.
int32_t MidpointHalfEven(int32_t lo, int32_t hi)
{
    const int64_t sum = int64_t(lo) + hi;
    int64_t mid = sum / 2;
    if (sum % 2 != 0 && mid % 2 != 0)
        ++mid;
    return int32_t(mid);
}

} // namespace

namespace AnchorLdmModule {

std::vector<AnchorLdmGaugeRecord>& Gauges()
{
    static std::vector<AnchorLdmGaugeRecord> gauges;
    return gauges;
}

void ClearObservationPoint(ObservationPoint& reading)
{
    reading.Clear();
}

void ClearAnchorSpec(AnchorSpec& block)
{
    block = AnchorSpec{};
}

void ClearAnchorReferenceLoads(AnchorReferenceLoads& block)
{
    block = AnchorReferenceLoads{};
}

void ClearAnchorLdmRecord(AnchorLdmGaugeRecord& record)
{
    record = AnchorLdmGaugeRecord{};
    InstModule::ClearInstHeader(record.Header);
}

void CopyAnchorLdmRecord(AnchorLdmGaugeRecord& destination, const AnchorLdmGaugeRecord& source)
{
    destination = source;
}

void MarkAnchorLdmModified(AnchorLdmGaugeRecord& record)
{
    record.NeedSave = true;
    record.ChangedSinceOpen = true;
    if (DataChangedHook)
        DataChangedHook(AnchorKind, record.Header.Name);
    GenbaModule::SetGenbaChanged();
}

void ResizeAnchorLdmPoints(AnchorLdmGaugeRecord& record, int32_t n)
{
    if (n > record.Count) {
        // The spare position and every new one start empty.
        record.Points.resize(size_t(n) + 1);
        for (size_t i = size_t(std::max(record.Count, 0)); i <= size_t(n); ++i)
            ClearObservationPoint(record.Points[i]);
        record.Count = n;
        return;
    }
    int32_t last = std::min(record.Count, int32_t(record.Points.size())) - 1;
    while (last >= 0 && record.Points[size_t(last)].IsBlank())
        --last;
    if (last < 0) {
        record.Points.clear();
        record.Count = 0;
        return;
    }
    record.Points.resize(size_t(last) + 2);
    ClearObservationPoint(record.Points[size_t(last) + 1]);
    record.Count = last + 1;
}

int32_t NewAnchorLdmGauge(const QString& name)
{
    AnchorNames().append(name);
    Gauges().resize(size_t(AnchorNames().size()));
    AnchorLdmGaugeRecord& record = Gauges().back();
    ClearAnchorLdmRecord(record);
    record.Header.Name = name;
    return int32_t(Gauges().size()) - 1;
}

void RemoveAnchorLdmRow(int32_t index)
{
    if (index >= 0 && index < AnchorNames().size())
        AnchorNames().removeAt(index);
    if (IsAnchorIndex(index))
        Gauges().erase(Gauges().begin() + index);
}

bool RemoveAnchorLdmGauge(const QString& name)
{
    const int32_t index = FindAnchorLdmGauge(name, true);
    if (index < 0)
        return false;
    RemoveAnchorLdmRow(index);
    const int32_t position = FindAnchorLdmWindow(name);
    if (position > 0) {
        EditFormSlot& slot = EditFormSlots::Table(EditFormKind::AnchorLdm)[size_t(position) - 1];
        if (slot.Window)
            slot.Window->close();
        slot.Free = true;
    }
    return true;
}

bool CheckAnchorLdmNameUnique(const QString& name, int32_t ownIndex)
{
    return GaugeSeries::CheckNameUnique(Gauges(), name, ownIndex);
}

int32_t FindAnchorLdmGauge(const QString& name, bool load)
{
    for (int32_t i = 0; i < int32_t(Gauges().size()); ++i) {
        const AnchorLdmGaugeRecord& record = Gauges()[size_t(i)];
        if (record.Header.Name != name)
            continue;
        if (record.Loaded || !load || EnsureAnchorLdmLoaded(i))
            return i;
        return -1;
    }
    return -1;
}

bool EnsureAnchorLdmLoaded(int32_t index)
{
    if (!IsAnchorIndex(index))
        return false;
    AnchorLdmGaugeRecord& record = Gauges()[size_t(index)];
    if (record.DynaPath.isEmpty() || record.Loaded)
        return true;
    const std::optional<QByteArray> bytes = SafeFile::ReadFileWhole(FileModule::ResolveDataPath(record.DynaPath));
    if (!bytes)
        return false;
    BinaryReader reader(*bytes);
    QString version;
    const FileModule::HeaderCheckResult check =
        FileModule::ReadFileHeader(reader, KindDataSignature(AnchorKind), version);
    // A file replaced by one of another kind since the site was opened is not read as this one.
    if (check == FileModule::HeaderCheckResult::OtherKind || check == FileModule::HeaderCheckResult::UnknownVersion)
        return false;
    const QString keptName = record.Header.Name;
    if (!ReadAnchorLdmRecord(reader, record, version, QString()))
        return false;
    record.Header.Name = keptName;
    record.Loaded = true;
    return true;
}

double GetAnchorLdmPointDate(int32_t index, int32_t position)
{
    if (!IsAnchorIndex(index) || position < 0 || position >= Gauges()[size_t(index)].Count)
        return NoDate;
    if (FileModule::LoadDynaActive && !EnsureAnchorLdmLoaded(index))
        return NoDate;
    const AnchorLdmGaugeRecord& record = Gauges()[size_t(index)];
    if (size_t(position) >= record.Points.size())
        return NoDate;
    return record.Points[size_t(position)].date;
}

void NarrowDateRange(int32_t count, double date, const std::function<double(int32_t)>& dateAt, int32_t& lo,
                     int32_t& hi)
{
    lo = 0;
    hi = count - 1;
    int32_t span = hi - lo;
    // Every move stays inside [lo, hi]: with no dated reading left the range
    // empties instead of running past the end.
    while (lo <= hi && dateAt(lo) == NoDate)
        ++lo;
    while (hi >= lo && dateAt(hi) == NoDate)
        --hi;
    while (hi - lo > 10) {
        int32_t mid = MidpointHalfEven(lo, hi);
        while (mid < hi && dateAt(mid) == NoDate)
            ++mid;
        if (dateAt(mid) > date)
            hi = mid;
        else
            lo = mid;
        // Unsorted readings may stop the halving; the final scan still ends.
        if (hi - lo == span)
            break;
        span = hi - lo;
    }
}

int32_t FindPointAtDate(int32_t count, double date, const std::function<double(int32_t)>& dateAt)
{
    if (date == NoDate || count <= 0)
        return -1;
    if (count < 100) {
        for (int32_t i = 0; i < count; ++i)
            if (dateAt(i) == date)
                return i;
        return -1;
    }
    for (int32_t k = 0; k < 50; ++k) {
        if (dateAt(k) == date)
            return k;
        if (dateAt(count - 1 - k) == date)
            return count - 1 - k;
    }
    int32_t lo = 0;
    int32_t hi = 0;
    NarrowDateRange(count, date, dateAt, lo, hi);
    for (int32_t i = lo; i <= hi; ++i)
        if (dateAt(i) == date)
            return i;
    return -1;
}

int32_t FindAnchorLdmPointAtDate(double date, int32_t index)
{
    if (index < 0 || date == NoDate || !IsAnchorIndex(index))
        return -1;
    // Loaded once here, so that an unreadable file is not tried for every probe.
    if (FileModule::LoadDynaActive && !EnsureAnchorLdmLoaded(index))
        return -1;
    return FindPointAtDate(Gauges()[size_t(index)].Count, date,
                           [index](int32_t position) { return GetAnchorLdmPointDate(index, position); });
}

void GetAnchorLdmDataTerm(int32_t index, double& first, double& last)
{
    first = NoDate;
    last = NoDate;
    if (!IsAnchorIndex(index))
        return;
    if (FileModule::LoadDynaActive && !EnsureAnchorLdmLoaded(index))
        return;
    const AnchorLdmGaugeRecord& record = Gauges()[size_t(index)];
    const size_t count = std::min(size_t(std::max(record.Count, 0)), record.Points.size());
    for (size_t i = 0; i < count; ++i) {
        const double date = record.Points[i].date;
        if (date == NoDate)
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

void ReadAnchorSpec(BinaryReader& file, AnchorSpec& block, const QString& version)
{
    AnchorSpec read;
    if (AnchorVersionFrom(version, BlocksVersion)) {
        read.Text1 = file.ReadLengthString();
        read.Text2 = file.ReadLengthString();
        read.Text3 = file.ReadLengthString();
        read.Value = file.ReadDouble();
        // The file has always held the integers in the order 1, 3, 2.
        read.Integer1 = file.ReadInt32();
        read.Integer3 = file.ReadInt32();
        read.Integer2 = file.ReadInt32();
        read.Text4 = file.ReadLengthString();
        read.Text5 = file.ReadLengthString();
    }
    block = std::move(read);
}

void WriteAnchorSpec(BinaryWriter& file, const AnchorSpec& block, const QString& version)
{
    if (!AnchorVersionFrom(version, BlocksVersion))
        return;
    file.WriteLengthString(block.Text1);
    file.WriteLengthString(block.Text2);
    file.WriteLengthString(block.Text3);
    file.WriteDouble(block.Value);
    file.WriteInt32(block.Integer1);
    file.WriteInt32(block.Integer3);
    file.WriteInt32(block.Integer2);
    file.WriteLengthString(block.Text4);
    file.WriteLengthString(block.Text5);
}

void ReadAnchorReferenceLoads(BinaryReader& file, AnchorReferenceLoads& block, const QString& version)
{
    AnchorReferenceLoads read;
    if (AnchorVersionFrom(version, BlocksVersion)) {
        for (QString& text : read.Texts)
            text = file.ReadLengthString();
        read.Value1 = file.ReadDouble();
        read.Value2 = file.ReadDouble();
        read.Text5 = file.ReadLengthString();
        for (double& load : read.Loads)
            load = file.ReadDouble();
    }
    block = std::move(read);
}

void WriteAnchorReferenceLoads(BinaryWriter& file, const AnchorReferenceLoads& block, const QString& version)
{
    if (!AnchorVersionFrom(version, BlocksVersion))
        return;
    for (const QString& text : block.Texts)
        file.WriteLengthString(text);
    file.WriteDouble(block.Value1);
    file.WriteDouble(block.Value2);
    file.WriteLengthString(block.Text5);
    for (double load : block.Loads)
        file.WriteDouble(load);
}

bool ReadAnchorLdmRecord(BinaryReader& file, AnchorLdmGaugeRecord& record, const QString& version,
                         const QString& path)
{
    // Read into a copy: a damaged file leaves the record as it was.
    AnchorLdmGaugeRecord read = record;
    try {
        read.Header.DecimalDigits = InstModule::GetDefaultDecimalDigits(AnchorKind);
        InstModule::ReadInstHeader(file, read.Header, version, GenbaModule::GetGenbaSignature());
        read.DataPath = file.ReadLengthString();
        read.Count = file.ReadInt32();
        file.CheckCount(read.Count, AnchorReadingMinBytes);
        if (!path.isEmpty() && FileModule::LoadDynaActive) {
            read.DynaPath = path;
            read.Loaded = false;
            read.NeedSave = false;
            read.Points.clear();
            record = std::move(read);
            return true;
        }
        read.Points.assign(read.Count > 0 ? size_t(read.Count) + 1 : 0, ObservationPoint{});
        for (int32_t i = 0; i < read.Count; ++i)
            ObservationPointIO::Read(file, read.Points[size_t(i)], version);
        read.InpType = file.ReadInt32();
        read.NeedSave = version.compare(QLatin1String(ObservationPointIO::FirstRecordVersion)) < 0;
        read.Loaded = true;
        ReadAnchorSpec(file, read.Spec, version);
        ReadAnchorReferenceLoads(file, read.RefLoads, version);
    } catch (const DataFileError&) {
        return false;
    }
    record = std::move(read);
    return true;
}

bool WriteAnchorLdmRecord(BinaryWriter& file, int32_t index, const QString& version)
{
    if (!IsAnchorIndex(index) || !EnsureAnchorLdmLoaded(index))
        return false;
    AnchorLdmGaugeRecord& record = Gauges()[size_t(index)];
    if (record.Count < 0 || size_t(record.Count) > record.Points.size())
        return false;
    // The body is built apart and appended whole: a text too long for its
    // count field fails the write without leaving half a record.
    BinaryWriter body;
    try {
        InstModule::WriteInstHeader(body, record.Header, version);
        body.WriteLengthString(record.DataPath);
        body.WriteInt32(record.Count);
        for (int32_t i = 0; i < record.Count; ++i)
            ObservationPointIO::Write(body, record.Points[size_t(i)], version);
        body.WriteInt32(record.InpType);
        WriteAnchorSpec(body, record.Spec, version);
        WriteAnchorReferenceLoads(body, record.RefLoads, version);
    } catch (const DataFileError&) {
        return false;
    }
    file.WriteBytes(body.Data());
    record.NeedSave = false;
    return true;
}

int32_t AllocAnchorLdmWindow()
{
    std::vector<EditFormSlot>& pool = EditFormSlots::Table(EditFormKind::AnchorLdm);
    for (size_t i = 0; i < pool.size(); ++i) {
        if (pool[i].Free) {
            pool[i].Free = false;
            return int32_t(i) + 1;
        }
    }
    pool.push_back(EditFormSlot{});
    pool.back().Free = false;
    return int32_t(pool.size());
}

int32_t FindAnchorLdmWindow(const QString& name)
{
    const std::vector<EditFormSlot>& pool = EditFormSlots::Table(EditFormKind::AnchorLdm);
    for (size_t i = 0; i < pool.size(); ++i) {
        if (!pool[i].Free && pool[i].Window && pool[i].Window->property("StrInfoName").toString() == name)
            return int32_t(i) + 1;
    }
    return -1;
}

void OpenAnchorLdmWindow(int32_t index)
{
    if (!IsAnchorIndex(index))
        return;
    const QString name = Gauges()[size_t(index)].Header.Name;
    const int32_t open = FindAnchorLdmWindow(name);
    if (open > 0) {
        QWidget* window = EditFormSlots::Table(EditFormKind::AnchorLdm)[size_t(open) - 1].Window;
        window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        window->raise();
        window->activateWindow();
        return;
    }
    if (!CreateWindowHook)
        return;
    const int32_t position = AllocAnchorLdmWindow();
    EditFormSlot& slot = EditFormSlots::Table(EditFormKind::AnchorLdm)[size_t(position) - 1];
    if (!slot.Window)
        slot.Window = CreateWindowHook();
    if (!slot.Window) {
        slot.Free = true;
        return;
    }
    slot.Window->setProperty("StrInfoName", name);
    slot.Window->setProperty("Tag", QString::number(position));
    slot.Window->show();
}

} // namespace AnchorLdmModule
