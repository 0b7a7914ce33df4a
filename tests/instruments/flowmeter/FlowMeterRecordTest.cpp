/*
 * Takes flow meter records through their binary body in both directions and checks that nothing is
 * lost or left half done. Golden bytes go through ReadFlowMeterRecord into a row of the shared
 * flow meter table, the fields are compared, and WriteFlowMeterRecord turns the row back into
 * bytes that must equal the input. Both calls choose the layout from the version string, so a
 * round trip has to give them the same version. Further tests feed damaged bytes or unwritable
 * records and check what is left behind.
 */
#include "FlowMeterFixture.h"
#include "FlowMeterGolden.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "common/Values.h"

namespace {

using FlowMeterModule::ReadFlowMeterRecord;
using FlowMeterModule::WriteFlowMeterRecord;

class FlowMeterRecordTest : public FlowMeterFixture {
protected:
    // Reads `body` into a new flow meter "F1"; its index.
    int32_t ReadNew(const QByteArray& body, const QString& version, bool* ok = nullptr)
    {
        const int32_t index = FlowMeterModule::NewFlowMeterGauge(QStringLiteral("F1"));
        BinaryReader reader(body);
        // The table row is filled in place, so a test sees the result through Entry(index) after
        // this returns.
        const bool read = ReadFlowMeterRecord(reader, Entry(index), version, QString());
        if (ok)
            *ok = read;
        return index;
    }

    static QByteArray Write(int32_t index, const QString& version, bool* ok = nullptr)
    {
        BinaryWriter writer;
        const bool written = WriteFlowMeterRecord(writer, index, version);
        if (ok)
            *ok = written;
        // The bytes come back whether or not the write succeeded; a caller that must know passes
        // `ok`.
        return writer.TakeData();
    }
};

TEST_F(FlowMeterRecordTest, ReadsTheCurrentBodyFieldByFieldAndWritesTheSameBytes)
{
    bool ok = false;
    const int32_t index = ReadNew(FlowMeterGolden::CurrentBody(), QStringLiteral("7.03.000"), &ok);
    ASSERT_TRUE(ok);
    const FlowMeterGaugeRecord& record = Entry(index);
    EXPECT_EQ(record.Header.Name, QStringLiteral("F1"));
    EXPECT_EQ(record.Header.Kind, 17);
    EXPECT_EQ(record.Header.Position.Elevation, 12.5);
    EXPECT_EQ(record.Header.DecimalDigits, 2);
    EXPECT_EQ(record.Header.FlowMeterUnit, QStringLiteral("m3/h"));
    EXPECT_EQ(record.FilePath, QString());
    // The list is one longer than the count: two readings and a blank spare. A loop up to
    // Points.size() would take the spare for a reading.
    ASSERT_EQ(record.PointCount, 2);
    ASSERT_EQ(record.Points.size(), 3u) << "the readings and one spare";
    EXPECT_EQ(record.Points[0].date, 45000.5);
    EXPECT_EQ(record.Points[0].value, 1.25);
    EXPECT_EQ(record.Points[1].value, MissingValue);
    EXPECT_EQ(record.Points[1].remark, QStringLiteral("流量"));
    EXPECT_TRUE(record.Points[2].IsBlank());
    EXPECT_EQ(record.InputInterval, 1);
    EXPECT_TRUE(record.Loaded);
    EXPECT_FALSE(record.Modified);

    // The read left the flag clear, so it is set by hand; without this the last check could not
    // show that a successful write clears it.
    Entry(index).Modified = true;
    EXPECT_EQ(TestBytes::ToHex(Write(index, QStringLiteral("7.03.000"), &ok)),
              TestBytes::ToHex(FlowMeterGolden::CurrentBody()));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(Entry(index).Modified);
}

TEST_F(FlowMeterRecordTest, AFlowMeterWithoutReadingsHasNoEntriesAndWritesBackTheSameBody)
{
    const QByteArray body = FlowMeterGolden::CurrentBody(FlowMeterGolden::PathNoReadings);
    bool ok = false;
    const int32_t index = ReadNew(body, QStringLiteral("7.03.000"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Entry(index).PointCount, 0);
    // Without readings there is no spare either: a count of 0 goes with an empty list, not a list
    // of one.
    EXPECT_TRUE(Entry(index).Points.empty());
    EXPECT_EQ(Write(index, QStringLiteral("7.03.000")), body);
}

TEST_F(FlowMeterRecordTest, AnOlderBodyTakesTheDefaultsAndIsMarkedForRewriting)
{
    struct Case {
        const char* version;
        bool modified;
    };
    // Both versions share one body layout and give the same field values, but only 5.02.000 leaves
    // the record marked modified.
    for (const Case& c : {Case{"5.02.000", true}, Case{"5.90.000", false}}) {
        SCOPED_TRACE(c.version);
        // Table and name list are emptied together, so the second round adds "F1" to an empty site
        // and the two stay in step.
        FlowMeterModule::ResizeFlowMeterTable(0);
        OpenGenba.NameList[KindFlowMeter].clear();
        bool ok = false;
        const int32_t index = ReadNew(FlowMeterGolden::Body502(), QString::fromLatin1(c.version), &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(Entry(index).Header.DecimalDigits, 3);
        EXPECT_EQ(Entry(index).Header.FlowMeterUnit, QStringLiteral("L/min"));
        EXPECT_EQ(Entry(index).PointCount, 2);
        EXPECT_EQ(Entry(index).Points[1].remark, QStringLiteral("流量"));
        EXPECT_EQ(Entry(index).Modified, c.modified);
        // Written back in the same layout it gives the same bytes.
        EXPECT_EQ(Write(index, QString::fromLatin1(c.version)), FlowMeterGolden::Body502());
    }
}

TEST_F(FlowMeterRecordTest, ADamagedBodyFailsAndLeavesTheRecordAsItWas)
{
    const QByteArray good = FlowMeterGolden::CurrentBody();
    // Counted from the end: 4 bytes of interval, 22 and 18 for the readings, 4 for the count. The
    // second reading is four bytes longer because of its remark.
    const qsizetype countAt = good.size() - 4 - 18 - 22 - 4; // before the two readings and the interval
    QByteArray negative = good;
    // Little-endian, these bytes are a count of -1; the next replacement gives 2147483647.
    negative.replace(countAt, 4, TestBytes::FromHex("FF FF FF FF"));
    QByteArray huge = good;
    huge.replace(countAt, 4, TestBytes::FromHex("FF FF FF 7F"));
    QByteArray longRemark = good;
    // Six bytes before the interval stand the second remark's length and its four bytes of text.
    // The length becomes 32767, far beyond the bytes that are left.
    longRemark.replace(good.size() - 4 - 6, 2, TestBytes::FromHex("FF 7F"));
    const std::vector<QByteArray> damaged = {QByteArray(), good.left(good.size() - 1), good.left(countAt + 2),
                                             negative, huge, longRemark, QByteArray(300, '\xFF')};
    // Confirms the offset: the count of 2 must stand there, or the replacements above would have
    // damaged some other field.
    ASSERT_EQ(good.mid(countAt, 4), TestBytes::FromHex("02 00 00 00"));
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        FlowMeterGaugeRecord record;
        FlowMeterModule::ClearFlowMeterRecord(record);
        // A name set beforehand shows whether a failing read has already overwritten part of the
        // record.
        record.Header.Name = QStringLiteral("kept");
        BinaryReader reader(damaged[i]);
        EXPECT_FALSE(ReadFlowMeterRecord(reader, record, QStringLiteral("7.03.000"), QString()));
        EXPECT_EQ(record.Header.Name, QStringLiteral("kept"));
        EXPECT_EQ(record.PointCount, 0);
        EXPECT_FALSE(record.Loaded);
    }
}

TEST_F(FlowMeterRecordTest, DamagedCopiesOfAWholeFileReadOrFailCleanly)
{
    const QByteArray valid = FlowMeterGolden::FileHeader() + FlowMeterGolden::CurrentBody();
    const int32_t index = FlowMeterModule::NewFlowMeterGauge(QStringLiteral("F1"));
    int succeeded = 0;
    TestBytes::ForEachDamagedCopy(valid, 3000, [&](const QByteArray& bytes) {
        // The header's result is not looked at, so the record reader also meets whatever version a
        // damaged header yields.
        BinaryReader reader(bytes);
        QString version;
        FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::FlowMeter), version);
        FlowMeterGaugeRecord& record = Entry(index);
        if (ReadFlowMeterRecord(reader, record, version, QString())) {
            ++succeeded;
            EXPECT_GE(record.PointCount, 0);
            EXPECT_EQ(record.Points.size(), record.PointCount == 0 ? 0u : size_t(record.PointCount) + 1);
        }
    });
    // If no copy were readable, the checks inside the loop would never run and the test would
    // prove nothing.
    EXPECT_GT(succeeded, 0);
}

TEST_F(FlowMeterRecordTest, AWriteThatCannotBeCompletedAppendsNothingAndKeepsTheRecordUnsaved)
{
    const int32_t index = ReadNew(FlowMeterGolden::CurrentBody(), QStringLiteral("7.03.000"));
    Entry(index).Modified = true;
    // A remark longer than its 16-bit length field can say.
    Entry(index).Points[1].remark = QString(40000, QLatin1Char('x'));
    // The 40000 characters exceed 32767, the most a signed 16-bit length can hold.
    BinaryWriter writer;
    // Bytes already in the writer must survive a failed write, with no part of the record behind
    // them.
    writer.WriteBytes("head");
    EXPECT_FALSE(WriteFlowMeterRecord(writer, index, QStringLiteral("7.03.000")));
    EXPECT_EQ(writer.Data(), QByteArray("head"));
    EXPECT_TRUE(Entry(index).Modified);

    // A record still waiting on disk holds a count but no readings.
    Entry(index).Points[1].remark.clear();
    // Builds the pending state by hand: PointCount is still 2 while Points is empty, so writing
    // would lose both readings.
    Entry(index).LoadPath = QStringLiteral("/nowhere/F1.flw");
    Entry(index).Loaded = false;
    Entry(index).Points.clear();
    EXPECT_FALSE(WriteFlowMeterRecord(writer, index, QStringLiteral("7.03.000")));
    EXPECT_EQ(writer.Data(), QByteArray("head"));
    EXPECT_FALSE(WriteFlowMeterRecord(writer, 5, QStringLiteral("7.03.000")));
}

} // namespace
