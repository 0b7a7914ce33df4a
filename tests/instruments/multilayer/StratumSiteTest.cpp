/*
 * Runs multi-layer gauges through the loading and saving of a whole site, with real files in a
 * temporary folder. Helpers register names in OpenGenba and write the matching files;
 * LoadGenbaData then fills the gauge table, and SaveGenbaData writes gauges back, after which the
 * files are compared byte for byte. The tests follow the Unsaved and Loaded marks, which decide
 * what is written and what must first be read, and SaveFormatCode, which sends copies in older
 * layouts to other folders. Both LoadDynaActive and SaveFormatCode are shared module state and
 * have to be set before the call they steer.
 */
#include "MultiLayerFixture.h"
#include "MultiLayerGolden.h"
#include "TempSite.h"

#include "../../support/FakeKinds.h"

#include "common/BinaryReader.h"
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

using namespace StratumModule;

// A temporary site of two multi-layer gauges: "S1", whose borehole water
// level is kept as a water-level item (a stand-in kind here), in the current
// format, and "S2" in the format of "5.02.000", its file still holding the
// name "S1".
class StratumSiteTest : public TempSiteTest<MultiLayerFixture> {
protected:
    // Set in the constructor, so the site's name already stands when the base class runs its
    // SetUp.
    StratumSiteTest() { siteName = QStringLiteral("東斜面"); }

    void SetUp() override
    {
        TempSiteTest::SetUp();
        // A fatal failure in the base SetUp ends that function only, so it has to be asked for
        // here before anything is built on the site.
        if (HasFatalFailure())
            return;
        FakeKinds::Install({KindWater});
    }

    void TearDown() override
    {
        FakeKinds::Uninstall();
        TempSiteTest::TearDown();
    }

    QString SitePath(const QString& name, const char* ext = ".sta") const
    {
        return SiteFolder() + QLatin1Char('/') + name + QLatin1String(ext);
    }

    // Registers the name and writes the file, but makes no table entry; that is left to
    // LoadGenbaData. The order of calls sets the order of the gauges.
    void AddGauge(const QString& name, const QByteArray& file)
    {
        OpenGenba.NameList[KindStratum].append(name);
        WriteFile(SitePath(name), file);
    }

    void AddWaterLevel(const QString& name)
    {
        OpenGenba.NameList[KindWater].append(name);
        WriteFile(SitePath(name, ".wat"), QByteArray(DataFileSignature::Water) + "7.03.000" +
                                              FakeKinds::Body(name, "level", 0, KindStratum));
    }

    // S1 becomes entry 0 and S2 entry 1. S1 needs the water level because its header says it keeps
    // one; without that file it would be dropped on loading.
    void AddTwoGauges()
    {
        AddWaterLevel(QStringLiteral("S1"));
        AddGauge(QStringLiteral("S1"), S1File());
        AddGauge(QStringLiteral("S2"), MultiLayerGolden::FileHeader("5.02.000") +
                                          MultiLayerGolden::Body(QStringLiteral("5.02.000")));
    }

    static QByteArray S1File(const char* version = "7.03.000")
    {
        // The extra argument gives the body a header with WaterObserve set.
        return MultiLayerGolden::FileHeader(version) + MultiLayerGolden::Body(QString::fromLatin1(version), true);
    }

    // "S2" as the current format writes it.
    static QByteArray S2CurrentFile()
    {
        QByteArray bytes = MultiLayerGolden::FileHeader() + MultiLayerGolden::Body(QStringLiteral("7.03.000"));
        // The body starts with the gauge's name: two length bytes and the "S" come before the
        // digit, so offset 3 turns "S1" into "S2".
        bytes[FileModule::HeaderLength + 3] = '2';
        return bytes;
    }
};

TEST_F(StratumSiteTest, ASiteOpensWholeAndSavesItsGaugesByteForByte)
{
    AddTwoGauges();
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(OpenGenba.Count(KindStratum), 2);
    ASSERT_EQ(FindStratumGauge(QStringLiteral("S2"), false), 1);
    EXPECT_TRUE(Entry(0).Loaded);
    EXPECT_FALSE(Entry(0).Unsaved);
    EXPECT_EQ(Entry(0).Header.WaterObserve, -1);
    EXPECT_EQ(Entry(0).DataFilePath, SitePath(QStringLiteral("S1")));
    EXPECT_EQ(Entry(1).Header.Name, QStringLiteral("S2")) << "the site's name wins over the file's";
    EXPECT_TRUE(Entry(1).Unsaved) << "an old layout is rewritten at the next save";
    EXPECT_EQ(Entry(1).Header.DecimalDigits, 1);
    EXPECT_EQ(Entry(1).Surveys[0].Remark, QStringLiteral("初回"));

    // S2 is rewritten in the current layout; S1, unchanged, is left alone.
    const QByteArray s1Before = ReadFile(SitePath(QStringLiteral("S1")));
    // The old layout was read with the default of 1 decimal digit, while the expected file holds
    // 2.
    Entry(1).Header.DecimalDigits = 2;
    auto result = FileModule::SaveGenbaData();
    ASSERT_TRUE(result.ok) << result.failures.join(',').toStdString();
    EXPECT_EQ(TestBytes::ToHex(ReadFile(SitePath(QStringLiteral("S2")))), TestBytes::ToHex(S2CurrentFile()));
    EXPECT_FALSE(Entry(1).Unsaved);
    EXPECT_EQ(ReadFile(SitePath(QStringLiteral("S1"))), s1Before);

    // Without this mark the save would skip S1, and its bytes would prove nothing about the
    // writer.
    MarkStratumModified(Entry(0));
    result = FileModule::SaveGenbaData();
    ASSERT_TRUE(result.ok) << result.failures.join(',').toStdString();
    EXPECT_EQ(TestBytes::ToHex(ReadFile(SitePath(QStringLiteral("S1")))), TestBytes::ToHex(S1File()));
    EXPECT_FALSE(Entry(0).Unsaved);
    const QByteArray siteFile = ReadFile(SiteFolder() + QLatin1Char('/') + siteName + QStringLiteral(".gen"));
    EXPECT_TRUE(siteFile.contains("S1") && siteFile.contains("S2"));
}

TEST_F(StratumSiteTest, OnDemandTheSurveysWaitUntilFirstLookedUp)
{
    AddTwoGauges();
    // Must be set before the site is loaded, since loading decides whether the surveys are read or
    // left on disk.
    FileModule::LoadDynaActive = true;
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    for (int32_t g : {0, 1}) {
        EXPECT_FALSE(Entry(g).Loaded);
        // S2 also counts as saved here, although its layout is old: the mark is set when a gauge
        // is read whole, which has not happened yet.
        EXPECT_FALSE(Entry(g).Unsaved);
        EXPECT_EQ(Entry(g).SurveyCount, 2) << "the count is known before the surveys";
        EXPECT_TRUE(Entry(g).Surveys.empty());
    }
    EXPECT_EQ(FindStratumGauge(QStringLiteral("S2"), false), 1);
    EXPECT_FALSE(Entry(1).Loaded) << "a lookup without loading reads nothing";
    // Asking for a survey's date loads the pending gauge on the way, here by index and not by
    // name.
    EXPECT_EQ(GetSurveyDate(1, 1), 45030.5);
    EXPECT_TRUE(Entry(1).Loaded);
    // The file still holds "S1", so the load on demand must put the site's name back after
    // reading.
    EXPECT_EQ(Entry(1).Header.Name, QStringLiteral("S2"));
    EXPECT_TRUE(Entry(1).Unsaved) << "read whole from an old layout";
    EXPECT_EQ(Entry(1).DataFilePath, SitePath(QStringLiteral("S2")));

    // A pending gauge marked for saving is read whole before it is written.
    ASSERT_FALSE(Entry(0).Loaded);
    // Its surveys are still on disk while the count says 2. Writing the entry as it stands would
    // lose them, so the save has to load it first.
    Entry(0).Unsaved = true;
    Entry(1).Header.DecimalDigits = 2;
    const auto result = FileModule::SaveGenbaData();
    ASSERT_TRUE(result.ok) << result.failures.join(',').toStdString();
    EXPECT_EQ(TestBytes::ToHex(ReadFile(SitePath(QStringLiteral("S1")))), TestBytes::ToHex(S1File()));
    EXPECT_EQ(TestBytes::ToHex(ReadFile(SitePath(QStringLiteral("S2")))), TestBytes::ToHex(S2CurrentFile()));
}

TEST_F(StratumSiteTest, UnreadableGaugesAndGaugesWithoutTheirWaterLevelAreDropped)
{
    // Three cases follow: a gauge with its water level but a file cut short, an intact file
    // without the water level it calls for, and a gauge that needs none.
    QByteArray damaged = S1File();
    damaged.chop(3);
    AddWaterLevel(QStringLiteral("壊れ"));
    AddGauge(QStringLiteral("壊れ"), damaged);
    AddGauge(QStringLiteral("水位なし"), S1File());
    AddGauge(QStringLiteral("S2"), MultiLayerGolden::FileHeader("5.02.000") +
                                      MultiLayerGolden::Body(QStringLiteral("5.02.000")));
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("多層移動量計「壊れ」の読み込みに失敗しました。")));
    EXPECT_EQ(messages[1], QStringLiteral("水位なしに対応する孔内水位ファイルがありません。現場ファイルから解放します。"));
    EXPECT_EQ(OpenGenba.NameList[KindStratum], QStringList{QStringLiteral("S2")});
    // One remaining gauge and the spare entry behind it.
    EXPECT_EQ(StratumRecords.size(), 2u);
    // S2 was registered third and has moved up to entry 0, so table and name list still agree by
    // index.
    EXPECT_EQ(Entry(0).SurveyCount, 2);
    EXPECT_EQ(OpenGenba.NameList[KindWater], QStringList{QStringLiteral("壊れ")}) << "a failed read keeps the water level";
}

TEST_F(StratumSiteTest, OlderFormatsWriteEveryGaugeInTheirLayoutAndSaveNothingOfTheSite)
{
    AddTwoGauges();
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // S2 was marked because of its old layout. With the mark cleared, neither gauge is due for
    // saving, yet both must appear in the older-format copy.
    Entry(1).Unsaved = false;
    for (int32_t code = 1; code <= 6; ++code) {
        const QString version = SystemModule::SaveFormatVersionText(code);
        SCOPED_TRACE(version.toStdString());
        FileModule::SaveFormatCode = code;
        // Each format has a folder of its own, with a subfolder for the site; the site's own files
        // stay where they are.
        const QString folder = SystemModule::OldVersionFolder(code) + QLatin1Char('/') + siteName;
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(FileModule::SaveGenbaData().ok);
        const QByteArray s1 = ReadFile(folder + QStringLiteral("/S1.sta"));
        EXPECT_EQ(TestBytes::ToHex(s1), TestBytes::ToHex(S1File(version.toLatin1().constData())));

        const QByteArray s2 = ReadFile(folder + QStringLiteral("/S2.sta"));
        BinaryReader reader(s2);
        QString read;
        // Older versions may give differing results here, so just the answer for a foreign kind is
        // excluded. The call also hands back the version and leaves the reader at the start of the
        // body.
        ASSERT_NE(FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Stratum), read),
                  FileModule::HeaderCheckResult::OtherKind);
        EXPECT_EQ(read, version);
        StratumGaugeRecord back;
        ASSERT_TRUE(ReadStratumRecord(reader, back, read, QString()));
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_EQ(back.Header.Name, QStringLiteral("S2"));
        ASSERT_EQ(back.SurveyCount, 2);
        EXPECT_EQ(back.Surveys[0].Depth, Entry(1).Surveys[0].Depth);
        EXPECT_EQ(back.Surveys[0].Value, Entry(1).Surveys[0].Value);
        EXPECT_EQ(back.Surveys[0].Remark, QStringLiteral("初回"));
        // The option is set in the loaded gauge, but layouts before 4.00.004 have no place for it,
        // so it reads back as off from their copies.
        EXPECT_EQ(back.UseFollow, version >= QLatin1String("4.00.004"));
        EXPECT_FALSE(Entry(0).Unsaved) << "an older-format copy saves nothing of the site";
        // The gauge must go on pointing at the site's file and not at the copy, or a later load or
        // save would use the wrong folder.
        EXPECT_EQ(Entry(0).DataFilePath, SitePath(QStringLiteral("S1")));
    }
    // Back to the current format, as the code is shared beyond this test.
    FileModule::SaveFormatCode = 0;
}

} // namespace
