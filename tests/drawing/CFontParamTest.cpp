/*
 * Writes font settings to their binary record and reads them back, comparing bytes as well as
 * fields. A record is a 16-bit character count, the name in a double-byte Japanese encoding, the
 * size as an 8-byte double, then colour and direction as 16-bit integers, low byte first. FileSave
 * and FileLoad both take a mode, and modes 0 and 1 give the same bytes here. Input that cannot be
 * read throws DataFileError and leaves the font unchanged.
 */
#include "drawing/CFontParam.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"

#include "TestBytes.h"

#include <gtest/gtest.h>

using TestBytes::FromHex;
using TestBytes::ToHex;

namespace {

// The record of a new CFontParam, byte by byte: the name as 6 characters in 11
// bytes, then 3.0, colour 0 and direction 1.
const char* const DefaultFontRecord =
    "06 00"
    " 82 6C 82 72 20 82 6F 96 BE 92 A9" // ＭＳ Ｐ明朝
    " 00 00 00 00 00 00 08 40"          // 3.0
    " 00 00"
    " 01 00";

QByteArray SaveFont(const CFontParam& font, int16_t mode)
{
    BinaryWriter writer;
    font.FileSave(writer, mode);
    return writer.Data();
}

} // namespace

TEST(CFontParam, NewFontHasTheDefaults)
{
    const CFontParam font;
    // Escapes spell out the full-width name, so this check does not depend on the encoding of the
    // source text.
    EXPECT_EQ(font.name, QString::fromUtf16(u"\uFF2D\uFF33 \uFF30\u660E\u671D"));
    EXPECT_EQ(font.Size, 3.0);
    EXPECT_EQ(font.Color, 0);
    EXPECT_EQ(font.Direction, 1);
}

TEST(CFontParam, DefaultRecordIsTwentyFiveBytesInEveryMode)
{
    // The 25 bytes are 2 for the count, 11 for the name, 8 for the size and 2 each for colour and
    // direction.
    for (const int16_t mode : {int16_t(0), int16_t(1)}) {
        const QByteArray bytes = SaveFont(CFontParam(), mode);
        EXPECT_EQ(bytes.size(), 25) << mode;
        EXPECT_EQ(ToHex(bytes), ToHex(FromHex(DefaultFontRecord))) << mode;
    }

    BinaryReader reader(FromHex(DefaultFontRecord));
    CFontParam read;
    // Each field is moved off its default first, so one that FileLoad skipped would show in the
    // comparison.
    read.name = QStringLiteral("x");
    read.Size = 9;
    read.Color = 4;
    read.Direction = 0;
    read.FileLoad(reader, 0);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read, CFontParam());
}

TEST(CFontParam, RoundTrip)
{
    struct Case {
        QString name;
        double size;
        int16_t color, direction;
        const char* hex; // nullptr: not pinned byte by byte
    };
    // An empty name is just a zero count, which makes the first record 2 + 8 + 2 + 2 = 14 bytes.
    // The last row has half-width characters, which take one byte each although they are not
    // ASCII, and negative values down to the lowest 16-bit integer.
    const Case cases[] = {
        {QString(), 3.0, 0, 1, "00 00 00 00 00 00 00 00 08 40 00 00 01 00"},
        {QStringLiteral("IPAGothic"), 2.5, 15, 0, nullptr},
        {QStringLiteral("ＭＳ ゴシック"), 12.75, 7, 1, nullptr},
        {QStringLiteral("ｱｲ"), 0.0, -1, -32768, nullptr},
    };
    for (const Case& c : cases) {
        CFontParam font;
        font.name = c.name;
        font.Size = c.size;
        font.Color = c.color;
        font.Direction = c.direction;
        const QByteArray bytes = SaveFont(font, 0);
        if (c.hex != nullptr) {
            EXPECT_EQ(ToHex(bytes), ToHex(FromHex(c.hex))) << c.name.toStdString();
        }
        EXPECT_EQ(SaveFont(font, 1), bytes) << c.name.toStdString();

        BinaryReader reader(bytes);
        CFontParam read;
        // Reads in mode 1 what was saved in mode 0, so the two modes must agree on loading too.
        read.FileLoad(reader, 1);
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_EQ(read, font) << c.name.toStdString();
    }
}

TEST(CFontParam, CopyIsIndependent)
{
    CFontParam font;
    font.name = QStringLiteral("IPAMincho");
    font.Size = 4.5;
    font.Color = 12;
    font.Direction = 0;
    CFontParam copy = font.Copy();
    EXPECT_EQ(copy, font);
    // Changing the copy must not reach back into the font it came from.
    copy.Color = 3;
    copy.name = QStringLiteral("x");
    EXPECT_EQ(font.Color, 12);
    EXPECT_EQ(font.name, QStringLiteral("IPAMincho"));
}

TEST(CFontParam, BadRecordIsACleanErrorAndLeavesTheFont)
{
    // The count is in characters, not bytes, and is signed: FF FF is -1, and FF 7F asks for 32767
    // characters where three bytes follow.
    const char* const bad[] = {
        "",
        "06 00 82 6C 82 72 20 82 6F 96 BE 92",             // name cut inside a character
        "06 00 82 6C 82 72 20 82 6F 96 BE 92 A9 00 00 00", // size cut
        "00 00 00 00 00 00 00 00 08 40 00 00 01",          // direction cut
        "FF FF 41 41",                                     // negative count
        "FF 7F 41 41 41",                                  // count beyond the file
    };
    for (const char* hex : bad) {
        BinaryReader reader(FromHex(hex));
        CFontParam font;
        // In the record with the cut direction, a name, a size and a colour can still be read
        // before the data ends. The old name and colour must survive even then, so a partly read
        // record may not show in the font.
        font.name = QStringLiteral("keep");
        font.Color = 5;
        EXPECT_THROW(font.FileLoad(reader, 0), DataFileError) << hex;
        EXPECT_EQ(font.name, QStringLiteral("keep")) << hex;
        EXPECT_EQ(font.Color, 5) << hex;
    }
}

TEST(CFontParam, DamagedCopiesEndInSuccessOrACleanError)
{
    CFontParam font;
    font.name = QStringLiteral("ＭＳ ゴシックabc");
    font.Color = 9;
    // Two records in a row, so damage to the first count can also make the second load start in
    // the wrong place.
    const QByteArray valid = SaveFont(font, 0) + SaveFont(CFontParam(), 0);
    TestBytes::ForEachDamagedCopy(valid, 3000, [](const QByteArray& bytes) {
        BinaryReader reader(bytes);
        CFontParam first, second;
        // Loading odd values without an error is accepted. An exception of another type is not
        // caught here and fails the test.
        try {
            first.FileLoad(reader, 0);
            second.FileLoad(reader, 0);
        } catch (const DataFileError&) {
        }
    });
}
