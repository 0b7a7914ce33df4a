/*
 * Pins the results of rounding, tolerant comparison, angle conversion and correlation. The
 * rounding and comparison calls go through the one shared QvMath_ instance, the others are static.
 * Input without a usable answer gives back the value itself or MissingValue.
 */
#include "common/MathModule.h"
#include "common/QvMath.h"
#include "common/Values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <vector>

static_assert(!std::is_default_constructible_v<QvMath_>);
static_assert(!std::is_copy_constructible_v<QvMath_>);

TEST(QvMathTest, OneSharedInstance)
{
    EXPECT_EQ(&QvMath_::Instance(), &QvMath_::Instance());
}

TEST(QvMathTest, RoundOffHalfUp)
{
    struct Row {
        double value;
        int16_t digits;
        double expected;
    };
    // Halves go up, not away from zero: 2.25 gives 2.3, but -2.25 gives -2.2 and -0.5 gives 0.
    // Negative digits round left of the decimal point, so 1250 at -2 becomes 1300. Ten to the
    // power of 400 exceeds a double, and 1.5 must come back unchanged.
    const Row rows[] = {
        {2.25, 1, 2.3},    {-2.25, 1, -2.2},  {1234, -2, 1200},   {1250, -2, 1300},  {0.5, 0, 1},
        {-0.5, 0, 0},      {-0.51, 0, -1},    {2.4, 0, 2},        {0.125, 2, 0.13},  {123456789, -9, 0},
        {1E+12, 1, 1E+12}, {-3E+10, 2, -3E+10}, {1.5, 400, 1.5},
    };
    const QvMath_& math = QvMath_::Instance();
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(math.RoundOff(row.value, row.digits), row.expected) << row.value << " " << row.digits;
}

TEST(QvMathTest, CeilingFloorAndIsEqual)
{
    const QvMath_& math = QvMath_::Instance();
    EXPECT_EQ(math.Ceiling(2.1, 1), 3);
    EXPECT_EQ(math.Ceiling(-2.1, 1), -2);
    EXPECT_EQ(math.Ceiling(3, 1), 3);
    EXPECT_DOUBLE_EQ(math.Ceiling(0.25, 0.1), 0.3);
    // A step of 0 cannot divide the value, so the value is returned as it is.
    EXPECT_EQ(math.Ceiling(7.5, 0), 7.5);
    EXPECT_EQ(math.Floor(2.9, 1), 2);
    EXPECT_EQ(math.Floor(-2.1, 1), -3);
    EXPECT_EQ(math.Floor(25, 10), 20);
    EXPECT_EQ(math.Floor(7.5, 0), 7.5);
    // 7.5 / 1E-320 overflows to infinity; the value has to be returned here too.
    EXPECT_EQ(math.Floor(7.5, 1E-320), 7.5);

    EXPECT_TRUE(math.IsEqual(1.0, 1.0005, 3));
    // The difference is what counts: comparing the RoundOff results would set 0 against 1 and
    // fail.
    EXPECT_TRUE(math.IsEqual(0, 0.5, 0));
    EXPECT_FALSE(math.IsEqual(0, 1, 0));
    EXPECT_FALSE(math.IsEqual(1.0, 1.002, 3));
}

TEST(QvMathTest, DegreesAndRadians)
{
    EXPECT_DOUBLE_EQ(MathLib_::ToRad(180), MathModule::Pi);
    EXPECT_DOUBLE_EQ(MathLib_::ToDeg(MathLib_::ToRad(180)), 180);
    EXPECT_DOUBLE_EQ(MathLib_::ToDeg(MathModule::Pi / 2), 90);
    EXPECT_EQ(MathLib_::ToRad(0), 0.0);
}

TEST(QvMathTest, CorrelationOfTwoSeries)
{
    const std::vector<double> x{1, 2, 3, 4, 5};
    const std::vector<double> rising{3, 5, 7, 9, 11};
    const std::vector<double> falling{10, 8, 6, 4, 2};
    const std::vector<double> scattered{2, 4, 5, 4, 5}; // r = 30 / sqrt(1500), r squared 0.6
    const std::vector<double> constant{0.1, 0.1, 0.1, 0.1, 0.1};

    // Two points always lie on one line, so a count of 2 tells nothing and is refused like 0 or
    // -1.
    EXPECT_EQ(TxMath_::Rsq(x, rising, 2), MissingValue);
    EXPECT_EQ(TxMath_::Correl(x, rising, 0), MissingValue);
    // 15 and 55 are the sum and the sum of squares of x, which the Fast variants take ready-made.
    EXPECT_EQ(TxMath_::FastRsq(x, rising, 15, 55, -1), MissingValue);
    EXPECT_DOUBLE_EQ(TxMath_::Rsq(x, rising, 5), 1.0);
    // The series falls as x rises, yet the result is +1: Correl gives the strength without the
    // sign.
    EXPECT_DOUBLE_EQ(TxMath_::Correl(x, falling, 5), 1.0);
    EXPECT_DOUBLE_EQ(TxMath_::Rsq(x, scattered, 5), 0.6);
    EXPECT_DOUBLE_EQ(TxMath_::Correl(x, scattered, 5), 30 / std::sqrt(1500.0));
    EXPECT_DOUBLE_EQ(TxMath_::FastRsq(x, scattered, 15, 55, 5), 0.6);
    EXPECT_DOUBLE_EQ(TxMath_::FastCorrel(x, scattered, 15, 55, 5), 30 / std::sqrt(1500.0));
    // The first n pairs only.
    EXPECT_DOUBLE_EQ(TxMath_::Rsq(x, std::vector<double>{3, 5, 7, 0, 100}, 3), 1.0);

    // A series that does not vary, or fewer values than n, gives the missing value.
    EXPECT_EQ(TxMath_::Rsq(x, constant, 5), MissingValue);
    EXPECT_EQ(TxMath_::Correl(constant, x, 5), MissingValue);
    // With both sums 5 for 5 values, 5 * 5 - 5 * 5 is 0, as for a series of ones: no variation.
    EXPECT_EQ(TxMath_::FastCorrel(x, rising, 5, 5, 5), MissingValue);
    EXPECT_EQ(TxMath_::Rsq(x, rising, 6), MissingValue);
}
