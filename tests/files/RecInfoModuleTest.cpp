#include "files/RecInfoModule.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"

#include "TestBytes.h"

#include <gtest/gtest.h>

using RecInfoModule::RirekiItems;

namespace {

QByteArray RirekiHeader(const char* version = "7.03.000")
{
    return QByteArray("Korva_Development_Corp.__Tervix__Rireki______") + QByteArray(version);
}

} // namespace

class RirekiFile : public ::testing::Test {
protected:
    void SetUp() override { RecInfoModule::ClearRireki(); }
    void TearDown() override { RecInfoModule::ClearRireki(); }
};


TEST_F(RirekiFile, NoNotesIsA55ByteFile)
{
    RirekiItems = {{45000.5, QStringLiteral("気象"), QStringLiteral("x")}};
    RecInfoModule::ClearRireki();
    const QByteArray file = RecInfoModule::RirekiFileBytes(QStringLiteral("7.03.000"));
    EXPECT_EQ(file.size(), 55);
    EXPECT_EQ(TestBytes::ToHex(file), TestBytes::ToHex(RirekiHeader() + TestBytes::FromHex("00 00")));
}

TEST_F(RirekiFile, NotesAreWrittenInListOrderUnderTheSaveVersion)
{
    // Out of date order on purpose: nothing sorts.
    RirekiItems = {
        {45000.5, QStringLiteral("気象"), QString()},
        {-657434.0, QString(), QStringLiteral("A")},
    };
    const QByteArray golden = RirekiHeader("5.02.000") + TestBytes::FromHex("02 00"
                                                                      "00 00 00 00 10 F9 E5 40"
                                                                      "02 00 8B 43 8F DB"
                                                                      "00 00"
                                                                      "00 00 00 00 34 10 24 C1"
                                                                      "00 00"
                                                                      "01 00 41");
    EXPECT_EQ(TestBytes::ToHex(RecInfoModule::RirekiFileBytes(QStringLiteral("5.02.000"))),
              TestBytes::ToHex(golden));

    RecInfoModule::ClearRireki();
    RecInfoModule::ReadRirekiFile(golden);
    ASSERT_EQ(RecInfoModule::RirekiCount(), 2);
    EXPECT_EQ(RirekiItems[0], (RirekiItem{45000.5, QStringLiteral("気象"), QString()}));
    EXPECT_EQ(RirekiItems[1], (RirekiItem{-657434.0, QString(), QStringLiteral("A")}));
}

TEST_F(RirekiFile, ThousandNotesWithDoubleByteTextsRoundTrip)
{
    std::vector<RirekiItem> notes;
    for (int i = 0; i < 1000; ++i)
        notes.push_back({45000.0 + (i % 7) + i / 86400.0, QStringLiteral("対策工事"),
                         QStringLiteral("記事 ") + QString::number(i) + QStringLiteral("：ｱｲｳ①")});
    RirekiItems = notes;
    const QByteArray file = RecInfoModule::RirekiFileBytes(QStringLiteral("7.03.000"));
    EXPECT_EQ(TestBytes::ToHex(file.mid(53, 2)), QStringLiteral("E8 03"));

    RecInfoModule::ClearRireki();
    RecInfoModule::ReadRirekiFile(file);
    EXPECT_EQ(RirekiItems, notes);
}

TEST_F(RirekiFile, CountsOfZeroOrLessGiveNoNotes)
{
    for (const char* count : {"00 00", "FF FF", "00 80"}) {
        RirekiItems = {{1.0, QString(), QString()}};
        RecInfoModule::ReadRirekiFile(RirekiHeader() + TestBytes::FromHex(count));
        EXPECT_EQ(RecInfoModule::RirekiCount(), 0) << count;
        EXPECT_TRUE(RirekiItems.empty()) << count;
    }
}

TEST_F(RirekiFile, BadFilesEndInDataFileErrorAndKeepTheNotes)
{
    const std::vector<RirekiItem> before = {{44000.0, QStringLiteral("観測"), QStringLiteral("前")}};
    const QByteArray oneNote = RirekiHeader() + TestBytes::FromHex("01 00 00 00 00 00 10 F9 E5 40 00 00 00 00");
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"header only", RirekiHeader()},
        {"count says two", RirekiHeader() + TestBytes::FromHex("02 00 00 00 00 00 10 F9 E5 40 00 00 00 00")},
        {"note cut short", oneNote.left(oneNote.size() - 1)},
        {"huge count", RirekiHeader() + TestBytes::FromHex("FF 7F") + QByteArray(100, '\0')},
        {"another kind", QByteArray("Korva_Development_Corp.__Tervix__Water_______7.03.000") + TestBytes::FromHex("00 00")},
        {"garbage", QByteArray(300, char(0xFF))},
    };
    for (const Case& c : cases) {
        RirekiItems = before;
        EXPECT_THROW(RecInfoModule::ReadRirekiFile(c.bytes), DataFileError) << c.what;
        EXPECT_EQ(RirekiItems, before) << c.what;
    }

    // An unknown version of the right kind is read: the body never changed.
    RecInfoModule::ReadRirekiFile(RirekiHeader("9.99.999") + TestBytes::FromHex("00 00"));
    EXPECT_EQ(RecInfoModule::RirekiCount(), 0);
}

TEST_F(RirekiFile, DamagedCopiesEndCleanly)
{
    RirekiItems = {{45000.5, QStringLiteral("気象"), QStringLiteral("雨量多し")},
                   {45001.25, QStringLiteral("一般"), QString()}};
    const QByteArray valid = RecInfoModule::RirekiFileBytes(QStringLiteral("7.03.000"));
    TestBytes::ForEachDamagedCopy(valid, 3000, [](const QByteArray& bytes) {
        try {
            RecInfoModule::ReadRirekiFile(bytes);
        } catch (const DataFileError&) {
        }
    });
}

TEST_F(RirekiFile, BodyAloneReadsFromAfterTheHeader)
{
    RirekiItems = {{2.0, QStringLiteral("一般"), QStringLiteral("b")}};
    BinaryWriter w;
    RecInfoModule::WriteRireki(w);
    EXPECT_EQ(TestBytes::ToHex(w.Data()),
              QStringLiteral("01 00 00 00 00 00 00 00 00 40 02 00 88 EA 94 CA 01 00 62"));
    RecInfoModule::ClearRireki();
    BinaryReader r(w.Data());
    RecInfoModule::ReadRireki(r);
    EXPECT_EQ(RirekiItems, (std::vector<RirekiItem>{{2.0, QStringLiteral("一般"), QStringLiteral("b")}}));
}
