/*
 * Runs the correction coefficient registry through whole program runs and through the dialogs that
 * read it. Two tests write a registry file, start the program with Main, and compare the lists in
 * memory and the bytes left on disk after EndProgram. The third starts no run: it composes the
 * program, fills the lists directly and drives the modal dialogs by queued timers. Registry lists,
 * instrument records and folder paths are global, so the fixture resets them after each test.
 */
#include "EmptySiteTest.h"

#include "app/startup/MainModule.h"
#include "app/startup/ProgramComposition.h"
#include "common/ResourceFolder.h"
#include "common/Values.h"
#include "files/CoefRegModule.h"
#include "files/SystemModule.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "platform/grid/SpreadGrid.h"
#include "site/CoefRegForm.h"
#include "site/CoefRegListForm.h"
#include "site/CoefRegsForm.h"
#include "site/MainFrameHooks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file, so callers compare
// against a known size or content.
QByteArray RegistryFileBytes()
{
    QFile file(CoefRegModule::CoefRegistryPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder is made first because QFile creates no directories. The file closes when the function
// returns, so a following Main reads the complete bytes. A failed ASSERT leaves only this helper,
// not the calling test.
void PutRegistryFile(const QByteArray& bytes)
{
    QDir().mkpath(SystemModule::DataRoot());
    QFile file(CoefRegModule::CoefRegistryPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Slots run inclinometer, distance, tiltmeter, other. Only 0 and 2 get an entry, so slots 1 and 3
// stay empty.
CoefRegModule::CoefRegLists StoredLists()
{
    CoefRegModule::CoefRegLists lists;
    lists[0].Entries = {{1.05, QStringLiteral("Ａ測器"), QStringLiteral("IC-20")}};
    lists[2].Entries = {{0.5, QStringLiteral("傾斜計社"), QStringLiteral("KB-1")}};
    return lists;
}

// Takes the entry of the first row of the list dialog that the next click opens.
void TakeFirstEntryOfNextList()
{
    // Must be called before the click: the click blocks in the dialog's own event loop, and the
    // queued timer fires inside that loop. OK is pressed without choosing a row, so the first
    // entry is what the dialog offers by itself.
    QTimer::singleShot(0, [] {
        auto* list = qobject_cast<CoefRegListForm*>(QApplication::activeModalWidget());
        ASSERT_NE(list, nullptr);
        list->findChild<QPushButton*>(QStringLiteral("ComOK"))->click();
    });
}

} // namespace

// The program started on temporary data and resource folders; each run is
// ended before its folders go.
class CoefRegistryProgramTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        SystemModule::SetDataRoot(temp.filePath(QStringLiteral("data")));
        ResourceFolder::SetPath(temp.filePath(QStringLiteral("resources")));
        MainFrameHooks::DataReadingReady = {};
    }
    void TearDown() override
    {
        // Also reached after tests that already ended their run and after the one that never
        // called Main. It comes before the data root is reset, as ending a run writes the registry
        // there.
        MainModule::EndProgram();
        // No event loop runs between tests, so objects left to deleteLater are destroyed here
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InclinoModule::InclinoRecords.clear();
        TiltGauges.clear();
        // Loading with the file gone empties the lists, so no entry reaches the next test.
        QFile::remove(CoefRegModule::CoefRegistryPath());
        CoefRegModule::LoadCoefRegistry();
        SystemModule::SetDataRoot({});
        ResourceFolder::SetPath({});
        EmptySiteTest::TearDown();
    }

    QTemporaryDir temp;
};

TEST_F(CoefRegistryProgramTest, TheStartReadsTheRegistryAndTheEndWritesWhatTheRunChanged)
{
    ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
    EXPECT_EQ(CoefRegModule::InclinoCoefList.Count(), 0);
    MainModule::EndProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(RegistryFileBytes().size(), 18) << "the first end writes the empty registry";

    PutRegistryFile(*CoefRegModule::CoefRegistryBytes(StoredLists()));
    ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
    EXPECT_EQ(CoefRegModule::InclinoCoefList, StoredLists()[0]);
    EXPECT_EQ(CoefRegModule::TiltCoefList, StoredLists()[2]);
    // Changed in memory only; the file gets this fourth-slot entry when the run ends.
    CoefRegModule::OtherCoefList.Entries.push_back({-2.0, QStringLiteral("他"), {}});
    MainModule::EndProgram();
    CoefRegModule::CoefRegLists expected = StoredLists();
    expected[3].Entries = {{-2.0, QStringLiteral("他"), {}}};
    EXPECT_EQ(RegistryFileBytes(), *CoefRegModule::CoefRegistryBytes(expected));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(CoefRegistryProgramTest, ADamagedRegistryIsToldAtTheStartKeptAsABackupAndWrittenAtTheEnd)
{
    const QByteArray whole = *CoefRegModule::CoefRegistryBytes(StoredLists());
    // One byte short, yet the first list is still expected to be read in full.
    const QByteArray cut = whole.left(whole.size() - 1);
    PutRegistryFile(cut);
    ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(CoefRegModule::CoefRegistryPath()));
    EXPECT_EQ(CoefRegModule::InclinoCoefList, StoredLists()[0]);
    // Copied before the run ends, so the written file is compared with what the damaged one
    // actually yielded.
    const CoefRegModule::CoefRegLists read = {CoefRegModule::InclinoCoefList, CoefRegModule::DistCoefList,
                                              CoefRegModule::TiltCoefList, CoefRegModule::OtherCoefList};
    MainModule::EndProgram();
    EXPECT_EQ(RegistryFileBytes(), *CoefRegModule::CoefRegistryBytes(read));
    QFile backup(CoefRegModule::CoefRegistryPath() + QStringLiteral(".bak"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), cut);
    EXPECT_EQ(messages.size(), 1);
}

// The dialogs over the real stores: a survey of an inclinometer and a
// tiltmeter take a registry entry, and both are marked modified.
TEST_F(CoefRegistryProgramTest, TheCoefficientDialogsStoreIntoTheInstrumentRecords)
{
    ProgramComposition::Compose();
    CoefRegModule::InclinoCoefList = StoredLists()[0];
    CoefRegModule::TiltCoefList = StoredLists()[2];

    InclinoGaugeRecord hole;
    hole.Header.Name = QStringLiteral("B-1");
    hole.Loaded = true;
    hole.SurveyCount = 2;
    hole.Surveys.resize(2);
    hole.Surveys[0].SurveyDate = 45000.0;
    hole.Surveys[1].SurveyDate = 45030.0;
    InclinoModule::InclinoRecords = {hole};
    CoefRegsForm surveys;
    surveys.InfoName = QStringLiteral("B-1");
    surveys.Kind = KindInclino;
    // Queued before exec, which returns only once the dialog closes.
    QTimer::singleShot(0, &surveys, [&surveys] {
        auto* grid = surveys.findChild<SpreadGrid*>(QStringLiteral("CoefSpread"));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->MaxRows(), 2);
        // Grid rows count from 1, so row 2 is Surveys[1]; Surveys[0] must keep its 1.0.
        grid->SetSelection(1, 2, 4, 2);
        TakeFirstEntryOfNextList();
        surveys.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        surveys.findChild<QPushButton*>(QStringLiteral("ComOK"))->click();
    });
    surveys.exec();
    const InclinoGaugeRecord& stored = InclinoModule::InclinoRecords[0];
    EXPECT_EQ(stored.Surveys[0].Coefficient, 1.0);
    EXPECT_EQ(stored.Surveys[1].Coefficient, 1.05);
    EXPECT_EQ(stored.Surveys[1].Remark1, QStringLiteral("Ａ測器"));
    EXPECT_EQ(stored.Surveys[1].Remark2, QStringLiteral("IC-20"));
    EXPECT_TRUE(stored.Unsaved);
    EXPECT_TRUE(OpenGenba.Changed);

    TiltGaugeRecord tilt;
    tilt.Header.Name = QStringLiteral("T-1");
    tilt.LoadedFlg = true;
    tilt.Coef = 1.0;
    TiltGauges = {tilt};
    CoefRegForm series;
    series.InfoName = QStringLiteral("T-1");
    series.Kind = KindTilt;
    QTimer::singleShot(0, &series, [&series] {
        TakeFirstEntryOfNextList();
        series.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        series.findChild<QPushButton*>(QStringLiteral("ComOK"))->click();
    });
    series.exec();
    // The entry's 0.5 replaces the 1.0 set above. OpenGenba.Changed is already true from the first
    // dialog, so the record's own flag is checked instead.
    EXPECT_EQ(TiltGauges[0].Coef, 0.5);
    EXPECT_EQ(TiltGauges[0].CoefMaker, QStringLiteral("傾斜計社"));
    EXPECT_EQ(TiltGauges[0].CoefType, QStringLiteral("KB-1"));
    EXPECT_TRUE(TiltGauges[0].UnsavedFlg);
}
