/*
 * Builds date keys, copies a style list in depth, and writes and reads the list as a block in a
 * versioned record. WriteRecord and ReadRecord share one version test and one field order, so a
 * change to either must be made in both. Keys are not stored in the block; reading derives them
 * again from the dates.
 */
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
    // Text order follows number order only while the parts keep their width: "6.90.010" passes
    // because '1' sorts after '0'.
    return version >= QLatin1String(classlIndivStyle::FirstVersionWithList);
}

// Writes the `width` digits of 0 <= value < 10^width ending before `end`.
void PutDigits(QChar* end, int value, int width)
{
    // Fills from the last digit backwards, so short values get leading zeros: 7 in width 2 becomes
    // "07".
    for (int i = 0; i < width; ++i, value /= 10)
        *--end = QChar(u'0' + value % 10);
}

} // namespace

QString classlIndivStyle::KeyOfDate(double date)
{
    const auto parts = OleDate::ToParts(date);
    if (!parts)
        return {};
    // Drawing looks a key up per survey date: the digits are put directly
    // rather than through a format text.
    QChar key[15];
    // Each pointer is the end of its field, not the start. 5 March 2024, 14:07:09 becomes
    // "20240305-140709".
    PutDigits(key + 4, parts->year, 4);
    PutDigits(key + 6, parts->month, 2);
    PutDigits(key + 8, parts->day, 2);
    key[8] = QLatin1Char('-');
    PutDigits(key + 11, parts->hour, 2);
    PutDigits(key + 13, parts->minute, 2);
    PutDigits(key + 15, parts->second, 2);
    return QString(key, 15);
}

classlIndivStyle classlIndivStyle::FClsCopy() const
{
    classlIndivStyle copy;
    for (const Member& original : list_) {
        // Cloning the member keeps later edits of the copy away from the original.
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
    // The count comes from the stream, so it is checked against 14 bytes per entry before it
    // drives the loop.
    fn.CheckCount(count, IndivStyleEntryBytes);
    // Entries gather in a local list, and the caller's values are replaced only after the last
    // read has succeeded.
    classlIndivStyle read;
    for (int32_t i = 0; i < count; ++i) {
        const double date = fn.ReadDate();
        const int16_t colour = fn.ReadInt16();
        const int16_t lineStyle = fn.ReadInt16();
        const int16_t mark = fn.ReadInt16();
        // All four fields are read before the key is tried, so a skipped entry still leaves the
        // reader at the start of the next.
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
