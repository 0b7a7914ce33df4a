/*
 * Keeps the series that hold one value per reading, each with its own value name and unit. Table
 * operations pass through OtherTable, which OtherSeriesKind ties to the global OtherGauges and to
 * the clear and read functions below. Unlike GPS files, the layout of a reading depends on the
 * file version: ObservationPointIO::FormOf picks it once per body, for reading and writing alike.
 * Older forms also lose precision on writing, though the record in memory does not.
 */
#include "instruments/timeseries/OtherModule.h"

#include "common/TypeModule.h"
#include "files/InstrumentKind.h"
#include "files/ObservationPointIO.h"
#include "instruments/timeseries/GaugeSeriesTable.h"

namespace {

// The smallest other-series reading: date, value and an empty remark.
constexpr qsizetype OtherPointBytes = 18;

// KindTable takes everything specific to this kind from here. With DatesByInterval false a reading
// is matched by its exact date, so two dates that differ by a fraction of a second are different
// readings.
struct OtherSeriesKind {
    using Record = OtherGaugeRecord;
    static constexpr int16_t Code = KindOther;
    static constexpr EditFormKind Pool = EditFormKind::Other;
    static constexpr bool DatesByInterval = false;
    static std::vector<Record>& Table() { return OtherGauges; }
    static constexpr auto Clear = &OtherModule::ClearOtherRecord;
    static constexpr auto Read = &OtherModule::ReadOtherRecord;
};

using OtherTable = GaugeSeries::KindTable<OtherSeriesKind>;

} // namespace

namespace OtherModule {

void ClearOtherRecord(OtherGaugeRecord& record)
{
    InstModule::ClearInstHeader(record.Header);
    record.Memo.clear();
    record.PointCount = 0;
    record.Points.clear();
    // Differs from the 0 of a default-constructed record, so clear a record through this function
    // rather than by assigning an empty one.
    record.Coef = 1.0;
    record.CoefMaker.clear();
    record.CoefType.clear();
    record.ValueName.clear();
    record.ValueUnit.clear();
    record.InpType = 0;
    record.UnsavedFlg = false;
    record.FilePath.clear();
    record.LoadedFlg = false;
    record.Revision = 0;
    record.EditedFlg = false;
}

void CopyOtherRecord(OtherGaugeRecord& dest, const OtherGaugeRecord& src)
{
    // The readings are duplicated, but path, flags and revision come along unchanged, so the copy
    // still points at the source's file.
    dest = src;
}

int32_t NewOtherGauge(const QString& name)
{
    return OtherTable::New(name);
}

// Removes by position, whereas RemoveOtherGauge takes the name. Rows behind the removed one move
// up, so indices held by a caller may no longer fit.
void RemoveOtherRow(int32_t index)
{
    OtherTable::RemoveRowAt(index);
}

bool RemoveOtherGauge(const QString& name)
{
    return OtherTable::Remove(name);
}

bool CheckOtherNameUnique(const QString& name, int32_t index)
{
    return OtherTable::CheckName(name, index);
}

void MarkOtherModified(OtherGaugeRecord& record)
{
    OtherTable::MarkModified(record);
}

int32_t FindOtherGauge(const QString& name, bool load)
{
    return OtherTable::Find(name, load);
}

bool EnsureOtherLoaded(int32_t index)
{
    return OtherTable::EnsureLoadedAt(index);
}

void ResizeOtherPoints(OtherGaugeRecord& record, int32_t n)
{
    GaugeSeries::ResizePoints(record, n);
}

void SetOtherCell(OtherGaugeRecord& record, int32_t row, int32_t col, const QVariant& value)
{
    // Columns 1 to 6 show parts of one date, and each delivers the full date. With no second or
    // third coordinate, the value follows at 7 and the remark at 8; any other column is ignored.
    if (col >= 1 && col <= 6) {
        const double date = value.toDouble();
        GaugeSeries::SetCell(record, row, date == NoDate, [date](ObservationPoint& p) { p.date = date; });
    } else if (col == 7) {
        const double number = value.toDouble();
        // A value counts as blank only when it equals MissingValue; 0 is a genuine reading.
        GaugeSeries::SetCell(record, row, number == MissingValue, [number](ObservationPoint& p) { p.value = number; });
    } else if (col == 8) {
        const QString text = value.toString();
        GaugeSeries::SetCell(record, row, text.isEmpty(), [&text](ObservationPoint& p) { p.remark = text; });
    }
}

double GetOtherPointDate(int32_t index, int32_t i)
{
    return OtherTable::PointDate(index, i);
}

// Date first, then index, the reverse of GetOtherPointDate's habit of leading with the index.
int32_t FindOtherPointAtDate(double date, int32_t index)
{
    return OtherTable::PointAtDate(date, index);
}

void GetOtherDataTerm(int32_t index, double& first, double& last)
{
    OtherTable::DataTermAt(index, first, last);
}

int32_t AllocOtherWindow()
{
    return OtherTable::AllocWindow();
}

int32_t FindOtherWindow(const QString& name)
{
    return OtherTable::FindWindow(name);
}

void OpenOtherWindow(int32_t index)
{
    OtherTable::OpenWindow(index);
}

bool ReadOtherRecord(BinaryReader& file, OtherGaugeRecord& record, const QString& version, const QString& path)
{
    // Must be the same choice as in WriteOtherRecord, since a reading written in one form cannot
    // be read back in another.
    const ObservationPointIO::Form form = ObservationPointIO::FormOf(version);
    // OtherPointBytes is 18: 8 for the date, 8 for the value and 2 for an empty remark.
    return GaugeSeries::ReadBody(
        file, record, version, path, KindOther, GaugeSeries::IsWideCount(version), OtherPointBytes,
        [form](BinaryReader& f, ObservationPoint& p) { ObservationPointIO::Read(f, p, form); },
        [](BinaryReader& f, OtherGaugeRecord& r) {
            // The unit sits between the value name and the input type. GPS bodies have no such
            // field, so the two callbacks cannot be shared.
            r.Coef = f.ReadDouble();
            r.CoefMaker = f.ReadLengthString();
            r.CoefType = f.ReadLengthString();
            r.ValueName = f.ReadLengthString();
            r.ValueUnit = f.ReadLengthString();
            r.InpType = f.ReadInt16();
        });
}

bool WriteOtherRecord(BinaryWriter& file, int32_t index, const QString& version)
{
    // An unread record holds no readings yet, so its body is fetched before anything is written.
    if (!EnsureOtherLoaded(index))
        return false;
    const ObservationPointIO::Form form = ObservationPointIO::FormOf(version);
    try {
        GaugeSeries::WriteBody(
            file, OtherGauges[size_t(index)], version, GaugeSeries::IsWideCount(version), OtherPointBytes,
            [form](BinaryWriter& f, const ObservationPoint& p) {
                // The Record form stores the value at full precision; the other forms go through
                // the rounding below.
                if (form == ObservationPointIO::Form::Record) {
                    ObservationPointIO::Write(f, p, form);
                    return;
                }
                // Rounds a copy, so saving to an older version leaves the open record exact. A
                // value of 1.2346 is written as 1.235 and stays 1.2346 in memory.
                ObservationPoint rounded = p;
                rounded.value = TypeModule::RoundHalfUp(p.value, 3);
                ObservationPointIO::Write(f, rounded, form);
            },
            [](BinaryWriter& f, const OtherGaugeRecord& r) {
                f.WriteDouble(r.Coef);
                f.WriteLengthString(r.CoefMaker);
                f.WriteLengthString(r.CoefType);
                f.WriteLengthString(r.ValueName);
                f.WriteLengthString(r.ValueUnit);
                f.WriteInt16(r.InpType);
            });
    } catch (const DataFileError&) {
        // Only file errors become false here; other exceptions pass on to the caller.
        return false;
    }
    return true;
}

} // namespace OtherModule
