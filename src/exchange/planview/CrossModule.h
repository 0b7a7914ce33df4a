#pragma once

#include "exchange/planview/PlanItemRecords.h"

#include <QString>

#include <cstdint>
#include <functional>

class BinaryReader;
class BinaryWriter;
class CItemCol;
class QWidget;

// The open site's cross sections (kind 14): CrossItems beside OpenGenba's list
// of their names, record i always carrying name i. The version-6 format holds
// them unchanged.
namespace CrossModule {

void ClearCrossRecord(CrossItemRecord& record);
// Sets the record's flag and marks the site changed.
void MarkCrossModified(CrossItemRecord& record);
void CopyCrossRecord(CrossItemRecord& destination, const CrossItemRecord& source);
// Appends the name and an empty record of that name; the name is not checked. The index.
int32_t AddCross(const QString& name);
// Asks, then removes the cross section and notes its files for deletion at the
// next save; `updateTree` gets the number of cross sections left. False when the
// user cancels.
bool DeleteCross(QWidget* parent, const QString& name, const std::function<void(int32_t remaining)>& updateTree);
void RemoveCross(const QString& name);
void RemoveCrossAt(int32_t index);
// Letter case counts; -1 when none.
int32_t FindCross(const QString& name);
// Whether another cross section than `ownIndex` (-1: none) has the name in any
// letter case; warns before answering true.
bool IsCrossNameUsed(const QString& name, int32_t ownIndex);
// The body after the header; false when it is damaged.
bool ReadCrossRecord(BinaryReader& file, CrossItemRecord& record, const QString& version);
// The body of the record at `index` in the form of `version`; clears its flag.
// False for an index outside the table.
bool WriteCrossRecord(BinaryWriter& file, int32_t index, const QString& version);
int32_t FindItemOfKind(int16_t kind, const CrossItemRecord& record);
void RemoveItemAt(int32_t index, CrossItemRecord& record);

// What hands a cross section to the cross-section program: its name and the
// items the site still holds.
using CrossViewer = std::function<bool(const QString& name, const CItemCol& items)>;
// Opens the cross section at `index` with `show`; nothing for an index outside the table.
void ShowCrossView(int32_t index, const CrossViewer& show);

} // namespace CrossModule
