/*
 * Covers the lists of instrument makers and models from single row operations up to their file on
 * disk. A list holds rows, five slots with the indexes of recently used rows, newest first, and
 * the last chosen index, where -1 means none; moving rows has to carry these indexes along. Four
 * such lists are written one after another behind a version text, in the order water, distance,
 * tilt and expand, and reading stops at the first record that makes no sense. The last tests
 * follow start-up and the end of the program: loading, falling back to built-in lists, backing up
 * a damaged file and saving. Helpers give rows numbered names, so a row in the wrong place shows
 * up in a comparison.
 */
#include "files/CInstReferenceData.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/ResourceFolder.h"
#include "files/InstrumentKind.h"
#include "files/SystemModule.h"

#include "DamagedSettingsExpect.h"
#include "ReadOnlyFolder.h"
#include "RecordedMessageBoxes.h"
#include "TestBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace {

using RefSlots = std::array<int32_t, 5>;

RefSlots RefSlotsOf(const CInstReferenceBase& list)
{
    RefSlots slotValues{};
    for (int32_t i = 0; i < 5; ++i)
        slotValues[size_t(i)] = list.NearUseIndex(i);
    return slotValues;
}

// Writes the slots directly instead of going through UpdateNearIndex, so a test can start from a
// state with gaps and with LastSetIndex untouched.
void SetRefSlots(CInstReferenceBase& list, const RefSlots& slotValues)
{
    for (int32_t i = 0; i < 5; ++i)
        list.SetNearUseIndex(i, slotValues[size_t(i)]);
}

// A list of rows named "m<i>" / "i<i>".
CInstReferenceBase NumberedRefList(int32_t rows, const RefSlots& slotValues = {-1, -1, -1, -1, -1}, int32_t last = -1)
{
    CInstReferenceBase list;
    // The rows must exist before they are named, because setting a text outside the list is
    // ignored.
    list.SetDimension(true, rows);
    for (int32_t i = 0; i < rows; ++i)
        list.SetMakerInstName(i, QStringLiteral("m%1").arg(i), QStringLiteral("i%1").arg(i));
    SetRefSlots(list, slotValues);
    list.LastSetIndex = last;
    return list;
}

QStringList RefMakers(const CInstReferenceBase& list)
{
    QStringList makers;
    // Stops at InstCount, so the blank spare behind the last row is not among the names.
    for (int32_t i = 0; i < list.InstCount(); ++i)
        makers << list.MakerName(i);
    return makers;
}

// 32 bytes of little-endian 32-bit numbers: row count 0, last choice -1, highest slot number 4,
// then five slots of -1. With no rows, no texts follow.
const char EmptyRefListRecord[] = "00 00 00 00 FF FF FF FF 04 00 00 00"
                               " FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";
// A 16-bit length of 8 and the eight characters, 10 bytes in all. The lists start at offset 10.
const char RefVersionHead[] = "08 00 37 2E 30 33 2E 30 30 30"; // "7.03.000"

QByteArray EmptyRefFileBytes()
{
    QByteArray bytes = TestBytes::FromHex(RefVersionHead);
    for (int i = 0; i < 4; ++i)
        bytes += TestBytes::FromHex(EmptyRefListRecord);
    return bytes;
}

// Lists that use every field: slotValues, a last choice, blank rows, double-byte
// and half-width katakana texts, and an empty list between them.
CInstReferenceData ExampleRefData()
{
    CInstReferenceData data;
    data.InstWaterRef.SetDimension(true, 3);
    // Row 1 is not set, so a blank row lies between two filled ones and must survive the file.
    data.InstWaterRef.SetMakerInstName(0, QStringLiteral("応用地質"), QStringLiteral("S&DL伸縮計"));
    data.InstWaterRef.SetMakerInstName(2, QStringLiteral("ﾃｽﾄ"), QStringLiteral("水位計(KW20S3- )"));
    SetRefSlots(data.InstWaterRef, {2, 0, -1, -1, -1});
    data.InstWaterRef.LastSetIndex = 2;
    data.InstTiltRef = NumberedRefList(6, {5, 4, 3, 2, 1}, 5);
    data.InstExpandRef.SetDimension(true, 1);
    data.InstExpandRef.SetMakerInstName(0, QString(), QStringLiteral("x"));
    return data;
}

// No rows is not enough for an empty list: a slot or last choice left over would point at a row
// that is gone.
void ExpectEmptyRefList(const CInstReferenceBase& list)
{
    EXPECT_EQ(list.InstCount(), 0);
    EXPECT_EQ(list.LastSetIndex, -1);
    EXPECT_EQ(RefSlotsOf(list), (RefSlots{-1, -1, -1, -1, -1}));
}

} // namespace

// ---- One list ----

TEST(CInstReferenceBase, UpdateNearIndexPutsTheRowFirstAndShiftsOnlyWhatWasBefore)
{
    struct Case {
        RefSlots before;
        int32_t select;
        RefSlots after;
    };
    // With 1 2 3 4 5, choosing 4 shifts just the three slots before it and leaves 5 in place,
    // giving 4 1 2 3 5. Choosing 9, which is in no slot, shifts the whole row and 5 drops out.
    // Choosing 1, already first, changes no slot.
    const Case cases[] = {
        {{2, 5, -1, -1, -1}, 5, {5, 2, -1, -1, -1}},
        {{5, 2, -1, -1, -1}, 7, {7, 5, 2, -1, -1}},
        {{1, 2, 3, 4, 5}, 9, {9, 1, 2, 3, 4}},
        {{1, 2, 3, 4, 5}, 4, {4, 1, 2, 3, 5}},
        {{1, 2, 3, 4, 5}, 1, {1, 2, 3, 4, 5}},
        {{-1, -1, -1, -1, -1}, 0, {0, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        // The last choice starts at 3, which is none of the rows chosen in the cases, so the later
        // check sees a real change.
        CInstReferenceBase list = NumberedRefList(10, c.before, 3);
        list.UpdateNearIndex(c.select);
        EXPECT_EQ(RefSlotsOf(list), c.after) << c.select;
        EXPECT_EQ(list.LastSetIndex, c.select);
    }
}

TEST(CInstReferenceBase, RowOperationsKeepSlotsAndLastChoiceOnTheirRows)
{
    // Delete: the deleted row's slot empties in place, later rows move up.
    CInstReferenceBase list = NumberedRefList(5, {3, 2, 0, -1, -1}, 2);
    // The slots 3, 2, 0 become 2, -1, 0: index 3 moves up by one, the deleted row's slot turns to
    // -1 without the later slots closing the gap, and 0 lies before the deletion. The last choice
    // was the deleted row and becomes -1.
    list.DeleteData(2);
    EXPECT_EQ(RefSlotsOf(list), (RefSlots{2, -1, 0, -1, -1}));
    EXPECT_EQ(list.LastSetIndex, -1);
    EXPECT_EQ(RefMakers(list), (QStringList{"m0", "m1", "m3", "m4"}));
    // Row 4 held m4 before the deletion. After the rows move up it is past the end and must read
    // blank, not as a second m4.
    EXPECT_EQ(list.MakerName(4), QString()) << "the spare follows the last row";

    // Insert: a blank row, and the rows from it on move down with their slotValues.
    list = NumberedRefList(5, {0, 1, 4, -1, -1}, 1);
    // Indexes from the insertion point on grow by one: 0 stays, 1 becomes 2 and 4 becomes 5. The
    // last choice 1 becomes 2 in the same way.
    list.InsertData(1);
    EXPECT_EQ(RefSlotsOf(list), (RefSlots{0, 2, 5, -1, -1}));
    EXPECT_EQ(list.LastSetIndex, 2);
    EXPECT_EQ(RefMakers(list), (QStringList{"m0", "", "m1", "m2", "m3", "m4"}));
    EXPECT_EQ(list.InstName(1), QString());

    // Up/down: the slot follows the row unless the other row is recently used too.
    list = NumberedRefList(5, {3, -1, -1, -1, -1}, 3);
    list.DataUpDown(3, 2);
    EXPECT_EQ(RefSlotsOf(list), (RefSlots{2, -1, -1, -1, -1}));
    EXPECT_EQ(list.LastSetIndex, 2);
    list = NumberedRefList(5, {3, 2, -1, -1, -1}, 2);
    // Both rows stand in slots here, so the slots keep their numbers while the texts change
    // places: the first slot still holds 3, which is now the row of m2.
    list.DataUpDown(3, 2);
    EXPECT_EQ(RefSlotsOf(list), (RefSlots{3, 2, -1, -1, -1}));
    EXPECT_EQ(list.LastSetIndex, 2) << "a last choice on the other row stays";
    EXPECT_EQ(RefMakers(list), (QStringList{"m0", "m1", "m3", "m2", "m4"}));

    // Moving down and up again restores the list when the other row was not recently used.
    const CInstReferenceBase before = NumberedRefList(5, {1, 4, -1, -1, -1}, 1);
    list = before;
    // Row 2 is in no slot, so the slot with 1 goes to 2 and back to 1, and so does the last
    // choice. The comparison covers texts, slots and last choice at once.
    list.DataUpDown(1, 2);
    list.DataUpDown(2, 1);
    EXPECT_EQ(list, before);
}

TEST(CInstReferenceBase, QueriesAndIndexesOutsideTheListAreHarmless)
{
    CInstReferenceBase list = NumberedRefList(3, {1, -1, -1, -1, -1});
    EXPECT_EQ(list.IsNearUseIndex(1), 1);
    EXPECT_EQ(list.IsNearUseIndex(2), 0);
    EXPECT_TRUE(list.IsNearUseExists());
    // There are slots 0 to 4. Reading outside them answers -1, the same as an empty slot, and
    // writing there does nothing.
    EXPECT_EQ(list.NearUseIndex(5), -1);
    EXPECT_EQ(list.NearUseIndex(-1), -1);
    list.SetNearUseIndex(5, 7);
    EXPECT_EQ(RefSlotsOf(list), (RefSlots{1, -1, -1, -1, -1}));

    const CInstReferenceBase before = list;
    // The list has rows 0 to 2, so index 3 is the first one refused for a deletion. A move is
    // refused when just one of its two rows is outside, as with 2 and 3.
    list.DeleteData(3);
    list.DeleteData(-1);
    list.InsertData(4);
    list.DataUpDown(2, 3);
    list.SetMakerInstName(9, QStringLiteral("x"), QStringLiteral("y"));
    EXPECT_EQ(list, before);
    EXPECT_EQ(list.MakerName(99), QString());

    // SetDimension keeps texts at their indexes or starts afresh.
    list.SetDimension(false, 2);
    EXPECT_EQ(RefMakers(list), (QStringList{"m0", "m1"}));
    // Growing again adds blank rows: m2, cut off when the list shrank to two rows, does not come
    // back.
    list.SetDimension(false, 4);
    EXPECT_EQ(RefMakers(list), (QStringList{"m0", "m1", "", ""}));
    list.SetDimension(true, 2);
    EXPECT_EQ(RefMakers(list), (QStringList{"", ""}));
    // SetDimension leaves the slots alone, even when it starts the texts afresh, so a caller who
    // wants them empty has to reset them as well.
    EXPECT_EQ(RefSlotsOf(list), (RefSlots{1, -1, -1, -1, -1}));
    // A negative size is taken as no rows.
    list.SetDimension(false, -3);
    EXPECT_EQ(list.InstCount(), 0);
}

TEST(CInstReferenceBase, CopiesAreIndependentAndAnEmptyListCopiesEmpty)
{
    const CInstReferenceBase source = NumberedRefList(4, {3, 0, -1, -1, -1}, 3);
    // The target has more rows than the source, so the copy must also shrink it from nine rows to
    // four.
    CInstReferenceBase copy = NumberedRefList(9);
    copy.CopyData(source);
    EXPECT_EQ(copy, source);
    copy.SetMakerName(0, QStringLiteral("changed"));
    // Changing both a text and the row count of the copy shows that the two lists share no
    // storage.
    copy.DeleteData(1);
    EXPECT_EQ(source.MakerName(0), QStringLiteral("m0"));
    EXPECT_EQ(source.InstCount(), 4);

    CInstReferenceBase cleared;
    copy.CopyData(cleared);
    ExpectEmptyRefList(copy);
    // Adding must work on a list that just became empty through a copy, and the new row must not
    // show a text from before.
    copy.AddData();
    EXPECT_EQ(copy.InstCount(), 1);
    EXPECT_EQ(copy.MakerName(0), QString());
}

// ---- The four lists and their file ----

TEST(CInstReferenceData, TheBuiltInListsHoldTheMakersAndModels)
{
    CInstReferenceData data;
    data.InitDefinisionMaking();
    struct Expect {
        const CInstReferenceBase& list;
        int32_t count;
        std::vector<int32_t> blankRows;
        int32_t row;
        const char* maker;
        const char* model;
    };
    // Blank rows separate groups of entries, and in each of the four lists the last row is blank:
    // row 25 of 26, 8 of 9, 5 of 6 and 18 of 19. The indexes stored in slots count these rows too,
    // so adding or removing one shifts the entries behind it.
    const Expect lists[] = {
        {data.InstWaterRef, 26, {4, 9, 16, 21, 23, 25}, 10, "測商技研", "水圧式水位計(KW20S3- )"},
        {data.InstDistRef, 9, {1, 3, 6, 8}, 5, "坂田電機", "パイプひずみ計(EPS-9252)"},
        {data.InstTiltRef, 6, {1, 3, 5}, 0, "応用地質", "バブルティルト(Model-4651)"},
        {data.InstExpandRef, 19, {1, 5, 7, 9, 14, 18}, 12, "東京測器研究所", "自記記録式伸縮計(KLG-8S-A)"},
    };
    for (const Expect& e : lists) {
        ASSERT_EQ(e.list.InstCount(), e.count);
        EXPECT_EQ(RefSlotsOf(e.list), (RefSlots{-1, -1, -1, -1, -1}));
        EXPECT_EQ(e.list.LastSetIndex, -1);
        for (int32_t i = 0; i < e.count; ++i) {
            const bool blank = std::find(e.blankRows.begin(), e.blankRows.end(), i) != e.blankRows.end();
            // A row is blank in both columns or in neither.
            EXPECT_EQ(e.list.MakerName(i).isEmpty(), blank) << e.count << " row " << i;
            EXPECT_EQ(e.list.InstName(i).isEmpty(), blank) << e.count << " row " << i;
        }
        EXPECT_EQ(e.list.MakerName(e.row), QString::fromUtf8(e.maker));
        EXPECT_EQ(e.list.InstName(e.row), QString::fromUtf8(e.model));
    }
    EXPECT_EQ(data.InstWaterRef.InstName(3), QStringLiteral("S&DL水位計(水位・pH計 MODEL-4665G)"));
    EXPECT_EQ(data.InstWaterRef.MakerName(24), QStringLiteral("共和電業"));
    EXPECT_EQ(data.InstExpandRef.InstName(17), QStringLiteral("自己記録型伸縮計(SSD-D)"));
    EXPECT_EQ(data.InstDistRef.InstName(7), QStringLiteral("パイプ歪計(VP)"));

    // Lists that hold a row are left alone.
    CInstReferenceData one;
    // One added row is enough, even a blank one in a single list, to keep the built-in entries out
    // of all four lists.
    one.InstTiltRef.AddData();
    one.InitDefinisionMaking();
    EXPECT_EQ(one.InstWaterRef.InstCount(), 0);
    EXPECT_EQ(one.InstTiltRef.InstCount(), 1);
}

TEST(CInstReferenceData, FourEmptyListsAre138BytesAndReadBackEmpty)
{
    CInstReferenceData data;
    const std::optional<QByteArray> bytes = data.FileBytes();
    ASSERT_TRUE(bytes);
    // 10 bytes of version text and four records of 32 bytes make 138.
    EXPECT_EQ(bytes->size(), 138);
    EXPECT_EQ(TestBytes::ToHex(*bytes), TestBytes::ToHex(EmptyRefFileBytes()));

    // Starts with filled lists, so the read has to clear them and cannot pass by leaving them
    // untouched.
    CInstReferenceData read = ExampleRefData();
    ASSERT_TRUE(read.ReadFileBytes(*bytes));
    for (const CInstReferenceBase* list : {&read.InstWaterRef, &read.InstDistRef, &read.InstTiltRef, &read.InstExpandRef})
        ExpectEmptyRefList(*list);
}

TEST(CInstReferenceData, WritingAndReadingBackKeepsEveryField)
{
    const CInstReferenceData data = ExampleRefData();
    const std::optional<QByteArray> bytes = data.FileBytes();
    ASSERT_TRUE(bytes);
    // The water list's record, byte by byte.
    const QByteArray water = TestBytes::FromHex("03 00 00 00 02 00 00 00 04 00 00 00"
                                                " 02 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF FF FF FF FF"
                                                " 04 00 89 9E 97 70 92 6E 8E BF"       // 応用地質
                                                " 07 00 53 26 44 4C 90 4C 8F 6B 8C 76" // S&DL伸縮計
                                                " 00 00 00 00"                         // a blank row
                                                " 03 00 C3 BD C4"                      // ﾃｽﾄ
                                                " 0D 00 90 85 88 CA 8C 76 28 4B 57 32 30 53 33 2D 20 29"); // 水位計(KW20S3- )
    EXPECT_EQ(TestBytes::ToHex(bytes->mid(10, water.size())), TestBytes::ToHex(water));
    // The distance list comes next and is empty, so its record must follow directly after the
    // water list's last text.
    EXPECT_EQ(TestBytes::ToHex(bytes->mid(10 + water.size(), 32)), TestBytes::ToHex(TestBytes::FromHex(EmptyRefListRecord)));

    CInstReferenceData read;
    ASSERT_TRUE(read.ReadFileBytes(*bytes));
    EXPECT_EQ(read.InstWaterRef, data.InstWaterRef);
    EXPECT_EQ(read.InstWaterRef.InstName(2), QStringLiteral("水位計(KW20S3- )"));
    EXPECT_EQ(read.InstWaterRef.MakerName(1), QString());
    EXPECT_EQ(RefSlotsOf(read.InstWaterRef), (RefSlots{2, 0, -1, -1, -1}));
    EXPECT_EQ(read.InstWaterRef.LastSetIndex, 2);
    ExpectEmptyRefList(read.InstDistRef);
    EXPECT_EQ(read.InstTiltRef, data.InstTiltRef);
    EXPECT_EQ(RefSlotsOf(read.InstTiltRef), (RefSlots{5, 4, 3, 2, 1}));
    EXPECT_EQ(read.InstExpandRef, data.InstExpandRef);

    // The built-in lists survive a round trip too.
    CInstReferenceData defaults;
    // These lists bring many more texts with mixed single-byte and double-byte characters through
    // the same path.
    defaults.InitDefinisionMaking();
    CInstReferenceData readDefaults;
    ASSERT_TRUE(readDefaults.ReadFileBytes(*defaults.FileBytes()));
    EXPECT_EQ(readDefaults.InstWaterRef, defaults.InstWaterRef);
    EXPECT_EQ(readDefaults.InstDistRef, defaults.InstDistRef);
    EXPECT_EQ(readDefaults.InstTiltRef, defaults.InstTiltRef);
    EXPECT_EQ(readDefaults.InstExpandRef, defaults.InstExpandRef);
}

TEST(CInstReferenceData, DamagedRecordsEmptyTheirListAndTheRestWithAReason)
{
    const QByteArray empty = TestBytes::FromHex(EmptyRefListRecord);
    const QByteArray valid = *ExampleRefData().FileBytes();
    const QByteArray head = TestBytes::FromHex(RefVersionHead);
    // One row with maker A and model B, which is also the last choice and the first slot.
    const QByteArray oneRow = TestBytes::FromHex("01 00 00 00 00 00 00 00 04 00 00 00"
                                                 " 00 00 00 00 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"
                                                 " 01 00 41 01 00 42");
    // A shorter slot list reads fewer slotValues; the rest stay empty and the next list reads on.
    const QByteArray shortSlots = TestBytes::FromHex("04 00 00 00 00 00 00 00 01 00 00 00 03 00 00 00 01 00 00 00"
                                                     " 01 00 41 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    CInstReferenceData read;
    ASSERT_TRUE(read.ReadFileBytes(head + shortSlots + oneRow + empty + empty));
    EXPECT_EQ(RefSlotsOf(read.InstWaterRef), (RefSlots{3, 1, -1, -1, -1}));
    EXPECT_EQ(read.InstWaterRef.MakerName(0), QStringLiteral("A"));
    // Finding B here shows that the reader ended the shorter record at the right byte.
    EXPECT_EQ(read.InstDistRef.InstName(0), QStringLiteral("B"));

    struct Case {
        const char* label;
        QByteArray secondRecord;
        // A text cut short is damage only at the end of the file. With more records behind it, the
        // missing byte would be taken from the next one.
        bool endsTheFile;
    };
    // The slot bound of 5 comes with six slots, so its length fits and the bound alone is wrong.
    // The count FF FF FF 7F is 2147483647 rows; a row takes at least four bytes for its two
    // lengths, so the file cannot hold them.
    const Case cases[] = {
        {"a slot bound above 4", TestBytes::FromHex("00 00 00 00 FF FF FF FF 05 00 00 00") + QByteArray(24, '\xFF'), false},
        {"a negative row count", TestBytes::FromHex("FF FF FF FF FF FF FF FF 04 00 00 00") + QByteArray(20, '\xFF'), false},
        {"more rows than the file holds", TestBytes::FromHex("FF FF FF 7F FF FF FF FF 04 00 00 00") + QByteArray(20, '\xFF'), false},
        {"a text cut short", oneRow.left(oneRow.size() - 1), true},
        {"a negative text length", TestBytes::FromHex("01 00 00 00 FF FF FF FF 04 00 00 00") + QByteArray(20, '\xFF') +
                                        TestBytes::FromHex("FF FF"),
         false},
    };
    for (const Case& c : cases) {
        // The lists are filled beforehand, so rows left over from before the read would be
        // noticed.
        CInstReferenceData data = ExampleRefData();
        QString reason;
        const QByteArray rest = c.endsTheFile ? QByteArray() : empty + oneRow;
        EXPECT_FALSE(data.ReadFileBytes(head + oneRow + c.secondRecord + rest, &reason)) << c.label;
        EXPECT_FALSE(reason.isEmpty()) << c.label;
        EXPECT_EQ(data.InstWaterRef.InstName(0), QStringLiteral("B")) << c.label;
        ExpectEmptyRefList(data.InstDistRef);
        // Where the file goes on, its fourth record is valid and holds a row, yet the list must be
        // empty: after a damaged record the start of the next one is not known.
        ExpectEmptyRefList(data.InstExpandRef);
    }

    // Anything else: a clean answer and lists whose counts match their rows.
    TestBytes::ForEachDamagedCopy(valid, 400, [](const QByteArray& bytes) {
        CInstReferenceData data;
        QString reason;
        // A damaged copy may still read as a valid file, so success is allowed; only a failed read
        // must give a reason.
        if (!data.ReadFileBytes(bytes, &reason)) {
            EXPECT_FALSE(reason.isEmpty());
        }
        for (const CInstReferenceBase* list : {&data.InstWaterRef, &data.InstDistRef, &data.InstTiltRef, &data.InstExpandRef}) {
            ASSERT_GE(list->InstCount(), 0);
            // Copying and comparing goes through the rows, so a count that does not fit the stored
            // rows would show up here.
            CInstReferenceBase copy;
            copy.CopyData(*list);
            ASSERT_EQ(copy, *list);
        }
    });
}

// Stored indexes that name no row are read as none: at the top of their range
// they would overflow when a row is inserted in front of them.
TEST(CInstReferenceData, StoredIndexesOutsideTheRowsAreReadAsNone)
{
    // Two rows with the last choice 2147483647 and the slots 2147483647, 1, -5, 2 and 0. Only 1
    // and 0 name a row; 2 equals the row count and is already outside.
    const QByteArray twoRows = TestBytes::FromHex("02 00 00 00 FF FF FF 7F 04 00 00 00"
                                                  " FF FF FF 7F 01 00 00 00 FB FF FF FF 02 00 00 00 00 00 00 00"
                                                  " 01 00 41 00 00 01 00 42 00 00");
    const QByteArray empty = TestBytes::FromHex(EmptyRefListRecord);
    // Without rows even index 0 names nothing, so both the last choice and the first slot must be
    // read as -1.
    const QByteArray noRows = TestBytes::FromHex("00 00 00 00 00 00 00 00 04 00 00 00"
                                                 " 00 00 00 00 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    CInstReferenceData read;
    ASSERT_TRUE(read.ReadFileBytes(TestBytes::FromHex(RefVersionHead) + twoRows + noRows + empty + empty));
    CInstReferenceBase& list = read.InstWaterRef;
    EXPECT_EQ(list.LastSetIndex, -1);
    EXPECT_EQ(RefSlotsOf(list), (RefSlots{-1, 1, -1, -1, 0}));
    ExpectEmptyRefList(read.InstDistRef);

    // The valid indexes 1 and 0 grow to 2 and 1, while -1 must stay -1 and not become 0, which
    // would name the new row.
    list.InsertData(0);
    EXPECT_EQ(list.InstCount(), 3);
    EXPECT_EQ(RefSlotsOf(list), (RefSlots{-1, 2, -1, -1, 1}));
    EXPECT_EQ(list.LastSetIndex, -1);
    EXPECT_EQ(list.MakerName(1), QStringLiteral("A"));
}

TEST(CInstReferenceData, ATextTooLongToStoreFailsTheWriteWithAReason)
{
    CInstReferenceData data = ExampleRefData();
    // The length is stored as a signed 16-bit number, at most 32767, so 40000 characters cannot be
    // written. The write gives no bytes at all rather than a shortened text.
    data.InstExpandRef.SetMakerName(0, QString(40000, u'a'));
    QString reason;
    EXPECT_FALSE(data.FileBytes(&reason));
    EXPECT_FALSE(reason.isEmpty());
}

// ---- Start-up and the end ----

class InstRefFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        // Data and resources get separate folders, so a test can tell that a save leaves nothing
        // in the resource folder.
        SystemModule::SetDataRoot(temp.filePath(QStringLiteral("data")));
        ResourceFolder::SetPath(temp.filePath(QStringLiteral("resources")));
        ASSERT_TRUE(QDir().mkpath(temp.filePath(QStringLiteral("data"))));
        ASSERT_TRUE(QDir().mkpath(temp.filePath(QStringLiteral("resources"))));
        // Kept so that TearDown can check that loading and saving work with full paths and leave
        // the current folder alone.
        startFolder = QDir::currentPath();
    }
    void TearDown() override
    {
        EXPECT_EQ(QDir::currentPath(), startFolder) << "the current folder changed";
        SystemModule::SetDataRoot({});
        ResourceFolder::SetPath({});
    }

    static void Put(const QByteArray& bytes)
    {
        // Opening for writing empties an existing file, so the file holds exactly these bytes
        // afterwards.
        QFile file(CInstReferenceData::FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray Stored()
    {
        QFile file(CInstReferenceData::FilePath());
        // A missing file and an empty one give the same empty answer. Tests that care about the
        // difference have to ask whether the file exists.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir temp;
    QString startFolder;
    RecordedMessageBoxes boxes;
};

TEST_F(InstRefFileTest, WithoutAFileTheBuiltInListsAreMadeAndWrittenAtTheEnd)
{
    EXPECT_EQ(CInstReferenceData::FilePath(), temp.filePath(QStringLiteral("data/InstRef.ini")));
    CInstReferenceData data = ExampleRefData();
    // The lists were filled before, with the last tilt choice at 5. Without a file they are
    // replaced by the built-in ones, not kept.
    EXPECT_EQ(data.FileLoad(), CInstReferenceData::LoadResult::NoFile);
    EXPECT_EQ(data.InstWaterRef.InstCount(), 26);
    EXPECT_EQ(data.InstTiltRef.LastSetIndex, -1);
    EXPECT_FALSE(QFile::exists(CInstReferenceData::FilePath())) << "reading writes nothing";

    // Gives the distance list a last choice and a slot that the built-in list lacks, so the second
    // load can only match if it read the saved file.
    data.InstDistRef.UpdateNearIndex(4);
    EXPECT_EQ(data.FileSave(), CInstReferenceData::SaveResult::Saved);
    CInstReferenceData read;
    EXPECT_EQ(read.FileLoad(), CInstReferenceData::LoadResult::Loaded);
    EXPECT_EQ(read.InstWaterRef, data.InstWaterRef);
    EXPECT_EQ(read.InstDistRef, data.InstDistRef);
    EXPECT_EQ(read.InstExpandRef.InstCount(), 19);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(QDir(temp.filePath(QStringLiteral("resources"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList());
}

TEST_F(InstRefFileTest, AnEmptyFileIsNeverReplacedByTheBuiltInLists)
{
    // Four empty lists are a valid state that a user can reach by deleting the rows. Only a
    // missing file brings the built-in entries back.
    Put(EmptyRefFileBytes());
    CInstReferenceData data = ExampleRefData();
    EXPECT_EQ(data.FileLoad(), CInstReferenceData::LoadResult::Loaded);
    for (const CInstReferenceBase* list : {&data.InstWaterRef, &data.InstDistRef, &data.InstTiltRef, &data.InstExpandRef})
        ExpectEmptyRefList(*list);
}

TEST_F(InstRefFileTest, ADamagedFileIsToldOnceKeptAsABackupAndWrittenAgain)
{
    const QByteArray valid = *ExampleRefData().FileBytes();
    struct Case {
        const char* label;
        QByteArray bytes;
        int32_t waterRows; // as read
    };
    // The last three bytes of the valid file are the length and the single character of the expand
    // list's model, so the cut damages just the fourth list and the water list keeps its 3 rows.
    // In the other case the first record is already bad and no list is read.
    const Case cases[] = {
        {"a cut record", valid.chopped(3), 3},
        {"a row count of -1", TestBytes::FromHex(RefVersionHead) + TestBytes::FromHex("FF FF FF FF FF FF FF FF 04 00 00 00")
                                  + QByteArray(20, '\xFF'),
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one recorder, and the counts below are per case.
        boxes.boxes.clear();
        Put(c.bytes);
        CInstReferenceData data;
        EXPECT_EQ(data.FileLoad(), CInstReferenceData::LoadResult::LoadedWithErrors);
        ExpectDamagedFileKeptAside(boxes.boxes, CInstReferenceData::FilePath(),
                                   QStringLiteral("計器情報の参照リストのファイル"), c.bytes);
        EXPECT_EQ(data.InstWaterRef.InstCount(), c.waterRows) << "the lists read whole stay";
        ExpectEmptyRefList(data.InstExpandRef);

        // The end writes the lists with the user's edit; the next start is silent.
        data.InstTiltRef.AddData();
        // Writing over the damaged file is allowed here because its bytes were kept aside during
        // the load.
        EXPECT_EQ(data.FileSave(), CInstReferenceData::SaveResult::Saved);
        EXPECT_EQ(Stored(), *data.FileBytes());
        CInstReferenceData next;
        EXPECT_EQ(next.FileLoad(), CInstReferenceData::LoadResult::Loaded);
        EXPECT_EQ(next.InstTiltRef, data.InstTiltRef);
        // The one box is from the damaged load; neither the save nor the next load adds another.
        EXPECT_EQ(boxes.boxes.size(), 1u);
    }
}

// Without room for the backup, the damaged file stays as it is, and the end says so.
TEST_F(InstRefFileTest, ADamagedFileThatCannotBeKeptAsideIsLeftAsItIs)
{
    const QByteArray damaged = ExampleRefData().FileBytes()->chopped(3);
    Put(damaged);
    // A folder with something in it stands where the backup would go, so the backup cannot be made
    // there.
    ASSERT_TRUE(QDir().mkpath(CInstReferenceData::FilePath() + QStringLiteral(".bak/x")));
    CInstReferenceData data;
    EXPECT_EQ(data.FileLoad(), CInstReferenceData::LoadResult::LoadedWithErrors);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("今回は上書きしません")));
    data.InstTiltRef.AddData();
    // Refused differs from Failed: no write is tried, because it would destroy the only copy of
    // the damaged bytes. The user is told with a second box.
    EXPECT_EQ(data.FileSave(), CInstReferenceData::SaveResult::Refused);
    EXPECT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(Stored(), damaged);

    // A sound file read later in the run may be written again.
    Put(EmptyRefFileBytes());
    // A successful load lifts the refusal, so it does not last for the rest of the run.
    EXPECT_EQ(data.FileLoad(), CInstReferenceData::LoadResult::Loaded);
    EXPECT_EQ(data.FileSave(), CInstReferenceData::SaveResult::Saved);
}

TEST_F(InstRefFileTest, AFailedWriteIsToldAndKeepsTheOldFile)
{
    Put(EmptyRefFileBytes());
    CInstReferenceData data = ExampleRefData();
    // The old file has to be in place before the folder is locked. The guard ends with the test
    // body, before TearDown and the removal of the temporary folder.
    ReadOnlyFolder guard(temp.filePath(QStringLiteral("data")));
    // Some accounts, such as root, can write in spite of the permissions, and then the failure
    // cannot be produced.
    if (!guard.Held())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    EXPECT_EQ(data.FileSave(), CInstReferenceData::SaveResult::Failed);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(QStringLiteral("計器情報の参照リストのファイルが保存できませんでした。")));
    EXPECT_EQ(Stored(), EmptyRefFileBytes());
    EXPECT_EQ(QDir(temp.filePath(QStringLiteral("resources"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList())
        << "no copy goes elsewhere";
}

TEST(CInstReferenceData, ListOfKindAnswersTheFourKindsOnly)
{
    CInstReferenceData data;
    // The addresses are compared, so the answer is the member itself and changes made through it
    // reach the data that is saved.
    EXPECT_EQ(data.ListOfKind(KindWater), &data.InstWaterRef);
    EXPECT_EQ(data.ListOfKind(KindDist), &data.InstDistRef);
    EXPECT_EQ(data.ListOfKind(KindTilt), &data.InstTiltRef);
    EXPECT_EQ(data.ListOfKind(KindExpand), &data.InstExpandRef);
    // Kinds without a list, between the four as well as outside their range, give a null pointer,
    // which a caller has to check before use.
    for (int32_t kind : {-1, 1, 3, 6, 17, 18})
        EXPECT_EQ(data.ListOfKind(kind), nullptr) << kind;
}
