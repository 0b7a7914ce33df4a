/*
 * Checks the three decimal rounding functions and basCommon::RoundHalfAway through tables of
 * input, number of decimals and expected result. The functions share no state, so rows can be
 * added in any order. A negative number of decimals rounds to tens, hundreds and so on, left of
 * the point.
 */
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/basCommon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using TypeModule::RoundDown;
using TypeModule::RoundHalfUp;
using TypeModule::RoundUp;

namespace {

struct RoundingCase {
    double x;
    int16_t decimals;
    double expected;
};

} // namespace

TEST(RoundHalfUp, HalvesGoAwayFromZeroEvenWhenStoredJustBelow)
{
    // 2.675 is stored as 2.67499999..., so rounding the stored value as it stands would give 2.67;
    // the expected 2.68 follows the decimal number as written. 1.0049999 really lies below the
    // half and must stay at 1.
    const RoundingCase cases[] = {
        {2.5, 0, 3},          {-2.5, 0, -3},     {0.12345, 3, 0.123}, {1234.5, -2, 1200},
        {1250, -2, 1300},     {2.675, 2, 2.68},  {-2.675, 2, -2.68},  {1.005, 2, 1.01},
        {0.285, 2, 0.29},     {1.0049999, 2, 1}, {0, 2, 0},           {-0.0, 2, 0},
        {0.5, 0, 1},          {0.49, 0, 0},      {-0.001, 2, 0},      {123.456, 5, 123.456},
        {MissingValue, 2, MissingValue},         {MissingValue, 0, MissingValue},
    };
    for (const RoundingCase& c : cases) {
        const double r = RoundHalfUp(c.x, c.decimals);
        EXPECT_DOUBLE_EQ(r, c.expected) << c.x << " to " << c.decimals;
        // EXPECT_DOUBLE_EQ takes -0.0 and 0.0 as equal, so the sign of a zero result needs its own
        // check.
        EXPECT_FALSE(std::signbit(r) && r == 0) << c.x << " gave a negative zero";
    }
}

TEST(RoundUpAndDown, WorkOnTheFifteenDigitProduct)
{
    struct Case {
        double x;
        int16_t decimals;
        double up, down;
    };
    // Up means away from zero and down means towards it, whatever the sign: -1.2301 goes up to
    // -1.231. 0.1 + 0.2 is stored as 0.30000000000000004, and that tail must not push the result
    // up to 0.4.
    const Case cases[] = {
        {1.2301, 3, 1.231, 1.23},   {-1.2301, 3, -1.231, -1.23}, {1.2309, 3, 1.231, 1.23},
        {-1.2309, 3, -1.231, -1.23}, {1.23, 3, 1.23, 1.23},       {-1.23, 3, -1.23, -1.23},
        {0.1 + 0.2, 1, 0.3, 0.3},    {2.00001, 4, 2.0001, 2},     {1234, -2, 1300, 1200},
        {0, 3, 0, 0},                {-0.0004, 3, -0.001, 0},     {5, 0, 5, 5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(RoundUp(c.x, c.decimals), c.up) << c.x << " to " << c.decimals;
        EXPECT_DOUBLE_EQ(RoundDown(c.x, c.decimals), c.down) << c.x << " to " << c.decimals;
    }
    EXPECT_EQ(RoundUp(1.23, 3), 1.23); // exactly, not 1.231 nor a neighbour of 1.23
    EXPECT_EQ(RoundDown(1.2309, 3), 1.23);
    EXPECT_FALSE(std::signbit(RoundDown(-0.0004, 3)));
}

TEST(Rounding, ScaleBeyondTheDoubleRangeKeepsTheValue)
{
    const double big = std::numeric_limits<double>::max();
    // 1E300 with 10 decimals would need the product 1E310, past the largest double of about
    // 1.8E308, and a factor of 10 to the power -400 underflows to zero. The input has to come back
    // unchanged, not as infinity or NaN.
    const struct {
        double x;
        int16_t decimals;
    } cases[] = {
        {1E300, 10}, {-1E300, 10}, {1.5, 400}, {1.5, 32767}, {1.5, -400}, {-1.5, -32768}, {big, 0}, {-big, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " to " << c.decimals);
        for (double r : {RoundHalfUp(c.x, c.decimals), RoundUp(c.x, c.decimals), RoundDown(c.x, c.decimals),
                         basCommon::RoundHalfAway(c.x, c.decimals)}) {
            EXPECT_TRUE(std::isfinite(r));
            EXPECT_EQ(r, c.x);
        }
    }
    // Deep negative scales that still fit round to zero as they should.
    EXPECT_EQ(RoundHalfUp(1234.5, -300), 0.0);
    EXPECT_EQ(RoundDown(1234.5, -300), 0.0);
}
