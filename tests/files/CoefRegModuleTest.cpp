/*
 * Checks how the four coefficient lists become bytes, come back from bytes, and are loaded from
 * and saved to the registry file. The byte tests pass lists and byte arrays directly, while the
 * file tests work through the module's four global lists, filled by SetLists and copied out by
 * CurrentLists. Those globals, the data root and the module's memory of a refused file outlive a
 * test, so the fixture resets them on both sides. Each file test follows the life of the program:
 * put a file in place, load it, perhaps edit the lists, save, then compare the file's bytes and
 * the recorded message boxes.
 */
#include "files/CoefRegModule.h"

#include "common/BinaryReader.h"
#include "common/Values.h"
#include "files/SystemModule.h"

#include "DamagedSettingsExpect.h"
#include "ReadOnlyFolder.h"
#include "RecordedMessageBoxes.h"
#include "TestBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using CoefRegModule::CoefRegEntry;
using CoefRegModule::CoefRegList;
using CoefRegModule::CoefRegLists;

namespace {

// A 16-bit little-endian length and the eight characters of the version, ten bytes in all; the
// offsets of 10 further down come from this.
constexpr char VersionHeader[] = "08 00 37 2E 30 33 2E 30 30 30"; // 8, "7.03.000"

// Joins pieces of hex text, so that an expected layout can be split where its fields end and share
// pieces such as VersionHeader.
QByteArray Hex(std::initializer_list<const char*> parts)
{
    QByteArray bytes;
    for (const char* part : parts)
        bytes += TestBytes::FromHex(part);
    return bytes;
}

// An entry of every sort in every list: double-byte texts, empty texts, the
// negative coefficients of the other series, a text of 30 bytes.
CoefRegLists VariedLists()
{
    CoefRegLists lists;
    lists[0].Entries = {{1.0, QStringLiteral("現場"), QStringLiteral("B")}, {0.9876, {}, {}}};
    // Texts are counted in bytes in the file: 15 double-byte characters and 30 single-byte ones
    // both give a length of 30.
    lists[1].Entries = {{999.9999, QString(15, QChar(u'計')), QString(30, QLatin1Char('T'))}};
    // lists[2] is left out on purpose of the filled ones: an empty list between two filled ones
    // must still take up its count of two bytes.
    lists[3].Entries = {{-1.5, QStringLiteral("ＡＢ測器"), QStringLiteral("OT-1")},
                        {0.0001, QStringLiteral("x"), QStringLiteral("y")},
                        {-999.9999, {}, QStringLiteral("型")}};
    return lists;
}

// The array order is the order of the lists in the file, so this mapping and the one in
// CurrentLists have to stay the same.
void SetLists(const CoefRegLists& lists)
{
    CoefRegModule::InclinoCoefList = lists[0];
    CoefRegModule::DistCoefList = lists[1];
    CoefRegModule::TiltCoefList = lists[2];
    CoefRegModule::OtherCoefList = lists[3];
}

// Returns copies, so a snapshot taken before a save or load does not follow later changes to the
// globals.
CoefRegLists CurrentLists()
{
    return {CoefRegModule::InclinoCoefList, CoefRegModule::DistCoefList, CoefRegModule::TiltCoefList,
            CoefRegModule::OtherCoefList};
}

} // namespace

// Pins the layout itself, not just that writing and reading agree: a change made alike in the
// writer and the reader would still fail here.
TEST(CoefRegistryBytesTest, TheEmptyRegistryAndTheExampleAreWrittenByteForByte)
{
    const std::optional<QByteArray> empty = CoefRegModule::CoefRegistryBytes({});
    ASSERT_TRUE(empty);
    // Each empty list is a 16-bit count of zero, so the size is 10 for the header plus 4 * 2 = 18.
    EXPECT_EQ(TestBytes::ToHex(*empty), TestBytes::ToHex(Hex({VersionHeader, "00 00 00 00 00 00 00 00"})));
    EXPECT_EQ(empty->size(), 18);

    CoefRegLists example;
    example[0].Entries = {{1.0, QStringLiteral("A"), QStringLiteral("B")}};
    const std::optional<QByteArray> bytes = CoefRegModule::CoefRegistryBytes(example);
    ASSERT_TRUE(bytes);
    // After the header come the count 1, the eight bytes of the double 1.0, then length and text
    // for "A" and for "B", then three zero counts: 10 + 2 + 8 + 3 + 3 + 6 = 32 bytes.
    EXPECT_EQ(TestBytes::ToHex(*bytes),
              TestBytes::ToHex(Hex({VersionHeader, "01 00 00 00 00 00 00 00 F0 3F 01 00 41 01 00 42 00 00 00 00 00 00"})));
    EXPECT_EQ(bytes->size(), 32);

    CoefRegLists read;
    QString error;
    ASSERT_TRUE(CoefRegModule::ReadCoefRegistryBytes(*bytes, read, &error)) << error.toStdString();
    ASSERT_EQ(read[0].Count(), 1);
    EXPECT_EQ(read[0].Entries[0].Coef, 1.0);
    EXPECT_EQ(read[0].Entries[0].Maker, QStringLiteral("A"));
    EXPECT_EQ(read[0].Entries[0].InstrType, QStringLiteral("B"));
    // The lists the example left empty must come back empty, which also shows that the reader
    // stayed in step after the entry.
    for (int list = 1; list < CoefRegModule::CoefListCount; ++list)
        EXPECT_EQ(read[size_t(list)].Count(), 0) << list;
}

TEST(CoefRegistryBytesTest, EveryKindOfEntryReadsBackFieldByField)
{
    const CoefRegLists written = VariedLists();
    const std::optional<QByteArray> bytes = CoefRegModule::CoefRegistryBytes(written);
    ASSERT_TRUE(bytes);
    // The first list as the file holds it: "現場" is two characters of two
    // bytes each; empty texts are their counts alone.
    EXPECT_TRUE(bytes->startsWith(Hex({VersionHeader, "02 00", "00 00 00 00 00 00 F0 3F 02 00 8C BB 8F EA 01 00 42"})))
        << TestBytes::ToHex(*bytes).toStdString();
    CoefRegLists read;
    ASSERT_TRUE(CoefRegModule::ReadCoefRegistryBytes(*bytes, read));
    for (size_t list = 0; list < read.size(); ++list) {
        // An ASSERT, because the loop below indexes both lists with the same i and would run past
        // the shorter one if the counts differed.
        ASSERT_EQ(read[list].Count(), written[list].Count()) << list;
        for (size_t i = 0; i < read[list].Entries.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "list " << list + 1 << " entry " << i);
            // Exact comparison of doubles is right here: the coefficient is stored as its eight
            // bytes, so 0.9876 or -999.9999 returns without rounding.
            EXPECT_EQ(read[list].Entries[i].Coef, written[list].Entries[i].Coef);
            EXPECT_EQ(read[list].Entries[i].Maker, written[list].Entries[i].Maker);
            EXPECT_EQ(read[list].Entries[i].InstrType, written[list].Entries[i].InstrType);
        }
    }
    // An entry's smallest size is 12 bytes: eight for the coefficient and two for each of the two
    // zero lengths.
    const QByteArray entryWithoutTexts = Hex({"9A 99 99 99 99 99 E9 3F 00 00 00 00"}); // 0.8, "", ""
    CoefRegLists blank;
    blank[2].Entries = {{0.8, {}, {}}};
    // The entry belongs to the third list, so two zero counts come before its count of 1 and one
    // zero count follows it.
    EXPECT_EQ(*CoefRegModule::CoefRegistryBytes(blank), Hex({VersionHeader, "00 00 00 00 01 00"}) + entryWithoutTexts +
                                                            Hex({"00 00"}));
}

// Files of older releases begin with the first count; the version header is
// recognised only as a count of 8 and a text of three parts at ".".
TEST(CoefRegistryBytesTest, TheVersionHeaderIsRecognisedOnlyByItsForm)
{
    // Thirteen bytes: eight for the coefficient, three for "A" with its length, two for the empty
    // text.
    const QByteArray oneA = Hex({"00 00 00 00 00 00 F0 3F 01 00 41 00 00"}); // 1.0, "A", ""
    // The hard case for recognition: a list of eight entries begins with the same 08 00 as the
    // header. The next eight bytes are then the double 1.0, which holds no "." and so is no
    // version text.
    QByteArray eightEntries = Hex({"08 00"});
    for (int i = 0; i < 8; ++i)
        eightEntries += oneA;
    struct Case {
        const char* label;
        QByteArray bytes;
        int headerFound;
        int firstListCount;
    };
    const Case cases[] = {
        {"older form, one entry", Hex({"01 00"}) + oneA + Hex({"00 00 00 00 00 00"}), 0, 1},
        {"older form, eight entries", eightEntries + Hex({"00 00 00 00 00 00"}), 0, 8},
        {"older version header", Hex({"08 00 36 2E 30 30 2E 30 30 31 01 00"}) + oneA + Hex({"00 00 00 00 00 00"}), 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        BinaryReader file(c.bytes);
        QString version;
        EXPECT_EQ(CoefRegModule::ReadCoefRegVersion(file, version), c.headerFound != 0);
        // A recognised header is consumed, 2 + 8 = 10 bytes. Otherwise the position must be back
        // at 0, since the bytes looked at are the first list's count and entries.
        EXPECT_EQ(file.Position(), c.headerFound ? 10 : 0);
        CoefRegLists read;
        QString error;
        ASSERT_TRUE(CoefRegModule::ReadCoefRegistryBytes(c.bytes, read, &error)) << error.toStdString();
        ASSERT_EQ(read[0].Count(), c.firstListCount);
        // The last entry is compared because a reader that had lost its place by a few bytes would
        // show it there at the latest.
        EXPECT_EQ(read[0].Entries.back(), (CoefRegEntry{1.0, QStringLiteral("A"), {}}));
    }
}

TEST(CoefRegistryBytesTest, DamagedCopiesEndInACleanErrorKeepingTheWholeEntriesBeforeTheDamage)
{
    const QByteArray valid = *CoefRegModule::CoefRegistryBytes(VariedLists());
    // A changed byte can still give a well-formed registry, for example another coefficient, so
    // for damaged copies in general the test asks just that the result and the error text agree.
    TestBytes::ForEachDamagedCopy(valid, 300, [&valid](const QByteArray& copy) {
        CoefRegLists read;
        QString error;
        const bool whole = CoefRegModule::ReadCoefRegistryBytes(copy, read, &error);
        EXPECT_EQ(whole, error.isEmpty());
        // A copy that is the beginning of the valid bytes must be refused wherever it was cut. The
        // empty copy is left out, because an empty file counts as loaded, as
        // AnEmptyFileHoldsNothingToLose shows.
        if (copy.size() < valid.size() && valid.startsWith(copy) && !copy.isEmpty()) {
            EXPECT_FALSE(whole) << "cut to " << copy.size() << " bytes";
        }
    });

    struct Case {
        const char* label;
        QByteArray bytes;
        // Entries expected in each list after the refusal. Reading keeps what was whole: with a
        // count of 2 and a second entry cut after 9 of its 13 bytes, one entry stays.
        std::array<int, 4> counts;
    };
    const QByteArray oneA = Hex({"00 00 00 00 00 00 F0 3F 01 00 41 00 00"});
    // A negative count does not end the reading: FF FF is -1, that list stays empty and the third
    // list still gets its entry, though the result is an error. The plain text fails by its
    // numbers: "Th" is a count of 26708, and after eight bytes for a coefficient " r" is a length
    // of 29216, far beyond the end.
    const Case cases[] = {
        {"cut in the second entry", Hex({VersionHeader, "02 00"}) + oneA + oneA.left(9), {1, 0, 0, 0}},
        {"a count beyond the file", Hex({VersionHeader, "FF 7F"}) + oneA, {1, 0, 0, 0}},
        {"a negative count", Hex({VersionHeader, "01 00"}) + oneA + Hex({"FF FF 01 00"}) + oneA + Hex({"00 00"}),
         {1, 0, 1, 0}},
        {"a negative text length", Hex({VersionHeader, "01 00 00 00 00 00 00 00 F0 3F FF FF"}), {0, 0, 0, 0}},
        {"bytes after the last list", Hex({VersionHeader, "00 00 00 00 00 00 00 00 00"}), {0, 0, 0, 0}},
        {"not a registry at all", QByteArray("This is no registry.\r\n"), {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CoefRegLists read;
        QString error;
        EXPECT_FALSE(CoefRegModule::ReadCoefRegistryBytes(c.bytes, read, &error));
        EXPECT_FALSE(error.isEmpty());
        for (size_t list = 0; list < read.size(); ++list)
            EXPECT_EQ(read[list].Count(), c.counts[list]) << "list " << list + 1;
    }
}

TEST(CoefRegistryBytesTest, AListTooLongForItsCountIsNotWritten)
{
    CoefRegLists lists;
    // One entry over the limit must be refused as a whole, since the count in front of the list
    // could not tell the truth. The same list cut back to exactly MaxCoefEntries is written, so
    // the limit itself is allowed.
    lists[1].Entries.resize(CoefRegModule::MaxCoefEntries + 1);
    QString error;
    EXPECT_FALSE(CoefRegModule::CoefRegistryBytes(lists, &error));
    EXPECT_FALSE(error.isEmpty());
    lists[1].Entries.resize(CoefRegModule::MaxCoefEntries);
    EXPECT_TRUE(CoefRegModule::CoefRegistryBytes(lists));
}

// The registry file in a temporary data folder, with message boxes recorded.
class CoefRegistryFileTest : public ::testing::Test {
protected:
    // The data root has to point at the temporary folder before any load or save, or the tests
    // would work on the registry of the real data folder.
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        SystemModule::SetDataRoot(temp.path());
        CoefRegModule::ClearCoefLists();
        startDirectory = QDir::currentPath();
    }
    void TearDown() override
    {
        // No lookup or write moves the process's current directory.
        EXPECT_EQ(QDir::currentPath(), startDirectory);
        CoefRegModule::ClearCoefLists();
        // A clean load leaves no refusal behind for the next test.
        QFile::remove(CoefRegModule::CoefRegistryPath());
        // With the file removed this load finds nothing to refuse. It has to run before the data
        // root is reset below, because the registry path must still lead into the temporary
        // folder.
        CoefRegModule::LoadCoefRegistry();
        SystemModule::SetDataRoot({});
    }

    // Opening with WriteOnly cuts an existing file to nothing first, so a shorter content leaves
    // no old tail. The file is closed when the object goes out of scope, before the module reads
    // it.
    static void PutFile(const QByteArray& bytes)
    {
        QFile file(CoefRegModule::CoefRegistryPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened gives the same empty array as an empty file, so the tests
    // compare with bytes that are not empty or with a size.
    static QByteArray FileBytes()
    {
        QFile file(CoefRegModule::CoefRegistryPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir temp;
    QString startDirectory;
    RecordedMessageBoxes boxes;
};

TEST_F(CoefRegistryFileTest, WithoutAFileTheListsAreEmptyAndTheEndWritesEighteenBytes)
{
    // The lists are filled first to show that loading without a file clears them and does not
    // merely leave them alone.
    SetLists(VariedLists());
    EXPECT_EQ(CoefRegModule::LoadCoefRegistry(), CoefRegModule::LoadCoefResult::NoFile);
    EXPECT_EQ(CurrentLists(), CoefRegLists{});
    EXPECT_EQ(CoefRegModule::SaveCoefRegistry(), CoefRegModule::SaveCoefResult::Saved);
    EXPECT_EQ(FileBytes(), Hex({VersionHeader, "00 00 00 00 00 00 00 00"}));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(CoefRegistryFileTest, AFileWithTheCurrentHeaderIsWrittenBackUnchangedAndAnOlderOneGainsTheHeader)
{
    const QByteArray current = *CoefRegModule::CoefRegistryBytes(VariedLists());
    PutFile(current);
    EXPECT_EQ(CoefRegModule::LoadCoefRegistry(), CoefRegModule::LoadCoefResult::Loaded);
    EXPECT_EQ(CurrentLists(), VariedLists());
    ASSERT_EQ(CoefRegModule::SaveCoefRegistry(), CoefRegModule::SaveCoefResult::Saved);
    EXPECT_EQ(FileBytes(), current);

    // Dropping the ten header bytes gives the older form, which begins at once with the first
    // count; saving must put the same ten bytes back in front and change nothing else.
    const QByteArray older = current.mid(10);
    PutFile(older);
    EXPECT_EQ(CoefRegModule::LoadCoefRegistry(), CoefRegModule::LoadCoefResult::Loaded);
    EXPECT_EQ(CurrentLists(), VariedLists());
    ASSERT_EQ(CoefRegModule::SaveCoefRegistry(), CoefRegModule::SaveCoefResult::Saved);
    EXPECT_EQ(FileBytes(), Hex({VersionHeader}) + older);
    EXPECT_TRUE(boxes.boxes.empty());
}

// The file holds what the user registered over the years: a copy that cannot
// be read whole is told about once and kept beside it, and from then on the
// registry is written again, edits included.
TEST_F(CoefRegistryFileTest, ADamagedFileIsToldOnceKeptAsABackupAndWrittenAgain)
{
    const QByteArray valid = *CoefRegModule::CoefRegistryBytes(VariedLists());
    struct Case {
        const char* label;
        QByteArray bytes;
        int inclinoEntries; // what the first list holds as read
    };
    // The last three bytes of the valid file are the two bytes of the final text and one byte of
    // its length, so the damage lies in the fourth list and the first still holds its 2 entries.
    const Case cases[] = {
        {"a cut record", valid.left(valid.size() - 3), 2},
        {"a count of -1", Hex({VersionHeader, "FF FF 00 00 00 00 00 00"}), 0},
        {"bytes after the last list", valid + QByteArray("xy"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The boxes are counted for each case by itself; the check for one box at the end of the
        // loop body then also proves that the save and the second load said nothing.
        boxes.boxes.clear();
        PutFile(c.bytes);
        EXPECT_EQ(CoefRegModule::LoadCoefRegistry(), CoefRegModule::LoadCoefResult::LoadedWithErrors);
        ExpectDamagedFileKeptAside(boxes.boxes, CoefRegModule::CoefRegistryPath(),
                                   QStringLiteral("補正係数の登録ファイル"), c.bytes);
        EXPECT_EQ(CoefRegModule::InclinoCoefList.Count(), c.inclinoEntries) << "the lists as read";

        // The end writes what was read with the user's edit; the next start is silent.
        CoefRegModule::TiltCoefList.Entries.push_back({2.5, {}, {}});
        const CoefRegLists edited = CurrentLists();
        EXPECT_EQ(CoefRegModule::SaveCoefRegistry(), CoefRegModule::SaveCoefResult::Saved);
        EXPECT_EQ(FileBytes(), *CoefRegModule::CoefRegistryBytes(edited));
        EXPECT_EQ(CoefRegModule::LoadCoefRegistry(), CoefRegModule::LoadCoefResult::Loaded);
        EXPECT_EQ(CurrentLists(), edited);
        EXPECT_EQ(boxes.boxes.size(), 1u);
    }
}

// Without room for the backup, the damaged file stays as it is: a lost edit is told.
TEST_F(CoefRegistryFileTest, ADamagedFileThatCannotBeKeptAsideIsNeverWrittenOver)
{
    const QByteArray valid = *CoefRegModule::CoefRegistryBytes(VariedLists());
    const QByteArray cut = valid.left(valid.size() - 3);
    PutFile(cut);
    // A folder under the backup's name cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(CoefRegModule::CoefRegistryPath() + QStringLiteral(".bak/x")));
    EXPECT_EQ(CoefRegModule::LoadCoefRegistry(), CoefRegModule::LoadCoefResult::LoadedWithErrors);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("今回は上書きしません")));
    EXPECT_EQ(CoefRegModule::InclinoCoefList, VariedLists()[0]);
    // Two of the three entries: the cut runs through the last one, and a damaged entry is dropped
    // whole.
    EXPECT_EQ(CoefRegModule::OtherCoefList.Count(), 2);

    // Unchanged: kept without a word; changed: kept, and the lost change told.
    EXPECT_EQ(CoefRegModule::SaveCoefRegistry(), CoefRegModule::SaveCoefResult::Refused);
    EXPECT_EQ(boxes.boxes.size(), 1u);
    // The refusal lasts for later saves too. What changes is whether the user hears of it: an
    // unchanged list loses nothing, an edited one does.
    CoefRegModule::TiltCoefList.Entries.push_back({2.5, {}, {}});
    EXPECT_EQ(CoefRegModule::SaveCoefRegistry(), CoefRegModule::SaveCoefResult::Refused);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_TRUE(boxes.boxes[1].text.contains(QStringLiteral("変更内容は保存されていません")));
    EXPECT_EQ(FileBytes(), cut);
}

TEST_F(CoefRegistryFileTest, AnEmptyFileHoldsNothingToLose)
{
    // Zero bytes are no damage: there is no error, no backup message, and the next save simply
    // writes the 18 bytes of an empty registry.
    PutFile({});
    EXPECT_EQ(CoefRegModule::LoadCoefRegistry(), CoefRegModule::LoadCoefResult::Loaded);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(CoefRegModule::SaveCoefRegistry(), CoefRegModule::SaveCoefResult::Saved);
    EXPECT_EQ(FileBytes().size(), 18);
}

TEST_F(CoefRegistryFileTest, AFileThatCannotBeWrittenIsToldAndTheOldOneStays)
{
    const QByteArray old = *CoefRegModule::CoefRegistryBytes({});
    PutFile(old);
    ASSERT_EQ(CoefRegModule::LoadCoefRegistry(), CoefRegModule::LoadCoefResult::Loaded);
    SetLists(VariedLists());
    {
        // Held in its own block so that the folder is writable again before the checks and
        // TearDown, which removes the registry file.
        ReadOnlyFolder folder(temp.path());
        if (!folder.Held())
            GTEST_SKIP() << "the folder cannot be made read-only here";
        EXPECT_EQ(CoefRegModule::SaveCoefRegistry(), CoefRegModule::SaveCoefResult::Failed);
    }
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(QStringLiteral("補正係数の登録ファイルを保存できませんでした。")));
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(FileBytes(), old);
    // A failed save must leave the lists in memory as they were, so that the user's entries are
    // still there for another try.
    EXPECT_EQ(CurrentLists(), VariedLists());
    // Listing hidden files as well shows that the failed save left no temporary file beside the
    // registry.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("CoefReg.ini")});
}
