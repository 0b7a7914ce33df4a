#include "instruments/timeseries/OtherModule.h"

#include "common/TypeModule.h"
#include "files/InstrumentKind.h"
#include "files/ObservationPointIO.h"
#include "instruments/timeseries/GaugeSeriesHooks.h"
#include "instruments/timeseries/GaugeSeriesStore.h"
#include "instruments/timeseries/GaugeSeriesWindows.h"

namespace {

bool EnsureOtherRecordLoaded(OtherGaugeRecord& record)
{
    return GaugeSeries::EnsureLoaded(record, OtherModule::ReadOtherRecord);
}

} // namespace

namespace OtherModule {

void ClearOtherRecord(OtherGaugeRecord& record)
{
    InstModule::ClearInstHeader(record.Header);
    record.Memo.clear();
    record.PointCount = 0;
    record.Points.clear();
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
    dest = src;
}

int32_t NewOtherGauge(const QString& name)
{
    return GaugeSeries::NewGauge(OtherGauges, KindOther, name, ClearOtherRecord);
}

void RemoveOtherRow(int32_t index)
{
    GaugeSeries::RemoveRow(OtherGauges, KindOther, index);
}

bool RemoveOtherGauge(const QString& name)
{
    const int32_t index = FindOtherGauge(name, true);
    if (index < 0)
        return false;
    RemoveOtherRow(index);
    const int32_t slot = FindOtherWindow(name);
    if (slot > 0)
        GaugeSeriesWindows::Unload(EditFormKind::Other, slot);
    return true;
}

bool CheckOtherNameUnique(const QString& name, int32_t index)
{
    return GaugeSeries::CheckNameUnique(OtherGauges, name, index);
}

void MarkOtherModified(OtherGaugeRecord& record)
{
    record.UnsavedFlg = true;
    record.EditedFlg = true;
    if (GaugeSeriesHooks::SetRecalcNeedByKeiki)
        GaugeSeriesHooks::SetRecalcNeedByKeiki(KindOther, record.Header.Name);
    GenbaModule::SetGenbaChanged();
}

int32_t FindOtherGauge(const QString& name, bool load)
{
    const int32_t index = GaugeSeries::FindByName(OtherGauges, name);
    if (index >= 0 && load && !EnsureOtherLoaded(index))
        return -1;
    return index;
}

bool EnsureOtherLoaded(int32_t index)
{
    return GaugeSeries::IsValidIndex(OtherGauges, index) && EnsureOtherRecordLoaded(OtherGauges[size_t(index)]);
}

void ResizeOtherPoints(OtherGaugeRecord& record, int32_t n)
{
    GaugeSeries::ResizePoints(record, n);
}

void SetOtherCell(OtherGaugeRecord& record, int32_t row, int32_t col, const QVariant& value)
{
    if (col >= 1 && col <= 6) {
        const double date = value.toDouble();
        GaugeSeries::SetCell(record, row, date == NoDate, [date](ObservationPoint& p) { p.date = date; });
    } else if (col == 7) {
        const double number = value.toDouble();
        GaugeSeries::SetCell(record, row, number == MissingValue, [number](ObservationPoint& p) { p.value = number; });
    } else if (col == 8) {
        const QString text = value.toString();
        GaugeSeries::SetCell(record, row, text.isEmpty(), [&text](ObservationPoint& p) { p.remark = text; });
    }
}

double GetOtherPointDate(int32_t index, int32_t i)
{
    if (!GaugeSeries::IsValidIndex(OtherGauges, index) || i < 0)
        return NoDate;
    if (FileModule::LoadDynaActive && !EnsureOtherLoaded(index))
        return NoDate;
    return GaugeSeries::DateAt(OtherGauges[size_t(index)], i);
}

int32_t FindOtherPointAtDate(double date, int32_t index)
{
    if (!GaugeSeries::IsValidIndex(OtherGauges, index) || date == NoDate)
        return -1;
    if (FileModule::LoadDynaActive && !EnsureOtherLoaded(index))
        return -1;
    return GaugeSeries::FindAtDate(
        OtherGauges[size_t(index)], date, [](double a, double b) { return a == b; },
        [](double d) { return d == NoDate; });
}

void GetOtherDataTerm(int32_t index, double& first, double& last)
{
    first = NoDate;
    last = NoDate;
    if (!GaugeSeries::IsValidIndex(OtherGauges, index))
        return;
    if (FileModule::LoadDynaActive && !EnsureOtherLoaded(index))
        return;
    GaugeSeries::DataTerm(OtherGauges[size_t(index)], first, last);
}

int32_t AllocOtherWindow()
{
    return GaugeSeriesWindows::Alloc(EditFormKind::Other);
}

int32_t FindOtherWindow(const QString& name)
{
    return GaugeSeriesWindows::Find(EditFormKind::Other, name);
}

void OpenOtherWindow(int32_t index)
{
    if (GaugeSeries::IsValidIndex(OtherGauges, index))
        GaugeSeriesWindows::Open(EditFormKind::Other, KindOther, OtherGauges[size_t(index)].Header.Name);
}

bool ReadOtherRecord(BinaryReader& file, OtherGaugeRecord& record, const QString& version, const QString& path)
{
    return GaugeSeries::ReadBody(
        file, record, version, path, KindOther, GaugeSeries::IsWideCount(version), 18,
        [&version](BinaryReader& f, ObservationPoint& p) { ObservationPointIO::Read(f, p, version); },
        [](BinaryReader& f, OtherGaugeRecord& r) {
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
    if (!EnsureOtherLoaded(index))
        return false;
    const bool whole = GaugeSeries::IsWholeReading(version);
    try {
        GaugeSeries::WriteBody(
            file, OtherGauges[size_t(index)], version, GaugeSeries::IsWideCount(version),
            [&version, whole](BinaryWriter& f, const ObservationPoint& p) {
                if (whole) {
                    ObservationPointIO::Write(f, p, version);
                    return;
                }
                ObservationPoint rounded = p;
                rounded.value = TypeModule::RoundHalfUp(p.value, 3);
                ObservationPointIO::Write(f, rounded, version);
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
        return false;
    }
    return true;
}

} // namespace OtherModule
