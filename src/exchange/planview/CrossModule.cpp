/*
 * Gives cross sections their own functions over the templates of PlanItemStore, choosing
 * CrossItemRecord as the record type. Names, removal and the body's format are therefore handled
 * there, by the same code for adding, finding, reading and writing. Writing and viewing take an
 * index and look the record up first, doing nothing when there is none.
 */
#include "exchange/planview/CrossModule.h"

#include "exchange/planview/PlanItemStore.h"
#include "files/CItemCol.h"
#include "files/ItemModule.h"

namespace CrossModule {

using Cross = CrossItemRecord;

void ClearCrossRecord(CrossItemRecord& record) { PlanItemStore::Clear(record); }
void MarkCrossModified(CrossItemRecord& record) { PlanItemStore::MarkModified(record); }
// A plain assignment: the name goes along, and MarkCrossModified is not called here.
void CopyCrossRecord(CrossItemRecord& destination, const CrossItemRecord& source) { destination = source; }
int32_t AddCross(const QString& name) { return PlanItemStore::Add<Cross>(name); }

bool DeleteCross(QWidget* parent, const QString& name, const std::function<void(int32_t remaining)>& updateTree)
{
    return PlanItemStore::Delete<Cross>(parent, name, updateTree);
}

void RemoveCross(const QString& name) { PlanItemStore::Remove<Cross>(name); }
void RemoveCrossAt(int32_t index) { PlanItemStore::RemoveAt<Cross>(index); }
int32_t FindCross(const QString& name) { return PlanItemStore::Find<Cross>(name); }
bool IsCrossNameUsed(const QString& name, int32_t ownIndex) { return PlanItemStore::IsNameUsed<Cross>(name, ownIndex); }

bool ReadCrossRecord(BinaryReader& file, CrossItemRecord& record, const QString& version)
{
    return PlanItemStore::ReadBody(file, record, version);
}

bool WriteCrossRecord(BinaryWriter& file, int32_t index, const QString& version)
{
    // Not const, since writing also clears the record's flag.
    Cross* record = PlanItemStore::At<Cross>(index);
    if (!record)
        return false;
    PlanItemStore::WriteBody(file, *record, version);
    return true;
}

int32_t FindItemOfKind(int16_t kind, const CrossItemRecord& record) { return PlanItemStore::FindItemOfKind(kind, record); }
void RemoveItemAt(int32_t index, CrossItemRecord& record) { PlanItemStore::RemoveItemAt(index, record); }

void ShowCrossView(int32_t index, const CrossViewer& show)
{
    const Cross* record = PlanItemStore::At<Cross>(index);
    // Calling an empty std::function would throw, so a missing viewer ends here like a missing
    // record.
    if (!record || !show)
        return;
    CItemCol items;
    ItemModule::SetItemColFromList(record->Items, items);
    // A copy of its own, so the name stays valid even if the table changes while `show` runs.
    const QString name = record->Name;
    (void)show(name, items);
}

} // namespace CrossModule
