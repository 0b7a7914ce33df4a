/*
 * Binds the shared time-series table code to GPS records and defines how their grid cells and file
 * body map to fields. GpsSeriesKind describes the kind, and the functions that find, add, remove,
 * load or show a point pass straight to the table built from it. Reading and writing go through
 * GaugeSeries::ReadBody and WriteBody, with callbacks for one reading and for the fields peculiar
 * to GPS. The records live in the global GpsGauges, so an index is a row there and can shift when
 * a row is removed.
 */
#include "instruments/timeseries/GpsModule.h"

#include "common/TypeModule.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/GaugeSeriesTable.h"

namespace {

// The smallest GPS reading: four numbers and an empty comment.
constexpr qsizetype GpsPointBytes = 34;

// GPS files hold whole readings with a byte-counted comment in every version.
void ReadGpsPoint(BinaryReader& file, GpsObservationPoint& point)
{
    // Four doubles take 32 bytes and an empty comment 2, which gives the 34 of GpsPointBytes. A
    // change of layout here must be made in WriteGpsPoint and in that constant too.
    file.ReadDoubles(point.Date, point.X, point.Y, point.Z);
    point.Comment = file.ReadByteCountString();
}

void WriteGpsPoint(BinaryWriter& file, const GpsObservationPoint& point)
{
    file.WriteDoubles(point.Date, point.X, point.Y, point.Z);
    file.WriteByteCountString(point.Comment);
}

// Compile-time description of the kind for KindTable. Clear and Read point at this module's public
// functions, so the table clears and reads a record by the same code as outside callers.
struct GpsSeriesKind {
    using Record = GpsGaugeRecord;
    static constexpr int16_t Code = KindGps;
    static constexpr EditFormKind Pool = EditFormKind::Gps;
    static constexpr bool DatesByInterval = false;
    static std::vector<Record>& Table() { return GpsGauges; }
    static constexpr auto Clear = &GpsModule::ClearGpsRecord;
    static constexpr auto Read = &GpsModule::ReadGpsRecord;
};

using GpsTable = GaugeSeries::KindTable<GpsSeriesKind>;

} // namespace

namespace GpsModule {

void ClearGpsObservationPoint(GpsObservationPoint& point)
{
    point = GpsObservationPoint{};
}

void ClearGpsRecord(GpsGaugeRecord& record)
{
    InstModule::ClearInstHeader(record.Header);
    record.Memo.clear();
    record.PointCount = 0;
    record.Points.clear();
    // A cleared record has coefficient 1, whereas a default-constructed one has 0, so the two are
    // not interchangeable.
    record.Coef = 1.0;
    record.CoefMaker.clear();
    record.CoefType.clear();
    record.ValueName.clear();
    record.InpType = 0;
    record.UnsavedFlg = false;
    record.FilePath.clear();
    record.LoadedFlg = false;
    record.Revision = 0;
    record.EditedFlg = false;
}

void CopyGpsRecord(GpsGaugeRecord& dest, const GpsGaugeRecord& src)
{
    // Takes the path, flags and revision along with the readings, so the copy refers to the same
    // file as its source.
    dest = src;
}

int32_t NewGpsGauge(const QString& name)
{
    return GpsTable::New(name);
}

void RemoveGpsRow(int32_t index)
{
    GpsTable::RemoveRowAt(index);
}

bool RemoveGpsGauge(const QString& name)
{
    return GpsTable::Remove(name);
}

bool CheckGpsNameUnique(const QString& name, int32_t index)
{
    return GpsTable::CheckName(name, index);
}

void MarkGpsModified(GpsGaugeRecord& record)
{
    GpsTable::MarkModified(record);
}

int32_t FindGpsGauge(const QString& name, bool load)
{
    return GpsTable::Find(name, load);
}

bool EnsureGpsLoaded(int32_t index)
{
    return GpsTable::EnsureLoadedAt(index);
}

void ResizeGpsPoints(GpsGaugeRecord& record, int32_t n)
{
    GaugeSeries::ResizePoints(record, n);
}

void SetGpsCell(GpsGaugeRecord& record, int32_t row, int32_t col, const QVariant& value)
{
    // Each of the six date columns carries the complete date, not its own part, so an edit in any
    // of them replaces the whole value. The third argument of SetCell tells whether the new value
    // is the blank one. Columns outside 1 to 10 change nothing.
    if (col >= 1 && col <= 6) {
        const double date = value.toDouble();
        GaugeSeries::SetCell(record, row, date == NoDate, [date](GpsObservationPoint& p) { p.Date = date; });
    } else if (col >= 7 && col <= 9) {
        // QVariant gives 0 for text that is not a number, so a cell is blanked by passing
        // MissingValue itself.
        const double number = value.toDouble();
        GaugeSeries::SetCell(record, row, number == MissingValue, [number, col](GpsObservationPoint& p) {
            (col == 7 ? p.X : col == 8 ? p.Y : p.Z) = number;
        });
    } else if (col == 10) {
        const QString text = value.toString();
        GaugeSeries::SetCell(record, row, text.isEmpty(), [&text](GpsObservationPoint& p) { p.Comment = text; });
    }
}

double GetGpsPointDate(int32_t index, int32_t i)
{
    return GpsTable::PointDate(index, i);
}

QString FormatGpsPointDate(int32_t index, int32_t i)
{
    return GpsTable::FormatPointDate(index, i);
}

// The date comes first here but second in FindGpsPointNearDate. Numbers convert implicitly, so
// swapped arguments would still compile.
int32_t FindGpsPointAtDate(double date, int32_t index)
{
    return GpsTable::PointAtDate(date, index);
}

int32_t FindGpsPointNearDate(int32_t index, double date, bool backward)
{
    return GpsTable::PointNearDate(index, date, backward);
}

void GetGpsDataTerm(int32_t index, double& first, double& last)
{
    GpsTable::DataTermAt(index, first, last);
}

int32_t AllocGpsWindow()
{
    return GpsTable::AllocWindow();
}

int32_t FindGpsWindow(const QString& name)
{
    return GpsTable::FindWindow(name);
}

void OpenGpsWindow(int32_t index)
{
    GpsTable::OpenWindow(index);
}

bool ReadGpsRecord(BinaryReader& file, GpsGaugeRecord& record, const QString& version, const QString& path)
{
    // The fixed true stands where the tiltmeters pass IsWideCount(version): the count of readings
    // has one width in GPS files of every version.
    return GaugeSeries::ReadBody(file, record, version, path, KindGps, true, GpsPointBytes, ReadGpsPoint,
                                 [](BinaryReader& f, GpsGaugeRecord& r) {
                                     // These fields have no tags in the file, so their order and
                                     // types must match the callback in WriteGpsRecord exactly.
                                     r.Coef = f.ReadDouble();
                                     r.CoefMaker = f.ReadLengthString();
                                     r.CoefType = f.ReadLengthString();
                                     r.ValueName = f.ReadLengthString();
                                     r.InpType = f.ReadInt16();
                                 });
}

bool WriteGpsRecord(BinaryWriter& file, int32_t index, const QString& version)
{
    // Loading comes first so that a record whose body has not been read yet is not written out as
    // an empty one.
    if (!EnsureGpsLoaded(index))
        return false;
    try {
        GaugeSeries::WriteBody(file, GpsGauges[size_t(index)], version, true, GpsPointBytes, WriteGpsPoint,
                               [](BinaryWriter& f, const GpsGaugeRecord& r) {
                                   f.WriteDouble(r.Coef);
                                   f.WriteLengthString(r.CoefMaker);
                                   f.WriteLengthString(r.CoefType);
                                   f.WriteLengthString(r.ValueName);
                                   f.WriteInt16(r.InpType);
                               });
    } catch (const DataFileError&) {
        // The failure may come midway, so false can mean that part of the body has already gone to
        // the writer.
        return false;
    }
    return true;
}

} // namespace GpsModule
