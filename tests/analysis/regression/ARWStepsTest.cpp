#include "analysis/regression/detail/ARWSteps.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace {

// The laid step dates are the ones Add gives step by step, to the bit:
// from any time of day, over midnight and over day 0, where the time of
// day counts the other way.
TEST(ARWStepsTest, LaysTheDatesAddGives)
{
    const double at1327 = (13 * 3600 + 27 * 60 + 41) / 86400.0;
    const struct {
        double first;
        int64_t count;
        bool hourly;
    } cases[] = {
        {43922.0, 30, false},
        {43922.0 + at1327, 200, true},
        {43922.0 + at1327, 40, false},
        {-3.25, 200, true}, // 1899-12-27 06:00 on over day 0
        {-0.5, 50, true},
        {-2.75, 6, false},
        {43922.0 + 23.0 / 24, 1, true},
    };
    for (const auto& c : cases) {
        std::vector<double> laid(size_t(c.count));
        ARWSteps::Lay(c.first, c.count, c.hourly, laid.data());
        for (int64_t i = 0; i < c.count; ++i)
            ASSERT_EQ(std::bit_cast<uint64_t>(laid[size_t(i)]),
                      std::bit_cast<uint64_t>(ARWSteps::Add(c.first, i, c.hourly)))
                << c.first << (c.hourly ? " hourly" : " daily") << " step " << i;
    }
}

// The steps of a period are a run of the ascending dates, both ends in.
TEST(ARWStepsTest, FindsTheStepsWithinAPeriod)
{
    const double dates[] = {1, 2, 3, 4, 5};
    const struct {
        double from, to;
        size_t first, last;
    } cases[] = {
        {1, 5, 0, 5}, {2, 4, 1, 4}, {2.5, 3.5, 2, 3}, {0, 0.5, 0, 0}, {6, 7, 5, 5}, {3, 3, 2, 3}, {3.2, 3.4, 3, 3},
    };
    for (const auto& c : cases) {
        const ARWSteps::StepRange range = ARWSteps::StepsWithin(dates, 5, c.from, c.to);
        EXPECT_EQ(range.First, c.first) << c.from << ".." << c.to;
        EXPECT_EQ(range.Last, c.last) << c.from << ".." << c.to;
    }
}

} // namespace
