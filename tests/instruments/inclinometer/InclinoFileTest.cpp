/*
 * Checks reading and writing of inclinometer records across the file versions, and loading them
 * from a site folder on first use. ReadInclinoRecord with an empty path reads the whole body; with
 * a path, the on-demand tests have it take only the head and the survey count and leave the
 * surveys on disk. WriteInclinoRecord takes its record from the shared
 * InclinoModule::InclinoRecords, which tests therefore fill first. A failed read, write or load
 * must leave the record, the output and the site's name as they were.
 */
#include "InclinoTestSupport.h"

#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Ascending, with versions on both sides of the gates below. The fixed width of the parts lets
// plain text comparison order them correctly.
const char* const Versions[] = {"1.12.000", "2.00.000", "2.02.901", "2.02.902", "3.00.000", "4.00.004",
                                "4.00.007", "4.90.000", "5.02.000", "5.90.000", "6.00.001", "7.03.000"};

// Starts from the full sample and takes away what a version's layout lacks, so a field falls back
// to its default below its gate. For 2.02.902, only UsePreviousReading is reset and the record
// counts as unsaved; for 5.02.000, only the unsaved mark remains.
InclinoGaugeRecord ExpectedAfterRead(const QString& version)
{
    InclinoGaugeRecord expected = SampleInclinoRecord();
    if (version < QLatin1String("2.00.000")) {
        expected.CasingTiltCorrection = 0;
        expected.Surveys[0].CorrectionDepth = MissingValue;
    }
    if (version < QLatin1String("2.02.901"))
        expected.InputInterval = 0;
    if (version < QLatin1String("4.00.004"))
        expected.UsePreviousReading = 0;
    // Reading an older version leaves the record marked as changed, even when no field was
    // missing.
    expected.Unsaved = version < QLatin1String("5.90.000");
    return expected;
}

// DataPath and CorrectionSettings are not compared here; tests that depend on them check them
// separately.
void ExpectSameRecord(const InclinoGaugeRecord& a, const InclinoGaugeRecord& b)
{
    EXPECT_EQ(a.Header, b.Header);
    EXPECT_EQ(a.Memo, b.Memo);
    EXPECT_EQ(a.SurveyCount, b.SurveyCount);
    // Ends the helper on a mismatch, as the loop would otherwise index past the shorter list.
    ASSERT_EQ(a.Surveys.size(), b.Surveys.size());
    for (size_t s = 0; s < a.Surveys.size(); ++s)
        ExpectSameSurvey(a.Surveys[s], b.Surveys[s]);
    EXPECT_EQ(a.CurrentDate, b.CurrentDate);
    EXPECT_EQ(a.Unsaved, b.Unsaved);
    EXPECT_EQ(a.CasingTiltCorrection, b.CasingTiltCorrection);
    EXPECT_EQ(a.InputInterval, b.InputInterval);
    EXPECT_EQ(a.UsePreviousReading, b.UsePreviousReading);
    EXPECT_EQ(a.Loaded, b.Loaded);
}

// A whole-record body whose first survey's five array fields are replaced.
QByteArray BodyWithFirstSurveyArrays(const char* rowCountHex, const QByteArray& arrays)
{
    const QString version = QStringLiteral("7.03.000");
    QByteArray body = InclinoBytes::Body(version);
    const qsizetype start = body.indexOf(InclinoBytes::FirstSurvey(version, false));
    // Skips the 8-byte date and the 2-byte row count.
    const qsizetype arraysStart = start + 10;
    // Each of the five arrays has a 10-byte head (16-bit dimension count, 32-bit element count,
    // 32-bit lower bound) and three doubles, two rows plus a spare: 5 × 34 = 170 bytes.
    const qsizetype arraysEnd = arraysStart + 5 * (10 + 3 * 8);
    // The replacement must also be two bytes long, or the offsets computed above no longer fit.
    body.replace(start + 8, 2, TestBytes::FromHex(rowCountHex));
    return body.left(arraysStart) + arrays + body.mid(arraysEnd);
}

QByteArray Hex(const char* hex)
{
    return TestBytes::FromHex(hex);
}

// A few kilobytes of surveys, each announcing 32767 rows without holding one.
// Taking those counts on trust would fill gigabytes with missing cells.
QByteArray BodyOfSurveysClaimingRows(int32_t surveys)
{
    const QString version = QStringLiteral("7.03.000");
    const QByteArray body = InclinoBytes::Body(version);
    // The search pattern includes the two bytes before the survey count so that it finds the right
    // place; adding 2 steps over them to the count itself.
    const qsizetype countAt = body.indexOf(Hex("FF FF 02 00 00 00")) + 2;
    // First byte after the two sample surveys, so the rest of the body stays intact behind the new
    // ones.
    const qsizetype tailAt = countAt + 4 + InclinoBytes::FirstSurvey(version, false).size() +
                             InclinoBytes::SecondSurvey(version).size();
    BinaryWriter claimed;
    claimed.WriteInt32(surveys);
    for (int32_t s = 0; s < surveys; ++s) {
        claimed.WriteDouble(45000.0 + s);
        claimed.WriteInt16(INT16_MAX);
        // An array without elements is just a zero dimension count of two bytes. A whole survey
        // thus takes 8 + 2 + 10 + 8 + 6 + 8 = 42 bytes, 4200 for a hundred.
        claimed.WriteBytes(QByteArray(5 * 2, '\0')); // five arrays without elements
        claimed.WriteDouble(1.0);
        claimed.WriteBytes(QByteArray(3 * 2, '\0'));
        claimed.WriteDouble(MissingValue);
    }
    return body.left(countAt) + claimed.Data() + body.mid(tailAt);
}

} // namespace

TEST_F(InclinoStoreTest, BodiesOfEveryVersionGateReadAsWritten)
{
    for (const char* v : Versions) {
        SCOPED_TRACE(v);
        const QString version = QString::fromLatin1(v);
        InclinoGaugeRecord read;
        BinaryReader reader(InclinoBytes::Body(version));
        ASSERT_TRUE(InclinoModule::ReadInclinoRecord(reader, read, version, QString()));
        // The body must be used up exactly; a field read at the wrong gate would leave bytes over
        // or run short.
        EXPECT_TRUE(reader.AtEnd());
        ExpectSameRecord(read, ExpectedAfterRead(version));
        ASSERT_NE(read.CorrectionSettings, nullptr);
        // Settings exist after reading any of these versions, also those whose layout does not
        // store them.
        EXPECT_EQ(read.CorrectionSettings->SurveyPitch, 0.5);
    }
}

// The pitch of 1.0 differs from the default 0.5, which shows whether the settings came from the
// file. The 4.00.007 layout does not carry them, so they return as 0.5; from 4.90.000 on they
// return as 1.0.
TEST_F(InclinoStoreTest, CorrectionSettingsTravelFromFourNinety)
{
    InclinoGaugeRecord record = SampleInclinoRecord();
    record.CorrectionSettings = std::make_shared<CTaoreNejireHoseiInfo>();
    record.CorrectionSettings->SurveyPitch = 1.0;
    for (const char* v : {"4.00.007", "4.90.000", "7.03.000"}) {
        SCOPED_TRACE(v);
        const QString version = QString::fromLatin1(v);
        InclinoModule::InclinoRecords = {record};
        BinaryWriter writer;
        ASSERT_TRUE(InclinoModule::WriteInclinoRecord(writer, 0, version));
        InclinoGaugeRecord read;
        BinaryReader reader(writer.Data());
        ASSERT_TRUE(InclinoModule::ReadInclinoRecord(reader, read, version, QString()));
        ASSERT_NE(read.CorrectionSettings, nullptr);
        EXPECT_EQ(read.CorrectionSettings->SurveyPitch, version >= QLatin1String("4.90.000") ? 1.0 : 0.5);
    }
    // A record without settings is written with new ones.
    record.CorrectionSettings = nullptr;
    InclinoModule::InclinoRecords = {record};
    BinaryWriter writer;
    ASSERT_TRUE(InclinoModule::WriteInclinoRecord(writer, 0, QStringLiteral("7.03.000")));
    // The settings are the last block of the body, so the default block can be checked at its end.
    EXPECT_TRUE(writer.Data().endsWith(InclinoBytes::DefaultSettingsBlock()));
}

TEST_F(InclinoStoreTest, BodiesAreWrittenByteForByteInEveryVersionLayout)
{
    for (const char* v : Versions) {
        SCOPED_TRACE(v);
        const QString version = QString::fromLatin1(v);
        InclinoModule::InclinoRecords = {SampleInclinoRecord()};
        // Set by hand so that the check after writing proves that a successful write clears it.
        InclinoModule::InclinoRecords[0].Unsaved = true;
        BinaryWriter writer;
        ASSERT_TRUE(InclinoModule::WriteInclinoRecord(writer, 0, version));
        // Compared as hex text, which makes a difference readable in the failure message.
        EXPECT_EQ(TestBytes::ToHex(writer.Data()),
                  TestBytes::ToHex(InclinoBytes::Body(version, InclinoBytes::IsOlderLayout(version))));
        EXPECT_FALSE(InclinoModule::InclinoRecords[0].Unsaved);
    }
}

TEST_F(InclinoStoreTest, OlderLayoutsRoundReadingsToThreeDecimalsButNotDepths)
{
    InclinoGaugeRecord record = SampleInclinoRecord();
    // More than three decimals, so that rounding would be visible in the depth as well.
    record.Surveys[0].Depth[0] = 1.23456;
    for (const char* v : {"4.00.007", "7.03.000"}) {
        SCOPED_TRACE(v);
        const QString version = QString::fromLatin1(v);
        InclinoModule::InclinoRecords = {record};
        BinaryWriter writer;
        ASSERT_TRUE(InclinoModule::WriteInclinoRecord(writer, 0, version));
        InclinoGaugeRecord read;
        BinaryReader reader(writer.Data());
        ASSERT_TRUE(InclinoModule::ReadInclinoRecord(reader, read, version, QString()));
        const bool rounded = InclinoBytes::IsOlderLayout(version);
        EXPECT_EQ(read.Surveys[0].Depth[0], 1.23456);
        // 1.23456 becomes 1.235 in an older layout and is kept in full in a newer one; the sign
        // does not change the result.
        EXPECT_EQ(read.Surveys[0].X0[0], rounded ? 1.235 : 1.23456);
        EXPECT_EQ(read.Surveys[0].X180[0], rounded ? -1.235 : -1.23456);
        // The missing marker must not be rounded, or it would no longer be recognised.
        EXPECT_EQ(read.Surveys[0].Y180[0], MissingValue);
    }
}

// A survey count or text length of 40000 exceeds 32767, the largest signed 16-bit number. The last
// case is a record that is only registered: writing it must not produce an instrument without
// surveys.
TEST_F(InclinoStoreTest, WritesThatALayoutCannotHoldFailWithNothingWritten)
{
    InclinoGaugeRecord many = SampleInclinoRecord();
    many.Surveys.resize(40000, many.Surveys[1]);
    many.SurveyCount = 40000;
    InclinoGaugeRecord longText = SampleInclinoRecord();
    // The long text sits in the second survey, so the failure comes after earlier parts were
    // already produced; these must not reach the writer.
    longText.Surveys[1].Note = QString(40000, QLatin1Char('x'));
    InclinoGaugeRecord registered = SampleInclinoRecord();
    registered.Surveys.clear();
    registered.DataPath = QStringLiteral("B1.icl");
    registered.Loaded = false;
    struct Case {
        InclinoGaugeRecord record;
        const char* version;
    } cases[] = {{many, "2.02.902"}, {longText, "7.03.000"}, {longText, "4.00.007"}, {registered, "7.03.000"}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.version);
        c.record.Unsaved = true;
        InclinoModule::InclinoRecords = {c.record};
        BinaryWriter writer;
        // Two bytes written beforehand show that a failure keeps what the writer held and adds
        // nothing.
        writer.WriteInt16(7);
        EXPECT_FALSE(InclinoModule::WriteInclinoRecord(writer, 0, QString::fromLatin1(c.version)));
        EXPECT_EQ(writer.Size(), 2);
        // The changes are still not on disk, so the mark has to stay.
        EXPECT_TRUE(InclinoModule::InclinoRecords[0].Unsaved);
    }
    // The longer count of newer layouts holds them.
    InclinoModule::InclinoRecords = {many};
    BinaryWriter writer;
    EXPECT_TRUE(InclinoModule::WriteInclinoRecord(writer, 0, QStringLiteral("3.00.000")));
    BinaryWriter none;
    // There is one record, so index 1 is past the end and is refused.
    EXPECT_FALSE(InclinoModule::WriteInclinoRecord(none, 1, QStringLiteral("7.03.000")));
}

TEST_F(InclinoStoreTest, BadCountsAndArrayFieldsEndInACleanFailure)
{
    const QString version = QStringLiteral("7.03.000");
    const QByteArray body = InclinoBytes::Body(version);
    // Same place as in BodyOfSurveysClaimingRows: the pattern, then two bytes on to the count.
    const qsizetype countAt = body.indexOf(Hex("FF FF 02 00 00 00")) + 2;
    auto withCount = [&](const char* hex) {
        QByteArray copy = body;
        copy.replace(countAt, 4, Hex(hex));
        return copy;
    };
    // One dimension, two elements, lower bound 0, then two zero doubles.
    const QByteArray twoElements = Hex("01 00 02 00 00 00 00 00 00 00") + QByteArray(16, '\0');
    // Each case breaks one rule of the layout: counts may not be negative or exceed the remaining
    // bytes, an array with elements has one dimension starting at 0, and its length must cover the
    // announced rows. The huge element count, 268435455, stands for 2147483640 bytes of doubles,
    // which just fits a signed 32-bit size, so an overflow check alone would not stop it.
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"huge survey count", withCount("FF FF FF 7F")},
        {"negative survey count", withCount("FE FF FF FF")},
        {"negative row count", BodyWithFirstSurveyArrays("FF FF", QByteArray(10, '\0'))},
        {"two dimensions", BodyWithFirstSurveyArrays("00 00", Hex("02 00 01 00 00 00 00 00 00 00") + QByteArray(8, 0) + QByteArray(8, '\0'))},
        {"lower bound 1", BodyWithFirstSurveyArrays("00 00", Hex("01 00 01 00 00 00 01 00 00 00") + QByteArray(8, '\0') + QByteArray(8, '\0'))},
        {"huge element count", BodyWithFirstSurveyArrays("00 00", Hex("01 00 FF FF FF 0F 00 00 00 00"))},
        {"negative element count", BodyWithFirstSurveyArrays("00 00", Hex("01 00 FF FF FF FF 00 00 00 00"))},
        // Three rows announced, the arrays hold two; the rest of the file could hold them.
        {"arrays shorter than the rows",
         BodyWithFirstSurveyArrays("03 00", twoElements + twoElements + twoElements + twoElements + Hex("00 00"))},
        {"rows without arrays", BodyWithFirstSurveyArrays("FF 7F", QByteArray(10, '\0'))},
        {"garbage", QByteArray(300, char(0x7F))},
        {"empty", QByteArray()},
    };
    InclinoGaugeRecord before = SampleInclinoRecord();
    // Differs from the memo in the sample body, so a partly applied read would show.
    before.Memo = QStringLiteral("前のまま");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InclinoGaugeRecord record = before;
        BinaryReader reader(c.bytes);
        EXPECT_FALSE(InclinoModule::ReadInclinoRecord(reader, record, version, QString()));
        EXPECT_EQ(record.Memo, QStringLiteral("前のまま")); // a failed read leaves the record as it was
        EXPECT_EQ(record.Surveys.size(), 2u);
    }
    // Arrays that hold the rows but not the spare after them get the spare.
    InclinoGaugeRecord record;
    BinaryReader noSpare(BodyWithFirstSurveyArrays("02 00", twoElements + twoElements + twoElements + twoElements +
                                                                twoElements));
    // Two rows in arrays of exactly two elements are accepted, and a missing third element is
    // added. Code that uses the columns can thus rely on one spare row after the last.
    ASSERT_TRUE(InclinoModule::ReadInclinoRecord(noSpare, record, version, QString()));
    const InclinoSurvey& survey = record.Surveys[0];
    EXPECT_EQ(survey.RowCount, 2);
    EXPECT_EQ(survey.Depth, (std::vector<double>{0, 0, MissingValue}));
    EXPECT_EQ(survey.Y180, (std::vector<double>{0, 0, MissingValue}));
}

// The 100 surveys are complete apart from their rows, so the survey count alone gives no reason to
// refuse them; the row counts have to be checked against the arrays.
TEST_F(InclinoStoreTest, RowCountsThatTheSurveysDoNotHoldAreRefused)
{
    const QByteArray bytes = BodyOfSurveysClaimingRows(100);
    InclinoGaugeRecord record = SampleInclinoRecord();
    BinaryReader reader(bytes);
    EXPECT_FALSE(InclinoModule::ReadInclinoRecord(reader, record, QStringLiteral("7.03.000"), QString()));
    EXPECT_EQ(record.Surveys.size(), 2u);
    // Still the two sample rows and their spare.
    EXPECT_EQ(record.Surveys[0].Depth.size(), 3u);
}

// Damage may hit a harmless value, so success is allowed, but then the columns must hold RowCount
// elements plus the spare. A survey without rows may have empty columns.
TEST_F(InclinoStoreTest, DamagedBodiesEndInSuccessOrACleanFailure)
{
    for (const char* v : {"2.02.901", "5.02.000", "7.03.000"}) {
        const QString version = QString::fromLatin1(v);
        int read = 0;
        TestBytes::ForEachDamagedCopy(InclinoBytes::Body(version), 3000, [&](const QByteArray& bytes) {
            InclinoGaugeRecord record;
            BinaryReader reader(bytes);
            if (InclinoModule::ReadInclinoRecord(reader, record, version, QString())) {
                ++read;
                for (const InclinoSurvey& survey : record.Surveys)
                    for (const std::vector<double>* column : {&survey.Depth, &survey.X0, &survey.X180, &survey.Y0, &survey.Y180})
                        ASSERT_GE(column->size(), size_t(survey.RowCount) + (survey.RowCount > 0 ? 1 : 0));
            }
        });
        // Without this, a reader that refuses everything would pass the test.
        EXPECT_GT(read, 0) << v;
    }
}

// A site folder file read on demand.
class InclinoOnDemandTest : public InclinoStoreTest {
protected:
    // Sets up one registered instrument: the file is written, on-demand loading is switched on,
    // and the record is read with a path. The reader gets the body alone, without the signature
    // and version that stand before it in the file.
    void SetUp() override
    {
        InclinoStoreTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        path = temp.filePath(QStringLiteral("B1.icl"));
        PutFile(InclinoBytes::Body(QStringLiteral("7.03.000")));
        FileModule::LoadDynaActive = true;
        OpenGenba.NameList[KindInclino] = QStringList{QStringLiteral("B1")};
        InclinoModule::InclinoRecords.assign(1, InclinoGaugeRecord{});
        BinaryReader reader(InclinoBytes::Body(QStringLiteral("7.03.000")));
        ASSERT_TRUE(InclinoModule::ReadInclinoRecord(reader, InclinoModule::InclinoRecords[0],
                                                     QStringLiteral("7.03.000"), path));
    }

    // Replaces the whole file, so a test can swap its contents after registration and before the
    // first use.
    void PutFile(const QByteArray& body)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(DataFileSignature::Inclino) + "7.03.000" + body);
    }

    QTemporaryDir temp;
    QString path;
};

TEST_F(InclinoOnDemandTest, RegistrationReadsTheHeadAndCountOnlyUntilFirstUse)
{
    // The reference stays valid as long as the list of records isn't resized, so it also shows the
    // state after loading.
    InclinoGaugeRecord& record = Record(0);
    EXPECT_FALSE(record.Loaded);
    EXPECT_FALSE(record.Unsaved);
    EXPECT_EQ(record.DataPath, path);
    EXPECT_EQ(record.SurveyCount, 2);
    EXPECT_EQ(record.CasingTiltCorrection, -1);
    EXPECT_TRUE(record.Surveys.empty());
    // Fields behind the surveys are not known yet; this becomes 1 once the record is loaded.
    EXPECT_EQ(record.InputInterval, 0);
    EXPECT_EQ(record.CorrectionSettings, nullptr);

    // A lookup without loading leaves the surveys on disk.
    EXPECT_EQ(InclinoModule::FindInclinoGauge(QStringLiteral("B1"), false), 0);
    EXPECT_FALSE(record.Loaded);

    // The site's name for the item wins over the one stored in the file.
    record.Header.Name = QStringLiteral("<B1>|other");
    // Asking for a date is a use that needs the surveys, so this call loads the file. Survey index
    // 1 is the second one.
    EXPECT_EQ(InclinoModule::GetSurveyDate(0, 1), 45001.5);
    EXPECT_TRUE(record.Loaded);
    EXPECT_EQ(record.Header.Name, QStringLiteral("<B1>|other"));
    EXPECT_EQ(record.InputInterval, 1);
    EXPECT_EQ(record.Surveys.size(), 2u);
    EXPECT_FALSE(record.Unsaved);
    // Repeating the request for a loaded record succeeds.
    EXPECT_TRUE(InclinoModule::EnsureInclinoLoaded(0));

    // The same bytes read without a path are read to the end.
    InclinoGaugeRecord whole;
    BinaryReader reader(InclinoBytes::Body(QStringLiteral("7.03.000")));
    ASSERT_TRUE(InclinoModule::ReadInclinoRecord(reader, whole, QStringLiteral("7.03.000"), QString()));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(whole.Loaded);
}

// Registration takes the claimed count of 100 because it does not look into the surveys. The row
// counts are noticed only when they are read, and the record then has to stay registered and
// empty.
TEST_F(InclinoOnDemandTest, RowCountsTheFileDoesNotHoldFailTheFirstUseAndKeepTheRegistration)
{
    const QByteArray claiming = BodyOfSurveysClaimingRows(100);
    PutFile(claiming);
    BinaryReader head(claiming);
    ASSERT_TRUE(InclinoModule::ReadInclinoRecord(head, Record(0), QStringLiteral("7.03.000"), path));
    EXPECT_EQ(Record(0).SurveyCount, 100);

    EXPECT_EQ(InclinoModule::FindInclinoGauge(QStringLiteral("B1"), true), -1);
    EXPECT_FALSE(Record(0).Loaded);
    EXPECT_TRUE(Record(0).Surveys.empty());
    // The file does contain a survey with this date, but after the failed load none of them can be
    // found.
    EXPECT_EQ(InclinoModule::FindSurveyAtDate(45000.0, 0), -1);
}

// The site's own name must survive a failed and a successful load, and a failure may not be
// remembered: the same record loads as soon as its file can be read.
TEST_F(InclinoOnDemandTest, AFailedLoadKeepsTheSiteNameAndIsTriedAgain)
{
    InclinoGaugeRecord& record = Record(0);
    record.Header.Name = QStringLiteral("B1-site");
    // The file now holds another name and ends inside the surveys.
    QByteArray renamed = InclinoBytes::Body(QStringLiteral("7.03.000"));
    renamed[3] = 'X';
    // The last 30 bytes are cut off, while the name near the start is changed but complete, so it
    // could be taken over before the read fails.
    PutFile(renamed.left(renamed.size() - 30));
    EXPECT_EQ(InclinoModule::FindInclinoGauge(QStringLiteral("B1-site"), true), -1);
    EXPECT_EQ(record.Header.Name, QStringLiteral("B1-site"));
    EXPECT_FALSE(record.Loaded);
    EXPECT_EQ(record.DataPath, path);
    EXPECT_EQ(InclinoModule::GetSurveyDate(0, 0), NoDate);
    // Starts at 0 so that NoDate below must have been set by the call.
    double first = 0;
    double last = 0;
    InclinoModule::GetInclinoDataTerm(0, first, last);
    EXPECT_EQ(first, NoDate);
    // Removal is refused while the record can't be loaded, and the list keeps its single entry.
    EXPECT_FALSE(InclinoModule::RemoveInclinoGauge(QStringLiteral("B1-site")));
    EXPECT_EQ(InclinoModule::InclinoRecords.size(), 1u);

    // Once the file reads again, the next use loads it.
    PutFile(renamed);
    EXPECT_EQ(InclinoModule::FindInclinoGauge(QStringLiteral("B1-site"), true), 0);
    EXPECT_TRUE(record.Loaded);
    EXPECT_EQ(record.Header.Name, QStringLiteral("B1-site"));

    // A file removed since the site opened is a failed load too.
    InclinoModule::InclinoRecords.push_back(InclinoGaugeRecord{});
    Record(1).DataPath = temp.filePath(QStringLiteral("gone.icl"));
    EXPECT_FALSE(InclinoModule::EnsureInclinoLoaded(1));
    // A new instrument has nothing to read.
    InclinoModule::InclinoRecords.push_back(InclinoGaugeRecord{});
    // Without a DataPath there is no file to load, which counts as success.
    EXPECT_TRUE(InclinoModule::EnsureInclinoLoaded(2));
    // Index 3 is past the three records and is refused.
    EXPECT_FALSE(InclinoModule::EnsureInclinoLoaded(3));
}
