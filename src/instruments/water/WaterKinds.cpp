/*
 * Connects the water gauges to the tables through which the rest of the program handles
 * instruments of any kind. Two sets of callbacks are registered under KindWater: one for loading,
 * saving, naming and removing records, the other for reading single fields. Most of them go
 * through WaterRecordAt, so a slot without a record yields an empty answer or does nothing.
 */
#include "instruments/water/WaterKinds.h"

#include "files/GenbaModule.h"
#include "files/KindRegistry.h"
#include "instruments/water/WaterModule.h"
#include "site/EditFormSlots.h"

#include <algorithm>

namespace {

// Slots count from 0. The pointer is looked up anew in each callback and not kept, as resizing the
// table can move the records.
WaterGaugeRecord* WaterRecordAt(int32_t slot)
{
    auto& records = WaterModule::WaterRecords;
    return slot >= 0 && size_t(slot) < records.size() ? &records[size_t(slot)] : nullptr;
}

} // namespace

namespace WaterModule {

void RegisterWaterKinds()
{
    KindDescriptor d;
    d.Clear = [] { WaterRecords.clear(); };
    // Clearing first leaves only default records, with nothing carried over from an earlier site.
    // A negative count becomes 0, as it would turn into a huge size_t.
    d.Resize = [](int32_t count) {
        WaterRecords.clear();
        WaterRecords.resize(size_t(std::max(count, 0)));
    };
    // A slot outside the table answers false and reads nothing from the file, so the table has to
    // be sized first.
    d.Read = [](BinaryReader& file, int32_t slot, const QString& version, const QString& path) {
        WaterGaugeRecord* record = WaterRecordAt(slot);
        return record && ReadWaterRecord(file, *record, version, path);
    };
    d.Write = [](BinaryWriter& file, int32_t slot, const QString& version) {
        return WriteWaterRecord(file, slot, version);
    };
    d.Find = [](const QString& name, bool load) { return FindWaterGauge(name, load); };
    d.New = [](const QString& name) { return NewWaterGauge(name); };
    d.RemoveRow = [](int32_t slot) { RemoveWaterRow(slot); };
    d.UnloadWindow = [](const QString& name) {
        return EditFormSlots::UnloadSlot(EditFormKind::Water, FindWaterWindow(name));
    };
    d.Swap = [](int32_t a, int32_t b) { return KindRegistry::SwapRecords(WaterRecords, a, b); };
    // The answer is passed on as it comes: true means that another instrument already has the
    // name.
    d.CheckNameUnique = [](const QString& name, int32_t ownSlot) { return CheckWaterNameUnique(name, ownSlot); };
    d.IsUnsaved = [](int32_t slot) {
        const WaterGaugeRecord* record = WaterRecordAt(slot);
        return record && record->Unsaved;
    };
    // Sets the flag alone. Unlike MarkWaterModified it calls for no recalculation and does not
    // touch WindowEdited.
    d.SetUnsaved = [](int32_t slot, bool unsaved) {
        if (WaterGaugeRecord* record = WaterRecordAt(slot))
            record->Unsaved = unsaved;
    };
    d.DataPath = [](int32_t slot) {
        const WaterGaugeRecord* record = WaterRecordAt(slot);
        return record ? record->DataPath : QString();
    };
    d.SetDataPath = [](int32_t slot, const QString& path) {
        if (WaterGaugeRecord* record = WaterRecordAt(slot))
            record->DataPath = path;
    };
    d.RecordName = [](int32_t slot) {
        const WaterGaugeRecord* record = WaterRecordAt(slot);
        return record ? record->Header.Name : QString();
    };
    // Changes only the record's name; the entry in the site's name list is not updated here.
    d.SetRecordName = [](int32_t slot, const QString& name) {
        if (WaterGaugeRecord* record = WaterRecordAt(slot))
            record->Header.Name = name;
    };
    d.WaterObserve = [](int32_t slot) -> int16_t {
        const WaterGaugeRecord* record = WaterRecordAt(slot);
        return record ? record->Header.WaterObserve : int16_t(0);
    };
    d.OwnerKind = [](int32_t slot) -> int16_t {
        const WaterGaugeRecord* record = WaterRecordAt(slot);
        return record ? record->OwnerKind : int16_t(0);
    };
    // The descriptor is moved away, so every callback has to be set before this line.
    KindRegistry::Register(KindWater, std::move(d));

    GenbaModule::ItemFieldAccess access;
    // 0 stands for no record here, and a record may hold 0 as well, so callers cannot tell the two
    // apart.
    access.InputInterval = [](int32_t slot) -> int32_t {
        const WaterGaugeRecord* record = WaterRecordAt(slot);
        return record ? record->InputInterval : 0;
    };
    access.DecimalDigits = [](int32_t slot) -> int32_t {
        const WaterGaugeRecord* record = WaterRecordAt(slot);
        return record ? record->Header.DecimalDigits : 0;
    };
    access.Position = [](int32_t slot) {
        const WaterGaugeRecord* record = WaterRecordAt(slot);
        return record ? record->Header.Position : InstPosition{};
    };
    // Undated readings are passed on as NoDate, so place i in the list is reading i.
    access.ReadingDates = [](int32_t slot) {
        std::vector<double> dates;
        if (const WaterGaugeRecord* record = WaterRecordAt(slot)) {
            // PointCount is valid even while the readings are not in memory. With 40 counted and
            // none loaded the list is empty, where going by the count alone would read past the
            // end.
            const size_t held = std::min(size_t(std::max(record->PointCount, 0)), record->Points.size());
            for (size_t i = 0; i < held; ++i)
                dates.push_back(record->Points[i].date);
        }
        return dates;
    };
    GenbaModule::SetItemFieldAccess(KindWater, std::move(access));
}

} // namespace WaterModule
