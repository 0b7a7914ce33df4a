#include "instruments/weather/WeatherModule.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "common/TypeModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "files/ObservationPointIO.h"
#include "files/SafeFile.h"
#include "files/WorkFolder.h"
#include "instruments/weather/detail/WeatherDates.h"
#include "instruments/weather/WetModule.h"
#include "platform/MessageBoxes.h"
#include "site/EditFormSlots.h"

#include <algorithm>
#include <cmath>

namespace {

// The smallest a reading can take in a file: date, value and an empty remark.
constexpr qsizetype MinReadingBytes = 8 + 8 + 2;

// Files up to this version count their readings in 16 bits.
bool HasShortCount(const QString& version)
{
    return version <= QLatin1String("2.02.902");
}

struct WeatherBlock {
    int32_t first = 0;
    int32_t count = 0;
    bool Holds(int32_t index) const { return index >= first && index < first + count; }
};

WeatherBlock BlockOfKind(int kind)
{
    if (!IsWeatherKind(kind))
        return {};
    return {OpenGenba.WeatherBase(kind), OpenGenba.Count(kind)};
}

bool IsWeatherIndex(int32_t index)
{
    return index >= 0 && size_t(index) < WeatherModule::WeatherRecords.size();
}

struct GaugeDefaults {
    const char* unit;
    double scaleMin;
    double scaleMax;
    int16_t intDigits;
};

GaugeDefaults DefaultsOfKind(int kind)
{
    switch (kind) {
    case KindSnow: return {"cm", 0.0, 9999.9, 4};
    case KindTemperat: return {"℃", -99.9, 99.9, 2};
    default: return {"mm", 0.0, 9999.9, 4}; // rain and snow melt
    }
}

bool IsEmptyCell(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return true;
    return value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty();
}

double CellDate(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return TypeModule::TextToDateOr(value.toString(), NoDate);
    return value.toDouble();
}

double CellNumber(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return TypeModule::TextToDoubleOr(value.toString(), MissingValue);
    return value.toDouble();
}

} // namespace

namespace WeatherModule {

// ---- Lookups and date queries ----

int32_t FindWeatherGauge(int kind, const QString& name, bool load)
{
    int32_t first = 0;
    int32_t end = int32_t(WeatherRecords.size());
    if (IsWeatherKind(kind)) {
        const WeatherBlock block = BlockOfKind(kind);
        first = block.first;
        end = std::min(end, block.first + block.count);
    }
    for (int32_t index = first; index < end; ++index) {
        if (WeatherRecords[size_t(index)].Name != name)
            continue;
        if (load && !EnsureWeatherLoaded(index))
            return -1;
        return index;
    }
    return -1;
}

bool EnsureWeatherLoaded(int32_t index)
{
    if (!IsWeatherIndex(index))
        return false;
    WeatherGaugeRecord& record = WeatherRecords[size_t(index)];
    if (record.DataPath.isEmpty() || record.Loaded)
        return true;
    const auto bytes = SafeFile::ReadFileWhole(FileModule::ResolveDataPath(record.DataPath));
    if (!bytes)
        return false;
    BinaryReader reader(*bytes);
    QString version;
    const auto header = FileModule::ReadFileHeader(reader, record.Signature, version);
    if (header == FileModule::HeaderCheckResult::OtherKind || header == FileModule::HeaderCheckResult::UnknownVersion)
        return false;
    WeatherGaugeRecord loaded;
    if (!ReadWeatherRecord(reader, loaded, version, QString(), QString()))
        return false;
    // What the site already knows of the gauge stays: its name in the list,
    // the kind of its block, its file and any edit made before the readings came.
    loaded.Name = record.Name;
    loaded.PointName = record.PointName;
    loaded.Position = record.Position;
    loaded.Remarks = record.Remarks;
    loaded.Memo = record.Memo;
    loaded.KindText = record.KindText;
    loaded.DataPath = record.DataPath;
    loaded.Signature = record.Signature;
    loaded.Revision = record.Revision;
    loaded.WindowEdited = record.WindowEdited;
    loaded.Unsaved = loaded.Unsaved || record.Unsaved;
    loaded.Loaded = true;
    record = std::move(loaded);
    return true;
}

double GetWeatherPointDate(int32_t index, int32_t i)
{
    if (!IsWeatherIndex(index) || i < 0)
        return NoDate;
    if (FileModule::LoadDynaActive && !EnsureWeatherLoaded(index))
        return NoDate;
    const WeatherGaugeRecord& record = WeatherRecords[size_t(index)];
    if (i >= record.PointCount || size_t(i) >= record.Points.size())
        return NoDate;
    return record.Points[size_t(i)].date;
}

int32_t FindWeatherPointAtDate(double date, int32_t index)
{
    if (!IsWeatherIndex(index) || date == NoDate)
        return -1;
    if (FileModule::LoadDynaActive && !EnsureWeatherLoaded(index))
        return -1;
    const WeatherGaugeRecord& record = WeatherRecords[size_t(index)];
    const int32_t n = std::min(record.PointCount, int32_t(record.Points.size()));
    return WeatherDates::FindReadingAtDate(record.Points.data(), n, date, record.InputInterval);
}

void GetWeatherDataTerm(int32_t index, double& first, double& last)
{
    first = NoDate;
    last = NoDate;
    if (!IsWeatherIndex(index))
        return;
    if (FileModule::LoadDynaActive && !EnsureWeatherLoaded(index))
        return;
    const WeatherGaugeRecord& record = WeatherRecords[size_t(index)];
    const WeatherDates::DateMatcher undated(NoDate, record.InputInterval);
    // In locals: stores through the arguments would be repeated per reading.
    bool found = false;
    double earliest = NoDate;
    double latest = NoDate;
    for (const ObservationPoint& reading : record.Points) {
        // Only a date within a day of NoDate can show its second: the others
        // skip the comparison, which is the cost of this pass.
        if (std::fabs(reading.date - NoDate) < 1.0 && undated(reading.date))
            continue;
        if (!found) {
            earliest = latest = reading.date;
            found = true;
        } else {
            earliest = std::min(earliest, reading.date);
            latest = std::max(latest, reading.date);
        }
    }
    first = earliest;
    last = latest;
}

void GetWeatherDataTermByName(int kind, const QString& name, double& first, double& last)
{
    first = NoDate;
    last = NoDate;
    const int32_t index = FindWeatherGauge(kind, name, true);
    if (index >= 0)
        GetWeatherDataTerm(index, first, last);
}

// ---- Editing ----

void SetWeatherCell(WeatherGaugeRecord& record, int32_t row, int32_t column, const QVariant& value)
{
    if (row < 1 || column < 1 || column > 7)
        return;
    const bool empty = IsEmptyCell(value);
    if (size_t(row) > record.Points.size()) {
        if (empty)
            return;
        ResizeWeatherPoints(record, row);
    }
    ObservationPoint& reading = record.Points[size_t(row - 1)];
    if (column <= 5)
        reading.date = empty ? NoDate : CellDate(value);
    else if (column == 6)
        reading.value = empty ? MissingValue : CellNumber(value);
    else
        reading.remark = empty ? QString() : value.toString();
    if (empty)
        ResizeWeatherPoints(record, 0);
}

void ResizeWeatherPoints(WeatherGaugeRecord& record, int32_t n)
{
    if (int32_t(record.Points.size()) < n) {
        record.Points.resize(size_t(n));
    } else {
        while (!record.Points.empty() && record.Points.back().IsBlank())
            record.Points.pop_back();
    }
    record.PointCount = int32_t(record.Points.size());
}

void ClearWeatherRecord(WeatherGaugeRecord& record)
{
    record = WeatherGaugeRecord();
    GenbaModule::ClearInstPosition(record.Position);
}

void ClearObservationPoint(ObservationPoint& reading)
{
    reading.Clear();
}

void CopyWeatherRecord(WeatherGaugeRecord& destination, const WeatherGaugeRecord& source)
{
    destination = source;
}

void MarkWeatherModified(WeatherGaugeRecord& record)
{
    record.Unsaved = true;
    record.WindowEdited = true;
    if (WeatherHooks.SetRecalcNeed)
        WeatherHooks.SetRecalcNeed(WetModule::WeatherKindFromText(record.KindText), record.Name);
    GenbaModule::SetGenbaChanged();
}

// ---- Gauges of the site ----

int32_t NewGaugeOfKind(int kind, const QString& name)
{
    if (!IsWeatherKind(kind))
        return -1;
    WeatherGaugeRecord record;
    ClearWeatherRecord(record);
    record.Name = name;
    record.KindText = WetModule::WeatherKindText(kind);
    const GaugeDefaults defaults = DefaultsOfKind(kind);
    record.Unit = QString::fromUtf8(defaults.unit);
    record.ScaleMin = defaults.scaleMin;
    record.ScaleMax = defaults.scaleMax;
    record.IntDigits = defaults.intDigits;
    record.DecDigits = 1;
    // Whole in memory from the start: once a save has given the gauge its file,
    // later lookups must not read that file back over what is being edited.
    record.Loaded = true;
    record.Signature = KindDataSignature(kind);

    // The table always holds one record per listed name.
    WeatherRecords.resize(size_t(GenbaModule::GetWeatherCount()));
    OpenGenba.NameList[kind].append(name);
    const WeatherBlock block = BlockOfKind(kind);
    const int32_t index = block.first + block.count - 1;
    WeatherRecords.insert(WeatherRecords.begin() + index, std::move(record));
    return index;
}

int32_t NewRainGauge(const QString& name) { return NewGaugeOfKind(KindRain, name); }
int32_t NewSnowGauge(const QString& name) { return NewGaugeOfKind(KindSnow, name); }
int32_t NewMeltSnowGauge(const QString& name) { return NewGaugeOfKind(KindMeltSnow, name); }
int32_t NewTempGauge(const QString& name) { return NewGaugeOfKind(KindTemperat, name); }

void RemoveRowOfKind(int kind, int32_t index)
{
    const WeatherBlock block = BlockOfKind(kind);
    // An index outside the kind's block belongs to another kind's gauge.
    if (!block.Holds(index))
        return;
    OpenGenba.NameList[kind].removeAt(index - block.first);
    if (IsWeatherIndex(index))
        WeatherRecords.erase(WeatherRecords.begin() + index);
}

void RemoveRainRow(int32_t index) { RemoveRowOfKind(KindRain, index); }
void RemoveSnowRow(int32_t index) { RemoveRowOfKind(KindSnow, index); }
void RemoveMeltSnowRow(int32_t index) { RemoveRowOfKind(KindMeltSnow, index); }
void RemoveTempRow(int32_t index) { RemoveRowOfKind(KindTemperat, index); }

bool RemoveGaugeOfKind(int kind, const QString& name)
{
    if (!IsWeatherKind(kind))
        return false;
    // Read first, as every kind's removal is: a gauge whose file cannot be read
    // stays, listed and untouched.
    const int32_t index = FindWeatherGauge(kind, name, true);
    if (index < 0)
        return false;
    RemoveRowOfKind(kind, index);
    if (WeatherHooks.UnloadWindow)
        WeatherHooks.UnloadWindow(kind, name);
    return true;
}

bool RemoveRainGauge(const QString& name) { return RemoveGaugeOfKind(KindRain, name); }
bool RemoveSnowGauge(const QString& name) { return RemoveGaugeOfKind(KindSnow, name); }
bool RemoveMeltSnowGauge(const QString& name) { return RemoveGaugeOfKind(KindMeltSnow, name); }
bool RemoveTempGauge(const QString& name) { return RemoveGaugeOfKind(KindTemperat, name); }

bool CheckWeatherNameUnique(int kind, const QString& name, int32_t index)
{
    const WeatherBlock block = BlockOfKind(kind);
    const int32_t end = std::min(block.first + block.count, int32_t(WeatherRecords.size()));
    for (int32_t i = block.first; i < end; ++i) {
        if (i == index || WeatherRecords[size_t(i)].Name.toUpper() != name.toUpper())
            continue;
        MessageBoxes::Show(nullptr, QStringLiteral("この呼称はすでに存在するので使用できません。"),
                           MessageBoxes::Icon::Warning);
        return true;
    }
    return false;
}

// ---- Data files ----

bool ReadWeatherRecord(BinaryReader& file, WeatherGaugeRecord& record, const QString& version,
                       const QString& path, const QString& signature)
{
    try {
        WetModule::ReadWeatherHeader(file, record, version);
        record.Memo = file.ReadLengthString();
        const int32_t count = HasShortCount(version) ? file.ReadInt16() : file.ReadInt32();
        file.CheckCount(count, MinReadingBytes);
        record.PointCount = count;
        if (!path.isEmpty() && FileModule::LoadDynaActive) {
            record.Points.clear();
            record.DataPath = path;
            record.Signature = signature;
            record.Loaded = false;
            record.Unsaved = false;
            return true;
        }
        std::vector<ObservationPoint> points(static_cast<size_t>(count));
        for (ObservationPoint& reading : points)
            ObservationPointIO::Read(file, reading, version);
        record.Points = std::move(points);
        record.KindText = file.ReadLengthString();
        record.Unit = file.ReadLengthString();
        record.ScaleMin = file.ReadDouble();
        record.ScaleMax = file.ReadDouble();
        record.IntDigits = file.ReadInt16();
        record.DecDigits = file.ReadInt16();
        record.InputInterval = file.ReadInt16();
        record.Unsaved = version < QLatin1String(ObservationPointIO::FirstRecordVersion);
        record.Loaded = true;
        return true;
    } catch (const DataFileError&) {
        return false;
    }
}

void WriteWeatherRecord(BinaryWriter& file, int32_t index, const QString& version)
{
    if (!IsWeatherIndex(index))
        throw DataFileError(QStringLiteral("計器が見つかりません。"));
    WeatherGaugeRecord& record = WeatherRecords[size_t(index)];
    const auto count = qsizetype(record.Points.size());
    const bool shortCount = HasShortCount(version);
    if (count > (shortCount ? qsizetype(INT16_MAX) : qsizetype(INT32_MAX)))
        throw DataFileError(QStringLiteral("この形式で保存できるデータ数を超えています。"));
    WetModule::WriteWeatherHeader(file, record, version);
    file.WriteLengthString(record.Memo);
    if (shortCount)
        file.WriteInt16(int16_t(count));
    else
        file.WriteInt32(int32_t(count));
    for (const ObservationPoint& reading : record.Points)
        ObservationPointIO::Write(file, reading, version);
    file.WriteLengthString(record.KindText);
    file.WriteLengthString(record.Unit);
    file.WriteDouble(record.ScaleMin);
    file.WriteDouble(record.ScaleMax);
    file.WriteInt16(record.IntDigits);
    file.WriteInt16(record.DecDigits);
    file.WriteInt16(record.InputInterval);
    record.PointCount = int32_t(count);
    record.Unsaved = false;
}

// ---- Entry windows ----

int32_t AllocWeatherWindow()
{
    std::vector<EditFormSlot>& table = EditFormSlots::Table(EditFormKind::Weather);
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].Free) {
            table[i].Free = false;
            return int32_t(i + 1);
        }
    }
    EditFormSlot added;
    added.Free = false;
    table.push_back(added);
    return int32_t(table.size());
}

void OpenWeatherWindow(int32_t index)
{
    if (IsWeatherIndex(index) && WeatherHooks.OpenWindow)
        WeatherHooks.OpenWindow(index);
}

} // namespace WeatherModule
