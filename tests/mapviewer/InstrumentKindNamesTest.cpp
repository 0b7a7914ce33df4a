/*
 * Checks that the five kind names are Cp932 byte strings and that IsPartsVisible finds a part by
 * an id made of those bytes directly followed by the instrument's name. KindText and KindBytes
 * convert between the bytes and UTF-8 literals, and PartWithPoint builds the records the lookup
 * tests search.
 */
#include "mapviewer/request/InstrumentKindNames.h"
#include "mapviewer/request/RequestRecords.h"

#include "platform/Cp932.h"

#include <gtest/gtest.h>

namespace {

QString KindText(const std::string& bytes) { return Cp932::Decode(QByteArrayView(bytes.data(), qsizetype(bytes.size()))); }

std::string KindBytes(const char* utf8) { return Cp932::Encode(QString::fromUtf8(utf8)).toStdString(); }

PartsRecord PartWithPoint(const std::string& id, bool visible)
{
    PartsRecord part;
    part.SetId(id);
    part.GetPoints().emplace_back().SetVisible(visible);
    return part;
}

} // namespace

TEST(InstrumentKindNamesTest, TheFiveNamesAreTheCodePagesBytesOfTheirJapaneseTexts)
{
    const std::pair<const std::string*, const char*> names[] = {
        {&InclinoKindName, "孔内傾斜計"}, {&DistKindName, "パイプ式歪計"}, {&TiltKindName, "地盤傾斜計"},
        {&GpsKindName, "ＧＰＳ"},         {&ExpandKindName, "地盤伸縮計"}};
    for (const auto& [bytes, text] : names) {
        EXPECT_EQ(KindText(*bytes), QString::fromUtf8(text));
        EXPECT_EQ(*bytes, KindBytes(text)) << text;
    }
    // Full-width characters take two bytes each in Cp932: five give 10, six give 12 and three give
    // 6.
    EXPECT_EQ(InclinoKindName.size(), 10u);
    EXPECT_EQ(DistKindName.size(), 12u);
    EXPECT_EQ(GpsKindName.size(), 6u);
}

TEST(InstrumentKindNamesTest, AnInstrumentsPartIsFoundByTheBytesOfKindAndName)
{
    const PartsTable parts = {PartWithPoint(GpsKindName + "G1", true), PartWithPoint(TiltKindName + "T1", true)};
    EXPECT_TRUE(IsPartsVisible(parts, GpsKindName, "G1"));
    EXPECT_TRUE(IsPartsVisible(parts, TiltKindName, "T1"));
    // The command panel's half-width caption and the text in UTF-8 are no kind name.
    EXPECT_FALSE(IsPartsVisible(parts, "GPS", "G1"));
    EXPECT_FALSE(IsPartsVisible(parts, "地盤傾斜計", "T1"));
    EXPECT_FALSE(IsPartsVisible(parts, GpsKindName, "T1"));
}

TEST(InstrumentKindNamesTest, VisibilityIsThatOfTheFirstPartWithPoints)
{
    PartsRecord empty;
    empty.SetId(TiltKindName + "T1");
    // The record without points is passed over, so the hidden part behind it decides, although a
    // visible one with the same id follows.
    PartsTable parts = {empty, PartWithPoint(TiltKindName + "T1", false), PartWithPoint(TiltKindName + "T1", true)};
    EXPECT_FALSE(IsPartsVisible(parts, TiltKindName, "T1"));
    parts[1].GetPoints().front().SetVisible(true);
    // A hidden point added behind the visible one leaves the part visible.
    parts[1].GetPoints().emplace_back().SetVisible(false);
    EXPECT_TRUE(IsPartsVisible(parts, TiltKindName, "T1"));
    EXPECT_FALSE(IsPartsVisible({}, TiltKindName, "T1"));
}
