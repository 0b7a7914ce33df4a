/*
 * Checks how one gauge's body is read and written, by comparing ReadStratumRecord and
 * WriteStratumRecord with the byte images of MultiLayerGolden. Bytes pass through a BinaryReader
 * into a StratumGaugeRecord, and a gauge of the table passes through a BinaryWriter back to bytes;
 * the version text given to either call selects the layout. Refusals matter as much as successes:
 * a refused read must leave the caller's record as it was, and a refused write must add nothing to
 * the writer. With LoadDynaActive set and a path given, reading stops after the survey count and a
 * later lookup fetches the rest.
 */
#include "MultiLayerFixture.h"
#include "MultiLayerGolden.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/Values.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace StratumModule;

// Loaded, Unsaved and DataFilePath are left out, because they depend on how the record was
// obtained and not on its contents. A fatal failure in here ends this helper but not the calling
// test.
void ExpectSameGauge(const StratumGaugeRecord& actual, const StratumGaugeRecord& expected)
{
    EXPECT_EQ(actual.Header, expected.Header);
    EXPECT_EQ(actual.Memo, expected.Memo);
    ASSERT_EQ(actual.SurveyCount, expected.SurveyCount);
    ASSERT_EQ(actual.Surveys.size(), expected.Surveys.size());
    // The size takes in the spare survey behind the counted ones, if there is one, so its fields
    // are compared too. The two asserts above keep the indexing in range.
    for (size_t i = 0; i < actual.Surveys.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual.Surveys[i].SurveyDate, expected.Surveys[i].SurveyDate);
        EXPECT_EQ(actual.Surveys[i].RowCount, expected.Surveys[i].RowCount);
        EXPECT_EQ(actual.Surveys[i].Depth, expected.Surveys[i].Depth);
        EXPECT_EQ(actual.Surveys[i].Value, expected.Surveys[i].Value);
        EXPECT_EQ(actual.Surveys[i].Remark, expected.Surveys[i].Remark);
    }
    EXPECT_EQ(actual.CurrentDate, expected.CurrentDate);
    EXPECT_EQ(actual.UseFollow, expected.UseFollow);
}

// The sample gauge as a file of `version` would give it back.
StratumGaugeRecord SampleAsOf(const QString& version)
{
    // Versions are compared as text. That orders them correctly because their parts have fixed
    // widths: "4.00.003" sorts before "4.00.004".
    StratumGaugeRecord expected = MultiLayerFixture::SampleRecord(version >= QLatin1String("4.00.004"));
    if (version < QLatin1String("5.94.000"))
        expected.Header.DecimalDigits = 1; // the kind's default
    return expected;
}

// A body of the current layout holding one survey given in hex.
QByteArray OneSurveyBody(const char* survey)
{
    // Around the given survey stand an empty memo and a survey count of 1, then a current date of
    // 45000.0 and a zero 16-bit flag. The survey text must bring its own date, row count, two
    // arrays and remark.
    return MultiLayerGolden::Header(QStringLiteral("7.03.000")) + TestBytes::FromHex("00 00  01 00 00 00") +
           TestBytes::FromHex(survey) + TestBytes::FromHex("00 00 00 00 00 F9 E5 40  00 00");
}

// A body of the current layout whose `surveys` surveys each announce 32767
// rows and hold none.
QByteArray BodyOfSurveysClaimingRows(int32_t surveys)
{
    // Each survey takes 16 bytes: 8 for the date, 2 for the row count, 2 for each array and 2 for
    // the remark. So 200 surveys fill 3200 bytes behind the header.
    BinaryWriter writer;
    writer.WriteBytes(MultiLayerGolden::Header(QStringLiteral("7.03.000")));
    writer.WriteInt16(0); // no memo
    writer.WriteInt32(surveys);
    for (int32_t s = 0; s < surveys; ++s) {
        writer.WriteDouble(45000.0 + s);
        // The largest count the signed 16-bit field can express.
        writer.WriteInt16(INT16_MAX);
        writer.WriteBytes(QByteArray(3 * 2, '\0')); // two arrays without elements, no remark
    }
    writer.WriteDouble(45000.0);
    writer.WriteInt16(0);
    return writer.TakeData();
}

class StratumRecordTest : public MultiLayerFixture {};

// Every version gate of the body and of the header inside it: the survey
// count's width, the missing-reading option, the survey layout.
TEST_F(StratumRecordTest, EveryVersionGateReadsWholeAndOnDemandAndWritesTheSameBytes)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // Some versions stand directly on either side of a change, such as 4.00.003 and 4.00.004 for
    // UseFollow. The survey count has 16 bits at 2.02.902 and 32 bits at 2.30.000.
    for (const char* version : {"1.12.000", "2.02.901", "2.02.902", "2.30.000", "4.00.003", "4.00.004", "5.02.000",
                                "5.90.000", "5.94.000", "6.90.009", "7.03.000"}) {
        SCOPED_TRACE(version);
        const QString v = QString::fromLatin1(version);
        const QByteArray golden = MultiLayerGolden::Body(v);
        const StratumGaugeRecord expected = SampleAsOf(v);

        StratumGaugeRecord whole;
        ClearStratumRecord(whole);
        BinaryReader reader(golden);
        ASSERT_TRUE(ReadStratumRecord(reader, whole, v, QString()));
        // A field read at the wrong width would leave bytes over here, or would have run past the
        // end before.
        EXPECT_TRUE(reader.AtEnd());
        ExpectSameGauge(whole, expected);
        EXPECT_TRUE(whole.Loaded);
        EXPECT_EQ(whole.Unsaved, v < QLatin1String("5.90.000")) << "old layouts are rewritten at the next save";

        // The S1 of the round before must leave both the table and the name list, or the lookup by
        // name further down would have two gauges to choose from.
        ResizeStratumTable(0);
        OpenGenba.NameList[KindStratum].clear();
        const int32_t index = NewStratumGauge(QStringLiteral("S1"));
        CopyStratumRecord(Entry(index), expected);
        BinaryWriter writer;
        ASSERT_TRUE(WriteStratumRecord(writer, index, v));
        // Compared as hex text, so that a mismatch prints readable bytes.
        EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(golden));

        // On demand: only the head and the count, the rest from the file when asked.
        const QString path = temp.filePath(QStringLiteral("S1.sta"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The later load opens this file by its path and so needs the file header in front, while
        // the readers built on the golden bytes start directly at the body.
        file.write(MultiLayerGolden::FileHeader(version) + golden);
        file.close();
        FileModule::LoadDynaActive = true;
        ClearStratumRecord(Entry(index));
        BinaryReader head(golden);
        // A pending gauge keeps its memo, survey count and path, but no surveys. Until Loaded is
        // true, SurveyCount must therefore not be used as a bound for indexing Surveys.
        ASSERT_TRUE(ReadStratumRecord(head, Entry(index), v, path));
        EXPECT_FALSE(Entry(index).Loaded);
        EXPECT_EQ(Entry(index).SurveyCount, 2);
        EXPECT_TRUE(Entry(index).Surveys.empty());
        EXPECT_EQ(Entry(index).Memo, QStringLiteral("メモ"));
        EXPECT_EQ(Entry(index).DataFilePath, path);
        // The second argument asks the lookup to fetch pending surveys. It gives the index after a
        // successful load and -1 after a failed one.
        ASSERT_EQ(FindStratumGauge(QStringLiteral("S1"), true), index);
        EXPECT_TRUE(Entry(index).Loaded);
        ExpectSameGauge(Entry(index), expected);
        // Switched off again so that the next version's first read is a whole one.
        FileModule::LoadDynaActive = false;
    }
}

TEST_F(StratumRecordTest, AGaugeWithoutSurveysAndASurveyWithoutRowsHoldNothingBetween)
{
    for (const char* version : {"2.02.902", "4.00.004", "7.03.000"}) {
        SCOPED_TRACE(version);
        const QString v = QString::fromLatin1(version);
        // UseFollow is off in this sample, so layouts that store the option and those that do not
        // give back the same record.
        StratumGaugeRecord record = SampleRecord(false);
        record.SurveyCount = 0;
        record.Surveys.clear();
        record.Memo.clear();
        record.CurrentDate = NoDate;
        record.Header.DecimalDigits = v < QLatin1String("5.94.000") ? 1 : 2;
        ResizeStratumTable(0);
        OpenGenba.NameList[KindStratum].clear();
        CopyStratumRecord(Entry(NewStratumGauge(QStringLiteral("S1"))), record);
        BinaryWriter writer;
        // The table was emptied just before, so the new gauge is entry 0.
        ASSERT_TRUE(WriteStratumRecord(writer, 0, v));
        EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(MultiLayerGolden::EmptyBody(v)));
        StratumGaugeRecord back;
        BinaryReader reader(writer.Data());
        ASSERT_TRUE(ReadStratumRecord(reader, back, v, QString()));
        EXPECT_TRUE(back.Surveys.empty());
        EXPECT_EQ(back.SurveyCount, 0);
    }
    // The rowless survey of the sample reads back with empty arrays in both layouts.
    for (const char* version : {"5.02.000", "7.03.000"}) {
        StratumGaugeRecord back;
        BinaryReader reader(MultiLayerGolden::Body(QString::fromLatin1(version)));
        ASSERT_TRUE(ReadStratumRecord(reader, back, QString::fromLatin1(version), QString()));
        // Without rows there is no spare element either: the arrays are empty, not one missing
        // cell long.
        EXPECT_EQ(back.Surveys[1].RowCount, 0);
        EXPECT_TRUE(back.Surveys[1].Depth.empty());
        EXPECT_TRUE(back.Surveys[1].Value.empty());
    }
}

// Where the surveys start in the current layout's golden body.
qsizetype CurrentSurveysAt()
{
    // The memo takes 6 bytes, a 2-byte length and 4 bytes of text, and the survey count takes 4.
    // Tests that patch single fields depend on this sum, so a changed sample memo has to change it
    // as well.
    return MultiLayerGolden::Header(QStringLiteral("7.03.000")).size() + 6 + 4;
}

TEST_F(StratumRecordTest, DamagedBodiesFailCleanlyAndLeaveTheRecordAsItWas)
{
    const QString v = QStringLiteral("7.03.000");
    const QByteArray golden = MultiLayerGolden::Body(v);
    const qsizetype surveys = CurrentSurveysAt();
    const qsizetype countAt = surveys - 4;
    const qsizetype depthBlock = surveys + 10; // after date and row count

    // Overwrites bytes in place, so the length stays the same and every other field keeps its
    // offset.
    auto patched = [&](qsizetype at, const char* hex) {
        QByteArray bytes = golden;
        const QByteArray part = TestBytes::FromHex(hex);
        bytes.replace(at, part.size(), part);
        return bytes;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // An array is stored as a 16-bit dimension count, a 32-bit element count, a 32-bit lower bound
    // and then its doubles. Numbers are little-endian: "00 00 00 10" announces 268435456 elements,
    // which would take 2 GiB. Each patched case breaks one field, so a refusal can be traced to
    // the check for that field.
    const std::vector<Case> cases = {
        {"truncated", golden.left(golden.size() - 1)},
        {"empty", QByteArray()},
        {"garbage", QByteArray(200, '\xA5')},
        {"negative survey count", patched(countAt, "FF FF FF FF")},
        {"survey count beyond the file", patched(countAt, "FF FF FF 7F")},
        {"negative row count", patched(surveys + 8, "FF FF")},
        {"two dimensions", patched(depthBlock, "02 00")},
        {"negative element count", patched(depthBlock + 2, "FF FF FF FF")},
        {"element count beyond the file", patched(depthBlock + 2, "00 00 00 10")},
        {"lower bound 1", patched(depthBlock + 6, "01 00 00 00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The memo and name are set to texts the golden body does not hold, so anything taken over
        // from a failed read would show.
        StratumGaugeRecord record = SampleRecord();
        record.Memo = QStringLiteral("元のまま");
        record.Header.Name = QStringLiteral("元");
        const StratumGaugeRecord before = record;
        BinaryReader reader(c.bytes);
        // The truncated body lacks just its last byte, so it fails after the header, memo and
        // surveys have been read. The record stays intact only if the reader collects these aside
        // and hands them over at the very end.
        EXPECT_FALSE(ReadStratumRecord(reader, record, v, QString()));
        ExpectSameGauge(record, before);
        EXPECT_EQ(record.Header.Name, QStringLiteral("元"));
    }
    // The old layout's row count is checked as well.
    const QByteArray old = MultiLayerGolden::Body(QStringLiteral("5.02.000"));
    QByteArray rows = old;
    // Header, 6 bytes of memo, 4 bytes of survey count and the 8-byte date of the first survey
    // stand before its row count.
    const qsizetype oldRows = MultiLayerGolden::Header(QStringLiteral("5.02.000")).size() + 6 + 4 + 8;
    // Announces 32767 rows, far more than the bytes behind it can hold.
    rows.replace(oldRows, 2, TestBytes::FromHex("FF 7F"));
    StratumGaugeRecord record;
    BinaryReader reader(rows);
    EXPECT_FALSE(ReadStratumRecord(reader, record, QStringLiteral("5.02.000"), QString()));
}

// Arrays whose element counts disagree with the row count: the rows count, and
// nothing is kept beyond them; arrays that do not hold the rows are refused.
TEST_F(StratumRecordTest, ArraysThatDisagreeWithTheRowCountAreFittedToItOrRefused)
{
    const QString v = QStringLiteral("7.03.000");
    // Two rows announced, both arrays hold them without the spare.
    StratumGaugeRecord record;
    // Each array reads as one dimension, two elements and lower bound 0, followed by the doubles;
    // the closing "00 00" is an empty remark.
    BinaryReader noSpare(OneSurveyBody("00 00 00 00 00 F9 E5 40  02 00"
                                       "  01 00 02 00 00 00 00 00 00 00"
                                       "  00 00 00 00 00 00 F0 3F  00 00 00 00 00 00 00 40"
                                       "  01 00 02 00 00 00 00 00 00 00"
                                       "  00 00 00 00 00 00 E0 3F  00 00 00 00 00 00 D0 3F  00 00"));
    ASSERT_TRUE(ReadStratumRecord(noSpare, record, v, QString()));
    // Two rows need three elements in memory, so the spare the file lacks is added as a missing
    // value.
    EXPECT_EQ(record.Surveys.at(0).Depth, (std::vector<double>{1.0, 2.0, MissingValue}));
    EXPECT_EQ(record.Surveys.at(0).Value, (std::vector<double>{0.5, 0.25, MissingValue}));

    // One row announced, four depth elements stored: the extra ones are dropped.
    BinaryReader longArrays(OneSurveyBody("00 00 00 00 00 F9 E5 40  01 00"
                                          "  01 00 04 00 00 00 00 00 00 00"
                                          "  00 00 00 00 00 00 F0 3F  00 00 00 00 00 00 00 40"
                                          "  00 00 00 00 00 00 08 40  00 00 00 00 00 00 F8 3F"
                                          "  01 00 01 00 00 00 00 00 00 00  00 00 00 00 00 00 E0 3F  00 00"));
    ASSERT_TRUE(ReadStratumRecord(longArrays, record, v, QString()));
    // One row keeps two elements of 1.0, 2.0, 3.0 and 1.5. The second falls into the spare place
    // and stays there as stored, while the shorter value array gets a missing spare.
    EXPECT_EQ(record.Surveys.at(0).Depth, (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(record.Surveys.at(0).Value, (std::vector<double>{0.5, MissingValue}));

    // Three rows announced; depths hold one element, values none.
    const StratumGaugeRecord before = record;
    BinaryReader shortArrays(OneSurveyBody("00 00 00 00 00 F9 E5 40  03 00"
                                           "  01 00 01 00 00 00 00 00 00 00  00 00 00 00 00 00 F0 3F"
                                           "  00 00  00 00"));
    // A missing spare can be filled in, but missing rows cannot: one depth for three rows is
    // refused, and the record keeps what the read before gave it.
    EXPECT_FALSE(ReadStratumRecord(shortArrays, record, v, QString()));
    ExpectSameGauge(record, before);
}

// A few kilobytes of surveys announcing 32767 rows each with empty arrays:
// taken on trust, they would fill gigabytes with missing cells.
TEST_F(StratumRecordTest, RowCountsTheArraysDoNotHoldAreRefused)
{
    const QByteArray bytes = BodyOfSurveysClaimingRows(200);
    StratumGaugeRecord record = SampleRecord();
    const StratumGaugeRecord before = record;
    BinaryReader reader(bytes);
    // The row count alone must not decide how much memory is taken; the elements stored in the
    // arrays have to back it.
    EXPECT_FALSE(ReadStratumRecord(reader, record, QStringLiteral("7.03.000"), QString()));
    ExpectSameGauge(record, before);
}

TEST_F(StratumRecordTest, DamagedCopiesOfEveryLayoutEndCleanly)
{
    for (const char* version : {"2.02.902", "5.02.000", "7.03.000"}) {
        const QString v = QString::fromLatin1(version);
        // Some damaged copies still read successfully, for example when the damage hits a date, so
        // neither outcome is a failure. What counts is the shape of a record that was accepted.
        TestBytes::ForEachDamagedCopy(MultiLayerGolden::Body(v), 3000, [&](const QByteArray& bytes) {
            StratumGaugeRecord record;
            BinaryReader reader(bytes);
            if (ReadStratumRecord(reader, record, v, QString())) {
                // Whatever was read keeps the arrays within the row counts.
                for (int32_t i = 0; i < record.SurveyCount; ++i) {
                    // Access through at() throws if the survey count exceeds the surveys held.
                    const StratumSurvey& s = record.Surveys.at(size_t(i));
                    // Two rows need three elements, no rows need none.
                    const size_t size = s.RowCount > 0 ? size_t(s.RowCount) + 1 : 0;
                    ASSERT_EQ(s.Depth.size(), size);
                    ASSERT_EQ(s.Value.size(), size);
                }
            }
        });
    }
}

TEST_F(StratumRecordTest, AWriteThatCannotBeCompletedWritesNothing)
{
    const int32_t index = NewStratumGauge(QStringLiteral("S1"));
    CopyStratumRecord(Entry(index), SampleRecord());
    Entry(index).Unsaved = true;

    // A remark beyond its 16-bit length field.
    Entry(index).Surveys[1].Remark = QString(40000, QLatin1Char('x'));
    BinaryWriter writer;
    // Two bytes stand in the writer beforehand, so the size checks show that a refused write
    // neither adds to the buffer nor discards what was already there.
    writer.WriteInt16(7);
    EXPECT_FALSE(WriteStratumRecord(writer, index, QStringLiteral("7.03.000")));
    EXPECT_FALSE(WriteStratumRecord(writer, index, QStringLiteral("5.02.000")));
    EXPECT_EQ(writer.Size(), 2);
    // Unsaved is cleared by a completed write. If a refused one cleared it too, the next save
    // would pass over the change.
    EXPECT_TRUE(Entry(index).Unsaved);

    // More surveys than the 16-bit count of the oldest layouts holds.
    CopyStratumRecord(Entry(index), SampleRecord());
    Entry(index).Unsaved = true;
    // 40000 is above 32767, the limit of a signed 16-bit count; the vector holds one more for the
    // spare survey.
    Entry(index).SurveyCount = 40000;
    Entry(index).Surveys.resize(40001);
    EXPECT_FALSE(WriteStratumRecord(writer, index, QStringLiteral("2.02.902")));
    EXPECT_EQ(writer.Size(), 2);
    // The same gauge fits here because this layout's survey count has 32 bits.
    EXPECT_TRUE(WriteStratumRecord(writer, index, QStringLiteral("2.30.000")));
    EXPECT_FALSE(Entry(index).Unsaved);

    // A gauge whose surveys still wait on disk.
    CopyStratumRecord(Entry(index), SampleRecord());
    // The surveys would have to be loaded from the path before writing. As that fails, the write
    // is refused instead of storing a gauge without its surveys.
    Entry(index).Loaded = false;
    Entry(index).DataFilePath = QStringLiteral("/nowhere/S1.sta");
    Entry(index).Surveys.clear();
    const qsizetype size = writer.Size();
    EXPECT_FALSE(WriteStratumRecord(writer, index, QStringLiteral("7.03.000")));
    EXPECT_EQ(writer.Size(), size);
    // Index 5 lies outside a table of one gauge.
    EXPECT_FALSE(WriteStratumRecord(writer, 5, QStringLiteral("7.03.000")));
}

// Arrays out of step with their row count in memory are written as the rows
// they announce, so the file always reads back.
TEST_F(StratumRecordTest, ShortArraysInMemoryAreWrittenAsMissingCells)
{
    const int32_t index = NewStratumGauge(QStringLiteral("S1"));
    CopyStratumRecord(Entry(index), SampleRecord());
    // Leaves the value array with one element for two rows, while the depths stay complete.
    Entry(index).Surveys[0].Value.resize(1);
    for (const char* version : {"5.02.000", "7.03.000"}) {
        BinaryWriter writer;
        ASSERT_TRUE(WriteStratumRecord(writer, index, QString::fromLatin1(version)));
        StratumGaugeRecord back;
        BinaryReader reader(writer.Data());
        ASSERT_TRUE(ReadStratumRecord(reader, back, QString::fromLatin1(version), QString()));
        // The first value survives; the lost second row and the spare come back as missing. The
        // writer has to fill them in, because the reader refuses arrays shorter than the row
        // count.
        EXPECT_EQ(back.Surveys[0].Value, (std::vector<double>{0.5, MissingValue, MissingValue}));
        EXPECT_TRUE(reader.AtEnd());
    }
}

} // namespace
