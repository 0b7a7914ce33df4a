/*
 * Checks the CP932 conversion in both directions, using the code page's own byte ranges and the
 * iconv converter as references. Two tests are exhaustive, one over double-byte pairs and one over
 * the 16-bit characters from U+0080 up, and each counts what it covered so that it cannot pass on
 * an empty set. The others pin down byte lengths and the handling of input that is no character.
 */
#include "platform/Cp932.h"

#include <iconv.h>

#include <gtest/gtest.h>

// Every double-byte character of the code page reads back as the same text after
// a write: what one save writes, the next load reads unchanged.
TEST(Cp932, EveryDoubleByteCharacterSurvivesAWriteAndRead)
{
    int characters = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!Cp932::IsLeadByte(static_cast<uint8_t>(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            const QString text = Cp932::Decode(QByteArrayView(bytes, 2));
            // Assigned or not, a pair that starts with a lead byte has to give exactly one UTF-16
            // unit; an unassigned pair gives the replacement character and is skipped.
            ASSERT_EQ(text.size(), 1);
            if (text[0] == QChar(QChar::ReplacementCharacter))
                continue;
            ++characters;
            qsizetype written = 0;
            const QByteArray encoded = Cp932::Encode(text, &written);
            EXPECT_EQ(written, 1);
            EXPECT_EQ(encoded.size(), 2);
            // Texts are compared, not bytes: the code page holds some characters at two places, so
            // the written pair may differ from the one read.
            EXPECT_EQ(Cp932::Decode(encoded), text) << std::hex << lead << trail;
        }
    }
    EXPECT_GT(characters, 7000);
}

TEST(Cp932, ByteLengthOfCharsWalksLeadBytes)
{
    const QByteArray bytes = Cp932::Encode(QStringLiteral("水位ｱA"));
    // 2 + 2 bytes for the kanji, 1 for the half-width kana and 1 for the letter. Two characters
    // thus end at byte 4, and a fifth does not exist, hence -1.
    EXPECT_EQ(bytes.size(), 6);
    EXPECT_EQ(Cp932::ByteLengthOfChars(bytes, 0), 0);
    EXPECT_EQ(Cp932::ByteLengthOfChars(bytes, 2), 4);
    EXPECT_EQ(Cp932::ByteLengthOfChars(bytes, 4), 6);
    EXPECT_EQ(Cp932::ByteLengthOfChars(bytes, 5), -1);
    EXPECT_EQ(Cp932::ByteLengthOfChars(bytes.left(3), 2), -1); // ends inside a character
    // Four double-byte characters and three single bytes: 8 + 3.
    EXPECT_EQ(Cp932::ByteLength(QStringLiteral("孔内水位B-1")), 11);
}

TEST(Cp932, BytesThatAreNoCharacterDecodeToOneReplacementEach)
{
    const QString text = Cp932::Decode(QByteArray::fromHex("41FF42"));
    // FF becomes one replacement and does not swallow the 42 behind it.
    EXPECT_EQ(text, QStringLiteral("A") + QChar(QChar::ReplacementCharacter) + QStringLiteral("B"));
    // A lead byte at the very end stands alone.
    EXPECT_EQ(Cp932::Decode(QByteArray::fromHex("4181")).size(), 2);
}

// A text's bytes are the converter's for the whole text, whichever characters
// it holds; those the code page lacks become their look-alike's or "?", one per
// character.
TEST(Cp932, TextsEncodeAsTheConverterConvertsThemWhole)
{
    iconv_t converter = iconv_open("CP932", "UTF-16LE");
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
    const auto convert = [converter](const QString& text, QByteArray& out) {
        // Two bytes per UTF-16 unit are enough, since CP932 takes at most two for a character.
        out.resize(text.size() * 2);
        char* in = reinterpret_cast<char*>(const_cast<QChar*>(text.constData()));
        size_t inLeft = size_t(text.size()) * 2;
        char* outPtr = out.data();
        size_t outLeft = size_t(out.size());
        // The converter is reused, so its state is reset before each text, also after a failed
        // one.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        const bool ok = iconv(converter, &in, &inLeft, &outPtr, &outLeft) != size_t(-1) && inLeft == 0;
        out.truncate(out.size() - qsizetype(outLeft));
        return ok;
    };
    QString held;
    QByteArray one;
    // The 32-bit counter lets the loop end; a 16-bit one would wrap from 0xFFFF to 0.
    for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
        const QString text{QChar(char16_t(c))};
        if (QChar::isSurrogate(c) || !convert(text, one))
            continue;
        held += text;
        // Mixes single-byte runs among the other characters, so switching between the two lengths
        // is covered.
        if (held.size() % 40 == 0)
            held += QStringLiteral(" B-12,");
    }
    QByteArray whole;
    ASSERT_TRUE(convert(held, whole));
    iconv_close(converter);
    EXPECT_GT(held.size(), 7000);
    qsizetype written = 0;
    EXPECT_EQ(Cp932::Encode(held, &written), whole);
    EXPECT_EQ(written, held.size());
    QByteArray appended("ab");
    Cp932::AppendEncoded(held, appended);
    EXPECT_EQ(appended, "ab" + whole);

    EXPECT_EQ(Cp932::Encode(QStringLiteral("A\u301CB")), Cp932::Encode(QStringLiteral("A\uFF5EB")));
    EXPECT_EQ(Cp932::Encode(QStringLiteral("A\u0100B")), "A?B");
    EXPECT_EQ(Cp932::Encode(QStringLiteral("水\U0001F600位"), &written), Cp932::Encode(QStringLiteral("水?位")));
    // The emoji is two UTF-16 units but counts as one character and becomes one "?".
    EXPECT_EQ(written, 3);
    // Each unpaired surrogate gives its own "?".
    EXPECT_EQ(Cp932::Encode(QString(QChar(0xD800)) + QStringLiteral("A") + QChar(0xDC00)), "?A?");
}
