/*
 * Keeps the clinopole table and translates its records to and from the data file. Table, search,
 * date and window operations pass through ClinoTable, the shared series template set up by
 * ClinoPoleSeriesKind, which in turn gets this module's own clear and read routines. Reading
 * builds a separate record and replaces the target only on success. Writing first makes sure the
 * record is loaded, then appends it, and on a data error cuts the output back to where it began.
 * Both directions must keep the same field order and the same version test for the reference
 * dates.
 */
#include "instruments/timeseries/ClinoPoleModule.h"

#include "instruments/timeseries/GaugeSeriesTable.h"

namespace {

constexpr int ClinoKind = KindClinoPole;
// Date, X, Y, temperature, the remark's count and the three derived values.
constexpr qsizetype ClinoReadingMinBytes = 58;

// Field order must match WriteClinoReading. The seven doubles take 56 bytes and an empty remark 2,
// which makes the 58 of ClinoReadingMinBytes; a new field here changes that figure too.
void ReadClinoReading(BinaryReader& file, ClinoPoleObservationPoint& reading)
{
    file.ReadDoubles(reading.date, reading.X, reading.Y, reading.Temperature);
    reading.remark = file.ReadLengthString();
    file.ReadDoubles(reading.ElapsedHours, reading.Composite, reading.AngularVelocity);
}

// The derived values are written as they stand in the record, without being calculated first.
void WriteClinoReading(BinaryWriter& file, const ClinoPoleObservationPoint& reading)
{
    file.WriteDoubles(reading.date, reading.X, reading.Y, reading.Temperature);
    file.WriteLengthString(reading.remark);
    file.WriteDoubles(reading.ElapsedHours, reading.Composite, reading.AngularVelocity);
}

// The compile-time description through which KindTable works on clinopoles: record type, kind
// code, window pool, table, and the routines that clear and read a record.
struct ClinoPoleSeriesKind {
    using Record = ClinoPoleGaugeRecord;
    static constexpr int16_t Code = ClinoKind;
    static constexpr EditFormKind Pool = EditFormKind::ClinoPole;
    static constexpr bool DatesByInterval = false;
    static std::vector<Record>& Table() { return ClinoPoleModule::Gauges(); }
    static constexpr auto Clear = &ClinoPoleModule::ClearClinoPoleRecord;
    static constexpr auto Read = &ClinoPoleModule::ReadClinoPoleRecord;
};

using ClinoTable = GaugeSeries::KindTable<ClinoPoleSeriesKind>;

} // namespace

namespace ClinoPoleModule {

std::vector<ClinoPoleGaugeRecord>& Gauges()
{
    // Built on the first call and shared by all callers. The reference to the vector stays valid,
    // but references to its elements do not survive growth.
    static std::vector<ClinoPoleGaugeRecord> gauges;
    return gauges;
}

// Assigning a fresh reading also sets the three derived values back to missing, not to 0.
void ClearClinoPoleObservationPoint(ClinoPoleObservationPoint& reading)
{
    reading = ClinoPoleObservationPoint{};
}

// The fresh record brings its own date list, so a copy that shared the old list keeps its dates.
void ClearClinoPoleRecord(ClinoPoleGaugeRecord& record)
{
    record = ClinoPoleGaugeRecord{};
    InstModule::ClearInstHeader(record.Header);
}

// The readings are duplicated, so later edits to one record do not reach the other. The save, load
// and change flags are copied along with the data.
void CopyClinoPoleRecord(ClinoPoleGaugeRecord& destination, const ClinoPoleGaugeRecord& source)
{
    destination = source;
}

void MarkClinoPoleModified(ClinoPoleGaugeRecord& record)
{
    ClinoTable::MarkModified(record);
}

void ResizeClinoPolePoints(ClinoPoleGaugeRecord& record, int32_t n)
{
    GaugeSeries::ResizePoints(record, n);
}

int32_t NewClinoPoleGauge(const QString& name)
{
    return ClinoTable::New(name);
}

void RemoveClinoPoleRow(int32_t index)
{
    ClinoTable::RemoveRowAt(index);
}

bool RemoveClinoPoleGauge(const QString& name)
{
    return ClinoTable::Remove(name);
}

bool CheckClinoPoleNameUnique(const QString& name, int32_t ownIndex)
{
    return ClinoTable::CheckName(name, ownIndex);
}

int32_t FindClinoPoleGauge(const QString& name, bool load)
{
    return ClinoTable::Find(name, load);
}

bool EnsureClinoPoleLoaded(int32_t index)
{
    return ClinoTable::EnsureLoadedAt(index);
}

double GetClinoPolePointDate(int32_t index, int32_t position)
{
    return ClinoTable::PointDate(index, position);
}

int32_t FindClinoPolePointAtDate(double date, int32_t index)
{
    return ClinoTable::PointAtDate(date, index);
}

void GetClinoPoleDataTerm(int32_t index, double& first, double& last)
{
    ClinoTable::DataTermAt(index, first, last);
}

QString FormatClinoPolePointDate(int32_t index, int32_t position)
{
    return ClinoTable::FormatPointDate(index, position);
}

int32_t FindClinoPolePointNearDate(int32_t index, double date, bool backward)
{
    return ClinoTable::PointNearDate(index, date, backward);
}

bool ReadClinoPoleRecord(BinaryReader& file, ClinoPoleGaugeRecord& record, const QString& version,
                         const QString& path)
{
    // Read into a copy: a damaged file leaves the record as it was.
    ClinoPoleGaugeRecord read = GaugeSeries::CopyWithoutReadings(record);
    try {
        // Set before the header is read, so that a digit count stored by ReadInstHeader replaces
        // the default and not the other way round.
        read.Header.DecimalDigits = InstModule::GetDefaultDecimalDigits(ClinoKind);
        InstModule::ReadInstHeader(file, read.Header, version, GenbaModule::GetGenbaSignature());
        read.DataPath = file.ReadLengthString();
        read.Count = file.ReadInt32();
        // Checked before the reserve below, so a count rejected here never sizes an allocation.
        file.CheckCount(read.Count, ClinoReadingMinBytes);
        // Stops after the count, leaving Count set and Points empty until the record is loaded.
        // The full read needs an empty path or loading on demand switched off.
        if (!path.isEmpty() && FileModule::LoadDynaActive) {
            read.DynaPath = path;
            read.Loaded = false;
            read.NeedSave = false;
            record = std::move(read);
            return true;
        }
        if (read.Count > 0) {
            // One more than the count leaves room for the spare position: 3 stored readings make 4
            // positions. A count of 0 skips this block and leaves the list empty.
            read.Points.reserve(size_t(read.Count) + 1);
            for (int32_t i = 0; i < read.Count; ++i)
                ReadClinoReading(file, read.Points.emplace_back());
            read.Points.emplace_back();
        }
        read.InpType = file.ReadInt32();
        // A file marked "5.80.000" is flagged for saving after a full read; one marked "5.90.000"
        // is not.
        read.NeedSave = version.compare(QLatin1String("5.90.000")) < 0;
        read.Loaded = true;
        // A new list is filled, not the existing one, because copies of the record may still share
        // that. Files from before the reference dates end up with an empty list.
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
    // Loading comes first because a waiting record has no readings to write; it also has to
    // succeed before the index is used below.
    if (!EnsureClinoPoleLoaded(index))
        return false;
    ClinoPoleGaugeRecord& record = Gauges()[size_t(index)];
    // Guards the loop below, which indexes Points up to Count - 1. The spare position is not
    // written.
    if (record.Count < 0 || size_t(record.Count) > record.Points.size())
        return false;
    // A failing text takes back what was written of the record, so no half record is left.
    const qsizetype start = file.Size();
    try {
        InstModule::WriteInstHeader(file, record.Header, version);
        file.WriteLengthString(record.DataPath);
        file.WriteInt32(record.Count);
        file.Reserve(qsizetype(record.Count) * ClinoReadingMinBytes);
        for (int32_t i = 0; i < record.Count; ++i)
            WriteClinoReading(file, record.Points[size_t(i)]);
        file.WriteInt32(record.InpType);
        if (version.compare(QLatin1String(RefDatesVersion)) >= 0) {
            // Stands in when the record has no date list, so a count of 0 is still written and the
            // layout stays readable.
            const ColDate empty;
            const ColDate& dates = record.RefDates ? *record.RefDates : empty;
            // Item counts from 1, unlike the readings: three dates are items 1 to 3.
            file.WriteInt32(dates.count());
            for (int32_t i = 1; i <= dates.count(); ++i)
                file.WriteDate(dates.Item(i));
        }
    } catch (const DataFileError&) {
        file.Truncate(start);
        return false;
    }
    // Cleared only once the whole body is written, so a failed write keeps the record marked for
    // the next save.
    record.NeedSave = false;
    return true;
}

int32_t AllocClinoPoleWindow()
{
    return ClinoTable::AllocWindow();
}

int32_t FindClinoPoleWindow(const QString& name)
{
    return ClinoTable::FindWindow(name);
}

void OpenClinoPoleWindow(int32_t index)
{
    ClinoTable::OpenWindow(index);
}

} // namespace ClinoPoleModule
