#include "FakeKinds.h"
#include "SaveKillRun.h"

#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "document/ProgramSheets.h"
#include "files/CTimeLine.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/RecInfoModule.h"
#include "files/SiteFileState.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/SystemModule.h"
#include "platform/MessageBoxes.h"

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

// A save killed at any moment must leave every file of the site folder whole,
// in its old or its new version, and the site must open. A child process
// (this test program, running the Child case) saves the site over and over,
// alternating two versions of every item; the parent kills it at random moments.
namespace {

constexpr char childVariable[] = "TERVIX_SAVE_KILL_ROOT";
const QString siteName = QStringLiteral("地すべり");
constexpr int itemsPerKind = 4;
const int kinds[] = {KindWater, KindTilt, KindRain, KindFlowMeter};

QByteArray Payload(const QString& name, int generation)
{
    // The two versions differ in length too, so a torn file cannot pass for either.
    return (name + QStringLiteral(" generation %1 ").arg(generation)).toUtf8().repeated(generation == 0 ? 300 : 700);
}

QString ItemName(int kind, int index)
{
    return QStringLiteral("K%1-%2").arg(kind).arg(index);
}

// Each process is a new run of the program: it agrees to drop what the
// earlier one left in the work folder, whose saves reached the site folder.
void Silence()
{
    MessageBoxes::SetHandler([](QWidget*, const MessageBoxes::Box& box) {
        return box.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
}

void PointAt(const QString& root)
{
    SystemModule::SetDataRoot(root + QStringLiteral("/data"));
    SystemModule::CreateProgramFolders();
    FileModule::GenbaListFolder = root + QStringLiteral("/sites");
    FileModule::SaveFormatCode = 0;
    FileModule::OpenedFromWorkFolder = false;
}

// A new time line starts from today; the site file must not change when a run
// crosses midnight.
void FixTimeLine()
{
    ProgramTimeLine::Current().LineStart = 45000.0;
    ProgramTimeLine::Current().LineEnd = 45365.0;
}

void SetGeneration(int generation)
{
    FixTimeLine();
    for (int kind : kinds) {
        const KindDescriptor* kindOps = KindRegistry::Find(kind);
        for (int i = 0; i < itemsPerKind; ++i) {
            const int32_t slot = kindOps->Find(ItemName(kind, i), false);
            FakeKinds::Table(kind)[size_t(slot)].payload = Payload(ItemName(kind, i), generation);
            FakeKinds::Table(kind)[size_t(slot)].unsaved = true;
        }
    }
    OpenGenba.Changed = true;
}

TEST(SiteSaveKill, Child)
{
    const QString root = qEnvironmentVariable(childVariable);
    if (root.isEmpty())
        GTEST_SKIP() << "runs only as the child of the kill test";
    Silence();
    PointAt(root);
    FakeKinds::Install();
    OpenGenba = GenbaRecord{};
    OpenGenba.Name = siteName;
    for (int kind : kinds)
        for (int i = 0; i < itemsPerKind; ++i)
            OpenGenba.NameList[kind].append(ItemName(kind, i));
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    QFile out;
    ASSERT_TRUE(out.open(stdout, QIODevice::WriteOnly));
    QElapsedTimer timer;
    timer.start();
    for (int round = 0;; ++round) {
        SetGeneration((round + 1) % 2);
        FileModule::SaveGenbaData();
        if (round == 0) {
            // How long one save takes, so the parent can aim its kills over a whole one.
            out.write("saving " + QByteArray::number(timer.nsecsElapsed() / 1000) + "\n");
            out.flush();
        }
    }
}

TEST(SiteSaveKill, EveryFileIsWholeAndTheSiteOpensAfterAKill)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    Silence();
    PointAt(temp.path());
    const QString siteFolder = FileModule::GenbaListFolder + QLatin1Char('/') + siteName;
    ASSERT_TRUE(QDir().mkpath(siteFolder));

    // The site in its first version, saved by this process; then the second
    // version of every file, to know both.
    FakeKinds::Install();
    OpenGenba = GenbaRecord{};
    OpenGenba.Name = siteName;
    ProgramSheets::Replace();
    RecInfoModule::ClearRireki();
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    for (int kind : kinds)
        for (int i = 0; i < itemsPerKind; ++i)
            KindRegistry::Find(kind)->New(ItemName(kind, i));
    SetGeneration(1);
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    const auto second = SaveKillRun::FilesOf(siteFolder);
    SetGeneration(0);
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    const auto first = SaveKillRun::FilesOf(siteFolder);
    ASSERT_EQ(first.size(), 2 + std::size(kinds) * itemsPerKind);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), temp.path());
    std::mt19937 random(20261217);
    constexpr int runs = 200;
    int killedMidCommit = 0;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE(run);
        ASSERT_NO_FATAL_FAILURE(SaveKillRun::KillWhileSaving(environment, QStringLiteral("SiteSaveKill.Child"), random));
        bool midCommit = false;
        ASSERT_NO_FATAL_FAILURE(SaveKillRun::CheckOldOrNew(siteFolder, first, second, midCommit));
        killedMidCommit += midCommit;

        FakeKinds::Install();
        OpenGenba = GenbaRecord{};
        OpenGenba.Name = siteName;
        ASSERT_TRUE(GenbaModule::ReadGenbaFile(siteFolder + QLatin1Char('/') + siteName + QStringLiteral(".gen"), OpenGenba));
        ProgramSheets::Replace();
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
        for (int kind : kinds)
            ASSERT_EQ(OpenGenba.Count(kind), itemsPerKind);
    }
    // The kills must also land inside commits, or the test proves nothing.
    EXPECT_GT(killedMidCommit, 0);
    std::printf("kills inside a commit: %d of %d\n", killedMidCommit, runs);
    MessageBoxes::SetHandler({});
    FakeKinds::Uninstall();
    OpenGenba = GenbaRecord{};
    SystemModule::SetDataRoot({});
    FileModule::GenbaListFolder.clear();
}

} // namespace
