#include "drawing/classlIndivStyle.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/OleDate.h"

#include "TestBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double OneSecond = 1.0 / 86400.0;

double At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return *OleDate::FromParts(y, mo, d, h, mi, s);
}

// Adds a member under its date's key with the given style.
classlIndivStyle::Member AddStyle(classlIndivStyle& list, double date, int16_t colour, int16_t line, int16_t mark)
{
    auto member = list.FCLsAdd(classlIndivStyle::KeyOfDate(date));
    if (member) {
        member->PDAtDate = date;
        member->PINtLineColor = colour;
        member->PINtLineStyle = line;
        member->PINtMarkStyle = mark;
    }
    return member;
}

std::vector<QString> Keys(const classlIndivStyle& list)
{
    std::vector<QString> keys;
    for (const auto& entry : list.PCOlDatas())
        keys.push_back(entry.key);
    return keys;
}

classlIndivStyle ThreeStyles()
{
    classlIndivStyle list;
    AddStyle(list, At(2024, 3, 1, 9, 15, 30), 4, 2, 7);
    AddStyle(list, At(2023, 12, 31, 23, 59, 59), 15, 14, 10);
    AddStyle(list, At(1999, 1, 2), 0, 0, 0);
    return list;
}

} // namespace

TEST(classlIndivStyleTest, KeyIsTheDateToTheNearestSecond)
{
    struct Case {
        double date;
        const char* key;
    };
    const double base = At(2024, 1, 5, 14, 30, 0);
    const Case cases[] = {
        {base, "20240105-143000"},
        {base + 0.4 * OneSecond, "20240105-143000"},
        {base - 0.4 * OneSecond, "20240105-143000"}, // a time stored a hair low keeps its second
        {base + 0.6 * OneSecond, "20240105-143001"},
        {At(2024, 1, 5, 23, 59, 59) + 0.7 * OneSecond, "20240106-000000"},
        {At(1899, 12, 29, 6, 0, 0), "18991229-060000"}, // before day 0 the time still counts forward
        {NoDate, "01000101-000000"},
        {std::nan(""), ""},
        {At(9999, 12, 31) + 2.0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classlIndivStyle::KeyOfDate(c.date), QString::fromLatin1(c.key)) << c.key;
    EXPECT_EQ(classlIndivStyle::FStrGetKeyFormatText(), QStringLiteral("yyyymmdd-hhnnss"));
}

// The key is the date's parts in the "yyyymmdd-hhnnss" pattern: from year 100
// to 9999, every month end, and times across the day to the second.
TEST(classlIndivStyleTest, KeyIsTheFormatTextOfTheDateParts)
{
    std::vector<double> dates = {At(100, 1, 1), At(1899, 12, 30), At(1899, 12, 30, 0, 0, 1), At(1900, 1, 1),
                                 At(1900, 2, 28, 23, 59, 59), At(2000, 2, 29, 12, 0, 0), At(9999, 12, 31),
                                 At(9999, 12, 31, 23, 59, 59), At(9999, 12, 31, 23, 59, 59) + 0.4 * OneSecond};
    for (int year : {101, 999, 1000, 1900, 1901, 2024, 9998})
        for (int month = 1; month <= 12; ++month)
            dates.push_back(At(year, month, OleDate::DaysInMonth(year, month), (year + month) % 24, month * 5 % 60,
                               (year * month) % 60));
    for (int second = 0; second < 86400; second += 997)
        dates.push_back(At(2015, 6, 1) + second * OneSecond);
    for (const double date : dates) {
        const auto p = OleDate::ToParts(date);
        ASSERT_TRUE(p);
        const QString expected = QString::asprintf("%04d%02d%02d-%02d%02d%02d", p->year, p->month, p->day, p->hour,
                                                   p->minute, p->second);
        EXPECT_EQ(classlIndivStyle::KeyOfDate(date), expected) << date;
    }
}

TEST(classlIndivStyleTest, AddRefusesEmptyAndTakenKeys)
{
    classlIndivStyle list;
    const double date = At(2024, 1, 5, 14, 30, 0);
    auto first = list.FCLsAdd(classlIndivStyle::KeyOfDate(date));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PDAtDate, NoDate);
    EXPECT_EQ(first->PINtLineStyle, 0);
    EXPECT_EQ(first->PINtLineColor, 0);
    EXPECT_EQ(first->PINtMarkStyle, 0);
    // Milliseconds apart: one entry.
    EXPECT_EQ(list.FCLsAdd(classlIndivStyle::KeyOfDate(date + 0.003 * OneSecond)), nullptr);
    EXPECT_EQ(list.FCLsAdd(QString()), nullptr);
    EXPECT_EQ(list.FCLsAdd(QStringLiteral("   ")), nullptr);
    EXPECT_EQ(list.PINtCount(), 1);

    // Keys ignore letter case.
    ASSERT_NE(list.FCLsAdd(QStringLiteral("abc")), nullptr);
    EXPECT_EQ(list.FCLsAdd(QStringLiteral("ABC")), nullptr);
    EXPECT_TRUE(list.FBLnIsExistsItem(QStringLiteral("Abc")));
    EXPECT_EQ(list.FCLsItem(QStringLiteral("ABC")), list.FCLsItemByIndex(2));
    EXPECT_FALSE(list.FBLnIsExistsItem(QStringLiteral("  ")));
    EXPECT_EQ(list.FCLsItem(QString()), nullptr);
    EXPECT_EQ(list.FCLsItem(QStringLiteral("20240105-143001")), nullptr);
}

TEST(classlIndivStyleTest, ItemsByPositionAndRemovalKeepOrder)
{
    classlIndivStyle list = ThreeStyles();
    EXPECT_EQ(list.FCLsItemByIndex(0), nullptr);
    EXPECT_EQ(list.FCLsItemByIndex(4), nullptr);
    EXPECT_EQ(list.FCLsItemByIndex(-1), nullptr);
    EXPECT_EQ(list.FCLsItemByIndex(1)->PINtLineColor, 4);
    EXPECT_EQ(list.FCLsItemByIndex(3)->PDAtDate, At(1999, 1, 2));

    // A member held by somebody outlives its removal.
    auto held = list.FCLsItem(QStringLiteral("20231231-235959"));
    list.FSUbRemove(QStringLiteral("20231231-235959"));
    list.FSUbRemove(QStringLiteral("nothing"));
    list.FSUbRemove(QString());
    EXPECT_EQ(held->PINtLineColor, 15);
    EXPECT_EQ(Keys(list), (std::vector<QString>{QStringLiteral("20240301-091530"), QStringLiteral("19990102-000000")}));

    std::vector<int16_t> colours;
    for (const auto& member : list)
        colours.push_back(member->PINtLineColor);
    EXPECT_EQ(colours, (std::vector<int16_t>{4, 0}));
    EXPECT_EQ(list.NewEnum().size(), 2u);

    list.FSUbClear();
    EXPECT_EQ(list.PINtCount(), 0);
    EXPECT_EQ(list.FCLsItemByIndex(1), nullptr);
}

TEST(classlIndivStyleTest, CopyIsDeepAndRekeysFromTheDates)
{
    classlIndivStyle list;
    // A member whose date was changed after it was added sits under a stale key.
    auto moved = list.FCLsAdd(QStringLiteral("stale"));
    moved->PDAtDate = At(2020, 6, 7, 8, 9, 10);
    moved->PINtMarkStyle = 9;
    AddStyle(list, At(2021, 1, 1), 3, 3, 3);

    classlIndivStyle copy = list.FClsCopy();
    EXPECT_EQ(Keys(copy), (std::vector<QString>{QStringLiteral("20200607-080910"), QStringLiteral("20210101-000000")}));
    EXPECT_NE(copy.FCLsItemByIndex(1), moved);
    EXPECT_EQ(copy.FCLsItemByIndex(1)->PINtMarkStyle, 9);
    copy.FCLsItemByIndex(2)->PINtLineColor = 12;
    EXPECT_EQ(list.FCLsItemByIndex(2)->PINtLineColor, 3);
}

TEST(classlIndivStyleTest, RecordRoundTripKeepsOrderKeysAndValues)
{
    const classlIndivStyle list = ThreeStyles();
    BinaryWriter writer;
    classlIndivStyle::WriteRecord(writer, QStringLiteral("6.90.007"), false, list);
    // Flag, count, then date, colour, line style, mark of the first entry.
    const QByteArray head = writer.Data().left(2 + 4 + 8 + 6);
    BinaryWriter expected;
    expected.WriteInt16(0);
    expected.WriteInt32(3);
    expected.WriteDouble(At(2024, 3, 1, 9, 15, 30));
    expected.WriteInt16(4);
    expected.WriteInt16(2);
    expected.WriteInt16(7);
    EXPECT_EQ(TestBytes::ToHex(head), TestBytes::ToHex(expected.Data()));
    EXPECT_EQ(writer.Size(), 2 + 4 + 3 * 14);

    BinaryReader reader(writer.Data());
    bool legend = true;
    classlIndivStyle back;
    AddStyle(back, At(2000, 1, 1), 1, 1, 1); // replaced by what is read
    classlIndivStyle::ReadRecord(reader, QString::fromLatin1(CurrentFormatVersion), legend, back);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(legend);
    EXPECT_EQ(Keys(back), Keys(list));
    for (int32_t i = 1; i <= 3; ++i) {
        const auto a = list.FCLsItemByIndex(i);
        const auto b = back.FCLsItemByIndex(i);
        EXPECT_EQ(b->PDAtDate, a->PDAtDate);
        EXPECT_EQ(b->PINtLineColor, a->PINtLineColor);
        EXPECT_EQ(b->PINtLineStyle, a->PINtLineStyle);
        EXPECT_EQ(b->PINtMarkStyle, a->PINtMarkStyle);
    }
}

TEST(classlIndivStyleTest, OlderVersionsHoldNoList)
{
    BinaryWriter writer;
    classlIndivStyle::WriteRecord(writer, QStringLiteral("6.90.006"), false, ThreeStyles());
    EXPECT_EQ(writer.Size(), 0);

    BinaryReader reader(TestBytes::FromHex("00 00 01 00 00 00"));
    bool legend = false;
    classlIndivStyle list = ThreeStyles();
    for (const char* version : {"6.90.006", "01.04.27", "1.00.000"}) {
        classlIndivStyle::ReadRecord(reader, QString::fromLatin1(version), legend, list);
        EXPECT_TRUE(legend) << version;
        EXPECT_EQ(list.PINtCount(), 0) << version;
        EXPECT_EQ(reader.Position(), 0) << version;
    }
}

TEST(classlIndivStyleTest, RepeatedOrDatelessEntriesAreSkipped)
{
    BinaryWriter writer;
    writer.WriteInt16(-1);
    writer.WriteInt32(3);
    for (double date : {At(2024, 1, 1), At(2024, 1, 1) + 0.001 * OneSecond, std::nan("")}) {
        writer.WriteDouble(date);
        writer.WriteInt16(5);
        writer.WriteInt16(6);
        writer.WriteInt16(7);
    }
    BinaryReader reader(writer.Data());
    bool legend = false;
    classlIndivStyle list;
    classlIndivStyle::ReadRecord(reader, QStringLiteral("7.03.000"), legend, list);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(legend);
    EXPECT_EQ(Keys(list), (std::vector<QString>{QStringLiteral("20240101-000000")}));
}

TEST(classlIndivStyleTest, DamagedRecordsFailCleanlyAndLeaveTheListAlone)
{
    BinaryWriter writer;
    classlIndivStyle::WriteRecord(writer, QStringLiteral("7.03.000"), false, ThreeStyles());
    const QByteArray valid = writer.Data();

    const auto readInto = [](const QByteArray& bytes, bool& legend, classlIndivStyle& list) {
        BinaryReader reader(bytes);
        classlIndivStyle::ReadRecord(reader, QStringLiteral("7.03.000"), legend, list);
    };
    const QByteArray bad[] = {
        valid.left(valid.size() - 1),
        TestBytes::FromHex("00 00 FF FF FF 7F"),          // a count no file can hold
        TestBytes::FromHex("00 00 FF FF FF FF"),          // a negative count
        TestBytes::FromHex("FF FF 01 00 00 00 00 00 00"), // an entry cut short
        TestBytes::FromHex("00"),
    };
    for (const QByteArray& bytes : bad) {
        bool legend = true;
        classlIndivStyle list;
        AddStyle(list, At(2010, 10, 10), 9, 9, 9);
        EXPECT_THROW(readInto(bytes, legend, list), DataFileError) << TestBytes::ToHex(bytes).toStdString();
        EXPECT_TRUE(legend);
        ASSERT_EQ(list.PINtCount(), 1);
        EXPECT_EQ(list.FCLsItemByIndex(1)->PINtLineColor, 9);
    }

    int good = 0;
    TestBytes::ForEachDamagedCopy(valid, 3000, [&](const QByteArray& bytes) {
        bool legend = false;
        classlIndivStyle list;
        try {
            readInto(bytes, legend, list);
            ++good;
            EXPECT_LE(list.PINtCount(), 3);
        } catch (const DataFileError&) {
        }
    });
    EXPECT_GT(good, 0);
}
