/*
 * Connects flow meters to the generic site code by filling two tables of callbacks, one for
 * KindRegistry and one for the item fields of GenbaModule. The callbacks either forward to
 * FlowMeterModule or reach a record through FlowMeterSlot. They hold no state of their own and
 * look the record up in the shared table at each call, so they stay valid when that table is
 * resized. RegisterFlowMeterKinds has to run before generic code can handle this kind.
 */
#include "instruments/flowmeter/FlowMeterKinds.h"

#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "site/EditFormSlots.h"

#include <algorithm>

namespace {

// Gives null outside the table. The spare entry behind the last gauge is inside it, so callers
// that must not touch the spare also check the gauge count. The pointer is good only until the
// table is next resized.
FlowMeterGaugeRecord* FlowMeterSlot(int32_t slot)
{
    auto& table = FlowMeterModule::FlowMeterTable;
    return slot >= 0 && size_t(slot) < table.size() ? &table[size_t(slot)] : nullptr;
}

} // namespace

void RegisterFlowMeterKinds()
{
    KindDescriptor d;
    d.Clear = [] { FlowMeterModule::ClearFlowMeterTable(); };
    d.Resize = [](int32_t count) { FlowMeterModule::ResizeFlowMeterTable(count); };
    d.Read = [](BinaryReader& file, int32_t slot, const QString& version, const QString& path) {
        FlowMeterGaugeRecord* record = FlowMeterSlot(slot);
        // The count check keeps a read out of the spare entry: with 3 gauges the table has 4
        // entries, and slot 3 is refused.
        if (!record || slot >= OpenGenba.Count(KindFlowMeter) ||
            !FlowMeterModule::ReadFlowMeterRecord(file, *record, version, path))
            return false;
        // The flow meter is known by its name in the site, whatever its file says.
        record->Header.Name = OpenGenba.NameList[KindFlowMeter].at(slot);
        return true;
    };
    d.Write = [](BinaryWriter& file, int32_t slot, const QString& version) {
        return FlowMeterModule::WriteFlowMeterRecord(file, slot, version);
    };
    d.Find = [](const QString& name, bool load) { return FlowMeterModule::FindFlowMeterGauge(name, load); };
    d.New = [](const QString& name) { return FlowMeterModule::NewFlowMeterGauge(name); };
    d.RemoveRow = [](int32_t slot) { FlowMeterModule::RemoveFlowMeterRow(slot); };
    d.UnloadWindow = [](const QString& name) {
        return EditFormSlots::UnloadSlot(EditFormKind::FlowMeter, FlowMeterModule::FindFlowMeterWindow(name));
    };
    d.Swap = [](int32_t a, int32_t b) { return KindRegistry::SwapRecords(FlowMeterModule::FlowMeterTable, a, b); };
    d.CheckNameUnique = [](const QString& name, int32_t ownSlot) {
        return FlowMeterModule::CheckFlowMeterNameUnique(name, ownSlot);
    };
    d.IsUnsaved = [](int32_t slot) {
        const FlowMeterGaugeRecord* record = FlowMeterSlot(slot);
        return record && record->Modified;
    };
    // Sets the flag alone; unlike MarkFlowMeterModified it requests no recalculation and does not
    // mark the site as changed.
    d.SetUnsaved = [](int32_t slot, bool unsaved) {
        if (FlowMeterGaugeRecord* record = FlowMeterSlot(slot))
            record->Modified = unsaved;
    };
    d.DataPath = [](int32_t slot) {
        const FlowMeterGaugeRecord* record = FlowMeterSlot(slot);
        return record ? record->FilePath : QString();
    };
    d.SetDataPath = [](int32_t slot, const QString& path) {
        if (FlowMeterGaugeRecord* record = FlowMeterSlot(slot))
            record->FilePath = path;
    };
    d.RecordName = [](int32_t slot) {
        const FlowMeterGaugeRecord* record = FlowMeterSlot(slot);
        return record ? record->Header.Name : QString();
    };
    d.SetRecordName = [](int32_t slot, const QString& name) {
        if (FlowMeterGaugeRecord* record = FlowMeterSlot(slot))
            record->Header.Name = name;
    };
    // The descriptor is moved away here, so every callback must be assigned above this line.
    KindRegistry::Register(KindFlowMeter, std::move(d));

    GenbaModule::ItemFieldAccess access;
    access.InputInterval = [](int32_t slot) {
        const FlowMeterGaugeRecord* record = FlowMeterSlot(slot);
        return record ? record->InputInterval : int32_t(0);
    };
    access.DecimalDigits = [](int32_t slot) {
        const FlowMeterGaugeRecord* record = FlowMeterSlot(slot);
        return record ? record->Header.DecimalDigits : int32_t(0);
    };
    access.Position = [](int32_t slot) {
        const FlowMeterGaugeRecord* record = FlowMeterSlot(slot);
        return record ? record->Header.Position : InstPosition{};
    };
    // Does not load on demand. A pending record may announce 500 readings while holding none, and
    // the smaller of the two numbers then gives an empty list. With 3 readings in memory there are
    // 4 entries, and the same limit leaves out the spare.
    access.ReadingDates = [](int32_t slot) {
        std::vector<double> dates;
        if (const FlowMeterGaugeRecord* record = FlowMeterSlot(slot)) {
            const size_t held = std::min(size_t(std::max(record->PointCount, 0)), record->Points.size());
            for (size_t i = 0; i < held; ++i)
                dates.push_back(record->Points[i].date);
        }
        return dates;
    };
    GenbaModule::SetItemFieldAccess(KindFlowMeter, std::move(access));
}
