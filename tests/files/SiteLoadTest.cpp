/*
 * Loads a site from real files on disk through FileModule::LoadGenbaData, and in one test through
 * LoadGraphFiles, and checks what ends up in the kind tables, the sheet list and the site notes. A
 * test lists names in OpenGenba.NameList, puts matching or spoiled files in the site folder,
 * loads, and then compares table rows, shown messages and the names still listed. An item that is
 * missing, foreign or unreadable is dropped with a message and the load goes on, while damaged
 * notes or a file that cannot be opened make it return false. Globals such as
 * FileModule::OpenedFromWorkFolder steer the load, so they are set before the call.
 */
#include "SiteFixture.h"

#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "files/SiteLoad.h"
#include "files/WorkFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using FakeKinds::Table;

class SiteLoadTest : public SiteFixture {};

TEST_F(SiteLoadTest, ReadsEveryListedItemAndRemembersWhereItCameFrom)
{
    AddItemOnDisk(KindWater, QStringLiteral("W-1"), "water");
    AddItemOnDisk(KindTilt, QStringLiteral("T-1"), "tilt");
    AddItemOnDisk(KindFlowMeter, QStringLiteral("F-1"), "flow");
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(Table(KindWater).size(), 1u);
    EXPECT_EQ(Table(KindWater)[0].payload, "water");
    // The path is built from the site folder, the listed name and the kind's extension, so W-1 of
    // KindWater becomes "/W-1.wat".
    EXPECT_EQ(Table(KindWater)[0].path, SiteFolder() + QStringLiteral("/W-1.wat"));
    EXPECT_EQ(Table(KindTilt)[0].payload, "tilt");
    EXPECT_EQ(Table(KindFlowMeter)[0].payload, "flow");
    // An ordinary open also creates the work folder, named after the site. Saves write there
    // first, so it has to exist once the load returns.
    EXPECT_EQ(FileModule::WorkFolderPath, SystemModule::AutoSaveFolder() + QLatin1Char('/') + siteName);
    EXPECT_TRUE(QDir(FileModule::WorkFolderPath).exists());
}

TEST_F(SiteLoadTest, AnItemIsKnownByItsListedNameWhateverItsFileHolds)
{
    OpenGenba.NameList[KindTilt].append(QStringLiteral("T-new"));
    // The file name agrees with the list but the name stored inside is T-old, as in a file copied
    // or renamed by hand. The stored name must lose, or lookups by the listed name would miss the
    // row.
    WriteFile(SiteFolder() + QStringLiteral("/T-new.tlt"), ItemFile(KindTilt, QStringLiteral("T-old"), "t"));
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    EXPECT_EQ(Table(KindTilt)[0].name, QStringLiteral("T-new"));
    // Find returns a zero-based slot, so 0 is the first row.
    EXPECT_EQ(KindRegistry::Find(KindTilt)->Find(QStringLiteral("T-new"), false), 0);
}

TEST_F(SiteLoadTest, WeatherKindsShareOneTableInTheirBlocks)
{
    AddItemOnDisk(KindRain, QStringLiteral("R1"), "r1");
    AddItemOnDisk(KindRain, QStringLiteral("R2"), "r2");
    AddItemOnDisk(KindSnow, QStringLiteral("S1"), "s1");
    AddItemOnDisk(KindMeltSnow, QStringLiteral("M1"), "m1");
    AddItemOnDisk(KindTemperat, QStringLiteral("T1"), "t1");
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // Table(KindRain) reaches the table shared by all four weather kinds: 2 rain, 1 snow, 1 melted
    // snow and 1 temperature item make 5 rows.
    const auto& weather = Table(KindRain);
    ASSERT_EQ(weather.size(), 5u);
    // Rows follow the kinds block by block, and within a block the order of the name list, so the
    // snow item sits at row 2, right after both rain items.
    const QByteArray expected[] = {"r1", "r2", "s1", "m1", "t1"};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(weather[i].payload, expected[i]) << i;
}

TEST_F(SiteLoadTest, WithoutWeatherItemsTheWeatherTableIsNotTouched)
{
    Table(KindRain).resize(3); // left from an earlier site
    AddItemOnDisk(KindWater, QStringLiteral("W-1"), "w");
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // With no weather name listed, the shared table is neither cleared nor resized. Its size alone
    // therefore does not tell how many weather items the open site has.
    EXPECT_EQ(Table(KindRain).size(), 3u);
}

TEST_F(SiteLoadTest, AMissingItemIsDroppedAndTheNextOneTakesItsPlace)
{
    // W-0 is listed first but has no file. Once it is dropped, W-1 moves from list position 1 to 0
    // and must also fill table row 0, because list and table have to stay in step.
    OpenGenba.NameList[KindWater].append(QStringLiteral("W-0"));
    AddItemOnDisk(KindWater, QStringLiteral("W-1"), "second");
    // Taken before the load to show that releasing an item changes the name list in memory and
    // does not rewrite the site file.
    const QByteArray siteFileBefore = ReadFile(SiteFolder() + QLatin1Char('/') + siteName + QStringLiteral(".gen"));
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("孔内水位「 W-0 」が見つかりませんでした。\r現場ファイルから解放します。"));
    EXPECT_EQ(OpenGenba.NameList[KindWater], QStringList{QStringLiteral("W-1")});
    EXPECT_EQ(Table(KindWater)[0].payload, "second");
    EXPECT_EQ(ReadFile(SiteFolder() + QLatin1Char('/') + siteName + QStringLiteral(".gen")), siteFileBefore);
}

TEST_F(SiteLoadTest, ForeignNewerAndDamagedFilesAreDroppedWithTheirMessagesAndLeftAlone)
{
    const QString folder = SiteFolder() + QLatin1Char('/');
    OpenGenba.NameList[KindExpand] = QStringList{QStringLiteral("foreign"), QStringLiteral("newer"),
                                                  QStringLiteral("cut"), QStringLiteral("good")};
    // A tilt file under the .exp extension: it is well formed, but its signature belongs to
    // another kind.
    const QByteArray foreign = ItemFile(KindTilt, QStringLiteral("foreign"), "x");
    const QByteArray newer = ItemFile(KindExpand, QStringLiteral("newer"), "x", 0, QStringLiteral("9.99.999"));
    // Sixty bytes reach past the version text, which ends at byte 52, so the signature and version
    // checks pass and the failure comes from the body.
    const QByteArray cut = ItemFile(KindExpand, QStringLiteral("cut"), "0123456789").left(60);
    WriteFile(folder + QStringLiteral("foreign.exp"), foreign);
    WriteFile(folder + QStringLiteral("newer.exp"), newer);
    WriteFile(folder + QStringLiteral("cut.exp"), cut);
    WriteFile(folder + QStringLiteral("good.exp"), ItemFile(KindExpand, QStringLiteral("good"), "ok"));

    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // One message for each rejected file, in list order. The texts are compared exactly, including
    // the lone \r in the first two and the \r\n in the third.
    const QStringList expected = {
        QStringLiteral("foreignは地盤伸縮計ファイルではありませんでした。\r現場ファイルから解放します。"),
        QStringLiteral("｢newer｣ 地盤伸縮計ファイルのファイル形式が違います。\r現場ファイルから解放します。"),
        QStringLiteral("地盤伸縮計「 cut 」の読み込みに失敗しました。\r\n現場ファイルから解放します。"),
    };
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(OpenGenba.NameList[KindExpand], QStringList{QStringLiteral("good")});
    // Three rejected names before it leave no gap: "good" is fourth in the list and still lands in
    // row 0.
    EXPECT_EQ(Table(KindExpand)[0].payload, "ok");
    EXPECT_EQ(ReadFile(folder + QStringLiteral("foreign.exp")), foreign);
    EXPECT_EQ(ReadFile(folder + QStringLiteral("newer.exp")), newer);
    EXPECT_EQ(ReadFile(folder + QStringLiteral("cut.exp")), cut);
}

TEST_F(SiteLoadTest, AnItemTooLargeForMemoryIsDroppedLikeAnUnreadableOne)
{
    // This payload makes the fake kind's read fail as if memory had run out. The load must turn
    // that into the ordinary read-failure message and go on with the next item.
    AddItemOnDisk(KindExpand, QStringLiteral("huge"), "EXHAUST-MEMORY");
    AddItemOnDisk(KindExpand, QStringLiteral("good"), "ok");
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    EXPECT_EQ(messages, QStringList{QStringLiteral("地盤伸縮計「 huge 」の読み込みに失敗しました。\r\n現場ファイルから解放します。")});
    EXPECT_EQ(OpenGenba.NameList[KindExpand], QStringList{QStringLiteral("good")});
    EXPECT_EQ(Table(KindExpand)[0].payload, "ok");
}

TEST_F(SiteLoadTest, MessagesOfTheLaterKindsJoinTheirLinesWithCrLf)
{
    OpenGenba.NameList[KindClinoPole].append(QStringLiteral("C-1"));
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // The same sentence for KindWater has a lone \r between its lines. The two forms differ by
    // kind and are compared exactly, so merging them into one text would break a test.
    EXPECT_EQ(messages, QStringList{QStringLiteral("クリノポール「 C-1 」が見つかりませんでした。\r\n現場ファイルから解放します。")});
}

TEST_F(SiteLoadTest, AMissingReferencedItemIsReportedByItsFullPath)
{
    const QString other = temp.filePath(QStringLiteral("other/南"));
    ASSERT_TRUE(QDir().mkpath(other));
    // A reference is written as the item name in angle brackets, a space and the folder of the
    // other site. "<B-1> " followed by a folder therefore points at B-1.wat in that folder.
    const QString name = QStringLiteral("<B-1> ") + other;
    OpenGenba.NameList[KindWater].append(name);
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // The message shows the resolved path instead of the reference, so the user can see which
    // folder was searched.
    EXPECT_EQ(messages, QStringList{QStringLiteral("孔内水位「 ") + other + QStringLiteral("/B-1.wat 」が見つかりませんでした。\r現場ファイルから解放します。")});
    EXPECT_EQ(OpenGenba.Count(KindWater), 0);
}

TEST_F(SiteLoadTest, AReferencedItemIsReadFromTheOtherSiteUnderItsReferenceName)
{
    const QString other = temp.filePath(QStringLiteral("other/南"));
    ASSERT_TRUE(QDir().mkpath(other));
    WriteFile(other + QStringLiteral("/B-1.tlt"), ItemFile(KindTilt, QStringLiteral("B-1"), "theirs"));
    const QString name = QStringLiteral("<B-1> ") + other;
    OpenGenba.NameList[KindTilt].append(name);
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    EXPECT_TRUE(messages.isEmpty());
    // The row keeps the whole reference as its name although the file calls itself B-1. An item
    // B-1 of this site would thus have a different name.
    EXPECT_EQ(Table(KindTilt)[0].name, name);
    EXPECT_EQ(Table(KindTilt)[0].path, other + QStringLiteral("/B-1.tlt"));
}

TEST_F(SiteLoadTest, DepthInstrumentsAndTheirBoreholeWaterLevels)
{
    // A missing inclinometer takes its water level along.
    AddItemOnDisk(KindWater, QStringLiteral("B-1"), "w1");
    OpenGenba.NameList[KindInclino].append(QStringLiteral("B-1"));
    // A pipe strain gauge that says it has a water level but has none is dropped.
    AddItemOnDisk(KindDist, QStringLiteral("P-1"), "p", 1);
    // A multi-layer gauge whose body fails keeps its water level.
    AddItemOnDisk(KindWater, QStringLiteral("S-1"), "w2");
    OpenGenba.NameList[KindStratum].append(QStringLiteral("S-1"));
    // The cut at 56 bytes leaves the signature and version whole and breaks the body. The file is
    // recognised as the right kind and fails only while its contents are read.
    WriteFile(SiteFolder() + QStringLiteral("/S-1.sta"), ItemFile(KindStratum, QStringLiteral("S-1"), "s").left(56));

    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // Three messages for three instruments. The water level B-1, which goes with its missing
    // inclinometer, gets no message of its own.
    const QStringList expected = {
        QStringLiteral("孔内傾斜計「 B-1 」が見つかりませんでした。\r現場ファイルから解放します。"),
        QStringLiteral("P-1に対応する孔内水位ファイルがありません。現場ファイルから解放します。"),
        QStringLiteral("多層移動量計「S-1」の読み込みに失敗しました。\r\n現場ファイルから解放します。"),
    };
    EXPECT_EQ(messages, expected);
    // B-1 is gone although its water file was readable, while S-1 stays although its instrument
    // was dropped: a missing instrument file and a failed body are treated differently.
    EXPECT_EQ(OpenGenba.NameList[KindWater], QStringList{QStringLiteral("S-1")});
    // Counts cannot be negative, so a sum of 0 means that each of the three lists is empty.
    EXPECT_EQ(OpenGenba.Count(KindInclino) + OpenGenba.Count(KindDist) + OpenGenba.Count(KindStratum), 0);
}

TEST_F(SiteLoadTest, NamesFromTheSiteFileNeverLeadOutOfTheSiteFolder)
{
    // A readable water file one level above the site folder, where "../secret" would lead if the
    // name were simply joined to the folder.
    const QString outside = temp.filePath(QStringLiteral("sites/secret.wat"));
    WriteFile(outside, ItemFile(KindWater, QStringLiteral("secret"), "not yours"));
    // A parent step, a subfolder, the bare parent and an empty name: each must be refused as an
    // item name and reported, hence four messages below.
    for (const QString& name : {QStringLiteral("../secret"), QStringLiteral("a/b"), QStringLiteral(".."),
                               QStringLiteral("")})
        OpenGenba.NameList[KindWater].append(name);
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    EXPECT_EQ(messages.size(), 4);
    EXPECT_EQ(OpenGenba.Count(KindWater), 0);
    // Zero read calls show that the names are refused before a file is read, not that its contents
    // are thrown away afterwards.
    EXPECT_EQ(FakeKinds::Data().readCalls, 0);
}

TEST_F(SiteLoadTest, AKindNotBuiltYetKeepsItsNamesAndFiles)
{
    // An empty descriptor has no operations to call. The load must pass over such a kind instead
    // of treating its items as missing, since dropping the names would lose them at the next save.
    KindRegistry::Register(KindOther, KindDescriptor{});
    AddItemOnDisk(KindOther, QStringLiteral("O-1"), "other");
    // This plan has no file on disk at all, and its name still has to stay without a message.
    OpenGenba.NameList[KindPlane].append(QStringLiteral("平面図1"));
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(OpenGenba.NameList[KindOther], QStringList{QStringLiteral("O-1")});
    EXPECT_EQ(OpenGenba.NameList[KindPlane], QStringList{QStringLiteral("平面図1")});
}

TEST_F(SiteLoadTest, AFileThatCannotBeOpenedFailsTheWholeLoad)
{
    OpenGenba.NameList[KindWater].append(QStringLiteral("W-1"));
    // A folder with the item's file name passes a check for existence but cannot be opened as a
    // file. That separates this case from a missing item, which is merely dropped.
    ASSERT_TRUE(QDir().mkpath(SiteFolder() + QStringLiteral("/W-1.wat"))); // exists, but no file to open
    AddItemOnDisk(KindTilt, QStringLiteral("T-1"), "t");
    EXPECT_FALSE(FileModule::LoadGenbaData(siteName));
    EXPECT_EQ(messages, QStringList{QStringLiteral("現場の読み込みに失敗しました。")});
    // Water comes before tilt in the load order, so a tilt table that is still empty shows the
    // load stopped at the failure.
    EXPECT_TRUE(Table(KindTilt).empty()) << "the kinds after the failure are not read";
}

TEST_F(SiteLoadTest, TakenOverWorkFolderCopiesAreReadInsteadOfTheSiteFolders)
{
    AddItemOnDisk(KindWater, QStringLiteral("W-1"), "site copy");
    const QString work = SystemModule::AutoSaveFolder() + QLatin1Char('/') + siteName;
    ASSERT_TRUE(QDir().mkpath(work));
    WriteFile(work + QStringLiteral("/W-1.wat"), ItemFile(KindWater, QStringLiteral("W-1"), "newer work copy"));
    // Both folders now hold a W-1.wat with different contents. This flag makes the load prefer the
    // copy in the work folder, and it has to be set before the call.
    FileModule::OpenedFromWorkFolder = true;
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    EXPECT_EQ(Table(KindWater)[0].payload, "newer work copy");
    EXPECT_EQ(Table(KindWater)[0].path, work + QStringLiteral("/W-1.wat"));
    // The work copy has not reached the site folder yet, so the site must count as changed or
    // closing it could lose those edits.
    EXPECT_TRUE(OpenGenba.Changed);
}

// The work folder then holds the only copy of the auto-saved changes.
TEST_F(SiteLoadTest, AFailedTakeOverKeepsTheWorkFolderThroughTheRelease)
{
    const QString work = SystemModule::AutoSaveFolder() + QLatin1Char('/') + siteName;
    ASSERT_TRUE(QDir().mkpath(work));
    WriteFile(work + QStringLiteral("/W-1.wat"), ItemFile(KindWater, QStringLiteral("W-1"), "auto-saved"));
    OpenGenba.NameList[KindWater].append(QStringLiteral("W-1"));
    // Damaged notes stop the load, which gives a take-over that fails while the work folder still
    // holds W-1.wat.
    WriteFile(SiteFolder() + QStringLiteral("/Rireki.rec"), "damaged");
    FileModule::OpenedFromWorkFolder = true;
    ASSERT_FALSE(FileModule::LoadGenbaData(siteName));
    // After a failed take-over this call must leave the folder alone.
    FileModule::RemoveWorkFolder();
    EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("/W-1.wat")));

    // An ordinary open that fails removes its (emptied) work folder as before.
    FileModule::OpenedFromWorkFolder = false;
    QFile::remove(work + QStringLiteral("/W-1.wat"));
    // The damaged notes are still in place, so this load fails as well. With the flag off,
    // RemoveWorkFolder deletes the folder this time.
    ASSERT_FALSE(FileModule::LoadGenbaData(siteName));
    FileModule::RemoveWorkFolder();
    EXPECT_FALSE(QFileInfo::exists(work));
}

TEST_F(SiteLoadTest, SiteNotesAreReadOrEmptiedAndADamagedNotesFileStopsTheLoad)
{
    // A note left in memory from another site. Loading a site without a notes file has to clear
    // it, or it would be saved into the wrong site.
    RecInfoModule::RirekiItems = {RirekiItem{45000.5, QStringLiteral("観測"), QStringLiteral("前の現場")}};
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    EXPECT_EQ(RecInfoModule::RirekiCount(), 0) << "no notes file: no notes";

    RecInfoModule::RirekiItems = {RirekiItem{45000.5, QStringLiteral("観測"), QStringLiteral("記事")}};
    QByteArray notes = RecInfoModule::RirekiFileBytes(QStringLiteral("7.03.000"));
    // The signature takes 12 bytes from offset 33. The replacement has the same length, so the
    // fields after it keep their places.
    notes.replace(33, 12, "Water_______"); // another signature is read all the same
    WriteFile(SiteFolder() + QStringLiteral("/Rireki.rec"), notes);
    // The bytes were built from the items in memory, so these are cleared first; the note found
    // after the load can then come only from the file.
    RecInfoModule::ClearRireki();
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    ASSERT_EQ(RecInfoModule::RirekiCount(), 1);
    EXPECT_EQ(RecInfoModule::RirekiItems[0].Article, QStringLiteral("記事"));

    // Three bytes short, the file ends inside its data. Unlike an unreadable item, this is not
    // dropped: the whole load fails.
    WriteFile(SiteFolder() + QStringLiteral("/Rireki.rec"), notes.left(notes.size() - 3));
    messages.clear();
    EXPECT_FALSE(FileModule::LoadGenbaData(siteName));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("現場の読み込みに失敗しました。")));
}

TEST_F(SiteLoadTest, GraphSheetsMissingOrForeignAreDropped)
{
    OpenGenba.NameList[KindGraph] = QStringList{QStringLiteral("無い"), QStringLiteral("違う")};
    // A water file under the .grf extension, so the second sheet is found but refused by its
    // signature. The first has no file at all.
    WriteFile(SiteFolder() + QStringLiteral("/違う.grf"), ItemFile(KindWater, QStringLiteral("x"), "x"));
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    const QStringList expected = {
        QStringLiteral("グラフ「 無い 」が見つかりませんでした。\r現場ファイルから解放します。"),
        QStringLiteral("違うはグラフのファイルではありませんでした。\r現場ファイルから解放します。"),
    };
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(OpenGenba.Count(KindGraph), 0);
    // No sheet object is left behind for a dropped name; the sheet list and the name list must
    // stay the same length.
    EXPECT_EQ(ProgramSheets::Current().count(), 0);
}

// A sheet file as a save writes it, holding this caption and remark.
QByteArray SheetFile(const QString& caption, const QString& remark)
{
    CDrawInfo sheet;
    sheet.Caption = caption;
    sheet.Remark = remark;
    BinaryWriter writer;
    // The header goes first and names the same version the body is written in. The Draw signature
    // marks the file as a graph sheet.
    FileModule::WriteFileHeader(writer, QString::fromLatin1(CDrawInfo::CurrentVersion),
                                QString::fromLatin1(DataFileSignature::Draw));
    sheet.FileSave(writer, 0, QString::fromLatin1(CDrawInfo::CurrentVersion));
    return writer.TakeData();
}

// B.grf is a copy of A.grf: each listed sheet keeps its own name and file,
// whether its body is read at once or on first use.
TEST_F(SiteLoadTest, ASheetIsKnownByItsListedNameWhateverItsFileHolds)
{
    const QByteArray copied = SheetFile(QStringLiteral("A"), QStringLiteral("Aの備考"));
    for (const QString& name : {QStringLiteral("A"), QStringLiteral("B")})
        WriteFile(SiteFolder() + QLatin1Char('/') + name + QStringLiteral(".grf"), copied);
    for (const bool onDemand : {false, true}) {
        SCOPED_TRACE(onDemand);
        // The switch is static and shared by all sheets, so it is set before loading and put back
        // to false at the end for the tests that follow.
        CDrawInfo::UseLazyLoading = onDemand;
        // A fresh sheet list for each pass; otherwise the second pass would add its two sheets to
        // those of the first.
        ProgramSheets::Replace();
        OpenGenba.NameList[KindGraph] = QStringList{QStringLiteral("A"), QStringLiteral("B")};
        ASSERT_TRUE(FileModule::LoadGraphFiles(SiteFolder() + QLatin1Char('/')));
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        ColDrawInfo& sheets = ProgramSheets::Current();
        ASSERT_EQ(sheets.count(), 2);
        for (int32_t position = 1; position <= 2; ++position) {
            // Sheet positions count from 1 and the name list from 0, so position 2 goes with list
            // entry 1.
            const QString name = OpenGenba.NameList[KindGraph].at(position - 1);
            SCOPED_TRACE(name.toStdString());
            // Passing true also has the body read, which with loading on demand happens only here.
            // The body of B.grf carries the caption A, so the listed name has to survive this late
            // read too.
            ASSERT_EQ(sheets.GetIdFromName(name, true), position) << "the body is read under the listed name";
            const CDrawInfo& sheet = *sheets.Item(position);
            EXPECT_TRUE(sheet.bLoad);
            EXPECT_EQ(sheet.Caption, name);
            // The remark exists only in the file's body, so finding it proves the body was really
            // read.
            EXPECT_EQ(sheet.Remark, QStringLiteral("Aの備考"));
            EXPECT_EQ(sheet.sPath, SiteFolder() + QLatin1Char('/') + name + QStringLiteral(".grf"));
        }
    }
    CDrawInfo::UseLazyLoading = false;
}

} // namespace
