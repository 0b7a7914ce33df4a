/*
 * Checks the conversions between numbers and text in both directions: padded columns, rounding on
 * fifteen significant digits, the checks and clean-up of typed input, and the defaults for texts
 * that are no number. Tables of cases fix the rules one by one. Larger sets are then compared with
 * results reached another way, by building the digits as text or by Python's decimal module. The
 * last test feeds random texts to all the readers and requires that they agree with each other.
 * The random generators have fixed seeds, so a failure can be repeated.
 */
#include "common/LocaleNumber.h"
#include "common/TypeModule.h"
#include "common/Values.h"

#include "IndependentReaders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace TypeModule;

namespace {

// Gives UTF-8, so results compare directly with the narrow literals in the tables, Japanese texts
// included.
std::string NumText8(const QString& s)
{
    return s.toStdString();
}

} // namespace

// ---- Fixed-decimal columns ----

TEST(FormatNumberOrBlank, LinesNumbersUpInFixedPitchColumns)
{
    struct Case {
        double value;
        int16_t minusColumn, intWidth, decimals;
        const char* expected;
    };
    // The full width is the integer width, plus the point and the decimals if there are any: 5 and
    // 2 give 8 characters. The minus column counts leftwards from the units digit. With width 9
    // that digit stands at place 8 (from 0), so column 4 puts the minus at place 4 and column 7 at
    // place 1. If a digit already stands there, as in -12345.600, the minus goes directly before
    // the first digit. A number wider than its column is written in full, not cut.
    const Case cases[] = {
        {12.3456, 0, 5, 2, "   12.35"},
        {-1.5, 0, 5, 3, "   -1.500"},
        {-1.5, 4, 9, 3, "    -   1.500"},
        {-5, 7, 9, 3, " -      5.000"},
        {-12345.6, 4, 9, 3, "   -12345.600"},
        {0.125, 0, 3, 2, "  0.13"},
        {-2.5, 0, 3, 0, " -3"},
        {1234567, 0, 4, 0, "1234567"},
        {0, 0, 3, 2, "  0.00"},
        {2.675, 0, 1, 2, "2.68"},
        {-12.5, 3, 4, 2, "- 12.50"},
        {-3.25, 5, 4, 1, "-   3.3"}, // minus column past the width: in front of everything
        {-5, 0, 0, 0, "-5"},
        {7, 0, -3, 1, "7.0"},
        // A negative value that rounds to zero has no minus to move.
        {-0.004, 0, 5, 2, "    0.00"},
        {-0.004, 4, 9, 2, "        0.00"},
        {-0.4, 0, 3, 0, "  0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumText8(FormatNumberOrBlank(c.value, MissingValue, c.minusColumn, c.intWidth, c.decimals)), c.expected)
            << c.value << " " << c.minusColumn << " " << c.intWidth << " " << c.decimals;
}

// Without an integer width the minus column has no effect either: column 3 still gives "-12.35". A
// negative width counts as none.
TEST(FormatNumberOrBlank, NoIntegerWidthGivesTheFixedTextUnpadded)
{
    EXPECT_EQ(NumText8(FormatNumberOrBlank(-12.345678, MissingValue, 0, 0, 4)), "-12.3457");
    EXPECT_EQ(NumText8(FormatNumberOrBlank(-12.345678, MissingValue, 3, 0, 2)), "-12.35");
    EXPECT_EQ(NumText8(FormatNumberOrBlank(-0.00004, MissingValue, 0, 0, 4)), "0.0000");
    EXPECT_EQ(NumText8(FormatNumberOrBlank(9.99995, MissingValue, 0, -1, 4)), "10.0000");
    EXPECT_EQ(NumText8(FormatNumberOrBlank(7, MissingValue, 0, 0, 0)), "7");
}

TEST(FormatNumberOrBlank, BlankOnlyForTheMarker)
{
    EXPECT_EQ(FormatNumberOrBlank(MissingValue, MissingValue, 4, 9, 3), QString());
    EXPECT_EQ(NumText8(FormatNumberOrBlank(0, MissingValue, 0, 1, 0)), "0");
    // A large negative value close to the marker is still a number: a minus and 308 digits make
    // 309 characters. The marker itself is -1E+308, and only an exact match is blank.
    EXPECT_EQ(NumText8(FormatNumberOrBlank(-1E+307, MissingValue, 0, 0, 0)).size(), 309u);
    EXPECT_EQ(FormatNumberOrBlank(5, 5, 0, 3, 1), QString()); // any marker the caller passes
    // Nothing that is not a number ever reaches the text.
    EXPECT_EQ(FormatNumberOrBlank(std::numeric_limits<double>::quiet_NaN(), MissingValue, 0, 5, 2), QString());
    EXPECT_EQ(FormatNumberOrBlank(-std::numeric_limits<double>::infinity(), MissingValue, 0, 5, 2), QString());
}

TEST(FormatIntAndLongOrBlank, PlaceTheMinusByTheirOwnRules)
{
    struct Case {
        int16_t value, minusColumn, intWidth;
        const char* intText;
        const char* longText;
    };
    // Both functions put the minus in its column when that place is blank: -5 with column 3 and
    // width 4 gives "-  5". They differ when a digit stands there. For -123 with column 2 and
    // width 5 the first function sets the minus before the padded digits, "-  123", one character
    // wider than asked; the second sets it next to the first digit, " -123", and keeps the width.
    const Case cases[] = {
        {42, 3, 4, "  42", "  42"},
        {-5, 3, 4, "-  5", "-  5"},
        {-5, 0, 2, "- 5", "-5"},
        {-123, 2, 5, "-  123", " -123"},
        {-1234, 3, 4, "-1234", "-1234"},
        {0, 0, 1, "0", "0"},
        {-7, 0, 0, "-7", "-7"},
        {-32767, 1, 8, "-   32767", "  -32767"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumText8(FormatIntOrBlank(c.value, MissingInt16, c.minusColumn, c.intWidth)), c.intText) << c.value;
        EXPECT_EQ(NumText8(FormatLongOrBlank(c.value, MissingInt32, c.minusColumn, c.intWidth)), c.longText) << c.value;
    }
    EXPECT_EQ(FormatIntOrBlank(MissingInt16, MissingInt16, 3, 4), QString());
    EXPECT_EQ(FormatLongOrBlank(MissingInt32, MissingInt32, 3, 4), QString());
    // With another marker the lowest value is an ordinary number. Its magnitude does not fit its
    // own type, so taking the sign off in that type would overflow; this and the next line cover
    // that for both types.
    EXPECT_EQ(NumText8(FormatLongOrBlank(MissingInt32, 0, 0, 12)), " -2147483648");
    EXPECT_EQ(NumText8(FormatIntOrBlank(MissingInt16, 0, 0, 1)), "-32768");
}

// ---- The number conversion ----

TEST(LocaleNumber, FormatFixedRoundsHalfAwayOnFifteenDigits)
{
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // A value is first brought to fifteen significant digits and then rounded half away from zero.
    // So 2.675, stored slightly below, becomes 2.67500000000000 and then 2.68. Places past the
    // fifteenth digit are filled with zeros: 0.1 + 0.2 with 17 decimals shows no trace of the
    // stored 0.30000000000000004.
    const Case cases[] = {
        {0.125, 2, "0.13"},
        {2.675, 2, "2.68"},   // stored as 2.67499999999999982...
        {1.005, 2, "1.01"},   // stored as 1.00499999999999989...
        {-2.675, 2, "-2.68"},
        {9.995, 2, "10.00"},  // the carry adds a digit
        {999.5, 0, "1000"},
        {0.5, 0, "1"},
        {0.05, 1, "0.1"},
        {0.049999, 1, "0.0"},
        {-0.004, 2, "0.00"}, // rounds to zero: no minus
        {-0.0, 1, "0.0"},
        {0, 0, "0"},
        {1E-20, 3, "0.000"},
        {1.5, -2, "2"},      // no negative decimal counts
        {123456789012345678.0, 0, "123456789012346000"},
        {1E20, 1, "100000000000000000000.0"},
        {0.1 + 0.2, 17, "0.30000000000000000"},
        {4.9E-324, 2, "0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumText8(LocaleNumber::FormatFixed(c.value, c.decimals)), c.expected) << c.value << " " << c.decimals;
    // Infinity has no decimal text and gives an empty one, while the largest double is written out
    // in all its 309 digits.
    EXPECT_EQ(LocaleNumber::FormatFixed(std::numeric_limits<double>::infinity(), 2), QString());
    EXPECT_EQ(LocaleNumber::FormatFixed(std::numeric_limits<double>::max(), 0).size(), 309);
}

// A whole number n of the last decimal, and the doubles beside it, all have n
// as their 15-digit form: each writes n's digits, whichever way it is built.
TEST(LocaleNumber, FormatFixedWritesWholeNumbersOfTheLastDecimalAndTheirNeighbours)
{
    uint64_t seed = 20261220;
    auto next = [&seed] {
        // A linear congruential step; the unsigned product wraps modulo 2^64 by definition, so the
        // sequence is the same everywhere.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // The low bits of such a generator repeat in short cycles, so the top 53 are used.
        return seed >> 11;
    };
    std::vector<uint64_t> wholes = {0, 1, 5, 9, 10, 99, 100, 12345, 999999999999999, 100000000000000};
    // The bound grows from 2^10 to 2^49 with i, so short and long numbers both occur. The largest
    // stay below 5.7E14 and so within fifteen digits; a longer n would be rounded and no longer
    // match its own digits.
    for (int i = 0; i < 3000; ++i)
        wholes.push_back(next() % (uint64_t(1) << (10 + i % 40)) % 1000000000000000ULL);
    for (int decimals = 0; decimals <= 6; ++decimals) {
        for (const uint64_t n : wholes) {
            // Builds the expected text without floating point. For n = 5 and 3 decimals, "5" is
            // filled up to "0005" and the point goes in before the last three digits: "0.005".
            std::string digits = std::to_string(n);
            if (digits.size() < size_t(decimals) + 1)
                digits.insert(0, size_t(decimals) + 1 - digits.size(), '0');
            if (decimals > 0)
                digits.insert(digits.size() - size_t(decimals), 1, '.');
            const double value = double(n) / std::pow(10.0, decimals);
            // The division by a power of ten is rarely exact. The next doubles on either side
            // differ only beyond the fifteenth digit, so all three must give the same text.
            for (const double v : {value, std::nextafter(value, 0.0), std::nextafter(value, 1E300)}) {
                if (v == 0 && n != 0)
                    continue;
                EXPECT_EQ(NumText8(LocaleNumber::FormatFixed(v, decimals)), digits) << v << " " << decimals;
                // For n = 0 this passes -0.0 and the smallest negative double, and neither may
                // show a minus.
                EXPECT_EQ(NumText8(LocaleNumber::FormatFixed(-v, decimals)), n == 0 ? digits : "-" + digits)
                    << -v << " " << decimals;
            }
        }
    }
}

// Readings' differences and products, of every size: Python's decimal module
// rounds each value's 15-digit form half away from zero, as the text must.
TEST(LocaleNumber, FormatFixedAgreesWithDecimalRoundingOfTheFifteenDigitForm)
{
    // The standard fixes the numbers of this engine but not those of the distributions, so another
    // standard library may test other values. The expected texts are worked out from the same
    // values, so they still match.
    std::mt19937_64 random(68);
    std::uniform_int_distribution<int> exponent(-6, 12);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    QStringList values;
    std::vector<std::pair<double, int>> cases;
    for (int i = 0; i < 4000; ++i) {
        double v = mantissa(random) * std::pow(10.0, exponent(random));
        // Subtracting nearly equal readings leaves binary noise behind the third decimal, which is
        // where rounding on the stored value would go wrong.
        if (i % 4 == 0) // a difference of two readings of three decimals
            v = std::round(mantissa(random) * 1e4) / 1e3 - std::round(mantissa(random) * 1e4) / 1e3;
        // Runs through 0 to 6 decimals. As 7 and 4 have no common factor, each count also meets
        // the differences made above.
        const int decimals = i % 7;
        cases.emplace_back(v, decimals);
        // Seventeen significant digits bring back exactly the same double in Python; with fewer,
        // Python could round a neighbouring value.
        values << QString::number(v, 'g', 17) + u' ' + QString::number(decimals);
    }
    // The script writes each value with one digit before the point and fourteen after it, which is
    // the fifteen-digit form, and rounds that text half away from zero. It drops the minus of a
    // result that is zero, as FormatFixed does.
    const IndependentReaders::PythonRun python = IndependentReaders::RunPython(
        QStringLiteral("import sys\n"
                       "from decimal import Decimal, ROUND_HALF_UP\n"
                       "for line in sys.argv[1].split(';'):\n"
                       "    v, d = line.split()\n"
                       "    q = Decimal('%.14e' % float(v)).quantize(Decimal(1).scaleb(-int(d)), ROUND_HALF_UP)\n"
                       "    t = format(q, 'f')\n"
                       "    print(t[1:] if t.startswith('-') and q == 0 else t)\n"),
        {values.join(u';')}, 60000);
    ASSERT_TRUE(python.ok) << python.failure.toStdString();
    // Trimming removes the last line end, which would otherwise count as one more, empty result.
    const QStringList expected = QString::fromUtf8(python.output).trimmed().split(u'\n');
    // One line per value, or the pairs compared below would not belong together.
    ASSERT_EQ(expected.size(), qsizetype(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(LocaleNumber::FormatFixed(cases[i].first, cases[i].second), expected[qsizetype(i)])
            << values[qsizetype(i)].toStdString();
}

TEST(LocaleNumber, FormatGeneralGivesFifteenSignificantDigits)
{
    struct Case {
        double value;
        const char* expected;
    };
    // Trailing zeros are dropped, so 0.1 + 0.2 gives "0.3". The exponent form starts below 0.0001
    // and at 1E15, where the integer part would need a sixteenth digit, and the exponent has at
    // least two digits.
    const Case cases[] = {
        {0.001, "0.001"},
        {1, "1"},
        {-1.5, "-1.5"},
        {0.1 + 0.2, "0.3"},
        {1.23 * 1000, "1230"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-0.000012345, "-1.2345E-05"},
        {123456789012345.0, "123456789012345"},
        {1E15, "1E+15"},
        {1.23456789012345678, "1.23456789012346"},
        {1E100, "1E+100"},
        {-1E-308, "-1E-308"},
        {0, "0"},
        {-0.0, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumText8(LocaleNumber::FormatGeneral(c.value)), c.expected) << c.value;
    EXPECT_EQ(LocaleNumber::FormatGeneral(std::nan("")), QString());
}

// The whole text must be one number, with blanks, tabs or line feeds allowed around it. A value
// too small for a double counts as zero, but one too large is refused, so "1e-400" passes and
// "1e400" does not.
TEST(LocaleNumber, ToDoubleAcceptsPlainDecimalTextsOnly)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case accepted[] = {
        {"12", 12},      {"-12", -12},    {"+12", 12},      {"  12.5  ", 12.5}, {"12.", 12},
        {".5", 0.5},     {"-.5", -0.5},   {"1e5", 1E5},     {"1E-5", 1E-5},     {"1.5e+3", 1500},
        {"007", 7},      {"1e-400", 0.0}, {"0e99999", 0.0}, {"\t3\n", 3},       {"1.7976931348623157e308", 1.7976931348623157E308},
    };
    for (const Case& c : accepted) {
        const auto v = LocaleNumber::ToDouble(QString::fromUtf8(c.text));
        // Stops before the value is used, because reading an empty optional is undefined.
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
        EXPECT_TRUE(LocaleNumber::IsNumeric(QString::fromUtf8(c.text))) << c.text;
    }
    const char* refused[] = {
        "",     " ",    ".",     "-",    "+",       "e5",   "1e",    "1e+",   "1,234", "1 2",   "- 12",
        "１２", "0x10", "inf",   "nan",  "1e400",   "12abc", "--1",  "1.2.3", "1d5",   "12-",   "$12",
        "1e999999999999999999999", "2e308", "-1.8e308", "\xe2\x88\x92" "5", // U+2212 minus sign
    };
    for (const char* t : refused) {
        EXPECT_FALSE(LocaleNumber::ToDouble(QString::fromUtf8(t)).has_value()) << t;
        EXPECT_FALSE(LocaleNumber::IsNumeric(QString::fromUtf8(t))) << t;
    }
    // Minus zero compares equal to zero, so only the sign bit shows that "-0" is read as plain
    // zero.
    EXPECT_FALSE(std::signbit(*LocaleNumber::ToDouble(QStringLiteral("-0"))));
}

TEST(LocaleNumber, LeadingNumberReadsTheStartOfAText)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {" 12.5 m", 12.5}, {"1,234", 1},      {"abc", 0},       {"- 1 2 . 5", -12.5}, {"1.2.3", 1.2},
        {"1e3x", 1000},    {"1 e 3", 1000},   {"1e", 1},        {"1e-", 1},           {"1d2", 100},
        {"-", 0},          {".", 0},          {"1\t2\n3", 123}, {"-.5kg", -0.5},      {"1e999", std::nullopt},
        {"1e-999", 0},     {"", 0},           {"１２", 0},      {"+7", 7},            {"12-3", 12},
        // Only blanks, tabs and line feeds are passed over inside a number.
        {"12\r3", 12},     {"7\f8", 7},       {"7\v8", 7},      {"1\u30002", 1},      {"1\u00a02", 1},
        {"-\r5", 0},       {"1e\r3", 1},      {"\r\f\u3000 12", 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocaleNumber::LeadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// ---- Input checks ----

TEST(CheckNumericText, RangeBeforeDigitsAndDigitsOnlyWithAPoint)
{
    struct Case {
        const char* text;
        double minimum, maximum;
        int16_t intDigits, decimals;
        int16_t expected;
    };
    // Zeros at the end do not count as decimals: with one decimal allowed, "12.50" passes and
    // "12.55" does not. A blank text is valid, since an empty field is no error. A number beyond
    // the double range is not valid rather than out of range, because it cannot be read at all.
    const Case cases[] = {
        {"12.50", 0, 100, 3, 1, CheckValid},
        {"12.55", 0, 100, 3, 1, CheckBadPrecision},
        {"150", 0, 100, 3, 1, CheckOutOfRange},
        {"abc", 0, 100, 3, 1, CheckNotValid},
        {"", 0, 100, 3, 1, CheckValid},
        {"   ", 0, 100, 3, 1, CheckValid},
        {"12.", 0, 100, 3, 1, CheckValid},
        {"100", 0, 100, 3, 1, CheckValid}, // both bounds belong to the range
        {"0", 0, 100, 3, 1, CheckValid},
        {"-0.1", 0, 100, 3, 1, CheckOutOfRange},
        {"12345", 0, 99999, 3, 1, CheckValid}, // no point, no digit test
        {"1234.5", 0, 99999, 3, 1, CheckBadPrecision},
        {"1234.5", 0, 99, 3, 1, CheckOutOfRange}, // range is tested first
        {"-12.5", -100, 100, 2, 1, CheckValid},   // the minus is not a digit
        {"- 5", -100, 100, 2, 1, CheckValid},
        {"-\f5", -100, 100, 2, 1, CheckNotValid}, // only blanks join the minus to the digits
        {"-\u30005", -100, 100, 2, 1, CheckNotValid},
        {"\u300012\u3000", 0, 100, 2, 1, CheckValid},
        {"-   12.5", -100, 100, 2, 1, CheckValid},
        {"12\r\n", 0, 100, 2, 0, CheckValid},
        {"1\r\n2.0", 0, 100, 2, 0, CheckValid},
        {"12.000", 0, 100, 2, 0, CheckValid},
        {"100.00", 0, 100, 2, 0, CheckBadPrecision},
        {"+12.5", 0, 100, 2, 1, CheckValid},
        {"-0.0", -1, 1, 1, 1, CheckValid},
        {".5", 0, 1, 0, 1, CheckValid},
        {"1,5", 0, 100, 3, 1, CheckNotValid},
        {"１２", 0, 100, 3, 1, CheckNotValid},
        {"1e400", -1E308, 1E308, 3, 1, CheckNotValid},
        {"1e2", 0, 100, 3, 1, CheckValid},
        {"1.50e1", 0, 100, 3, 1, CheckValid},       // decimals are those before the exponent
        {"1.25e1", 0, 100, 3, 1, CheckBadPrecision},
        {"0.001", 0.001, 1, 1, 3, CheckValid},
        {"0.0009", 0.001, 1, 1, 4, CheckOutOfRange},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckNumericText(QString::fromUtf8(c.text), c.minimum, c.maximum, c.intDigits, c.decimals),
                  c.expected)
            << c.text;
}

TEST(NormalizeNumericText, CutsSurplusDecimalsAndClearsBadTexts)
{
    struct Case {
        const char* text;
        int16_t intDigits, decimals;
        int16_t expected;
        const char* after;
    };
    // Trailing zeros go first, then surplus decimals are cut. So "1.50" becomes "1.5" and counts
    // as valid, while "-0.009" is cut to "-0.00" and keeps the zeros that the cut leaves at its
    // end. The point stays even with nothing behind it, as in "12.".
    const Case cases[] = {
        {"1.2345", 3, 2, CheckCut, "1.23"},
        {"1.239", 3, 2, CheckCut, "1.23"}, // cut, not rounded
        {"1.50", 3, 2, CheckValid, "1.5"},
        {"abc", 3, 2, CheckNotValid, ""},
        {"-150000", 3, 2, CheckOutOfRange, ""},
        {"1234.5", 3, 2, CheckBadPrecision, ""},
        {"1234.567", 3, 2, CheckBadPrecision, ""}, // the cut text still has too many integer digits
        {" -  12.500 \r\n", 3, 2, CheckValid, "-12.5"},
        {"12.000", 3, 2, CheckValid, "12."},
        {"12.345", 3, 0, CheckCut, "12."},
        {"-0.009", 3, 2, CheckCut, "-0.00"},
        {"", 3, 2, CheckValid, ""},
        {"  ", 3, 2, CheckValid, ""},
        {"5000", 3, 2, CheckValid, "5000"},
        {"1.5e3", 3, 2, CheckValid, "1.5e3"},
        {"1.50e10", 3, 2, CheckValid, "1.5e10"},  // the exponent keeps its zero
        {"1.2345E3", 3, 2, CheckCut, "1.23E3"},  // only the decimals are cut
        {"1.5", 3, -1, CheckCut, "1."},          // a negative count allows no decimals
        {".000", 3, 2, CheckValid, "0."},        // never a bare point
        {"-.001", 3, 0, CheckCut, "-0."},
        {".001", 3, 2, CheckCut, ".00"},
    };
    for (const Case& c : cases) {
        // The text is changed in place: a refused one comes back empty, so it has to be kept
        // elsewhere if it is still needed.
        QString t = QString::fromUtf8(c.text);
        EXPECT_EQ(NormalizeNumericText(t, -1E5, 1E11, c.intDigits, c.decimals), c.expected) << c.text;
        EXPECT_EQ(NumText8(t), c.after) << c.text;
    }
}

TEST(GetInputRangeMessage, CheckMessageThenRangeLine)
{
    // Asked before the table is set up at start-up, the messages are already there.
    const QString range = LocaleNumber::FormatGeneral(0.001) + QStringLiteral("～") + LocaleNumber::FormatGeneral(1);
    EXPECT_EQ(NumText8(GetInputRangeMessage(2, range)), "値が有効範囲にありません。\r入力範囲(0.001～1)");
    InitCheckMessages();
    // The second call checks that setting the table up again changes nothing.
    InitCheckMessages();
    struct Case {
        int16_t code;
        const char* expected;
    };
    // Only codes 1 to 3 have a message here. For the others, negative and very large ones
    // included, the text is just the range line with its leading carriage return.
    const Case cases[] = {
        {0, "\r入力範囲(0.001～1)"},
        {1, "値が有効ではありません。\r入力範囲(0.001～1)"},
        {2, "値が有効範囲にありません。\r入力範囲(0.001～1)"},
        {3, "値の精度が有効ではありません。\r入力範囲(0.001～1)"},
        {4, "\r入力範囲(0.001～1)"},
        {-1, "\r入力範囲(0.001～1)"},
        {32767, "\r入力範囲(0.001～1)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumText8(GetInputRangeMessage(c.code, range)), c.expected) << c.code;
    // The bounds come in as finished text, so a large one shows in exponent form.
    const QString wide = LocaleNumber::FormatGeneral(-99999.999) + QStringLiteral("～") + LocaleNumber::FormatGeneral(1E15);
    EXPECT_EQ(NumText8(GetInputRangeMessage(3, wide)), "値の精度が有効ではありません。\r入力範囲(-99999.999～1E+15)");
}

// ---- Text to number ----

TEST(TextToNumber, DefaultsOnlyWhereTheRulesSay)
{
    // This reader takes the number at the start of the text, so "abc" gives 0 and "1,234" gives 1.
    // The default is used for blank texts and for numbers beyond the double range.
    EXPECT_EQ(TextToDoubleOr(QStringLiteral("abc"), 7), 0.0); // not the default
    EXPECT_EQ(TextToDoubleOr(QString(), 7), 7.0);
    EXPECT_EQ(TextToDoubleOr(QStringLiteral("  \t "), 7), 7.0);
    EXPECT_EQ(TextToDoubleOr(QStringLiteral(" 12.5 m"), 7), 12.5);
    EXPECT_EQ(TextToDoubleOr(QStringLiteral("1,234"), 7), 1.0);
    EXPECT_EQ(TextToDoubleOr(QStringLiteral("-  3.5"), 7), -3.5);
    EXPECT_EQ(TextToDoubleOr(QStringLiteral("1e400"), 7), 7.0);  // beyond the double range
    EXPECT_EQ(TextToDoubleOr(QStringLiteral("-9e999"), 7), 7.0);
    EXPECT_EQ(TextToDoubleOr(QStringLiteral("1e-400"), 7), 0.0);
    // Still inside the double range, so it is read like any number, and the value is exactly the
    // marker for a missing one.
    EXPECT_EQ(TextToDoubleOr(QStringLiteral("-1E+308"), 7), MissingValue);
    EXPECT_EQ(TextToDoubleOr(QStringLiteral("1 2\t3\n4"), 7), 1234.0);
    EXPECT_EQ(TextToDoubleOr(QStringLiteral("12\r3"), 7), 12.0);
    EXPECT_EQ(TextToDoubleOr(QStringLiteral("7\f8"), 7), 7.0);
    EXPECT_EQ(TextToDoubleOr(QStringLiteral("1\u30002"), 7), 1.0);
    EXPECT_EQ(TextToDoubleOr(QStringLiteral("\u300012\u3000"), 7), 12.0);

    struct Case {
        const char* text;
        int32_t asLong;
        int16_t asInt;
    };
    // The two defaults differ from each other and from the values in the table, so it is clear
    // when a default was used.
    const int32_t dl = 99;
    const int16_t di = 9;
    // Unlike the reader above, these take the whole text or nothing: "12abc" gives the default.
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. The range is tested after rounding:
    // "-32768.5" becomes -32768 and fits, while "32767.5" becomes 32768, which fits only the wider
    // type.
    const Case cases[] = {
        {"2.5", 2, 2},    {"3.5", 4, 4},   {"-2.5", -2, -2}, {"-3.5", -4, -4}, {"2.4999", 2, 2},
        {"0.5", 0, 0},    {"-0.4", 0, 0},  {" 12 ", 12, 12}, {"-  12", -12, -12}, {"1e3", 1000, 1000},
        {"", dl, di},     {"  ", dl, di},  {"abc", dl, di},  {"12abc", dl, di}, {"1,234", dl, di},
        {"32767", 32767, 32767},           {"32768", 32768, di},   {"-32768", -32768, -32768},
        {"-32768.5", -32768, -32768},      {"-32769", -32769, di}, {"32767.5", 32768, di},
        {"2147483647", 2147483647, di},    {"2147483648", dl, di}, {"2147483647.5", dl, di},
        {"-2147483648", std::numeric_limits<int32_t>::min(), di},  {"-2147483648.5", std::numeric_limits<int32_t>::min(), di},
        {"-2147483649", dl, di},           {"1e400", dl, di},      {"1e-400", 0, 0},
        {"-\f5", dl, di},                  {"1\u30002", dl, di},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextToLongOr(QString::fromUtf8(c.text), dl), c.asLong) << c.text;
        EXPECT_EQ(TextToIntOr(QString::fromUtf8(c.text), di), c.asInt) << c.text;
    }
}

TEST(TextToNumber, TrimTextOr)
{
    // Only the blanks at the ends go; the one inside stays.
    EXPECT_EQ(NumText8(TrimTextOr(QStringLiteral("  ab c "), QStringLiteral("x"))), "ab c");
    EXPECT_EQ(NumText8(TrimTextOr(QStringLiteral("   "), QStringLiteral("x"))), "x");
    EXPECT_EQ(NumText8(TrimTextOr(QString(), QStringLiteral("x"))), "x");
}

TEST(Tolerances, AreStrictAndKeepTheThreshold)
{
    // The magnitude is compared, so -5 is not taken as small, and a value exactly at the threshold
    // is kept.
    EXPECT_EQ(ZeroIfBelow(1E-8, 1E-8), 1E-8);
    EXPECT_EQ(ZeroIfBelow(-1E-8, 1E-8), -1E-8);
    EXPECT_EQ(ZeroIfBelow(9.99E-9, 1E-8), 0.0);
    EXPECT_EQ(ZeroIfBelow(-5, 1E-8), -5.0);
    EXPECT_FALSE(IsNearZero(0.5, 0.5));
    EXPECT_TRUE(IsNearZero(-0.49, 0.5));
    // 1.5, 1.0 and 0.5 are exact in binary, so the difference is exactly the tolerance, which does
    // not count as equal.
    EXPECT_FALSE(IsNearlyEqual(1.5, 1.0, 0.5));
    EXPECT_TRUE(IsNearlyEqual(1.25, 1.0, 0.5));
    EXPECT_FALSE(IsNearlyEqual(1.0, std::nan(""), 0.5));
}

// ---- Robustness over arbitrary texts ----

namespace {

// Joins up to eight pieces that are mostly harmless alone but give odd texts together, such as two
// exponents or a sign in the middle. The list also has a null character and half of a surrogate
// pair, which a QString can hold although they are not ordinary text. A count of zero gives the
// empty text.
QString NumberTextSample(std::mt19937& rng)
{
    static const QString pieces[] = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("12345"),
        QStringLiteral("."), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("e"),
        QStringLiteral("E"), QStringLiteral("d"), QStringLiteral(" "), QStringLiteral("\t"),
        QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral(","), QStringLiteral("e308"),
        QStringLiteral("e-330"), QStringLiteral("e99999999999999999999"), QStringLiteral("e-99999999999999999999"),
        QStringLiteral("00000000000000000000000000"), QStringLiteral("99999999999999999999999"),
        QStringLiteral("１"), QStringLiteral("　"), QStringLiteral("値"), QStringLiteral("\u2212"),
        QStringLiteral("abc"), QStringLiteral("inf"), QStringLiteral("NaN"), QString(QChar(0)),
        QString(QChar(0xD800)), QStringLiteral("\U0001F600"), QStringLiteral("0x1F"),
    };
    std::uniform_int_distribution<int> count(0, 8);
    // The distribution includes both ends, hence the last index and not the size.
    std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
    QString t;
    for (int n = count(rng); n > 0; --n)
        t += pieces[pick(rng)];
    return t;
}

// Changes a nearly good number in three small steps, which reaches the borders between valid and
// refused more often than joined pieces do. The text is taken by value, so the caller's seed stays
// as it was.
QString MutatedNumberText(std::mt19937& rng, QString t)
{
    static const char16_t alphabet[] = u"0123456789.-+eE ,\t\r\n";
    std::uniform_int_distribution<int> op(0, 3);
    // The size of the literal includes its closing zero and the upper end is included, so the last
    // character, the line feed, is at size - 2.
    std::uniform_int_distribution<int> ch(0, int(std::size(alphabet)) - 2);
    for (int k = 0; k < 3; ++k) {
        // An empty text has no last index, and a distribution from 0 to -1 would be undefined.
        const qsizetype at = t.isEmpty() ? 0 : std::uniform_int_distribution<qsizetype>(0, t.size() - 1)(rng);
        switch (op(rng)) {
        case 0: t.insert(at, QChar(alphabet[ch(rng)])); break;
        // Deletions can empty the text, so this step and the next leave an empty one alone.
        case 1: if (!t.isEmpty()) t.remove(at, 1); break;
        case 2: if (!t.isEmpty()) t[at] = QChar(alphabet[ch(rng)]); break;
        default: t.insert(at, QChar(char16_t(std::uniform_int_distribution<int>(1, 0xFFFF)(rng)))); break;
        }
    }
    return t;
}

} // namespace

TEST(NumberTextRobustness, ArbitraryTextsGiveCodesInRangeAndFiniteValues)
{
    std::mt19937 rng(1101);
    const QString seeds[] = {QStringLiteral("-12.500"), QStringLiteral(" 1.5e+10 "), QStringLiteral("- 0.001"),
                             QStringLiteral("99999.99"), QStringLiteral("1.7976931348623157e308")};
    const double big = std::numeric_limits<double>::max();
    for (int n = 0; n < 6000; ++n) {
        // Even rounds join pieces, odd ones alter a seed. As 5 is odd, the odd rounds still pass
        // through all five seeds.
        const QString text = n % 2 == 0 ? NumberTextSample(rng) : MutatedNumberText(rng, seeds[n % 5]);
        SCOPED_TRACE(NumText8(text));

        const int16_t check = CheckNumericText(text, -1000, 1000, 3, 2);
        ASSERT_GE(check, 0);
        ASSERT_LE(check, 3);
        QString cut = text;
        const int16_t normal = NormalizeNumericText(cut, -1000, 1000, 3, 2);
        ASSERT_GE(normal, 0);
        // This function has one code more than the plain check, for a text whose decimals were
        // cut.
        ASSERT_LE(normal, 4);
        // Both read the text alike; only the surplus decimals differ.
        if (check == CheckBadPrecision) {
            // The surplus was either in the decimals, which can be cut, or in the integer digits,
            // which cannot: "1234.567" stays refused.
            ASSERT_TRUE(normal == CheckBadPrecision || normal == CheckCut);
        } else {
            ASSERT_EQ(normal, check);
        }
        // A refused text must come back empty, so that a bad entry cannot be read later as a
        // value.
        ASSERT_TRUE(normal == CheckValid || normal == CheckCut || cut.isEmpty());
        if (!cut.isEmpty()) {
            // What is left is a number again, and passes the same check.
            ASSERT_TRUE(LocaleNumber::IsNumeric(cut));
            QString again = cut;
            ASSERT_EQ(NormalizeNumericText(again, -1000, 1000, 3, 2), CheckValid);
            // The values are compared and not the texts, because a second pass may still drop
            // zeros that the first cut left at the end.
            ASSERT_EQ(LocaleNumber::ToDouble(again), LocaleNumber::ToDouble(cut));
        }

        // Cleaned without limits, the text is either a number or refused; the
        // conversions then agree with the value the checks tested.
        QString clean = text;
        // The range spans all finite doubles and both digit counts are the largest int16_t, so
        // neither limit can apply and only two results remain.
        const int16_t wide = NormalizeNumericText(clean, -big, big, 32767, 32767);
        ASSERT_TRUE(wide == CheckValid || wide == CheckNotValid);
        const double asDouble = TextToDoubleOr(text, 0.25);
        const int32_t asLong = TextToLongOr(text, 77);
        const int16_t asInt = TextToIntOr(text, 7);
        ASSERT_TRUE(std::isfinite(asDouble));
        // A blank text is valid but holds no number, so there would be no value to compare.
        if (wide == CheckValid && !clean.isEmpty()) {
            const double x = *LocaleNumber::ToDouble(clean);
            // The checks take carriage returns out anywhere; the reading stops at
            // one, so a pasted cell is cleaned before it is read.
            ASSERT_EQ(TextToDoubleOr(clean, 0.25), x);
            if (!text.contains(QLatin1Char('\r'))) {
                ASSERT_EQ(asDouble, x);
            }
            // Rounds halves to even in the default rounding mode, as the integer conversions do.
            const double r = std::nearbyint(x);
            // Tested as double before the cast below, since casting a value outside the target's
            // range is undefined.
            const bool fitsLong = r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max();
            const bool fitsInt = r >= std::numeric_limits<int16_t>::min() && r <= std::numeric_limits<int16_t>::max();
            // Holds for texts with carriage returns too; only the reading as double is excused
            // from that above.
            ASSERT_EQ(asLong, fitsLong ? int32_t(r) : 77);
            ASSERT_EQ(asInt, fitsInt ? int16_t(r) : 7);
        } else if (wide == CheckNotValid) {
            // Only the whole-number readers are checked here: TextToDoubleOr may still return the
            // number at the start of a refused text.
            ASSERT_EQ(asLong, 77);
            ASSERT_EQ(asInt, 7);
        }

        const std::optional<double> v = LocaleNumber::ToDouble(text);
        if (v) {
            ASSERT_TRUE(std::isfinite(*v));
            // Whatever the strict reader accepts, the lenient one must read to the same value;
            // they may differ only on texts the strict one refuses.
            ASSERT_EQ(LocaleNumber::LeadingNumber(text), v); // the leading-number rule reads it alike
        }
        const std::optional<double> lead = LocaleNumber::LeadingNumber(text);
        // No value is allowed here, as it reports a number too large for a double; infinity or NaN
        // is not.
        ASSERT_TRUE(!lead || std::isfinite(*lead));
    }
}
