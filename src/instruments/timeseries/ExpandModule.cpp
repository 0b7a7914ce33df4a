/*
 * Binds the ground extensometers to the shared series code and defines the parts that are their
 * own: clearing a record, editing a cell and the file layout. ExpandSeriesKind describes the kind
 * to ExpandTable, which carries out the table, search, date and window operations on the global
 * ExpandGauges. Reading and writing go through GaugeSeries::ReadBody and WriteBody, which receive
 * small functions for one reading and for the fields after the readings. Those functions come in
 * pairs and must agree on order and on version tests.
 */
#include "instruments/timeseries/ExpandModule.h"

#include "common/TypeModule.h"
#include "files/InstrumentKind.h"
#include "files/ObservationPointIO.h"
#include "instruments/timeseries/GaugeSeriesTable.h"

namespace {

// The smallest extensometer reading: date, value and an empty remark.
constexpr qsizetype ExpandPointBytes = 18;

// Compile-time settings for KindTable. Clear and Read are addresses of this module's functions, so
// a change to their signatures has to fit the way the template calls them.
struct ExpandSeriesKind {
    using Record = ExpandGaugeRecord;
    static constexpr int16_t Code = KindExpand;
    static constexpr EditFormKind Pool = EditFormKind::Expand;
    static constexpr bool DatesByInterval = true;
    static std::vector<Record>& Table() { return ExpandGauges; }
    static constexpr auto Clear = &ExpandModule::ClearExpandRecord;
    static constexpr auto Read = &ExpandModule::ReadExpandRecord;
};

using ExpandTable = GaugeSeries::KindTable<ExpandSeriesKind>;

} // namespace

namespace ExpandModule {

// Resets the members one by one where they stand, unlike the clinopole's clear, which assigns a
// fresh record.
void ClearExpandRecord(ExpandGaugeRecord& record)
{
    InstModule::ClearInstHeader(record.Header);
    record.Memo.clear();
    record.PointCount = 0;
    record.Points.clear();
    record.InpType = 0;
    record.UnsavedFlg = false;
    record.FilePath.clear();
    record.LoadedFlg = false;
    record.Revision = 0;
    record.EditedFlg = false;
}

// A memberwise copy: the readings, XML settings and all flags, including the unsaved and edited
// marks, come from the source.
void CopyExpandRecord(ExpandGaugeRecord& dest, const ExpandGaugeRecord& src)
{
    dest = src;
}

int32_t NewExpandGauge(const QString& name)
{
    return ExpandTable::New(name);
}

void RemoveExpandRow(int32_t index)
{
    ExpandTable::RemoveRowAt(index);
}

bool RemoveExpandGauge(const QString& name)
{
    return ExpandTable::Remove(name);
}

bool CheckExpandNameUnique(const QString& name, int32_t index)
{
    return ExpandTable::CheckName(name, index);
}

// Goes through the shared table code, so a direct change to a record's members needs this call as
// well.
void MarkExpandModified(ExpandGaugeRecord& record)
{
    ExpandTable::MarkModified(record);
}

int32_t FindExpandGauge(const QString& name, bool load)
{
    return ExpandTable::Find(name, load);
}

bool EnsureExpandLoaded(int32_t index)
{
    return ExpandTable::EnsureLoadedAt(index);
}

void ResizeExpandPoints(ExpandGaugeRecord& record, int32_t n)
{
    GaugeSeries::ResizePoints(record, n);
}

// Maps a grid column to a field of the reading: 1 to 5 all set the one date, 6 the value and 7 the
// remark; other columns change nothing. The caller passes the complete date whichever of the five
// date cells was edited.
void SetExpandCell(ExpandGaugeRecord& record, int32_t row, int32_t col, const QVariant& value)
{
    if (col >= 1 && col <= 5) {
        const double date = value.toDouble();
        // The third argument tells SetCell that the new content is empty, which for a date means
        // NoDate, for the value MissingValue and for the remark an empty text.
        GaugeSeries::SetCell(record, row, date == NoDate, [date](ObservationPoint& p) { p.date = date; });
    } else if (col == 6) {
        const double number = value.toDouble();
        GaugeSeries::SetCell(record, row, number == MissingValue, [number](ObservationPoint& p) { p.value = number; });
    } else if (col == 7) {
        const QString text = value.toString();
        // The text is captured by reference, so the function given here may run only during this
        // call and must not be stored.
        GaugeSeries::SetCell(record, row, text.isEmpty(), [&text](ObservationPoint& p) { p.remark = text; });
    }
}

double GetExpandPointDate(int32_t index, int32_t i)
{
    return ExpandTable::PointDate(index, i);
}

int32_t FindExpandPointAtDate(double date, int32_t index)
{
    return ExpandTable::PointAtDate(date, index);
}

void GetExpandDataTerm(int32_t index, double& first, double& last)
{
    ExpandTable::DataTermAt(index, first, last);
}

int32_t AllocExpandWindow()
{
    return ExpandTable::AllocWindow();
}

int32_t FindExpandWindow(const QString& name)
{
    return ExpandTable::FindWindow(name);
}

void OpenExpandWindow(int32_t index)
{
    ExpandTable::OpenWindow(index);
}

// The version settles three things before the body is read: the form of a reading, the width of
// the count and whether XML settings follow. The form is worked out once here and used for each
// reading.
bool ReadExpandRecord(BinaryReader& file, ExpandGaugeRecord& record, const QString& version, const QString& path)
{
    const ObservationPointIO::Form form = ObservationPointIO::FormOf(version);
    return GaugeSeries::ReadBody(
        file, record, version, path, KindExpand, GaugeSeries::IsWideCount(version), ExpandPointBytes,
        [form](BinaryReader& f, ObservationPoint& p) { ObservationPointIO::Read(f, p, form); },
        [&version](BinaryReader& f, ExpandGaugeRecord& r) {
            // The input interval takes 16 bits here, while the clinopole file uses 32. It comes
            // directly before the XML settings, in the same order as in WriteExpandRecord.
            r.InpType = f.ReadInt16();
            // In a version without these blocks nothing is read for them, and this function leaves
            // both settings members untouched.
            if (XMLStandardModule::HoldsXmlSettings(version)) {
                XMLStandardModule::ReadXmlHeaderSettings(f, version, r.XmlHeader);
                XMLStandardModule::ReadXmlExpandSettings(f, version, r.XmlExpand);
            }
        });
}

bool WriteExpandRecord(BinaryWriter& file, int32_t index, const QString& version)
{
    // Must succeed before ExpandGauges is indexed below, and it brings in the readings of a record
    // still waiting on disk.
    if (!EnsureExpandLoaded(index))
        return false;
    const ObservationPointIO::Form form = ObservationPointIO::FormOf(version);
    try {
        GaugeSeries::WriteBody(
            file, ExpandGauges[size_t(index)], version, GaugeSeries::IsWideCount(version), ExpandPointBytes,
            [form](BinaryWriter& f, const ObservationPoint& p) { ObservationPointIO::Write(f, p, form); },
            [&version](BinaryWriter& f, const ExpandGaugeRecord& r) {
                f.WriteInt16(r.InpType);
                // The same test as in ReadExpandRecord decides whether the blocks are present.
                // Changing only one side would shift everything read after the interval.
                if (XMLStandardModule::HoldsXmlSettings(version)) {
                    XMLStandardModule::WriteXmlHeaderSettings(f, version, r.XmlHeader);
                    XMLStandardModule::WriteXmlExpandSettings(f, version, r.XmlExpand);
                }
            });
    } catch (const DataFileError&) {
        // A data file error ends here as a plain false, so callers need to check the result and
        // not expect an exception of that type.
        return false;
    }
    return true;
}

} // namespace ExpandModule
