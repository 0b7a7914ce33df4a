/*
 * Checks the water data-sheet block against hand-written bytes in both directions, then feeds the
 * reader damaged copies of them. SampleWater and WaterBlockHex describe the same block and have to
 * be changed together.
 */
#include "instruments/water/XMLStandardModule.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"

#include "../../support/TestBytes.h"

#include <gtest/gtest.h>

namespace {

const QString Current = QStringLiteral("7.03.000");

// The count before a text is in characters, not bytes: 2 stands before the four bytes of "水位".
const char* const WaterBlockHex = "03 00 00 00"
                                  " 00 00 00 00 00 00 24 40  00 00 00 00 00 00 E0 3F"
                                  " 02 00 90 85 88 CA"
                                  " 00 00 00 00 00 00 E0 BF  00 00 00 00 00 00 24 40  A0 C8 EB 85 F3 CC E1 FF"
                                  " 04 00 42 48 2D 31  00 00  00 00  02 00 90 85 88 CA";

XmlWaterSettings SampleWater()
{
    XmlWaterSettings block;
    // Index has no bytes in the block; a value other than the default would show up if the writer
    // put it out.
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

TEST(XmlSettingsBlock, WaterBlockMatchesTheFileLayoutAndLeavesItsIndexOut)
{
    BinaryWriter writer;
    XMLStandardModule::WriteXmlWaterSettings(writer, Current, SampleWater());
    EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(TestBytes::FromHex(WaterBlockHex)));

    XmlWaterSettings read;
    // The reader leaves Index alone, so it is set beforehand to match SampleWater in the
    // comparison of the whole block.
    read.Index = 4;
    BinaryReader reader(TestBytes::FromHex(WaterBlockHex));
    XMLStandardModule::ReadXmlWaterSettings(reader, Current, read);
    // A field read too short would leave bytes over and shift whatever follows this block in a
    // file.
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read, SampleWater());
}

TEST(XmlSettingsBlock, DamagedBlocksEndInADataFileError)
{
    // The header block that stands before it is tested on its own.
    const QByteArray valid = TestBytes::FromHex(WaterBlockHex);
    // Damage that only alters a number still gives a readable block, so some copies must succeed.
    // Without this count, a reader that refused everything would pass.
    int succeeded = 0;
    TestBytes::ForEachDamagedCopy(valid, 3000, [&](const QByteArray& bytes) {
        BinaryReader reader(bytes);
        XmlWaterSettings water;
        // Only DataFileError is accepted as a refusal; an exception of an unrelated type leaves
        // the lambda and fails the test.
        try {
            XMLStandardModule::ReadXmlWaterSettings(reader, Current, water);
            ++succeeded;
        } catch (const DataFileError&) {
        }
    });
    EXPECT_GT(succeeded, 0);
}
