#include "platform/Cp932.h"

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
            ASSERT_EQ(text.size(), 1);
            if (text[0] == QChar(QChar::ReplacementCharacter))
                continue;
            ++characters;
            qsizetype written = 0;
            const QByteArray encoded = Cp932::Encode(text, &written);
            EXPECT_EQ(written, 1);
            EXPECT_EQ(encoded.size(), 2);
            EXPECT_EQ(Cp932::Decode(encoded), text) << std::hex << lead << trail;
        }
    }
    EXPECT_GT(characters, 7000);
}

TEST(Cp932, ByteLengthOfCharsWalksLeadBytes)
{
    const QByteArray bytes = Cp932::Encode(QStringLiteral("水位ｱA"));
    EXPECT_EQ(bytes.size(), 6);
    EXPECT_EQ(Cp932::ByteLengthOfChars(bytes, 0), 0);
    EXPECT_EQ(Cp932::ByteLengthOfChars(bytes, 2), 4);
    EXPECT_EQ(Cp932::ByteLengthOfChars(bytes, 4), 6);
    EXPECT_EQ(Cp932::ByteLengthOfChars(bytes, 5), -1);
    EXPECT_EQ(Cp932::ByteLengthOfChars(bytes.left(3), 2), -1); // ends inside a character
    EXPECT_EQ(Cp932::ByteLength(QStringLiteral("孔内水位B-1")), 11);
}

TEST(Cp932, BytesThatAreNoCharacterDecodeToOneReplacementEach)
{
    const QString text = Cp932::Decode(QByteArray::fromHex("41FF42"));
    EXPECT_EQ(text, QStringLiteral("A") + QChar(QChar::ReplacementCharacter) + QStringLiteral("B"));
    // A lead byte at the very end stands alone.
    EXPECT_EQ(Cp932::Decode(QByteArray::fromHex("4181")).size(), 2);
}
