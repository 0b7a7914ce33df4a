/*
 * Exercises the binary form of a pipe strain gauge: each listed format version is read from a
 * hand-written body, the save versions are written back byte for byte, and malformed bodies are
 * refused. ReadDistBytes and WriteDistBytes carry bytes through DistModule, while the RecordForm
 * helpers build "7.03.000" bodies whose counts may disagree with their arrays. Writing works from
 * an index into the global DistModule::DistGauges, not from a record, so the tests fill that store
 * first. Tests of reading on first use also set the global FileModule::LoadDynaActive.
 */
#include "DistTestSupport.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Every version at which the body changes, and the save versions.
const char* const DistVersions[] = {"1.00.000", "1.07.000", "01.04.27", "1.10.000", "1.12.000", "2.01.000",
                                    "2.02.902", "3.01.000", "4.00.000", "4.00.001", "4.00.004", "4.00.007",
                                    "5.02.000", "5.90.000", "6.00.001", "7.03.000"};

// Each entry also appears in DistVersions, so a layout written here is also read from the same
// hand-written body. All are eight characters long, which the text comparisons of versions below
// rely on.
const char* const SaveVersions[] = {"1.10.000", "2.01.000", "3.01.000", "4.00.007", "5.02.000", "6.00.001",
                                    "7.03.000"};

// With `ok` the caller judges the outcome; without it a failed read fails the test. A successful
// read must use up the bytes, so a field skipped or read at the wrong width shows up as a
// remainder even when the record looks right.
DistGaugeRecord ReadDistBytes(const QByteArray& bytes, const QString& version, bool* ok = nullptr)
{
    BinaryReader reader(bytes);
    DistGaugeRecord record;
    const bool read = DistModule::ReadDistRecord(reader, record, version, QString());
    if (ok) {
        *ok = read;
    } else {
        EXPECT_TRUE(read) << version.toStdString();
    }
    if (read) {
        EXPECT_EQ(reader.Remaining(), 0) << version.toStdString();
    }
    return record;
}

// Replaces the whole store with a copy of `record` and writes index 0. The caller's record stays
// as it was; what the writer does to flags such as Unsaved is seen in DistModule::DistGauges[0]
// afterwards.
QByteArray WriteDistBytes(const DistGaugeRecord& record, const QString& version, bool* ok = nullptr)
{
    DistModule::DistGauges = {record};
    BinaryWriter writer;
    const bool written = DistModule::WriteDistRecord(writer, 0, version);
    if (ok) {
        *ok = written;
    } else {
        EXPECT_TRUE(written) << version.toStdString();
    }
    return writer.Data();
}

// One array block holding `values`.
QByteArray ArrayBlock(const std::vector<double>& values)
{
    // The block is a 16-bit dimension count, a 32-bit element count, a 32-bit lower bound and then
    // the values. {0.5, 1.0} takes 2 + 4 + 4 + 16 = 26 bytes.
    BinaryWriter writer;
    writer.WriteInt16(1);
    writer.WriteInt32(int32_t(values.size()));
    writer.WriteInt32(0);
    for (double value : values)
        writer.WriteDouble(value);
    return writer.TakeData();
}

// A record-form survey on 45000.0 announcing `rows`, then `arrays` (the five
// blocks), coefficient 1 and three empty texts.
QByteArray RecordFormSurvey(int16_t rows, const QByteArray& arrays)
{
    BinaryWriter writer;
    writer.WriteDouble(45000.0);
    // The row count is written as given and not taken from the arrays, so a test can announce more
    // rows than the blocks hold.
    writer.WriteInt16(rows);
    writer.WriteBytes(arrays);
    writer.WriteDouble(1.0);
    writer.WriteBytes(DistBytes::Zeros(3 * 2));
    return writer.TakeData();
}

// The sample body of "7.03.000" with `count` and these surveys in place of its own.
QByteArray RecordFormBody(int32_t count, const QByteArray& surveys)
{
    const QString version = QStringLiteral("7.03.000");
    BinaryWriter head;
    head.WriteInt32(count);
    // The part after the surveys is cut from the end of the sample body by its length, which must
    // match what DistBytes::Body puts there, or the cut would start inside a neighbouring field.
    const QByteArray afterSurveys =
        DistBytes::Body(version).right(DistBytes::DepthOptions().size() + 2 + 183 + 59 + 12);
    // The two zero bytes are an empty text where the sample body holds its memo; `count` follows
    // and need not match `surveys`.
    return DistBytes::Header(version) + DistBytes::Hex("00 00") + head.Data() + surveys + afterSurveys;
}

} // namespace

using DistFileTest = DistStoreTest;

TEST_F(DistFileTest, EveryVersionReadsItsHandWrittenBody)
{
    for (const char* v : DistVersions) {
        const QString version = QString::fromLatin1(v);
        SCOPED_TRACE(v);
        const DistGaugeRecord read = ReadDistBytes(DistBytes::Body(version), version);
        ExpectSameGauge(read, SampleDistRecord(version));
    }
}

TEST_F(DistFileTest, EverySaveVersionWritesExactlyTheHandWrittenBody)
{
    for (const char* v : SaveVersions) {
        const QString version = QString::fromLatin1(v);
        SCOPED_TRACE(v);
        // The record starts from the current sample, and the blocks below take out what the older
        // layout cannot hold. Versions compare as text, so "3.01.000" and earlier get default
        // depth options, "5.02.000" and earlier lose the decimal digits, and "1.10.000" and
        // "2.01.000" also lose the data-sheet blocks.
        DistGaugeRecord record = SampleDistRecord(QStringLiteral("7.03.000"));
        record.Unsaved = true;
        QByteArray expected = DistBytes::Body(version);
        if (version < QLatin1String("4.00.001")) {
            // No depth options before "4.00.001" and no use-previous flag before "4.00.004".
            record.DepthOptions = CDistDepthOptionTable::MakeDefault();
            record.UseFollow = false;
        }
        if (version < QLatin1String("5.94.000"))
            record.Header.DecimalDigits = 0;
        if (version < QLatin1String("2.30.001")) {
            record.XmlHeader = {};
            record.XmlDist = {};
        }
        EXPECT_EQ(TestBytes::ToHex(WriteDistBytes(record, version)), TestBytes::ToHex(expected));
        EXPECT_FALSE(DistModule::DistGauges[0].Unsaved);
    }
}

TEST_F(DistFileTest, GatesLeaveWhatAVersionLacksAsItWas)
{
    // "1.00.000" has no input interval; before "2.30.001" no data-sheet blocks.
    DistGaugeRecord record;
    record.InputInterval = 2;
    record.XmlHeader.TestCode = QStringLiteral("kept");
    BinaryReader reader(DistBytes::Body(QStringLiteral("1.00.000")));
    ASSERT_TRUE(DistModule::ReadDistRecord(reader, record, QStringLiteral("1.00.000"), QString()));
    EXPECT_EQ(record.InputInterval, 2);
    EXPECT_EQ(record.XmlHeader.TestCode, QStringLiteral("kept"));
    // Before "4.00.001" the default options: no depth, colours 0 to 15 repeating.
    ASSERT_TRUE(record.DepthOptions);
    ASSERT_EQ(record.DepthOptions->count(), 100);
    EXPECT_EQ(record.DepthOptions->Item(1)->Depth(), MissingValue);
    // Items count from 1 and the colour is (n - 1) % 16, so item 17 gives 16 % 16 = 0 and item 100
    // gives 99 % 16 = 3.
    EXPECT_EQ(record.DepthOptions->Item(17)->ColorIndex(), 0);
    EXPECT_EQ(record.DepthOptions->Item(100)->ColorIndex(), 3);
    EXPECT_TRUE(record.Unsaved); // the field form is rewritten at the next save
}

TEST_F(DistFileTest, AFieldFormFileRewrittenInTheCurrentFormReadsTheSame)
{
    const DistGaugeRecord old = ReadDistBytes(DistBytes::Body(QStringLiteral("5.02.000")), QStringLiteral("5.02.000"));
    EXPECT_TRUE(old.Unsaved);
    const QByteArray current = WriteDistBytes(old, QStringLiteral("7.03.000"));
    const DistGaugeRecord again = ReadDistBytes(current, QStringLiteral("7.03.000"));
    EXPECT_FALSE(again.Unsaved);
    ASSERT_EQ(again.Surveys.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        ExpectSameSurvey(again.Surveys[i], old.Surveys[i]);
}

TEST_F(DistFileTest, ALoadOnDemandReadStopsAfterTheSurveyCount)
{
    FileModule::LoadDynaActive = true;
    const QByteArray body = DistBytes::Body(QStringLiteral("7.03.000"));
    // Between the header and the four-byte survey count lies the memo, six bytes with its 16-bit
    // length.
    const qsizetype headEnd = DistBytes::Header(QStringLiteral("7.03.000")).size() + 6 + 4;
    DistGaugeRecord record;
    // Starts true to show that the read itself clears it.
    record.Unsaved = true;
    BinaryReader reader(body);
    ASSERT_TRUE(DistModule::ReadDistRecord(reader, record, QStringLiteral("7.03.000"), QStringLiteral("/x/P1.dst")));
    EXPECT_EQ(reader.Position(), headEnd); // nothing after the count is read
    EXPECT_EQ(record.SurveyCount, 2);
    EXPECT_TRUE(record.Surveys.empty());
    EXPECT_FALSE(record.Loaded);
    EXPECT_FALSE(record.Unsaved);
    EXPECT_EQ(record.DataPath, QStringLiteral("/x/P1.dst"));
    EXPECT_EQ(record.Memo, QStringLiteral("メモ"));
}

TEST_F(DistFileTest, AGaugeReadOnFirstUseKeepsItsRegisteredName)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("P1.dst"));
    for (const char* v : DistVersions) {
        SCOPED_TRACE(v);
        const QString version = QString::fromLatin1(v);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The later load opens this path itself, so the file needs the signature and version in
        // front, while the reader below gets the bare body.
        file.write(QByteArray(DataFileSignature::Dist) + version.toLatin1() + DistBytes::Body(version));
        file.close();

        DistModule::DistGauges.clear();
        OpenGenba.NameList[KindDist] = QStringList{QStringLiteral("<北> P1")};
        DistModule::DistGauges.resize(1);
        FileModule::LoadDynaActive = true;
        BinaryReader reader(DistBytes::Body(version));
        ASSERT_TRUE(DistModule::ReadDistRecord(reader, DistModule::DistGauges[0], version, path));
        // The body carries a different name from the site's list. The listed name is put in after
        // the head is read, and the later load of the surveys must not bring the file's name back.
        DistModule::DistGauges[0].Header.Name = QStringLiteral("<北> P1");

        EXPECT_EQ(DistModule::FindDistGauge(QStringLiteral("<北> P1"), false), 0);
        EXPECT_FALSE(DistModule::DistGauges[0].Loaded);
        EXPECT_EQ(DistModule::FindSurveyAtDate(45001.5, 0), 1); // reads the surveys
        DistGaugeRecord expected = SampleDistRecord(version);
        expected.Header.Name = QStringLiteral("<北> P1");
        ExpectSameGauge(DistModule::DistGauges[0], expected);
    }
}

TEST_F(DistFileTest, AFailedFirstUseLeavesTheGaugeRegisteredAsItWas)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("P1.dst"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(DataFileSignature::Dist) + "7.03.000" + DistBytes::Body(QStringLiteral("7.03.000")).left(150));
    file.close();

    const int32_t index = DistModule::NewDistGauge(QStringLiteral("P1"));
    // This reference points into the vector and must not be used once another gauge is added,
    // which the last line of the test does.
    DistGaugeRecord& record = DistModule::DistGauges[size_t(index)];
    // Registered as the loader leaves a gauge waiting on disk.
    record.DataPath = path;
    record.SurveyCount = 2;
    record.Loaded = false;
    FileModule::LoadDynaActive = true;
    EXPECT_FALSE(DistModule::EnsureDistLoaded(index));
    // The same name fails with true, which asks for the surveys, and succeeds with false, which
    // only looks it up.
    EXPECT_EQ(DistModule::FindDistGauge(QStringLiteral("P1"), true), -1);
    EXPECT_EQ(DistModule::FindDistGauge(QStringLiteral("P1"), false), index);
    EXPECT_EQ(record.Header.Name, QStringLiteral("P1"));
    EXPECT_EQ(record.SurveyCount, 2);
    EXPECT_FALSE(record.Loaded);
    EXPECT_FALSE(DistModule::RemoveDistGauge(QStringLiteral("P1"))); // not reported as removed
    EXPECT_EQ(DistModule::DistGauges.size(), 1u);

    QFile::remove(path); // gone since the site opened
    EXPECT_FALSE(DistModule::EnsureDistLoaded(index));
    // A gauge made since the site opened has nothing to read.
    EXPECT_TRUE(DistModule::EnsureDistLoaded(DistModule::NewDistGauge(QStringLiteral("P2"))));
}

TEST_F(DistFileTest, SurveyArraysAreWrittenAsBlocksAndReadBackAlike)
{
    DistGaugeRecord record = SampleDistRecord();
    DistSurvey three;
    three.SurveyDate = 45002.0;
    // Column 2 is XN. Setting row 3 grows the survey to three rows, and its arrays to four entries
    // because each keeps one spare missing entry after the last row.
    DistModule::SetSurveyCell(three, 3, 2, 7.0);
    ASSERT_EQ(three.RowCount, 3);
    record.Surveys.push_back(three);
    record.SurveyCount = 3;
    const QByteArray bytes = WriteDistBytes(record, QStringLiteral("7.03.000"));
    const DistGaugeRecord read = ReadDistBytes(bytes, QStringLiteral("7.03.000"));
    ASSERT_EQ(read.Surveys.size(), 3u);
    ExpectSameSurvey(read.Surveys[2], three);
    EXPECT_EQ(read.Surveys[2].XN.size(), 4u);
    EXPECT_EQ(read.Surveys[2].XN[3], MissingValue);
    EXPECT_TRUE(read.Surveys[1].Depth.empty()); // no rows: five dimension counts of 0
}

TEST_F(DistFileTest, ArraysLongerThanTheRowsAreCutAndAMissingSpareIsAdded)
{
    // Two rows: the depths without their spare, XN with five values.
    const QByteArray arrays = ArrayBlock({0.5, 1.0}) + ArrayBlock({1, 2, 3, 4, 5}) + ArrayBlock({7, 8, 9}) +
                              ArrayBlock({7, 8, 9}) + ArrayBlock({7, 8, 9});
    const DistGaugeRecord read = ReadDistBytes(RecordFormBody(1, RecordFormSurvey(2, arrays)), QStringLiteral("7.03.000"));
    ASSERT_EQ(read.Surveys.size(), 1u);
    const DistSurvey& s = read.Surveys[0];
    EXPECT_EQ(s.RowCount, 2);
    // Two rows need three entries. The depths gain a missing spare, while XN loses 4 and 5 and
    // keeps its own third value.
    EXPECT_EQ(s.Depth, (std::vector<double>{0.5, 1.0, MissingValue}));
    EXPECT_EQ(s.XN, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(s.YR, (std::vector<double>{7, 8, 9}));
}

TEST_F(DistFileTest, RowCountsTheArraysDoNotHoldAreRefused)
{
    // A few kilobytes of surveys announcing 32767 rows each, with no arrays:
    // taken on trust, they would fill gigabytes with missing cells.
    QByteArray claiming;
    // Each survey takes 8 + 2 + 10 + 8 + 6 = 34 bytes, so the hundred need only 3400, yet each
    // claims 32767 rows while its five dimension counts are 0.
    for (int s = 0; s < 100; ++s)
        claiming += RecordFormSurvey(INT16_MAX, DistBytes::Zeros(5 * 2));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"surveys claiming rows", RecordFormBody(100, claiming)},
        // Three rows announced, the depths hold two; the rest of the file could hold them.
        {"arrays shorter than the rows",
         RecordFormBody(1, RecordFormSurvey(3, ArrayBlock({0.5, 1.0}) + ArrayBlock({1, 2, 3, 4, 5}) +
                                                   DistBytes::Zeros(3 * 2)))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DistGaugeRecord record = SampleDistRecord();
        BinaryReader reader(c.bytes);
        EXPECT_FALSE(DistModule::ReadDistRecord(reader, record, QStringLiteral("7.03.000"), QString()));
        ExpectSameGauge(record, SampleDistRecord());
    }
}

TEST_F(DistFileTest, BadCountsBoundsAndTruncationAreCleanFailuresThatChangeNothing)
{
    const QByteArray head = DistBytes::Header(QStringLiteral("7.03.000")) + DistBytes::Hex("00 00");
    // One survey dated 45000.0: the count as a 32-bit 1, then the date as a double. In the cases
    // below the row count comes next, so "FF FF" reads as -1, and "00 00 00 10" asks for 268435456
    // array elements. Zeros(20) covers no rows, five empty arrays and the coefficient (2 + 10 +
    // 8), which puts "FF 7F" at a text length of 32767.
    const QByteArray surveyHead = DistBytes::Hex("01 00 00 00  00 00 00 00 00 F9 E5 40");
    const QByteArray cases[] = {
        head + DistBytes::Hex("FF FF FF 7F"),                                // survey count beyond the file
        head + DistBytes::Hex("FF FF FF FF"),                                // negative survey count
        head + surveyHead + DistBytes::Hex("FF FF"),                         // negative row count
        head + surveyHead + DistBytes::Hex("01 00 01 00 00 00 00 10 00 00 00 00"), // array count beyond the file
        head + surveyHead + DistBytes::Hex("01 00 01 00 01 00 00 00 01 00 00 00") + DistBytes::Zeros(8), // bound 1
        head + surveyHead + DistBytes::Hex("01 00 02 00"),                   // two dimensions
        head + surveyHead + DistBytes::Zeros(20) + DistBytes::Hex("FF 7F"), // text beyond the file
        DistBytes::Body(QStringLiteral("7.03.000")).chopped(3),              // ends inside the flag
        QByteArray("garbage"),
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(TestBytes::ToHex(bytes.right(24)).toStdString());
        DistGaugeRecord record = SampleDistRecord();
        // The memo stands before the survey count in the body, so a reader that filled the record
        // as it went would already have overwritten it when the count is refused.
        record.Memo = QStringLiteral("before");
        BinaryReader reader(bytes);
        EXPECT_FALSE(DistModule::ReadDistRecord(reader, record, QStringLiteral("7.03.000"), QString()));
        EXPECT_EQ(record.Memo, QStringLiteral("before"));
        EXPECT_EQ(record.Surveys.size(), 2u);
    }
    // Field form: a row count the file cannot hold.
    BinaryReader reader(DistBytes::Header(QStringLiteral("5.02.000")) + DistBytes::Hex("00 00 01 00 00 00") +
                        DistBytes::Hex("00 00 00 00 00 F9 E5 40 FF 7F"));
    DistGaugeRecord record;
    EXPECT_FALSE(DistModule::ReadDistRecord(reader, record, QStringLiteral("5.02.000"), QString()));
}

TEST_F(DistFileTest, DamagedCopiesOfEveryFormEndCleanly)
{
    for (const char* v : {"2.01.000", "5.02.000", "7.03.000"}) {
        const QString version = QString::fromLatin1(v);
        int read = 0;
        TestBytes::ForEachDamagedCopy(DistBytes::Body(version), 3000, [&](const QByteArray& bytes) {
            BinaryReader reader(bytes);
            DistGaugeRecord record;
            // Damage that hits only a value still reads, and such a record must keep its counts
            // and arrays in step. A negative count would fail too, since size_t turns it into a
            // huge number.
            if (DistModule::ReadDistRecord(reader, record, version, QString())) {
                ++read;
                const int32_t n = record.SurveyCount;
                EXPECT_EQ(record.Surveys.size(), size_t(n));
                for (const DistSurvey& s : record.Surveys) {
                    if (s.RowCount > 0) {
                        EXPECT_EQ(s.Depth.size(), size_t(s.RowCount) + 1);
                    }
                }
            }
        });
        // Without one successful read the checks in the callback would never have run.
        EXPECT_GT(read, 0) << v;
    }
}

TEST_F(DistFileTest, WritesThatTheLayoutCannotHoldFailWithNothingMarkedSaved)
{
    DistGaugeRecord record = SampleDistRecord();
    record.Unsaved = true;
    record.Surveys[0].Remark = QString(40000, QLatin1Char('a')); // beyond a 16-bit length
    BinaryWriter writer;
    // These two bytes stand for what a file already holds before the body; the failed write must
    // leave the size at 2.
    writer.WriteInt16(7);
    DistModule::DistGauges = {record};
    EXPECT_FALSE(DistModule::WriteDistRecord(writer, 0, QStringLiteral("7.03.000")));
    EXPECT_EQ(writer.Size(), 2); // nothing of the body joined the file
    EXPECT_TRUE(DistModule::DistGauges[0].Unsaved);

    // More surveys than a 16-bit count holds: refused in the formats that have one.
    record = SampleDistRecord();
    // 32768 is one more than a signed 16-bit count can hold. "2.01.000" refuses it and "3.01.000"
    // writes the same record.
    record.Surveys.resize(32768);
    record.SurveyCount = 32768;
    bool ok = true;
    WriteDistBytes(record, QStringLiteral("2.01.000"), &ok);
    EXPECT_FALSE(ok);
    WriteDistBytes(record, QStringLiteral("3.01.000"), &ok);
    EXPECT_TRUE(ok);

    // A gauge whose surveys are still on disk is not written from its header.
    record = SampleDistRecord();
    // SurveyCount stays 2 while the list is empty, and that mismatch must stop the write;
    // otherwise the saved file would lose its surveys.
    record.Surveys.clear();
    WriteDistBytes(record, QStringLiteral("7.03.000"), &ok);
    EXPECT_FALSE(ok);
}
