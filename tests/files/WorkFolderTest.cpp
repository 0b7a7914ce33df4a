/*
 * Checks the life of a site's work folder: it is prepared when a site opens, its files are
 * committed to the site folder on saving, and it is removed afterwards. Around that the tests
 * cover save targets, path lookup, renaming, deletion to the trash and the whole-file writes
 * underneath. The functions take much of their input from globals such as WorkFolderPath,
 * OpenedFromWorkFolder, SaveFormatCode and OpenGenba, so a test sets these first and the order of
 * its calls matters. Message boxes go to a handler that records them and gives a preset answer.
 */
#include "files/WorkFolder.h"

#include "files/FileModule.h"
#include "files/GenbaRecord.h"
#include "files/SafeFile.h"
#include "files/SystemModule.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The marker lets a comparison fail with a clear text when the file is not there, instead of
// looking like an empty file.
QByteArray ReadWorkTestFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed ASSERT leaves this helper but not the calling test, which runs on with the failure
// recorded.
void PutWorkTestFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// A data folder, a site-list folder with the open site's folder, and a home
// of its own so the trash is never the user's.
} // namespace

// The code under test works on global state, so the fixture sets the folders, the open site and
// the environment before a test and puts them back after it. Nothing may carry over, because a
// left-over WorkFolderPath or SaveFormatCode would change what the next test does.
class WorkFolderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
        savedHome = qgetenv("HOME");
        savedDataHome = qgetenv("XDG_DATA_HOME");
        QDir().mkpath(root + "/home/.local/share");
        qputenv("HOME", QFile::encodeName(root + "/home"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/home/.local/share"));

        // The data root must be set first, so that the program folders are made inside the
        // temporary folder.
        SystemModule::SetDataRoot(root + "/data");
        ASSERT_TRUE(SystemModule::CreateProgramFolders());
        FileModule::GenbaListFolder = root + "/sites";
        OpenGenba = GenbaRecord();
        OpenGenba.Name = QStringLiteral("現場A");
        siteFolder = FileModule::GenbaListFolder + "/" + OpenGenba.Name;
        QDir().mkpath(siteFolder);
        // The answer is looked up when a box is shown, so a test can change it between two calls.
        // The handler points to this fixture and is therefore removed in TearDown.
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            boxes.push_back(box);
            return answer;
        });
    }

    void TearDown() override
    {
        MessageBoxes::SetHandler({});
        SystemModule::SetDataRoot(QString());
        FileModule::SaveFormatCode = 0;
        FileModule::WorkFolderPath.clear();
        FileModule::OpenedFromWorkFolder = false;
        FileModule::SaveAsNewName.clear();
        FileModule::SaveAsOldName.clear();
        FileModule::GenbaListFolder.clear();
        OpenGenba = GenbaRecord();
        qputenv("HOME", savedHome);
        // A null value means that the variable was not set at all, which differs from being set to
        // an empty text, so it is removed again.
        if (savedDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedDataHome);
    }

    // The site name is fixed here, so the path stays the same when a test changes OpenGenba.Name.
    QString WorkPath() const { return SystemModule::AutoSaveFolder() + QStringLiteral("/現場A"); }

    QTemporaryDir tmp;
    QString root;
    QString siteFolder;
    QByteArray savedHome;
    QByteArray savedDataHome;
    std::vector<MessageBoxes::Box> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};


TEST_F(WorkFolderFixture, OpeningEmptiesALeftOverWorkFolderButATakeOverKeepsIt)
{
    QDir().mkpath(WorkPath());
    PutWorkTestFile(WorkPath() + "/A.wat", "old run");

    // The left-over file raises a question, and the folder is emptied only after a Yes.
    answer = QMessageBox::Yes;
    ASSERT_TRUE(FileModule::PrepareWorkFolder(QStringLiteral("現場A")));
    EXPECT_EQ(FileModule::WorkFolderPath, WorkPath());
    EXPECT_FALSE(QFile::exists(WorkPath() + "/A.wat"));
    EXPECT_FALSE(OpenGenba.Changed);
    boxes.clear();

    PutWorkTestFile(WorkPath() + "/A.wat", "old run");
    // The answer is still Yes, so the file survives because of the take-over and not because the
    // user refused. The site then counts as changed.
    FileModule::OpenedFromWorkFolder = true;
    ASSERT_TRUE(FileModule::PrepareWorkFolder(QStringLiteral("現場A")));
    EXPECT_EQ(ReadWorkTestFile(WorkPath() + "/A.wat"), "old run");
    EXPECT_TRUE(OpenGenba.Changed);

    // A missing work folder is made.
    ASSERT_TRUE(FileModule::PrepareWorkFolder(QStringLiteral("現場B")));
    EXPECT_TRUE(QFileInfo(SystemModule::AutoSaveFolder() + QStringLiteral("/現場B")).isDir());
}

// The folder's files are what a run that did not end normally auto-saved.
TEST_F(WorkFolderFixture, AnOrdinaryOpenEmptiesALeftOverWorkFolderOnlyWhenTheUserAgrees)
{
    QDir().mkpath(WorkPath());
    PutWorkTestFile(WorkPath() + "/A.wat", "auto-saved");
    // Starts from an empty path, so the check below can show that a refused open does not set it.
    FileModule::WorkFolderPath.clear();

    answer = QMessageBox::No;
    EXPECT_FALSE(FileModule::PrepareWorkFolder(QStringLiteral("現場A")));
    EXPECT_EQ(ReadWorkTestFile(WorkPath() + "/A.wat"), "auto-saved");
    EXPECT_TRUE(FileModule::WorkFolderPath.isEmpty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("現場 「現場A」 の自動保存データが、自動保存用フォルダ内に残っています。\r\n\r\n"
                                            "このまま現場を開くと、自動保存データは削除されます。\r\n"
                                            "よろしいですか？"));
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    // With No as the default, pressing Enter without reading keeps the auto-saved files.
    EXPECT_EQ(boxes[0].defaultButton, QMessageBox::No);

    // An empty left-over folder holds nothing to lose: no question.
    boxes.clear();
    QFile::remove(WorkPath() + "/A.wat");
    EXPECT_TRUE(FileModule::PrepareWorkFolder(QStringLiteral("現場A")));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WorkFolderFixture, UnusableSiteNamesNeverTouchTheAutoSaveFolder)
{
    PutWorkTestFile(SystemModule::AutoSaveFolder() + "/keep.txt", "x");
    // An empty name would lead to the auto-save folder itself and ".." to its parent, so emptying
    // the result would take keep.txt or more with it. "a/b" would lead one level too deep.
    for (const QString& name : {QString(), QStringLiteral(".."), QStringLiteral("a/b"), QStringLiteral("<ref>")}) {
        // A marker instead of an empty path shows that a refusal leaves the old value in place.
        FileModule::WorkFolderPath = QStringLiteral("unchanged");
        EXPECT_FALSE(FileModule::PrepareWorkFolder(name)) << name.toStdString();
        EXPECT_EQ(FileModule::WorkFolderPath, QStringLiteral("unchanged"));
    }
    EXPECT_TRUE(QFile::exists(SystemModule::AutoSaveFolder() + "/keep.txt"));
}

TEST_F(WorkFolderFixture, RemoveWorkFolderOnlyInsideTheAutoSaveFolder)
{
    ASSERT_TRUE(FileModule::PrepareWorkFolder(QStringLiteral("現場A")));
    PutWorkTestFile(WorkPath() + "/A.wat", "x");
    FileModule::RemoveWorkFolder();
    EXPECT_FALSE(QFileInfo::exists(WorkPath()));

    PutWorkTestFile(siteFolder + "/A.wat", "site data");
    PutWorkTestFile(SystemModule::AutoSaveFolder() + "/keep.txt", "x");
    // The path ending in "/../.." begins with the auto-save folder's own text, so comparing the
    // beginnings would let it through although it leads out of that folder. The auto-save folder
    // itself is refused too, as it holds the work folders of other sites.
    for (const QString& path : {QString(), siteFolder, SystemModule::AutoSaveFolder(),
                                SystemModule::AutoSaveFolder() + "/../..", QStringLiteral("relative")}) {
        FileModule::WorkFolderPath = path;
        FileModule::RemoveWorkFolder();
    }
    EXPECT_EQ(ReadWorkTestFile(siteFolder + "/A.wat"), "site data");
    EXPECT_TRUE(QFile::exists(SystemModule::AutoSaveFolder() + "/keep.txt"));
}

TEST_F(WorkFolderFixture, CommitCopiesEveryFileWholeAndKeepsTheOthers)
{
    ASSERT_TRUE(FileModule::PrepareWorkFolder(QStringLiteral("現場A")));
    PutWorkTestFile(WorkPath() + "/A.wat", "new A");
    PutWorkTestFile(WorkPath() + QStringLiteral("/現場A.gen"), "site file");
    // The old text is longer than the new one, so writing over it without cutting it off would
    // leave a tail behind.
    PutWorkTestFile(siteFolder + "/A.wat", "old A, longer than the new one");
    PutWorkTestFile(siteFolder + "/B.wat", "B stays");

    EXPECT_TRUE(FileModule::CommitWorkFolder());
    EXPECT_EQ(ReadWorkTestFile(siteFolder + "/A.wat"), "new A");
    EXPECT_EQ(ReadWorkTestFile(siteFolder + QStringLiteral("/現場A.gen")), "site file");
    EXPECT_EQ(ReadWorkTestFile(siteFolder + "/B.wat"), "B stays");
    // The three are A.wat, B.wat and the .gen file. Hidden files are counted so that a temporary
    // with a leading dot would show.
    EXPECT_EQ(QDir(siteFolder).entryList(QDir::Files | QDir::Hidden).size(), 3); // no temporaries left
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WorkFolderFixture, CommitPutsTheWorkFilesInPlaceWithoutCopyingThem)
{
    ASSERT_TRUE(FileModule::PrepareWorkFolder(QStringLiteral("現場A")));
    ASSERT_TRUE(SafeFile::WriteFileWhole(WorkPath() + "/A.wat", "new A"));
    PutWorkTestFile(siteFolder + "/A.wat", "old A");
    // Covers the case in which the work file and the file it replaces have equal permissions.
    ASSERT_TRUE(QFile::setPermissions(siteFolder + "/A.wat", QFile::permissions(WorkPath() + "/A.wat")));
    // Two paths with the same inode on one file system name the same file. A failed stat gives 0.
    auto inode = [](const QString& path) {
        struct stat state {};
        return ::stat(QFile::encodeName(path).constData(), &state) == 0 ? state.st_ino : 0;
    };

    EXPECT_TRUE(FileModule::CommitWorkFolder());
    // After the commit both folders hold a name for one and the same file, so no data was copied.
    EXPECT_EQ(inode(siteFolder + "/A.wat"), inode(WorkPath() + "/A.wat"));
    // The next save replaces the work file whole; the site keeps the committed one.
    ASSERT_TRUE(SafeFile::WriteFileWhole(WorkPath() + "/A.wat", "newer A"));
    // Writing into the shared file in place would have changed the site as well. WriteFileWhole
    // puts a new file under the work name instead, so the site keeps "new A" until the next
    // commit.
    EXPECT_EQ(ReadWorkTestFile(siteFolder + "/A.wat"), "new A");
    EXPECT_TRUE(FileModule::CommitWorkFolder());
    EXPECT_EQ(ReadWorkTestFile(siteFolder + "/A.wat"), "newer A");
    EXPECT_EQ(QDir(siteFolder).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporaries left
}

TEST_F(WorkFolderFixture, ACopyThatFailsIsReportedAndTheRestIsCopied)
{
    ASSERT_TRUE(FileModule::PrepareWorkFolder(QStringLiteral("現場A")));
    PutWorkTestFile(WorkPath() + "/A.wat", "new A");
    PutWorkTestFile(WorkPath() + "/B.wat", "new B");
    // The folder blocks A.wat alone. B.wat must still arrive, and the commit as a whole must
    // report failure.
    QDir().mkpath(siteFolder + "/A.wat"); // nothing can replace a folder

    EXPECT_FALSE(FileModule::CommitWorkFolder());
    EXPECT_EQ(ReadWorkTestFile(siteFolder + "/B.wat"), "new B");
    // One box is shown for the whole commit.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("保存に失敗しました。"));
    EXPECT_EQ(boxes[0].title, MessageBoxes::ProgramTitle());
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::None);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // A site folder that is not there is no success either.
    boxes.clear();
    // The work folder is still the one prepared above; the changed name just makes the target a
    // folder that does not exist.
    OpenGenba.Name = QStringLiteral("無い現場");
    EXPECT_FALSE(FileModule::CommitWorkFolder());
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(WorkFolderFixture, DeleteFolderFilesKeepsReadOnlyFilesAndForeignFolders)
{
    FileModule::SaveFormatCode = 3;
    // The copy lies in the folder for format 3, which the program owns, so its files may be
    // deleted.
    const QString copy = SystemModule::OldVersionFolder(3) + QStringLiteral("/現場A");
    QDir().mkpath(copy);
    PutWorkTestFile(copy + "/A.wat", "a");
    PutWorkTestFile(copy + "/R.wat", "read-only");
    // On Unix the right to delete a file comes from its folder, so the system would not protect
    // this one. DeleteFolderFiles has to look at the file's own permissions.
    QFile::setPermissions(copy + "/R.wat", QFileDevice::ReadOwner);

    // False says that something was left behind; the files that could go are gone all the same.
    EXPECT_FALSE(FileModule::DeleteFolderFiles(copy));
    EXPECT_FALSE(QFile::exists(copy + "/A.wat"));
    EXPECT_TRUE(QFile::exists(copy + "/R.wat"));

    PutWorkTestFile(copy + "/A.wat", "a");
    // Unlike DeleteFolderFiles, preparing the folder succeeds although the read-only file stays.
    EXPECT_TRUE(FileModule::PrepareOldFormatFolder(QStringLiteral("現場A")));
    EXPECT_FALSE(QFile::exists(copy + "/A.wat"));
    QFile::setPermissions(copy + "/R.wat", QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // Folders the program does not own, and the empty path, are left alone.
    QDir().mkpath(root + "/elsewhere");
    PutWorkTestFile(root + "/elsewhere/x.txt", "x");
    EXPECT_FALSE(FileModule::DeleteFolderFiles(root + "/elsewhere"));
    EXPECT_FALSE(FileModule::DeleteFolderFiles(QString()));
    EXPECT_TRUE(QFile::exists(root + "/elsewhere/x.txt"));

    // 7 is outside the old formats, so there is no folder to prepare.
    FileModule::SaveFormatCode = 7;
    EXPECT_FALSE(FileModule::PrepareOldFormatFolder(QStringLiteral("現場A")));
}

TEST_F(WorkFolderFixture, SaveTargetFolderByFormat)
{
    FileModule::WorkFolderPath = WorkPath();
    FileModule::SaveAsNewName = QStringLiteral("現場C");
    struct Case {
        int32_t code;
        QString expected;
    };
    // 0 saves to the work folder and 999 to the new name in the site list. The old formats 1 and 6
    // use the open site's name, not SaveAsNewName. Codes outside these, such as 7 and -1, give an
    // empty path, which callers must take as no target.
    const Case cases[] = {
        {0, WorkPath()},
        {999, FileModule::GenbaListFolder + QStringLiteral("/現場C")},
        {1, SystemModule::OldVersionFolder(1) + QStringLiteral("/現場A")},
        {6, SystemModule::OldVersionFolder(6) + QStringLiteral("/現場A")},
        {7, QString()},
        {-1, QString()},
    };
    for (const Case& c : cases) {
        FileModule::SaveFormatCode = c.code;
        EXPECT_EQ(FileModule::SaveTargetFolder(), c.expected) << c.code;
    }
    // A save as without a usable new name has no target, never the site-list folder.
    FileModule::SaveFormatCode = 999;
    FileModule::SaveAsNewName.clear();
    EXPECT_EQ(FileModule::SaveTargetFolder(), QString());
}

TEST_F(WorkFolderFixture, ResolveDataPathPrefersTheWorkFolderOnlyWhenTakenOver)
{
    ASSERT_TRUE(FileModule::PrepareWorkFolder(QStringLiteral("現場A")));
    PutWorkTestFile(WorkPath() + "/A.wat", "work");
    const QString siteA = siteFolder + "/A.wat";
    const QString siteB = siteFolder + "/B.wat";

    // The work folder has an A.wat, but without a take-over the site's path comes back unchanged.
    EXPECT_EQ(FileModule::ResolveDataPath(siteA), siteA);
    FileModule::OpenedFromWorkFolder = true;
    EXPECT_EQ(FileModule::ResolveDataPath(siteA), WorkPath() + "/A.wat");
    // B.wat is not in the work folder, so even after a take-over the path falls back to the site.
    EXPECT_EQ(FileModule::ResolveDataPath(siteB), siteB);
}

TEST_F(WorkFolderFixture, RenameItemFileRenamesInTheWorkFolderOrCopiesFromTheSite)
{
    // RenameItemFile returns an empty string on success and otherwise the message for the user; it
    // shows no box itself.
    const auto rename = [](const char* from, const char* to) {
        return FileModule::RenameItemFile(QString::fromUtf8(from), QString::fromUtf8(to), QStringLiteral(".hei"));
    };
    ASSERT_TRUE(FileModule::PrepareWorkFolder(QStringLiteral("現場A")));
    // An item without a companion file is no error, and no empty file is made for it.
    EXPECT_EQ(rename("P1", "P2"), QString());
    EXPECT_TRUE(QDir(WorkPath()).isEmpty());

    PutWorkTestFile(siteFolder + "/P1.hei", "site companion");
    EXPECT_EQ(rename("P1", "P2"), QString());
    // The site's file must stay under its old name, because the rename is not saved yet. The work
    // folder gets a copy under the new name.
    EXPECT_EQ(ReadWorkTestFile(siteFolder + "/P1.hei"), "site companion");
    EXPECT_EQ(ReadWorkTestFile(WorkPath() + "/P2.hei"), "site companion");

    // P2 exists in the work folder, so this time the file itself is moved and the old name
    // disappears.
    EXPECT_EQ(rename("P2", "P3"), QString());
    EXPECT_FALSE(QFile::exists(WorkPath() + "/P2.hei"));
    EXPECT_EQ(ReadWorkTestFile(WorkPath() + "/P3.hei"), "site companion");

    // A refusal says why in words of its own and leaves the document where it was.
    PutWorkTestFile(WorkPath() + "/P4.hei", "another");
    ASSERT_TRUE(QDir().mkpath(WorkPath() + "/P5.hei"));
    // P4 is taken by a file and P5 by a folder; neither may be replaced.
    for (const char* occupied : {"P4", "P5"}) {
        EXPECT_EQ(rename("P3", occupied), QStringLiteral("作業フォルダに同じ名前のファイルまたはフォルダ「%1.hei」があるため、"
                                                         "「P3.hei」の名称を変更できません。")
                                              .arg(QString::fromUtf8(occupied)));
        EXPECT_EQ(ReadWorkTestFile(WorkPath() + "/P3.hei"), "site companion");
    }
    EXPECT_EQ(ReadWorkTestFile(WorkPath() + "/P4.hei"), "another");
    EXPECT_EQ(rename("../P3", "P4"), QStringLiteral("「P4.hei」はファイル名に使えないため、名称を変更できません。"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WorkFolderFixture, DeleteGenbaFolderGoesToTheTrashAndOnlyInsideOwnedFolders)
{
    PutWorkTestFile(siteFolder + "/A.wat", "x");
    EXPECT_EQ(FileModule::DeleteGenbaFolder(nullptr, siteFolder, true), FileModule::TrashDone);
    EXPECT_FALSE(QFileInfo::exists(siteFolder));
    // The fixture's XDG_DATA_HOME decides where the trash is, so the deleted site turns up under
    // the temporary home.
    EXPECT_FALSE(QDir(root + "/home/.local/share/Trash/files").isEmpty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("現場削除"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("この現場は削除されました。"));
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Information);
    // The title check above means something only if the two titles differ.
    EXPECT_NE(MessageBoxes::ProgramTitle(), QStringLiteral("現場削除"));

    boxes.clear();
    QDir().mkpath(root + "/elsewhere");
    // The site-list folder itself is refused as well as paths outside it. The last path begins
    // inside the list but leads out through "..", so it has to be resolved before it is judged.
    for (const QString& path : {root + "/elsewhere", FileModule::GenbaListFolder, QString(),
                                FileModule::GenbaListFolder + "/../elsewhere"}) {
        EXPECT_EQ(FileModule::DeleteGenbaFolder(nullptr, path, false), FileModule::TrashRefused) << path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(root + "/elsewhere").isDir());
    EXPECT_TRUE(boxes.empty());

    // This path lies where a site may be, so it is not refused; the missing folder makes it a
    // failure, and the user is told.
    EXPECT_EQ(FileModule::DeleteGenbaFolder(nullptr, FileModule::GenbaListFolder + "/missing", true),
              FileModule::TrashFailed);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("現場削除"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("現場を削除できませんでした。\r\nもう一度同じ現場で「削除」ボタンを押してください。"));
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
}

TEST_F(WorkFolderFixture, WithoutAUsableTrashNothingMoves)
{
    // No trash folder can be made under a file; the item must stay where it
    // is, not land in the current directory.
    PutWorkTestFile(siteFolder + "/A.wat", "x");
    PutWorkTestFile(root + "/home/plain", "x");
    // "plain" is a regular file, so no folder can be created below it and the trash cannot be set
    // up.
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/home/plain/share"));
    // Taken before the call, so that a site moved into the current directory by mistake would
    // change the list.
    const QStringList currentBefore = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_EQ(FileModule::DeleteGenbaFolder(nullptr, siteFolder, true), FileModule::TrashFailed);
    EXPECT_EQ(ReadWorkTestFile(siteFolder + "/A.wat"), "x");
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), currentBefore);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
}

TEST_F(WorkFolderFixture, WholeFileWritesReplaceOrLeaveTheOldFile)
{
    const QString path = root + "/f.bin";
    // The second text is shorter than the first, so a rest of the old one would show.
    ASSERT_TRUE(SafeFile::WriteFileWhole(path, "first, the longer text"));
    ASSERT_TRUE(SafeFile::WriteFileWhole(path, "second"));
    EXPECT_EQ(ReadWorkTestFile(path), "second");

    QString error;
    EXPECT_FALSE(SafeFile::WriteFileWhole(root + "/missing/f.bin", "x", &error));
    EXPECT_FALSE(error.isEmpty());
    // The source is missing, and the target must keep its old content instead of being emptied
    // first.
    EXPECT_FALSE(SafeFile::CopyFileWhole(root + "/nothing.bin", path));
    EXPECT_EQ(ReadWorkTestFile(path), "second");

    ASSERT_TRUE(SafeFile::CopyFileWhole(path, root + "/g.bin"));
    EXPECT_EQ(ReadWorkTestFile(root + "/g.bin"), "second");
    // Just f.bin and g.bin remain, so neither the successful nor the failed writes left a
    // temporary file. Folders are not counted.
    EXPECT_EQ(QDir(root).entryList(QDir::Files | QDir::Hidden).size(), 2);
}
