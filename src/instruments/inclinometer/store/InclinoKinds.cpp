/*
 * Makes the inclinometer records reachable for code that knows only a kind and a slot number.
 * RegisterInclinometerKinds fills two tables of lambdas under KindInclino, one for KindRegistry
 * and one for GenbaModule. The lambdas capture nothing and work on the shared InclinoRecords, so
 * they see the records as they stand at the time of the call. Field getters and setters go through
 * InclinoRecordAt, so a slot out of range yields a neutral value or does nothing.
 */
#include "instruments/inclinometer/store/InclinoKinds.h"

#include "files/GenbaModule.h"
#include "files/KindRegistry.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "site/EditFormSlots.h"

#include <algorithm>

namespace {

// The pointer leads into the vector, so it must not be kept across a call that adds, removes or
// resizes records.
InclinoGaugeRecord* InclinoRecordAt(int32_t slot)
{
    auto& records = InclinoModule::InclinoRecords;
    return slot >= 0 && size_t(slot) < records.size() ? &records[size_t(slot)] : nullptr;
}

} // namespace

namespace InclinoModule {

void RegisterInclinometerKinds()
{
    KindDescriptor d;
    d.Clear = [] { InclinoRecords.clear(); };
    // Clearing first makes every slot a default record; resize alone would keep the old ones. A
    // negative count gives no records.
    d.Resize = [](int32_t count) {
        InclinoRecords.clear();
        InclinoRecords.resize(size_t(std::max(count, 0)));
    };
    d.Read = [](BinaryReader& file, int32_t slot, const QString& version, const QString& path) {
        InclinoGaugeRecord* record = InclinoRecordAt(slot);
        return record && ReadInclinoRecord(file, *record, version, path);
    };
    d.Write = [](BinaryWriter& file, int32_t slot, const QString& version) {
        return WriteInclinoRecord(file, slot, version);
    };
    d.Find = [](const QString& name, bool load) { return FindInclinoGauge(name, load); };
    d.New = [](const QString& name) { return NewInclinoGauge(name); };
    d.RemoveRow = [](int32_t slot) { RemoveInclinoRow(slot); };
    d.UnloadWindow = [](const QString& name) {
        return EditFormSlots::UnloadSlot(EditFormKind::Inclino, FindInclinoWindow(name));
    };
    d.Swap = [](int32_t a, int32_t b) { return KindRegistry::SwapRecords(InclinoRecords, a, b); };
    d.CheckNameUnique = [](const QString& name, int32_t ownSlot) { return CheckInclinoNameUnique(name, ownSlot); };
    d.IsUnsaved = [](int32_t slot) {
        const InclinoGaugeRecord* record = InclinoRecordAt(slot);
        return record && record->Unsaved;
    };
    // Sets the flag alone; unlike MarkInclinoModified it starts no recalculation and does not mark
    // the site changed.
    d.SetUnsaved = [](int32_t slot, bool unsaved) {
        if (InclinoGaugeRecord* record = InclinoRecordAt(slot))
            record->Unsaved = unsaved;
    };
    d.DataPath = [](int32_t slot) {
        const InclinoGaugeRecord* record = InclinoRecordAt(slot);
        return record ? record->DataPath : QString();
    };
    d.SetDataPath = [](int32_t slot, const QString& path) {
        if (InclinoGaugeRecord* record = InclinoRecordAt(slot))
            record->DataPath = path;
    };
    d.RecordName = [](int32_t slot) {
        const InclinoGaugeRecord* record = InclinoRecordAt(slot);
        return record ? record->Header.Name : QString();
    };
    // Only the record is renamed here; the parallel name list of OpenGenba has to be kept in step
    // separately.
    d.SetRecordName = [](int32_t slot, const QString& name) {
        if (InclinoGaugeRecord* record = InclinoRecordAt(slot))
            record->Header.Name = name;
    };
    d.WaterObserve = [](int32_t slot) -> int16_t {
        const InclinoGaugeRecord* record = InclinoRecordAt(slot);
        return record ? record->Header.WaterObserve : int16_t(0);
    };
    KindRegistry::Register(KindInclino, std::move(d));

    GenbaModule::ItemFieldAccess access;
    access.InputInterval = [](int32_t slot) -> int32_t {
        const InclinoGaugeRecord* record = InclinoRecordAt(slot);
        return record ? record->InputInterval : 0;
    };
    access.DecimalDigits = [](int32_t slot) -> int32_t {
        const InclinoGaugeRecord* record = InclinoRecordAt(slot);
        return record ? record->Header.DecimalDigits : 0;
    };
    access.Position = [](int32_t slot) {
        const InclinoGaugeRecord* record = InclinoRecordAt(slot);
        return record ? record->Header.Position : InstPosition{};
    };
    access.ReadingDates = [](int32_t slot) {
        std::vector<double> dates;
        if (const InclinoGaugeRecord* record = InclinoRecordAt(slot)) {
            // Nothing is loaded here: a record only registered, say with SurveyCount 12 and no
            // Surveys, gives an empty list.
            const size_t held = std::min(size_t(std::max(record->SurveyCount, 0)), record->Surveys.size());
            for (size_t i = 0; i < held; ++i)
                dates.push_back(record->Surveys[i].SurveyDate);
        }
        return dates;
    };
    GenbaModule::SetItemFieldAccess(KindInclino, std::move(access));
}

} // namespace InclinoModule
