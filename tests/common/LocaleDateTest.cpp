/*
 * Checks how Japanese date and time texts are read into serial day numbers and written back. Whole
 * days count from 1899/12/30 as day 0 and the fraction is the time of day. Reading is tested with
 * accepted and refused texts, and writing with fixed examples and with random dates that have to
 * survive the way out and back.
 */
#include "common/LocaleDate.h"
#include "common/OleDate.h"
#include "common/Values.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The call to value() throws when the parts form no date, so a mistyped expectation fails loudly.
double LocaleDateAt(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return OleDate::FromParts(year, month, day, hour, minute, second).value();
}

} // namespace

TEST(LocaleDateTest, AcceptedTexts)
{
    struct Row {
        const char* text;
        double expected;
    };
    // Two-digit years split at 30: 29 is 2029 and 30 is 1930. A time alone falls on day 0, so
    // 12:30 is 0.5 + 30/1440. Before day 0 the fraction still counts the time forward, so 06:00 on
    // day -1 is -1.25. Year 100 begins at the value NoDate. H30 is 1988 + 30 = 2018, and the
    // Heisei era has no upper end here, so H31/5/1 is read too.
    const Row rows[] = {
        {"2023/4/1", LocaleDateAt(2023, 4, 1)},
        {"2023/04/01", LocaleDateAt(2023, 4, 1)},
        {" 2023/4/1 ", LocaleDateAt(2023, 4, 1)},
        {"2023年4月1日", LocaleDateAt(2023, 4, 1)},
        {"2023/4月1日", LocaleDateAt(2023, 4, 1)},
        {"2023年4/1", LocaleDateAt(2023, 4, 1)},
        {"2023/4/1日", LocaleDateAt(2023, 4, 1)},
        {"2023年4月1", LocaleDateAt(2023, 4, 1)},
        {"2023/4/1 12:30", LocaleDateAt(2023, 4, 1, 12, 30)},
        {"2023/4/1   9:05:30", LocaleDateAt(2023, 4, 1, 9, 5, 30)},
        {"29/1/1", LocaleDateAt(2029, 1, 1)},
        {"30/1/1", LocaleDateAt(1930, 1, 1)},
        {"00/1/1", LocaleDateAt(2000, 1, 1)},
        {"0100/01/01", NoDate},
        {"100/1/1", NoDate},
        {"9999/12/31 23:59:59", LocaleDateAt(9999, 12, 31, 23, 59, 59)},
        {"1899/12/29 06:00", -1.25},
        {"2024/2/29", LocaleDateAt(2024, 2, 29)},
        {"12:30", 0.5 + 30.0 / 1440.0},
        {"0:00:00", 0.0},
        {"H30/4/1", LocaleDateAt(2018, 4, 1)},
        {"h30/4/1", LocaleDateAt(2018, 4, 1)},
        {"H30年4月1日", LocaleDateAt(2018, 4, 1)},
        {"平成30年4月1日 12:00", LocaleDateAt(2018, 4, 1, 12)},
        {"H1/1/8", LocaleDateAt(1989, 1, 8)},
        {"H31/4/30", LocaleDateAt(2019, 4, 30)},
        {"H31/5/1", LocaleDateAt(2019, 5, 1)},
        {"S64/1/7", LocaleDateAt(1989, 1, 7)},
        {"昭和1年12月25日", LocaleDateAt(1926, 12, 25)},
        {"T15/12/24", LocaleDateAt(1926, 12, 24)},
        {"大正1年7月30日", LocaleDateAt(1912, 7, 30)},
        {"M45/7/29", LocaleDateAt(1912, 7, 29)},
        {"明治1年1月1日", LocaleDateAt(1868, 1, 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const auto date = LocaleDate::ToDate(QString::fromUtf8(row.text));
        ASSERT_TRUE(date.has_value());
        EXPECT_DOUBLE_EQ(*date, row.expected);
    }
}

TEST(LocaleDateTest, RejectedTexts)
{
    // An era date must lie within its era: H1/1/7 is one day too early and S64/1/8 one day too
    // late. A full era name needs the kanji separators, so "平成30/4/1" fails where "H30/4/1"
    // passes. The long s in "ſ30/4/1" becomes S in Unicode upper case and still must not count as
    // Showa. Full-width digits and tabs are refused.
    const char* rows[] = {
        "", "   ", "abc", "2023", "2023/4", "4/1", "2023/13/1", "2023/0/1", "2023/4/31", "2023/2/29", "2023/4/0",
        "99/4/1/1", "10000/1/1", "099/1/1", "0000/1/1", "2023//4/1", "2023/4/1/", "2023/4/1 24:00", "2023/4/1 12:60",
        "2023/4/1 12:30:60", "2023/4/1 12", "2023/4/1 12:", "2023/4/1 12:30:", "2023/4/1 1:2:3:4", "12:30 2023/4/1",
        "2023/4/1 12:30 1", "2023/4/1\t12:30", "２０２３/4/1", "2023／4／1", "+2023/4/1", "-1/1/1", "2023.4.1",
        "2023/004/01", "2023/4/001", "R5/4/1", "令和5年4月1日", "H0/1/1", "H1/1/7", "S64/1/8", "T1/7/29", "M45/7/30",
        "平成30/4/1", "H/4/1", "H123/4/1", "X30/4/1", "ſ30/4/1", "2023年4月1日日",
    };
    for (const char* text : rows) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(LocaleDate::IsDate(QString::fromUtf8(text)));
    }
}

TEST(LocaleDateTest, StandardDateTextReadsBack)
{
    EXPECT_EQ(LocaleDate::StandardDateText(LocaleDateAt(2023, 4, 1)), QStringLiteral("2023/04/01"));
    // The time is added only when there is one, and its hour has no leading zero.
    EXPECT_EQ(LocaleDate::StandardDateText(LocaleDateAt(2023, 4, 1, 9, 5, 30)), QStringLiteral("2023/04/01 9:05:30"));
    EXPECT_EQ(LocaleDate::StandardDateText(NoDate), QStringLiteral("0100/01/01"));
    EXPECT_EQ(LocaleDate::StandardDateText(0.5), QStringLiteral("1899/12/30 12:00:00"));
    EXPECT_TRUE(LocaleDate::StandardDateText(MissingValue).isEmpty());

    // The fixed seed repeats the same dates from run to run, so a failure can be reproduced.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> year(100, 9999), month(1, 12), day(1, 31), hour(0, 23), sixty(0, 59);
    for (int i = 0; i < 3000; ++i) {
        const int y = year(rng), m = month(rng);
        // The day is cut to the length of the month, so 31 drawn for April becomes 30.
        const int d = std::min(day(rng), OleDate::DaysInMonth(y, m));
        // Every third date has no time, so both forms of the text are covered.
        const double date = i % 3 == 0 ? LocaleDateAt(y, m, d) : LocaleDateAt(y, m, d, hour(rng), sixty(rng), sixty(rng));
        const QString text = LocaleDate::StandardDateText(date);
        // The comparison is exact, and a text that could not be read would fail it too.
        ASSERT_EQ(LocaleDate::ToDate(text), date) << text.toStdString();
    }
}

TEST(LocaleDateTest, PatternLetters)
{
    const double date = LocaleDateAt(2018, 4, 1, 9, 5, 30);
    struct Row {
        const char* pattern;
        const char* expected;
    };
    // "mm" is the month unless it follows "hh", where it is the minutes: "mm hh mm" gives 04 09
    // 05. "nn" is the minutes. Single y, m, d, h, n and s and capital letters stay as they are,
    // while a single g or e is replaced.
    const Row rows[] = {
        {"yyyy/mm/dd", "2018/04/01"},
        {"yyyy/mm/dd hh:mm", "2018/04/01 09:05"},
        {"hh:mm:ss", "09:05:30"},
        {"hhmm", "0905"},
        {"mm hh mm", "04 09 05"},
        {"yyyymmddhhnnss", "20180401090530"},
        {"g ggg e ee", "H 平成 30 30"},
        {"gggee年", "平成30年"},
        {"yy m d h n s y", "yy m d h n s y"},
        {"YYYY-MM-DD", "YYYY-MM-DD"},
        {"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pattern);
        EXPECT_EQ(LocaleDate::Format(date, QString::fromUtf8(row.pattern)), QString::fromUtf8(row.expected));
    }
    // The era year has no leading zero with "e"; a time half a second before
    // midnight is written as the next day.
    EXPECT_EQ(LocaleDate::Format(LocaleDateAt(1989, 1, 8), QStringLiteral("e ee")), QStringLiteral("1 01"));
    EXPECT_EQ(LocaleDate::Format(LocaleDateAt(2023, 4, 1) - 0.5 / 86400.0, QStringLiteral("yyyy/mm/dd hh:nn:ss")),
              QStringLiteral("2023/04/01 00:00:00"));
    // 59.6 seconds round up to 60, and the carry runs through minute, hour, day and month to April
    // 1.
    EXPECT_EQ(LocaleDate::Format(LocaleDateAt(2023, 3, 31, 23, 59, 59) + 0.6 / 86400.0,
                                 QStringLiteral("yyyy/mm/dd hh:nn:ss")),
              QStringLiteral("2023/04/01 00:00:00"));
    EXPECT_EQ(LocaleDate::Format(NoDate, QStringLiteral("yyyy/mm/dd")), QStringLiteral("0100/01/01"));
    EXPECT_TRUE(LocaleDate::Format(MissingValue, QStringLiteral("yyyy")).isEmpty());
}
