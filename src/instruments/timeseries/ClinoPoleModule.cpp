#include "instruments/timeseries/ClinoPoleModule.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "common/MathModule.h"
#include "common/TypeModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "files/SafeFile.h"
#include "files/WorkFolder.h"
#include "instruments/timeseries/GaugeSeriesStore.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "platform/MessageBoxes.h"
#include "site/EditFormSlots.h"

#include <QWidget>

namespace {

constexpr int ClinoKind = KindClinoPole;
// Date, X, Y, temperature, the remark's count and the three derived values.
constexpr qsizetype ClinoReadingMinBytes = 58;

QStringList& ClinoNames()
{
    return OpenGenba.NameList[ClinoKind];
}

bool IsClinoIndex(int32_t index)
{
    return index >= 0 && size_t(index) < ClinoPoleModule::Gauges().size();
}

void ReadClinoReading(BinaryReader& file, ClinoPoleObservationPoint& reading)
{
    reading.date = file.ReadDate();
    reading.X = file.ReadDouble();
    reading.Y = file.ReadDouble();
    reading.Temperature = file.ReadDouble();
    reading.remark = file.ReadLengthString();
    reading.ElapsedHours = file.ReadDouble();
    reading.Composite = file.ReadDouble();
    reading.AngularVelocity = file.ReadDouble();
}

void WriteClinoReading(BinaryWriter& file, const ClinoPoleObservationPoint& reading)
{
    file.WriteDate(reading.date);
    file.WriteDouble(reading.X);
    file.WriteDouble(reading.Y);
    file.WriteDouble(reading.Temperature);
    file.WriteLengthString(reading.remark);
    file.WriteDouble(reading.ElapsedHours);
    file.WriteDouble(reading.Composite);
    file.WriteDouble(reading.AngularVelocity);
}

} // namespace

namespace ClinoPoleModule {

std::vector<ClinoPoleGaugeRecord>& Gauges()
{
    static std::vector<ClinoPoleGaugeRecord> gauges;
    return gauges;
}

void ClearClinoPoleObservationPoint(ClinoPoleObservationPoint& reading)
{
    reading = ClinoPoleObservationPoint{};
}

void ClearClinoPoleRecord(ClinoPoleGaugeRecord& record)
{
    record = ClinoPoleGaugeRecord{};
    InstModule::ClearInstHeader(record.Header);
}

void CopyClinoPoleRecord(ClinoPoleGaugeRecord& destination, const ClinoPoleGaugeRecord& source)
{
    destination = source;
}

void MarkClinoPoleModified(ClinoPoleGaugeRecord& record)
{
    record.NeedSave = true;
    record.ChangedSinceOpen = true;
    if (DataChangedHook)
        DataChangedHook(ClinoKind, record.Header.Name);
    GenbaModule::SetGenbaChanged();
}

void ResizeClinoPolePoints(ClinoPoleGaugeRecord& record, int32_t n)
{
    if (n > record.Count) {
        record.Points.resize(size_t(n) + 1);
        for (size_t i = size_t(std::max(record.Count, 0)); i <= size_t(n); ++i)
            ClearClinoPoleObservationPoint(record.Points[i]);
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
    ClearClinoPoleObservationPoint(record.Points[size_t(last) + 1]);
    record.Count = last + 1;
}

int32_t NewClinoPoleGauge(const QString& name)
{
    ClinoNames().append(name);
    Gauges().resize(size_t(ClinoNames().size()));
    ClinoPoleGaugeRecord& record = Gauges().back();
    ClearClinoPoleRecord(record);
    record.Header.Name = name;
    return int32_t(Gauges().size()) - 1;
}

void RemoveClinoPoleRow(int32_t index)
{
    if (index >= 0 && index < ClinoNames().size())
        ClinoNames().removeAt(index);
    if (IsClinoIndex(index))
        Gauges().erase(Gauges().begin() + index);
}

bool RemoveClinoPoleGauge(const QString& name)
{
    const int32_t index = FindClinoPoleGauge(name, true);
    if (index < 0)
        return false;
    RemoveClinoPoleRow(index);
    const int32_t position = FindClinoPoleWindow(name);
    if (position > 0) {
        EditFormSlot& slot = EditFormSlots::Table(EditFormKind::ClinoPole)[size_t(position) - 1];
        if (slot.Window)
            slot.Window->close();
        slot.Free = true;
    }
    return true;
}

bool CheckClinoPoleNameUnique(const QString& name, int32_t ownIndex)
{
    return GaugeSeries::CheckNameUnique(Gauges(), name, ownIndex);
}

int32_t FindClinoPoleGauge(const QString& name, bool load)
{
    for (int32_t i = 0; i < int32_t(Gauges().size()); ++i) {
        const ClinoPoleGaugeRecord& record = Gauges()[size_t(i)];
        if (record.Header.Name != name)
            continue;
        if (record.Loaded || !load || EnsureClinoPoleLoaded(i))
            return i;
        return -1;
    }
    return -1;
}

bool EnsureClinoPoleLoaded(int32_t index)
{
    if (!IsClinoIndex(index))
        return false;
    ClinoPoleGaugeRecord& record = Gauges()[size_t(index)];
    if (record.DynaPath.isEmpty() || record.Loaded)
        return true;
    const std::optional<QByteArray> bytes = SafeFile::ReadFileWhole(FileModule::ResolveDataPath(record.DynaPath));
    if (!bytes)
        return false;
    BinaryReader reader(*bytes);
    QString version;
    const FileModule::HeaderCheckResult check =
        FileModule::ReadFileHeader(reader, KindDataSignature(ClinoKind), version);
    if (check == FileModule::HeaderCheckResult::OtherKind || check == FileModule::HeaderCheckResult::UnknownVersion)
        return false;
    const QString keptName = record.Header.Name;
    if (!ReadClinoPoleRecord(reader, record, version, QString()))
        return false;
    record.Header.Name = keptName;
    record.Loaded = true;
    return true;
}

double GetClinoPolePointDate(int32_t index, int32_t position)
{
    if (!IsClinoIndex(index) || position < 0 || position >= Gauges()[size_t(index)].Count)
        return NoDate;
    if (FileModule::LoadDynaActive && !EnsureClinoPoleLoaded(index))
        return NoDate;
    const ClinoPoleGaugeRecord& record = Gauges()[size_t(index)];
    if (size_t(position) >= record.Points.size())
        return NoDate;
    return record.Points[size_t(position)].date;
}

int32_t FindClinoPolePointAtDate(double date, int32_t index)
{
    if (index < 0 || date == NoDate || !IsClinoIndex(index))
        return -1;
    if (FileModule::LoadDynaActive && !EnsureClinoPoleLoaded(index))
        return -1;
    return AnchorLdmModule::FindPointAtDate(Gauges()[size_t(index)].Count, date, [index](int32_t position) {
        return GetClinoPolePointDate(index, position);
    });
}

void GetClinoPoleDataTerm(int32_t index, double& first, double& last)
{
    first = NoDate;
    last = NoDate;
    if (!IsClinoIndex(index))
        return;
    if (FileModule::LoadDynaActive && !EnsureClinoPoleLoaded(index))
        return;
    const ClinoPoleGaugeRecord& record = Gauges()[size_t(index)];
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

QString FormatClinoPolePointDate(int32_t index, int32_t position)
{
    if (index < 0 || position < 0 || !IsClinoIndex(index) || position >= Gauges()[size_t(index)].Count)
        return {};
    const double date = GetClinoPolePointDate(index, position);
    if (date == NoDate)
        return {};
    QString text = TypeModule::FormatDateOrBlank(date, NoDate, OpenGenba.DateFormat);
    if (!text.isEmpty() && Gauges()[size_t(index)].InpType >= 1)
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, 70);
    return text;
}

int32_t FindClinoPolePointNearDate(int32_t index, double date, bool backward)
{
    if (index < 0 || date == NoDate || !IsClinoIndex(index))
        return -1;
    if (FileModule::LoadDynaActive && !EnsureClinoPoleLoaded(index))
        return -1;
    auto dateAt = [index](int32_t position) { return GetClinoPolePointDate(index, position); };
    int32_t lo = 0;
    int32_t hi = 0;
    AnchorLdmModule::NarrowDateRange(Gauges()[size_t(index)].Count, date, dateAt, lo, hi);
    constexpr double Tolerance = 1E-8;
    if (backward) {
        for (int32_t i = hi; i >= lo; --i) {
            const double at = dateAt(i);
            if (at != NoDate && !(at - Tolerance > date))
                return i;
        }
    } else {
        for (int32_t i = lo; i <= hi; ++i) {
            const double at = dateAt(i);
            if (at != NoDate && !(at + Tolerance < date))
                return i;
        }
    }
    return -1;
}

bool ReadClinoPoleRecord(BinaryReader& file, ClinoPoleGaugeRecord& record, const QString& version,
                         const QString& path)
{
    ClinoPoleGaugeRecord read = record;
    try {
        read.Header.DecimalDigits = InstModule::GetDefaultDecimalDigits(ClinoKind);
        InstModule::ReadInstHeader(file, read.Header, version, GenbaModule::GetGenbaSignature());
        read.DataPath = file.ReadLengthString();
        read.Count = file.ReadInt32();
        file.CheckCount(read.Count, ClinoReadingMinBytes);
        if (!path.isEmpty() && FileModule::LoadDynaActive) {
            read.DynaPath = path;
            read.Loaded = false;
            read.NeedSave = false;
            read.Points.clear();
            record = std::move(read);
            return true;
        }
        read.Points.assign(read.Count > 0 ? size_t(read.Count) + 1 : 0, ClinoPoleObservationPoint{});
        for (int32_t i = 0; i < read.Count; ++i)
            ReadClinoReading(file, read.Points[size_t(i)]);
        read.InpType = file.ReadInt32();
        read.NeedSave = version.compare(QLatin1String("5.90.000")) < 0;
        read.Loaded = true;
        auto dates = std::make_shared<ColDate>();
        if (version.compare(QLatin1String(RefDatesVersion)) >= 0) {
            const int32_t dateCount = file.ReadInt32();
            file.CheckCount(dateCount, 8);
            for (int32_t i = 0; i < dateCount; ++i)
                dates->Add(file.ReadDate());
        }
        dates->inptype = int16_t(read.InpType);
        read.RefDates = std::move(dates);
    } catch (const DataFileError&) {
        return false;
    }
    record = std::move(read);
    return true;
}

bool WriteClinoPoleRecord(BinaryWriter& file, int32_t index, const QString& version)
{
    if (!IsClinoIndex(index) || !EnsureClinoPoleLoaded(index))
        return false;
    ClinoPoleGaugeRecord& record = Gauges()[size_t(index)];
    if (record.Count < 0 || size_t(record.Count) > record.Points.size())
        return false;
    // Built apart and appended whole, so a failing text leaves nothing half-written.
    BinaryWriter body;
    try {
        InstModule::WriteInstHeader(body, record.Header, version);
        body.WriteLengthString(record.DataPath);
        body.WriteInt32(record.Count);
        for (int32_t i = 0; i < record.Count; ++i)
            WriteClinoReading(body, record.Points[size_t(i)]);
        body.WriteInt32(record.InpType);
        if (version.compare(QLatin1String(RefDatesVersion)) >= 0) {
            const ColDate empty;
            const ColDate& dates = record.RefDates ? *record.RefDates : empty;
            body.WriteInt32(dates.count());
            for (int32_t i = 1; i <= dates.count(); ++i)
                body.WriteDate(dates.Item(i));
        }
    } catch (const DataFileError&) {
        return false;
    }
    file.WriteBytes(body.Data());
    record.NeedSave = false;
    return true;
}

int32_t AllocClinoPoleWindow()
{
    std::vector<EditFormSlot>& pool = EditFormSlots::Table(EditFormKind::ClinoPole);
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

int32_t FindClinoPoleWindow(const QString& name)
{
    const std::vector<EditFormSlot>& pool = EditFormSlots::Table(EditFormKind::ClinoPole);
    for (size_t i = 0; i < pool.size(); ++i) {
        if (!pool[i].Free && pool[i].Window && pool[i].Window->property("StrInfoName").toString() == name)
            return int32_t(i) + 1;
    }
    return -1;
}

void OpenClinoPoleWindow(int32_t index)
{
    if (!IsClinoIndex(index))
        return;
    const QString name = Gauges()[size_t(index)].Header.Name;
    const int32_t open = FindClinoPoleWindow(name);
    if (open > 0) {
        QWidget* window = EditFormSlots::Table(EditFormKind::ClinoPole)[size_t(open) - 1].Window;
        window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        window->raise();
        window->activateWindow();
        return;
    }
    if (!CreateWindowHook)
        return;
    const int32_t position = AllocClinoPoleWindow();
    EditFormSlot& slot = EditFormSlots::Table(EditFormKind::ClinoPole)[size_t(position) - 1];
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

} // namespace ClinoPoleModule
