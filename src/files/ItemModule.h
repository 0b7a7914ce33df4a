#pragma once

#include "files/CItemCol.h"
#include "files/InstHeader.h"
#include "files/InstrumentKind.h"
#include "files/ItemRef.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// Item lists of the open site: which items there are and in what order, the
// kind filter the pickers offer, and the conversion between CItemCol and
// arrays of ItemRef. The list controls are filled by ItemModuleViews.h.
namespace ItemModule {

// The kinds in the order item lists show them: instruments, then weather.
inline constexpr std::array<int16_t, 15> ListedKinds = {
    KindWater, KindInclino, KindDist,     KindStratum, KindTilt,  KindExpand,   KindGps,     KindClinoPole,
    KindAnchorLdm, KindFlowMeter, KindOther, KindRain,  KindSnow,  KindMeltSnow, KindTemperat};

// The entries of the kind filter: all, instruments, weather, then one per kind
// in list order.
QStringList KindFilterTexts();
// Whether the filter entry lets the kind's items through.
bool KindFilterShows(int filterIndex, int kind);

// kind + 2, except GPS 13, clinopole 14, anchor load 15, flow meter 16.
int16_t GetKindIconNo(int kind);

// The open site's instruments and weather items in list order (within a kind
// in name-list order) that pass the coordinate filter: a type of 0 or more
// keeps the items whose position has that coordinate type, a negative one
// keeps all. Nothing is read from data files.
std::vector<ItemRef> SiteItems(int16_t coordType);

// Appends the items of SiteItems to the list (AddNew); the list is not emptied first.
void FillItemCol(CItemCol& list, int16_t coordType);

// Empties the list, adds every entry of `refs` (empty names and repeats
// skipped) and drops the items the site no longer holds. The upper bound of
// `refs`: -1 when it has no entries.
int32_t SetItemColFromList(const std::vector<ItemRef>& refs, CItemCol& list);
// Selects the list's entry of each of `refs`; the upper bound of `refs`.
int32_t SelectItemColFromList(const std::vector<ItemRef>& refs, CItemCol& list);
// `refs` becomes the selected entries in list order followed by one empty
// entry; the number of selected entries.
int32_t GetSelectedItems(const CItemCol& list, std::vector<ItemRef>& refs);

// Copies the position block of an instrument or weather item (read first when
// not yet in memory); false when it is not found or cannot be read. Other
// kinds answer true and leave `position` alone.
bool GetItemPosition(int kind, const QString& name, InstPosition& position);

} // namespace ItemModule
