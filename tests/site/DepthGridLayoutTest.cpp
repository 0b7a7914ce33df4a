#include "FakeDepthSurveys.h"

#include "common/Values.h"
#include "site/entry/DepthEntrySheet.h"
#include "site/entry/DepthGridLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(DepthGridLayoutTest, RowsRunFromTheStartAtThePitchAndEndAtTheDrilledDepth)
{
    struct Case {
        int32_t start, drilled, pitch;
        int32_t rows;
        double secondLast, last;
    } cases[] = {
        {100, 1000, 100, 10, 9.00, 10.00}, // a whole number of pitches: 10.00 once
        {50, 1030, 50, 21, 10.00, 10.30},
        {100, 1030, 100, 11, 10.00, 10.30},
        {500, 500, 50, 1, MissingValue, 5.00},
        {500, 480, 50, 1, MissingValue, 4.80}, // drilled less than a pitch above the start
        {500, 450, 50, 0, MissingValue, MissingValue},
        {-999, 32767, 25, 1352, 327.51, 327.67},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DepthGridLayout::RowCount(c.start, c.drilled, c.pitch), c.rows) << c.start << " " << c.drilled;
        const std::vector<double> depths = DepthGridLayout::Depths(c.start, c.drilled, c.pitch);
        ASSERT_EQ(int32_t(depths.size()), std::max(c.rows, 0)) << c.start << " " << c.drilled;
        if (c.rows >= 1) {
            EXPECT_DOUBLE_EQ(depths.front(), c.rows == 1 ? c.last : c.start / 100.0);
            EXPECT_DOUBLE_EQ(depths.back(), c.last);
        }
        if (c.rows >= 2) {
            EXPECT_DOUBLE_EQ(depths[depths.size() - 2], c.secondLast);
        }
    }
    EXPECT_EQ(DepthGridLayout::Centimetres(10.305), 1030) << "halves to even";
    EXPECT_EQ(DepthGridLayout::Centimetres(327.67), 32767);
    EXPECT_FALSE(DepthGridLayout::Centimetres(327.68));
    EXPECT_FALSE(DepthGridLayout::Centimetres(-327.69));
}

TEST(DepthGridLayoutTest, ApplyingKeepsTheReadingsAndRowsPastTheGridOnlyWhereTheyHoldOne)
{
    const std::vector<double> ten = DepthGridLayout::Depths(100, 1000, 100);
    // 30 rows, readings in the first 20: rows 10 to 19 stay without a depth.
    FakeDepthSurvey s = FakeDepthSurvey::Filled(2, 30);
    for (int32_t r = 20; r < 30; ++r)
        s.columns[1][size_t(r)] = MissingValue;
    DepthGridLayout::Apply(s.Rows(), [&s](int32_t n) { s.Resize(n); }, ten);
    ASSERT_EQ(s.rowCount, 20);
    EXPECT_EQ(s.columns[0][0], 1.0);
    EXPECT_EQ(s.columns[0][9], 10.0);
    EXPECT_EQ(s.columns[0][10], MissingValue);
    EXPECT_EQ(s.columns[1][19], 201);

    // 5 rows grow to 10 with missing readings; empty rows before the tenth stay.
    FakeDepthSurvey small = FakeDepthSurvey::Filled(2, 5);
    small.columns[0][4] = MissingValue;
    small.columns[1][4] = MissingValue;
    DepthGridLayout::Apply(small.Rows(), [&small](int32_t n) { small.Resize(n); }, ten);
    ASSERT_EQ(small.rowCount, 10);
    EXPECT_EQ(small.columns[1][3], 41);
    EXPECT_EQ(small.columns[1][4], MissingValue);
    EXPECT_EQ(small.columns[0][4], 5.0);

    FakeDepthSurvey none;
    DepthGridLayout::Apply(none.Rows(), [&none](int32_t n) { none.Resize(n); }, ten);
    EXPECT_EQ(none.rowCount, 10);
}

} // namespace
