/*
 * These tests write inclinometer files into a temporary site folder, open the site through
 * FileModule, and check the records, the saved bytes and the copies in older formats. Each test
 * puts its files in place before LoadGenbaData, because loading works from the names in
 * OpenGenba.NameList and the files beside them. The name list, InclinoRecords, LoadDynaActive and
 * SaveFormatCode are shared by load, save and tests, so a value set in one step governs the steps
 * after it. ReadBack parses a saved file on its own, which checks the file itself and not the
 * record still in memory.
 */
#include "InclinoTestSupport.h"
#include "TempSite.h"

#include "common/BinaryReader.h"
#include "common/DataFileHeader.h"
#include "files/GenbaModule.h"
#include "files/RecInfoModule.h"
#include "files/SiteFileState.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/SystemModule.h"
#include "files/WorkFolder.h"

#include <QDir>
#include <QFile>

// A temporary site folder and data folder with the inclinometer kind registered.
class InclinoSiteTest : public TempSiteTest<InclinoStoreTest> {
protected:
    void SetUp() override
    {
        TempSiteTest::SetUp();
        // A fatal failure in the base only returns from the base SetUp, so it has to be checked
        // here before going on without a site folder.
        if (HasFatalFailure())
            return;
        // The registry is emptied first, so that the inclinometer kind is registered once and next
        // to nothing left by another test.
        KindRegistry::Reset();
        InclinoModule::RegisterInclinometerKinds();
    }

    void TearDown() override
    {
        KindRegistry::Reset();
        TempSiteTest::TearDown();
    }

    // Adds the name to the site's list and writes signature, version text and body with nothing
    // between them. A repeated call with one name lists it twice, so a loop has to clear the list
    // first.
    void PutInclinoFile(const QString& name, const QString& version, const QByteArray& body)
    {
        OpenGenba.NameList[KindInclino].append(name);
        QFile file(SiteFolder() + QLatin1Char('/') + name + QStringLiteral(".icl"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(DataFileSignature::Inclino) + version.toLatin1() + body);
    }

    // The body of a saved file, read whole with its own version.
    static InclinoGaugeRecord ReadBack(const QString& path, QString* versionOut = nullptr)
    {
        BinaryReader reader(ReadFile(path));
        QString version;
        // Only a file of another kind fails here. An older version passes, because the format
        // copies are read through this same helper. EXPECT is used throughout since ASSERT cannot
        // return from a function with a result.
        EXPECT_NE(FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Inclino), version),
                  FileModule::HeaderCheckResult::OtherKind);
        InclinoGaugeRecord record;
        const bool lazy = FileModule::LoadDynaActive;
        // On-demand loading is switched off so that the surveys themselves are read, and the
        // caller's setting is put back afterwards.
        FileModule::LoadDynaActive = false;
        EXPECT_TRUE(InclinoModule::ReadInclinoRecord(reader, record, version, QString())) << path.toStdString();
        // Bytes left over would mean that writer and reader disagree on the layout, even if the
        // values read so far look right.
        EXPECT_TRUE(reader.AtEnd());
        FileModule::LoadDynaActive = lazy;
        if (versionOut)
            *versionOut = version;
        return record;
    }
};

TEST_F(InclinoSiteTest, ASiteOpensWholeAndOnDemandAndSavesItsInclinometers)
{
    // The same steps run with whole loading and with on-demand loading. Records and names are
    // cleared on each pass, otherwise B1 would be listed twice in the second.
    for (bool lazy : {false, true}) {
        SCOPED_TRACE(lazy);
        InclinoModule::InclinoRecords.clear();
        OpenGenba.NameList[KindInclino].clear();
        PutInclinoFile(QStringLiteral("B1"), QStringLiteral("7.03.000"), InclinoBytes::Body(QStringLiteral("7.03.000")));
        FileModule::LoadDynaActive = lazy;
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
        ASSERT_EQ(InclinoModule::InclinoRecords.size(), 1u);
        EXPECT_EQ(InclinoModule::InclinoRecords[0].Loaded, !lazy);
        // The count is known in both modes, even while Loaded is still false.
        EXPECT_EQ(InclinoModule::InclinoRecords[0].SurveyCount, 2);
        EXPECT_EQ(GenbaModule::GetInpType(KindInclino, QStringLiteral("B1")), 1); // reads it on demand
        EXPECT_EQ(GenbaModule::GetDecimalDigits(KindInclino, QStringLiteral("B1")), 3);

        const int32_t index = InclinoModule::FindInclinoGauge(QStringLiteral("B1"), true);
        ASSERT_EQ(index, 0);
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[0];
        EXPECT_EQ(record.Surveys[0].Note, QStringLiteral("記事"));
        EXPECT_EQ(InclinoModule::FindSurveyAtDate(45001.5, index), 1);

        // 45003.0 is later than the file's second survey at 45001.5, so the new one lands at index
        // 2. It starts without rows, so the depths must be copied before X0[1] can be written.
        const int32_t added = InclinoModule::AddSurvey(45003.0, index);
        InclinoModule::CopyDepthColumn(record.Surveys[0], record.Surveys[size_t(added)]);
        record.Surveys[size_t(added)].X0[1] = 4.5;
        // AddSurvey does not set Unsaved, so the change is marked by hand before the save.
        InclinoModule::MarkInclinoModified(record);
        const auto result = FileModule::SaveGenbaData();
        ASSERT_TRUE(result.ok) << result.failures.join(',').toStdString();
        EXPECT_FALSE(record.Unsaved);

        const InclinoGaugeRecord saved = ReadBack(SiteFolder() + QStringLiteral("/B1.icl"));
        ASSERT_EQ(saved.SurveyCount, 3);
        EXPECT_EQ(saved.Surveys[2].SurveyDate, 45003.0);
        EXPECT_EQ(saved.Surveys[2].Depth, (std::vector<double>{0.5, 1.0, MissingValue}));
        EXPECT_EQ(saved.Surveys[2].X0[1], 4.5);
        EXPECT_EQ(saved.CurrentDate, 45003.0);
        FileModule::RemoveWorkFolder();
    }
}

TEST_F(InclinoSiteTest, AnOldFileIsRewrittenInTheCurrentLayoutAtTheNextSave)
{
    PutInclinoFile(QStringLiteral("B1"), QStringLiteral("5.02.000"), InclinoBytes::Body(QStringLiteral("5.02.000")));
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // Loading alone sets Unsaved for the old layout, which is what makes the next save rewrite a
    // file nobody edited.
    ASSERT_TRUE(InclinoModule::InclinoRecords[0].Unsaved);
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    const QByteArray saved = ReadFile(SiteFolder() + QStringLiteral("/B1.icl"));
    // The whole file is compared, header included, with a body built directly in the current
    // layout. Hex text keeps a mismatch readable.
    EXPECT_EQ(TestBytes::ToHex(saved), TestBytes::ToHex(QByteArray(DataFileSignature::Inclino) + "7.03.000" +
                                                        InclinoBytes::Body(QStringLiteral("7.03.000"))));
}

TEST_F(InclinoSiteTest, OlderFormatCopiesHoldTheSurveysInTheirLayout)
{
    PutInclinoFile(QStringLiteral("B1"), QStringLiteral("7.03.000"), InclinoBytes::Body(QStringLiteral("7.03.000")));
    FileModule::LoadDynaActive = true; // saves of every item read the registered ones first
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    for (int32_t code = 1; code <= 6; ++code) {
        SCOPED_TRACE(code);
        FileModule::SaveFormatCode = code;
        // A format code from 1 to 6 directs the save to that code's own folder, which is created
        // here beforehand.
        const QString folder = SystemModule::OldVersionFolder(code) + QLatin1Char('/') + siteName;
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(FileModule::SaveGenbaData().ok);
        QString version;
        const InclinoGaugeRecord copy = ReadBack(folder + QStringLiteral("/B1.icl"), &version);
        EXPECT_EQ(version, SystemModule::SaveFormatVersionText(code));
        ASSERT_EQ(copy.SurveyCount, 2);
        const bool old = InclinoBytes::IsOlderLayout(version);
        // The older layout keeps three decimals, so 1.23456 comes back as 1.235.
        EXPECT_EQ(copy.Surveys[0].X0[0], old ? 1.235 : 1.23456);
        EXPECT_EQ(copy.Surveys[0].Depth, (std::vector<double>{0.5, 1.0, MissingValue}));
        EXPECT_EQ(copy.Surveys[0].Note, QStringLiteral("記事"));
        // Versions compare correctly as text because their parts have fixed widths with leading
        // zeros. A field that a version does not yet hold comes back as its default: MissingValue
        // here, 0 for the two further down.
        EXPECT_EQ(copy.Surveys[0].CorrectionDepth, version >= QLatin1String("2.00.000") ? 10.0 : MissingValue);
        EXPECT_EQ(copy.Surveys[1].RowCount, 0);
        EXPECT_EQ(copy.InputInterval, version >= QLatin1String("2.02.901") ? 1 : 0);
        EXPECT_EQ(copy.UsePreviousReading, version >= QLatin1String("4.00.004") ? -1 : 0);
    }
    // The code is static and would redirect later saves, so it goes back to 0.
    FileModule::SaveFormatCode = 0;
}

TEST_F(InclinoSiteTest, AnUnreadableInclinometerIsDroppedWithAMessage)
{
    // The body is cut to 60 bytes, so reading B1 runs out of data. B1 is listed first, so dropping
    // it moves B2 from index 1 to 0, and names and records must shift together.
    PutInclinoFile(QStringLiteral("B1"), QStringLiteral("7.03.000"), InclinoBytes::Body(QStringLiteral("7.03.000")).left(60));
    PutInclinoFile(QStringLiteral("B2"), QStringLiteral("7.03.000"), InclinoBytes::Body(QStringLiteral("7.03.000")));
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    EXPECT_EQ(OpenGenba.NameList[KindInclino], QStringList{QStringLiteral("B2")});
    ASSERT_EQ(InclinoModule::InclinoRecords.size(), 1u);
    EXPECT_EQ(messages.size(), 1);

    const KindDescriptor* kind = KindRegistry::Find(KindInclino);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->RecordName(0), QStringLiteral("B2")); // the listed name, whatever the file holds
    EXPECT_EQ(kind->WaterObserve(0), 0);
    EXPECT_EQ(kind->DataPath(0), SiteFolder() + QStringLiteral("/B2.icl"));
}
