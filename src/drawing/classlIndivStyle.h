#pragma once

#include "drawing/classlIndivStyleMember.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <iterator>
#include <memory>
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
    using Member = std::shared_ptr<classlIndivStyleMember>;
    struct Entry {
        QString key;
        Member member;
    };
    using Collection = std::vector<Entry>;

    classlIndivStyle() = default;
    // Copies share members; FClsCopy makes an independent list.
    classlIndivStyle(const classlIndivStyle&) = delete;
    classlIndivStyle& operator=(const classlIndivStyle&) = delete;
    classlIndivStyle(classlIndivStyle&&) noexcept = default;
    classlIndivStyle& operator=(classlIndivStyle&&) noexcept = default;

    // The entries in insertion order.
    const Collection& PCOlDatas() const { return entries_; }
    // Replaces the entries; entries without a member, with an empty key or with
    // a key already taken are left out.
    void SetPCOlDatas(Collection entries);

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
    Member FCLsAdd(const QString& prmrstrKeyDate);
    void FSUbClear();
    // An empty or absent key changes nothing.
    void FSUbRemove(const QString& key);
    // nullptr for an empty or absent key.
    Member FCLsItem(const QString& key) const;
    // The member at a 1-based position in insertion order; nullptr outside 1 to
    // the count.
    Member FCLsItemByIndex(int32_t position) const;
    bool FBLnIsExistsItem(const QString& key) const;
    int32_t PINtCount() const { return int32_t(entries_.size()); }

    // Every member copied, each under the key of its copy's date, in the same
    // order.
    classlIndivStyle FClsCopy() const;

    // The members in insertion order; the list may change while they are used.
    std::vector<Member> NewEnum() const;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Member;
        using difference_type = std::ptrdiff_t;
        using pointer = const Member*;
        using reference = const Member&;

        const_iterator() = default;
        explicit const_iterator(Collection::const_iterator it) : it_(it) {}
        reference operator*() const { return it_->member; }
        pointer operator->() const { return &it_->member; }
        const_iterator& operator++()
        {
            ++it_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++it_;
            return before;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        Collection::const_iterator it_;
    };
    // For-each over the members in insertion order.
    const_iterator begin() const { return const_iterator(entries_.cbegin()); }
    const_iterator end() const { return const_iterator(entries_.cend()); }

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
    static bool IsEmptyKey(const QString& key) { return key.trimmed().isEmpty(); }
    static QString FoldedKey(const QString& key) { return key.toCaseFolded(); }
    // Stores the member under the key; false for an empty or taken key.
    bool Insert(const QString& key, const Member& member);

    Collection entries_;
    QHash<QString, Member> byKey_;
};
