#pragma once

#include "drawing/classlDrawMarkDataMember.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// The marks of one data series parked by key while the series' line goes to
// the CAD target as one polyline; the figure draws them, in the order they were
// added, once the polyline has ended. Keys ignore letter case; a key of blanks
// only counts as empty.
class classlDrawMarkData {
public:
    using Member = std::shared_ptr<classlDrawMarkDataMember>;
    struct Entry {
        QString key;
        Member member;
    };
    using Collection = std::vector<Entry>;

    // The entries in insertion order.
    const Collection& PCOlMarkDatas() const { return entries_; }
    // Replaces the entries; entries without a member, with an empty key or with
    // a key already taken are left out.
    void SetPCOlMarkDatas(Collection entries);

    // A new member with every field missing, stored under the key; nullptr (and
    // nothing stored) for an empty key or one already present.
    Member MCLlAdd(const QString& pmrstrKeyCode);
    void MSUbClear();
    // An empty or absent key changes nothing.
    void MSUbRemove(const QString& key);
    // nullptr for an empty or absent key.
    Member MCLlItem(const QString& key) const;
    int32_t PINtCount() const { return int32_t(entries_.size()); }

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

private:
    static bool IsEmptyKey(const QString& key);
    static QString FoldedKey(const QString& key) { return key.toCaseFolded(); }

    Collection entries_;
    QHash<QString, Member> byKey_;
};
