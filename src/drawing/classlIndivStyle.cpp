#include "drawing/classlIndivStyle.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/OleDate.h"

#include <algorithm>

namespace {

// Date, colour, line style and mark of one stored entry.
constexpr qsizetype IndivStyleEntryBytes = 8 + 2 + 2 + 2;

// Versions are compared as text, as everywhere in the files.
bool HoldsIndivStyleList(const QString& version)
{
    return version >= QLatin1String(classlIndivStyle::FirstVersionWithList);
}

} // namespace

QString classlIndivStyle::KeyOfDate(double date)
{
    const auto parts = OleDate::ToParts(date);
    if (!parts)
        return {};
    return QString::asprintf("%04d%02d%02d-%02d%02d%02d", parts->year, parts->month, parts->day, parts->hour,
                             parts->minute, parts->second);
}

bool classlIndivStyle::Insert(const QString& key, const Member& member)
{
    if (!member || IsEmptyKey(key))
        return false;
    const QString folded = FoldedKey(key);
    if (byKey_.contains(folded))
        return false;
    byKey_.insert(folded, member);
    entries_.push_back({key, member});
    return true;
}

void classlIndivStyle::SetPCOlDatas(Collection entries)
{
    FSUbClear();
    for (const Entry& entry : entries)
        Insert(entry.key, entry.member);
}

classlIndivStyle::Member classlIndivStyle::FCLsAdd(const QString& prmrstrKeyDate)
{
    auto member = std::make_shared<classlIndivStyleMember>();
    return Insert(prmrstrKeyDate, member) ? member : nullptr;
}

void classlIndivStyle::FSUbClear()
{
    entries_.clear();
    byKey_.clear();
}

void classlIndivStyle::FSUbRemove(const QString& key)
{
    if (!FBLnIsExistsItem(key))
        return;
    const QString folded = FoldedKey(key);
    byKey_.remove(folded);
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& entry) { return FoldedKey(entry.key) == folded; });
    if (it != entries_.end())
        entries_.erase(it);
}

classlIndivStyle::Member classlIndivStyle::FCLsItem(const QString& key) const
{
    if (IsEmptyKey(key))
        return nullptr;
    return byKey_.value(FoldedKey(key));
}

classlIndivStyle::Member classlIndivStyle::FCLsItemByIndex(int32_t position) const
{
    if (position < 1 || position > PINtCount())
        return nullptr;
    return entries_[std::size_t(position - 1)].member;
}

bool classlIndivStyle::FBLnIsExistsItem(const QString& key) const
{
    return !IsEmptyKey(key) && byKey_.contains(FoldedKey(key));
}

classlIndivStyle classlIndivStyle::FClsCopy() const
{
    classlIndivStyle copy;
    for (const Entry& entry : entries_) {
        Member member = entry.member->FClsCopy();
        copy.Insert(KeyOfDate(member->PDAtDate), member);
    }
    return copy;
}

std::vector<classlIndivStyle::Member> classlIndivStyle::NewEnum() const
{
    std::vector<Member> members;
    members.reserve(entries_.size());
    for (const Entry& entry : entries_)
        members.push_back(entry.member);
    return members;
}

void classlIndivStyle::WriteRecord(BinaryWriter& fn, const QString& version, bool legendFlag,
                                   const classlIndivStyle& list)
{
    if (!HoldsIndivStyleList(version))
        return;
    fn.WriteBool(legendFlag);
    fn.WriteInt32(list.PINtCount());
    for (const Member& member : list) {
        fn.WriteDate(member->PDAtDate);
        fn.WriteInt16(member->PINtLineColor);
        fn.WriteInt16(member->PINtLineStyle);
        fn.WriteInt16(member->PINtMarkStyle);
    }
}

void classlIndivStyle::ReadRecord(BinaryReader& fn, const QString& version, bool& legendFlag, classlIndivStyle& list)
{
    if (!HoldsIndivStyleList(version)) {
        legendFlag = true;
        list.FSUbClear();
        return;
    }
    const bool flag = fn.ReadBool();
    const int32_t count = fn.ReadInt32();
    fn.CheckCount(count, IndivStyleEntryBytes);
    classlIndivStyle read;
    for (int32_t i = 0; i < count; ++i) {
        const double date = fn.ReadDate();
        const int16_t colour = fn.ReadInt16();
        const int16_t lineStyle = fn.ReadInt16();
        const int16_t mark = fn.ReadInt16();
        const Member member = read.FCLsAdd(KeyOfDate(date));
        if (!member)
            continue;
        member->PDAtDate = date;
        member->PINtLineColor = colour;
        member->PINtLineStyle = lineStyle;
        member->PINtMarkStyle = mark;
    }
    legendFlag = flag;
    list = std::move(read);
}
