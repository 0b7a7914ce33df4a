#include "instruments/timeseries/TiltModule.h"

#include "common/TypeModule.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/GaugeSeriesHooks.h"
#include "instruments/timeseries/GaugeSeriesStore.h"
#include "instruments/timeseries/GaugeSeriesWindows.h"

namespace {

constexpr char TiltInpTypeVersion[] = "2.02.902";

void ReadTiltPoint(BinaryReader& file, TiltObservationPoint& point, bool whole)
{
    point.Date = file.ReadDate();
    point.TiltNS = file.ReadDouble();
    point.TiltEW = file.ReadDouble();
    point.Comment = GaugeSeries::ReadComment(file, whole);
}

void WriteTiltPoint(BinaryWriter& file, const TiltObservationPoint& point, bool whole)
{
    file.WriteDate(point.Date);
    file.WriteDouble(point.TiltNS);
    file.WriteDouble(point.TiltEW);
    GaugeSeries::WriteComment(file, point.Comment, whole);
}

bool EnsureTiltRecordLoaded(TiltGaugeRecord& record)
{
    return GaugeSeries::EnsureLoaded(record, TiltModule::ReadTiltRecord);
}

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
    record.Coef = 1.0;
    record.CoefMaker.clear();
    record.CoefType.clear();
    record.InpType = 0;
    record.UnsavedFlg = false;
    record.FilePath.clear();
    record.LoadedFlg = false;
    record.Revision = 0;
    record.EditedFlg = false;
}

void CopyTiltRecord(TiltGaugeRecord& dest, const TiltGaugeRecord& src)
{
    dest = src;
}

int32_t NewTiltGauge(const QString& name)
{
    return GaugeSeries::NewGauge(TiltGauges, KindTilt, name, ClearTiltRecord);
}

void RemoveTiltRow(int32_t index)
{
    GaugeSeries::RemoveRow(TiltGauges, KindTilt, index);
}

bool RemoveTiltGauge(const QString& name)
{
    const int32_t index = FindTiltGauge(name, true);
    if (index < 0)
        return false;
    RemoveTiltRow(index);
    const int32_t slot = FindTiltWindow(name);
    if (slot > 0)
        GaugeSeriesWindows::Unload(EditFormKind::Tilt, slot);
    return true;
}

bool CheckTiltNameUnique(const QString& name, int32_t index)
{
    return GaugeSeries::CheckNameUnique(TiltGauges, name, index);
}

void MarkTiltModified(TiltGaugeRecord& record)
{
    record.UnsavedFlg = true;
    record.EditedFlg = true;
    if (GaugeSeriesHooks::SetRecalcNeedByKeiki)
        GaugeSeriesHooks::SetRecalcNeedByKeiki(KindTilt, record.Header.Name);
    GenbaModule::SetGenbaChanged();
}

int32_t FindTiltGauge(const QString& name, bool load)
{
    const int32_t index = GaugeSeries::FindByName(TiltGauges, name);
    if (index >= 0 && load && !EnsureTiltLoaded(index))
        return -1;
    return index;
}

bool EnsureTiltLoaded(int32_t index)
{
    return GaugeSeries::IsValidIndex(TiltGauges, index) && EnsureTiltRecordLoaded(TiltGauges[size_t(index)]);
}

void ResizeTiltPoints(TiltGaugeRecord& record, int32_t n)
{
    GaugeSeries::ResizePoints(record, n);
}

void SetTiltCell(TiltGaugeRecord& record, int32_t row, int32_t col, const QVariant& value)
{
    if (col >= 1 && col <= 5) {
        const double date = value.toDouble();
        GaugeSeries::SetCell(record, row, date == NoDate, [date](TiltObservationPoint& p) { p.Date = date; });
    } else if (col == 6 || col == 7) {
        const double number = value.toDouble();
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
    if (!GaugeSeries::IsValidIndex(TiltGauges, index) || i < 0)
        return NoDate;
    if (FileModule::LoadDynaActive && !EnsureTiltLoaded(index))
        return NoDate;
    return GaugeSeries::DateAt(TiltGauges[size_t(index)], i);
}

QString FormatTiltPointDate(int32_t index, int32_t i)
{
    const double date = GetTiltPointDate(index, i);
    if (date == NoDate)
        return {};
    QString text = TypeModule::FormatDateOrBlank(date, NoDate, OpenGenba.DateFormat);
    if (TiltGauges[size_t(index)].InpType >= 1 && !text.isEmpty())
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, 70);
    return text;
}

int32_t FindTiltPointAtDate(double date, int32_t index)
{
    if (!GaugeSeries::IsValidIndex(TiltGauges, index) || TypeModule::IsSameDate(date, NoDate, IntervalHour))
        return -1;
    if (FileModule::LoadDynaActive && !EnsureTiltLoaded(index))
        return -1;
    const TiltGaugeRecord& record = TiltGauges[size_t(index)];
    const int16_t interval = record.InpType;
    return GaugeSeries::FindAtDate(
        record, date, [interval](double a, double b) { return TypeModule::IsSameDate(a, b, interval); },
        [interval](double d) { return TypeModule::IsSameDate(d, NoDate, interval); });
}

int32_t FindTiltPointNearDate(int32_t index, double date, bool backward)
{
    if (!GaugeSeries::IsValidIndex(TiltGauges, index))
        return -1;
    if (FileModule::LoadDynaActive && !EnsureTiltLoaded(index))
        return -1;
    return GaugeSeries::FindNearDate(TiltGauges[size_t(index)], date, backward);
}

void GetTiltDataTerm(int32_t index, double& first, double& last)
{
    first = NoDate;
    last = NoDate;
    if (!GaugeSeries::IsValidIndex(TiltGauges, index))
        return;
    if (FileModule::LoadDynaActive && !EnsureTiltLoaded(index))
        return;
    GaugeSeries::DataTerm(TiltGauges[size_t(index)], first, last);
}

int32_t AllocTiltWindow()
{
    return GaugeSeriesWindows::Alloc(EditFormKind::Tilt);
}

int32_t FindTiltWindow(const QString& name)
{
    return GaugeSeriesWindows::Find(EditFormKind::Tilt, name);
}

void OpenTiltWindow(int32_t index)
{
    if (GaugeSeries::IsValidIndex(TiltGauges, index))
        GaugeSeriesWindows::Open(EditFormKind::Tilt, KindTilt, TiltGauges[size_t(index)].Header.Name);
}

bool ReadTiltRecord(BinaryReader& file, TiltGaugeRecord& record, const QString& version, const QString& path)
{
    const bool whole = GaugeSeries::IsWholeReading(version);
    return GaugeSeries::ReadBody(
        file, record, version, path, KindTilt, GaugeSeries::IsWideCount(version), 26,
        [whole](BinaryReader& f, TiltObservationPoint& p) { ReadTiltPoint(f, p, whole); },
        [&version](BinaryReader& f, TiltGaugeRecord& r) {
            r.Coef = f.ReadDouble();
            r.CoefMaker = f.ReadLengthString();
            r.CoefType = f.ReadLengthString();
            r.InpType = version >= QLatin1String(TiltInpTypeVersion) ? f.ReadInt16() : int16_t(0);
            if (XMLStandardModule::HoldsXmlSettings(version)) {
                XMLStandardModule::ReadXmlHeaderSettings(f, version, r.XmlHeader);
                XMLStandardModule::ReadXmlTiltSettings(f, version, r.XmlTilt);
            }
        });
}

bool WriteTiltRecord(BinaryWriter& file, int32_t index, const QString& version)
{
    if (!EnsureTiltLoaded(index))
        return false;
    const bool whole = GaugeSeries::IsWholeReading(version);
    try {
        GaugeSeries::WriteBody(
            file, TiltGauges[size_t(index)], version, GaugeSeries::IsWideCount(version),
            [whole](BinaryWriter& f, const TiltObservationPoint& p) { WriteTiltPoint(f, p, whole); },
            [&version](BinaryWriter& f, const TiltGaugeRecord& r) {
                f.WriteDouble(r.Coef);
                f.WriteLengthString(r.CoefMaker);
                f.WriteLengthString(r.CoefType);
                if (version >= QLatin1String(TiltInpTypeVersion))
                    f.WriteInt16(r.InpType);
                if (XMLStandardModule::HoldsXmlSettings(version)) {
                    XMLStandardModule::WriteXmlHeaderSettings(f, version, r.XmlHeader);
                    XMLStandardModule::WriteXmlTiltSettings(f, version, r.XmlTilt);
                }
            });
    } catch (const DataFileError&) {
        return false;
    }
    return true;
}

} // namespace TiltModule
