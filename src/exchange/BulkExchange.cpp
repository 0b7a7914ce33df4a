#include "exchange/BulkExchange.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "exchange/InstTextSeries.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "files/KindRegistry.h"
#include "files/SafeFile.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/GaugeSeriesStore.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"
#include "instruments/weather/WetModule.h"

#include <QFile>
#include <QFileInfo>

#include <limits>
#include <type_traits>
#include <utility>

namespace BulkExchange {

namespace {

// The layout the item's record is written in, and read back from.
const QString RecordVersion = QStringLiteral("7.03.000");

struct KindFile {
    int kind;
    const char* extension;
};

constexpr KindFile KindFiles[] = {
    {KindWater, ".ewa"},   {KindInclino, ".eic"},   {KindDist, ".eds"},      {KindStratum, ".est"},
    {KindTilt, ".etl"},    {KindExpand, ".eex"},    {KindOther, ".eot"},     {KindRain, ".eri"},
    {KindSnow, ".esn"},    {KindMeltSnow, ".emt"},  {KindTemperat, ".etp"},  {KindGps, ".egp"},
    {KindClinoPole, ".ecl"}, {KindAnchorLdm, ".ean"}, {KindFlowMeter, ".efl"},
};

bool WideInterval(int kind)
{
    return kind == KindClinoPole || kind == KindAnchorLdm || kind == KindFlowMeter;
}

bool IsSurveyKind(int kind)
{
    return kind == KindInclino || kind == KindDist || kind == KindStratum;
}

// Whether the file begins with the marker; the reader stands after it.
bool ReadMarker(BinaryReader& file)
{
    const qsizetype length = qsizetype(sizeof(Marker)) - 1;
    if (file.Remaining() < 2 + length || file.ReadInt16() != length)
        return false;
    return file.ReadBytes(length) == QByteArray(Marker);
}

QString Shown(const QString& path)
{
    return QFileInfo(path).fileName();
}

// ---- The reading records of the kinds ----

void WritePoint(BinaryWriter& file, const ObservationPoint& p)
{
    file.WriteDoubles(p.date, p.value);
    file.WriteByteCountString(p.remark);
}

void ReadPoint(BinaryReader& file, ObservationPoint& p)
{
    file.ReadDoubles(p.date, p.value);
    p.remark = file.ReadByteCountString();
}

void WritePoint(BinaryWriter& file, const TiltObservationPoint& p)
{
    file.WriteDoubles(p.Date, p.TiltNS, p.TiltEW);
    file.WriteByteCountString(p.Comment.ToString());
}

void ReadPoint(BinaryReader& file, TiltObservationPoint& p)
{
    file.ReadDoubles(p.Date, p.TiltNS, p.TiltEW);
    p.Comment = file.ReadByteCountString();
}

void WritePoint(BinaryWriter& file, const GpsObservationPoint& p)
{
    file.WriteDoubles(p.Date, p.X, p.Y, p.Z);
    file.WriteByteCountString(p.Comment);
}

void ReadPoint(BinaryReader& file, GpsObservationPoint& p)
{
    file.ReadDoubles(p.Date, p.X, p.Y, p.Z);
    p.Comment = file.ReadByteCountString();
}

void WritePoint(BinaryWriter& file, const ClinoPoleObservationPoint& p)
{
    file.WriteDoubles(p.date, p.X, p.Y, p.Temperature);
    file.WriteByteCountString(p.remark);
    file.WriteDoubles(p.ElapsedHours, p.Composite, p.AngularVelocity);
}

void ReadPoint(BinaryReader& file, ClinoPoleObservationPoint& p)
{
    file.ReadDoubles(p.date, p.X, p.Y, p.Temperature);
    p.remark = file.ReadByteCountString();
    file.ReadDoubles(p.ElapsedHours, p.Composite, p.AngularVelocity);
}

// ---- One family's walk, for export and import ----

template <class Record>
using RecordReader = bool (*)(BinaryReader&, Record&, const QString&, const QString&);

template <class Record>
struct SeriesKind {
    std::vector<Record>& table;
    RecordReader<Record> read;
    // Settings the site's list keeps for a new item, whatever the file's record says.
    void (*keep)(const Record& fresh, Record& taken) = nullptr;
};

// The exported readings of the record in array order; the dates of the first
// and the last of them.
template <class Record>
void WriteReadings(const Record& record, const BulkExportItem& row, BinaryWriter& out, double& first, double& last)
{
    const int32_t n = GaugeSeries::HeldCount(record);
    for (int32_t i = 0; i < n; ++i) {
        const auto& point = record.Points[size_t(i)];
        const double date = GaugeSeries::PointDate(point);
        if (row.periodRestricted && !(row.periodStart <= date && date <= row.periodEnd))
            continue;
        if (first == NoDate)
            first = date;
        last = date;
        WritePoint(out, point);
    }
}

// Reads the item's record and its reading records, then takes them into the
// site; nothing changes before the whole file is read.
template <class Record>
bool ImportSeries(BinaryReader& file, const SeriesKind<Record>& kind, int16_t kindCode, const QString& name,
                  int16_t importType, const QString& shown, QString& error)
{
    using Point = typename std::remove_cvref_t<decltype(std::declval<Record&>().Points)>::value_type;
    Record taken;
    if (!kind.read(file, taken, RecordVersion, QString())) {
        error = QStringLiteral("「%1」の計器データを読み取れません。").arg(shown);
        return false;
    }
    std::vector<Point> points;
    while (!file.AtEnd()) {
        Point point;
        try {
            ReadPoint(file, point);
        } catch (const DataFileError&) {
            break; // a record cut short by the end of the file is dropped
        }
        points.push_back(std::move(point));
    }

    const KindDescriptor* descriptor = KindRegistry::Find(kindCode);
    int32_t slot = GenbaModule::FindItemIndex(kindCode, name, false);
    if (slot < 0 && GenbaModule::ExistGenbaItem(kindCode, name)) {
        // The site has the item but cannot read it: a second one beside it would hide it.
        error = QStringLiteral("「%1」の取り込み先「%2」のデータを読み込めません。").arg(shown, name);
        return false;
    }
    const bool created = slot < 0;
    const int32_t held = created ? 0 : GaugeSeries::HeldCount(kind.table[size_t(slot)]);
    const int32_t kept = importType == 0 ? held : 0;
    if (int64_t(kept) + int64_t(points.size()) >= std::numeric_limits<int32_t>::max() - 1) {
        error = QStringLiteral("「%1」は観測データが多すぎるため取り込めません。").arg(shown);
        return false;
    }
    if (created) {
        slot = descriptor->New(name);
        if (slot < 0 || size_t(slot) >= kind.table.size()) {
            error = QStringLiteral("「%1」の計器を作成できません。").arg(shown);
            return false;
        }
        Record& record = kind.table[size_t(slot)];
        if (kind.keep)
            kind.keep(record, taken);
        record = std::move(taken);
        descriptor->SetRecordName(slot, name);
        descriptor->SetDataPath(slot, QString());
    }
    Record& record = kind.table[size_t(slot)];
    if (created || importType == 1) {
        record.Points.clear();
        GaugeSeries::RecordFields<Record>::Count(record) = 0;
    }
    // The file's readings join the item's in date order, those already there
    // first on a shared date.
    GaugeSeries::InsertPointsBlock(record, GaugeSeries::HeldCount(record), std::move(points));
    descriptor->SetUnsaved(slot, true);
    return true;
}

template <class Record>
SeriesKind<Record> Series(std::vector<Record>& table, RecordReader<Record> read)
{
    return SeriesKind<Record>{table, read};
}

bool ReadWeather(BinaryReader& file, WeatherGaugeRecord& record, const QString& version, const QString& path)
{
    return WeatherModule::ReadWeatherRecord(file, record, version, path, QString());
}

void KeepWeatherKind(const WeatherGaugeRecord& fresh, WeatherGaugeRecord& taken)
{
    taken.KindText = fresh.KindText;
}

// Calls `walk` with the kind's series description.
template <class Walk>
bool WithSeries(int kind, Walk walk)
{
    switch (kind) {
    case KindWater: return walk(Series(WaterModule::WaterRecords, &WaterModule::ReadWaterRecord));
    case KindTilt: return walk(Series(TiltGauges, &TiltModule::ReadTiltRecord));
    case KindExpand: return walk(Series(ExpandGauges, &ExpandModule::ReadExpandRecord));
    case KindOther: return walk(Series(OtherGauges, &OtherModule::ReadOtherRecord));
    case KindGps: return walk(Series(GpsGauges, &GpsModule::ReadGpsRecord));
    case KindClinoPole: return walk(Series(ClinoPoleModule::Gauges(), &ClinoPoleModule::ReadClinoPoleRecord));
    case KindAnchorLdm: return walk(Series(AnchorLdmModule::Gauges(), &AnchorLdmModule::ReadAnchorLdmRecord));
    case KindFlowMeter: return walk(Series(FlowMeterModule::FlowMeterTable, &FlowMeterModule::ReadFlowMeterRecord));
    case KindRain:
    case KindSnow:
    case KindMeltSnow:
    case KindTemperat: {
        SeriesKind<WeatherGaugeRecord> weather{WeatherModule::WeatherRecords, &ReadWeather, &KeepWeatherKind};
        return walk(weather);
    }
    default: return false;
    }
}

} // namespace

QString Extension(int kind)
{
    for (const KindFile& f : KindFiles)
        if (f.kind == kind)
            return QString::fromLatin1(f.extension);
    return QString();
}

bool HasBulkFile(int kind)
{
    return !Extension(kind).isEmpty();
}

bool ExportBulkDataFile(const BulkExportItem& row, const QString& folder, const QString& fileName, const QString& name)
{
    if (!row.selected || !HasBulkFile(row.kind) || IsSurveyKind(row.kind))
        return false;
    const KindDescriptor* descriptor = KindRegistry::Find(row.kind);
    if (!descriptor)
        return false;
    const int32_t slot = GenbaModule::FindItemIndex(row.kind, name, false);
    if (slot < 0)
        return false;
    const QString path = FileModule::AddTrailingBackslash(folder) + fileName;

    double first = NoDate;
    double last = NoDate;
    BinaryWriter readings;
    const bool walked = WithSeries(row.kind, [&](const auto& kind) {
        WriteReadings(kind.table[size_t(slot)], row, readings, first, last);
        return true;
    });
    if (!walked)
        return false;
    if (readings.Size() == 0) {
        // No reading in the period: no file, and none of an earlier export either.
        QFile::remove(path);
        return true;
    }

    BinaryWriter file;
    try {
        file.WriteByteCountString(QString::fromLatin1(Marker));
        file.WriteByteCountString(row.name);
        file.WriteInt16(row.kind);
        file.WriteDate(first);
        file.WriteDate(last);
        const int16_t interval = InstTextSeriesAccess::For(row.kind).inputInterval(slot);
        if (WideInterval(row.kind))
            file.WriteInt32(interval);
        else
            file.WriteInt16(interval);
        file.WriteInt16(row.kind == KindWater && descriptor->WaterObserve ? descriptor->WaterObserve(slot) : 0);
        if (row.kind == KindWater)
            file.WriteInt16(descriptor->OwnerKind ? descriptor->OwnerKind(slot) : 0);
        // The record writer clears the unsaved flag: an export must not.
        const bool unsaved = descriptor->IsUnsaved(slot);
        const bool written = descriptor->Write(file, slot, RecordVersion);
        descriptor->SetUnsaved(slot, unsaved);
        if (!written)
            return false;
    } catch (const DataFileError&) {
        return false;
    }
    file.WriteBytes(readings.Data());
    // Whole or not at all: an older file of the name stays until the new one is complete.
    return SafeFile::WriteFileWhole(path, file.Data());
}

bool ReadBulkHeader(const QString& path, BulkImportItem& row)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    try {
        BinaryReader file(source);
        if (!ReadMarker(file))
            return false;
        row.path = path;
        row.name = file.ReadByteCountString();
        row.kind = file.ReadInt16();
        row.firstDate = file.ReadDate();
        row.lastDate = file.ReadDate();
        row.inputInterval = file.ReadInt16();
        row.paired = file.ReadInt16();
        row.ownerKind = file.ReadInt16();
    } catch (const DataFileError&) {
        return false;
    }
    return true;
}

bool ImportBulkDataFile(const QString& path, BulkImportItem& row, QString* error)
{
    const QString shown = Shown(path);
    QString message;
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("「%1」を開けません。").arg(shown));
    try {
        BinaryReader file(source);
        if (!ReadMarker(file))
            return fail(QStringLiteral("「%1」は一括データファイルではありません。").arg(shown));
        const QString name = file.ReadByteCountString();
        const int16_t kind = file.ReadInt16();
        const double first = file.ReadDate();
        const double last = file.ReadDate();
        if (!HasBulkFile(kind) || !KindRegistry::Find(kind))
            return fail(QStringLiteral("「%1」の計器の種類を読み取れません。").arg(shown));
        // The name becomes an item and its data file's name.
        if (name.isEmpty() || name.startsWith(QLatin1Char('<')) || !FileModule::IsValidFileName(name))
            return fail(QStringLiteral("「%1」の計器名「%2」は使用できません。").arg(shown, name));
        row.name = name;
        row.kind = kind;
        row.firstDate = first;
        row.lastDate = last;
        if (IsSurveyKind(kind))
            return fail(QStringLiteral("「%1」の計器の種類はまだ取り込めません。").arg(shown));
        file.ReadBytes(WideInterval(kind) || kind == KindWater ? 6 : 4);
        const bool taken = WithSeries(kind, [&](const auto& series) {
            return ImportSeries(file, series, kind, name, row.importType, shown, message);
        });
        if (!taken)
            return fail(message.isEmpty() ? QStringLiteral("「%1」を取り込めません。").arg(shown) : message);
    } catch (const DataFileError&) {
        return fail(QStringLiteral("「%1」は途中で切れているか、壊れています。").arg(shown));
    }
    return true;
}

} // namespace BulkExchange
