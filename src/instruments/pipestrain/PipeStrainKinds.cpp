/*
 * Connects the table of pipe strain records to the site-wide code through two sets of callbacks,
 * one for the kind table and one for the item fields. Each callback takes a slot or a name and
 * looks the record up at the moment of the call, so the callbacks stay usable after the table is
 * cleared, resized or reordered. Most lookups go through one bounds check, and a slot without a
 * record then gives a neutral answer.
 */
#include "instruments/pipestrain/PipeStrainKinds.h"

#include "files/GenbaModule.h"
#include "files/KindRegistry.h"
#include "instruments/pipestrain/DistModule.h"
#include "site/EditFormSlots.h"

#include <algorithm>

namespace {

// Null for a negative slot or one past the end. The pointer goes into the vector, so it must not
// be kept over a Resize or Clear.
DistGaugeRecord* DistRecordAt(int32_t slot)
{
    auto& records = DistModule::DistGauges;
    return slot >= 0 && size_t(slot) < records.size() ? &records[size_t(slot)] : nullptr;
}

} // namespace

namespace DistModule {

void RegisterPipeStrainKinds()
{
    KindDescriptor d;
    d.Clear = [] {
        for (DistGaugeRecord& record : DistGauges)
            ClearDistRecord(record);
        DistGauges.clear();
    };
    d.Resize = [](int32_t count) {
        // Clearing first makes every slot a fresh record; resize alone would leave the old
        // contents in the slots that remain. A negative count gives an empty table.
        DistGauges.clear();
        DistGauges.resize(size_t(std::max(count, 0)));
    };
    d.Read = [](BinaryReader& file, int32_t slot, const QString& version, const QString& path) {
        DistGaugeRecord* record = DistRecordAt(slot);
        // A slot without a record reports failure and leaves the file position where it was.
        return record && ReadDistRecord(file, *record, version, path);
    };
    d.Write = [](BinaryWriter& file, int32_t slot, const QString& version) {
        return WriteDistRecord(file, slot, version);
    };
    d.Find = [](const QString& name, bool load) { return FindDistGauge(name, load); };
    d.New = [](const QString& name) { return NewDistGauge(name); };
    d.RemoveRow = [](int32_t slot) { RemoveDistRow(slot); };
    d.UnloadWindow = [](const QString& name) {
        // The window is found by gauge name, and the slot that gives is what gets unloaded.
        return EditFormSlots::UnloadSlot(EditFormKind::Dist, FindDistWindow(name));
    };
    d.Swap = [](int32_t a, int32_t b) { return KindRegistry::SwapRecords(DistGauges, a, b); };
    d.CheckNameUnique = [](const QString& name, int32_t ownSlot) { return CheckDistNameUnique(name, ownSlot); };
    d.IsUnsaved = [](int32_t slot) {
        const DistGaugeRecord* record = DistRecordAt(slot);
        return record && record->Unsaved;
    };
    d.SetUnsaved = [](int32_t slot, bool unsaved) {
        if (DistGaugeRecord* record = DistRecordAt(slot))
            record->Unsaved = unsaved;
    };
    d.DataPath = [](int32_t slot) {
        const DistGaugeRecord* record = DistRecordAt(slot);
        return record ? record->DataPath : QString();
    };
    d.SetDataPath = [](int32_t slot, const QString& path) {
        if (DistGaugeRecord* record = DistRecordAt(slot))
            record->DataPath = path;
    };
    d.RecordName = [](int32_t slot) {
        const DistGaugeRecord* record = DistRecordAt(slot);
        return record ? record->Header.Name : QString();
    };
    d.SetRecordName = [](int32_t slot, const QString& name) {
        if (DistGaugeRecord* record = DistRecordAt(slot))
            record->Header.Name = name;
    };
    d.WaterObserve = [](int32_t slot) -> int16_t {
        const DistGaugeRecord* record = DistRecordAt(slot);
        // 0 stands for a gauge without water observation as well as for a missing record.
        return record ? record->Header.WaterObserve : int16_t(0);
    };
    KindRegistry::Register(KindDist, std::move(d));

    GenbaModule::ItemFieldAccess access;
    access.InputInterval = [](int32_t slot) -> int32_t {
        const DistGaugeRecord* record = DistRecordAt(slot);
        return record ? record->InputInterval : 0;
    };
    access.DecimalDigits = [](int32_t slot) -> int32_t {
        const DistGaugeRecord* record = DistRecordAt(slot);
        return record ? record->Header.DecimalDigits : 0;
    };
    access.Position = [](int32_t slot) {
        const DistGaugeRecord* record = DistRecordAt(slot);
        return record ? record->Header.Position : InstPosition{};
    };
    access.ReadingDates = [](int32_t slot) {
        std::vector<double> dates;
        if (const DistGaugeRecord* record = DistRecordAt(slot)) {
            // The count and the vector are kept separately, so the smaller one bounds the loop: a
            // count of 5 with 3 surveys held gives 3 dates, and a count of -1 gives none.
            const size_t held = std::min(size_t(std::max(record->SurveyCount, 0)), record->Surveys.size());
            for (size_t i = 0; i < held; ++i)
                dates.push_back(record->Surveys[i].SurveyDate);
        }
        return dates;
    };
    GenbaModule::SetItemFieldAccess(KindDist, std::move(access));
}

} // namespace DistModule
