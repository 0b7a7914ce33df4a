#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"

#include "files/GenbaModule.h"
#include "files/KindRegistry.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"

namespace {

// The module operations of one kind that the descriptor wraps.
template <class Record>
struct SeriesKindOps {
    std::vector<Record>* table;
    bool (*read)(BinaryReader&, Record&, const QString&, const QString&);
    bool (*write)(BinaryWriter&, int32_t, const QString&);
    int32_t (*find)(const QString&, bool);
    int32_t (*add)(const QString&);
    void (*removeRow)(int32_t);
    bool (*checkUnique)(const QString&, int32_t);
};

template <class Record>
Record* SeriesSlot(std::vector<Record>* table, int32_t slot)
{
    return slot >= 0 && size_t(slot) < table->size() ? &(*table)[size_t(slot)] : nullptr;
}

template <class Record>
void RegisterSeriesKind(int kind, SeriesKindOps<Record> ops)
{
    std::vector<Record>* table = ops.table;
    KindDescriptor d;
    d.Clear = [table] { table->clear(); };
    d.Resize = [table](int32_t count) { table->assign(size_t(std::max(count, 0)), Record{}); };
    d.Read = [table, ops](BinaryReader& file, int32_t slot, const QString& version, const QString& path) {
        Record* record = SeriesSlot(table, slot);
        return record && ops.read(file, *record, version, path);
    };
    d.Write = ops.write;
    d.Find = ops.find;
    d.New = ops.add;
    d.RemoveRow = ops.removeRow;
    d.CheckNameUnique = ops.checkUnique;
    d.IsUnsaved = [table](int32_t slot) {
        const Record* record = SeriesSlot(table, slot);
        return record && record->UnsavedFlg;
    };
    d.SetUnsaved = [table](int32_t slot, bool unsaved) {
        if (Record* record = SeriesSlot(table, slot))
            record->UnsavedFlg = unsaved;
    };
    d.DataPath = [table](int32_t slot) {
        const Record* record = SeriesSlot(table, slot);
        return record ? record->FilePath : QString();
    };
    d.SetDataPath = [table](int32_t slot, const QString& path) {
        if (Record* record = SeriesSlot(table, slot))
            record->FilePath = path;
    };
    d.RecordName = [table](int32_t slot) {
        const Record* record = SeriesSlot(table, slot);
        return record ? record->Header.Name : QString();
    };
    d.SetRecordName = [table](int32_t slot, const QString& name) {
        if (Record* record = SeriesSlot(table, slot))
            record->Header.Name = name;
    };
    KindRegistry::Register(kind, std::move(d));

    GenbaModule::ItemFieldAccess access;
    access.InputInterval = [table](int32_t slot) -> int32_t {
        const Record* record = SeriesSlot(table, slot);
        return record ? record->InpType : -1;
    };
    access.DecimalDigits = [table](int32_t slot) -> int32_t {
        const Record* record = SeriesSlot(table, slot);
        return record ? record->Header.DecimalDigits : 0;
    };
    GenbaModule::SetItemFieldAccess(kind, std::move(access));
}

} // namespace

void RegisterTiltExpandGpsOtherKinds()
{
    RegisterSeriesKind<TiltGaugeRecord>(
        KindTilt, {&TiltGauges, TiltModule::ReadTiltRecord, TiltModule::WriteTiltRecord, TiltModule::FindTiltGauge,
                   TiltModule::NewTiltGauge, TiltModule::RemoveTiltRow, TiltModule::CheckTiltNameUnique});
    RegisterSeriesKind<ExpandGaugeRecord>(
        KindExpand,
        {&ExpandGauges, ExpandModule::ReadExpandRecord, ExpandModule::WriteExpandRecord, ExpandModule::FindExpandGauge,
         ExpandModule::NewExpandGauge, ExpandModule::RemoveExpandRow, ExpandModule::CheckExpandNameUnique});
    RegisterSeriesKind<OtherGaugeRecord>(
        KindOther, {&OtherGauges, OtherModule::ReadOtherRecord, OtherModule::WriteOtherRecord,
                    OtherModule::FindOtherGauge, OtherModule::NewOtherGauge, OtherModule::RemoveOtherRow,
                    OtherModule::CheckOtherNameUnique});
    RegisterSeriesKind<GpsGaugeRecord>(
        KindGps, {&GpsGauges, GpsModule::ReadGpsRecord, GpsModule::WriteGpsRecord, GpsModule::FindGpsGauge,
                  GpsModule::NewGpsGauge, GpsModule::RemoveGpsRow, GpsModule::CheckGpsNameUnique});
}
