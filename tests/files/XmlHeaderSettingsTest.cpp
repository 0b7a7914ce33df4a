/*
 * Pins the byte layout of the XML header block and the way it is written and read back. The sample
 * block and its hand-written bytes describe the same content, so writer and reader are each
 * checked against fixed bytes and not merely against each other. Further tests vary the coordinate
 * type and the format version, which change what is stored, and then feed the reader cut and
 * damaged copies.
 */
#include "files/XmlHeaderSettings.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"

#include "TestBytes.h"

#include <gtest/gtest.h>

namespace {

const QString XmlHeaderCurrent = QStringLiteral("7.03.000");

// CoordType 2 selects the plane pair, so 1.5 and -2.0 reach the file while X 7 and Y 8 do not.
// Slot 1 of TargetFile is filled although TargetCount is 1: the texts are written whatever the
// count says.
XmlHeaderSettings SampleXmlHeader()
{
    XmlHeaderSettings block;
    block.TestCode = QStringLiteral("B1312");
    block.SurveyTitle = QStringLiteral("水位");
    block.TestStart = 1.0;
    block.TestEnd = 2.0;
    block.PointName = QStringLiteral("BH-1");
    block.FolderKind = 1;
    block.BoringNo = 12;
    block.Position.CoordType = 2;
    block.Position.Elevation = 10.0;
    block.Position.X = 7.0;
    block.Position.Y = 8.0;
    block.Position.PlaneX = 1.5;
    block.Position.PlaneY = -2.0;
    block.Position.Latitude = InstAngle{35, 1, 3, 5};
    block.Position.Longitude = InstAngle{139, 2, 4, 6};
    block.LatLonMethod = 1;
    block.GeodeticSystem = 2;
    block.Elevation = 0.5;
    block.LocalX = 0.0;
    block.LocalY = 0.0;
    block.TopDepth = -0.5;
    block.BottomDepth = 10.0;
    block.Decimals = 2;
    block.TargetCount = 1;
    block.TargetFile[1] = QStringLiteral("BH-1");
    block.Kind = 0;
    return block;
}

// The sample header block as the file holds it, with the geodetic system as given.
QByteArray SampleXmlHeaderBytes(const char* geodetic)
{
    // Numbers are little-endian, and a text follows a two-byte count of characters, not bytes: 02
    // 00 stands before the four Shift-JIS bytes of 水位. The two angles are interleaved part by
    // part, 35, 139, 1, 2, 3, 4, 5, 6, rather than stored one after the other.
    QByteArray hex = "05 00 42 31 33 31 32  00 00  00 00  00 00  02 00 90 85 88 CA"
                     " 00 00 00 00 00 00 F0 3F  00 00 00 00 00 00 00 40"
                     " 00 00  00 00  00 00  04 00 42 48 2D 31"
                     " 01 00 00 00  0C 00 00 00"
                     " 02 00  00 00 00 00 00 00 24 40"
                     " 00 00 00 00 00 00 F8 3F  00 00 00 00 00 00 00 C0"
                     " 23 00 8B 00 01 00 02 00 03 00 04 00 05 00 06 00"
                     " 01 00  00 00  00 00 ";
    hex += geodetic;
    hex += " 00 00 00 00 00 00 E0 3F  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00"
           " 00 00 00 00 00 00 E0 BF  00 00 00 00 00 00 24 40"
           " 02 00 00 00  01 00"
           " 00 00 00 00  00 00 04 00 42 48 2D 31";
    // Each target slot holds a folder text and then a file text. The literal above covers slots 0
    // and 1, and these 16 empty texts cover eight more, ten slots in all.
    for (int i = 0; i < 16; ++i)
        hex += " 00 00";
    return TestBytes::FromHex(hex.constData());
}

} // namespace

TEST(XmlHeaderSettings, HeaderBlockMatchesTheFileLayoutAndReadsBack)
{
    BinaryWriter writer;
    XMLStandardModule::WriteXmlHeaderSettings(writer, XmlHeaderCurrent, SampleXmlHeader());
    EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(SampleXmlHeaderBytes("02 00")));

    // Only the plane pair is stored for a plane rectangular position: X and Y keep what they held.
    XmlHeaderSettings read;
    read.Position.X = 99.0;
    read.Position.Y = 98.0;
    read.Kind = 5;
    BinaryReader reader(SampleXmlHeaderBytes("02 00"));
    XMLStandardModule::ReadXmlHeaderSettings(reader, XmlHeaderCurrent, read);
    EXPECT_TRUE(reader.AtEnd());
    XmlHeaderSettings expected = SampleXmlHeader();
    expected.Position.X = 99.0;
    expected.Position.Y = 98.0;
    expected.Kind = 5; // never in the file
    EXPECT_EQ(read, expected);
}

// With CoordType 0 the choice turns round: X 7 and Y 8 go through the file, and PlaneX keeps the
// 11 set before reading.
TEST(XmlHeaderSettings, OtherCoordinateTypesStoreXAndY)
{
    XmlHeaderSettings block = SampleXmlHeader();
    block.Position.CoordType = 0;
    BinaryWriter writer;
    XMLStandardModule::WriteXmlHeaderSettings(writer, XmlHeaderCurrent, block);

    XmlHeaderSettings read;
    read.Position.PlaneX = 11.0;
    BinaryReader reader(writer.Data());
    XMLStandardModule::ReadXmlHeaderSettings(reader, XmlHeaderCurrent, read);
    EXPECT_EQ(read.Position.X, 7.0);
    EXPECT_EQ(read.Position.Y, 8.0);
    EXPECT_EQ(read.Position.PlaneX, 11.0);
}

// The stored value is capped at 1, not fixed to it: under the 5.x versions 2 becomes 01 00 while 0
// stays 0. Comparing the whole block also shows that the rest of the layout is the same for these
// versions.
TEST(XmlHeaderSettings, FormatsBeforeSixHoldAtMostTheSecondGeodeticSystem)
{
    struct Case {
        const char* version;
        int16_t inMemory;
        const char* written;
    };
    const Case cases[] = {
        {"5.02.000", 2, "01 00"}, {"5.98.000", 0, "00 00"}, {"6.00.000", 2, "02 00"}, {"7.03.000", 2, "02 00"}};
    for (const Case& c : cases) {
        XmlHeaderSettings block = SampleXmlHeader();
        block.GeodeticSystem = c.inMemory;
        BinaryWriter writer;
        XMLStandardModule::WriteXmlHeaderSettings(writer, QString::fromLatin1(c.version), block);
        EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(SampleXmlHeaderBytes(c.written))) << c.version;
        // The cap must act on the written bytes alone; changing the block would lose the 2 for a
        // later save in a current format.
        EXPECT_EQ(block.GeodeticSystem, c.inMemory);
    }
}

TEST(XmlHeaderSettings, PlaneCoordinatesAndTargetsRoundTripInOldAndCurrentFormats)
{
    XmlHeaderSettings block;
    block.Position.CoordType = 2;
    block.Position.X = 1;
    block.Position.Y = 2;
    block.Position.PlaneX = 100;
    block.Position.PlaneY = 200;
    block.GeodeticSystem = 2;
    block.TargetFolder[1] = QStringLiteral("出力");
    block.Kind = 4;
    for (const char* version : {"5.02.000", "7.03.000"}) {
        SCOPED_TRACE(version);
        BinaryWriter writer;
        XMLStandardModule::WriteXmlHeaderSettings(writer, QString::fromLatin1(version), block);
        // Name texts, two dates, two Longs and the coordinate type come first.
        const qsizetype coords = 5 * 2 + 16 + 4 * 2 + 8 + 2 + 8;
        EXPECT_EQ(TestBytes::ToHex(writer.Data().mid(coords, 16)),
                  TestBytes::ToHex(TestBytes::FromHex("00 00 00 00 00 00 59 40 00 00 00 00 00 00 69 40")));
        // With these empty texts coords is 10 + 16 + 8 + 8 + 2 + 8 = 52, the last 8 being the
        // elevation. After the plane pair and eight two-byte angle parts come LatLonMethod, an
        // empty note and LatLonPrecision, which gives 90 here. Filling one of the texts before
        // that point would shift the offsets.
        const qsizetype geodetic = coords + 16 + 16 + 2 + 2 + 2;
        EXPECT_EQ(writer.Data().at(geodetic), QByteArrayView(version) == "5.02.000" ? 1 : 2);

        XmlHeaderSettings read;
        read.Position.X = 7;
        BinaryReader reader(writer.Data());
        XMLStandardModule::ReadXmlHeaderSettings(reader, QString::fromLatin1(version), read);
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_EQ(read.Position.PlaneX, 100);
        EXPECT_EQ(read.Position.PlaneY, 200);
        EXPECT_EQ(read.Position.X, 7) << "the pair not stored keeps what the record held";
        EXPECT_EQ(read.TargetFolder[1], QStringLiteral("出力"));
        EXPECT_EQ(read.Kind, 0) << "the kind is never stored";
    }
    EXPECT_EQ(block.GeodeticSystem, 2);
}

// The last part of the version counts: 2.30.000 is still outside, 2.30.001 is inside.
TEST(XmlHeaderSettings, GateStartsAtTwoThirtyOne)
{
    EXPECT_FALSE(XMLStandardModule::HoldsXmlSettings(QStringLiteral("2.30.000")));
    EXPECT_FALSE(XMLStandardModule::HoldsXmlSettings(QStringLiteral("01.04.27")));
    EXPECT_TRUE(XMLStandardModule::HoldsXmlSettings(QStringLiteral("2.30.001")));
    EXPECT_TRUE(XMLStandardModule::HoldsXmlSettings(QStringLiteral("7.03.000")));
}

TEST(XmlHeaderSettings, TruncatedOrDamagedBlocksEndInADataFileErrorAndLeaveTheBlockAsItWas)
{
    const QByteArray valid = SampleXmlHeaderBytes("02 00");
    // Every cut short of the whole block fails cleanly and changes nothing.
    for (qsizetype length = 0; length < valid.size(); ++length) {
        XmlHeaderSettings block;
        // TestCode comes first in the file and is complete after 7 bytes, so a reader that filled
        // the block directly would overwrite this text before a later cut made it throw.
        block.TestCode = QStringLiteral("before");
        BinaryReader reader(valid.left(length));
        EXPECT_THROW(XMLStandardModule::ReadXmlHeaderSettings(reader, XmlHeaderCurrent, block), DataFileError)
            << length;
        EXPECT_EQ(block.TestCode, QStringLiteral("before")) << length;
    }

    int succeeded = 0;
    TestBytes::ForEachDamagedCopy(valid, 3000, [&](const QByteArray& bytes) {
        BinaryReader reader(bytes);
        XmlHeaderSettings block;
        // Damage may hit a number or a letter and leave a readable block, so success is allowed,
        // and the count shows that not every copy ended in the error path. An exception of another
        // type escapes the lambda and fails the test.
        try {
            XMLStandardModule::ReadXmlHeaderSettings(reader, XmlHeaderCurrent, block);
            ++succeeded;
        } catch (const DataFileError&) {
        }
    });
    EXPECT_GT(succeeded, 0);
}
