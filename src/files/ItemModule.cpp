/*
 * Walks the kinds of ListedKinds and the name lists of OpenGenba to build arrays of ItemRef, and
 * carries selections between those arrays and a CItemCol. SiteItems is the source that FillItemCol
 * appends from. Positions are reached through the kind's field access by slot, so a name or list
 * position has to be turned into a slot first. The filter functions depend on the same ListedKinds
 * order, which ties a filter entry's index to its kind.
 */
#include "files/ItemModule.h"

#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace {

constexpr int FilterAll = 0;
constexpr int FilterInstruments = 1;
constexpr int FilterWeather = 2;
constexpr int FirstKindFilter = 3;

bool IsListedKind(int kind)
{
    return std::find(ItemModule::ListedKinds.begin(), ItemModule::ListedKinds.end(), kind) !=
           ItemModule::ListedKinds.end();
}

// The position of the record at `slot`; nothing when the kind keeps none.
std::optional<InstPosition> PositionAt(int kind, int32_t slot)
{
    const GenbaModule::ItemFieldAccess* access = GenbaModule::FindItemFieldAccess(kind);
    // A name search that finds nothing gives -1, so the slot is tested before it reaches the
    // accessor.
    if (slot < 0 || !access || !access->Position)
        return std::nullopt;
    return access->Position(slot);
}

bool PassesCoordFilter(int kind, int32_t position, const QString& name, int16_t coordType)
{
    // Without a filter no position is looked up, so items that have none are listed too.
    if (coordType < 0)
        return true;
    int32_t slot = position;
    // An instrument's place in its name list is also its slot. The weather kinds share one table,
    // so there the slot must be searched by name; passing false keeps the search from reading data
    // files.
    if (IsWeatherKind(kind)) {
        const KindDescriptor* weather = KindRegistry::Find(kind);
        slot = weather && weather->Find ? weather->Find(name, false) : -1;
    }
    const std::optional<InstPosition> found = PositionAt(kind, slot);
    return found && found->CoordType == coordType;
}

} // namespace

namespace ItemModule {

QStringList KindFilterTexts()
{
    QStringList texts = {QStringLiteral("すべてのデータ"), QStringLiteral("計器データ"), QStringLiteral("気象データ")};
    for (int16_t kind : ListedKinds)
        texts.append(GenbaModule::GetKindName(kind));
    return texts;
}

bool KindFilterShows(int filterIndex, int kind)
{
    if (!IsListedKind(kind))
        return false;
    switch (filterIndex) {
    case FilterAll: return true;
    case FilterInstruments: return !IsWeatherKind(kind);
    case FilterWeather: return IsWeatherKind(kind);
    default: {
        // The texts after the three fixed ones follow ListedKinds: index 3 gives entry 0,
        // KindWater, and index 17 gives entry 14, KindTemperat. Index 18 or a negative one shows
        // nothing.
        const int entry = filterIndex - FirstKindFilter;
        return entry >= 0 && entry < int(ListedKinds.size()) && ListedKinds[size_t(entry)] == kind;
    }
    }
}

int16_t GetKindIconNo(int kind)
{
    switch (kind) {
    case KindGps: return 13;
    case KindClinoPole: return 14;
    case KindAnchorLdm: return 15;
    case KindFlowMeter: return 16;
    default: return int16_t(kind + 2);
    }
}

std::vector<ItemRef> SiteItems(int16_t coordType)
{
    std::vector<ItemRef> items;
    for (int16_t kind : ListedKinds) {
        const QStringList& names = OpenGenba.NameList[size_t(kind)];
        for (int32_t i = 0; i < names.size(); ++i)
            if (PassesCoordFilter(kind, i, names.at(i), coordType))
                items.push_back(ItemRef{kind, names.at(i)});
    }
    return items;
}

void FillItemCol(CItemCol& list, int16_t coordType)
{
    for (const ItemRef& item : SiteItems(coordType))
        list.AddNew(item.Kind, item.Name);
}

int32_t SetItemColFromList(const std::vector<ItemRef>& refs, CItemCol& list)
{
    list.RemoveItemAll();
    for (const ItemRef& ref : refs)
        list.AddNew(ref.Kind, ref.Name);
    list.GetExistDataCol();
    // Counts the entries of `refs`, not those that reached the list: three refs give 2 even when
    // one was skipped.
    return int32_t(refs.size()) - 1;
}

int32_t SelectItemColFromList(const std::vector<ItemRef>& refs, CItemCol& list)
{
    // The list's entries by kind and name, found once: a plan of hundreds of
    // entries over a site of hundreds of items is no search per entry.
    QHash<std::pair<int16_t, QString>, CItem*> entries;
    entries.reserve(list.count());
    // Positions in a CItemCol count from 1. The map borrows the item pointers, so the list must
    // not change before the selection loop ends.
    for (int32_t position = 1; position <= list.count(); ++position) {
        CItem* item = list.Item(position).get();
        entries.insert({item->Kind, item->name}, item);
    }
    // Refs without an entry are passed over, and entries selected earlier stay selected.
    for (const ItemRef& ref : refs)
        if (CItem* item = entries.value({ref.Kind, ref.Name}, nullptr))
            item->Selected = true;
    return int32_t(refs.size()) - 1;
}

int32_t GetSelectedItems(const CItemCol& list, std::vector<ItemRef>& refs)
{
    refs.clear();
    refs.reserve(size_t(list.GetSelectNum()) + 1);
    for (int32_t position = 1; position <= list.count(); ++position) {
        const std::shared_ptr<CItem> item = list.Item(position);
        if (item->Selected)
            refs.push_back(ItemRef{item->Kind, item->name});
    }
    // Taken before the empty entry is added: with two items selected, `refs` ends with three
    // elements and the answer is 2.
    const auto selected = int32_t(refs.size());
    refs.push_back(ItemRef{});
    return selected;
}

bool GetItemPosition(int kind, const QString& name, InstPosition& position)
{
    if (!IsListedKind(kind))
        return true;
    // An unknown name arrives as a negative slot, which PositionAt turns into no position, leaving
    // the caller's value untouched.
    const std::optional<InstPosition> found = PositionAt(kind, GenbaModule::FindItemIndex(kind, name, false));
    if (!found)
        return false;
    position = *found;
    return true;
}

} // namespace ItemModule
