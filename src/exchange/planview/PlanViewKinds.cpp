/*
 * Builds a set of callbacks from one template for each of the two record types and registers both
 * sets under their kinds. The callbacks hold no state of their own: they work on the shared table
 * that PlanItemStore picks for the record type, so a slot number can mean another item once rows
 * are removed or swapped.
 */
#include "exchange/planview/PlanViewKinds.h"

#include "exchange/planview/PlanItemStore.h"
#include "files/KindRegistry.h"

namespace {

template <class Record>
KindDescriptor PlanItemDescriptor()
{
    using namespace PlanItemStore;
    constexpr int kind = Family<Record>::Kind;
    KindDescriptor d;
    d.Clear = [] { Family<Record>::Table().clear(); };
    d.Resize = [](int32_t count) { ResizeToNames<Record>(count); };
    d.Read = [](BinaryReader& file, int32_t slot, const QString& version, const QString& path) {
        Record* record = At<Record>(slot);
        // Both the table and the site's count must cover the slot before anything is read, because
        // the name is taken from the list afterwards. A damaged body also gives false; the record
        // may then be partly filled and its path is not updated.
        if (!record || slot >= OpenGenba.Count(kind) || !ReadBody(file, *record, version))
            return false;
        // The name in the body is informative only: the site's list names the item.
        record->Name = OpenGenba.NameList[kind].at(slot);
        record->FilePath = path;
        return true;
    };
    d.Write = [](BinaryWriter& file, int32_t slot, const QString& version) {
        Record* record = At<Record>(slot);
        if (!record)
            return false;
        WriteBody(file, *record, version);
        return true;
    };
    // The flag is ignored. The match is exact, so "a1" does not find "A1", whereas the name check
    // below ignores case.
    d.Find = [](const QString& name, bool) { return Find<Record>(name); };
    d.New = [](const QString& name) { return Add<Record>(name); };
    d.RemoveRow = [](int32_t slot) { RemoveAt<Record>(slot); };
    d.Swap = [](int32_t a, int32_t b) { return KindRegistry::SwapRecords(Family<Record>::Table(), a, b); };
    d.CheckNameUnique = [](const QString& name, int32_t ownSlot) { return IsNameUsed<Record>(name, ownSlot); };
    d.IsUnsaved = [](int32_t slot) {
        const Record* record = At<Record>(slot);
        return record && record->Modified;
    };
    // Sets the record's flag alone; unlike MarkModified it does not mark the site changed.
    d.SetUnsaved = [](int32_t slot, bool unsaved) {
        if (Record* record = At<Record>(slot))
            record->Modified = unsaved;
    };
    d.DataPath = [](int32_t slot) {
        const Record* record = At<Record>(slot);
        return record ? record->FilePath : QString();
    };
    d.SetDataPath = [](int32_t slot, const QString& path) {
        if (Record* record = At<Record>(slot))
            record->FilePath = path;
    };
    d.RecordName = [](int32_t slot) {
        const Record* record = At<Record>(slot);
        return record ? record->Name : QString();
    };
    // The site's name list, which runs parallel to the table, is left as it is.
    d.SetRecordName = [](int32_t slot, const QString& name) {
        if (Record* record = At<Record>(slot))
            record->Name = name;
    };
    return d;
}

} // namespace

void RegisterPlanViewKinds()
{
    KindRegistry::Register(KindPlane, PlanItemDescriptor<PlaneItemRecord>());
    KindRegistry::Register(KindCross, PlanItemDescriptor<CrossItemRecord>());
}
