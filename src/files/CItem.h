#pragma once

#include <QString>

#include <cstdint>

// A site item in a list: its kind and name, and whether the user selected it.
// Two items are the same when kind and name are equal.
class CItem {
public:
    int16_t Kind = 0;
    QString name;
    bool Selected = false;

    CItem() = default;
    CItem(int16_t kind, const QString& itemName) : Kind(kind), name(itemName) {}

    // Takes kind and name from the source; Selected stays.
    void Copy(const CItem& source);
    // Names compared exactly.
    bool IsSame(const CItem& other) const;

    // The image number of the kind in the item-list icons.
    int16_t IconNo() const;
    QString KindName() const;
    // Sets the kind from its Japanese name; 0 for a text that is no kind name.
    void SetKindName(const QString& kindName);

    // The shape and colour of the open site's plan-view mark of the kind; 0
    // for a kind without a mark.
    int16_t MarkTypeNo() const;
    int32_t MarkColor() const;

    // The time line's line for the item: the kind code, a comma and the name.
    QString SaveStr() const;

    // Whether the open site still holds the item. Instruments and weather items
    // are looked up by kind and name, their data read when not yet in memory;
    // an item whose data cannot be read counts as missing. Graph sheets, plan
    // views and cross sections count as existing.
    bool IsExistData() const;
};
