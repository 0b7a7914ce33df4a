/*
 * Changes a loaded site in memory, saves it with FileModule::SaveGenbaData or SaveGenba, and
 * checks which files appear in which folder and which flags are cleared. A normal save has two
 * stages: unsaved items, the notes and the site file are written to the work folder, and they are
 * committed to the site folder only when the writing succeeded. FileModule::AutoSaving ends the
 * save after the first stage, and FileModule::SaveFormatCode sends the files to an older-version
 * folder or to a new site's folder instead. Both are globals, so a test that sets them puts them
 * back. A load comes before each save because it sets up the work folder path.
 */
#include "RecordedMessageBoxes.h"
#include "SiteFixture.h"

#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "files/GenbaModule.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/WorkFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

using FakeKinds::Table;

class SiteSaveTest : public SiteFixture {
protected:
    // An open site with one item of `kind`, changed in memory.
    void OpenWithChangedItem(int kind, const QString& name, const QByteArray& payload)
    {
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
        const KindDescriptor* kindOps = KindRegistry::Find(kind);
        // New adds the item behind those just loaded: with one water item already on disk, the new
        // one gets slot 1.
        const int32_t slot = kindOps->New(name);
        Table(kind)[size_t(slot)].payload = payload;
        // The row's flag decides whether this item's file is written, while OpenGenba.Changed
        // speaks for the site as a whole. An edit sets both.
        Table(kind)[size_t(slot)].unsaved = true;
        OpenGenba.Changed = true;
    }

    QStringList FilesIn(const QString& folder) const
    {
        // Hidden files are included so that a leftover temporary, whose name starts with a dot,
        // shows up. Sorting by name gives a fixed order for comparing whole lists.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Reads the path at each call because LoadGenbaData sets it, so it is of use only after a
    // load.
    QString Work() const { return FileModule::WorkFolderPath; }
};

TEST_F(SiteSaveTest, ASiteWithNoItemsWritesItsSiteFileAndNotesAndCommitsThem)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    OpenGenba.Changed = true;
    const auto result = FileModule::SaveGenbaData();
    ASSERT_TRUE(result.ok) << result.failures.join(',').toStdString();
    const QStringList expected = {QStringLiteral("Rireki.rec"), siteName + QStringLiteral(".gen")};
    // The same two files are in both folders: a commit leaves the work folder's copies in place.
    EXPECT_EQ(FilesIn(Work()), expected);
    EXPECT_EQ(FilesIn(SiteFolder()), expected);
    EXPECT_FALSE(OpenGenba.Changed);
    // The notes file is written even with no notes to hold, and then has a fixed size of 55 bytes.
    EXPECT_EQ(ReadFile(SiteFolder() + QStringLiteral("/Rireki.rec")).size(), 55);
}

TEST_F(SiteSaveTest, OnlyUnsavedItemsAreWrittenAndSavedFilesStayUntouched)
{
    AddItemOnDisk(KindWater, QStringLiteral("W-old"), "as loaded");
    // Read before the save, so the comparison below shows that the file of an unchanged item stays
    // the same byte for byte.
    const QByteArray before = ReadFile(SiteFolder() + QStringLiteral("/W-old.wat"));
    OpenWithChangedItem(KindWater, QStringLiteral("W-new"), "typed today");
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    // No work copy of W-old means the save skipped it by its flag, instead of rewriting it with
    // equal contents.
    EXPECT_FALSE(QFileInfo::exists(Work() + QStringLiteral("/W-old.wat")));
    EXPECT_EQ(ReadFile(SiteFolder() + QStringLiteral("/W-old.wat")), before);
    EXPECT_EQ(ReadFile(SiteFolder() + QStringLiteral("/W-new.wat")),
              ItemFile(KindWater, QStringLiteral("W-new"), "typed today"));
    EXPECT_FALSE(Table(KindWater)[1].unsaved);
    // After a save the row's path points at the work folder copy, not at the committed file in the
    // site folder.
    EXPECT_EQ(Table(KindWater)[1].path, Work() + QStringLiteral("/W-new.wat"));
}

TEST_F(SiteSaveTest, AnAutoSaveWritesOnlyIntoTheWorkFolderAndKeepsTheSiteChanged)
{
    OpenWithChangedItem(KindTilt, QStringLiteral("T-1"), "tilt");
    FileModule::AutoSaving = true;
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    FileModule::AutoSaving = false;
    EXPECT_TRUE(QFileInfo::exists(Work() + QStringLiteral("/T-1.tlt")));
    EXPECT_FALSE(QFileInfo::exists(SiteFolder() + QStringLiteral("/T-1.tlt")));
    // The item is on disk by now, but not in the site folder, so the site must still count as
    // changed.
    EXPECT_TRUE(OpenGenba.Changed);
    // The next normal save brings the auto-saved file into the site folder.
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    // Nothing was edited between the two saves. The change made before the auto-save must be
    // enough to bring the file into the site folder.
    EXPECT_TRUE(QFileInfo::exists(SiteFolder() + QStringLiteral("/T-1.tlt")));
}

TEST_F(SiteSaveTest, OlderFormatsLandInTheirOwnFoldersAndSaveNothingOfTheSite)
{
    OpenWithChangedItem(KindWater, QStringLiteral("W-1"), "w");
    const KindDescriptor* clino = KindRegistry::Find(KindClinoPole);
    // The second kind is there for contrast: none of the six older formats takes it, so no .cln
    // file may appear in their folders.
    Table(KindClinoPole)[size_t(clino->New(QStringLiteral("C-1")))].unsaved = true;
    for (int32_t code = 1; code <= 6; ++code) {
        SCOPED_TRACE(code);
        FileModule::SaveFormatCode = code;
        const QString folder = SystemModule::OldVersionFolder(code) + QLatin1Char('/') + siteName;
        // The target folder is created before the save, as in the other tests that save outside
        // the normal folders.
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(FileModule::SaveGenbaData().ok);
        const QByteArray water = ReadFile(folder + QStringLiteral("/W-1.wat"));
        // The version text fills 8 bytes from offset 45 of the file and must name the older format
        // chosen by the code.
        EXPECT_EQ(water.mid(45, 8), SystemModule::SaveFormatVersionText(code).toLatin1());
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/C-1.cln")));
        // Because the flag stays set, each round of the loop finds W-1 still to be written.
        // Clearing it would also make the next normal save skip the item and lose the edit.
        EXPECT_TRUE(Table(KindWater)[0].unsaved) << "an older-format copy does not save the item";
        EXPECT_TRUE(OpenGenba.Changed);
    }
    FileModule::SaveFormatCode = 0;
    EXPECT_FALSE(QFileInfo::exists(SiteFolder() + QStringLiteral("/W-1.wat")));
    EXPECT_FALSE(QFileInfo::exists(Work() + QStringLiteral("/W-1.wat")));
}

TEST_F(SiteSaveTest, ReferencedItemsAreNeverWritten)
{
    const QString other = temp.filePath(QStringLiteral("other/南"));
    ASSERT_TRUE(QDir().mkpath(other));
    const QByteArray theirs = ItemFile(KindWater, QStringLiteral("B-1"), "theirs");
    WriteFile(other + QStringLiteral("/B-1.wat"), theirs);
    OpenGenba.NameList[KindWater].append(QStringLiteral("<B-1> ") + other);
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // Flags the referenced item too. Without this it would be skipped merely as unchanged, and the
    // test would show nothing about references.
    FileModule::MarkAllChanged();
    // Covers a normal save, an older format and a save under a new name, each of which picks its
    // target folder in its own way.
    for (int32_t code : {0, 6, 999}) {
        FileModule::SaveFormatCode = code;
        if (code == 999) {
            FileModule::SaveAsOldName = siteName;
            FileModule::SaveAsNewName = QStringLiteral("別名");
        }
        // The target depends on the format code and the save-as names, so it is asked for only
        // after these are set.
        ASSERT_TRUE(QDir().mkpath(FileModule::SaveTargetFolder()));
        ASSERT_TRUE(FileModule::SaveGenbaData().ok);
        EXPECT_EQ(FilesIn(FileModule::SaveTargetFolder()).filter(QStringLiteral(".wat")), QStringList{});
    }
    FileModule::SaveFormatCode = 0;
    EXPECT_EQ(ReadFile(other + QStringLiteral("/B-1.wat")), theirs);
}

TEST_F(SiteSaveTest, AFailedWriteCommitsNothingAndKeepsEverythingToTryAgain)
{
    AddItemOnDisk(KindWater, QStringLiteral("W-1"), "old");
    const QByteArray before = ReadFile(SiteFolder() + QStringLiteral("/W-1.wat"));
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // This payload makes the fake kind's write fail, so the failure falls in the first stage,
    // before the commit.
    Table(KindWater)[0].payload = "FAIL-WRITE";
    Table(KindWater)[0].unsaved = true;
    const KindDescriptor* tilt = KindRegistry::Find(KindTilt);
    // A second item that can be written. It shows that the save goes on past the failure, and yet
    // commits neither item.
    Table(KindTilt)[size_t(tilt->New(QStringLiteral("T-1")))].unsaved = true;
    OpenGenba.Changed = true;

    const auto result = FileModule::SaveGenbaData();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failures, QStringList{QStringLiteral("W-1.wat")});
    // Flag and changed mark stay set, so the next save tries W-1 again.
    EXPECT_TRUE(Table(KindWater)[0].unsaved);
    EXPECT_TRUE(OpenGenba.Changed);
    EXPECT_EQ(ReadFile(SiteFolder() + QStringLiteral("/W-1.wat")), before);
    EXPECT_FALSE(QFileInfo::exists(SiteFolder() + QStringLiteral("/T-1.tlt"))) << "nothing is committed";
    EXPECT_TRUE(QFileInfo::exists(Work() + QStringLiteral("/T-1.tlt"))) << "the work folder keeps what was written";

    // The payload is unchanged, so the second attempt fails in the same way. SaveGenba turns the
    // failure list into a message with the file name on its own line.
    EXPECT_FALSE(FileModule::SaveGenba());
    EXPECT_EQ(messages.last(), QStringLiteral("保存に失敗しました。\r\nW-1.wat"));
}

TEST_F(SiteSaveTest, AnItemWhoseFileCannotTakeItsPlaceStaysUnsavedAndTheOthersAreSaved)
{
    OpenWithChangedItem(KindWater, QStringLiteral("W-1"), "water");
    const int32_t tilt = KindRegistry::Find(KindTilt)->New(QStringLiteral("T-1"));
    Table(KindTilt)[size_t(tilt)].unsaved = true;
    // The failure comes when the finished file should take its final name, not while its contents
    // are written.
    ASSERT_TRUE(QDir().mkpath(Work() + QStringLiteral("/W-1.wat"))); // nothing can replace a folder

    const auto result = FileModule::SaveGenbaData();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failures, QStringList{QStringLiteral("W-1.wat")});
    EXPECT_TRUE(Table(KindWater)[0].unsaved);
    // Flags are cleared item by item: T-1 reached its place in the work folder and counts as
    // written, although the save as a whole reports failure.
    EXPECT_FALSE(Table(KindTilt)[size_t(tilt)].unsaved);
    EXPECT_TRUE(OpenGenba.Changed);
    EXPECT_TRUE(QFileInfo::exists(Work() + QStringLiteral("/T-1.tlt")));
    for (const QString& name : FilesIn(Work()))
        EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << "a temporary is left: " << name.toStdString();
}

TEST_F(SiteSaveTest, ASaveCannotStartWhileAnotherRuns)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    bool innerRan = false;
    // Starts as true so that the check below can pass only if the inner call really ran and was
    // refused.
    bool innerOk = true;
    FileModule::SaveProgressHook = [&](int) {
        // The hook can be called many times during one save; the flag limits the test to a single
        // inner attempt.
        if (!innerRan) {
            innerRan = true;
            innerOk = FileModule::SaveGenbaData().ok;
        }
    };
    EXPECT_TRUE(FileModule::SaveGenbaData().ok);
    // The hook holds references to local variables of this test, so it is removed before they go
    // out of scope.
    FileModule::SaveProgressHook = {};
    EXPECT_TRUE(innerRan);
    EXPECT_FALSE(innerOk);
    // The refused inner call must not leave the saving state set, nor may the outer one, or later
    // saves would be refused.
    EXPECT_FALSE(FileModule::IsSaving());
}

TEST_F(SiteSaveTest, SaveAsWritesEverythingAndNoOlderWorkCopyOverwritesIt)
{
    AddItemOnDisk(KindWater, QStringLiteral("W-1"), "v1");
    KindRegistry::Register(KindOther, KindDescriptor{}); // a kind not built: its file is carried over
    AddItemOnDisk(KindOther, QStringLiteral("O-1"), "carried");
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // An auto-save left the first version in the work folder...
    Table(KindWater)[0].unsaved = true;
    FileModule::AutoSaving = true;
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    FileModule::AutoSaving = false;
    // ...then the item changed again and the user saves under a new name.
    Table(KindWater)[0].payload = "v2";
    // At this point the work folder holds v1 and memory holds v2. A save under a new name that
    // copied work files over its own output would bring back the old version.
    FileModule::SaveFormatCode = FileModule::SaveAsFormatCode;
    FileModule::SaveAsOldName = siteName;
    FileModule::SaveAsNewName = QStringLiteral("北斜面2");
    // The site file is named after OpenGenba.Name, so the name changes before the save; the result
    // is 北斜面2.gen.
    OpenGenba.Name = FileModule::SaveAsNewName;
    // The new folder starts empty, so items without edits must be written as well. Marking all of
    // them changed gets them past the check of their flags.
    FileModule::MarkAllChanged();
    const QString newFolder = SiteFolder(QStringLiteral("北斜面2"));
    ASSERT_TRUE(QDir().mkpath(newFolder));
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    FileModule::SaveFormatCode = 0;
    EXPECT_EQ(ReadFile(newFolder + QStringLiteral("/W-1.wat")), ItemFile(KindWater, QStringLiteral("W-1"), "v2"));
    // KindOther has no operations here, so its file cannot be written from memory and has to be
    // copied from the old site.
    EXPECT_EQ(ReadFile(newFolder + QStringLiteral("/O-1.oth")), ItemFile(KindOther, QStringLiteral("O-1"), "carried"));
    EXPECT_TRUE(QFileInfo::exists(newFolder + QStringLiteral("/北斜面2.gen")));
}

TEST_F(SiteSaveTest, SaveAsTakesOnlyThePlanCompanionsFromTheOldWorkFolder)
{
    AddItemOnDisk(KindWater, QStringLiteral("W-1"), "v1");
    AddItemOnDisk(KindWater, QStringLiteral("W-2"), "v1");
    OpenGenba.NameList[KindPlane].append(QStringLiteral("平面"));
    // A plan has a .pln file with a .hei companion, and a cross section a .crs file with a .dan
    // companion. Each companion shares its item's base name.
    OpenGenba.NameList[KindCross].append(QStringLiteral("断面"));
    WriteFile(SiteFolder() + QStringLiteral("/平面.pln"), "plan");
    WriteFile(SiteFolder() + QStringLiteral("/平面.hei"), "companion as saved");
    WriteFile(SiteFolder() + QStringLiteral("/断面.crs"), "cross");
    WriteFile(SiteFolder() + QStringLiteral("/断面.dan"), "cross companion");
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // An auto-save wrote W-2 and the site file; then W-2 was deleted and the
    // plan view's companion was given its new contents in the work folder.
    Table(KindWater)[1].unsaved = true;
    FileModule::AutoSaving = true;
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    FileModule::AutoSaving = false;
    // Makes sure the outdated file really lies in the work folder. Otherwise its absence from the
    // new site would prove nothing.
    ASSERT_TRUE(QFileInfo::exists(Work() + QStringLiteral("/W-2.wat")));
    // Row 1 is W-2, since rows count from 0. Its file stays behind in the work folder with no item
    // to go with it.
    KindRegistry::Find(KindWater)->RemoveRow(1);
    WriteFile(Work() + QStringLiteral("/平面.hei"), "companion renamed in this run");

    FileModule::SaveFormatCode = FileModule::SaveAsFormatCode;
    FileModule::SaveAsOldName = siteName;
    FileModule::SaveAsNewName = QStringLiteral("北斜面2");
    OpenGenba.Name = FileModule::SaveAsNewName;
    FileModule::MarkAllChanged();
    const QString newFolder = SiteFolder(QStringLiteral("北斜面2"));
    ASSERT_TRUE(QDir().mkpath(newFolder));
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    FileModule::SaveFormatCode = 0;
    // W-2.wat is not expected, nor is a site file under the old name, although the auto-save left
    // both in the work folder.
    const QStringList expected = {QStringLiteral("Rireki.rec"), QStringLiteral("W-1.wat"), QStringLiteral("北斜面2.gen"),
                                  QStringLiteral("平面.hei"),   QStringLiteral("平面.pln"), QStringLiteral("断面.crs"),
                                  QStringLiteral("断面.dan")};
    QStringList files = FilesIn(newFolder);
    // Both lists are sorted by the same rule, so the comparison does not depend on how the folder
    // listing orders Japanese names.
    files.sort();
    QStringList sorted = expected;
    sorted.sort();
    EXPECT_EQ(files, sorted);
    // The site and work folders hold different versions of this companion, and the work folder's
    // newer one must win. The .dan file was given no work copy and comes from the old site folder.
    EXPECT_EQ(ReadFile(newFolder + QStringLiteral("/平面.hei")), QByteArray("companion renamed in this run"));
    EXPECT_EQ(ReadFile(newFolder + QStringLiteral("/断面.dan")), QByteArray("cross companion"));
}

TEST_F(SiteSaveTest, WhatIsSavedLoadsBackTheSame)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // Rain and temperature share one table, so this set also checks that their rows are told apart
    // after a reload.
    for (int kind : {KindWater, KindInclino, KindGps, KindRain, KindTemperat, KindFlowMeter}) {
        const KindDescriptor* kindOps = KindRegistry::Find(kind);
        const int32_t slot = kindOps->New(QStringLiteral("K") + QString::number(kind));
        Table(kind)[size_t(slot)].payload = QByteArray("payload of ") + QByteArray::number(kind);
        Table(kind)[size_t(slot)].unsaved = true;
    }
    auto sheet = std::make_shared<CDrawInfo>();
    sheet->Caption = QStringLiteral("変位グラフ");
    sheet->IsChanged = true;
    ProgramSheets::Current().Add(sheet, -1);
    // The load goes by the name list, so the sheet is listed here as well as added; unlisted, its
    // file would not be read back.
    OpenGenba.NameList[KindGraph].append(sheet->Caption);
    RecInfoModule::RirekiItems = {RirekiItem{45000.25, QStringLiteral("一般"), QStringLiteral("点検")}};
    ASSERT_TRUE(FileModule::SaveGenba());

    // A copy, because the global record is emptied below and its name list is needed for the last
    // comparison.
    const GenbaRecord saved = OpenGenba;
    // From here the tables, sheets, notes and record are emptied one after the other, so whatever
    // is found later must have come from disk.
    FakeKinds::Install();
    ProgramSheets::Replace();
    RecInfoModule::ClearRireki();
    OpenGenba = GenbaRecord{};
    OpenGenba.Name = siteName;
    // Opening takes two steps in this order: the site file fills the name lists, then
    // LoadGenbaData reads the items they name.
    ASSERT_TRUE(GenbaModule::ReadGenbaFile(SiteFolder() + QLatin1Char('/') + siteName + QStringLiteral(".gen"), OpenGenba));
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    for (int kind : {KindWater, KindInclino, KindGps, KindRain, KindTemperat, KindFlowMeter}) {
        const int32_t slot = KindRegistry::Find(kind)->Find(QStringLiteral("K") + QString::number(kind), false);
        // The slot is checked before use, since a negative one cast to size_t would index far
        // beyond the table.
        ASSERT_GE(slot, 0) << kind;
        EXPECT_EQ(Table(kind)[size_t(slot)].payload, QByteArray("payload of ") + QByteArray::number(kind));
    }
    ASSERT_EQ(ProgramSheets::Current().count(), 1);
    EXPECT_EQ(ProgramSheets::Current().Item(1)->Caption, QStringLiteral("変位グラフ"));
    ASSERT_EQ(RecInfoModule::RirekiCount(), 1);
    EXPECT_EQ(RecInfoModule::RirekiItems[0].Article, QStringLiteral("点検"));
    EXPECT_EQ(OpenGenba.NameList, saved.NameList);
}

// Two sheets of one name would go to one file, the later over the earlier:
// neither is written, the save fails with the reason, and the file on disk
// stays as it was.
TEST_F(SiteSaveTest, TwoSheetsOfOneNameAreNeverWrittenToOneFile)
{
    const QByteArray before("the sheet as saved before");
    // The file holds plain text and is not listed yet, so the load ignores it. It serves as the
    // earlier version that must survive.
    WriteFile(SiteFolder() + QStringLiteral("/A.grf"), before);
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    struct Listed {
        const char* caption;
        bool changed;
    };
    // The first A is unchanged and the second changed, so looking at changed sheets alone would
    // find just one A. The clash shows only when all listed captions are compared.
    for (const Listed listed : {Listed{"A", false}, Listed{"A", true}, Listed{"C", true}}) {
        auto sheet = std::make_shared<CDrawInfo>();
        sheet->Caption = QString::fromUtf8(listed.caption);
        sheet->IsChanged = listed.changed;
        ProgramSheets::Current().Add(sheet, -1);
        OpenGenba.NameList[KindGraph].append(sheet->Caption);
    }
    OpenGenba.Changed = true;

    // The failure entry gives the file name followed by the reason, and appears once for the pair.
    const QString refused = QStringLiteral("A.grf（同じ名前のグラフが複数あります）");
    const auto result = FileModule::SaveGenbaData();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failures, QStringList{refused});
    EXPECT_TRUE(OpenGenba.Changed);
    // Sheet positions count from 1, so this is the second A, the changed one. It keeps its mark
    // because it was not written.
    EXPECT_TRUE(ProgramSheets::Current().Item(2)->IsChanged);
    EXPECT_FALSE(QFileInfo::exists(Work() + QStringLiteral("/A.grf")));
    EXPECT_EQ(ReadFile(SiteFolder() + QStringLiteral("/A.grf")), before);
    EXPECT_TRUE(QFileInfo::exists(Work() + QStringLiteral("/C.grf"))) << "the other sheets are written";
    EXPECT_FALSE(QFileInfo::exists(SiteFolder() + QStringLiteral("/C.grf"))) << "nothing is committed";

    // The clash is still there, so a second attempt through SaveGenba is refused again and shows
    // the reason to the user.
    EXPECT_FALSE(FileModule::SaveGenba());
    EXPECT_EQ(messages.last(), QStringLiteral("保存に失敗しました。\r\n") + refused);
    EXPECT_EQ(ReadFile(SiteFolder() + QStringLiteral("/A.grf")), before);
}

} // namespace

TEST_F(SiteSaveTest, WithoutATargetFolderNothingIsWrittenAnywhere)
{
    RecordedMessageBoxes boxes;
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    const QString work = FileModule::WorkFolderPath;
    // Leaves the save without a target. A file name joined to an empty folder becomes a path such
    // as "/Rireki.rec" at the root of the file system, which is why the checks look there.
    FileModule::WorkFolderPath.clear();
    const QString rootNotes = QStringLiteral("/Rireki.rec");
    const QString rootSite = QStringLiteral("/") + siteName + QStringLiteral(".gen");
    // The root may already hold a file of that name. Its presence is noted first so that it is
    // neither counted as written here nor removed at the end.
    const bool notesThere = QFileInfo::exists(rootNotes);
    // Set to false beforehand, so finding it true afterwards shows that the failed save itself
    // marks the site as changed.
    OpenGenba.Changed = false;

    const auto result = FileModule::SaveGenbaData();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(OpenGenba.Changed);
    // The two writers are also called directly, as each must refuse an empty folder by itself and
    // not rely on SaveGenbaData to stop first.
    EXPECT_FALSE(FileModule::WriteRirekiFile());
    EXPECT_FALSE(FileModule::WriteGenbaFile());
    EXPECT_EQ(QFileInfo::exists(rootNotes), notesThere);
    EXPECT_FALSE(QFileInfo::exists(rootSite));
    if (!notesThere)
        QFile::remove(rootNotes);
    QFile::remove(rootSite);
    // The path is global, so the value set by the load is put back.
    FileModule::WorkFolderPath = work;
}
