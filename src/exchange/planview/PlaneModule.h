#pragma once

#include "exchange/planview/PlanItemRecords.h"

#include <QString>

#include <cstdint>
#include <functional>

class BinaryReader;
class BinaryWriter;
class CItemCol;
class QWidget;

// The open site's plan views (kind 13): PlaneItems beside OpenGenba's list of
// their names, record i always carrying name i.
namespace PlaneModule {

void ClearPlaneRecord(PlaneItemRecord& record);
// Sets the record's flag and marks the site changed.
void MarkPlaneModified(PlaneItemRecord& record);
void CopyPlaneRecord(PlaneItemRecord& destination, const PlaneItemRecord& source);
// Appends the name and an empty record of that name; the name is not checked. The index.
int32_t AddPlane(const QString& name);
// Asks, then removes the plan view and notes its files for deletion at the
// next save; `updateTree` gets the number of plan views left. False when the
// user cancels.
bool DeletePlane(QWidget* parent, const QString& name, const std::function<void(int32_t remaining)>& updateTree);
void RemovePlane(const QString& name);
void RemovePlaneAt(int32_t index);
// Letter case counts; -1 when none.
int32_t FindPlane(const QString& name);
// Whether another plan view than `ownIndex` (-1: none) has the name in any
// letter case; warns before answering true.
bool IsPlaneNameUsed(const QString& name, int32_t ownIndex);
// The body after the header; false when it is damaged.
bool ReadPlaneRecord(BinaryReader& file, PlaneItemRecord& record, const QString& version);
// The body of the record at `index` in the form of `version`; clears its flag.
// False for an index outside the table.
bool WritePlaneRecord(BinaryWriter& file, int32_t index, const QString& version);
// The record at `index` without its clinopoles, anchor load meters and flow
// meters; false for an index outside the table.
bool MakeVersion6Record(int32_t index, PlaneItemRecord& out);
int32_t FindItemOfKind(int16_t kind, const PlaneItemRecord& record);
void RemoveItemAt(int32_t index, PlaneItemRecord& record);

// What opens a plan view in the map viewer: the plan's name and type, its zone
// (0 unless plane rectangular), the items the site still holds, and the site's zone.
using PlaneViewer = std::function<bool(const QString& name, int16_t coordType, int16_t jpCoordNo,
                                       const CItemCol& items, int16_t baseJpProjNo)>;
// Opens the plan view at `index` with `show`; nothing for an index outside the table.
void ShowPlaneView(int32_t index, const PlaneViewer& show);

} // namespace PlaneModule
