/*
 * Keeps site items in order in a vector, with a set of kind and name keys beside it that answers
 * whether an item is already listed. Append and RemoveAt change both together, and the other
 * methods add and remove single entries through them. Move only reorders the vector, so the set
 * stays as it is.
 */
#include "files/CItemCol.h"

#include <algorithm>

std::shared_ptr<CItem> CItemCol::Item(int32_t position) const
{
    if (position < 1 || position > count())
        return nullptr;
    return entries_[size_t(position - 1)].item;
}

void CItemCol::Append(std::shared_ptr<CItem> item)
{
    // The key is taken before the item is moved away. There is no check for null or for duplicates
    // here; callers have to see to both.
    Key key{item->Kind, item->name};
    listed_.insert(key);
    entries_.push_back(Entry{std::move(item), std::move(key)});
}

void CItemCol::RemoveAt(size_t index)
{
    // Uses the key stored when the item was added, and does so before erase destroys the entry
    // holding it.
    listed_.remove(entries_[index].key);
    entries_.erase(entries_.begin() + qsizetype(index));
}

bool CItemCol::Add(std::shared_ptr<CItem> item)
{
    if (!item || listed_.contains(Key{item->Kind, item->name}))
        return false;
    Append(std::move(item));
    return true;
}

bool CItemCol::AddNew(int16_t kind, const QString& name)
{
    if (name.isEmpty())
        return false;
    return Add(std::make_shared<CItem>(kind, name));
}

void CItemCol::Remove(int32_t position)
{
    if (position >= 1 && position <= count())
        RemoveAt(size_t(position - 1));
}

void CItemCol::Copy(const CItemCol& source)
{
    // The new items are complete before the old ones go, so copying a list onto itself works too.
    std::vector<Entry> copied;
    copied.reserve(source.entries_.size());
    for (const Entry& entry : source.entries_)
        copied.push_back(Entry{std::make_shared<CItem>(entry.item->Kind, entry.item->name), entry.key});
    RemoveItemAll();
    for (Entry& entry : copied)
        Append(std::move(entry.item));
}

void CItemCol::Move(int32_t position, int32_t offset)
{
    if (position < 1 || position > count())
        return;
    Entry moved = std::move(entries_[size_t(position - 1)]);
    entries_.erase(entries_.begin() + (position - 1));
    // Moving B by 2 in A B C D E leaves A C D E, and target 4 gives A C D B E. The sum is made in
    // 64 bits so that an extreme offset is clamped instead of overflowing.
    const int64_t target = std::clamp<int64_t>(int64_t(position) + offset, 1, int64_t(entries_.size()) + 1);
    entries_.insert(entries_.begin() + (target - 1), std::move(moved));
}

void CItemCol::RemoveItemAll()
{
    entries_.clear();
    listed_.clear();
}

bool CItemCol::SelectItemByID(const QString& name, int16_t kind, bool select)
{
    for (Entry& entry : entries_) {
        if (entry.item->name == name && entry.item->Kind == kind) {
            entry.item->Selected = select;
            return true;
        }
    }
    return false;
}

bool CItemCol::SelectItem(const QString& name, const QString& kindName, bool select)
{
    for (Entry& entry : entries_) {
        // The kind name is looked up only for entries whose name already matches.
        if (entry.item->name == name && entry.item->KindName() == kindName) {
            entry.item->Selected = select;
            return true;
        }
    }
    return false;
}

int32_t CItemCol::GetSelectNum() const
{
    return int32_t(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.item->Selected; }));
}

void CItemCol::GetExistDataCol()
{
    // Runs from the end because a removal shifts the later entries, which have been checked by
    // then. An empty list ends the loop at once.
    for (size_t index = entries_.size(); index-- > 0;)
        if (!entries_[index].item->IsExistData())
            RemoveAt(index);
}

std::vector<ItemRef> CItemCol::Refs() const
{
    std::vector<ItemRef> refs;
    refs.reserve(entries_.size());
    for (const Entry& entry : entries_)
        refs.push_back(ItemRef{entry.item->Kind, entry.item->name});
    return refs;
}
