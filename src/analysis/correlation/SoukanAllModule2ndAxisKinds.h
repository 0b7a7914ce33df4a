#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// What the axis choice of the scatter dialogs offers: the instrument kinds in
// the order of the kind combo, the data items and sub-items of each kind, the
// instruments of a kind and an instrument's observation period. Nothing here
// keeps state.
namespace SoukanAllModule2nd {

// The number of kinds the kind combo offers.
inline constexpr int16_t ScatterKindCount = 13;

// The InstrumentKind code shown at a kind-combo index; -1 for any other index
// (-1 included, nothing chosen).
int16_t ComboIndexToFileKind(int16_t comboIndex);
// The kind-combo index of an InstrumentKind code; -1 for a kind not offered
// (graph sheets, GPS, plan views, cross sections, clinopoles, unknown codes).
int16_t FileKindToComboIndex(int16_t kind);

// Empties both lists, then fills them with the kind's data items (stored as
// the axis's DataKind) and sub-items (DataSubKind) in the order the samplers
// read those indexes. Both stay empty for a kind that has none.
void SetDataItemList(int kind, QStringList& items, QStringList& subItems);

// Empties the list, then fills it with the names of the open site's
// instruments of the kind, in the site's order; empty for a kind not offered.
void SetKeikiNameList(int kind, QStringList& names);

// The first and last observation date of the instrument of that kind and name;
// both NoDate when it is not in the site, its data file cannot be read (it is
// read now when it was kept for loading on demand) or its kind keeps no
// dated readings for the scatter figures (GPS, clinopoles, graph sheets).
void GetKeikiDataTerm(int kind, const QString& name, double& first, double& last);

} // namespace SoukanAllModule2nd
