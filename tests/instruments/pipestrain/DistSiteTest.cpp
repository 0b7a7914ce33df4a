/*
 * Runs pipe strain gauge files through a whole site: files are put into a temporary folder,
 * FileModule::LoadGenbaData opens them, and FileModule::SaveGenbaData writes them again. The
 * fixture registers the gauge kind before each test and clears the registry after it. PutDistFile
 * keeps the site's name list and the disk in step, and ReadBack reads a saved file by its own
 * version, apart from the store. The store, the name list and the load and format settings are
 * global, so a test that loops resets what it reuses.
 */
#include "DistTestSupport.h"
#include "TempSite.h"

#include "common/BinaryReader.h"
#include "common/DataFileHeader.h"
#include "files/KindRegistry.h"
#include "files/RecInfoModule.h"
#include "files/SiteFileState.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/SystemModule.h"
#include "files/WorkFolder.h"

#include <QDir>
#include <QFile>

// A temporary site folder and data folder with the pipe strain gauge kind registered.
class DistSiteTest : public TempSiteTest<DistStoreTest> {
protected:
    void SetUp() override
    {
        TempSiteTest::SetUp();
        // A failed ASSERT in the base set-up only returns from that function, so this check is
        // what keeps the registration from running on a half-made site.
        if (HasFatalFailure())
            return;
        // The registry is global, so it is emptied first and holds only what is registered here.
        KindRegistry::Reset();
        DistModule::RegisterPipeStrainKinds();
    }

    void TearDown() override
    {
        KindRegistry::Reset();
        TempSiteTest::TearDown();
    }

    void PutDistFile(const QString& name, const QString& version, const QByteArray& body)
    {
        // The list entry and the file name come from `name`, whatever gauge name the body carries.
        // The list only grows here, so a test that loops must clear it.
        OpenGenba.NameList[KindDist].append(name);
        QFile file(SiteFolder() + QLatin1Char('/') + name + QStringLiteral(".dst"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(DataFileSignature::Dist) + version.toLatin1() + body);
    }

    // The body of a saved file, read back whole with its own version.
    static DistGaugeRecord ReadBack(const QString& path, QString* versionOut = nullptr)
    {
        BinaryReader reader(ReadFile(path));
        QString version;
        EXPECT_NE(FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Dist), version),
                  FileModule::HeaderCheckResult::OtherKind);
        DistGaugeRecord record;
        // The global load flag is switched off so that the surveys are read whole, then put back
        // to what the test had set.
        const bool lazy = FileModule::LoadDynaActive;
        FileModule::LoadDynaActive = false;
        EXPECT_TRUE(DistModule::ReadDistRecord(reader, record, version, QString())) << path.toStdString();
        FileModule::LoadDynaActive = lazy;
        if (versionOut)
            *versionOut = version;
        return record;
    }
};

TEST_F(DistSiteTest, ASiteOfTwoGaugesOpensWholeAndOnDemandAndSaves)
{
    for (bool lazy : {false, true}) {
        SCOPED_TRACE(lazy);
        DistModule::DistGauges.clear();
        OpenGenba.NameList[KindDist].clear();
        PutDistFile(QStringLiteral("P1"), QStringLiteral("7.03.000"), DistBytes::Body(QStringLiteral("7.03.000")));
        // The second gauge's file names it "P1": the site lists it as "P2".
        PutDistFile(QStringLiteral("P2"), QStringLiteral("4.00.004"), DistBytes::Body(QStringLiteral("4.00.004")));
        FileModule::LoadDynaActive = lazy;
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
        ASSERT_EQ(DistModule::DistGauges.size(), 2u);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        // The survey count stands in the head, so it is 2 even when the surveys themselves are
        // still on disk.
        for (const DistGaugeRecord& record : DistModule::DistGauges) {
            EXPECT_EQ(record.Loaded, !lazy);
            EXPECT_EQ(record.SurveyCount, 2);
        }
        EXPECT_EQ(DistModule::DistGauges[1].Header.Name, QStringLiteral("P2"));

        // True loads the surveys if they are still on disk, so both passes go on from the same
        // state. The edits below rely on it, because a gauge whose surveys are not loaded takes no
        // new one.
        const int32_t index = DistModule::FindDistGauge(QStringLiteral("P2"), true);
        ASSERT_EQ(index, 1);
        DistGaugeRecord& record = DistModule::DistGauges[1];
        EXPECT_EQ(record.Header.Name, QStringLiteral("P2"));
        EXPECT_TRUE(record.Unsaved); // field form: rewritten at the next save
        DistModule::AddSurvey(45003.0, index);
        DistModule::SetSurveyCell(record.Surveys[2], 1, 1, 0.5);
        DistModule::MarkDistModified(record);
        const auto result = FileModule::SaveGenbaData();
        ASSERT_TRUE(result.ok) << result.failures.join(',').toStdString();
        EXPECT_FALSE(record.Unsaved);

        QString version;
        const DistGaugeRecord saved = ReadBack(SiteFolder() + QStringLiteral("/P2.dst"), &version);
        EXPECT_EQ(version, QStringLiteral("7.03.000"));
        EXPECT_EQ(saved.Header.Name, QStringLiteral("P2"));
        ASSERT_EQ(saved.SurveyCount, 3);
        EXPECT_EQ(saved.Surveys[2].Depth[0], 0.5);
        EXPECT_TRUE(saved.UseFollow);
        EXPECT_EQ(saved.DepthOptions->Item(1)->Comment(), QStringLiteral("確定"));
        // The unchanged current gauge is not rewritten.
        EXPECT_EQ(ReadFile(SiteFolder() + QStringLiteral("/P1.dst")),
                  QByteArray(DataFileSignature::Dist) + "7.03.000" + DistBytes::Body(QStringLiteral("7.03.000")));
        // The next pass opens the same site again and should not meet this pass's work folder.
        FileModule::RemoveWorkFolder();
    }
}

TEST_F(DistSiteTest, OlderFormatCopiesHoldTheGaugesInTheirLayout)
{
    PutDistFile(QStringLiteral("P1"), QStringLiteral("7.03.000"), DistBytes::Body(QStringLiteral("7.03.000")));
    PutDistFile(QStringLiteral("P2"), QStringLiteral("7.03.000"), DistBytes::Body(QStringLiteral("7.03.000")));
    FileModule::LoadDynaActive = true; // an older copy reads every gauge whole first
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    for (int32_t code = 1; code <= 6; ++code) {
        SCOPED_TRACE(code);
        FileModule::SaveFormatCode = code;
        const QString folder = SystemModule::OldVersionFolder(code) + QLatin1Char('/') + siteName;
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(FileModule::SaveGenbaData().ok);
        const QString version = SystemModule::SaveFormatVersionText(code);
        const QByteArray written = ReadFile(folder + QStringLiteral("/P1.dst"));
        // The first 53 bytes are the signature and the eight characters of the version; the body
        // follows. P1 can be compared byte for byte because its listed name is the one in the
        // sample body, while P2 differs in name and is read back instead.
        EXPECT_EQ(TestBytes::ToHex(written.left(53)),
                  TestBytes::ToHex(QByteArray(DataFileSignature::Dist) + version.toLatin1()));
        EXPECT_EQ(TestBytes::ToHex(written.mid(53)), TestBytes::ToHex(DistBytes::Body(version)));
        QString read;
        const DistGaugeRecord copy = ReadBack(folder + QStringLiteral("/P2.dst"), &read);
        EXPECT_EQ(read, version);
        EXPECT_EQ(copy.Header.Name, QStringLiteral("P2")); // the listed name, whatever its file held
        EXPECT_EQ(copy.SurveyCount, 2);
        // A copy in an older format leaves the site's own files and flags alone.
        EXPECT_EQ(DistModule::DistGauges[0].DataPath, SiteFolder() + QStringLiteral("/P1.dst"));
    }
    // The format code is global and would otherwise stay at 6 for whatever saves next.
    FileModule::SaveFormatCode = 0;
}

TEST_F(DistSiteTest, AnUnreadableGaugeIsDroppedWithAMessage)
{
    // Only 60 bytes of the body are there, so P1 cannot be read. The site still opens, with P1
    // gone from both the name list and the store, since an index must mean the same gauge in both.
    // P2 therefore ends up at index 0.
    PutDistFile(QStringLiteral("P1"), QStringLiteral("7.03.000"), DistBytes::Body(QStringLiteral("7.03.000")).left(60));
    PutDistFile(QStringLiteral("P2"), QStringLiteral("7.03.000"), DistBytes::Body(QStringLiteral("7.03.000")));
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    EXPECT_EQ(OpenGenba.NameList[KindDist], QStringList{QStringLiteral("P2")});
    ASSERT_EQ(DistModule::DistGauges.size(), 1u);
    EXPECT_EQ(messages.size(), 1);
    const KindDescriptor* kind = KindRegistry::Find(KindDist);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->RecordName(0), QStringLiteral("P2"));
    EXPECT_EQ(kind->WaterObserve(0), 0);
}
