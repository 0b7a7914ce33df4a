/*
 * Keeps the parked marks twice: entries_ holds them in insertion order with their keys as given,
 * and byKey_ finds them by folded key. Every change must touch both, or lookups and iteration
 * would disagree. Blank keys are turned away before either is consulted.
 */
#include "drawing/classlDrawMarkData.h"

#include <algorithm>

bool classlDrawMarkData::IsEmptyKey(const QString& key)
{
    return key.trimmed().isEmpty();
}

void classlDrawMarkData::SetPCOlMarkDatas(Collection entries)
{
    MSUbClear();
    for (Entry& entry : entries) {
        if (!entry.member || IsEmptyKey(entry.key))
            continue;
        const QString folded = FoldedKey(entry.key);
        // The first entry with a key wins; later ones are dropped without notice.
        if (byKey_.contains(folded))
            continue;
        // The index takes its pointer before the entry is moved, since the move leaves
        // entry.member null.
        byKey_.insert(folded, entry.member);
        entries_.push_back(std::move(entry));
    }
}

classlDrawMarkData::Member classlDrawMarkData::MCLlAdd(const QString& pmrstrKeyCode)
{
    if (IsEmptyKey(pmrstrKeyCode))
        return nullptr;
    const QString folded = FoldedKey(pmrstrKeyCode);
    if (byKey_.contains(folded))
        return nullptr;
    auto member = std::make_shared<classlDrawMarkDataMember>();
    byKey_.insert(folded, member);
    entries_.push_back({pmrstrKeyCode, member});
    return member;
}

void classlDrawMarkData::MSUbClear()
{
    entries_.clear();
    byKey_.clear();
}

void classlDrawMarkData::MSUbRemove(const QString& key)
{
    if (IsEmptyKey(key))
        return;
    const QString folded = FoldedKey(key);
    if (byKey_.remove(folded) == 0)
        return;
    // The list stores keys unfolded, so each is folded for the comparison. The scan runs only for
    // keys the index held.
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& entry) { return FoldedKey(entry.key) == folded; });
    if (it != entries_.end())
        entries_.erase(it);
}

classlDrawMarkData::Member classlDrawMarkData::MCLlItem(const QString& key) const
{
    if (IsEmptyKey(key))
        return nullptr;
    // An absent key yields a default-constructed pointer, which is null.
    return byKey_.value(FoldedKey(key));
}

std::vector<classlDrawMarkData::Member> classlDrawMarkData::NewEnum() const
{
    std::vector<Member> members;
    members.reserve(entries_.size());
    for (const Entry& entry : entries_)
        members.push_back(entry.member);
    return members;
}
