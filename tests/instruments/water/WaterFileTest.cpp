/*
 * Checks that water-level records are read and written correctly in the layouts of several file
 * versions, and that damaged, foreign or oversized data is refused. A row of Versions says what a
 * layout holds, ExpectedAfterRead turns it into the record a read should give, and
 * ExpectSameRecord compares the two. Reading fills a record passed in, while writing takes an
 * index into the shared WaterModule::WaterRecords, so the tests fill that list first. With
 * FileModule::LoadDynaActive set, a read that is given a file path takes only the head and leaves
 * the readings until they are needed.
 */
#include "WaterTestSupport.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The flags cover two differences between layouts. The other two, the decimals and the XML blocks,
// are derived from the version text in ExpectedAfterRead.
struct VersionCase {
    const char* version;
    bool pipeType;     // the level option is in the file
    bool oldForm;      // readings field by field, rewritten at the next save
};

const VersionCase Versions[] = {
    {"2.02.902", false, true}, {"2.30.000", false, true}, {"2.30.001", false, true}, {"5.02.000", false, true},
    {"5.90.000", false, false}, {"6.90.003", false, false}, {"6.90.004", true, false}, {"7.03.000", true, false},
};

// Starts from the full sample and resets what the version does not hold, so that each remaining
// field must come back unchanged.
WaterGaugeRecord ExpectedAfterRead(const VersionCase& c)
{
    WaterGaugeRecord expected = SampleWaterRecord();
    if (!c.pipeType)
        expected.PipeType = 0;
    // Versions are compared as text, which gives the right order because their parts have fixed
    // widths. "5.90.000" sorts before "5.94.000" and gets 3 decimals; "6.90.003" keeps the
    // sample's own setting.
    if (QString::fromLatin1(c.version) < QLatin1String("5.94.000"))
        expected.Header.DecimalDigits = 3; // the water-level default
    expected.Unsaved = c.oldForm;
    if (!XMLStandardModule::HoldsXmlSettings(QString::fromLatin1(c.version)))
        expected.XmlHeader = XmlHeaderSettings{}; // no blocks: the new record's cleared block stays
    return expected;
}

void ExpectSameRecord(const WaterGaugeRecord& a, const WaterGaugeRecord& b, const char* version)
{
    EXPECT_EQ(a.Header, b.Header) << version;
    EXPECT_EQ(a.Memo, b.Memo) << version;
    EXPECT_EQ(a.PointCount, b.PointCount) << version;
    // ASSERT leaves this function when the sizes differ, so the loop cannot index past the end of
    // b.Points.
    ASSERT_EQ(a.Points.size(), b.Points.size()) << version;
    for (size_t i = 0; i < a.Points.size(); ++i) {
        EXPECT_EQ(a.Points[i].date, b.Points[i].date) << version;
        EXPECT_EQ(a.Points[i].value, b.Points[i].value) << version;
        EXPECT_EQ(a.Points[i].remark, b.Points[i].remark) << version;
    }
    EXPECT_EQ(a.PipeType, b.PipeType) << version;
    EXPECT_EQ(a.InputInterval, b.InputInterval) << version;
    EXPECT_EQ(a.OwnerKind, b.OwnerKind) << version;
    EXPECT_EQ(a.Unsaved, b.Unsaved) << version;
    EXPECT_EQ(a.Loaded, b.Loaded) << version;
    EXPECT_EQ(a.XmlHeader, b.XmlHeader) << version;
    EXPECT_EQ(a.XmlWater, b.XmlWater) << version;
}

} // namespace

TEST_F(WaterStoreTest, BodiesOfEveryVersionGateReadAsWritten)
{
    for (const VersionCase& c : Versions) {
        const QString version = QString::fromLatin1(c.version);
        WaterGaugeRecord read;
        BinaryReader reader(WaterBytes::Body(version));
        ASSERT_TRUE(WaterModule::ReadWaterRecord(reader, read, version, QString())) << c.version;
        // The fields could be right although the read stopped early; this shows that the whole
        // body was consumed.
        EXPECT_TRUE(reader.AtEnd()) << c.version;
        ExpectSameRecord(read, ExpectedAfterRead(c), c.version);
    }
}

TEST_F(WaterStoreTest, BodiesAreWrittenByteForByteInEveryVersionLayout)
{
    for (const VersionCase& c : Versions) {
        const QString version = QString::fromLatin1(c.version);
        WaterModule::WaterRecords = {SampleWaterRecord()};
        // Set first, so that the false expected after the write can only come from the write.
        WaterModule::WaterRecords[0].Unsaved = true;
        BinaryWriter writer;
        ASSERT_TRUE(WaterModule::WriteWaterRecord(writer, 0, version)) << c.version;
        EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(WaterBytes::Body(version))) << c.version;
        EXPECT_FALSE(WaterModule::WaterRecords[0].Unsaved);
    }
}

TEST_F(WaterStoreTest, FieldByFieldFormatsRoundValuesToThreeDecimals)
{
    // 1.23456 is stored as 1.235 before "5.90.000"; whole records keep it.
    WaterGaugeRecord record = SampleWaterRecord(1.23456);
    WaterModule::WaterRecords = {record};
    BinaryWriter old;
    ASSERT_TRUE(WaterModule::WriteWaterRecord(old, 0, QStringLiteral("5.02.000")));
    // The second argument gives the bytes expected for the value; the rest of the body must still
    // match the sample's layout.
    EXPECT_EQ(TestBytes::ToHex(old.Data()),
              TestBytes::ToHex(WaterBytes::Body(QStringLiteral("5.02.000"), "C3 F5 28 5C 8F C2 F3 3F")));

    BinaryWriter current;
    ASSERT_TRUE(WaterModule::WriteWaterRecord(current, 0, QStringLiteral("7.03.000")));
    EXPECT_EQ(TestBytes::ToHex(current.Data()),
              TestBytes::ToHex(WaterBytes::Body(QStringLiteral("7.03.000"), "38 32 8F FC C1 C0 F3 3F")));
}

TEST_F(WaterStoreTest, DataSheetSettingsTravelWithTheRecordFromTwoThirtyOne)
{
    WaterGaugeRecord record = SampleWaterRecord();
    record.XmlHeader.TestCode = QStringLiteral("B1312");
    record.XmlHeader.GeodeticSystem = 2;
    record.XmlWater.Decimals = 3;
    record.XmlWater.Comment = QStringLiteral("水位");
    for (const char* version : {"2.30.000", "2.30.001", "5.02.000", "7.03.000"}) {
        WaterModule::WaterRecords = {record};
        BinaryWriter writer;
        ASSERT_TRUE(WaterModule::WriteWaterRecord(writer, 0, QString::fromLatin1(version)));
        WaterGaugeRecord read;
        BinaryReader reader(writer.Data());
        ASSERT_TRUE(WaterModule::ReadWaterRecord(reader, read, QString::fromLatin1(version), QString()));
        const bool held = QString::fromLatin1(version) >= QLatin1String("2.30.001");
        EXPECT_EQ(read.XmlHeader.TestCode, held ? QStringLiteral("B1312") : QString()) << version;
        // The record is written with 2. Without the XML blocks a read leaves 0, a version before 6
        // gives back 1 and a later one keeps 2: "2.30.000" gives 0, "5.02.000" gives 1, "7.03.000"
        // gives 2.
        EXPECT_EQ(read.XmlHeader.GeodeticSystem, !held ? 0 : version[0] < '6' ? 1 : 2) << version;
        EXPECT_EQ(read.XmlWater.Comment, held ? QStringLiteral("水位") : QString()) << version;
    }
}

TEST_F(WaterStoreTest, LoadingOnDemandReadsOnlyTheHeadUntilFirstUse)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("W1.wat"));
    {
        // The file object ends with this block, which closes it and flushes the bytes before the
        // file is read back.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // On disk the signature and the version text come before the body. The first read below
        // gets the body alone; the load on first use goes through path and needs the complete
        // file.
        file.write(QByteArray(DataFileSignature::Water) + "7.03.000" + WaterBytes::Body(QStringLiteral("7.03.000")));
    }
    FileModule::LoadDynaActive = true;
    OpenGenba.NameList[KindWater] = QStringList{QStringLiteral("W1")};
    WaterModule::WaterRecords.assign(1, WaterGaugeRecord{});
    WaterGaugeRecord& record = WaterModule::WaterRecords[0];
    BinaryReader reader(WaterBytes::Body(QStringLiteral("7.03.000")));
    // Being given a path while loading on demand is active, the read sets PointCount to 2 but
    // leaves Points empty. Code that uses PointCount as a bound for Points must have the record
    // loaded first.
    ASSERT_TRUE(WaterModule::ReadWaterRecord(reader, record, QStringLiteral("7.03.000"), path));
    EXPECT_FALSE(record.Loaded);
    EXPECT_EQ(record.PointCount, 2);
    EXPECT_EQ(record.PipeType, 1);
    EXPECT_TRUE(record.Points.empty());
    EXPECT_EQ(record.InputInterval, 0);
    EXPECT_EQ(record.DataPath, path);

    // A lookup without loading answers the index and leaves the readings on disk.
    record.Header.Name = QStringLiteral("W1");
    EXPECT_EQ(WaterModule::FindWaterGauge(QStringLiteral("W1"), false), 0);
    EXPECT_FALSE(record.Loaded);

    // The file may name the item otherwise: the name here wins.
    record.Header.Name = QStringLiteral("<W1>|other");
    // Asking for a reading's date triggers the load. The readings, the input interval and the
    // owner kind then come from the file, but the name set just above must stay.
    EXPECT_EQ(WaterModule::GetWaterPointDate(0, 1), 45001.5);
    EXPECT_TRUE(record.Loaded);
    EXPECT_EQ(record.Header.Name, QStringLiteral("<W1>|other"));
    EXPECT_EQ(record.InputInterval, 1);
    EXPECT_EQ(record.OwnerKind, 2);
}

TEST_F(WaterStoreTest, AnUnreadableFileLeavesTheInstrumentUnloadedAndAbsent)
{
    QTemporaryDir temp;
    FileModule::LoadDynaActive = true;
    const int32_t index = WaterModule::NewWaterGauge(QStringLiteral("W1"));
    WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
    // Registered as the loader leaves a gauge waiting on disk.
    record.PointCount = 5;
    record.DataPath = temp.filePath(QStringLiteral("gone.wat"));
    record.Loaded = false;

    // With loading asked for, a gauge that cannot be loaded counts as not found, although its name
    // is registered. The lookups that follow must answer NoDate or -1 and not rely on the count of
    // 5, which has no readings behind it.
    EXPECT_EQ(WaterModule::FindWaterGauge(QStringLiteral("W1"), true), -1);
    EXPECT_EQ(WaterModule::GetWaterPointDate(index, 0), NoDate);
    EXPECT_EQ(WaterModule::FindWaterPointAtDate(45000.0, index), -1);
    double first = 0, last = 0;
    WaterModule::GetWaterDataTerm(index, first, last);
    EXPECT_EQ(first, NoDate);
    EXPECT_EQ(last, NoDate);
    EXPECT_FALSE(record.Loaded);
    // Nothing to delete that could not be read: the caller hears it failed.
    EXPECT_FALSE(WaterModule::RemoveWaterGauge(QStringLiteral("W1")));
    EXPECT_EQ(OpenGenba.Count(KindWater), 1);

    // Another kind's file is refused the same way.
    const QString other = temp.filePath(QStringLiteral("other.wat"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The body is a valid water body, so the signature is the one thing that can cause the
    // refusal.
    file.write(QByteArray(DataFileSignature::Rain) + "7.03.000" + WaterBytes::Body(QStringLiteral("7.03.000")));
    // The file object lives on to the end of the test, so it has to be closed here for the bytes
    // to be on disk before the load.
    file.close();
    record.DataPath = other;
    EXPECT_FALSE(WaterModule::EnsureWaterLoaded(index));
}

TEST_F(WaterStoreTest, BadBodiesEndInFalseAndLeaveTheRecordAsItWas)
{
    const QByteArray valid = WaterBytes::Body(QStringLiteral("7.03.000"));
    WaterGaugeRecord before = SampleWaterRecord();
    // A marker that the sample's bytes do not contain: if it survives a failed read, the record
    // was not partly overwritten.
    before.Memo = QStringLiteral("keep");

    WaterGaugeRecord record = before;
    // One byte short, so the failure comes at the very end of the body, after nearly everything
    // has been read.
    BinaryReader truncated(valid.left(valid.size() - 1));
    EXPECT_FALSE(WaterModule::ReadWaterRecord(truncated, record, QStringLiteral("7.03.000"), QString()));
    EXPECT_EQ(record.Memo, QStringLiteral("keep"));

    // A count the file cannot hold is refused before anything is sized, also on demand.
    QByteArray huge = WaterBytes::Header(QStringLiteral("7.03.000")) + TestBytes::FromHex("00 00 FF FF FF 7F 00 00");
    // The on-demand pass does not load the readings and so would not run out of bytes on them; the
    // count has to be checked there as well. The path is passed so that this pass really takes
    // that route.
    for (bool lazy : {false, true}) {
        FileModule::LoadDynaActive = lazy;
        BinaryReader reader(huge);
        EXPECT_FALSE(WaterModule::ReadWaterRecord(reader, record, QStringLiteral("7.03.000"), QStringLiteral("x.wat")));
    }
    QByteArray negative = WaterBytes::Header(QStringLiteral("7.03.000")) + TestBytes::FromHex("00 00 FF FF FF FF 00 00");
    BinaryReader reader(negative);
    EXPECT_FALSE(WaterModule::ReadWaterRecord(reader, record, QStringLiteral("7.03.000"), QString()));
    // Switched back so that the last read takes the direct route again.
    FileModule::LoadDynaActive = false;

    BinaryReader garbage(QByteArray("garbage"));
    EXPECT_FALSE(WaterModule::ReadWaterRecord(garbage, record, QStringLiteral("7.03.000"), QString()));
}

TEST_F(WaterStoreTest, DamagedCopiesOfEveryFormReadOrFailCleanly)
{
    for (const char* version : {"2.02.902", "5.02.000", "7.03.000"}) {
        const QString v = QString::fromLatin1(version);
        int read = 0;
        TestBytes::ForEachDamagedCopy(WaterBytes::Body(v), 2000, [&](const QByteArray& bytes) {
            WaterGaugeRecord record;
            BinaryReader reader(bytes);
            if (WaterModule::ReadWaterRecord(reader, record, v, QString())) {
                ++read;
                // A damaged copy may still be readable with other values, but the count and the
                // readings must agree, since callers use one as the bound of the other.
                EXPECT_EQ(size_t(record.PointCount), record.Points.size());
            }
        });
        // Without this the test would also pass if every copy were refused and the check inside
        // the lambda never ran.
        EXPECT_GT(read, 0) << version;
    }
}

TEST_F(WaterStoreTest, WritesThatTheLayoutCannotHoldFailAndStayUnsaved)
{
    // More readings than a 16-bit count holds.
    WaterGaugeRecord many = SampleWaterRecord();
    // 40000 is above 32767, the largest signed 16-bit number, but would fit an unsigned one.
    many.Points.assign(40000, ObservationPoint{45000.0, 1.0, QString()});
    many.PointCount = 40000;
    many.Unsaved = true;
    WaterModule::WaterRecords = {many};
    BinaryWriter old;
    EXPECT_FALSE(WaterModule::WriteWaterRecord(old, 0, QStringLiteral("2.01.000")));
    // A refused write must leave the mark set, because the readings have not been stored. The same
    // record then goes through in the current layout, so it is the old count that stands in the
    // way.
    EXPECT_TRUE(WaterModule::WaterRecords[0].Unsaved);
    BinaryWriter current;
    EXPECT_TRUE(WaterModule::WriteWaterRecord(current, 0, QStringLiteral("7.03.000")));

    // A remark longer than its 16-bit count.
    WaterGaugeRecord longRemark = SampleWaterRecord();
    // Plain one-byte letters, so the length is 40000 in bytes as well as in characters. Both
    // layouts are expected to refuse it, unlike the number of readings above.
    longRemark.Points[0].remark = QString(40000, QLatin1Char('a'));
    longRemark.Unsaved = true;
    WaterModule::WaterRecords = {longRemark};
    for (const char* version : {"5.02.000", "7.03.000"}) {
        BinaryWriter writer;
        EXPECT_FALSE(WaterModule::WriteWaterRecord(writer, 0, QString::fromLatin1(version))) << version;
        EXPECT_TRUE(WaterModule::WaterRecords[0].Unsaved);
    }
}
