/*
 * Pins the binary form of the tilt, expand, other and GPS records, byte by byte, across the file
 * versions where the layout changes. Most tests build a sample record, put it at index 0 of its
 * global gauge table, write it with a BinaryWriter and read it back through a BinaryReader. The
 * layout tests compare the written bytes with hex put together by hand and then read that same
 * hex, so an error shared by writer and reader cannot cancel out. The remaining tests cover long
 * series, streaming through a file, damaged input and records that a layout cannot hold. A failed
 * read must leave the target record alone, and a failed write must leave nothing in the writer.
 */
#include "SeriesTestSupport.h"

#include "common/BinaryReader.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using TestBytes::FromHex;

// Doubles as they stand in the files (little-endian IEEE).
constexpr const char* D45000 = "00 00 00 00 00 F9 E5 40 ";
constexpr const char* D45001 = "00 00 00 00 20 F9 E5 40 ";
constexpr const char* DOne = "00 00 00 00 00 00 F0 3F ";
constexpr const char* DTwo = "00 00 00 00 00 00 00 40 ";
constexpr const char* DHalf = "00 00 00 00 00 00 E0 3F ";
constexpr const char* DCoef = "00 00 00 00 00 00 F4 3F "; // 1.25
constexpr const char* DZero = "00 00 00 00 00 00 00 00 ";
constexpr const char* DMissing = "A0 C8 EB 85 F3 CC E1 FF ";
constexpr const char* DNoDate = "00 00 00 00 34 10 24 C1 ";
constexpr const char* Memo = "01 00 6D "; // "m"

// The data-sheet blocks of a record whose header block has test code "B".
QByteArray XmlHeaderHex()
{
    QByteArray hex = "01 00 42 00 00 00 00 00 00 00 00 ";
    hex += QByteArray(DNoDate) + DNoDate + "00 00 00 00 00 00 00 00 " + "00 00 00 00 00 00 00 00 " + "00 00 " +
           DMissing + DMissing + DMissing + "00 80 00 80 00 80 00 80 00 80 00 80 00 00 00 00 " +
           "00 00 00 00 00 00 00 00 " + DMissing + DMissing + DMissing + DMissing + DMissing + "00 00 00 00 00 00 ";
    for (int i = 0; i < 20; ++i)
        hex += "00 00 ";
    return hex;
}

// The tilt data sheet as a cleared record writes it: SampleTilt sets nothing in this block, so it
// holds missing dates, zeros and empty texts. A new field in the block, or a changed default, has
// to be entered here as well.
QByteArray XmlTiltHex()
{
    return QByteArray(DNoDate) + "00 00 00 00 " + DZero + "00 00 00 00 " + DZero +
           "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 " + "00 00 " + DNoDate + DNoDate + "00 00 00 00 00 00 ";
}

// The counterpart for the expand record, again with the defaults of a cleared record. Its fields
// and their order differ from the tilt block, so the two cannot share one string.
QByteArray XmlExpandHex()
{
    return QByteArray("00 00 00 00 ") + DMissing + DNoDate + "00 00 00 00 " + DNoDate + "00 00 00 00 " +
           "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 " + "00 00 " + DNoDate + "00 00 ";
}

// Clears the header before naming it, so that every other field has its default and HeaderBytes
// gives the same bytes on each run.
InstHeader NamedHeader(const QString& name)
{
    InstHeader header;
    InstModule::ClearInstHeader(header);
    header.Name = name;
    return header;
}

// One file version with the features its layout has. The flags are written out by hand rather than
// worked out from the version string, so the table checks the version comparisons in the modules
// instead of repeating them. The flag whole also decides how the length of a remark is counted.
struct LayoutCase {
    const char* version;
    bool wideCount;
    bool tiltInpType;
    bool xml;
    bool whole;
};

// The gates: 16-bit counts up to "2.02.902", the tiltmeter's input interval
// from "2.02.902", data-sheet blocks from "2.30.001", whole readings from "5.90.000".
const LayoutCase Layouts[] = {
    {"2.02.901", false, false, false, false}, {"2.02.902", false, true, false, false},
    {"2.30.000", true, true, false, false},   {"2.30.001", true, true, true, false},
    {"5.02.000", true, true, true, false},    {"5.90.000", true, true, true, true},
    {"7.03.000", true, true, true, true},
};

// The count of two readings, low byte first, in four bytes or in two. The GPS test does not use
// this, because its count takes four bytes in every version.
QByteArray Count2(const LayoutCase& layout)
{
    return layout.wideCount ? "02 00 00 00 " : "02 00 ";
}

// "あ" is one character and two bytes: the two forms of the comment differ.
QByteArray CommentA(const LayoutCase& layout)
{
    // The prefix is a 16-bit length: 2 when it counts the Shift-JIS bytes 82 A0, 1 when it counts
    // characters. A reader that mixed up the two would stop in the middle of the character or run
    // on into the next date.
    return layout.whole ? "02 00 82 A0 " : "01 00 82 A0 ";
}

class SeriesBodyTest : public SeriesTest {};

TiltGaugeRecord SampleTilt()
{
    TiltGaugeRecord record;
    TiltModule::ClearTiltRecord(record);
    record.Header = NamedHeader(QStringLiteral("T-1"));
    record.Memo = QStringLiteral("m");
    record.PointCount = 2;
    // Three elements for a PointCount of 2: the last is the blank spare that follows the readings
    // in memory. It is not written, since the count in the file is 2, yet it has to be there again
    // after reading.
    record.Points = {{45000, 1, 2, QStringLiteral("あ")}, {45001, MissingValue, 0.5, {}}, {}};
    record.Coef = 1.25;
    record.CoefMaker = QStringLiteral("K");
    record.InpType = 1;
    record.XmlHeader.TestCode = QStringLiteral("B");
    return record;
}

TEST_F(SeriesBodyTest, TiltBodiesMatchTheLayoutOfEveryVersionGate)
{
    for (const LayoutCase& layout : Layouts) {
        const QString version = QString::fromLatin1(layout.version);
        SCOPED_TRACE(layout.version);
        const TiltGaugeRecord sample = SampleTilt();
        // The order of the body is memo, count, the readings with date, two values and remark,
        // then the coefficient and the maker "K" as length 1 and one byte. The second reading has
        // a missing value and an empty remark, which takes just its zero length.
        QByteArray hex = QByteArray(Memo) + Count2(layout) + D45000 + DOne + DTwo + CommentA(layout) + D45001 +
                         DMissing + DHalf + "00 00 " + DCoef + "01 00 4B 00 00 ";
        // The optional parts stand at the end and in this order, the interval ahead of the
        // data-sheet blocks. A version without them ends right after the common part.
        if (layout.tiltInpType)
            hex += "01 00 ";
        if (layout.xml)
            hex += XmlHeaderHex() + XmlTiltHex();
        const QByteArray golden = HeaderBytes(sample.Header, version) + FromHex(hex);

        TiltGauges = {sample};
        BinaryWriter writer;
        // Set by hand so that the check after the write shows the writer clearing the flag, and
        // not a flag that was false all along.
        TiltGauges[0].UnsavedFlg = true;
        ASSERT_TRUE(TiltModule::WriteTiltRecord(writer, 0, version));
        EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(golden));
        EXPECT_FALSE(TiltGauges[0].UnsavedFlg);

        TiltGaugeRecord read;
        // Reads the hand-made bytes, not the writer's output, so the reader is tested even where
        // the writer is wrong. AtEnd then shows that no byte of the layout was left over.
        BinaryReader reader(golden);
        ASSERT_TRUE(TiltModule::ReadTiltRecord(reader, read, version, QString()));
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_EQ(read.Header.Name, QStringLiteral("T-1"));
        EXPECT_EQ(read.Memo, QStringLiteral("m"));
        EXPECT_EQ(read.PointCount, 2);
        EXPECT_EQ(read.Points, sample.Points) << "two readings and the empty spare";
        EXPECT_EQ(read.Coef, 1.25);
        EXPECT_EQ(read.CoefMaker, QStringLiteral("K"));
        // Version 2.02.901 has no place for the interval, so the value 1 of the sample is lost
        // there and the record reads back with 0.
        EXPECT_EQ(read.InpType, layout.tiltInpType ? 1 : 0);
        EXPECT_EQ(read.XmlHeader.TestCode, layout.xml ? QStringLiteral("B") : QString());
        EXPECT_EQ(read.UnsavedFlg, !layout.whole) << "an old layout is rewritten at the next save";
        EXPECT_TRUE(read.LoadedFlg);
    }
}

TEST_F(SeriesBodyTest, ExpandBodiesHoldTheInputIntervalInEveryVersion)
{
    for (const LayoutCase& layout : Layouts) {
        const QString version = QString::fromLatin1(layout.version);
        SCOPED_TRACE(layout.version);
        ExpandGaugeRecord sample;
        ExpandModule::ClearExpandRecord(sample);
        sample.Header = NamedHeader(QStringLiteral("E-1"));
        sample.Memo = QStringLiteral("m");
        sample.PointCount = 2;
        sample.Points = {{45000, 2, QStringLiteral("あ")}, {45001, MissingValue, {}}, {}};
        sample.InpType = 2;
        sample.XmlHeader.TestCode = QStringLiteral("B");
        // An expand reading has one value, and no coefficient follows the readings. The interval,
        // 02 00, comes directly after them even in 2.02.901, unlike in the tilt body, so
        // tiltInpType plays no part here.
        QByteArray hex = QByteArray(Memo) + Count2(layout) + D45000 + DTwo + CommentA(layout) + D45001 + DMissing +
                         "00 00 " + "02 00 ";
        if (layout.xml)
            hex += XmlHeaderHex() + XmlExpandHex();
        const QByteArray golden = HeaderBytes(sample.Header, version) + FromHex(hex);

        ExpandGauges = {sample};
        BinaryWriter writer;
        ASSERT_TRUE(ExpandModule::WriteExpandRecord(writer, 0, version));
        EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(golden));

        ExpandGaugeRecord read;
        BinaryReader reader(golden);
        ASSERT_TRUE(ExpandModule::ReadExpandRecord(reader, read, version, QString()));
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_EQ(read.PointCount, 2);
        ASSERT_EQ(read.Points.size(), 3u);
        EXPECT_EQ(read.Points[0].remark, QStringLiteral("あ"));
        EXPECT_EQ(read.Points[1].value, MissingValue);
        EXPECT_TRUE(read.Points[2].IsBlank());
        EXPECT_EQ(read.InpType, 2);
        EXPECT_EQ(read.XmlHeader.TestCode, layout.xml ? QStringLiteral("B") : QString());
    }
}

TEST_F(SeriesBodyTest, OtherSeriesValuesAreRoundedToThreeDecimalsOnlyInTheFieldByFieldForm)
{
    for (const LayoutCase& layout : Layouts) {
        const QString version = QString::fromLatin1(layout.version);
        SCOPED_TRACE(layout.version);
        OtherGaugeRecord sample;
        OtherModule::ClearOtherRecord(sample);
        sample.Header = NamedHeader(QStringLiteral("O-1"));
        sample.Memo = QStringLiteral("m");
        sample.PointCount = 2;
        sample.Points = {{45000, 1.23456, QStringLiteral("あ")}, {45001, MissingValue, {}}, {}};
        sample.Coef = 1.25;
        sample.ValueName = QStringLiteral("K");
        sample.ValueUnit = QStringLiteral("m");
        sample.InpType = 3;
        // The field-by-field form stores 1.23456 as 1.235, rounded up at the third decimal; the
        // whole-reading form stores the full double. The missing value in the second reading must
        // come through unrounded in both, or it would no longer compare equal to MissingValue.
        const char* value = layout.whole ? "38 32 8F FC C1 C0 F3 3F " : "C3 F5 28 5C 8F C2 F3 3F "; // 1.23456, 1.235
        // After the coefficient come four zero bytes, the value name "K", the unit "m" and the
        // interval 3. There is no data-sheet block in any version, so the flag xml is not looked
        // at.
        const QByteArray hex = QByteArray(Memo) + Count2(layout) + D45000 + value + CommentA(layout) + D45001 +
                               DMissing + "00 00 " + DCoef + "00 00 00 00 01 00 4B 01 00 6D 03 00 ";
        const QByteArray golden = HeaderBytes(sample.Header, version) + FromHex(hex);

        OtherGauges = {sample};
        BinaryWriter writer;
        ASSERT_TRUE(OtherModule::WriteOtherRecord(writer, 0, version));
        EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(golden));
        EXPECT_EQ(OtherGauges[0].Points[0].value, 1.23456) << "the record keeps its value";

        OtherGaugeRecord read;
        BinaryReader reader(golden);
        ASSERT_TRUE(OtherModule::ReadOtherRecord(reader, read, version, QString()));
        EXPECT_TRUE(reader.AtEnd());
        // Reading does not bring back the lost decimals: a record saved in an older form returns
        // with 1.235, although the record in memory kept 1.23456 during the save.
        EXPECT_EQ(read.Points[0].value, layout.whole ? 1.23456 : 1.235);
        EXPECT_EQ(read.Coef, 1.25);
        EXPECT_EQ(read.ValueName, QStringLiteral("K"));
        EXPECT_EQ(read.ValueUnit, QStringLiteral("m"));
        EXPECT_EQ(read.InpType, 3);
    }
}

TEST_F(SeriesBodyTest, GpsBodiesHaveOneLayoutInEveryVersion)
{
    for (const LayoutCase& layout : Layouts) {
        const QString version = QString::fromLatin1(layout.version);
        SCOPED_TRACE(layout.version);
        GpsGaugeRecord sample;
        GpsModule::ClearGpsRecord(sample);
        sample.Header = NamedHeader(QStringLiteral("G-1"));
        sample.Memo = QStringLiteral("m");
        sample.PointCount = 2;
        sample.Points = {{45000, 1, 2, 0.5, QStringLiteral("あ")}, {45001, MissingValue, 1, 2, {}}, {}};
        sample.Coef = 1.25;
        sample.ValueName = QStringLiteral("K");
        sample.InpType = 2;
        // The four-byte count and the remark length in bytes, 02 00 for one character, are the
        // same even in the oldest version. Count2 and CommentA would give the wrong bytes for the
        // older ones.
        const QByteArray hex = QByteArray(Memo) + "02 00 00 00 " + D45000 + DOne + DTwo + DHalf + "02 00 82 A0 " +
                               D45001 + DMissing + DOne + DTwo + "00 00 " + DCoef + "00 00 00 00 01 00 4B 02 00 ";
        const QByteArray golden = HeaderBytes(sample.Header, version) + FromHex(hex);

        GpsGauges = {sample};
        BinaryWriter writer;
        ASSERT_TRUE(GpsModule::WriteGpsRecord(writer, 0, version));
        EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(golden));

        GpsGaugeRecord read;
        BinaryReader reader(golden);
        ASSERT_TRUE(GpsModule::ReadGpsRecord(reader, read, version, QString()));
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_EQ(read.Points, sample.Points);
        EXPECT_EQ(read.ValueName, QStringLiteral("K"));
        EXPECT_EQ(read.InpType, 2);
        // The flag follows the version and not the body: a GPS record from before 5.90.000 is
        // marked unsaved although its body would be written the same way again.
        EXPECT_EQ(read.UnsavedFlg, !layout.whole);
    }
}

TEST_F(SeriesBodyTest, ARecordWithoutReadingsWritesACountOfZeroAndReadsBackEmpty)
{
    TiltGauges.resize(1);
    TiltModule::ClearTiltRecord(TiltGauges[0]);
    BinaryWriter writer;
    ASSERT_TRUE(TiltModule::WriteTiltRecord(writer, 0, QStringLiteral("7.03.000")));
    // Starts from a filled record, so leftovers would show: the read has to replace the two
    // readings, the spare and the coefficient 1.25. With a count of zero there is not even a spare
    // element.
    TiltGaugeRecord read = SampleTilt();
    BinaryReader reader(writer.Data());
    ASSERT_TRUE(TiltModule::ReadTiltRecord(reader, read, QStringLiteral("7.03.000"), QString()));
    EXPECT_EQ(read.PointCount, 0);
    EXPECT_TRUE(read.Points.empty());
    EXPECT_EQ(read.Coef, 1.0);
}

TEST_F(SeriesBodyTest, LongSeriesWithMixedCommentsReadBackAsWrittenInBothForms)
{
    // An empty remark, plain ASCII, double-byte text and a half-width katakana, which is one byte
    // in Shift-JIS. Taken in turn they make neighbouring readings differ in length, so one wrong
    // length shifts all that follows.
    const QString comments[] = {QString(), QStringLiteral("ok"), QStringLiteral("地すべり観測"), QStringLiteral("ｱ")};
    TiltGaugeRecord sample = SampleTilt();
    TiltModule::ResizeTiltPoints(sample, 5000);
    for (int32_t i = 0; i < 5000; ++i)
        sample.Points[size_t(i)] = {45000 + i / 24.0, i * 0.5, -i * 0.25, comments[i % 4]};
    // The first version has the field-by-field form, the second the whole-reading form. The values
    // are multiples of a quarter, which a double holds exactly and rounding to three decimals
    // would not change.
    for (const QString& version : {QStringLiteral("5.02.000"), QStringLiteral("7.03.000")}) {
        SCOPED_TRACE(version.toStdString());
        TiltGauges = {sample};
        BinaryWriter writer;
        writer.WriteInt16(3); // the body follows what is already written
        ASSERT_TRUE(TiltModule::WriteTiltRecord(writer, 0, version));
        BinaryReader reader(writer.Data());
        // The reader has to stand where the body begins, so the number written ahead is taken off
        // first. A writer or reader that counted from the start of the buffer would fail here.
        EXPECT_EQ(reader.ReadInt16(), 3);
        TiltGaugeRecord read;
        ASSERT_TRUE(TiltModule::ReadTiltRecord(reader, read, version, QString()));
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_EQ(read.PointCount, 5000);
        EXPECT_EQ(read.Points, sample.Points);
        EXPECT_EQ(read.Coef, sample.Coef);
    }
}

// A long series goes to its file and comes back in pieces, byte for byte as
// written in memory, remarks kept; a reading takes its numbers and a pointer.
TEST_F(SeriesBodyTest, ALongBodyGoesToItsFileAndBackInPiecesByteForByte)
{
    // With 8-byte pointers a reading takes 32 bytes, so 200000 of them need 6.4 MB besides their
    // remarks. A member added to the struct, or a remark held in place instead of behind a
    // pointer, breaks this check.
    EXPECT_EQ(sizeof(TiltObservationPoint), 3 * sizeof(double) + sizeof(void*));
    // Three of five remarks are empty and one has 300 double-byte characters, so the readings
    // differ widely in length and the edges between pieces fall at changing places within them.
    const QString comments[] = {QString(), QString(), QStringLiteral("地すべり観測"), QString(),
                                QString(300, QChar(0x89B3))};
    TiltGaugeRecord sample = SampleTilt();
    TiltModule::ResizeTiltPoints(sample, 200000);
    for (int32_t i = 0; i < 200000; ++i)
        sample.Points[size_t(i)] = {45000 + i / 24.0, i * 0.5, -i * 0.25, comments[i % 5]};
    const QString version = QStringLiteral("7.03.000");
    TiltGauges = {sample};
    BinaryWriter memory;
    ASSERT_TRUE(TiltModule::WriteTiltRecord(memory, 0, version));

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("T-1.tlt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    BinaryWriter streamed(file);
    ASSERT_TRUE(TiltModule::WriteTiltRecord(streamed, 0, version));
    // Finish is checked before the file is closed and opened for reading, so a failed write is
    // reported here and not as a difference in the bytes below.
    ASSERT_TRUE(streamed.Finish());
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both arrays on failure, and they
    // run to megabytes.
    EXPECT_TRUE(file.readAll() == memory.Data());

    // readAll left the position at the end of the file; without the seek the reader would find
    // nothing.
    ASSERT_TRUE(file.seek(0));
    BinaryReader reader(file);
    TiltGaugeRecord read;
    ASSERT_TRUE(TiltModule::ReadTiltRecord(reader, read, version, QString()));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read.PointCount, 200000);
    EXPECT_TRUE(read.Points == sample.Points);
    // The remark repeats every five readings: 199997 leaves 2 and has the Japanese text, 199998
    // leaves 3 and is empty, 199999 leaves 4 and has the long one. These last readings would be
    // the first to show a slip between pieces.
    EXPECT_EQ(read.Points[199997].Comment, QStringLiteral("地すべり観測"));
    EXPECT_EQ(read.Points[199999].Comment, QString(300, QChar(0x89B3)));
    EXPECT_TRUE(read.Points[199998].Comment.isEmpty());
}

TEST_F(SeriesBodyTest, TruncatedNegativeOrOversizedBodiesFailAndLeaveTheRecordAsItWas)
{
    TiltGauges = {SampleTilt()};
    BinaryWriter writer;
    ASSERT_TRUE(TiltModule::WriteTiltRecord(writer, 0, QStringLiteral("7.03.000")));
    const QByteArray valid = writer.Data();
    // The count follows the header and the memo "m", which takes three bytes: two for its length
    // and one for the letter. A longer memo in SampleTilt would move it.
    const qsizetype countAt = HeaderBytes(TiltGauges[0].Header, QStringLiteral("7.03.000")).size() + 3;
    QByteArray negative = valid;
    negative.replace(countAt, 4, FromHex("FF FF FF FF"));
    QByteArray huge = valid;
    huge.replace(countAt, 4, FromHex("FF FF FF 7F"));
    // The first copy lacks its last byte, the second ends six bytes into the date of the first
    // reading, right after the count. The two changed counts are -1 and 2147483647; the latter
    // must fail on the missing data and not try to make room for that many readings.
    for (const QByteArray& bad : {valid.left(valid.size() - 1), valid.left(countAt + 10), negative, huge,
                                  QByteArray("garbage")}) {
        TiltGaugeRecord record = SampleTilt();
        // Differs from the "m" in the file, so a reader that filled the record while still reading
        // would be caught, even if it failed later.
        record.Memo = QStringLiteral("before");
        BinaryReader reader(bad);
        EXPECT_FALSE(TiltModule::ReadTiltRecord(reader, record, QStringLiteral("7.03.000"), QString()));
        EXPECT_EQ(record.Memo, QStringLiteral("before"));
        EXPECT_EQ(record.Points, SampleTilt().Points);
    }
}

TEST_F(SeriesBodyTest, ARecordThatTheLayoutCannotHoldIsNotWritten)
{
    TiltGauges = {SampleTilt()};
    TiltGauges[0].UnsavedFlg = true;
    // One more than 32767, the largest signed 16-bit number. The same record goes into 2.30.000
    // below, whose count has 32 bits.
    TiltModule::ResizeTiltPoints(TiltGauges[0], 32768);
    BinaryWriter narrow;
    EXPECT_FALSE(TiltModule::WriteTiltRecord(narrow, 0, QStringLiteral("2.02.902"))) << "a 16-bit count";
    // A refused write must leave the flag set, otherwise the record would count as saved and its
    // changes could be lost.
    EXPECT_TRUE(TiltGauges[0].UnsavedFlg);
    BinaryWriter wide;
    EXPECT_TRUE(TiltModule::WriteTiltRecord(wide, 0, QStringLiteral("2.30.000")));

    TiltGauges = {SampleTilt()};
    TiltGauges[0].UnsavedFlg = true;
    // 40000 bytes would fit an unsigned 16-bit length but not a signed one, so the remark is
    // refused. The count is no obstacle here, as there are two readings.
    TiltGauges[0].Points[0].Comment = QString(40000, QLatin1Char('x'));
    BinaryWriter longRemark;
    longRemark.WriteInt32(7); // what the caller wrote ahead of the body
    EXPECT_FALSE(TiltModule::WriteTiltRecord(longRemark, 0, QStringLiteral("7.03.000")));
    EXPECT_TRUE(TiltGauges[0].UnsavedFlg);
    // The header, the memo and part of a reading come before the long remark is reached, yet the
    // writer must hold just the caller's four bytes afterwards.
    EXPECT_EQ(TestBytes::ToHex(longRemark.Data()), TestBytes::ToHex(FromHex("07 00 00 00")))
        << "nothing of the body is left behind";
}

TEST_F(SeriesBodyTest, DamagedCopiesOfEveryKindEndInSuccessOrACleanFailure)
{
    const QString version = QStringLiteral("7.03.000");
    TiltGauges = {SampleTilt()};
    // Each kind gets one record at index 0, because check passes 0 to every write function.
    ExpandGauges.resize(1);
    ExpandModule::ClearExpandRecord(ExpandGauges[0]);
    ExpandModule::ResizeExpandPoints(ExpandGauges[0], 3);
    OtherGauges.resize(1);
    OtherModule::ClearOtherRecord(OtherGauges[0]);
    OtherModule::ResizeOtherPoints(OtherGauges[0], 3);
    GpsGauges.resize(1);
    GpsModule::ClearGpsRecord(GpsGauges[0]);
    GpsModule::ResizeGpsPoints(GpsGauges[0], 3);

    // Writes one intact body and hands damaged copies of it to the reader. The result of the read
    // is ignored, because a damaged byte may still give a valid record; the test asks that each
    // read returns. The record is made anew for each copy, so no copy starts from what an earlier
    // one left.
    auto check = [&](auto write, auto read, const QString& v) {
        BinaryWriter writer;
        ASSERT_TRUE(write(writer, 0, v));
        TestBytes::ForEachDamagedCopy(writer.Data(), 1500, [&](const QByteArray& bytes) {
            BinaryReader reader(bytes);
            read(reader, v);
        });
    };
    // One version for each main form: whole readings, field by field with data sheets, and field
    // by field with a 16-bit count.
    for (const QString& v : {version, QStringLiteral("5.02.000"), QStringLiteral("2.02.902")}) {
        SCOPED_TRACE(v.toStdString());
        check(TiltModule::WriteTiltRecord, [](BinaryReader& r, const QString& ver) {
            TiltGaugeRecord record;
            TiltModule::ReadTiltRecord(r, record, ver, QString());
        }, v);
        check(ExpandModule::WriteExpandRecord, [](BinaryReader& r, const QString& ver) {
            ExpandGaugeRecord record;
            ExpandModule::ReadExpandRecord(r, record, ver, QString());
        }, v);
        check(OtherModule::WriteOtherRecord, [](BinaryReader& r, const QString& ver) {
            OtherGaugeRecord record;
            OtherModule::ReadOtherRecord(r, record, ver, QString());
        }, v);
        check(GpsModule::WriteGpsRecord, [](BinaryReader& r, const QString& ver) {
            GpsGaugeRecord record;
            GpsModule::ReadGpsRecord(r, record, ver, QString());
        }, v);
    }
}

} // namespace
