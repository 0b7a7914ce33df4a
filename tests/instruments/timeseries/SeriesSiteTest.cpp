/*
 * Saves a site holding a tiltmeter, an extensometer, an other gauge and a GPS gauge, then reads
 * the files back and compares. The tests share one route: open the site with LoadGenbaData, fill
 * the global gauge tables, save with SaveGenbaData, then look at the files or load them again.
 * Saving reports through its result, while loading puts its complaints in messages. SaveFormatCode
 * and LoadDynaActive are global switches, so they are set before the call they steer.
 */
#include "SeriesTestSupport.h"

#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/WorkFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// One instrument of each kind with two readings, the second undated, values
// that every layout holds exactly.
class SeriesSiteRoundTrip : public SeriesSiteTest {
protected:
    void AddInstruments()
    {
        // Cells are addressed by row and column counted from 1, while Points counts from 0: row 1,
        // column 6 comes back as Points[0].TiltNS and row 2, column 8 as Points[1].Comment. Column
        // 1 is the date, which row 2 is not given.
        const int32_t t = TiltModule::NewTiltGauge(QStringLiteral("傾斜-1"));
        TiltModule::SetTiltCell(TiltGauges[size_t(t)], 1, 1, 45000.0);
        TiltModule::SetTiltCell(TiltGauges[size_t(t)], 1, 6, 1.5);
        TiltModule::SetTiltCell(TiltGauges[size_t(t)], 2, 8, QStringLiteral("点検"));
        TiltGauges[size_t(t)].UnsavedFlg = true;

        const int32_t e = ExpandModule::NewExpandGauge(QStringLiteral("伸縮-1"));
        ExpandModule::SetExpandCell(ExpandGauges[size_t(e)], 1, 1, 45000.0);
        ExpandModule::SetExpandCell(ExpandGauges[size_t(e)], 2, 6, -3.25);
        ExpandGauges[size_t(e)].UnsavedFlg = true;

        const int32_t o = OtherModule::NewOtherGauge(QStringLiteral("他-1"));
        OtherModule::SetOtherCell(OtherGauges[size_t(o)], 1, 1, 45000.0);
        OtherModule::SetOtherCell(OtherGauges[size_t(o)], 2, 7, 0.125);
        OtherGauges[size_t(o)].ValueUnit = QStringLiteral("kN");
        OtherGauges[size_t(o)].UnsavedFlg = true;

        const int32_t g = GpsModule::NewGpsGauge(QStringLiteral("GPS-1"));
        GpsModule::SetGpsCell(GpsGauges[size_t(g)], 1, 1, 45000.0);
        GpsModule::SetGpsCell(GpsGauges[size_t(g)], 2, 9, 12.5);
        GpsGauges[size_t(g)].UnsavedFlg = true;
        OpenGenba.Changed = true;
    }

    void ExpectInstruments()
    {
        ASSERT_EQ(TiltGauges.size(), 1u);
        // Passing true makes the search load a record kept on demand, and it gives -1 if that
        // fails, so this must come before Points is indexed. A failed ASSERT leaves only this
        // helper, not the calling test.
        ASSERT_EQ(TiltModule::FindTiltGauge(QStringLiteral("傾斜-1"), true), 0);
        EXPECT_EQ(TiltGauges[0].PointCount, 2);
        EXPECT_EQ(TiltGauges[0].Points[0].TiltNS, 1.5);
        EXPECT_EQ(TiltGauges[0].Points[1].Comment, QStringLiteral("点検"));
        ASSERT_EQ(ExpandModule::FindExpandGauge(QStringLiteral("伸縮-1"), true), 0);
        EXPECT_EQ(ExpandGauges[0].Points[1].value, -3.25);
        ASSERT_EQ(OtherModule::FindOtherGauge(QStringLiteral("他-1"), true), 0);
        EXPECT_EQ(OtherGauges[0].Points[1].value, 0.125);
        EXPECT_EQ(OtherGauges[0].ValueUnit, QStringLiteral("kN"));
        ASSERT_EQ(GpsModule::FindGpsGauge(QStringLiteral("GPS-1"), true), 0);
        EXPECT_EQ(GpsModule::GetGpsPointDate(0, 0), 45000);
        EXPECT_EQ(GpsGauges[0].Points[1].Z, 12.5);
    }

    // Empties the tables, keeping the site's name lists, as reopening does.
    void DropRecords()
    {
        TiltGauges.clear();
        ExpandGauges.clear();
        OtherGauges.clear();
        GpsGauges.clear();
    }
};

TEST_F(SeriesSiteRoundTrip, ASiteOfEveryKindSavesAndOpensAgainWholeAndOnDemand)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    AddInstruments();
    const auto result = FileModule::SaveGenbaData();
    ASSERT_TRUE(result.ok) << result.failures.join(',').toStdString();
    for (const char* file : {"傾斜-1.tlt", "伸縮-1.exp", "他-1.oth", "GPS-1.gps"})
        EXPECT_TRUE(QFileInfo::exists(SiteFolder() + QLatin1Char('/') + QString::fromUtf8(file))) << file;
    EXPECT_FALSE(TiltGauges[0].UnsavedFlg);

    for (bool onDemand : {false, true}) {
        SCOPED_TRACE(onDemand);
        DropRecords();
        FileModule::LoadDynaActive = onDemand;
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        ASSERT_EQ(GpsGauges.size(), 1u);
        // Checked before ExpectInstruments, whose searches load the records. On demand, LoadedFlg
        // is false here although PointCount is already 2, because the count comes with the part
        // read at load time.
        EXPECT_EQ(GpsGauges[0].LoadedFlg, !onDemand);
        EXPECT_EQ(GpsGauges[0].PointCount, 2);
        ExpectInstruments();
    }
}

// The body goes to the file as it is written: one that fails halfway (a
// remark too long for its count) leaves the saved file as it was, the
// tiltmeter unsaved and no temporary behind.
TEST_F(SeriesSiteRoundTrip, ABodyThatFailsWhileItIsWrittenLeavesTheSavedFileAsItWas)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    AddInstruments();
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    const QString path = SiteFolder() + QStringLiteral("/傾斜-1.tlt");
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The bytes of the good save are kept for comparing after the failed one; closing lets the
    // same QFile be opened again below.
    const QByteArray before = saved.readAll();
    saved.close();

    TiltModule::ResizeTiltPoints(TiltGauges[0], 100000);
    // Row 99999 is Points[99998], near the end of 100000 readings, so much of the body is already
    // written when the 40000-letter remark is refused.
    TiltModule::SetTiltCell(TiltGauges[0], 99999, 8, QString(40000, QLatin1Char('a')));
    // The successful save cleared the tiltmeter's flag; it is raised again so that the check after
    // the failed save can tell whether it was kept.
    TiltGauges[0].UnsavedFlg = true;
    OpenGenba.Changed = true;
    const auto result = FileModule::SaveGenbaData();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.failures.join(',').contains(QStringLiteral("傾斜-1.tlt"))) << result.failures.join(',').toStdString();
    EXPECT_TRUE(TiltGauges[0].UnsavedFlg);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll() == before);
    EXPECT_TRUE(QDir(SiteFolder()).entryList({QStringLiteral("*.tvxtmp")}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(SeriesSiteRoundTrip, OlderFormatsWriteEveryKindThatReadsBackInItsVersion)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    AddInstruments();
    for (int32_t code = 1; code <= 6; ++code) {
        SCOPED_TRACE(code);
        FileModule::SaveFormatCode = code;
        const QString folder = SystemModule::OldVersionFolder(code) + QLatin1Char('/') + siteName;
        ASSERT_TRUE(QDir().mkpath(folder));
        const auto result = FileModule::SaveGenbaData();
        ASSERT_TRUE(result.ok) << result.failures.join(',').toStdString();
        // AddInstruments raised the flag once, before the loop, and it has to survive all six
        // passes.
        EXPECT_TRUE(TiltGauges[0].UnsavedFlg) << "an older-format copy saves nothing of the site";

        const QString version = SystemModule::SaveFormatVersionText(code);
        const QByteArray bytes = ReadFile(folder + QStringLiteral("/傾斜-1.tlt"));
        // The eight characters from byte 45 of the header hold the version, and the same text is
        // handed to the reader, which has to read the body in that version's layout.
        ASSERT_EQ(bytes.mid(45, 8), version.toLatin1());
        TiltGaugeRecord tilt;
        BinaryReader reader(bytes);
        reader.Seek(FileModule::HeaderLength);
        ASSERT_TRUE(TiltModule::ReadTiltRecord(reader, tilt, version, QString()));
        EXPECT_EQ(tilt.Points, TiltGauges[0].Points);

        const QByteArray other = ReadFile(folder + QStringLiteral("/他-1.oth"));
        OtherGaugeRecord read;
        BinaryReader otherReader(other);
        otherReader.Seek(FileModule::HeaderLength);
        ASSERT_TRUE(OtherModule::ReadOtherRecord(otherReader, read, version, QString()));
        EXPECT_EQ(read.Points[1].value, 0.125);
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/伸縮-1.exp")));
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/GPS-1.gps")));
    }
    // A code other than 0 would send later saves to an older-format folder, so the global goes
    // back.
    FileModule::SaveFormatCode = 0;
}

TEST_F(SeriesSiteRoundTrip, AnUnreadableInstrumentIsDroppedWithAMessageAndTheOthersOpen)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    AddInstruments();
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    const QString gps = SiteFolder() + QStringLiteral("/GPS-1.gps");
    const QByteArray bytes = ReadFile(gps);
    // The header and the first 20 bytes after it are kept: the file is there and starts properly,
    // but its body ends too early.
    WriteFile(gps, bytes.left(FileModule::HeaderLength + 20));
    DropRecords();
    // Full loading has the body read inside LoadGenbaData, so the failure shows there and not at
    // first use.
    FileModule::LoadDynaActive = false;
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(GpsGauges.empty());
    // The name goes with the record, which keeps list and table in step, index for index.
    EXPECT_TRUE(OpenGenba.NameList[KindGps].isEmpty());
    ASSERT_EQ(TiltGauges.size(), 1u);
    EXPECT_EQ(TiltGauges[0].Points[0].TiltNS, 1.5);
}

} // namespace
