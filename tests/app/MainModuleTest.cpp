/*
 * Runs the program's start and end inside the test process and checks what a run shows on screen,
 * reports in message boxes and leaves on disk. A typical test prepares files under a temporary
 * data folder, sets the answer that message boxes will get, calls MainModule::Main, and finishes
 * the run with MainModule::EndProgram. The results are then read from the windows, the recorded
 * boxes and the files themselves. Paths, flags and lists live in static module state that outlasts
 * a run, so the fixture redirects the folders before each test and ends the run and clears the
 * shared paths afterwards.
 */
#include "EmptySiteTest.h"

#include "app/startup/DlgSplash.h"
#include "app/startup/MainModule.h"
#include "common/ProgramSettings.h"
#include "common/ResourceFolder.h"
#include "files/CInstReferenceData.h"
#include "files/CoefRegModule.h"
#include "files/ProgramSettingsFile.h"
#include "files/SiteFileState.h"
#include "files/SystemModule.h"
#include "files/ViewSettingsFile.h"
#include "files/WorkFolder.h"
#include "platform/Cp932.h"
#include "site/GenbaSelectForm.h"
#include "site/MainFrameHooks.h"
#include "site/frmRecentFile.h"

#include "WindowDriving.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Serves as the folder name both in the site list and in the auto-save folder, since a work folder
// is matched to its site by name. The expected text of the recovery question spells the same name
// out, so the two must change together.
const QString Site = QStringLiteral("北斜面");

// A missing file, an unreadable one and an empty one all give an empty array. A comparison with
// known text therefore also proves that the file exists, while two results that are equal may both
// come from absent files.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held. The parent folder must exist already, because QFile does not
// create it. A failed ASSERT_TRUE here leaves this helper alone; the calling test is marked as
// failed but runs on.
void PutFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The end state stored in the settings file; empty when there is none to read.
QString StoredEndState()
{
    ProgramSettingsRecord stored;
    // Emptied before reading, so that a default set by the record's constructor cannot pass for a
    // value found in the file.
    stored.EndState.clear();
    const QByteArray bytes = FileBytes(SystemModule::ProgramSettingsPath());
    if (bytes.isEmpty() || !SystemModule::ReadProgramSettingsBytes(bytes, stored))
        return {};
    return stored.EndState;
}

bool AnyWindowVisible()
{
    // topLevelWidgets also returns hidden windows, such as closed ones not yet deleted, so
    // visibility has to be asked of each.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            return true;
    return false;
}

} // namespace

// The program started on a temporary data folder and resource folder, with
// message boxes recorded; each test's run is ended before its folders go.
class MainModuleTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        // Checked before the paths are built, because both lie inside this folder. Neither "data"
        // nor "resources" is created here; a test that writes into the data folder before the
        // start has to make it first.
        ASSERT_TRUE(temp.isValid());
        SystemModule::SetDataRoot(temp.filePath(QStringLiteral("data")));
        ResourceFolder::SetPath(temp.filePath(QStringLiteral("resources")));
    }

    void TearDown() override
    {
        // The end writes the settings below the data root, so it must come before the root is
        // reset and while the temporary folder still exists. It is called even where a test has
        // already ended its run, which relies on a repeated end doing nothing.
        MainModule::EndProgram();
        // The tests run no event loop of their own, so objects handed to deleteLater would stay
        // alive into the next test unless their deletion is delivered here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SystemModule::SetDataRoot({});
        ResourceFolder::SetPath({});
        // These statics would otherwise carry one test's folders and take-over flag into the next
        // test in the same process.
        FileModule::GenbaListFolder.clear();
        FileModule::WorkFolderPath.clear();
        MainModule::AutoSaveOpenFlg = false;
        EmptySiteTest::TearDown();
    }

    // An empty argument gives the data folder itself, with a trailing slash.
    QString Data(const QString& relative) const { return temp.filePath(QStringLiteral("data/") + relative); }
    QString SiteList() const { return Data(QStringLiteral("現場一覧")); }
    QString AutoSave() const { return Data(QStringLiteral("自動保存用フォルダ")); }

    // A site folder in the default site-list folder and the work folder the
    // last run left for it, holding auto-saved data.
    void LeaveWorkFolderBehind()
    {
        // Both folders are needed: the work folder's name counts as a site left behind when the
        // site list has a folder of the same name. The site folder stays empty, so the site itself
        // cannot be opened from it.
        ASSERT_TRUE(QDir().mkpath(SiteList() + QLatin1Char('/') + Site));
        ASSERT_TRUE(QDir().mkpath(AutoSave() + QLatin1Char('/') + Site));
        PutFile(AutoSavedFile(), "auto-saved readings");
    }
    QString AutoSavedFile() const { return AutoSave() + QLatin1Char('/') + Site + QStringLiteral("/W-1.wat"); }

    // Takes the active window if it is the site selection. Otherwise it searches the visible
    // top-level windows, since a window can be shown without being active. A null result means
    // that no site selection is on screen.
    GenbaSelectForm* ShownSelectForm() const
    {
        auto* form = QApplication::activeWindow() ? qobject_cast<GenbaSelectForm*>(QApplication::activeWindow()) : nullptr;
        if (form)
            return form;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* select = qobject_cast<GenbaSelectForm*>(window); select && select->isVisible())
                return select;
        return nullptr;
    }

    // As a member it is removed when the fixture object is destroyed, which is after TearDown, so
    // the last settings are still written into an existing folder.
    QTemporaryDir temp;
};

TEST_F(MainModuleTest, WithoutAWorkFolderTheSiteSelectionShowsAndTheEndWritesTheSettingsOnce)
{
    ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    GenbaSelectForm* form = ShownSelectForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), SiteList());
    form->grab().save(QDir::currentPath() + QStringLiteral("/GenbaSelectForm_Startup.png"));
    // A first start writes the view settings at once, the program settings first at the end.
    EXPECT_TRUE(QFile::exists(SystemModule::ViewSettingsPath()));
    EXPECT_FALSE(QFile::exists(SystemModule::ProgramSettingsPath()));

    // Closing the window ends the program, which closes the window again.
    form->close();
    EXPECT_EQ(StoredEndState(), EndStateNormal.toString());
    EXPECT_FALSE(AnyWindowVisible());
    // With the first end's file gone, a second end that wrote anything would make it reappear,
    // which the check after the next call would notice.
    ASSERT_TRUE(QFile::remove(SystemModule::ProgramSettingsPath()));
    MainModule::EndProgram();
    EXPECT_FALSE(QFile::exists(SystemModule::ProgramSettingsPath())) << "the end ran a second time";
}

TEST_F(MainModuleTest, AStartMarksTheRunAsNotEndedUntilTheEnd)
{
    ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
    MainModule::EndProgram();
    ASSERT_EQ(StoredEndState(), EndStateNormal.toString());
    // Lets the first run's windows be destroyed before a second start creates its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
    EXPECT_EQ(StoredEndState(), EndStateRunning.toString());
    MainModule::EndProgram();
    EXPECT_EQ(StoredEndState(), EndStateNormal.toString());
}

TEST_F(MainModuleTest, TheRecoveryQuestionNamesTheSiteLeftBehind)
{
    LeaveWorkFolderBehind();
    // Set before the start because the question is asked, and answered, inside Main.
    answer = QMessageBox::No;
    ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
    // Stops the test here if no box was recorded, since the lines below index the first one.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("前回 Tervix が正常終了しませんでした。\r\n\r\n"
                                            "作業中だった現場 「北斜面」 には、\r\n"
                                            "そのときのデータファイルが、自動保存用フォルダ内に残っています。\r\n\r\n"
                                            "このフォルダ内のデータを読み込んで作業しますか？\r\n\r\n"
                                            "※ 「いいえ」を選択すると、通常のタイトル画面を表示します。\r\n"));
    EXPECT_EQ(boxes[0].title, QStringLiteral("Tervix Version7"));
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Information);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

// Each answer keeps what was auto-saved. The work folder left here belongs to
// no listed site (its folder holds no site file), so Yes is told and returns
// to the site selection.
TEST_F(MainModuleTest, EachAnswerToTheRecoveryQuestionKeepsTheAutoSavedData)
{
    struct Case {
        const char* label;
        QMessageBox::StandardButton answer;
        MainModule::StartOutcome outcome;
        size_t messageCount;
        bool selectionShown;
    };
    // Escape stands for closing the box without choosing and must have the same outcome as Cancel.
    // With Yes, two boxes are expected: the question and then the notice that the site cannot be
    // opened, after which the selection still shows.
    const Case cases[] = {
        {"yes", QMessageBox::Yes, MainModule::StartOutcome::Running, 2, true},
        {"no", QMessageBox::No, MainModule::StartOutcome::Running, 1, true},
        {"cancel", QMessageBox::Cancel, MainModule::StartOutcome::RecoveryCancelled, 1, false},
        {"closed", QMessageBox::Escape, MainModule::StartOutcome::RecoveryCancelled, 1, false},
    };
    // Prepared once for all cases, so each later case also depends on the earlier ones having left
    // the work folder in place.
    LeaveWorkFolderBehind();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        boxes.clear();
        answer = c.answer;
        EXPECT_EQ(MainModule::Main(), c.outcome);
        EXPECT_EQ(boxes.size(), c.messageCount);
        EXPECT_EQ(ShownSelectForm() != nullptr, c.selectionShown);
        EXPECT_FALSE(MainModule::AutoSaveOpenFlg);
        EXPECT_EQ(FileBytes(AutoSavedFile()), "auto-saved readings");
        MainModule::EndProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Repeated after the end, because ending the run is a second point at which the work
        // folder could be removed.
        EXPECT_EQ(FileBytes(AutoSavedFile()), "auto-saved readings");
    }
}

// The program ends as it was: the next start finds the run unfinished and asks again.
TEST_F(MainModuleTest, CancelAtTheRecoveryQuestionWritesNoSettingsFile)
{
    // A complete run first puts both settings files on disk. Without it, the comparisons below
    // could pass by matching two missing files.
    ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
    MainModule::EndProgram();
    LeaveWorkFolderBehind();
    answer = QMessageBox::Cancel;
    ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::RecoveryCancelled);
    const QByteArray settings = FileBytes(SystemModule::ProgramSettingsPath());
    const QByteArray view = FileBytes(SystemModule::ViewSettingsPath());
    // The first run's end stored the normal state, so finding the running state here shows that
    // the cancelled start left the run marked as unfinished.
    EXPECT_EQ(StoredEndState(), EndStateRunning.toString());
    EXPECT_FALSE(AnyWindowVisible());

    MainFrameHooks::EndProgram(); // a window closing late ends nothing
    EXPECT_EQ(FileBytes(SystemModule::ProgramSettingsPath()), settings);
    EXPECT_EQ(FileBytes(SystemModule::ViewSettingsPath()), view);

    boxes.clear();
    ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::RecoveryCancelled);
    EXPECT_EQ(boxes.size(), 1u) << "the question comes back";
}

// The settings file names the last run's work folder; until a site is opened
// in this run, releasing a site must not empty it.
TEST_F(MainModuleTest, AStartForgetsTheLastRunsWorkFolderAndTakeOver)
{
    ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
    // Placed after the first start, so that start finds no work folder and asks nothing; the
    // second start does find it.
    LeaveWorkFolderBehind();
    // Set before the end so that the path goes into the settings file the second start reads.
    FileModule::WorkFolderPath = AutoSave() + QLatin1Char('/') + Site;
    MainModule::EndProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Imitates a take-over flag still set from an earlier run in the same process; the start has
    // to clear it.
    FileModule::OpenedFromWorkFolder = true;
    answer = QMessageBox::No;
    ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
    EXPECT_FALSE(MainModule::AutoSaveOpenFlg);
    EXPECT_FALSE(FileModule::OpenedFromWorkFolder);
    // Would empty the folder if the start had taken over the stored path. The auto-saved file
    // surviving shows that the path was forgotten.
    FileModule::RemoveWorkFolder();
    EXPECT_EQ(FileBytes(AutoSavedFile()), "auto-saved readings");
}

TEST_F(MainModuleTest, OnlyTheFirstEntryOfTheAutoSaveFolderIsConsidered)
{
    struct Case {
        const char* label;
        QStringList workFolders;
        QStringList files; // ordinary files in the auto-save folder
        QStringList sites;
        QString expected;
    };
    // The first entry by name decides alone. With work folders A現場 and B現場 and only B現場 in the
    // site list, the result is empty, because the search does not go on to the second. An ordinary
    // file takes part too: A.txt comes before B現場 and gives an empty result. Hidden entries are
    // passed over, so .directory does not displace the site.
    const Case cases[] = {
        {"nothing left", {}, {}, {Site}, {}},
        {"a site of the list", {Site}, {}, {Site}, Site},
        {"not a site of this list", {QStringLiteral("旧現場")}, {}, {Site}, {}},
        {"first unmatched, second matched", {QStringLiteral("A現場"), QStringLiteral("B現場")}, {}, {QStringLiteral("B現場")}, {}},
        {"first matched, second not", {QStringLiteral("A現場"), QStringLiteral("B現場")}, {}, {QStringLiteral("A現場")}, QStringLiteral("A現場")},
        {"a file comes first", {QStringLiteral("B現場")}, {QStringLiteral("A.txt")}, {QStringLiteral("B現場")}, {}},
        {"a hidden entry is no site", {Site}, {QStringLiteral(".directory")}, {Site}, Site},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Fresh folders for each case keep one case's entries from being found as the first entry
        // of the next. The data root and site-list folder are moved along with them.
        QTemporaryDir folders;
        SystemModule::SetDataRoot(folders.filePath(QStringLiteral("data")));
        FileModule::GenbaListFolder = folders.filePath(QStringLiteral("sites"));
        ASSERT_TRUE(QDir().mkpath(SystemModule::AutoSaveFolder()));
        for (const QString& name : c.workFolders)
            ASSERT_TRUE(QDir().mkpath(SystemModule::AutoSaveFolder() + QLatin1Char('/') + name));
        for (const QString& name : c.files)
            PutFile(SystemModule::AutoSaveFolder() + QLatin1Char('/') + name, "x");
        for (const QString& name : c.sites)
            ASSERT_TRUE(QDir().mkpath(FileModule::GenbaListFolder + QLatin1Char('/') + name));
        EXPECT_EQ(MainModule::FindAutoSavedGenba(), c.expected);
    }
}

TEST_F(MainModuleTest, ASecondCopyIsRefusedAndTouchesNothing)
{
    // The lock file is created inside the data folder, which does not exist before the first
    // start.
    ASSERT_TRUE(QDir().mkpath(Data({})));
    QLockFile running(Data(QStringLiteral("Tervix7.lock")));
    // Holds the lock as a running copy would. The zero timeout makes the attempt return at once
    // instead of waiting.
    ASSERT_TRUE(running.tryLock(0));
    EXPECT_EQ(MainModule::Main(), MainModule::StartOutcome::AlreadyRunning);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("すでに起動しています。"));
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Tervix Version7"));
    EXPECT_FALSE(AnyWindowVisible());
    // The missing auto-save folder shows that the start was refused before it prepared any
    // folders. The end called next must not write settings for a run that never began.
    EXPECT_FALSE(QFile::exists(AutoSave()));
    MainModule::EndProgram();
    EXPECT_FALSE(QFile::exists(SystemModule::ProgramSettingsPath()));

    // The same start succeeds once the lock is free, so the refusal above came from the lock and
    // from nothing else in the setup.
    running.unlock();
    boxes.clear();
    EXPECT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
    EXPECT_TRUE(boxes.empty());
}

// The reference lists are read at the start and written at the end.
TEST_F(MainModuleTest, TheReferenceListsAreReadAtTheStartAndWrittenAtTheEnd)
{
    ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
    // The data folder is new and holds no reference file, so these 26 entries are there without
    // one having been read from it.
    EXPECT_EQ(InstRefData.InstWaterRef.InstCount(), 26);
    InstRefData.InstWaterRef.UpdateNearIndex(3);
    MainModule::EndProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QByteArray written = FileBytes(CInstReferenceData::FilePath());
    // Without this reset, the 3 checked below could simply be the value still in memory rather
    // than the one read from the written bytes.
    InstRefData.InitData();
    ASSERT_TRUE(InstRefData.ReadFileBytes(written));
    EXPECT_EQ(InstRefData.InstWaterRef.LastSetIndex, 3);
}

// A damaged settings file is told once at the start, naming it, and kept
// beside it; the user's values of that run are written, and the next start is
// silent.
TEST_F(MainModuleTest, ADamagedSettingsFileIsToldOnceKeptAsABackupAndWrittenAgain)
{
    struct Case {
        const char* label;
        QString path;
        QByteArray damaged;
        std::function<void()> edit;       // the user's change during the run
        std::function<bool()> editIsKept; // seen after the next start
    };
    CoefRegModule::CoefRegLists lists;
    // A single record with coefficient 1.25, different from the 2.5 that the edit adds, so the two
    // can be told apart after the next start.
    lists[2].Entries = {{1.25, QStringLiteral("測器"), QStringLiteral("T-1")}};
    CInstReferenceData references;
    references.InitDefinisionMaking();
    // Each file is built from valid bytes and then shortened, so it begins correctly and breaks
    // off. The coefficient case expects exactly one entry of 2.5 afterwards: a count of 2 would
    // mean that the record from the damaged file had been taken in as well.
    const Case cases[] = {
        {"GraphSys.ini, cut short", SystemModule::ProgramSettingsPath(),
         SystemModule::ProgramSettingsBytes(ProgramSettingsRecord{})->left(30),
         [] { ProgramSettings.AutoSaveInterval = 30; }, [] { return ProgramSettings.AutoSaveInterval == 30; }},
        {"CoefReg.ini, a record cut", CoefRegModule::CoefRegistryPath(), CoefRegModule::CoefRegistryBytes(lists)->chopped(3),
         [] { CoefRegModule::TiltCoefList.Entries.push_back({2.5, {}, {}}); },
         [] { return CoefRegModule::TiltCoefList.Count() == 1 && CoefRegModule::TiltCoefList.Entries[0].Coef == 2.5; }},
        {"InstRef.ini, a record cut", CInstReferenceData::FilePath(), references.FileBytes()->chopped(3),
         [] { InstRefData.InstWaterRef.UpdateNearIndex(2); }, [] { return InstRefData.InstWaterRef.LastSetIndex == 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString fileName = QFileInfo(c.path).fileName();
        boxes.clear();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(c.path).path()));
        PutFile(c.path, c.damaged);
        ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.contains(fileName)) << boxes[0].text.toStdString();
        // The backup must equal the damaged bytes exactly, so nothing of the user's file is lost
        // when the end writes a new one in its place.
        EXPECT_EQ(FileBytes(c.path + QStringLiteral(".bak")), c.damaged);
        c.edit();
        MainModule::EndProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_NE(FileBytes(c.path), c.damaged) << "the end writes the file again";
        EXPECT_EQ(boxes.size(), 1u);

        ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
        // The boxes are not cleared between the two starts, so a count still at 1 means that
        // neither the end nor the second start added a message.
        EXPECT_EQ(boxes.size(), 1u) << "the next start is silent";
        EXPECT_TRUE(c.editIsKept());
        MainModule::EndProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Keeps this case's edited values from being read again by the starts of the next case.
        ASSERT_TRUE(QFile::remove(c.path));
    }
}

// "..." lists the recent site-list folders that the list file holds, and the
// folder chosen there becomes the site-list folder, first in the list.
TEST_F(MainModuleTest, TheRecentFoldersButtonListsTheFoldersOfTheListFile)
{
    const QString other = temp.filePath(QStringLiteral("他の現場一覧"));
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_TRUE(QDir().mkpath(Data(QString())));
    // The list file holds two folders, one of which does not exist on disk, and leaves out the
    // default site-list folder that the start uses.
    PutFile(Data(QStringLiteral("GenbaFolderList.ini")),
            Cp932::EncodeLines({other, QStringLiteral("/gone/現場")}));
    ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
    GenbaSelectForm* form = ShownSelectForm();
    ASSERT_NE(form, nullptr);

    QStringList listed;
    // Registered before the click, because the click opens a modal dialog and does not return
    // until that dialog is closed. The handler therefore has to read the rows, choose one and
    // press OK from within.
    OnNextModal<frmRecentFile>([&](frmRecentFile& dialog) {
        auto* rows = dialog.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
        for (int i = 0; rows && i < rows->topLevelItemCount(); ++i)
            listed << rows->topLevelItem(i)->text(0);
        SaveShot(dialog, QStringLiteral("frmRecentFile_FromSiteSelection"));
        if (rows && rows->topLevelItemCount() > 1)
            rows->setCurrentItem(rows->topLevelItem(1));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("ComRecent")), Qt::LeftButton);

    // The current folder is listed first although the file did not name it, and the folder missing
    // from disk is still offered.
    EXPECT_EQ(listed, (QStringList{SiteList(), other, QStringLiteral("/gone/現場")}));
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), other);
    // Choosing a folder moves it to the front without repeating it: from current, other, gone the
    // order becomes other, current, gone, and this is written back to the file.
    EXPECT_EQ(Cp932::DecodeLines(FileBytes(Data(QStringLiteral("GenbaFolderList.ini")))),
              (QStringList{other, SiteList(), QStringLiteral("/gone/現場")}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(MainModuleTest, TheSplashShowsOurOwnPicture)
{
    DlgSplash splash;
    splash.show();
    // Compares the size of the loaded picture with the splash's own constants; a picture that
    // failed to load would have a size of zero.
    EXPECT_EQ(splash.pixmap().size(), QSize(DlgSplash::PictureWidth, DlgSplash::PictureHeight));
    splash.grab().save(QDir::currentPath() + QStringLiteral("/DlgSplash.png"));
}
