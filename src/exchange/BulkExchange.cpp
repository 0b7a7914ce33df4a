#include "exchange/BulkExchange.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "exchange/InstTextSeries.h"
#include "exchange/derived/NewItemName.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/KindRegistry.h"
#include "files/DoubleArrayBlock.h"
#include "files/SafeFile.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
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

#include <algorithm>
#include <bit>
#include <limits>
#include <unordered_map>
#include <unordered_set>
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

// A name from the file is taken as a typed one would be: without line breaks
// and without white space at either end.
QString ReadName(BinaryReader& file)
{
    return NewItemName::Tidy(file.ReadByteCountString(), NewItemName::Trim::AnySpace);
}

// The name of another item of the kind that differs from `name` only in letter
// case: its data file would be the same file where letter case is not told apart.
QString NameInOtherCase(int kind, const QString& name)
{
    for (const QString& held : OpenGenba.NameList[size_t(kind)])
        if (held != name && held.compare(name, Qt::CaseInsensitive) == 0)
            return held;
    return {};
}

// ---- The reading records of the kinds ----

void WriteEntry(BinaryWriter& file, const ObservationPoint& p)
{
    file.WriteDoubles(p.date, p.value);
    file.WriteByteCountString(p.remark);
}

void ReadEntry(BinaryReader& file, ObservationPoint& p)
{
    file.ReadDoubles(p.date, p.value);
    p.remark = file.ReadByteCountString();
}

void WriteEntry(BinaryWriter& file, const TiltObservationPoint& p)
{
    file.WriteDoubles(p.Date, p.TiltNS, p.TiltEW);
    file.WriteByteCountString(p.Comment.ToString());
}

void ReadEntry(BinaryReader& file, TiltObservationPoint& p)
{
    file.ReadDoubles(p.Date, p.TiltNS, p.TiltEW);
    p.Comment = file.ReadByteCountString();
}

void WriteEntry(BinaryWriter& file, const GpsObservationPoint& p)
{
    file.WriteDoubles(p.Date, p.X, p.Y, p.Z);
    file.WriteByteCountString(p.Comment);
}

void ReadEntry(BinaryReader& file, GpsObservationPoint& p)
{
    file.ReadDoubles(p.Date, p.X, p.Y, p.Z);
    p.Comment = file.ReadByteCountString();
}

void WriteEntry(BinaryWriter& file, const ClinoPoleObservationPoint& p)
{
    file.WriteDoubles(p.date, p.X, p.Y, p.Temperature);
    file.WriteByteCountString(p.remark);
    file.WriteDoubles(p.ElapsedHours, p.Composite, p.AngularVelocity);
}

void ReadEntry(BinaryReader& file, ClinoPoleObservationPoint& p)
{
    file.ReadDoubles(p.date, p.X, p.Y, p.Temperature);
    p.remark = file.ReadByteCountString();
    file.ReadDoubles(p.ElapsedHours, p.Composite, p.AngularVelocity);
}

// ---- The survey records of the depth kinds ----

QString BadSurveyForm()
{
    return QStringLiteral("観測データの形式が正しくありません。");
}

QString TooLarge()
{
    return QStringLiteral("観測データが大きすぎます。");
}

void WriteEntry(BinaryWriter& file, const InclinoSurvey& s)
{
    file.WriteDate(s.SurveyDate);
    file.WriteInt16(s.RowCount);
    for (const std::vector<double>* column : {&s.Depth, &s.X0, &s.X180, &s.Y0, &s.Y180})
        DoubleArrayBlock::Write(file, *column, TooLarge());
    file.WriteDouble(s.Coefficient);
    file.WriteByteCountString(s.Remark1);
    file.WriteByteCountString(s.Remark2);
    file.WriteByteCountString(s.Note);
    file.WriteDouble(s.CorrectionDepth);
}

int16_t ReadRowCount(BinaryReader& file)
{
    const int16_t rows = file.ReadInt16();
    if (rows < 0)
        throw DataFileError(BadSurveyForm());
    return rows;
}

void ReadEntry(BinaryReader& file, InclinoSurvey& s)
{
    s.SurveyDate = file.ReadDate();
    s.RowCount = ReadRowCount(file);
    DoubleArrayBlock::ReadColumns(file, s.RowCount, {&s.Depth, &s.X0, &s.X180, &s.Y0, &s.Y180}, BadSurveyForm());
    s.Coefficient = file.ReadDouble();
    s.Remark1 = file.ReadByteCountString();
    s.Remark2 = file.ReadByteCountString();
    s.Note = file.ReadByteCountString();
    s.CorrectionDepth = file.ReadDouble();
}

void WriteEntry(BinaryWriter& file, const DistSurvey& s)
{
    file.WriteDate(s.SurveyDate);
    file.WriteInt16(s.RowCount);
    for (const std::vector<double>* column : {&s.Depth, &s.XN, &s.XR, &s.YN, &s.YR})
        DoubleArrayBlock::Write(file, *column, TooLarge());
    file.WriteDouble(s.Coefficient);
    file.WriteByteCountString(s.CoefText1);
    file.WriteByteCountString(s.CoefText2);
    file.WriteByteCountString(s.Remark);
}

void ReadEntry(BinaryReader& file, DistSurvey& s)
{
    s.SurveyDate = file.ReadDate();
    s.RowCount = ReadRowCount(file);
    DoubleArrayBlock::ReadColumns(file, s.RowCount, {&s.Depth, &s.XN, &s.XR, &s.YN, &s.YR}, BadSurveyForm());
    s.Coefficient = file.ReadDouble();
    s.CoefText1 = file.ReadByteCountString();
    s.CoefText2 = file.ReadByteCountString();
    s.Remark = file.ReadByteCountString();
}

void WriteEntry(BinaryWriter& file, const StratumSurvey& s)
{
    file.WriteDate(s.SurveyDate);
    file.WriteInt16(s.RowCount);
    DoubleArrayBlock::Write(file, s.Depth, TooLarge());
    DoubleArrayBlock::Write(file, s.Value, TooLarge());
    file.WriteByteCountString(s.Remark);
}

void ReadEntry(BinaryReader& file, StratumSurvey& s)
{
    s.SurveyDate = file.ReadDate();
    s.RowCount = ReadRowCount(file);
    DoubleArrayBlock::ReadColumns(file, s.RowCount, {&s.Depth, &s.Value}, BadSurveyForm());
    s.Remark = file.ReadByteCountString();
}

void ResetCasingTilt(InclinoGaugeRecord& record)
{
    record.CasingTiltCorrection = 0;
}

// ---- One walk per family, for export and import ----

template <class Record>
using RecordReader = bool (*)(BinaryReader&, Record&, const QString&, const QString&);

template <class Record>
struct KindTable {
    std::vector<Record>& table;
    RecordReader<Record> read;
    // Settings the site's list keeps for a new item, whatever the file's record says.
    void (*keep)(const Record& fresh, Record& taken) = nullptr;
    // What a depth item loses with its surveys.
    void (*reset)(Record&) = nullptr;
    // A cleared survey stands behind the last.
    bool spare = false;
};

template <class Record>
constexpr bool HasSurveys = requires(Record r) { r.Surveys; };

template <class Record>
auto& Entries(Record& record)
{
    if constexpr (HasSurveys<Record>)
        return record.Surveys;
    else
        return record.Points;
}

// The readings (surveys) that can be looked at.
template <class Record>
int32_t HeldEntries(const Record& record)
{
    if constexpr (HasSurveys<Record>)
        return std::clamp<int32_t>(record.SurveyCount, 0, int32_t(record.Surveys.size()));
    else
        return GaugeSeries::HeldCount(record);
}

double EntryDate(const auto& entry)
{
    if constexpr (requires { entry.SurveyDate; })
        return entry.SurveyDate;
    else
        return GaugeSeries::PointDate(entry);
}

// The exported readings (surveys) of the record in array order; the dates of
// the first and the last of them.
template <class Record>
void WriteEntries(const Record& record, const BulkExportItem& row, BinaryWriter& out, double& first, double& last)
{
    const int32_t n = HeldEntries(record);
    for (int32_t i = 0; i < n; ++i) {
        const auto& entry = Entries(record)[size_t(i)];
        const double date = EntryDate(entry);
        // A row without a date is no reading: it would give the file no last date.
        if (date == NoDate)
            continue;
        if (row.periodRestricted && !(row.periodStart <= date && date <= row.periodEnd))
            continue;
        if (first == NoDate)
            first = date;
        last = date;
        WriteEntry(out, entry);
    }
}

template <class Record>
using EntryOf = typename std::remove_cvref_t<decltype(Entries(std::declval<Record&>()))>::value_type;

bool SameBits(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

QString UnreadableEntries(const QString& shown)
{
    return QStringLiteral("「%1」の観測データを読み取れません。").arg(shown);
}

// Whether a record that could not be read was only cut short by the end of
// the file. A count or length that runs past the end, or a damaged form, is
// no cut: what follows it cannot be told from garbage, so nothing is taken.
bool CutShort(const DataFileError& fault)
{
    return !dynamic_cast<const DataFileCountError*>(&fault) && fault.Message() != BadSurveyForm();
}

// Reads the reading (survey) records up to the end of the file onto `entries`.
template <class Entry>
bool ReadEntries(BinaryReader& file, std::vector<Entry>& entries, const QString& shown, QString& error)
{
    while (!file.AtEnd()) {
        // Read where it stays; a record that cannot be read whole goes again.
        Entry& entry = entries.emplace_back();
        try {
            ReadEntry(file, entry);
        } catch (const DataFileError& fault) {
            entries.pop_back();
            if (!CutShort(fault)) {
                error = UnreadableEntries(shown);
                return false;
            }
            break; // a record cut short by the end of the file is dropped
        }
    }
    return true;
}

// Readings of one value: an export of the whole item, or of its first
// readings, repeats the record's own. While the records match them field for
// field, the record's readings are taken as they are and nothing is made twice.
bool ReadRepeatedReadings(BinaryReader& file, std::vector<ObservationPoint>& held, size_t heldCount,
                          std::vector<ObservationPoint>& entries, const QString& shown, QString& error)
{
    // A record of a date, a value and an empty remark's byte count.
    constexpr qsizetype NoRemarkRecord = 2 * qsizetype(sizeof(double)) + 2;
    size_t same = 0;
    ObservationPoint read;
    while (!file.AtEnd()) {
        // Most records repeat a reading without a remark: they are compared
        // as they stand, and read in full only where they part.
        if (same < heldCount && file.Remaining() >= NoRemarkRecord) {
            double date = 0;
            double value = 0;
            file.ReadDoubles(date, value);
            const int16_t remarkBytes = file.ReadInt16();
            const ObservationPoint& kept = held[same];
            if (remarkBytes <= 0 && SameBits(date, kept.date) && SameBits(value, kept.value) && kept.remark.isEmpty()) {
                ++same;
                continue;
            }
            file.Seek(file.Position() - NoRemarkRecord);
        }
        try {
            ReadEntry(file, read);
        } catch (const DataFileError& fault) {
            if (!CutShort(fault)) {
                error = UnreadableEntries(shown);
                return false;
            }
            break; // a record cut short by the end of the file is dropped
        }
        if (same < heldCount && SameBits(read.date, held[same].date) && SameBits(read.value, held[same].value) &&
            read.remark == held[same].remark) {
            ++same;
            continue;
        }
        // They part: the matched readings, this one and the rest are made anew.
        entries.reserve(same + size_t(file.Remaining() / 18) + 2);
        std::move(held.begin(), held.begin() + qsizetype(same), std::back_inserter(entries));
        entries.push_back(std::move(read));
        held.clear();
        return ReadEntries(file, entries, shown, error);
    }
    held.resize(same);
    entries = std::move(held);
    return true;
}

// Reads the item's record and the reading (survey) records after it.
template <class Record>
bool ReadBody(BinaryReader& file, const KindTable<Record>& kind, Record& taken, std::vector<EntryOf<Record>>& entries,
              const QString& shown, QString& error)
{
    if (!kind.read(file, taken, RecordVersion, QString())) {
        error = QStringLiteral("「%1」の計器データを読み取れません。").arg(shown);
        return false;
    }
    entries.clear();
    if constexpr (std::is_same_v<EntryOf<Record>, ObservationPoint>) {
        const auto heldCount = size_t(HeldEntries(taken));
        std::vector<ObservationPoint> held = std::move(Entries(taken));
        Entries(taken).clear();
        return ReadRepeatedReadings(file, held, heldCount, entries, shown, error);
    } else {
        // The record's own readings are never used: their storage takes the file's.
        entries = std::move(Entries(taken));
        entries.clear();
        Entries(taken).clear();
        // No record is shorter than a date, a value and an empty remark; one
        // more for the spare that stands behind the last.
        constexpr qsizetype ShortestEntry = 18;
        entries.reserve(size_t(file.Remaining() / ShortestEntry) + 1);
        return ReadEntries(file, entries, shown, error);
    }
}

// The slot the file goes into: the item of the kind and name, or a new one
// that takes the file's record (`created`); -1 with `error` when neither can be.
template <class Record>
int32_t TargetSlot(const KindTable<Record>& kind, int16_t kindCode, const QString& name, Record& taken, size_t added,
                   bool adding, bool& created, const QString& shown, QString& error)
{
    const KindDescriptor* descriptor = KindRegistry::Find(kindCode);
    int32_t slot = GenbaModule::FindItemIndex(kindCode, name, false);
    if (slot < 0 && GenbaModule::ExistGenbaItem(kindCode, name)) {
        // The site has the item but cannot read it: a second one beside it would hide it.
        error = QStringLiteral("「%1」の取り込み先「%2」のデータを読み込めません。").arg(shown, name);
        return -1;
    }
    if (const QString held = slot < 0 ? NameInOtherCase(kindCode, name) : QString(); !held.isEmpty()) {
        error = QStringLiteral("「%1」の計器名「%2」は「%3」と大文字・小文字だけが異なるため使用できません。")
                    .arg(shown, name, held);
        return -1;
    }
    created = slot < 0;
    const int64_t kept = !created && adding ? HeldEntries(kind.table[size_t(slot)]) : 0;
    if (kept + int64_t(added) >= std::numeric_limits<int32_t>::max() - 1) {
        error = QStringLiteral("「%1」は観測データが多すぎるため取り込めません。").arg(shown);
        return -1;
    }
    if (!created)
        return slot;
    slot = descriptor->New(name);
    if (slot < 0 || size_t(slot) >= kind.table.size()) {
        error = QStringLiteral("「%1」の計器を作成できません。").arg(shown);
        return -1;
    }
    Record& record = kind.table[size_t(slot)];
    if (kind.keep)
        kind.keep(record, taken);
    record = std::move(taken);
    descriptor->SetRecordName(slot, name);
    descriptor->SetDataPath(slot, QString());
    return slot;
}

// Takes the readings into the item: the file's join the item's in date order,
// those already there first on a shared date.
template <class Record>
void TakeEntries(Record& record, const KindTable<Record>& kind, bool fresh, std::vector<EntryOf<Record>>&& points)
    requires(!HasSurveys<Record>)
{
    (void)kind;
    if (fresh) {
        record.Points.clear();
        GaugeSeries::RecordFields<Record>::Count(record) = 0;
        // A file written by an export is in date order already: its list becomes the item's.
        double carried = -std::numeric_limits<double>::infinity();
        bool ordered = true;
        for (const auto& point : points) {
            const double date = GaugeSeries::PointDate(point);
            if (date == NoDate)
                continue;
            if (date < carried) {
                ordered = false;
                break;
            }
            carried = date;
        }
        if (ordered) {
            const auto n = int32_t(points.size());
            points.emplace_back(); // the spare behind the last
            record.Points = std::move(points);
            GaugeSeries::RecordFields<Record>::Count(record) = n;
            return;
        }
    }
    GaugeSeries::InsertPointsBlock(record, GaugeSeries::HeldCount(record), std::move(points));
}

// Takes the surveys into the item, one a date: a date the item holds is
// skipped when adding; of a date the file gives twice the later one counts.
template <class Record>
void TakeEntries(Record& record, const KindTable<Record>& kind, bool fresh, std::vector<EntryOf<Record>>&& surveys)
    requires HasSurveys<Record>
{
    using Survey = EntryOf<Record>;
    std::vector<Survey> merged;
    if (fresh) {
        record.CurrentDate = NoDate;
        if (kind.reset)
            kind.reset(record);
    } else {
        const int32_t held = HeldEntries(record);
        merged.reserve(size_t(held) + surveys.size() + 1);
        std::move(record.Surveys.begin(), record.Surveys.begin() + held, std::back_inserter(merged));
    }
    std::unordered_set<double> held;
    for (const Survey& survey : merged)
        held.insert(survey.SurveyDate);
    std::unordered_map<double, size_t> putIn;
    for (Survey& survey : surveys) {
        const double date = survey.SurveyDate;
        if (held.count(date))
            continue;
        record.CurrentDate = date;
        if (const auto at = putIn.find(date); at != putIn.end()) {
            merged[at->second] = std::move(survey);
            continue;
        }
        putIn.emplace(date, merged.size());
        merged.push_back(std::move(survey));
    }
    std::stable_sort(merged.begin(), merged.end(),
                     [](const Survey& a, const Survey& b) { return a.SurveyDate < b.SurveyDate; });
    record.SurveyCount = int32_t(merged.size());
    if (kind.spare)
        merged.emplace_back();
    record.Surveys = std::move(merged);
}

// Reads the whole file, then takes it into the site.
template <class Record>
bool ImportInto(BinaryReader& file, const KindTable<Record>& kind, int16_t kindCode, const QString& name,
                int16_t importType, const QString& shown, QString& error)
{
    Record taken;
    std::vector<EntryOf<Record>> entries;
    if (!ReadBody(file, kind, taken, entries, shown, error))
        return false;
    bool created = false;
    const int32_t slot =
        TargetSlot(kind, kindCode, name, taken, entries.size(), importType == 0, created, shown, error);
    if (slot < 0)
        return false;
    TakeEntries(kind.table[size_t(slot)], kind, created || importType == 1, std::move(entries));
    KindRegistry::Find(kindCode)->SetUnsaved(slot, true);
    return true;
}

template <class Record>
KindTable<Record> Table(std::vector<Record>& table, RecordReader<Record> read)
{
    return KindTable<Record>{table, read};
}

bool ReadWeather(BinaryReader& file, WeatherGaugeRecord& record, const QString& version, const QString& path)
{
    return WeatherModule::ReadWeatherRecord(file, record, version, path, QString());
}

void KeepWeatherKind(const WeatherGaugeRecord& fresh, WeatherGaugeRecord& taken)
{
    taken.KindText = fresh.KindText;
}

// Calls `walk` with the table of the kind; false for a kind without bulk files.
template <class Walk>
bool WithKind(int kind, Walk walk)
{
    switch (kind) {
    case KindWater: return walk(Table(WaterModule::WaterRecords, &WaterModule::ReadWaterRecord));
    case KindTilt: return walk(Table(TiltGauges, &TiltModule::ReadTiltRecord));
    case KindExpand: return walk(Table(ExpandGauges, &ExpandModule::ReadExpandRecord));
    case KindOther: return walk(Table(OtherGauges, &OtherModule::ReadOtherRecord));
    case KindGps: return walk(Table(GpsGauges, &GpsModule::ReadGpsRecord));
    case KindClinoPole: return walk(Table(ClinoPoleModule::Gauges(), &ClinoPoleModule::ReadClinoPoleRecord));
    case KindAnchorLdm: return walk(Table(AnchorLdmModule::Gauges(), &AnchorLdmModule::ReadAnchorLdmRecord));
    case KindFlowMeter: return walk(Table(FlowMeterModule::FlowMeterTable, &FlowMeterModule::ReadFlowMeterRecord));
    case KindRain:
    case KindSnow:
    case KindMeltSnow:
    case KindTemperat:
        return walk(KindTable<WeatherGaugeRecord>{WeatherModule::WeatherRecords, &ReadWeather, &KeepWeatherKind});
    case KindInclino:
        return walk(KindTable<InclinoGaugeRecord>{InclinoModule::InclinoRecords, &InclinoModule::ReadInclinoRecord,
                                                  nullptr, &ResetCasingTilt});
    case KindDist: return walk(Table(DistModule::DistGauges, &DistModule::ReadDistRecord));
    case KindStratum:
        return walk(KindTable<StratumGaugeRecord>{StratumModule::StratumRecords, &StratumModule::ReadStratumRecord,
                                                  nullptr, nullptr, true});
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
    if (!row.selected || !HasBulkFile(row.kind))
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
    bool walked = false;
    try {
        walked = WithKind(row.kind, [&](const auto& kind) {
            WriteEntries(kind.table[size_t(slot)], row, readings, first, last);
            return true;
        });
    } catch (const DataFileError&) {
        return false;
    }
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
        int16_t interval = 0; // none for the multi-layer gauge
        if (row.kind == KindInclino)
            interval = InclinoModule::InclinoRecords[size_t(slot)].InputInterval;
        else if (row.kind == KindDist)
            interval = DistModule::DistGauges[size_t(slot)].InputInterval;
        else if (!IsSurveyKind(row.kind))
            interval = InstTextSeriesAccess::For(row.kind).inputInterval(slot);
        if (WideInterval(row.kind))
            file.WriteInt32(interval);
        else
            file.WriteInt16(interval);
        const bool observes = row.kind == KindWater || IsSurveyKind(row.kind);
        file.WriteInt16(observes && descriptor->WaterObserve ? descriptor->WaterObserve(slot) : 0);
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

bool HasMarker(const QString& path)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    try {
        BinaryReader file(source.read(qint64(sizeof(Marker)) + 1));
        return ReadMarker(file);
    } catch (const DataFileError&) {
        return false;
    }
}

bool ReadBulkHeader(const QString& path, BulkImportItem& row)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    // A folder is listed by the heads of its files, never their readings: the
    // marker, the longest name a count can give, the kind, the dates and the
    // kind fields.
    constexpr qint64 LongestHead = 2 + 10 + 2 + 32767 + 2 + 16 + 8;
    try {
        BinaryReader file(source.read(LongestHead));
        if (!ReadMarker(file))
            return false;
        row.path = path;
        row.name = ReadName(file);
        row.kind = file.ReadInt16();
        row.firstDate = file.ReadDate();
        row.lastDate = file.ReadDate();
        // Each field in the width its kind's file gives it.
        row.inputInterval = WideInterval(row.kind) ? int16_t(file.ReadInt32()) : file.ReadInt16();
        row.paired = file.ReadInt16();
        row.ownerKind = row.kind == KindWater ? file.ReadInt16() : int16_t(0);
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
        const QString name = ReadName(file);
        const int16_t kind = file.ReadInt16();
        const double first = file.ReadDate();
        const double last = file.ReadDate();
        if (!HasBulkFile(kind) || !KindRegistry::Find(kind))
            return fail(QStringLiteral("「%1」の計器の種類を読み取れません。").arg(shown));
        // The name becomes an item and its data file's name.
        if (name.isEmpty() || name.startsWith(QLatin1Char('<')) || !NewItemName::FormRefusal(name).isEmpty())
            return fail(QStringLiteral("「%1」の計器名「%2」は使用できません。").arg(shown, name));
        row.name = name;
        row.kind = kind;
        row.firstDate = first;
        row.lastDate = last;
        file.ReadBytes(WideInterval(kind) || kind == KindWater ? 6 : 4);
        const bool taken = WithKind(kind, [&](const auto& table) {
            return ImportInto(file, table, kind, name, row.importType, shown, message);
        });
        if (!taken)
            return fail(message.isEmpty() ? QStringLiteral("「%1」を取り込めません。").arg(shown) : message);
    } catch (const DataFileError&) {
        return fail(QStringLiteral("「%1」は途中で切れているか、壊れています。").arg(shown));
    }
    return true;
}

} // namespace BulkExchange
