/*
 * Checks the stored form of one observation reading in both directions, and that a reading cut
 * short is reported as an error. A table of cases pairs a version text and a reading with its
 * exact bytes; each case is written and compared, then the same bytes are read back and compared
 * with the reading.
 */
#include "TestBytes.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "files/ObservationPointIO.h"

#include <gtest/gtest.h>

namespace {

struct ReadingCase {
    const char* version;
    ObservationPoint reading;
    const char* hex;
};

TEST(ObservationPointIO, BytesOfOneReadingInEachForm)
{
    const ReadingCase cases[] = {
        // The empty reading: no date, missing value, no remark.
        {"7.03.000", ObservationPoint{}, "00 00 00 00 34 10 24 C1  A0 C8 EB 85 F3 CC E1 FF  00 00"},
        {"5.02.000", ObservationPoint{}, "00 00 00 00 34 10 24 C1  A0 C8 EB 85 F3 CC E1 FF  00 00"},
        // 2024-01-05 12:00, 1.5, "ab": the same bytes in both forms.
        {"7.03.000", ObservationPoint{45296.5, 1.5, QStringLiteral("ab")},
         "00 00 00 00 10 1E E6 40  00 00 00 00 00 00 F8 3F  02 00 61 62"},
        {"5.02.000", ObservationPoint{45296.5, 1.5, QStringLiteral("ab")},
         "00 00 00 00 10 1E E6 40  00 00 00 00 00 00 F8 3F  02 00 61 62"},
        // A double-byte remark: bytes counted in the record form, characters before it.
        {"7.03.000", ObservationPoint{0.0, 0.0, QStringLiteral("雨")},
         "00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  02 00 89 4A"},
        {"5.02.000", ObservationPoint{0.0, 0.0, QStringLiteral("雨")},
         "00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  01 00 89 4A"},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.reading.remark.toStdString());
        BinaryWriter writer;
        ObservationPointIO::Write(writer, c.reading, QString::fromLatin1(c.version));
        // Both sides go through ToHex so that a mismatch prints as readable text and the spacing
        // in the table plays no part.
        EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(TestBytes::FromHex(c.hex)));
        BinaryReader reader(TestBytes::FromHex(c.hex));
        ObservationPoint read;
        ObservationPointIO::Read(reader, read, QString::fromLatin1(c.version));
        EXPECT_EQ(read.date, c.reading.date);
        EXPECT_EQ(read.value, c.reading.value);
        EXPECT_EQ(read.remark, c.reading.remark);
        // The count alone does not give the length: for 5.02.000 the count is 1 but the remark
        // takes two bytes, and a byte left over would shift whatever is read next.
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(ObservationPointIO, ACutReadingIsAnErrorAndLeavesTheReadingAlone)
{
    const QByteArray valid = TestBytes::FromHex("00 00 00 00 10 1E E6 40  00 00 00 00 00 00 F8 3F  02 00 61 62");
    // Lengths 0 to 19 cut the 20 bytes inside the date, the value, the count and the text in turn.
    for (qsizetype length = 0; length < valid.size(); ++length) {
        BinaryReader reader(valid.left(length));
        ObservationPoint reading{1.0, 2.0, QStringLiteral("keep")};
        EXPECT_THROW(ObservationPointIO::Read(reader, reading, QStringLiteral("7.03.000")), DataFileError) << length;
        EXPECT_EQ(reading.remark, QStringLiteral("keep"));
    }
}

} // namespace
