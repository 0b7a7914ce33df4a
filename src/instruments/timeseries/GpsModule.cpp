#include "instruments/timeseries/GpsModule.h"

#include "common/TypeModule.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/GaugeSeriesHooks.h"
#include "instruments/timeseries/GaugeSeriesStore.h"
#include "instruments/timeseries/GaugeSeriesWindows.h"

namespace {

// The smallest GPS reading: four numbers and an empty comment.
constexpr qsizetype GpsPointBytes = 34;

// GPS files hold whole readings with a byte-counted comment in every version.
void ReadGpsPoint(BinaryReader& file, GpsObservationPoint& point)
{
    point.Date = file.ReadDate();
    point.X = file.ReadDouble();
    point.Y = file.ReadDouble();
    point.Z = file.ReadDouble();
    point.Comment = file.ReadByteCountString();
}

void WriteGpsPoint(BinaryWriter& file, const GpsObservationPoint& point)
{
    file.WriteDate(point.Date);
    file.WriteDouble(point.X);
    file.WriteDouble(point.Y);
    file.WriteDouble(point.Z);
    file.WriteByteCountString(point.Comment);
}

bool EnsureGpsRecordLoaded(GpsGaugeRecord& record)
{
    return GaugeSeries::EnsureLoaded(record, GpsModule::ReadGpsRecord);
}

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
    dest = src;
}

int32_t NewGpsGauge(const QString& name)
{
    return GaugeSeries::NewGauge(GpsGauges, KindGps, name, ClearGpsRecord);
}

void RemoveGpsRow(int32_t index)
{
    GaugeSeries::RemoveRow(GpsGauges, KindGps, index);
}

bool RemoveGpsGauge(const QString& name)
{
    const int32_t index = FindGpsGauge(name, true);
    if (index < 0)
        return false;
    RemoveGpsRow(index);
    const int32_t slot = FindGpsWindow(name);
    if (slot > 0)
        GaugeSeriesWindows::Unload(EditFormKind::Gps, slot);
    return true;
}

bool CheckGpsNameUnique(const QString& name, int32_t index)
{
    return GaugeSeries::CheckNameUnique(GpsGauges, name, index);
}

void MarkGpsModified(GpsGaugeRecord& record)
{
    record.UnsavedFlg = true;
    record.EditedFlg = true;
    if (GaugeSeriesHooks::SetRecalcNeedByKeiki)
        GaugeSeriesHooks::SetRecalcNeedByKeiki(KindGps, record.Header.Name);
    GenbaModule::SetGenbaChanged();
}

int32_t FindGpsGauge(const QString& name, bool load)
{
    const int32_t index = GaugeSeries::FindByName(GpsGauges, name);
    if (index >= 0 && load && !EnsureGpsLoaded(index))
        return -1;
    return index;
}

bool EnsureGpsLoaded(int32_t index)
{
    return GaugeSeries::IsValidIndex(GpsGauges, index) && EnsureGpsRecordLoaded(GpsGauges[size_t(index)]);
}

void ResizeGpsPoints(GpsGaugeRecord& record, int32_t n)
{
    GaugeSeries::ResizePoints(record, n);
}

void SetGpsCell(GpsGaugeRecord& record, int32_t row, int32_t col, const QVariant& value)
{
    if (col >= 1 && col <= 6) {
        const double date = value.toDouble();
        GaugeSeries::SetCell(record, row, date == NoDate, [date](GpsObservationPoint& p) { p.Date = date; });
    } else if (col >= 7 && col <= 9) {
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
    if (!GaugeSeries::IsValidIndex(GpsGauges, index) || i < 0)
        return NoDate;
    if (FileModule::LoadDynaActive && !EnsureGpsLoaded(index))
        return NoDate;
    return GaugeSeries::DateAt(GpsGauges[size_t(index)], i);
}

QString FormatGpsPointDate(int32_t index, int32_t i)
{
    const double date = GetGpsPointDate(index, i);
    if (date == NoDate)
        return {};
    QString text = TypeModule::FormatDateOrBlank(date, NoDate, OpenGenba.DateFormat);
    if (GpsGauges[size_t(index)].InpType >= 1 && !text.isEmpty())
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, 70);
    return text;
}

int32_t FindGpsPointAtDate(double date, int32_t index)
{
    if (!GaugeSeries::IsValidIndex(GpsGauges, index) || date == NoDate)
        return -1;
    if (FileModule::LoadDynaActive && !EnsureGpsLoaded(index))
        return -1;
    return GaugeSeries::FindAtDate(
        GpsGauges[size_t(index)], date, [](double a, double b) { return a == b; },
        [](double d) { return d == NoDate; });
}

int32_t FindGpsPointNearDate(int32_t index, double date, bool backward)
{
    if (!GaugeSeries::IsValidIndex(GpsGauges, index))
        return -1;
    if (FileModule::LoadDynaActive && !EnsureGpsLoaded(index))
        return -1;
    return GaugeSeries::FindNearDate(GpsGauges[size_t(index)], date, backward);
}

void GetGpsDataTerm(int32_t index, double& first, double& last)
{
    first = NoDate;
    last = NoDate;
    if (!GaugeSeries::IsValidIndex(GpsGauges, index))
        return;
    if (FileModule::LoadDynaActive && !EnsureGpsLoaded(index))
        return;
    GaugeSeries::DataTerm(GpsGauges[size_t(index)], first, last);
}

int32_t AllocGpsWindow()
{
    return GaugeSeriesWindows::Alloc(EditFormKind::Gps);
}

int32_t FindGpsWindow(const QString& name)
{
    return GaugeSeriesWindows::Find(EditFormKind::Gps, name);
}

void OpenGpsWindow(int32_t index)
{
    if (GaugeSeries::IsValidIndex(GpsGauges, index))
        GaugeSeriesWindows::Open(EditFormKind::Gps, KindGps, GpsGauges[size_t(index)].Header.Name);
}

bool ReadGpsRecord(BinaryReader& file, GpsGaugeRecord& record, const QString& version, const QString& path)
{
    return GaugeSeries::ReadBody(file, record, version, path, KindGps, true, GpsPointBytes, ReadGpsPoint,
                                 [](BinaryReader& f, GpsGaugeRecord& r) {
                                     r.Coef = f.ReadDouble();
                                     r.CoefMaker = f.ReadLengthString();
                                     r.CoefType = f.ReadLengthString();
                                     r.ValueName = f.ReadLengthString();
                                     r.InpType = f.ReadInt16();
                                 });
}

bool WriteGpsRecord(BinaryWriter& file, int32_t index, const QString& version)
{
    if (!EnsureGpsLoaded(index))
        return false;
    try {
        GaugeSeries::WriteBody(file, GpsGauges[size_t(index)], version, true, WriteGpsPoint,
                               [](BinaryWriter& f, const GpsGaugeRecord& r) {
                                   f.WriteDouble(r.Coef);
                                   f.WriteLengthString(r.CoefMaker);
                                   f.WriteLengthString(r.CoefType);
                                   f.WriteLengthString(r.ValueName);
                                   f.WriteInt16(r.InpType);
                               });
    } catch (const DataFileError&) {
        return false;
    }
    return true;
}

} // namespace GpsModule
