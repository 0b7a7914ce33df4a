/*
 * Opens and saves whole sites in temporary folders and checks what arrives in memory and on disk.
 * AddOnDisk lists a name in the open site and writes its file, LoadGenbaData fills the table, and
 * SaveGenbaData writes rows back. LoadDynaActive decides whether the readings are read at once or
 * at the first lookup, and SaveFormatCode decides where a save goes and in what form. These
 * globals, the name list and the table are shared state, so a test sets them before the load or
 * save they are to affect.
 */
#include "FlowMeterFixture.h"
#include "FlowMeterGolden.h"
#include "TempSite.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "common/Values.h"
#include "files/GenbaModule.h"
#include "files/RecInfoModule.h"
#include "files/SiteFileState.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/SystemModule.h"
#include "files/WorkFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace FlowMeterModule;

// A temporary site-list folder and data folder around an open site of flow meters.
class FlowMeterSiteTest : public TempSiteTest<FlowMeterFixture> {
protected:
    QString SitePath(const QString& name) const { return SiteFolder() + QLatin1Char('/') + name + QStringLiteral(".flw"); }

    // Lists a flow meter in the site and puts its file into the site folder.
    void AddOnDisk(const QString& name, const QByteArray& body)
    {
        OpenGenba.NameList[KindFlowMeter].append(name);
        WriteFile(SitePath(name), FlowMeterGolden::FileHeader() + body);
    }

    // The golden file of "F1" as a save writes it, its stored path being `path`.
    static QByteArray SavedGolden(const QString& path)
    {
        const QByteArray body = FlowMeterGolden::CurrentBody();
        // Counted from the end: 4 bytes of interval, readings of 22 and 18, 4 of count, then the 2
        // bytes that the stored path replaces. The sum fits this body with its two readings; other
        // readings need another sum.
        const qsizetype pathAt = body.size() - 2 - 4 - 18 - 22 - 4;
        BinaryWriter stored;
        stored.WriteLengthString(path);
        return FlowMeterGolden::FileHeader() + body.left(pathAt) + stored.Data() + body.mid(pathAt + 2);
    }
};

TEST_F(FlowMeterSiteTest, ASiteOpensWholeAndSavesItsChangedFlowMeterByteForByte)
{
    AddOnDisk(QStringLiteral("F1"), FlowMeterGolden::CurrentBody());
    AddOnDisk(QStringLiteral("F2"), FlowMeterGolden::CurrentBody(FlowMeterGolden::PathNoReadings));
    // F2 is not marked as modified later on, so its bytes from before the save show whether the
    // save left it alone.
    const QByteArray f2Before = ReadFile(SitePath(QStringLiteral("F2")));
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(FindFlowMeterGauge(QStringLiteral("F1"), false), 0);
    EXPECT_TRUE(Entry(0).Loaded);
    EXPECT_EQ(Entry(0).Points.size(), 3u);
    EXPECT_EQ(Entry(0).FilePath, SitePath(QStringLiteral("F1")));
    EXPECT_EQ(Entry(1).Header.Name, QStringLiteral("F2"));
    // The interval is the body's last field; here it is fetched by kind and name instead of by
    // row.
    EXPECT_EQ(GenbaModule::GetInpType(KindFlowMeter, QStringLiteral("F1")), 1);

    MarkFlowMeterModified(Entry(0));
    const auto result = FileModule::SaveGenbaData();
    ASSERT_TRUE(result.ok) << result.failures.join(',').toStdString();
    EXPECT_EQ(TestBytes::ToHex(ReadFile(SitePath(QStringLiteral("F1")))),
              TestBytes::ToHex(SavedGolden(SitePath(QStringLiteral("F1")))));
    EXPECT_FALSE(Entry(0).Modified);
    // The path stored in the saved file is the site path, while the record in memory points into
    // the work folder after the save.
    EXPECT_EQ(Entry(0).FilePath, FileModule::WorkFolderPath + QStringLiteral("/F1.flw"));
    EXPECT_EQ(ReadFile(SitePath(QStringLiteral("F2"))), f2Before) << "unchanged flow meters are not written";
    // The site file must go on listing F2 although the flow meter's own file was not rewritten.
    EXPECT_TRUE(ReadFile(SiteFolder() + QLatin1Char('/') + siteName + QStringLiteral(".gen")).contains("F2"));
}

TEST_F(FlowMeterSiteTest, OnDemandTheReadingsWaitUntilFirstLookedUpAndTheSiteNameWins)
{
    // The file still holds the name "F1" from before the flow meter was renamed.
    AddOnDisk(QStringLiteral("改名"), FlowMeterGolden::CurrentBody());
    // Has to be set before the load. The row then gets its header, count and LoadPath, and its
    // readings stay on disk.
    FileModule::LoadDynaActive = true;
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    const QString path = SitePath(QStringLiteral("改名"));
    EXPECT_TRUE(Entry(0).IsPending());
    EXPECT_EQ(Entry(0).PointCount, 2);
    EXPECT_TRUE(Entry(0).Points.empty());
    EXPECT_EQ(Entry(0).LoadPath, path);
    EXPECT_EQ(Entry(0).Header.Name, QStringLiteral("改名"));

    // The second argument chooses whether a hit also loads: false returns row 0 and reads nothing,
    // true returns the same row with its readings in memory.
    EXPECT_EQ(FindFlowMeterGauge(QStringLiteral("改名"), false), 0);
    EXPECT_TRUE(Entry(0).IsPending()) << "a lookup without loading reads nothing";
    EXPECT_EQ(FindFlowMeterGauge(QStringLiteral("改名"), true), 0);
    EXPECT_FALSE(Entry(0).IsPending());
    ASSERT_EQ(Entry(0).Points.size(), 3u);
    EXPECT_EQ(Entry(0).Points[1].remark, QStringLiteral("流量"));
    // The complete read goes through a body that says "F1". The name listed in the site has to win
    // again here, or row and name list would disagree.
    EXPECT_EQ(Entry(0).Header.Name, QStringLiteral("改名"));
    EXPECT_EQ(Entry(0).FilePath, path) << "the path actually read stays";
    EXPECT_EQ(Entry(0).InputInterval, 1);

    // A pending flow meter marked for saving is read whole before it is written.
    FileModule::LoadDynaActive = true;
    // Empties table and name list together so that "F1" becomes row 0 of the next load.
    FlowMeterModule::ResizeFlowMeterTable(0);
    OpenGenba.NameList[KindFlowMeter].clear();
    AddOnDisk(QStringLiteral("F1"), FlowMeterGolden::CurrentBody());
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    ASSERT_TRUE(Entry(0).IsPending());
    // Set on the row directly, because a lookup that loads would end the pending state before the
    // save.
    Entry(0).Modified = true;
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    // WriteFlowMeterRecord refuses a pending record, so equal bytes show that the save fetched
    // both readings first.
    EXPECT_EQ(TestBytes::ToHex(ReadFile(SitePath(QStringLiteral("F1")))),
              TestBytes::ToHex(SavedGolden(SitePath(QStringLiteral("F1")))));
}

TEST_F(FlowMeterSiteTest, AFlowMeterWhoseFileVanishedStaysPendingAndIsNotSaved)
{
    AddOnDisk(QStringLiteral("F1"), FlowMeterGolden::CurrentBody());
    FileModule::LoadDynaActive = true;
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // Removed after the load, so the row knows its count and path but can no longer get its
    // readings.
    ASSERT_TRUE(QFile::remove(SitePath(QStringLiteral("F1"))));

    // The name is still listed at row 0. With loading asked for, -1 also means that the readings
    // could not be read, not just that the name is unknown.
    EXPECT_EQ(FindFlowMeterGauge(QStringLiteral("F1"), true), -1);
    EXPECT_EQ(GetFlowMeterPointDate(0, 0), NoDate);
    double first = 0;
    double last = 0;
    GetFlowMeterDataTerm(0, first, last);
    EXPECT_EQ(first, NoDate);
    EXPECT_EQ(last, NoDate);
    // 45000.5 is the date of the first golden reading, so a loaded row would answer 0.
    EXPECT_EQ(FindFlowMeterPointAtDate(45000.5, 0), -1);
    EXPECT_TRUE(Entry(0).IsPending());
    // The count outlives the failed attempts, so a PointCount above 0 does not prove that Points
    // can be indexed.
    EXPECT_EQ(Entry(0).PointCount, 2);

    EXPECT_FALSE(RemoveFlowMeterGauge(QStringLiteral("F1")));
    EXPECT_EQ(OpenGenba.Count(KindFlowMeter), 1) << "an unreadable flow meter is not removed";

    Entry(0).Modified = true;
    const auto result = FileModule::SaveGenbaData();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failures, QStringList{QStringLiteral("F1.flw")});
    // The flag stays set after the failure, so the change still counts as unsaved.
    EXPECT_TRUE(Entry(0).Modified);
}

TEST_F(FlowMeterSiteTest, AFlowMeterWhoseFileIsDamagedIsDroppedWithAMessage)
{
    QByteArray damaged = FlowMeterGolden::CurrentBody();
    // One byte of the four-byte interval remains: both readings are whole and the read fails at
    // the very last field.
    damaged.chop(3);
    AddOnDisk(QStringLiteral("F1"), FlowMeterGolden::CurrentBody());
    AddOnDisk(QStringLiteral("壊れ"), damaged);
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // A bad file costs one message and its own row, not the load. Name and row go together: one
    // flow meter and the spare make a table of 2.
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(OpenGenba.NameList[KindFlowMeter], QStringList{QStringLiteral("F1")});
    EXPECT_EQ(FlowMeterTable.size(), 2u);
    EXPECT_EQ(Entry(0).PointCount, 2);
}

TEST_F(FlowMeterSiteTest, OlderFormatsHoldNoFlowMetersAndASaveAsWritesThemAll)
{
    AddOnDisk(QStringLiteral("F1"), FlowMeterGolden::CurrentBody());
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    MarkFlowMeterModified(Entry(0));
    for (int32_t code = 1; code <= 6; ++code) {
        SCOPED_TRACE(code);
        FileModule::SaveFormatCode = code;
        const QString folder = SystemModule::OldVersionFolder(code) + QLatin1Char('/') + siteName;
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(FileModule::SaveGenbaData().ok);
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/F1.flw")));
        const QString sitePath = folder + QLatin1Char('/') + siteName + QStringLiteral(".gen");
        EXPECT_FALSE(ReadFile(sitePath).contains(QStringLiteral("[流量計]").toUtf8()));
        // Reading the copy back also shows that no flow meter is listed under some other heading.
        GenbaRecord readBack;
        readBack.Name = siteName;
        ASSERT_TRUE(GenbaModule::ReadGenbaFile(sitePath, readBack));
        EXPECT_EQ(readBack.Count(KindFlowMeter), 0);
        EXPECT_TRUE(Entry(0).Modified) << "an older-format copy saves nothing of the site";
    }

    FileModule::SaveFormatCode = FileModule::SaveAsFormatCode;
    FileModule::SaveAsOldName = siteName;
    FileModule::SaveAsNewName = QStringLiteral("別名");
    // With the flag clear an ordinary save would pass the row over, as it did F2 in the first
    // test; a save under a new name must write it anyway.
    Entry(0).Modified = false;
    ASSERT_TRUE(QDir().mkpath(FileModule::SaveTargetFolder()));
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    const QByteArray copy = ReadFile(FileModule::SaveTargetFolder() + QStringLiteral("/F1.flw"));
    // The header comes first: reading it moves the reader on to the body and supplies the version
    // that the record reader needs.
    BinaryReader reader(copy);
    QString version;
    ASSERT_EQ(FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::FlowMeter), version),
              FileModule::HeaderCheckResult::CurrentVersion);
    FlowMeterGaugeRecord readBack;
    ASSERT_TRUE(ReadFlowMeterRecord(reader, readBack, version, QString()));
    EXPECT_EQ(readBack.PointCount, 2);
    EXPECT_EQ(readBack.Points[0].value, 1.25);
    EXPECT_TRUE(reader.AtEnd());
    // SaveFormatCode is global, so it goes back to 0 and does not redirect a later save.
    FileModule::SaveFormatCode = 0;
}

} // namespace
