/*
 * Checks the byte layout of single fields, by writing them with BinaryWriter, comparing the bytes
 * as hex and reading them back with BinaryReader. Text comes in two forms, both led by a 16-bit
 * count: one counts characters, the other encoded bytes. Bad input must end in DataFileError or in
 * a defined value, with the reader still inside its data. The last test covers the writer's own
 * buffer: sharing, truncating and handing over.
 */
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/Values.h"

#include "TestBytes.h"

#include <gtest/gtest.h>

using TestBytes::FromHex;
using TestBytes::ToHex;

namespace {

QByteArray LengthString(const QString& text)
{
    BinaryWriter w;
    w.WriteLengthString(text);
    return w.Data();
}

QByteArray ByteCountString(const QString& text)
{
    BinaryWriter w;
    w.WriteByteCountString(text);
    return w.Data();
}

} // namespace

TEST(CountedStrings, EncodeAsTheFilesHoldThem)
{
    struct Case {
        QString text;
        const char* charCounted;
        const char* byteCounted;
    };
    // The forms differ only for double-byte characters: the four of the second row take 8 bytes,
    // so the counts are 4 and 8. Passing the expected text through FromHex and ToHex evens out its
    // spacing.
    const Case cases[] = {
        {QStringLiteral("abc"), "03 00 61 62 63", "03 00 61 62 63"},
        {QStringLiteral("孔内水位"), "04 00 8D 45 93 E0 90 85 88 CA", "08 00 8D 45 93 E0 90 85 88 CA"},
        {QStringLiteral("ｱ"), "01 00 B1", "01 00 B1"}, // half-width katakana is one byte
        {QString(), "00 00", "00 00"},
        {QStringLiteral("～"), "01 00 81 60", "02 00 81 60"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToHex(LengthString(c.text)), ToHex(FromHex(c.charCounted))) << c.text.toStdString();
        EXPECT_EQ(ToHex(ByteCountString(c.text)), ToHex(FromHex(c.byteCounted))) << c.text.toStdString();

        BinaryReader r1(FromHex(c.charCounted));
        EXPECT_EQ(r1.ReadLengthString(), c.text);
        EXPECT_TRUE(r1.AtEnd());
        BinaryReader r2(FromHex(c.byteCounted));
        EXPECT_EQ(r2.ReadByteCountString(), c.text);
        EXPECT_TRUE(r2.AtEnd());
    }
}

// The emoji's two UTF-16 units must become one question mark and count once: the text has 5 units
// but is stored with a count of 4. A count of 5 would make the reader run past the text.
TEST(CountedStrings, CharacterOutsideTheCodePageIsWrittenAsQuestionMarkAndCountedOnce)
{
    // U+00E9 and an emoji (two UTF-16 units) have no form in the code page.
    const QString text = QStringLiteral("a") + QChar(0x00E9) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("水");
    const QByteArray bytes = LengthString(text);
    EXPECT_EQ(ToHex(bytes), ToHex(FromHex("04 00 61 3F 3F 90 85")));
    BinaryReader r(bytes);
    EXPECT_EQ(r.ReadLengthString(), QStringLiteral("a??水"));
}

// The wave dash shares its bytes with the full-width tilde in the table above, so reading it back
// gives the tilde.
TEST(CountedStrings, LinuxInputMethodWaveDashIsStoredAsTheCodePageTilde)
{
    EXPECT_EQ(ToHex(LengthString(QString(QChar(0x301C)))), ToHex(FromHex("01 00 81 60")));
}

TEST(CountedStrings, TooLongTextThrowsBeforeWritingAnything)
{
    BinaryWriter w;
    w.WriteInt16(7);
    // The count is a signed 16-bit number, at most 32767. The byte form reaches that limit sooner:
    // 16384 double-byte characters make 32768 bytes. The size check shows that not even the count
    // was written before the throw.
    EXPECT_THROW(w.WriteLengthString(QString(32768, QLatin1Char('a'))), DataFileError);
    EXPECT_THROW(w.WriteByteCountString(QString(16384, QChar(0x6C34))), DataFileError);
    EXPECT_EQ(w.Size(), 2);
    EXPECT_NO_THROW(w.WriteLengthString(QString(32767, QLatin1Char('a'))));
}

TEST(CountedStrings, ByteCountOfZeroOrLessIsEmptyAndReadsNothingMore)
{
    // The counts are 0, -1 and -32768. The byte 41 after them must stay unread, so the position
    // ends at 2.
    for (const char* hex : {"00 00 41", "FF FF 41", "00 80 41"}) {
        BinaryReader r(FromHex(hex));
        EXPECT_EQ(r.ReadByteCountString(), QString());
        EXPECT_EQ(r.Position(), 2) << hex;
    }
}

TEST(CountedStrings, BadCountsAreErrors)
{
    // A negative count is an error in this form, although the byte-counted form reads it as empty.
    // The others run out of data: too few characters, a double-byte character without its second
    // byte, and a count cut in half.
    for (const char* hex : {"FF FF", "05 00 61 62", "02 00 8D", "01 00 8D", "01"}) {
        BinaryReader r(FromHex(hex));
        EXPECT_THROW(r.ReadLengthString(), DataFileError) << hex;
    }
    BinaryReader r(FromHex("05 00 61"));
    EXPECT_THROW(r.ReadByteCountString(), DataFileError);
}

// A bool takes two bytes, FF FF for true and 00 00 for false. The markers for missing values go
// through as ordinary numbers and must come back exactly equal.
TEST(ScalarFields, RoundTripLittleEndian)
{
    BinaryWriter w;
    w.WriteInt16(-2);
    w.WriteInt32(MissingInt32);
    w.WriteDouble(MissingValue);
    w.WriteDate(NoDate);
    w.WriteBool(true);
    w.WriteBool(false);
    w.WriteSingle(1.5f);
    EXPECT_EQ(ToHex(w.Data()),
              ToHex(FromHex("FE FF 00 00 00 80 A0 C8 EB 85 F3 CC E1 FF 00 00 00 00 34 10 24 C1 FF FF 00 00 00 00 C0 3F")));

    BinaryReader r(w.Data());
    EXPECT_EQ(r.ReadInt16(), -2);
    EXPECT_EQ(r.ReadInt32(), MissingInt32);
    EXPECT_EQ(r.ReadDouble(), MissingValue);
    EXPECT_EQ(r.ReadDate(), NoDate);
    EXPECT_TRUE(r.ReadBool());
    EXPECT_FALSE(r.ReadBool());
    EXPECT_EQ(r.ReadSingle(), 1.5f);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_THROW(r.ReadByte(), DataFileError);
}

TEST(ScalarFields, CountsAreCheckedAgainstWhatIsLeft)
{
    BinaryReader r(QByteArray(16, '\0'));
    // Two items of 8 bytes fill the 16 exactly, and three would need 24. INT64_MAX times 8
    // overflows 64 bits, so the check must not rest on a plain product.
    EXPECT_NO_THROW(r.CheckCount(2, 8));
    EXPECT_THROW(r.CheckCount(3, 8), DataFileError);
    EXPECT_THROW(r.CheckCount(-1, 8), DataFileError);
    EXPECT_THROW(r.CheckCount(INT64_MAX, 8), DataFileError);
    EXPECT_THROW(r.Seek(17), DataFileError);
}

TEST(CountedStrings, DamagedInputEndsInTextOrCleanError)
{
    BinaryWriter w;
    w.WriteLengthString(QStringLiteral("孔内水位 W-1 ｱｲｳ"));
    w.WriteByteCountString(QStringLiteral("備考：地すべり"));
    // Either outcome of the reads is accepted, but another exception type would escape the catch
    // and fail the test. The position must stay within the data even after a throw.
    TestBytes::ForEachDamagedCopy(w.Data(), 4000, [](const QByteArray& bytes) {
        BinaryReader r(bytes);
        try {
            r.ReadLengthString();
            r.ReadByteCountString();
        } catch (const DataFileError&) {
        }
        EXPECT_LE(r.Position(), bytes.size());
    });
}

TEST(WriterBuffer, BytesHandedOutStayAsTheyWereAndATruncatedEndIsWrittenOver)
{
    BinaryWriter w;
    // Room for 64 bytes lets the later writes go into the same buffer, which is where they could
    // change the bytes already handed out.
    w.Reserve(64);
    w.WriteInt16(1);
    const QByteArray first = w.Data();
    w.WriteInt32(2);
    w.WriteLengthString(QStringLiteral("雨"));
    EXPECT_EQ(ToHex(first), ToHex(FromHex("01 00")));
    EXPECT_EQ(ToHex(w.Data()), ToHex(FromHex("01 00 02 00 00 00 01 00 89 4A")));

    // Later writes continue at the cut and replace what stood there. The fixed field pads its
    // three bytes with two fill characters to reach 5, so the total is 2 + 4 + 5 = 11.
    w.Truncate(2);
    EXPECT_EQ(w.Size(), 2);
    w.WriteByteCountString(QStringLiteral("ab"));
    w.WriteFixedBytes("xyz", 5, '_');
    EXPECT_EQ(ToHex(w.Data()), ToHex(FromHex("01 00 02 00 61 62 78 79 7A 5F 5F")));

    const QByteArray taken = w.TakeData();
    EXPECT_EQ(taken.size(), 11);
    EXPECT_EQ(w.Size(), 0);
    // After TakeData the writer is empty but still usable and starts again from the first byte.
    w.WriteBytes(taken.left(2));
    EXPECT_EQ(ToHex(w.Data()), ToHex(FromHex("01 00")));
}
