/*
 * Keeps the ground tiltmeters, with two tilts per reading, and converts them to and from their
 * file body. TiltTable, set up by TiltSeriesKind over the global TiltGauges, does the searching,
 * loading and window work. The body has changed over time, so both ReadTiltRecord and
 * WriteTiltRecord ask the same version questions: width of the count, form of the comment,
 * presence of the input type and of the XML settings. The two must stay in step, because the file
 * does not mark which fields it holds.
 */
#include "instruments/timeseries/TiltModule.h"

#include "common/TypeModule.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/GaugeSeriesTable.h"

namespace {

// First version whose body stores the input type. Versions are compared as text, so the zero
// padding matters.
constexpr char TiltInpTypeVersion[] = "2.02.902";
// The smallest tiltmeter reading: three numbers and an empty comment.
constexpr qsizetype TiltPointBytes = 26;

void ReadTiltPoint(BinaryReader& file, TiltObservationPoint& point, bool whole)
{
    // Three doubles make 24 bytes and an empty comment adds 2, hence TiltPointBytes of 26.
    // North-south comes before east-west in the file.
    file.ReadDoubles(point.Date, point.TiltNS, point.TiltEW);
    // The caller works out `whole` from the version once per body, not once per reading.
    point.Comment = GaugeSeries::ReadComment(file, whole);
}

void WriteTiltPoint(BinaryWriter& file, const TiltObservationPoint& point, bool whole)
{
    file.WriteDoubles(point.Date, point.TiltNS, point.TiltEW);
    GaugeSeries::WriteComment(file, point.Comment, whole);
}

// Supplies KindTable with the tiltmeter's record type, codes, storage and functions.
// ClearTiltRecord and ReadTiltRecord are named here, so changing their signatures affects the
// table as well.
struct TiltSeriesKind {
    using Record = TiltGaugeRecord;
    static constexpr int16_t Code = KindTilt;
    static constexpr EditFormKind Pool = EditFormKind::Tilt;
    // True here but false for GPS and the other series, so date lookups of tiltmeters do not
    // follow the exact comparison used there.
    static constexpr bool DatesByInterval = true;
    static std::vector<Record>& Table() { return TiltGauges; }
    static constexpr auto Clear = &TiltModule::ClearTiltRecord;
    static constexpr auto Read = &TiltModule::ReadTiltRecord;
};

using TiltTable = GaugeSeries::KindTable<TiltSeriesKind>;

} // namespace

namespace TiltModule {

void ClearTiltObservationPoint(TiltObservationPoint& point)
{
    point = TiltObservationPoint{};
}

void ClearTiltRecord(TiltGaugeRecord& record)
{
    InstModule::ClearInstHeader(record.Header);
    record.Memo.clear();
    record.PointCount = 0;
    record.Points.clear();
    // The neutral factor 1, not the 0 that a record sized by the site load starts with.
    record.Coef = 1.0;
    record.CoefMaker.clear();
    record.CoefType.clear();
    record.InpType = 0;
    record.UnsavedFlg = false;
    record.FilePath.clear();
    // Marks the body as not read. Whoever fills a cleared record has to see that this flag is set
    // again.
    record.LoadedFlg = false;
    record.Revision = 0;
    record.EditedFlg = false;
}

void CopyTiltRecord(TiltGaugeRecord& dest, const TiltGaugeRecord& src)
{
    // Assigns every member, including the XML settings, the file path and the unsaved and loaded
    // flags.
    dest = src;
}

int32_t NewTiltGauge(const QString& name)
{
    return TiltTable::New(name);
}

void RemoveTiltRow(int32_t index)
{
    TiltTable::RemoveRowAt(index);
}

bool RemoveTiltGauge(const QString& name)
{
    return TiltTable::Remove(name);
}

bool CheckTiltNameUnique(const QString& name, int32_t index)
{
    return TiltTable::CheckName(name, index);
}

void MarkTiltModified(TiltGaugeRecord& record)
{
    TiltTable::MarkModified(record);
}

int32_t FindTiltGauge(const QString& name, bool load)
{
    return TiltTable::Find(name, load);
}

bool EnsureTiltLoaded(int32_t index)
{
    return TiltTable::EnsureLoadedAt(index);
}

void ResizeTiltPoints(TiltGaugeRecord& record, int32_t n)
{
    GaugeSeries::ResizePoints(record, n);
}

void SetTiltCell(TiltGaugeRecord& record, int32_t row, int32_t col, const QVariant& value)
{
    // The date has five columns here, not six as in the GPS and other-series grids, so the tilts
    // start at 6 and the comment is 8. Each date column passes the whole date.
    if (col >= 1 && col <= 5) {
        const double date = value.toDouble();
        GaugeSeries::SetCell(record, row, date == NoDate, [date](TiltObservationPoint& p) { p.Date = date; });
    } else if (col == 6 || col == 7) {
        const double number = value.toDouble();
        // Column 6 sets the north-south tilt and 7 the east-west one. The blank test is against
        // MissingValue, so a tilt of 0 is kept as a reading.
        GaugeSeries::SetCell(record, row, number == MissingValue, [number, col](TiltObservationPoint& p) {
            (col == 6 ? p.TiltNS : p.TiltEW) = number;
        });
    } else if (col == 8) {
        const QString text = value.toString();
        GaugeSeries::SetCell(record, row, text.isEmpty(), [&text](TiltObservationPoint& p) { p.Comment = text; });
    }
}

double GetTiltPointDate(int32_t index, int32_t i)
{
    return TiltTable::PointDate(index, i);
}

QString FormatTiltPointDate(int32_t index, int32_t i)
{
    return TiltTable::FormatPointDate(index, i);
}

// Mind the argument order: date then index, while FindTiltPointNearDate takes index then date.
int32_t FindTiltPointAtDate(double date, int32_t index)
{
    return TiltTable::PointAtDate(date, index);
}

int32_t FindTiltPointNearDate(int32_t index, double date, bool backward)
{
    return TiltTable::PointNearDate(index, date, backward);
}

void GetTiltDataTerm(int32_t index, double& first, double& last)
{
    TiltTable::DataTermAt(index, first, last);
}

int32_t AllocTiltWindow()
{
    return TiltTable::AllocWindow();
}

int32_t FindTiltWindow(const QString& name)
{
    return TiltTable::FindWindow(name);
}

void OpenTiltWindow(int32_t index)
{
    TiltTable::OpenWindow(index);
}

bool ReadTiltRecord(BinaryReader& file, TiltGaugeRecord& record, const QString& version, const QString& path)
{
    // Decided once from the version and captured by the callback, so all readings of a body use
    // one comment form.
    const bool whole = GaugeSeries::IsWholeReading(version);
    return GaugeSeries::ReadBody(
        file, record, version, path, KindTilt, GaugeSeries::IsWideCount(version), TiltPointBytes,
        [whole](BinaryReader& f, TiltObservationPoint& p) { ReadTiltPoint(f, p, whole); },
        [&version](BinaryReader& f, TiltGaugeRecord& r) {
            r.Coef = f.ReadDouble();
            r.CoefMaker = f.ReadLengthString();
            r.CoefType = f.ReadLengthString();
            // Nothing is consumed for an older file: "2.02.901" yields 0 and leaves the position
            // alone, while "2.02.902" reads a 16-bit value. Reading it regardless would shift
            // everything after it.
            r.InpType = version >= QLatin1String(TiltInpTypeVersion) ? f.ReadInt16() : int16_t(0);
            // The XML settings end the body, header first and tilt second, and are left untouched
            // when the version has none.
            if (XMLStandardModule::HoldsXmlSettings(version)) {
                XMLStandardModule::ReadXmlHeaderSettings(f, version, r.XmlHeader);
                XMLStandardModule::ReadXmlTiltSettings(f, version, r.XmlTilt);
            }
        });
}

bool WriteTiltRecord(BinaryWriter& file, int32_t index, const QString& version)
{
    // The index is used below without another check, and an unread body would be saved as empty,
    // so this has to come first.
    if (!EnsureTiltLoaded(index))
        return false;
    const bool whole = GaugeSeries::IsWholeReading(version);
    try {
        GaugeSeries::WriteBody(
            file, TiltGauges[size_t(index)], version, GaugeSeries::IsWideCount(version), TiltPointBytes,
            [whole](BinaryWriter& f, const TiltObservationPoint& p) { WriteTiltPoint(f, p, whole); },
            [&version](BinaryWriter& f, const TiltGaugeRecord& r) {
                f.WriteDouble(r.Coef);
                f.WriteLengthString(r.CoefMaker);
                f.WriteLengthString(r.CoefType);
                // The field is left out for older versions, so a nonzero input type is lost when
                // saving to one.
                if (version >= QLatin1String(TiltInpTypeVersion))
                    f.WriteInt16(r.InpType);
                // Same test and same order as in ReadTiltRecord.
                if (XMLStandardModule::HoldsXmlSettings(version)) {
                    XMLStandardModule::WriteXmlHeaderSettings(f, version, r.XmlHeader);
                    XMLStandardModule::WriteXmlTiltSettings(f, version, r.XmlTilt);
                }
            });
    } catch (const DataFileError&) {
        // A false result can follow a partly written body, because the error may arise at any
        // field.
        return false;
    }
    return true;
}

} // namespace TiltModule
