/*
 * Fills a set of callbacks for the multi-layer gauge kind and hands it to the registry, then does
 * the same with a smaller set of field readers for the site lookups. The callbacks capture nothing
 * and take a slot number, which most of them turn into a record only when called, because the
 * table can be cleared, resized or reordered in between. For a slot outside the table the getters
 * answer with an empty or zero value and the setters do nothing.
 */
#include "instruments/multilayer/MultiLayerKinds.h"

#include "common/TypeModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "instruments/multilayer/StratumModule.h"
#include "site/EditFormSlots.h"

#include <algorithm>

namespace {

// The pointer holds only until the table next changes size. With two gauges the table has three
// entries, so slot 2 gives the cleared spare: a non-null result does not prove that a gauge is
// there.
StratumGaugeRecord* StratumSlot(int32_t slot)
{
    auto& table = StratumModule::StratumRecords;
    return slot >= 0 && size_t(slot) < table.size() ? &table[size_t(slot)] : nullptr;
}

} // namespace

void RegisterMultiLayerKinds()
{
    KindDescriptor d;
    d.Clear = [] { StratumModule::ClearStratumTable(); };
    d.Resize = [](int32_t count) { StratumModule::ResizeStratumTable(count); };
    d.Read = [](BinaryReader& file, int32_t slot, const QString& version, const QString& path) {
        StratumGaugeRecord* record = StratumSlot(slot);
        // The count test refuses the spare entry, which has a record but no name in the site. It
        // must come before the read, so that a refused slot consumes nothing from the file.
        if (!record || slot >= OpenGenba.Count(KindStratum) ||
            !StratumModule::ReadStratumRecord(file, *record, version, path))
            return false;
        // The gauge is known by its name in the site, whatever its file says.
        record->Header.Name = OpenGenba.NameList[KindStratum].at(slot);
        return true;
    };
    d.Write = [](BinaryWriter& file, int32_t slot, const QString& version) {
        return StratumModule::WriteStratumRecord(file, slot, version);
    };
    d.Find = [](const QString& name, bool load) { return StratumModule::FindStratumGauge(name, load); };
    d.New = [](const QString& name) { return StratumModule::NewStratumGauge(name); };
    d.RemoveRow = [](int32_t slot) { StratumModule::RemoveStratumRow(slot); };
    d.UnloadWindow = [](const QString& name) {
        return EditFormSlots::UnloadSlot(EditFormKind::Stratum, StratumModule::FindStratumWindow(name));
    };
    d.Swap = [](int32_t a, int32_t b) { return KindRegistry::SwapRecords(StratumModule::StratumRecords, a, b); };
    d.CheckNameUnique = [](const QString& name, int32_t ownSlot) {
        return StratumModule::CheckStratumNameUnique(name, ownSlot);
    };
    d.IsUnsaved = [](int32_t slot) {
        const StratumGaugeRecord* record = StratumSlot(slot);
        return record && record->Unsaved;
    };
    // Sets the save flag alone. An edit goes through MarkStratumModified, which also raises
    // Changed and marks the site as changed.
    d.SetUnsaved = [](int32_t slot, bool unsaved) {
        if (StratumGaugeRecord* record = StratumSlot(slot))
            record->Unsaved = unsaved;
    };
    d.DataPath = [](int32_t slot) {
        const StratumGaugeRecord* record = StratumSlot(slot);
        return record ? record->DataFilePath : QString();
    };
    d.SetDataPath = [](int32_t slot, const QString& path) {
        if (StratumGaugeRecord* record = StratumSlot(slot))
            record->DataFilePath = path;
    };
    d.RecordName = [](int32_t slot) {
        const StratumGaugeRecord* record = StratumSlot(slot);
        return record ? record->Header.Name : QString();
    };
    d.SetRecordName = [](int32_t slot, const QString& name) {
        if (StratumGaugeRecord* record = StratumSlot(slot))
            record->Header.Name = name;
    };
    d.WaterObserve = [](int32_t slot) {
        const StratumGaugeRecord* record = StratumSlot(slot);
        return record ? record->Header.WaterObserve : int16_t(0);
    };
    // The descriptor is moved away here, so callbacks have to be set above this line.
    KindRegistry::Register(KindStratum, std::move(d));

    GenbaModule::ItemFieldAccess access;
    // Surveys are dated by the day.
    access.InputInterval = [](int32_t) { return int32_t(IntervalDay); };
    access.DecimalDigits = [](int32_t slot) {
        const StratumGaugeRecord* record = StratumSlot(slot);
        return record ? record->Header.DecimalDigits : int32_t(0);
    };
    access.Position = [](int32_t slot) {
        const StratumGaugeRecord* record = StratumSlot(slot);
        return record ? record->Header.Position : InstPosition{};
    };
    access.ReadingDates = [](int32_t slot) {
        std::vector<double> dates;
        if (const StratumGaugeRecord* record = StratumSlot(slot)) {
            // A gauge waiting on disk has a count but no surveys, while a loaded one holds a spare
            // behind the counted ones. The smaller number suits both: count 5 with none held gives
            // no dates, count 5 with 6 held gives five. A negative count becomes 0 before the cast
            // could make it huge.
            const size_t held = std::min(size_t(std::max(record->SurveyCount, 0)), record->Surveys.size());
            for (size_t i = 0; i < held; ++i)
                dates.push_back(record->Surveys[i].SurveyDate);
        }
        return dates;
    };
    GenbaModule::SetItemFieldAccess(KindStratum, std::move(access));
}
