/*
 * Pins down the byte layout, comparison and container behaviour of deviation standards, and how
 * the shared library of them is stored in one file. The plain tests work on local objects: they
 * save through a BinaryWriter, load through a BinaryReader and compare with a hex image or a
 * freshly built standard. The fixture tests go through TaoreNejireModule, whose library and data
 * root are shared state, so SetUp and TearDown reset both around a test. Loading is all or
 * nothing: damaged input must report an error and leave the earlier contents in place.
 */
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "files/SystemModule.h"
#include "instruments/inclinometer/correction/CDeviationStdSettingCollection.h"
#include "instruments/inclinometer/correction/TaoreNejireModule.h"
#include "TestBytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Doubles as the file holds them.
#define HEX_MISSING "A0 C8 EB 85 F3 CC E1 FF"
#define HEX_0 "00 00 00 00 00 00 00 00"

// The two built-in standards, each name 6 characters in 11 code-page bytes.
const char* const BuiltInLibraryHex =
    "02 00 00 00"
    // "甲地質㈱ 製", can edit 0, method 1, four rows
    "06 00 8D 62 92 6E 8E BF 87 8A 20 90 BB 00 00 01 00 00 00 04 00 00 00"
    "00 00 00 00 00 00 3E 40 9A 99 99 99 99 99 B9 3F" // 30 m, 0.1 mm
    "00 00 00 00 00 00 49 40 9A 99 99 99 99 99 C9 3F" // 50 m, 0.2 mm
    "00 00 00 00 00 00 54 40 33 33 33 33 33 33 D3 3F" // 80 m, 0.3 mm
    "00 00 00 00 00 38 8F 40 9A 99 99 99 99 99 D9 3F" // 999 m, 0.4 mm
    // "乙電機㈱ 製", can edit 0, method 0, one row without a lower depth
    "06 00 89 B3 93 64 8B 40 87 8A 20 90 BB 00 00 00 00 00 00 01 00 00 00" HEX_MISSING
    "33 33 33 33 33 33 D3 3F";

// Returned by value, so a test can change its copy without touching the module's shared library.
CDeviationStdSettingCollection BuiltInLibrary()
{
    CDeviationStdSettingCollection library;
    library.AddDefaultSettings();
    return library;
}

// Builds a new object on each call, so it serves both as a value to hand over to a collection and
// as the untouched original in comparisons.
std::unique_ptr<CDeviationStdSetting> ThreeRowStandard()
{
    auto s = std::make_unique<CDeviationStdSetting>();
    s->registName = QStringLiteral("社内基準");
    s->ErrorVerifyType = 1;
    s->CanEdit = true;
    // A new standard already holds one zero row; without Clear the table would have four rows.
    s->DeviationStdTable.Clear();
    s->DeviationStdTable.Add(std::make_unique<CDeviationStdRow>(10.0, 0.1));
    s->DeviationStdTable.Add(std::make_unique<CDeviationStdRow>(20.0, 0.2));
    s->DeviationStdTable.Add(std::make_unique<CDeviationStdRow>(99.9, 0.25));
    return s;
}

} // namespace

class DeviationLibraryFile : public ::testing::Test {
protected:
    // The library path depends on the data root, so the root must point into the temporary folder
    // before a test loads or saves.
    void SetUp() override
    {
        ASSERT_TRUE(temp_.isValid());
        SystemModule::SetDataRoot(temp_.path());
        TaoreNejireModule::DeviationLibrary().CopyFrom(BuiltInLibrary());
    }
    // The library and the root outlive the fixture object, so both are put back for the tests that
    // follow.
    void TearDown() override
    {
        TaoreNejireModule::DeviationLibrary().CopyFrom(BuiltInLibrary());
        SystemModule::SetDataRoot({});
    }
    // Opening with WriteOnly truncates an existing file, and the QFile destructor closes it, so
    // the bytes are on disk before a test calls the loader. A failed ASSERT here leaves only this
    // helper, not the calling test.
    static void WriteLibraryFile(const QByteArray& bytes)
    {
        QFile file(TaoreNejireModule::DeviationLibraryPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Gives an empty array both for an empty file and for one that can't be opened.
    static QByteArray ReadLibraryFile()
    {
        QFile file(TaoreNejireModule::DeviationLibraryPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir temp_;
};

TEST(DeviationStdTest, FreshStandardHasOneZeroRowAndItsCloneToo)
{
    CDeviationStdSetting fresh;
    // Row and standard positions count from 1 in these collections, so Items(1) is the only row.
    ASSERT_EQ(fresh.DeviationStdTable.count(), 1);
    EXPECT_EQ(fresh.DeviationStdTable.Items(1).LowerDepth, 0.0);
    EXPECT_EQ(fresh.DeviationStdTable.Items(1).StdValue, 0.0);
    EXPECT_EQ(fresh.ErrorVerifyType, 0);
    EXPECT_FALSE(fresh.CanEdit);
    const auto clone = fresh.Clone();
    EXPECT_EQ(clone->DeviationStdTable.count(), 1);
    EXPECT_TRUE(clone->Equal(fresh));
}

// The record is a 16-bit character count, the name bytes, a 16-bit edit flag, a 32-bit method, a
// 32-bit row count, then 16 bytes per row (lower depth and value as doubles). Here that is 2 + 8 +
// 2 + 4 + 4 + 3 × 16 = 68 bytes.
TEST(DeviationStdTest, RecordIsByteExactAndLoadReplacesTheRows)
{
    // "社内基準": 4 characters in 8 bytes, can edit -1, method 1, three rows.
    const QByteArray image = TestBytes::FromHex(
        "04 00 8E D0 93 E0 8A EE 8F 80 FF FF 01 00 00 00 03 00 00 00"
        "00 00 00 00 00 00 24 40 9A 99 99 99 99 99 B9 3F"
        "00 00 00 00 00 00 34 40 9A 99 99 99 99 99 C9 3F"
        "9A 99 99 99 99 F9 58 40 00 00 00 00 00 00 D0 3F");
    BinaryWriter writer;
    ThreeRowStandard()->FileSave(writer, 0, QStringLiteral("7.03.000"));
    EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(image));

    CDeviationStdSetting loaded; // starts with its one default row
    BinaryReader reader(image);
    loaded.FileLoad(reader, 0, QStringLiteral("7.03.000"));
    EXPECT_TRUE(reader.AtEnd());
    // Three, not four: the default row has to go before the stored rows come in.
    EXPECT_EQ(loaded.DeviationStdTable.count(), 3);
    EXPECT_TRUE(loaded.Equal(*ThreeRowStandard()));
}

// An unnamed record without rows takes 12 bytes, which is the prefix of the row-count cases. "Row
// count past the end" announces 2147483647 rows but carries the 16 bytes of a single one, so the
// count has to be checked against the remaining input.
TEST(DeviationStdTest, BadRecordIsACleanErrorAndLeavesTheStandard)
{
    const struct {
        const char* name;
        const char* hex;
    } cases[] = {
        {"empty", ""},
        {"cut in the name", "04 00 8E D0"},
        {"negative name count", "FF FF 00 00"},
        {"negative row count", "00 00 00 00 00 00 00 00 FF FF FF FF"},
        {"row count past the end", "00 00 00 00 00 00 00 00 FF FF FF 7F" HEX_0 HEX_0},
        {"cut in a row", "00 00 00 00 00 00 00 00 01 00 00 00" HEX_0},
    };
    for (const auto& c : cases) {
        // A new standard for each case keeps a change made by one bad record from hiding in the
        // next comparison.
        auto standard = ThreeRowStandard();
        BinaryReader reader(TestBytes::FromHex(c.hex));
        EXPECT_THROW(standard->FileLoad(reader), DataFileError) << c.name;
        EXPECT_TRUE(standard->Equal(*ThreeRowStandard())) << c.name;
    }
}

TEST(DeviationStdTest, EqualComparesEveryFieldAndTheOrder)
{
    const auto base = ThreeRowStandard();
    auto canEdit = base->Clone();
    canEdit->CanEdit = false;
    EXPECT_FALSE(base->Equal(*canEdit));
    auto lastRow = base->Clone();
    // The next double above 0.25 must already count as different, so Equal may not use a
    // tolerance.
    lastRow->DeviationStdTable.Items(3).StdValue = std::nextafter(0.25, 1.0);
    EXPECT_FALSE(base->Equal(*lastRow));

    CDeviationStdSettingCollection library = BuiltInLibrary();
    CDeviationStdSettingCollection swapped;
    // The same two standards in the order 2, 1: equal contents in another order are not an equal
    // library.
    swapped.Add(library.Items(2).Clone());
    swapped.Add(library.Items(1).Clone());
    EXPECT_FALSE(library.Equal(swapped));
    EXPECT_TRUE(library.Equal(*library.Clone()));
}

// Positions run from 1 to count(), and Insert also accepts count() + 1. The list goes from two
// standards to three, then four with the new one in front, and back to three after Remove(1),
// which is why Remove(4) is out of range.
TEST(DeviationStdTest, CollectionInsertRemoveAndDeepCopy)
{
    CDeviationStdSettingCollection list = BuiltInLibrary();
    list.Insert(ThreeRowStandard(), 3); // one past the end appends
    EXPECT_EQ(list.Items(3).registName, QStringLiteral("社内基準"));
    auto first = std::make_unique<CDeviationStdSetting>();
    first->registName = QStringLiteral("先頭");
    list.Insert(std::move(first), 1);
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.Items(1).registName, QStringLiteral("先頭"));
    EXPECT_EQ(list.Items(2).registName, QStringLiteral("甲地質㈱ 製"));
    list.Remove(1);
    EXPECT_EQ(list.Items(1).registName, QStringLiteral("甲地質㈱ 製"));
    EXPECT_THROW(list.Remove(4), std::out_of_range);
    EXPECT_THROW(list.Items(0), std::out_of_range);

    const auto copy = list.Clone();
    // Changes a row two levels down in the clone; the original keeps 0.1 only if standards and
    // their rows were copied, not shared.
    copy->Items(1).DeviationStdTable.Items(1).StdValue = 9.0;
    EXPECT_EQ(list.Items(1).DeviationStdTable.Items(1).StdValue, 0.1);
}

TEST(DeviationStdTest, BuiltInLibraryImage)
{
    BinaryWriter writer;
    BuiltInLibrary().FileSave(writer);
    EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(TestBytes::FromHex(BuiltInLibraryHex)));
    // 4 bytes of library count, 23 + 4 × 16 = 87 for the first standard and 23 + 16 = 39 for the
    // second.
    EXPECT_EQ(writer.Size(), 130);
}

// A missing file counts as success, not as an error, and loading must not create it.
TEST_F(DeviationLibraryFile, MissingFileKeepsTheLibraryAndMakesNoFile)
{
    EXPECT_TRUE(TaoreNejireModule::LoadDeviationLibrary());
    EXPECT_TRUE(TaoreNejireModule::DeviationLibrary().Equal(BuiltInLibrary()));
    EXPECT_FALSE(QFile::exists(TaoreNejireModule::DeviationLibraryPath()));
}

TEST_F(DeviationLibraryFile, SaveAndLoadRoundTrip)
{
    ASSERT_TRUE(TaoreNejireModule::SaveDeviationLibrary());
    EXPECT_EQ(ReadLibraryFile(), TestBytes::FromHex(BuiltInLibraryHex));

    // Emptied first, so that the equality below can come only from the file.
    TaoreNejireModule::DeviationLibrary().Clear();
    ASSERT_TRUE(TaoreNejireModule::LoadDeviationLibrary());
    EXPECT_TRUE(TaoreNejireModule::DeviationLibrary().Equal(BuiltInLibrary()));
}

TEST_F(DeviationLibraryFile, ShorterLibraryReplacesTheWholeFile)
{
    TaoreNejireModule::DeviationLibrary().Add(ThreeRowStandard());
    // This first save is 130 + 68 = 198 bytes long; the second one has to shrink the file to 43.
    ASSERT_TRUE(TaoreNejireModule::SaveDeviationLibrary());
    TaoreNejireModule::DeviationLibrary().Remove(3);
    TaoreNejireModule::DeviationLibrary().Remove(1);
    ASSERT_TRUE(TaoreNejireModule::SaveDeviationLibrary());
    EXPECT_EQ(ReadLibraryFile().size(), 4 + 39); // no bytes of the longer file left behind

    // A separate copy is needed because the next line overwrites the shared library with the
    // built-in one.
    const auto saved = TaoreNejireModule::DeviationLibrary().Clone();
    TaoreNejireModule::DeviationLibrary().CopyFrom(BuiltInLibrary());
    ASSERT_TRUE(TaoreNejireModule::LoadDeviationLibrary());
    EXPECT_TRUE(TaoreNejireModule::DeviationLibrary().Equal(*saved));
}

// The count of 0 ends the library after four bytes, and the loader must ignore the four that
// follow instead of insisting on the end of the file.
TEST_F(DeviationLibraryFile, OlderFileWithBytesLeftBehindStillLoads)
{
    // An older program overwrote a longer library in place.
    WriteLibraryFile(TestBytes::FromHex("00 00 00 00 DE AD BE EF"));
    ASSERT_TRUE(TaoreNejireModule::LoadDeviationLibrary());
    EXPECT_EQ(TaoreNejireModule::DeviationLibrary().count(), 0);
}

// Zero bytes replace the library with an empty one, unlike a missing file, which keeps it, and
// unlike a single record, where empty input is an error.
TEST_F(DeviationLibraryFile, EmptyFileIsAnEmptyLibrary)
{
    WriteLibraryFile({});
    ASSERT_TRUE(TaoreNejireModule::LoadDeviationLibrary());
    EXPECT_EQ(TaoreNejireModule::DeviationLibrary().count(), 0);
}

TEST_F(DeviationLibraryFile, DamagedFileFailsAndLeavesTheLibrary)
{
    // In "second record cut", the 18 bytes are the count 2, one whole 12-byte record and only the
    // name length of the next, so a loader that adds records as it goes would be caught.
    const struct {
        const char* name;
        const char* hex;
    } cases[] = {
        {"count past the end", "FF FF FF 7F 00 00"},
        {"negative count", "FE FF FF FF"},
        {"second record cut", "02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"row count past the end", "01 00 00 00 00 00 00 00 00 00 00 00 10 00 00 00" HEX_0},
    };
    // The third standard makes the library differ from the built-in one, so falling back to the
    // defaults after a failure would be noticed.
    TaoreNejireModule::DeviationLibrary().Add(ThreeRowStandard());
    const auto before = TaoreNejireModule::DeviationLibrary().Clone();
    for (const auto& c : cases) {
        WriteLibraryFile(TestBytes::FromHex(c.hex));
        QString error;
        EXPECT_FALSE(TaoreNejireModule::LoadDeviationLibrary(&error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        EXPECT_TRUE(TaoreNejireModule::DeviationLibrary().Equal(*before)) << c.name;
    }
}

TEST_F(DeviationLibraryFile, SaveIntoAMissingFolderFailsAndWritesNothing)
{
    // The folder "none" is never created, so the file can't be opened for writing.
    SystemModule::SetDataRoot(temp_.path() + QStringLiteral("/none"));
    QString error;
    EXPECT_FALSE(TaoreNejireModule::SaveDeviationLibrary(&error));
    EXPECT_FALSE(QFile::exists(TaoreNejireModule::DeviationLibraryPath()));
}

TEST(DeviationStdTest, DamagedLibrariesEndCleanly)
{
    BinaryWriter writer;
    CDeviationStdSettingCollection library = BuiltInLibrary();
    library.Add(ThreeRowStandard());
    library.FileSave(writer);
    // A damaged copy may still load, since a changed value can be valid. What is required is that
    // a failure arrives as DataFileError, as another exception would escape the lambda, and that
    // nothing was added to the empty collection.
    TestBytes::ForEachDamagedCopy(writer.Data(), 3000, [](const QByteArray& bytes) {
        CDeviationStdSettingCollection loaded;
        BinaryReader reader(bytes);
        try {
            loaded.FileLoad(reader);
        } catch (const DataFileError&) {
            EXPECT_EQ(loaded.count(), 0);
        }
    });
}
