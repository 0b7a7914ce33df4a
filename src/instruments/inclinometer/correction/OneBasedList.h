#pragma once

#include <QString>

#include <stdexcept>
#include <utility>
#include <vector>

// The owning, 1-based lists of the correction model: items stay in the order
// they were added, and an index outside 1..count() is an error of the caller.
// `Ptr` is the owning pointer (unique, or shared to const for rows that never
// change once added).
template <class Ptr>
class OneBasedList {
public:
    using Item = typename Ptr::element_type;
    using List = std::vector<Ptr>;

    int count() const { return static_cast<int>(items_.size()); }

    Item& Items(int index) { return *items_.at(CheckedIndex(index)); }
    const Item& Items(int index) const { return *items_.at(CheckedIndex(index)); }

    // Takes the item itself into the list.
    void Add(Ptr item)
    {
        if (!item)
            throw std::invalid_argument("no item to add");
        items_.push_back(std::move(item));
    }
    void Clear() { items_.clear(); }
    // Replaces the whole list by another.
    void ReplaceItems(List items) { items_ = std::move(items); }
    const List& AllItems() const { return items_; }
    // Hands the items over, leaving the list empty.
    List TakeItems() { return std::exchange(items_, List{}); }

protected:
    size_t CheckedIndex(int index) const
    {
        if (index < 1 || index > count())
            throw std::out_of_range("list index out of range");
        return static_cast<size_t>(index - 1);
    }

    List items_;
};
