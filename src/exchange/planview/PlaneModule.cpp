/*
 * Gives the plan-view kind plain functions over the PlanItemStore templates, so callers need not
 * name the record type. Most calls pass straight through to the shared table and name list;
 * ShowPlaneView adds its own step, turning a record into what a viewer needs.
 */
#include "exchange/planview/PlaneModule.h"

#include "exchange/planview/PlanItemStore.h"
#include "files/CItemCol.h"
#include "files/ItemModule.h"

namespace PlaneModule {

using Plane = PlaneItemRecord;

void ClearPlaneRecord(PlaneItemRecord& record) { PlanItemStore::Clear(record); }
void MarkPlaneModified(PlaneItemRecord& record) { PlanItemStore::MarkModified(record); }
// Copies the Modified flag and the file path along with the contents.
void CopyPlaneRecord(PlaneItemRecord& destination, const PlaneItemRecord& source) { destination = source; }
int32_t AddPlane(const QString& name) { return PlanItemStore::Add<Plane>(name); }

bool DeletePlane(QWidget* parent, const QString& name, const std::function<void(int32_t remaining)>& updateTree)
{
    return PlanItemStore::Delete<Plane>(parent, name, updateTree);
}

// An unknown name changes nothing; if a name occurs twice, only the first is removed.
void RemovePlane(const QString& name) { PlanItemStore::Remove<Plane>(name); }
void RemovePlaneAt(int32_t index) { PlanItemStore::RemoveAt<Plane>(index); }
int32_t FindPlane(const QString& name) { return PlanItemStore::Find<Plane>(name); }
// Ignores case and shows the warning itself when the name is taken. An ownIndex of -1 compares
// against every record.
bool IsPlaneNameUsed(const QString& name, int32_t ownIndex) { return PlanItemStore::IsNameUsed<Plane>(name, ownIndex); }

// The name stays as read from the body. A version below "5.90.000", such as "5.80.000", leaves the
// record marked as modified.
bool ReadPlaneRecord(BinaryReader& file, PlaneItemRecord& record, const QString& version)
{
    return PlanItemStore::ReadBody(file, record, version);
}

bool WritePlaneRecord(BinaryWriter& file, int32_t index, const QString& version)
{
    Plane* record = PlanItemStore::At<Plane>(index);
    if (!record)
        return false;
    PlanItemStore::WriteBody(file, *record, version);
    return true;
}

// Fills a separate copy, so the record in the table keeps all its entries; for a bad index, out is
// left untouched.
bool MakeVersion6Record(int32_t index, PlaneItemRecord& out)
{
    const Plane* record = PlanItemStore::At<Plane>(index);
    if (!record)
        return false;
    out = PlanItemStore::WithoutNewKinds(*record);
    return true;
}

int32_t FindItemOfKind(int16_t kind, const PlaneItemRecord& record) { return PlanItemStore::FindItemOfKind(kind, record); }
void RemoveItemAt(int32_t index, PlaneItemRecord& record) { PlanItemStore::RemoveItemAt(index, record); }

void ShowPlaneView(int32_t index, const PlaneViewer& show)
{
    const Plane* record = PlanItemStore::At<Plane>(index);
    if (!record || !show)
        return;
    // Entries of deleted items stay in the record but are not shown.
    CItemCol items;
    ItemModule::SetItemColFromList(record->Items, items);
    // Only coordinate type 2 uses the site's zone number; types 0 and 1 pass zone 0.
    const int16_t zone = record->CoordType == 2 ? OpenGenba.JpCoordNo : int16_t(0);
    // Copied first: the viewer's wait lets events run that may change the table.
    const QString name = record->Name;
    const int16_t coordType = record->CoordType;
    (void)show(name, coordType, zone, items, OpenGenba.JpCoordNo);
}

} // namespace PlaneModule
