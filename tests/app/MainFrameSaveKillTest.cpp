#include "SaveKillRun.h"

#include "app/mainframe/MainFrame.h"
#include "app/startup/ProgramComposition.h"
#include "common/ProgramSettings.h"
#include "files/CTimeLine.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "files/SiteFileState.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/SystemModule.h"
#include "files/WorkFolder.h"
#include "instruments/water/WaterModule.h"
#include "platform/MessageBoxes.h"
#include "site/MainFrameHooks.h"
#include "site/OpenSite.h"
#include "site/ProgramRunState.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

// The program's own save, from the main window, killed at any moment: every
// file of the site folder is whole, in its old or its new version, and the
// site opens. A child process (this test program, running the Child case)
// opens the site in the main window and saves it over and over, alternating
// two versions of every item; the parent kills it at random moments.
namespace {

constexpr char childVariable[] = "TERVIX_FRAME_KILL_ROOT";
const QString siteName = QStringLiteral("地すべり北");
constexpr int items = 8;

QString ItemName(int index)
{
    return QStringLiteral("W-%1").arg(index);
}

// The memo makes the two versions differ in length too, so a torn file cannot pass for either.
QString Memo(int generation)
{
    return QStringLiteral("generation %1 ").arg(generation).repeated(generation == 0 ? 20 : 90);
}

void PointAt(const QString& root)
{
    SystemModule::SetDataRoot(root + QStringLiteral("/data"));
    SystemModule::CreateProgramFolders();
    FileModule::GenbaListFolder = root + QStringLiteral("/sites");
    FileModule::SaveFormatCode = 0;
    FileModule::OpenedFromWorkFolder = false;
    FileModule::LoadDynaActive = false;
    ProgramSettings.LoadOnDemand = false;
    // Each process is a new run: it agrees to drop what the killed one left
    // in the work folder, whose saves are in the site folder or lost.
    MessageBoxes::SetHandler([](QWidget*, const MessageBoxes::Box& box) {
        return box.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
    ProgramComposition::Compose();
    GenbaModule::InitEditFormSlots();
    MainFrameHooks::EndProgram = [] {};
}

// A new time line starts from today; the site file must not change when a run crosses midnight.
void FixTimeLine()
{
    ProgramTimeLine::Current().LineStart = 45000.0;
    ProgramTimeLine::Current().LineEnd = 45365.0;
}

MainFrame* OpenSite()
{
    GenbaModule::InitGenba();
    OpenGenba.Name = siteName;
    const QString file = FileModule::GenbaListFolder + QLatin1Char('/') + siteName + QLatin1Char('/') + siteName +
                         QStringLiteral(".gen");
    if (!GenbaModule::ReadGenbaFile(file, OpenGenba) || !MainFrame::ShowMainFrame())
        return nullptr;
    return MainFrame::Current();
}

void SetGeneration(int generation)
{
    FixTimeLine();
    const KindDescriptor& water = *KindRegistry::Find(KindWater);
    for (int i = 0; i < items; ++i) {
        const int32_t slot = water.Find(ItemName(i), true);
        WaterModule::WaterRecords[size_t(slot)].Memo = Memo(generation);
        water.SetUnsaved(slot, true);
    }
    GenbaModule::SetGenbaChanged();
}

void CloseSite()
{
    if (MainFrame* frame = MainFrame::Current()) {
        frame->close();
        delete MainFrame::Current();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GenbaModule::InitGenba();
}

TEST(MainFrameSaveKill, Child)
{
    const QString root = qEnvironmentVariable(childVariable);
    if (root.isEmpty())
        GTEST_SKIP() << "runs only as the child of the kill test";
    PointAt(root);
    MainFrame* frame = OpenSite();
    ASSERT_NE(frame, nullptr);
    QFile out;
    ASSERT_TRUE(out.open(stdout, QIODevice::WriteOnly));
    QElapsedTimer timer;
    for (int round = 0;; ++round) {
        SetGeneration((round + 1) % 2);
        timer.start();
        frame->SaveGenba();
        if (round == 0) {
            // How long one save takes, so the parent can aim its kills over a whole one.
            out.write("saving " + QByteArray::number(timer.nsecsElapsed() / 1000) + "\n");
            out.flush();
        }
    }
}

TEST(MainFrameSaveKill, EveryFileIsWholeAndTheSiteOpensAfterAKill)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    PointAt(temp.path());
    const QString siteFolder = FileModule::GenbaListFolder + QLatin1Char('/') + siteName;
    ASSERT_TRUE(QDir().mkpath(siteFolder));

    // The site in both versions, saved from the main window of this process.
    GenbaModule::InitGenba();
    OpenGenba.Name = siteName;
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    for (int i = 0; i < items; ++i)
        KindRegistry::Find(KindWater)->New(ItemName(i));
    SetGeneration(0);
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    FileModule::RemoveWorkFolder();
    MainFrame* frame = OpenSite();
    ASSERT_NE(frame, nullptr);
    SetGeneration(1);
    ASSERT_TRUE(frame->SaveGenba());
    const auto second = SaveKillRun::FilesOf(siteFolder);
    SetGeneration(0);
    ASSERT_TRUE(frame->SaveGenba());
    const auto first = SaveKillRun::FilesOf(siteFolder);
    ASSERT_EQ(first.size(), 2 + items);
    CloseSite();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), temp.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    std::mt19937 random(20261217);
    // A loaded machine may let 40 random kills all miss the short commit
    // window; go on (within a cap) until at least one lands inside it.
    constexpr int runs = 40;
    constexpr int maxRuns = 160;
    int killedMidCommit = 0;
    int run = 0;
    for (; run < maxRuns && (run < runs || killedMidCommit == 0); ++run) {
        SCOPED_TRACE(run);
        ASSERT_NO_FATAL_FAILURE(
            SaveKillRun::KillWhileSaving(environment, QStringLiteral("MainFrameSaveKill.Child"), random));
        bool midCommit = false;
        ASSERT_NO_FATAL_FAILURE(SaveKillRun::CheckOldOrNew(siteFolder, first, second, midCommit));
        killedMidCommit += midCommit;

        GenbaModule::InitGenba();
        OpenGenba.Name = siteName;
        ASSERT_TRUE(GenbaModule::ReadGenbaFile(siteFolder + QLatin1Char('/') + siteName + QStringLiteral(".gen"), OpenGenba));
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
        ASSERT_EQ(OpenGenba.Count(KindWater), items);
        for (int i = 0; i < items; ++i) {
            const int32_t slot = KindRegistry::Find(KindWater)->Find(ItemName(i), true);
            ASSERT_GE(slot, 0);
            const QString memo = WaterModule::WaterRecords[size_t(slot)].Memo;
            ASSERT_TRUE(memo == Memo(0) || memo == Memo(1));
        }
        FileModule::RemoveWorkFolder();
        GenbaModule::InitGenba();
    }
    // The kills must also land inside commits, or the test proves nothing.
    EXPECT_GT(killedMidCommit, 0);
    std::printf("kills inside a commit: %d of %d\n", killedMidCommit, run);
    MessageBoxes::SetHandler({});
    MainFrameHooks::EndProgram = {};
    SystemModule::SetDataRoot({});
    FileModule::GenbaListFolder.clear();
    FileModule::WorkFolderPath.clear();
    ProgramSettings = ProgramSettingsRecord{};
}

} // namespace
