#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/Values.h"
#include "instruments/inclinometer/correction/CNejireHoseiTable.h"
#include "TestBytes.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

CNejireHoseiTable TwoRowNejireTable()
{
    CNejireHoseiTable table;
    table.Add(CNejireHoseiRow(0.5, 2.0, 0.0));
    table.Add(CNejireHoseiRow(1.0, 1.5, -0.5));
    return table;
}

} // namespace

TEST(NejireHoseiTableTest, LookUpIsExactWithinTheTolerance)
{
    const CNejireHoseiTable table = TwoRowNejireTable();
    const struct {
        double depth;
        int index;
    } cases[] = {{0.5, 1}, {1.0, 2}, {1.000005, 2}, {1.00001, -1}, {0.75, -1}, {-1.0, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(table.GetRowIndexFromDepth(c.depth), c.index) << c.depth;
        EXPECT_EQ(table.GetNejireAngleFromDepth(c.depth), c.index < 0 ? MissingValue : table.Items(c.index).NejireAngle)
            << c.depth;
    }
    EXPECT_EQ(CNejireHoseiTable().GetRowIndexFromDepth(0.5), -1);
    EXPECT_EQ(CNejireHoseiTable().GetNejireAngleFromDepth(0.5), MissingValue);

    CNejireHoseiTable twice = TwoRowNejireTable();
    twice.Add(CNejireHoseiRow(0.5, 9.0, 9.0));
    EXPECT_EQ(twice.GetNejireAngleFromDepth(0.5), 0.0); // the first row wins
}

TEST(NejireHoseiTableTest, FileImageRoundTripAndEqual)
{
    const QByteArray image = TestBytes::FromHex(
        "02 00 00 00"
        "00 00 00 00 00 00 E0 3F 00 00 00 00 00 00 00 40 00 00 00 00 00 00 00 00"
        "00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 F8 3F 00 00 00 00 00 00 E0 BF");
    BinaryWriter writer;
    TwoRowNejireTable().FileSave(writer);
    EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(image));

    CNejireHoseiTable loaded;
    loaded.Add(CNejireHoseiRow(7.0, 7.0, 7.0)); // replaced by the file's rows
    BinaryReader reader(image);
    loaded.FileLoad(reader);
    EXPECT_TRUE(loaded.Equal(TwoRowNejireTable()));
    EXPECT_EQ(loaded.Items(1).Depth, 0.5);

    CNejireHoseiTable lastBit;
    lastBit.Add(CNejireHoseiRow(0.5, 2.0, 0.0));
    lastBit.Add(CNejireHoseiRow(1.0, std::nextafter(1.5, 2.0), -0.5));
    EXPECT_FALSE(lastBit.Equal(TwoRowNejireTable()));

    const auto copy = TwoRowNejireTable().Clone();
    EXPECT_TRUE(copy->Equal(TwoRowNejireTable()));
}

TEST(NejireHoseiTableTest, BadCountsFailAndLeaveTheTable)
{
    for (const char* hex : {"", "01 00", "FF FF FF FF", "02 00 00 00 00 00 00 00 00 00 E0 3F", "FF FF FF 7F"}) {
        CNejireHoseiTable table = TwoRowNejireTable();
        BinaryReader reader(TestBytes::FromHex(hex));
        EXPECT_THROW(table.FileLoad(reader), DataFileError) << hex;
        EXPECT_TRUE(table.Equal(TwoRowNejireTable())) << hex;
    }
}
