#pragma once

#include <QHash>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

// Shared members kept by key in the order they were added. Keys ignore letter
// case; a key of blanks only counts as empty and is never stored. A member
// obtained from the list stays valid for as long as somebody holds it, even
// after it leaves the list. Copies of the list share their members.
template <class T>
class KeyedMemberList {
public:
    using Member = std::shared_ptr<T>;
    struct Entry {
        QString key;
        Member member;
    };
    using Collection = std::vector<Entry>;

    static bool IsEmptyKey(const QString& key) { return key.trimmed().isEmpty(); }

    // The entries in insertion order.
    const Collection& Entries() const { return entries_; }
    // Replaces the entries; entries without a member, with an empty key or with
    // a key already taken are left out.
    void SetEntries(Collection entries)
    {
        Clear();
        for (Entry& entry : entries)
            Insert(entry.key, std::move(entry.member));
    }

    // Stores the member under the key; false, and no change, for a missing
    // member, an empty key or one already present.
    bool Insert(const QString& key, Member member)
    {
        if (!member || IsEmptyKey(key))
            return false;
        const QString folded = FoldedKey(key);
        if (byKey_.contains(folded))
            return false;
        byKey_.insert(folded, member);
        entries_.push_back({key, std::move(member)});
        return true;
    }
    // A new default member under the key; nullptr, and no change, for an empty
    // key or one already present.
    Member Add(const QString& key)
    {
        auto member = std::make_shared<T>();
        return Insert(key, member) ? member : nullptr;
    }
    void Clear()
    {
        entries_.clear();
        byKey_.clear();
    }
    // An empty or absent key changes nothing.
    void Remove(const QString& key)
    {
        if (IsEmptyKey(key))
            return;
        const QString folded = FoldedKey(key);
        if (byKey_.remove(folded) == 0)
            return;
        const auto it = std::find_if(entries_.begin(), entries_.end(),
                                     [&](const Entry& entry) { return FoldedKey(entry.key) == folded; });
        if (it != entries_.end())
            entries_.erase(it);
    }

    // nullptr for an empty or absent key.
    Member Item(const QString& key) const
    {
        if (IsEmptyKey(key))
            return nullptr;
        return byKey_.value(FoldedKey(key));
    }
    // The member at a 1-based position in insertion order; nullptr outside 1 to
    // the count.
    Member ItemByIndex(int32_t position) const
    {
        if (position < 1 || position > Count())
            return nullptr;
        return entries_[std::size_t(position - 1)].member;
    }
    bool Contains(const QString& key) const { return !IsEmptyKey(key) && byKey_.contains(FoldedKey(key)); }
    int32_t Count() const { return int32_t(entries_.size()); }

    // The members in insertion order, as a snapshot the list may change under.
    std::vector<Member> Members() const
    {
        std::vector<Member> members;
        members.reserve(entries_.size());
        for (const Entry& entry : entries_)
            members.push_back(entry.member);
        return members;
    }

    // Walks the members (not the keys) in insertion order.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Member;
        using difference_type = std::ptrdiff_t;
        using pointer = const Member*;
        using reference = const Member&;

        const_iterator() = default;
        explicit const_iterator(typename Collection::const_iterator it) : it_(it) {}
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
        typename Collection::const_iterator it_;
    };
    const_iterator begin() const { return const_iterator(entries_.cbegin()); }
    const_iterator end() const { return const_iterator(entries_.cend()); }

private:
    static QString FoldedKey(const QString& key) { return key.toCaseFolded(); }

    Collection entries_;
    QHash<QString, Member> byKey_;
};
