#pragma once

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <type_traits>

// What the owning 1-based lists of the correction model do alike: compare,
// read, write and copy their items. Each item type has Equal, FileLoad,
// FileSave, CopyFrom and Clone of its own.
namespace OneBasedListOps {

// A new item made to be copied into: its own CopyFrom fills it.
template <class T>
std::unique_ptr<T> CloneOf(const T& source)
{
    auto copy = std::make_unique<T>();
    copy->CopyFrom(source);
    return copy;
}

// The same list, or as many items and each Equal to the other's.
template <class ListT>
bool ItemsEqual(const ListT& list, const ListT& other)
{
    if (&list == &other)
        return true;
    if (list.count() != other.count())
        return false;
    for (int i = 1; i <= list.count(); ++i) {
        if (!list.Items(i).Equal(other.Items(i)))
            return false;
    }
    return true;
}

// A fresh item of the list's pointer kind, writable while it is read.
template <class Ptr>
auto NewItemToLoad()
{
    using Item = std::remove_const_t<typename Ptr::element_type>;
    if constexpr (std::is_same_v<Ptr, std::shared_ptr<typename Ptr::element_type>>)
        return std::make_shared<Item>();
    else
        return std::make_unique<Item>();
}

// The item count, then the items. The count is checked against the bytes
// left (each item takes at least `smallestItemBytes`) before anything is
// allocated, and the items are read aside: on a read error the list is left
// as it was.
template <class ListT>
void LoadCountedItems(ListT& list, BinaryReader& reader, qsizetype smallestItemBytes, int32_t mode,
                      const QString& version)
{
    using Ptr = typename ListT::List::value_type;
    const int32_t n = reader.ReadInt32();
    reader.CheckCount(n, smallestItemBytes);
    typename ListT::List items;
    items.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        auto item = NewItemToLoad<Ptr>();
        item->FileLoad(reader, mode, version);
        items.push_back(std::move(item));
    }
    list.ReplaceItems(std::move(items));
}

template <class ListT>
void SaveCountedItems(const ListT& list, BinaryWriter& writer, int32_t mode, const QString& version)
{
    writer.WriteInt32(list.count());
    for (const auto& item : list.AllItems())
        item->FileSave(writer, mode, version);
}

// Clones of every item of the source, in order.
template <class ListT>
typename ListT::List ClonedItems(const ListT& source)
{
    typename ListT::List items;
    for (const auto& item : source.AllItems())
        items.push_back(item->Clone());
    return items;
}

// Replaces the items by clones of the source's; a list copied onto itself stays.
template <class ListT>
void CopyItemsFrom(ListT& list, const ListT& source)
{
    if (&list == &source)
        return;
    list.ReplaceItems(ClonedItems(source));
}

} // namespace OneBasedListOps
