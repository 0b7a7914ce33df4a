#include "instruments/water/XMLStandardModule.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"

#include "../../support/TestBytes.h"

#include <gtest/gtest.h>

namespace {

const QString Current = QStringLiteral("7.03.000");

XmlHeaderSettings SampleHeader()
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
    block.TopDepth = -0.5;
    block.BottomDepth = 10.0;
    block.Decimals = 2;
    block.TargetCount = 1;
    block.TargetFile[1] = QStringLiteral("BH-1");
    block.Kind = 0;
    return block;
}

// The sample header block as the file holds it, with the geodetic system as given.
QByteArray SampleHeaderBytes(const char* geodetic)
{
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
    for (int i = 0; i < 16; ++i)
        hex += " 00 00";
    return TestBytes::FromHex(hex.constData());
}

const char* const WaterBlockHex = "03 00 00 00"
                                  " 00 00 00 00 00 00 24 40  00 00 00 00 00 00 E0 3F"
                                  " 02 00 90 85 88 CA"
                                  " 00 00 00 00 00 00 E0 BF  00 00 00 00 00 00 24 40  A0 C8 EB 85 F3 CC E1 FF"
                                  " 04 00 42 48 2D 31  00 00  00 00  02 00 90 85 88 CA";

XmlWaterSettings SampleWater()
{
    XmlWaterSettings block;
    block.Index = 4;
    block.Decimals = 3;
    block.WellDepth = 10.0;
    block.WellStickUp = 0.5;
    block.LevelReference = QStringLiteral("水位");
    block.SectionTop = -0.5;
    block.SectionBottom = 10.0;
    block.InnerDiameter = MissingValue;
    block.GaugeType = QStringLiteral("BH-1");
    block.Comment = QStringLiteral("水位");
    return block;
}

} // namespace

TEST(XmlSettingsBlock, HeaderBlockMatchesTheFileLayoutAndReadsBack)
{
    BinaryWriter writer;
    XMLStandardModule::WriteXmlHeaderSettings(writer, Current, SampleHeader());
    EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(SampleHeaderBytes("02 00")));

    // Only the plane pair is stored for a plane rectangular position: X and Y keep what they held.
    XmlHeaderSettings read;
    read.Position.X = 99.0;
    read.Position.Y = 98.0;
    read.Kind = 5;
    BinaryReader reader(SampleHeaderBytes("02 00"));
    XMLStandardModule::ReadXmlHeaderSettings(reader, Current, read);
    EXPECT_TRUE(reader.AtEnd());
    XmlHeaderSettings expected = SampleHeader();
    expected.Position.X = 99.0;
    expected.Position.Y = 98.0;
    expected.Kind = 5; // never in the file
    EXPECT_EQ(read, expected);
}

TEST(XmlSettingsBlock, OtherCoordinateTypesStoreXAndY)
{
    XmlHeaderSettings block = SampleHeader();
    block.Position.CoordType = 0;
    BinaryWriter writer;
    XMLStandardModule::WriteXmlHeaderSettings(writer, Current, block);

    XmlHeaderSettings read;
    read.Position.PlaneX = 11.0;
    BinaryReader reader(writer.Data());
    XMLStandardModule::ReadXmlHeaderSettings(reader, Current, read);
    EXPECT_EQ(read.Position.X, 7.0);
    EXPECT_EQ(read.Position.Y, 8.0);
    EXPECT_EQ(read.Position.PlaneX, 11.0);
}

TEST(XmlSettingsBlock, FormatsBeforeSixHoldAtMostTheSecondGeodeticSystem)
{
    struct Case {
        const char* version;
        int16_t inMemory;
        const char* written;
    };
    const Case cases[] = {
        {"5.02.000", 2, "01 00"}, {"5.98.000", 0, "00 00"}, {"6.00.000", 2, "02 00"}, {"7.03.000", 2, "02 00"}};
    for (const Case& c : cases) {
        XmlHeaderSettings block = SampleHeader();
        block.GeodeticSystem = c.inMemory;
        BinaryWriter writer;
        XMLStandardModule::WriteXmlHeaderSettings(writer, QString::fromLatin1(c.version), block);
        EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(SampleHeaderBytes(c.written))) << c.version;
        EXPECT_EQ(block.GeodeticSystem, c.inMemory);
    }
}

TEST(XmlSettingsBlock, WaterBlockMatchesTheFileLayoutAndLeavesItsIndexOut)
{
    BinaryWriter writer;
    XMLStandardModule::WriteXmlWaterSettings(writer, Current, SampleWater());
    EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(TestBytes::FromHex(WaterBlockHex)));

    XmlWaterSettings read;
    read.Index = 4;
    BinaryReader reader(TestBytes::FromHex(WaterBlockHex));
    XMLStandardModule::ReadXmlWaterSettings(reader, Current, read);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read, SampleWater());
}

TEST(XmlSettingsBlock, GateStartsAtTwoThirtyOne)
{
    EXPECT_FALSE(XMLStandardModule::HoldsXmlSettings(QStringLiteral("2.30.000")));
    EXPECT_FALSE(XMLStandardModule::HoldsXmlSettings(QStringLiteral("01.04.27")));
    EXPECT_TRUE(XMLStandardModule::HoldsXmlSettings(QStringLiteral("2.30.001")));
    EXPECT_TRUE(XMLStandardModule::HoldsXmlSettings(QStringLiteral("7.03.000")));
}

TEST(XmlSettingsBlock, DamagedBlocksEndInADataFileError)
{
    const QByteArray valid = SampleHeaderBytes("02 00") + TestBytes::FromHex(WaterBlockHex);
    int succeeded = 0;
    TestBytes::ForEachDamagedCopy(valid, 3000, [&](const QByteArray& bytes) {
        BinaryReader reader(bytes);
        XmlHeaderSettings header;
        XmlWaterSettings water;
        try {
            XMLStandardModule::ReadXmlHeaderSettings(reader, Current, header);
            XMLStandardModule::ReadXmlWaterSettings(reader, Current, water);
            ++succeeded;
        } catch (const DataFileError&) {
        }
    });
    EXPECT_GT(succeeded, 0);
}
