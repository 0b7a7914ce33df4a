/*
 * Runs opening and saving of a whole site over a temporary folder that holds one anchor gauge file
 * and one clinopole file, both named A1. SetUp writes them from hand-made bytes and enters their
 * names in OpenGenba; LoadGenbaData then fills the gauge tables of the two modules, and the tests
 * check those tables, the message texts and the files left by SaveGenbaData. The open site, gauge
 * tables, kind registry, on-demand switch and save format are global, so whatever a test changes
 * has to be put back before the next one runs.
 */
#include "AnchorClinoTestFiles.h"
#include "TempSite.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "document/ProgramSheets.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "files/RecInfoModule.h"
#include "files/SiteFileState.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/SystemModule.h"
#include "files/WorkFolder.h"
#include "instruments/timeseries/AnchorLdmClinoPoleKinds.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "platform/MessageBoxes.h"
#include "site/OpenSite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace AnchorClinoTestFiles;

// A temporary site-list folder with one site holding an anchor load meter
// "A1" and a clinopole "A1", the two kinds registered.
class AnchorClinoSiteTest : public TempSiteTest<> {
protected:
    void SetUp() override
    {
        TempSiteTest::SetUp();
        // A fatal assertion inside the base SetUp returns only from that function; without this
        // check the lines below would go on with a site folder that may not exist.
        if (HasFatalFailure())
            return;
        FileModule::LoadDynaActive = false;
        KindRegistry::Reset();
        RegisterAnchorLdmClinoPoleKinds();
        OpenGenba = GenbaRecord{};
        OpenGenba.Name = siteName;
        // Collects message texts instead of showing a box, and answers Ok. The lambda holds this
        // fixture's pointer, so TearDown has to replace it before the fixture is destroyed.
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages.append(box.text);
            return QMessageBox::Ok;
        });
        // Both kinds may use the same name because each has its own list; the names match the
        // stems of the files written below.
        OpenGenba.NameList[KindAnchorLdm] = {QStringLiteral("A1")};
        OpenGenba.NameList[KindClinoPole] = {QStringLiteral("A1")};
        WriteFile(SiteFolder() + QStringLiteral("/A1.anw"), DataFile(DataFileSignature::AnchorLdm, AnchorBody()));
        WriteFile(SiteFolder() + QStringLiteral("/A1.cln"), DataFile(DataFileSignature::ClinoPole, ClinoBody()));
    }

    void TearDown() override
    {
        MessageBoxes::SetHandler({});
        KindRegistry::Reset();
        AnchorLdmModule::Gauges().clear();
        ClinoPoleModule::Gauges().clear();
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        TempSiteTest::TearDown();
    }

    // Puts the file header in front of a bare body. The version must be one whose layout the
    // hand-written bytes follow, here 7.03.000, which is later than 6.90.009.
    static QByteArray DataFile(const char* signature, const QByteArray& body)
    {
        BinaryWriter writer;
        FileModule::WriteFileHeader(writer, QStringLiteral("7.03.000"), QString::fromLatin1(signature));
        writer.WriteBytes(body);
        return writer.TakeData();
    }

    // Parses a saved file from disk without going through the gauge tables, so the result shows
    // what was written and not what is still in memory. A header that is not of the current
    // version counts as failure. The empty last argument means no data path is handed to the
    // record reader.
    template <typename Record, typename ReadFn>
    static bool ReadBack(const QString& path, const char* signature, Record& record, ReadFn read)
    {
        BinaryReader reader(ReadFile(path));
        QString version;
        if (FileModule::ReadFileHeader(reader, QString::fromLatin1(signature), version) !=
            FileModule::HeaderCheckResult::CurrentVersion)
            return false;
        return read(reader, record, version, QString());
    }

    QStringList messages;
};

// The same open, change, save and read-back cycle runs twice, first with everything read at once
// and then on demand. The second pass opens the files that the first one saved.
TEST_F(AnchorClinoSiteTest, ASiteOpensWholeOrOnDemandAndSavesTheChangedInstruments)
{
    for (bool onDemand : {false, true}) {
        SCOPED_TRACE(onDemand);
        FileModule::LoadDynaActive = onDemand;
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
        EXPECT_TRUE(messages.isEmpty()) << messages.join(',').toStdString();
        ASSERT_EQ(AnchorLdmModule::Gauges().size(), 1u);
        ASSERT_EQ(ClinoPoleModule::Gauges().size(), 1u);
        EXPECT_EQ(AnchorLdmModule::Gauges()[0].Count, 2);
        // Has to be checked before a point is asked for: on demand the count is known at once,
        // while the readings come in at first use.
        EXPECT_EQ(AnchorLdmModule::Gauges()[0].Loaded, !onDemand);
        // The body stores the path "p", but a gauge opened with its site carries the path of the
        // file it came from.
        EXPECT_EQ(AnchorLdmModule::Gauges()[0].DataPath, SiteFolder() + QStringLiteral("/A1.anw"));
        EXPECT_EQ(GenbaModule::GetInpType(KindClinoPole, QStringLiteral("A1")), 2);
        EXPECT_EQ(AnchorLdmModule::GetAnchorLdmPointDate(0, 0), 45296.5);

        const int32_t anchor = AnchorLdmModule::FindAnchorLdmGauge(QStringLiteral("A1"), true);
        ASSERT_EQ(anchor, 0);
        AnchorLdmGaugeRecord& record = AnchorLdmModule::Gauges()[0];
        // Point 1 is the empty reading of the hand-written body, so 7.25 can only come from this
        // change.
        record.Points[1].value = 7.25;
        AnchorLdmModule::MarkAnchorLdmModified(record);
        ClinoPoleModule::Gauges()[0].Header.Remark = QStringLiteral("変更");
        ClinoPoleModule::MarkClinoPoleModified(ClinoPoleModule::Gauges()[0]);

        const FileModule::SaveResult result = FileModule::SaveGenbaData();
        ASSERT_TRUE(result.ok) << result.failures.join(',').toStdString();
        EXPECT_FALSE(AnchorLdmModule::Gauges()[0].NeedSave);

        AnchorLdmGaugeRecord anchorBack;
        ASSERT_TRUE(ReadBack(SiteFolder() + QStringLiteral("/A1.anw"), DataFileSignature::AnchorLdm, anchorBack,
                             AnchorLdmModule::ReadAnchorLdmRecord));
        EXPECT_EQ(anchorBack.Points[1].value, 7.25);
        // The reference load was not touched; finding 100 again shows that a save keeps the blocks
        // that nobody edited, also after a load on demand.
        EXPECT_EQ(anchorBack.RefLoads.Loads[0], 100.0);
        ClinoPoleGaugeRecord clinoBack;
        ASSERT_TRUE(ReadBack(SiteFolder() + QStringLiteral("/A1.cln"), DataFileSignature::ClinoPole, clinoBack,
                             ClinoPoleModule::ReadClinoPoleRecord));
        EXPECT_EQ(clinoBack.Header.Remark, QStringLiteral("変更"));
        EXPECT_EQ(clinoBack.Points[0].remark, QStringLiteral("雨"));
        EXPECT_EQ(clinoBack.RefDates->count(), 1);
        GenbaModule::InitGenba();
        // The next pass loads by the name and lists in OpenGenba, so they are filled again as
        // SetUp did.
        OpenGenba.Name = siteName;
        OpenGenba.NameList[KindAnchorLdm] = {QStringLiteral("A1")};
        OpenGenba.NameList[KindClinoPole] = {QStringLiteral("A1")};
    }
}

// For format codes 1 to 6 the site file is written, but without the names of the two kinds and
// without their data files.
TEST_F(AnchorClinoSiteTest, OlderFormatsCarryNeitherKindAndSaveNothingOfTheSite)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    AnchorLdmModule::MarkAnchorLdmModified(AnchorLdmModule::Gauges()[0]);
    for (int32_t code = 1; code <= 6; ++code) {
        SCOPED_TRACE(code);
        FileModule::SaveFormatCode = code;
        const QString folder = SystemModule::OldVersionFolder(code) + QLatin1Char('/') + siteName;
        // The target folder is made by the test before the save.
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(FileModule::SaveGenbaData().ok);
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/A1.anw")));
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/A1.cln")));
        // The flag stays set, since the gauge's change has not reached any file; a later save in
        // the current format still has to write it.
        EXPECT_TRUE(AnchorLdmModule::Gauges()[0].NeedSave);
        GenbaRecord back;
        ASSERT_TRUE(GenbaModule::ReadGenbaFile(folder + QLatin1Char('/') + siteName + QStringLiteral(".gen"), back));
        EXPECT_TRUE(back.NameList[KindAnchorLdm].isEmpty());
        EXPECT_TRUE(back.NameList[KindClinoPole].isEmpty());
    }
    // SetUp and TearDown of this fixture do not set the format code, so the test returns it to 0
    // itself.
    FileModule::SaveFormatCode = 0;
}

TEST_F(AnchorClinoSiteTest, SaveAsWritesEveryInstrumentAndADamagedFileIsDroppedOnOpen)
{
    // The full clinopole body is 213 bytes: 131 of header, 70 up to and including the interval, 12
    // of reference dates. Keeping 200 ends it three bytes into the four-byte interval, after a
    // complete reading.
    WriteFile(SiteFolder() + QStringLiteral("/A1.cln"),
              DataFile(DataFileSignature::ClinoPole, ClinoBody().left(200)));
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("A1"))) << messages[0].toStdString();
    // The refused gauge disappears from both the name list and the table, which must stay in step.
    EXPECT_EQ(OpenGenba.Count(KindClinoPole), 0);
    EXPECT_TRUE(ClinoPoleModule::Gauges().empty());

    FileModule::SaveFormatCode = FileModule::SaveAsFormatCode;
    FileModule::SaveAsNewName = QStringLiteral("南斜面");
    FileModule::SaveAsOldName = siteName;
    ASSERT_TRUE(QDir().mkpath(FileModule::GenbaListFolder + QStringLiteral("/南斜面")));
    const QString copy = FileModule::GenbaListFolder + QStringLiteral("/南斜面/A1.anw");
    // No gauge was marked modified, yet the anchor file must appear in the new folder, because a
    // copy under another name needs the unchanged instruments too.
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    AnchorLdmGaugeRecord back;
    ASSERT_TRUE(ReadBack(copy, DataFileSignature::AnchorLdm, back, AnchorLdmModule::ReadAnchorLdmRecord));
    EXPECT_EQ(back.Count, 2);
    EXPECT_EQ(back.Spec.Text1, QStringLiteral("s"));
    FileModule::SaveFormatCode = 0;
}

} // namespace
