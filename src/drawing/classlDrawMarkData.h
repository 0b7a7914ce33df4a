#pragma once

#include "common/KeyedMemberList.h"
#include "drawing/classlDrawMarkDataMember.h"

#include <QString>

#include <cstdint>
#include <vector>

// The marks of one data series parked by key while the series' line goes to
// the CAD target as one polyline; the figure draws them, in the order they were
// added, once the polyline has ended. Keys ignore letter case; a key of blanks
// only counts as empty.
class classlDrawMarkData {
public:
    using List = KeyedMemberList<classlDrawMarkDataMember>;
    using Member = List::Member;
    using Entry = List::Entry;
    using Collection = List::Collection;
    using const_iterator = List::const_iterator;

    // The entries in insertion order.
    const Collection& PCOlMarkDatas() const { return list_.Entries(); }
    // Replaces the entries; entries without a member, with an empty key or with
    // a key already taken are left out.
    void SetPCOlMarkDatas(Collection entries) { list_.SetEntries(std::move(entries)); }

    // A new member with every field missing, stored under the key; nullptr (and
    // nothing stored) for an empty key or one already present.
    Member MCLlAdd(const QString& pmrstrKeyCode) { return list_.Add(pmrstrKeyCode); }
    void MSUbClear() { list_.Clear(); }
    // An empty or absent key changes nothing.
    void MSUbRemove(const QString& key) { list_.Remove(key); }
    // nullptr for an empty or absent key.
    Member MCLlItem(const QString& key) const { return list_.Item(key); }
    int32_t PINtCount() const { return list_.Count(); }

    // The members in insertion order; the list may change while they are used.
    std::vector<Member> NewEnum() const { return list_.Members(); }

    // For-each over the members in insertion order.
    const_iterator begin() const { return list_.begin(); }
    const_iterator end() const { return list_.end(); }

private:
    List list_;
};
