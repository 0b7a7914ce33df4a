#include "drawing/classlIndivStyle.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/OleDate.h"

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

classlIndivStyle classlIndivStyle::FClsCopy() const
{
    classlIndivStyle copy;
    for (const Member& original : list_) {
        Member member = original->FClsCopy();
        copy.list_.Insert(KeyOfDate(member->PDAtDate), member);
    }
    return copy;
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
