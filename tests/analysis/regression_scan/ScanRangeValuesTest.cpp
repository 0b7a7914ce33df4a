/*
 * Checks the list of values made from a from, to and step range against written-out lists, and
 * that Count agrees with the length of the list.
 */
#include "analysis/regression/scan/ScanRangeValues.h"

#include <gtest/gtest.h>

namespace {

using ScanRangeValues::AlphaScale;
using ScanRangeValues::DaysScale;

TEST(ScanRangeValuesTest, ValuesEndOnTheUpperBound)
{
    struct Case {
        ScanRange range;
        double scale;
        std::vector<double> values;
    };
    // The last step shrinks to meet the upper bound: 0.5 to 0.9 by 0.15 ends in 0.8, 0.9. Equal
    // ends give one value even with a step of 0, and a step of 9 over 1 to 5 leaves just the two
    // ends.
    const Case cases[] = {
        {{0.5, 0.9, 0.15}, AlphaScale, {0.5, 0.65, 0.8, 0.9}},
        {{0.5, 0.95, 0.1}, AlphaScale, {0.5, 0.6, 0.7, 0.8, 0.9, 0.95}},
        {{3, 10, 3}, DaysScale, {3, 6, 9, 10}},
        {{0, 10, 1}, DaysScale, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {{0.9, 0.9, 0.0}, AlphaScale, {0.9}},
        {{1, 5, 9}, DaysScale, {1, 5}},
    };
    for (const Case& c : cases) {
        const std::vector<double> values = ScanRangeValues::Values(c.range, c.scale);
        ASSERT_EQ(values.size(), c.values.size()) << c.range.from << ".." << c.range.to;
        EXPECT_EQ(ScanRangeValues::Count(c.range, c.scale), int64_t(c.values.size()));
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.values[i], 1e-12) << i;
    }
}

TEST(ScanRangeValuesTest, NoStepGivesNoList)
{
    EXPECT_EQ(ScanRangeValues::Count({0.5, 0.9, 0.0}, AlphaScale), 0);
    EXPECT_EQ(ScanRangeValues::Count({0.5, 0.9, -0.1}, AlphaScale), 0);
    // A positive step can give no list either, here 0.0001 on the days scale.
    EXPECT_TRUE(ScanRangeValues::Values({1, 9, 0.0001}, DaysScale).empty());
}

} // namespace
