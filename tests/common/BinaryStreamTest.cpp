#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Fields of every kind, enough of them to fill several pieces, with texts of
// double-byte characters that fall across the pieces' edges and fields larger
// than a piece.
void WriteSample(BinaryWriter& w)
{
    for (int i = 0; i < 150000; ++i) {
        w.WriteDoubles(i * 0.5, -i * 0.25);
        w.WriteInt16(int16_t(i));
        w.WriteLengthString(i % 997 == 0 ? QStringLiteral("地すべり観測") : QString());
    }
    w.WriteByteCountString(QString(16000, QChar(0x5730)));
    w.WriteLengthString(QString(20000, QChar(0x89B3)));
    w.WriteBytes(QByteArray(3000000, 'x'));
    w.WriteInt32(7);
}

void ReadSample(BinaryReader& r)
{
    for (int i = 0; i < 150000; ++i) {
        double a = 0.0;
        double b = 0.0;
        r.ReadDoubles(a, b);
        ASSERT_EQ(a, i * 0.5);
        ASSERT_EQ(b, -i * 0.25);
        ASSERT_EQ(r.ReadInt16(), int16_t(i));
        ASSERT_EQ(r.ReadLengthString(), i % 997 == 0 ? QStringLiteral("地すべり観測") : QString());
    }
    EXPECT_EQ(r.ReadByteCountString(), QString(16000, QChar(0x5730)));
    EXPECT_EQ(r.ReadLengthString(), QString(20000, QChar(0x89B3)));
    EXPECT_TRUE(r.ReadBytes(3000000) == QByteArray(3000000, 'x'));
    EXPECT_EQ(r.ReadInt32(), 7);
}

QByteArray InMemory()
{
    BinaryWriter w;
    WriteSample(w);
    return w.Data();
}

} // namespace

TEST(BinaryStreams, AWriterWithASinkSendsTheBytesOfOneInMemory)
{
    const QByteArray memory = InMemory();
    QBuffer sink;
    ASSERT_TRUE(sink.open(QIODevice::WriteOnly));
    BinaryWriter streamed(sink);
    WriteSample(streamed);
    EXPECT_EQ(streamed.Size(), memory.size());
    EXPECT_LT(sink.size(), memory.size()) << "the pieces go out while the fields come";
    ASSERT_TRUE(streamed.Finish());
    EXPECT_TRUE(sink.data() == memory);
}

// A text too long for its count takes nothing with it; bytes already sent
// cannot be taken back, and neither can a write the sink refuses: the writer
// then fails.
TEST(BinaryStreams, AStreamedWriterFailsWhereItCannotKeepItsWord)
{
    QBuffer sink;
    ASSERT_TRUE(sink.open(QIODevice::WriteOnly));
    BinaryWriter w(sink);
    w.WriteBytes(QByteArray(3000000, 'x'));
    w.WriteInt16(1);
    const qsizetype size = w.Size();
    EXPECT_THROW(w.WriteLengthString(QString(40000, QLatin1Char('a'))), DataFileError);
    EXPECT_EQ(w.Size(), size);
    w.WriteInt16(2);
    w.Truncate(size);
    EXPECT_TRUE(w.Finish());
    EXPECT_EQ(sink.size(), size);
    EXPECT_TRUE(sink.data().endsWith(QByteArray("x\x01\x00", 3)));

    w.Truncate(10);
    EXPECT_FALSE(w.Finish());

    QBuffer readOnly;
    ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly));
    BinaryWriter refused(readOnly);
    refused.WriteInt32(5);
    EXPECT_FALSE(refused.Finish());
}

// A record written straight into a file's writer that throws halfway leaves
// the writer as it was before the record; where part of it already went to
// the sink, the writer fails instead of keeping half a record.
TEST(BinaryStreams, ARecordThatThrowsHalfwayLeavesNothingOfItself)
{
    const auto halfThenThrow = [](BinaryWriter& w, qsizetype bytes) {
        w.WriteWholeOrNothing([&] {
            // In small fields, so that a sink's full pieces go out meanwhile.
            for (qsizetype i = 0; i < bytes; i += 100)
                w.WriteBytes(QByteArray(100, 'h'));
            throw std::runtime_error("halfway");
        });
    };
    BinaryWriter memory;
    memory.WriteInt16(7);
    EXPECT_THROW(halfThenThrow(memory, 5000000), std::runtime_error);
    memory.WriteWholeOrNothing([&] { memory.WriteInt16(9); });
    EXPECT_EQ(memory.Data(), QByteArray("\x07\x00\x09\x00", 4));

    // Through a sink: a record that failed within the piece still held, then
    // one that failed after a piece of it went out.
    const auto streamed = [&](qsizetype bytes, QByteArray& sent) {
        QBuffer sink(&sent);
        EXPECT_TRUE(sink.open(QIODevice::WriteOnly));
        BinaryWriter w(sink);
        w.WriteInt16(7);
        EXPECT_THROW(halfThenThrow(w, bytes), std::runtime_error);
        w.WriteInt16(9);
        return w.Finish();
    };
    QByteArray sent;
    EXPECT_TRUE(streamed(100, sent));
    EXPECT_EQ(sent, QByteArray("\x07\x00\x09\x00", 4));
    EXPECT_FALSE(streamed(3000000, sent));
}

// A reader of a file, from where the file stands, reads the fields the bytes
// hold, seeks back and forth across its pieces and checks counts against the
// whole rest of the file.
TEST(BinaryStreams, AReaderOfAFileReadsInPiecesWhatTheBytesHold)
{
    const QByteArray sample = InMemory();
    QByteArray file = QByteArray("head!") + sample;
    QBuffer device(&file);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    ASSERT_TRUE(device.seek(5));
    BinaryReader reader(device);
    EXPECT_EQ(reader.Size(), sample.size());
    EXPECT_NO_THROW(reader.CheckCount(sample.size() / 8, 8));
    EXPECT_THROW(reader.CheckCount(sample.size() / 8 + 1, 8), DataFileError);
    ReadSample(reader);
    EXPECT_TRUE(reader.AtEnd());

    reader.Seek(0);
    double a = 1.0;
    double b = 1.0;
    reader.ReadDoubles(a, b);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, -0.0);
    reader.Seek(sample.size() - 4);
    EXPECT_EQ(reader.ReadInt32(), 7);
    reader.Seek(32); // the second group, after the first with its text of six characters
    EXPECT_EQ(reader.Position(), 32);
    EXPECT_EQ(reader.ReadDouble(), 0.5);
    EXPECT_THROW(reader.Seek(sample.size() + 1), DataFileError);
}

TEST(BinaryStreams, AFileThatEndsEarlyIsACleanError)
{
    QByteArray cut = InMemory();
    cut.chop(1);
    QBuffer device(&cut);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    BinaryReader reader(device);
    try {
        ReadSample(reader);
        FAIL() << "the last field was read from a file without it";
    } catch (const DataFileError&) {
    }

    // A text whose characters run past the end.
    QByteArray text = QByteArray::fromHex("0500") + QByteArray::fromHex("8D45");
    QBuffer short_(&text);
    ASSERT_TRUE(short_.open(QIODevice::ReadOnly));
    BinaryReader textReader(short_);
    EXPECT_THROW(textReader.ReadLengthString(), DataFileError);
}
