#pragma once

#include "common/KeyedMemberList.h"
#include "drawing/classlIndivStyleMember.h"

#include <QString>

#include <cstdint>
#include <vector>

class BinaryReader;
class BinaryWriter;

// A depth figure's individual styles, one per survey date, keyed by the date to
// the second ("yyyymmdd-hhnnss") and kept in the order they were added (the
// legend shows them in that order). Keys ignore letter case; a key of blanks
// only counts as empty. Members are shared: one obtained from the list stays
// valid for as long as somebody holds it, even after it leaves the list.
class classlIndivStyle {
public:
    using List = KeyedMemberList<classlIndivStyleMember>;
    using Member = List::Member;
    using Entry = List::Entry;
    using Collection = List::Collection;
    using const_iterator = List::const_iterator;

    classlIndivStyle() = default;
    // Copies share members; FClsCopy makes an independent list.
    classlIndivStyle(const classlIndivStyle&) = delete;
    classlIndivStyle& operator=(const classlIndivStyle&) = delete;
    classlIndivStyle(classlIndivStyle&&) noexcept = default;
    classlIndivStyle& operator=(classlIndivStyle&&) noexcept = default;

    // The entries in insertion order.
    const Collection& PCOlDatas() const { return list_.Entries(); }
    // Replaces the entries; entries without a member, with an empty key or with
    // a key already taken are left out.
    void SetPCOlDatas(Collection entries) { list_.SetEntries(std::move(entries)); }

    // The pattern of the keys: four-digit year, month, day, a hyphen, hour
    // (00 to 23), minutes and seconds.
    static QString FStrGetKeyFormatText() { return QStringLiteral("yyyymmdd-hhnnss"); }
    // The key of a date in that pattern, the time rounded to the nearest second
    // (as dates are shown), so dates less than half a second apart share a key
    // and a time stored a hair below a whole second keeps its second. The empty
    // text for a value that is no date of the years 100 to 9999.
    static QString KeyOfDate(double date);

    // A new member with the default values under the key (the caller then sets
    // its date); nullptr, and no change, for an empty key or one already present.
    Member FCLsAdd(const QString& prmrstrKeyDate) { return list_.Add(prmrstrKeyDate); }
    void FSUbClear() { list_.Clear(); }
    // An empty or absent key changes nothing.
    void FSUbRemove(const QString& key) { list_.Remove(key); }
    // nullptr for an empty or absent key.
    Member FCLsItem(const QString& key) const { return list_.Item(key); }
    // The member at a 1-based position in insertion order; nullptr outside 1 to
    // the count.
    Member FCLsItemByIndex(int32_t position) const { return list_.ItemByIndex(position); }
    bool FBLnIsExistsItem(const QString& key) const { return list_.Contains(key); }
    int32_t PINtCount() const { return list_.Count(); }

    // Every member copied, each under the key of its copy's date, in the same
    // order.
    classlIndivStyle FClsCopy() const;

    // The members in insertion order; the list may change while they are used.
    std::vector<Member> NewEnum() const { return list_.Members(); }

    // For-each over the members in insertion order.
    const_iterator begin() const { return list_.begin(); }
    const_iterator end() const { return list_.end(); }

    // The first file version whose depth-figure records hold the list.
    static constexpr const char* FirstVersionWithList = "6.90.007";

    // The block the depth figures write directly after their legend position:
    // the legend flag, the count, then date, colour, line style and mark per
    // entry in list order. Nothing is written for a version before
    // FirstVersionWithList.
    static void WriteRecord(BinaryWriter& fn, const QString& version, bool legendFlag, const classlIndivStyle& list);
    // Reads that block. A version before FirstVersionWithList reads nothing and
    // gives the old-style legend (True) and an empty list. A damaged block throws
    // DataFileError and leaves `legendFlag` and `list` as they were. An entry
    // whose date gives no key, or the key of an earlier entry, is skipped.
    static void ReadRecord(BinaryReader& fn, const QString& version, bool& legendFlag, classlIndivStyle& list);

private:
    List list_;
};
