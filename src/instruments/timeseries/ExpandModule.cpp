#include "instruments/timeseries/ExpandModule.h"

#include "common/TypeModule.h"
#include "files/InstrumentKind.h"
#include "files/ObservationPointIO.h"
#include "instruments/timeseries/GaugeSeriesHooks.h"
#include "instruments/timeseries/GaugeSeriesStore.h"
#include "instruments/timeseries/GaugeSeriesWindows.h"

namespace {

bool EnsureExpandRecordLoaded(ExpandGaugeRecord& record)
{
    return GaugeSeries::EnsureLoaded(record, ExpandModule::ReadExpandRecord);
}

} // namespace

namespace ExpandModule {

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

void CopyExpandRecord(ExpandGaugeRecord& dest, const ExpandGaugeRecord& src)
{
    dest = src;
}

int32_t NewExpandGauge(const QString& name)
{
    return GaugeSeries::NewGauge(ExpandGauges, KindExpand, name, ClearExpandRecord);
}

void RemoveExpandRow(int32_t index)
{
    GaugeSeries::RemoveRow(ExpandGauges, KindExpand, index);
}

bool RemoveExpandGauge(const QString& name)
{
    const int32_t index = FindExpandGauge(name, true);
    if (index < 0)
        return false;
    RemoveExpandRow(index);
    const int32_t slot = FindExpandWindow(name);
    if (slot > 0)
        GaugeSeriesWindows::Unload(EditFormKind::Expand, slot);
    return true;
}

bool CheckExpandNameUnique(const QString& name, int32_t index)
{
    return GaugeSeries::CheckNameUnique(ExpandGauges, name, index);
}

void MarkExpandModified(ExpandGaugeRecord& record)
{
    record.UnsavedFlg = true;
    record.EditedFlg = true;
    if (GaugeSeriesHooks::SetRecalcNeedByKeiki)
        GaugeSeriesHooks::SetRecalcNeedByKeiki(KindExpand, record.Header.Name);
    GenbaModule::SetGenbaChanged();
}

int32_t FindExpandGauge(const QString& name, bool load)
{
    const int32_t index = GaugeSeries::FindByName(ExpandGauges, name);
    if (index >= 0 && load && !EnsureExpandLoaded(index))
        return -1;
    return index;
}

bool EnsureExpandLoaded(int32_t index)
{
    return GaugeSeries::IsValidIndex(ExpandGauges, index) && EnsureExpandRecordLoaded(ExpandGauges[size_t(index)]);
}

void ResizeExpandPoints(ExpandGaugeRecord& record, int32_t n)
{
    GaugeSeries::ResizePoints(record, n);
}

void SetExpandCell(ExpandGaugeRecord& record, int32_t row, int32_t col, const QVariant& value)
{
    if (col >= 1 && col <= 5) {
        const double date = value.toDouble();
        GaugeSeries::SetCell(record, row, date == NoDate, [date](ObservationPoint& p) { p.date = date; });
    } else if (col == 6) {
        const double number = value.toDouble();
        GaugeSeries::SetCell(record, row, number == MissingValue, [number](ObservationPoint& p) { p.value = number; });
    } else if (col == 7) {
        const QString text = value.toString();
        GaugeSeries::SetCell(record, row, text.isEmpty(), [&text](ObservationPoint& p) { p.remark = text; });
    }
}

double GetExpandPointDate(int32_t index, int32_t i)
{
    if (!GaugeSeries::IsValidIndex(ExpandGauges, index) || i < 0)
        return NoDate;
    if (FileModule::LoadDynaActive && !EnsureExpandLoaded(index))
        return NoDate;
    return GaugeSeries::DateAt(ExpandGauges[size_t(index)], i);
}

int32_t FindExpandPointAtDate(double date, int32_t index)
{
    if (!GaugeSeries::IsValidIndex(ExpandGauges, index) || TypeModule::IsSameDate(date, NoDate, IntervalHour))
        return -1;
    if (FileModule::LoadDynaActive && !EnsureExpandLoaded(index))
        return -1;
    const ExpandGaugeRecord& record = ExpandGauges[size_t(index)];
    const int16_t interval = record.InpType;
    return GaugeSeries::FindAtDate(
        record, date, [interval](double a, double b) { return TypeModule::IsSameDate(a, b, interval); },
        [interval](double d) { return TypeModule::IsSameDate(d, NoDate, interval); });
}

void GetExpandDataTerm(int32_t index, double& first, double& last)
{
    first = NoDate;
    last = NoDate;
    if (!GaugeSeries::IsValidIndex(ExpandGauges, index))
        return;
    if (FileModule::LoadDynaActive && !EnsureExpandLoaded(index))
        return;
    GaugeSeries::DataTerm(ExpandGauges[size_t(index)], first, last);
}

int32_t AllocExpandWindow()
{
    return GaugeSeriesWindows::Alloc(EditFormKind::Expand);
}

int32_t FindExpandWindow(const QString& name)
{
    return GaugeSeriesWindows::Find(EditFormKind::Expand, name);
}

void OpenExpandWindow(int32_t index)
{
    if (GaugeSeries::IsValidIndex(ExpandGauges, index))
        GaugeSeriesWindows::Open(EditFormKind::Expand, KindExpand, ExpandGauges[size_t(index)].Header.Name);
}

bool ReadExpandRecord(BinaryReader& file, ExpandGaugeRecord& record, const QString& version, const QString& path)
{
    return GaugeSeries::ReadBody(
        file, record, version, path, KindExpand, GaugeSeries::IsWideCount(version), 18,
        [&version](BinaryReader& f, ObservationPoint& p) { ObservationPointIO::Read(f, p, version); },
        [&version](BinaryReader& f, ExpandGaugeRecord& r) {
            r.InpType = f.ReadInt16();
            if (XMLStandardModule::HoldsXmlSettings(version)) {
                XMLStandardModule::ReadXmlHeaderSettings(f, version, r.XmlHeader);
                XMLStandardModule::ReadXmlExpandSettings(f, version, r.XmlExpand);
            }
        });
}

bool WriteExpandRecord(BinaryWriter& file, int32_t index, const QString& version)
{
    if (!EnsureExpandLoaded(index))
        return false;
    try {
        GaugeSeries::WriteBody(
            file, ExpandGauges[size_t(index)], version, GaugeSeries::IsWideCount(version),
            [&version](BinaryWriter& f, const ObservationPoint& p) { ObservationPointIO::Write(f, p, version); },
            [&version](BinaryWriter& f, const ExpandGaugeRecord& r) {
                f.WriteInt16(r.InpType);
                if (XMLStandardModule::HoldsXmlSettings(version)) {
                    XMLStandardModule::WriteXmlHeaderSettings(f, version, r.XmlHeader);
                    XMLStandardModule::WriteXmlExpandSettings(f, version, r.XmlExpand);
                }
            });
    } catch (const DataFileError&) {
        return false;
    }
    return true;
}

} // namespace ExpandModule
