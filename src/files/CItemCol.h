#pragma once

#include "files/CItem.h"
#include "files/ItemRef.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// An ordered list of site items without two the same, positions from 1. The
// list holds the item objects themselves: an item added with Add is shared
// with the caller, who must not change its kind or name while it is listed.
class CItemCol {
public:
    int32_t count() const { return int32_t(entries_.size()); }
    // The entry at a position from 1; nullptr outside 1 to count.
    std::shared_ptr<CItem> Item(int32_t position) const;

    // Appends the item unless the same one is listed (or the item is null); false then.
    bool Add(std::shared_ptr<CItem> item);
    // Appends a new item unless the name is empty or the same one is listed;
    // true when it was appended.
    bool AddNew(int16_t kind, const QString& name);
    // Removes the entry at a position; a position outside 1 to count is ignored.
    void Remove(int32_t position);
    // Becomes a list of new items with the source's kinds and names, in order, none selected.
    void Copy(const CItemCol& source);
    // Takes the entry at `position` out and puts it back at position + offset
    // of the shortened list, at its end or front when that lies beyond them.
    void Move(int32_t position, int32_t offset);
    void RemoveItemAll();

    // Sets Selected of the first entry of that name and kind; false when none.
    bool SelectItemByID(const QString& name, int16_t kind, bool select);
    // The same with the kind given by its Japanese name.
    bool SelectItem(const QString& name, const QString& kindName, bool select);
    int32_t GetSelectNum() const;

    // Removes the entries whose items the open site no longer holds.
    void GetExistDataCol();

    // The kinds and names of the entries, in order.
    std::vector<ItemRef> Refs() const;

private:
    using Key = std::pair<int16_t, QString>;
    struct Entry {
        std::shared_ptr<CItem> item;
        Key key; // as added, so a long list finds duplicates in constant time
    };

    void Append(std::shared_ptr<CItem> item);
    void RemoveAt(size_t index);

    std::vector<Entry> entries_;
    QSet<Key> listed_;
};
