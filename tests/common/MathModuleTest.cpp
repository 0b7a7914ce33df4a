/*
 * Pins down the numeric, text and date helpers of MathModule, mostly through tables of inputs and
 * expected results. Many rows sit on edges where an ordinary library call would answer
 * differently: equal values, angles to the left, halves, missing values and inverted ranges.
 * MissingValue stands for "no number" and is expected to pass through or to come back for input
 * that has no result.
 */
#include "common/MathModule.h"
#include "common/OleDate.h"
#include "common/Values.h"

#include <gtest/gtest.h>

#include <cmath>

using MathModule::Pi;

// Zero and negative zero compare equal, so the sign bit is the one way to see which of the two
// arguments came back.
TEST(MathModuleTest, MinMaxReturnTheSecondOfEqualValues)
{
    EXPECT_TRUE(std::signbit(MathModule::MinValue(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(MathModule::MaxValue(-0.0, 0.0)));
    EXPECT_EQ(MathModule::MinValue(1, 2), 1);
    EXPECT_EQ(MathModule::MaxValue(1, 2), 2);
}

TEST(MathModuleTest, BetweenAndMultiples)
{
    // The two limits may be given in either order, and both belong to the range.
    EXPECT_TRUE(MathModule::IsBetween(5, 10, 0));
    EXPECT_TRUE(MathModule::IsBetween(10, 0, 10));
    EXPECT_TRUE(MathModule::IsBetween(0, 0, 10));
    EXPECT_FALSE(MathModule::IsBetween(10.0001, 10, 0));
    EXPECT_FALSE(MathModule::IsBetween(-1, 0, 10));

    struct Row {
        double v;
        double step;
        bool expected;
    };
    // The quotient may miss a whole number by a little: 0.30000001 / 0.1 = 3.0000001 passes, but
    // 1.50002 / 0.5 = 3.00004 does not. A step of zero has no multiples, not even zero, and a
    // missing value is a multiple of nothing.
    const Row rows[] = {
        {0.30000001, 0.1, true}, {0.35, 0.1, false},     {-0.3, 0.1, true},        {0.3, 0.1, true},
        {5, 0, false},           {0, 0, false},           {MissingValue, 0.1, false}, {0, 0.5, true},
        {1.5, 0.5, true},        {1.50002, 0.5, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MathModule::IsMultipleOf(row.v, row.step), row.expected) << row.v << " " << row.step;

    double a = 1, b = 2;
    MathModule::SwapValues(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST(MathModuleTest, SegmentAngleAndDistance)
{
    // For a segment going left the half turn is subtracted from the arc tangent: atan(-1) - Pi =
    // -5 Pi / 4, where atan2 would give 3 Pi / 4. Straight up and down are handled apart, and two
    // equal points give 0.
    EXPECT_DOUBLE_EQ(MathModule::SegmentAngle(0, 0, -1, 1), -5 * Pi / 4);
    EXPECT_DOUBLE_EQ(MathModule::SegmentAngle(0, 0, 0, -2), -Pi / 2);
    EXPECT_EQ(MathModule::SegmentAngle(0, 0, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(MathModule::SegmentAngle(0, 0, 0, 3), Pi / 2);
    // The arc tangent is the library's; only the half turns use the program's π.
    EXPECT_DOUBLE_EQ(MathModule::SegmentAngle(1, 1, 2, 2), std::atan(1.0));
    EXPECT_DOUBLE_EQ(MathModule::SegmentAngle(0, 0, -1, 0), -Pi);
    EXPECT_DOUBLE_EQ(MathModule::SegmentAngle(0, 0, -1, -1), std::atan(1.0) - Pi);
    EXPECT_EQ(MathModule::PointDistance(1, 1, 4, 5), 5.0);
    EXPECT_EQ(MathModule::PointDistance(2, 3, 2, 3), 0.0);
    // This constant stops at 14 decimals and differs from the nearest double to π by more than
    // EXPECT_DOUBLE_EQ allows, so expected angles must be built from it.
    EXPECT_EQ(Pi, 3.14159265358979);
}

TEST(MathModuleTest, WholeNumbersAndLogarithm)
{
    EXPECT_TRUE(MathModule::IsWholeNumber(3));
    EXPECT_TRUE(MathModule::IsWholeNumber(-2));
    EXPECT_FALSE(MathModule::IsWholeNumber(3.5));
    EXPECT_FALSE(MathModule::IsWholeNumber(-0.1));

    EXPECT_DOUBLE_EQ(MathModule::Log10Value(1000), 3.0);
    EXPECT_DOUBLE_EQ(MathModule::Log10Value(0.01), -2.0);
    EXPECT_EQ(MathModule::Log10Value(1), 0.0);
    // Zero, negative numbers, NaN and infinity have no usable logarithm and give MissingValue.
    for (const double bad : {0.0, -1.0, std::nan(""), HUGE_VAL})
        EXPECT_EQ(MathModule::Log10Value(bad), MissingValue) << bad;
}

TEST(MathModuleTest, RoundToSignificant)
{
    struct Row {
        double v;
        int32_t digits;
        double expected;
    };
    // Halves round away from zero, so -2.5 becomes -3. The double nearest 1.005 lies slightly
    // below it, yet 1.01 is expected, so rounding the raw binary value would fail. Rounding may
    // also carry into a new digit, as 9.99999 does to 10.
    const Row rows[] = {
        {0.0123456, 3, 0.0123},   {123456, 3, 123000},   {-0.0123456, 3, -0.0123},  {0, 3, 0},
        {9.99999, 3, 10},         {1.005, 3, 1.01},      {1234.5678, 7, 1234.568},  {-2.5, 1, -3},
        {MissingValue, 7, MissingValue},
    };
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(MathModule::RoundToSignificant(row.v, row.digits, MissingValue), row.expected) << row.v;
    // The last argument is the caller's own marker for a missing value and comes back unchanged.
    EXPECT_EQ(MathModule::RoundToSignificant(-7, 3, -7), -7);
    // Extreme digit counts must not let the scaling power of ten overflow into infinity or NaN.
    EXPECT_EQ(MathModule::RoundToSignificant(1E+300, -2000, MissingValue), 0.0);
    EXPECT_TRUE(std::isfinite(MathModule::RoundToSignificant(1E-300, 2000, MissingValue)));
}

TEST(MathModuleTest, AnsiByteLength)
{
    EXPECT_EQ(MathModule::AnsiByteLength(QStringLiteral("abc")), 3);
    EXPECT_EQ(MathModule::AnsiByteLength(QString::fromUtf8("平成")), 4);
    // The full-width letter counts 2 bytes, the digit 1 and the half-width kana 1, together 4.
    EXPECT_EQ(MathModule::AnsiByteLength(QString::fromUtf8("Ａ1ｱ")), 4);
    EXPECT_EQ(MathModule::AnsiByteLength(QString()), 0);
}

TEST(MathModuleTest, DateTexts)
{
    struct Row {
        const char* text;
        const char* expected;
    };
    // The text is cut into runs of digits and the first three are joined, without a check that
    // they form a date. Missing parts stay empty. The leading letter in "R5.4.1" makes the first
    // part empty and shifts the others, so the day is lost.
    const Row rows[] = {
        {"2023.4.1", "2023/4/1"},   {"2023年04月01日", "2023/04/01"}, {" 2023-4-1 12:00 ", "2023/4/1"},
        {"2023", "2023//"},         {"", "//"},                     {"2023.4", "2023/4/"},
        {"R5.4.1", "/5/4"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MathModule::DigitsToDateText(QString::fromUtf8(row.text)), QString::fromUtf8(row.expected))
            << row.text;

    const double date = OleDate::FromParts(2023, 4, 1, 9, 5, 30).value();
    // The number says how many time fields follow the date, from 1 for the hour to 3 for the
    // seconds. Other values give the date alone, without the separator.
    EXPECT_EQ(MathModule::FormatDateTimeText(date, 2, QStringLiteral(", ")), QStringLiteral("2023/04/01, 09:05"));
    EXPECT_EQ(MathModule::FormatDateTimeText(date, 1, QStringLiteral(" ")), QStringLiteral("2023/04/01 09"));
    EXPECT_EQ(MathModule::FormatDateTimeText(date, 3, QStringLiteral(" ")), QStringLiteral("2023/04/01 09:05:30"));
    EXPECT_EQ(MathModule::FormatDateTimeText(date, 0, QStringLiteral(" ")), QStringLiteral("2023/04/01"));
    EXPECT_EQ(MathModule::FormatDateTimeText(date, 4, QStringLiteral(" ")), QStringLiteral("2023/04/01"));

    bool valid = true;
    // A failure returns 0.0, which is also the serial number of 1899/12/30, so callers must look
    // at the flag and not at the value.
    EXPECT_EQ(MathModule::DateFromParts(2023, 2, 30, valid), 0.0);
    EXPECT_FALSE(valid);
    EXPECT_EQ(MathModule::DateFromParts(2023, 13, 1, valid, QStringLiteral("12:00")), 0.0);
    EXPECT_FALSE(valid);
    // The flag is still false from the call before, so this also shows that success sets it back
    // to true.
    EXPECT_EQ(MathModule::DateFromParts(2023, 4, 1, valid), OleDate::FromParts(2023, 4, 1).value());
    EXPECT_TRUE(valid);
    EXPECT_EQ(MathModule::DateFromParts(2023, 4, 1, valid, QStringLiteral("12:30")),
              OleDate::FromParts(2023, 4, 1, 12, 30).value());
    EXPECT_TRUE(valid);
    // An impossible time makes the whole result invalid, although the date itself is good.
    EXPECT_EQ(MathModule::DateFromParts(2023, 4, 1, valid, QStringLiteral("25:00")), 0.0);
    EXPECT_FALSE(valid);
}

TEST(MathModuleTest, ClipSegment)
{
    struct Row {
        double x1, y1, x2, y2;
        bool inside;
        double cx1, cy1, cx2, cy2;
    };
    // Rectangle: top 10, bottom 0, left 0, right 20.
    const Row rows[] = {
        {1, 11, 5, 12, false, 0, 0, 0, 0},      // wholly above
        {1, -5, 5, -1, false, 0, 0, 0, 0},      // wholly below
        {21, 1, 25, 5, false, 0, 0, 0, 0},      // wholly right
        {5, -5, 5, 15, true, 5, 0, 5, 10},      // vertical through top and bottom
        {5, 15, 5, -5, true, 5, 0, 5, 10},      // the same, given downward
        {2, 2, 8, 6, true, 2, 2, 8, 6},         // inside
        {8, 6, 2, 2, true, 2, 2, 8, 6},         // inside, returned left to right
        {10, 5, 30, 5, true, 10, 5, 20, 5},     // horizontal through the right edge
        {-10, 0, 10, 10, true, 0, 5, 10, 10},   // through the left edge up to the corner
        {0, -10, 40, 30, true, 10, 0, 20, 10},  // diagonal through bottom and top, right edge cuts
    };
    for (const Row& row : rows) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // The limits are passed in the order top, bottom, left, right.
        const bool inside = MathModule::ClipSegment(row.x1, row.y1, row.x2, row.y2, 10, 0, 0, 20, x1, y1, x2, y2);
        SCOPED_TRACE(testing::Message() << row.x1 << "," << row.y1 << " " << row.x2 << "," << row.y2);
        ASSERT_EQ(inside, row.inside);
        // For a segment wholly outside, just the return value is checked, not the output points.
        if (!inside)
            continue;
        EXPECT_DOUBLE_EQ(x1, row.cx1);
        EXPECT_DOUBLE_EQ(y1, row.cy1);
        EXPECT_DOUBLE_EQ(x2, row.cx2);
        EXPECT_DOUBLE_EQ(y2, row.cy2);
    }
    // An inverted rectangle holds no point.
    double x1, y1, x2, y2;
    // Here the top lies below the bottom, and in the next call the left edge lies right of the
    // right edge.
    EXPECT_FALSE(MathModule::ClipSegment(0, 0, 1, 1, 0, 10, 0, 20, x1, y1, x2, y2));
    EXPECT_FALSE(MathModule::ClipSegment(0, 0, 1, 1, 10, 0, 20, 0, x1, y1, x2, y2));
}
