/*
 * Pins the conversions between dates and text: numbered formats with Japanese eras, reading of
 * typed dates, checks that answer 0 for accepted and 1 for refused, and comparison at a survey
 * interval. Most tests are tables of literal cases; the last one feeds random and mutated texts to
 * the readers and checks only what must hold for any input. The current date format is a global,
 * so the test that changes it restores it through a scope object. Readers return the caller's
 * default on failure, and the tables pass one that no valid row gives.
 */
#include "common/LocaleDate.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

double DateTextAt(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    // value() throws when the parts are not a real date, so a mistyped row fails the test instead
    // of comparing against rubbish.
    return OleDate::FromParts(year, month, day, hour, minute, second).value();
}

// Restores the site's date format after a test that changes it.
class DateFormatScope {
public:
    // The old format is saved in the initializer, before the body overwrites it; the other way
    // round it would be lost.
    explicit DateFormatScope(int16_t format)
        : saved_(CurrentDateFormat)
    {
        CurrentDateFormat = format;
    }
    // Runs on every way out of the test, including a failed ASSERT, so later tests see the old
    // format.
    ~DateFormatScope() { CurrentDateFormat = saved_; }

private:
    int16_t saved_;
};

// One expected result per line of the format table. Kinds that write the same text share a row,
// and each is tried with two dates in the zero-filled and the blank-filled form.
struct KindRow {
    std::vector<int16_t> kinds;
    const char* heisei;
    const char* reiwa;
    const char* heiseiSpaced;
    const char* reiwaSpaced;
};

} // namespace

TEST(DateTextTest, EveryKindOfTheFormatTable)
{
    // 2018 is Heisei 30 and 2023 is Reiwa 5. The one-digit era year shows the padding: R05 in the
    // plain form, R 5 in the spaced one.
    const double heisei = DateTextAt(2018, 4, 1, 9, 5, 30);
    const double reiwa = DateTextAt(2023, 4, 1, 9, 5, 30);
    // The spaced form pads year, month and day with blanks but keeps zeros in times, as in kind
    // 200. Kind 400 exists only in the plain form. The last row lists numbers without a format,
    // which give an empty text.
    const KindRow rows[] = {
        {{1}, "2018/04/01", "2023/04/01", "2018/ 4/ 1", "2023/ 4/ 1"},
        {{2}, "2018年04月01日", "2023年04月01日", "2018年 4月 1日", "2023年 4月 1日"},
        {{3}, "H30/04/01", "R05/04/01", "H30/ 4/ 1", "R 5/ 4/ 1"},
        {{4}, "平成30年04月01日", "令和05年04月01日", "平成30年 4月 1日", "令和 5年 4月 1日"},
        {{11}, "2018/04", "2023/04", "2018/ 4", "2023/ 4"},
        {{12}, "2018年04月", "2023年04月", "2018年 4月", "2023年 4月"},
        {{13}, "H30/04", "R05/04", "H30/ 4", "R 5/ 4"},
        {{14}, "平成30年04月", "令和05年04月", "平成30年 4月", "令和 5年 4月"},
        {{21, 23}, "04/01", "04/01", " 4/ 1", " 4/ 1"},
        {{22, 24}, "04月01日", "04月01日", " 4月 1日", " 4月 1日"},
        {{31}, "2018", "2023", "2018", "2023"},
        {{32}, "2018年", "2023年", "2018年", "2023年"},
        {{33}, "H30", "R05", "H30", "R 5"},
        {{34}, "平成30年", "令和05年", "平成30年", "令和 5年"},
        {{41, 43}, "04", "04", " 4", " 4"},
        {{42, 44}, "04月", "04月", " 4月", " 4月"},
        {{51, 53}, "01", "01", " 1", " 1"},
        {{52, 54}, "01日", "01日", " 1日", " 1日"},
        {{60}, "09:05:30", "09:05:30", "09:05:30", "09:05:30"},
        {{70}, "09:05", "09:05", "09:05", "09:05"},
        {{80}, "09", "09", "09", "09"},
        {{90}, "05", "05", "05", "05"},
        {{100}, "30", "30", "30", "30"},
        {{200}, "2018/04/01 09:05:30", "2023/04/01 09:05:30", "2018/ 4/ 1 09:05:30", "2023/ 4/ 1 09:05:30"},
        {{400}, "2018/04/01 09:05", "2023/04/01 09:05", "", ""},
        {{0, 5, 10, 15, 20, 25, 35, 55, 61, 99, 101, 300, 401, -1}, "", "", "", ""},
    };
    for (const KindRow& row : rows) {
        for (const int16_t kind : row.kinds) {
            SCOPED_TRACE(kind);
            // The second argument is the value that stands for no date; neither sample equals it,
            // so a text is written.
            EXPECT_EQ(TypeModule::FormatDateOrBlank(heisei, NoDate, kind), QString::fromUtf8(row.heisei));
            EXPECT_EQ(TypeModule::FormatDateOrBlank(reiwa, NoDate, kind), QString::fromUtf8(row.reiwa));
            EXPECT_EQ(TypeModule::FormatDateSpacedOrBlank(heisei, NoDate, kind), QString::fromUtf8(row.heiseiSpaced));
            EXPECT_EQ(TypeModule::FormatDateSpacedOrBlank(reiwa, NoDate, kind), QString::fromUtf8(row.reiwaSpaced));
        }
    }
}

TEST(DateTextTest, EraChangesOnTheirFirstDay)
{
    struct Row {
        double date;
        int16_t kind;
        const char* plain;
        const char* spaced;
    };
    // The era follows the full date even when only the month or year is written: kind 33 gives H31
    // for 2019/04/30 and R01 for 2019/05/01. The last second of April still belongs to the old
    // era. The older changes, in 1989, 1926 and 1912, are tested on the first day and the day
    // before.
    const Row rows[] = {
        {DateTextAt(2019, 4, 30), 3, "H31/04/30", "H31/ 4/30"},
        {DateTextAt(2019, 4, 30, 23, 59, 59), 3, "H31/04/30", "H31/ 4/30"},
        {DateTextAt(2019, 5, 1), 3, "R01/05/01", "R 1/ 5/ 1"},
        {DateTextAt(2019, 4, 30), 4, "平成31年04月30日", "平成31年 4月30日"},
        {DateTextAt(2019, 5, 1), 4, "令和01年05月01日", "令和 1年 5月 1日"},
        {DateTextAt(2019, 4, 30), 13, "H31/04", "H31/ 4"},
        {DateTextAt(2019, 5, 1), 13, "R01/05", "R 1/ 5"},
        {DateTextAt(2019, 4, 30), 14, "平成31年04月", "平成31年 4月"},
        {DateTextAt(2019, 5, 1), 14, "令和01年05月", "令和 1年 5月"},
        {DateTextAt(2019, 4, 30), 33, "H31", "H31"},
        {DateTextAt(2019, 5, 1), 33, "R01", "R 1"},
        {DateTextAt(2019, 4, 30), 34, "平成31年", "平成31年"},
        {DateTextAt(2019, 5, 1), 34, "令和01年", "令和 1年"},
        {DateTextAt(2019, 5, 1), 1, "2019/05/01", "2019/ 5/ 1"},
        {DateTextAt(1989, 1, 8), 3, "H01/01/08", "H 1/ 1/ 8"},
        {DateTextAt(1989, 1, 7), 3, "S64/01/07", "S64/ 1/ 7"},
        {DateTextAt(1926, 12, 25), 4, "昭和01年12月25日", "昭和 1年12月25日"},
        {DateTextAt(1926, 12, 24), 3, "T15/12/24", "T15/12/24"},
        {DateTextAt(1912, 7, 30), 3, "T01/07/30", "T 1/ 7/30"},
        {DateTextAt(1912, 7, 29), 4, "明治45年07月29日", "明治45年 7月29日"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.plain);
        EXPECT_EQ(TypeModule::FormatDateOrBlank(row.date, NoDate, row.kind), QString::fromUtf8(row.plain));
        EXPECT_EQ(TypeModule::FormatDateSpacedOrBlank(row.date, NoDate, row.kind), QString::fromUtf8(row.spaced));
    }
}

TEST(DateTextTest, MarkerAndUnwritableDatesGiveTheEmptyText)
{
    // A real date used as the marker shows that the comparison is with the passed value and not
    // with a fixed constant.
    const double marker = DateTextAt(2023, 4, 1);
    // The range takes in numbers without a format as well, so the empty result does not depend on
    // the kind.
    for (int16_t kind = -1; kind <= 400; ++kind) {
        EXPECT_TRUE(TypeModule::FormatDateOrBlank(NoDate, NoDate, kind).isEmpty());
        EXPECT_TRUE(TypeModule::FormatDateReiwa(NoDate, NoDate, kind).isEmpty());
        EXPECT_TRUE(TypeModule::FormatDateSpacedOrBlank(NoDate, NoDate, kind).isEmpty());
        EXPECT_TRUE(TypeModule::FormatDateSpacedReiwa(NoDate, NoDate, kind).isEmpty());
        EXPECT_TRUE(TypeModule::FormatDateOrBlank(marker, marker, kind).isEmpty());
        EXPECT_TRUE(TypeModule::FormatDateSpacedOrBlank(marker, marker, kind).isEmpty());
        // Values that cannot be written as a date give an empty text and no error: 3000000 is past
        // 9999/12/31, which is day 2958465.
        for (const double bad : {MissingValue, std::nan(""), 1E+300, 3000000.0})
            EXPECT_TRUE(TypeModule::FormatDateOrBlank(bad, NoDate, kind).isEmpty());
    }
    // The marker is whatever the caller passes: the absent date itself is a day.
    EXPECT_EQ(TypeModule::FormatDateOrBlank(NoDate, MissingValue, 1), QStringLiteral("0100/01/01"));
}

TEST(DateTextTest, YearTabCells)
{
    const double reiwa = DateTextAt(2023, 4, 1);
    const double heisei = DateTextAt(2018, 4, 1);
    const QString md = QStringLiteral("mm/dd");
    // The year goes into the first cell and the date in the given pattern into the second, with a
    // tab between them. The last argument decides whether another tab ends the text. Kinds 3 and 4
    // both write the short era form.
    EXPECT_EQ(TypeModule::FormatYearTabCells(3, reiwa, md, true), QStringLiteral("R05\t04/01\t"));
    EXPECT_EQ(TypeModule::FormatYearTabCells(4, reiwa, md, true), QStringLiteral("R05\t04/01\t"));
    EXPECT_EQ(TypeModule::FormatYearTabCells(3, heisei, md, true), QStringLiteral("H30\t04/01\t"));
    EXPECT_EQ(TypeModule::FormatYearTabCells(4, heisei, md, false), QStringLiteral("H30\t04/01"));
    EXPECT_EQ(TypeModule::FormatYearTabCells(1, reiwa, md, true), QStringLiteral("2023\t04/01\t"));
    EXPECT_EQ(TypeModule::FormatYearTabCells(2, heisei, QStringLiteral("mm月dd日"), false),
              QString::fromUtf8("2018\t04月01日"));
    EXPECT_EQ(TypeModule::FormatYearTabCells(3, DateTextAt(2019, 5, 1), md, false), QStringLiteral("R01\t05/01"));
    // An unknown kind gives nothing at all, not even the tabs, so the row would be two cells
    // short.
    EXPECT_TRUE(TypeModule::FormatYearTabCells(5, reiwa, md, true).isEmpty());
    EXPECT_TRUE(TypeModule::FormatYearTabCells(3, MissingValue, md, true).isEmpty());
}

TEST(DateTextTest, SurveyDateTimeFollowsTheInterval)
{
    const double date = DateTextAt(2023, 4, 1, 9, 5, 30);
    // The date part follows the global format, which is fixed here so that the expected texts do
    // not depend on the site's setting.
    DateFormatScope scope(1);
    EXPECT_EQ(TypeModule::FormatSurveyDateTime(DateTextAt(2023, 4, 1, 9, 5), 1), QStringLiteral("2023/04/01 09:05"));
    // The same date at each interval: 0 writes the date only, 2 adds hours and minutes, 3 adds
    // seconds. Interval 1 writes minutes as well, as the line above shows, and other numbers give
    // an empty text.
    EXPECT_EQ(TypeModule::FormatSurveyDateTime(date, 0), QStringLiteral("2023/04/01"));
    EXPECT_EQ(TypeModule::FormatSurveyDateTime(date, 2), QStringLiteral("2023/04/01 09:05"));
    EXPECT_EQ(TypeModule::FormatSurveyDateTime(date, 3), QStringLiteral("2023/04/01 09:05:30"));
    EXPECT_TRUE(TypeModule::FormatSurveyDateTime(date, 4).isEmpty());
    EXPECT_TRUE(TypeModule::FormatSurveyDateTime(date, -1).isEmpty());
    // The no-date marker: an empty date, then the blank and its time of day.
    EXPECT_TRUE(TypeModule::FormatSurveyDateTime(NoDate, 0).isEmpty());
    EXPECT_EQ(TypeModule::FormatSurveyDateTime(NoDate, 1), QStringLiteral(" 00:00"));
    EXPECT_EQ(TypeModule::FormatSurveyDateTime(NoDate, 2), QStringLiteral(" 00:00"));
    EXPECT_EQ(TypeModule::FormatSurveyDateTime(NoDate, 3), QStringLiteral(" 00:00:00"));
    EXPECT_TRUE(TypeModule::FormatSurveyDateTime(NoDate, 4).isEmpty());
    // Set directly, because the scope above still restores the format from before the test. Only
    // the date part changes; the time keeps its form.
    CurrentDateFormat = 4;
    EXPECT_EQ(TypeModule::FormatSurveyDateTime(date, 3), QString::fromUtf8("令和05年04月01日 09:05:30"));
}

TEST(DateTextTest, TextToDateOr)
{
    // Has a fraction and matches no valid row, so a refused text cannot be mistaken for a date
    // that was read.
    const double def = 12345.5;
    struct Row {
        const char* text;
        double expected;
    };
    // A time may be written without separators: 12 is an hour, 1230 hour and minute, 123045 adds
    // seconds, but three digits such as 930 are refused. Two-digit years are completed, 23 to 2023
    // and 99 to 1999. With the day 0100/01/01 only the time of day is returned: 12:30 gives 0.5 +
    // 30/1440, about 0.5208.
    const Row rows[] = {
        {"2023.4.1 12", DateTextAt(2023, 4, 1, 12)},
        {"2023-04-01 9", DateTextAt(2023, 4, 1, 9)},
        {"2023_04_01 1230", DateTextAt(2023, 4, 1, 12, 30)},
        {"2023/4/1 123045", DateTextAt(2023, 4, 1, 12, 30, 45)},
        {"2023/4/1 12：30", DateTextAt(2023, 4, 1, 12, 30)},
        {"2023/4/1 12.30.15", DateTextAt(2023, 4, 1, 12, 30, 15)},
        {"  2023/4/1  ", DateTextAt(2023, 4, 1)},
        {"2023/4/1  12", DateTextAt(2023, 4, 1, 12)},
        {"r5/4/1", DateTextAt(2023, 4, 1)},
        {"R05/04/01", DateTextAt(2023, 4, 1)},
        {"令5/4/1", DateTextAt(2023, 4, 1)},
        {"R5年4月1日", DateTextAt(2023, 4, 1)},
        {"令和5年4月1日 1230", DateTextAt(2023, 4, 1, 12, 30)},
        {"令和01年05月01日", DateTextAt(2019, 5, 1)},
        {"H30/4/1", DateTextAt(2018, 4, 1)},
        {"平成30年04月01日 09:05:30", DateTextAt(2018, 4, 1, 9, 5, 30)},
        {"23/4/1", DateTextAt(2023, 4, 1)},
        {"99/4/1", DateTextAt(1999, 4, 1)},
        {"0100/01/01 12:30", 0.5 + 30.0 / 1440.0},
        {"2023/4/1 930", def},
        {"2023/2/30", def},
        {"2023/4/1 25:00", def},
        {"0100/01/01 25:00", def},
        {"abc", def},
        {"", def},
        {"   ", def},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Times are fractions of a day and may differ in the last bits depending on how they were
        // added up, hence the tolerant comparison.
        EXPECT_DOUBLE_EQ(TypeModule::TextToDateOr(QString::fromUtf8(row.text), def), row.expected);
    }
}

TEST(DateTextTest, CheckDateTimeText)
{
    struct Row {
        const char* text;
        int16_t expected;
    };
    // Blank text passes, so a caller that needs a date must test for that itself. Dates must lie
    // from 1900/1/1 to 2100/12/31 0:00:00; one second later is refused. The check does not accept
    // the same texts as TextToDateOr: an hour of one digit or a full-width colon is refused here
    // but read there.
    const Row rows[] = {
        {"", 0},
        {"   ", 0},
        {"2023/4/1", 0},
        {"2023.4.1 12", 0},
        {"2023-4-1 12-30", 0},
        {"2023/4/1 1230", 0},
        {"R5/4/1", 0},
        {"令和5年4月1日 1230", 0},
        {"H30/4/1 12:00:00", 0},
        {"1900/1/1", 0},
        {"2100/12/31", 0},
        {"2023/4/1 9", 1},
        {"2023/4/1 12：30", 1},
        {"1899/12/31", 1},
        {"2100/12/31 0:00:01", 1},
        {"2101/1/1", 1},
        {"2023/2/29", 1},
        {"2023/4/1 24", 1},
        {"abc", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(TypeModule::CheckDateTimeText(QString::fromUtf8(row.text)), row.expected);
    }
}

TEST(DateTextTest, CheckTimeText)
{
    struct Row {
        const char* text;
        int16_t expected;
    };
    // Blank passes here too. Digits without a colon are split into hour and minute, so 1230 is
    // valid and 2500 fails on hour 25. 24:00 is not a time of day, and a text holding a date is
    // refused even though it could be read.
    const Row rows[] = {
        {"12.30", 0}, {"12-30", 0}, {"12：30", 0}, {"12_30", 0},    {"1230", 0},   {"9", 0},
        {"", 0},      {"23:59:59", 0}, {"0", 0},   {"2500", 1},     {"12:60", 1},  {"24:00", 1},
        {"abc", 1},   {"12 30", 1}, {"2023/4/1", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(TypeModule::CheckTimeText(QString::fromUtf8(row.text)), row.expected);
    }
}

TEST(DateTextTest, EraTextToDateOrRewritesTheCell)
{
    // Negative, while accepted dates start at 2 for 1900/1/1, so it cannot be confused with a
    // result.
    const double def = -7.0;
    struct Row {
        const char* text;
        double expected;
        const char* textAfter;
    };
    // A Reiwa year is replaced in the caller's text by the western year, 2018 + 5 = 2023, and the
    // text is trimmed. Heisei and western dates are read but left as typed, blanks included. A
    // refused text can change too: xyz comes back in capitals. Dots are not accepted as separators
    // here, unlike in TextToDateOr.
    const Row rows[] = {
        {"R5/4/1", DateTextAt(2023, 4, 1), "2023/4/1"},
        {" r5/4/1 ", DateTextAt(2023, 4, 1), "2023/4/1"},
        {"令和5年4月1日", DateTextAt(2023, 4, 1), "2023年4月1日"},
        {"R5年4月1日 12:00", DateTextAt(2023, 4, 1, 12), "2023/4月1日 12:00"},
        {"h30/4/1", DateTextAt(2018, 4, 1), "h30/4/1"},
        {" 2023/4/1 ", DateTextAt(2023, 4, 1), " 2023/4/1 "},
        {"1899/12/31", def, "1899/12/31"},
        {"2101/1/1", def, "2101/1/1"},
        {"2023.4.1", def, "2023.4.1"},
        {"xyz", def, "XYZ"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // A fresh copy for each row, since the call writes to its argument.
        QString text = QString::fromUtf8(row.text);
        EXPECT_DOUBLE_EQ(TypeModule::EraTextToDateOr(text, def), row.expected);
        EXPECT_EQ(text, QString::fromUtf8(row.textAfter));
    }
}

TEST(DateTextTest, SplitEraYear)
{
    QString year;
    QString rest;
    // The year mark stays with the year, whereas a slash, as in R5/4/1 below, belongs to neither
    // part.
    TypeModule::SplitEraYear(QString::fromUtf8("令和5年4月1日"), year, rest);
    EXPECT_EQ(year, QString::fromUtf8("令和5年"));
    EXPECT_EQ(rest, QString::fromUtf8("4月1日"));
    TypeModule::SplitEraYear(QStringLiteral("R5/4/1"), year, rest);
    EXPECT_EQ(year, QStringLiteral("R5"));
    EXPECT_EQ(rest, QStringLiteral("4/1"));
    // Without a separator both outputs are cleared; they still held R5 and 4/1 from the call
    // before.
    TypeModule::SplitEraYear(QStringLiteral("R5"), year, rest);
    EXPECT_TRUE(year.isEmpty());
    EXPECT_TRUE(rest.isEmpty());
}

TEST(DateTextTest, SameDateAtTheIntervalsPrecision)
{
    const double noon = DateTextAt(2023, 4, 1, 12);
    // 0.3 seconds past noon, the kind of difference that rounding to whole seconds removes.
    const double noonAndABit = noon + 0.3 / 86400.0;
    EXPECT_TRUE(TypeModule::IsSameDate(noon, noonAndABit, IntervalMinute));
    EXPECT_TRUE(TypeModule::IsSameDate(noon, noonAndABit, IntervalHour));
    // At the day interval the two values must be equal, so even a fraction of a second makes them
    // different dates.
    EXPECT_FALSE(TypeModule::IsSameDate(noon, noonAndABit, IntervalDay));
    EXPECT_TRUE(TypeModule::IsSameDate(noon, noon, IntervalDay));
    EXPECT_FALSE(TypeModule::IsSameDate(noon, DateTextAt(2023, 4, 1, 12, 0, 1), IntervalSecond));
    // The hour interval does not round to the hour: noon and one second past noon are still two
    // dates.
    EXPECT_FALSE(TypeModule::IsSameDate(noon, DateTextAt(2023, 4, 1, 12, 0, 1), IntervalHour));
    // Two missing values count as the same date, a missing and a real one do not.
    EXPECT_TRUE(TypeModule::IsSameDate(MissingValue, MissingValue, IntervalSecond));
    EXPECT_FALSE(TypeModule::IsSameDate(MissingValue, noon, IntervalSecond));

    EXPECT_EQ(TypeModule::IntervalLetter(0), QStringLiteral("d"));
    EXPECT_EQ(TypeModule::IntervalLetter(1), QStringLiteral("h"));
    // Minutes use n, as in Visual Basic's interval codes, where m means month.
    EXPECT_EQ(TypeModule::IntervalLetter(2), QStringLiteral("n"));
    EXPECT_EQ(TypeModule::IntervalLetter(3), QStringLiteral("s"));
    // An interval outside 0 to 3 falls back to days.
    EXPECT_EQ(TypeModule::IntervalLetter(9), QStringLiteral("d"));
}

namespace {

// Texts made of the fragments that date input is built from, and mutations of valid ones.
std::vector<QString> DateTextFuzzCases(int count)
{
    // Beside digits, separators and era marks there are half-width and full-width forms of the
    // same sign, letters that change under upper-casing (ß becomes two letters), numbers too large
    // for an integer, and the empty text.
    const QStringList fragments = {
        "0",   "1",  "2",  "3",  "4",  "5",   "9",    "12",   "31",   "2023", "0100", "9999", "1899", "2100",
        "/",   ".",  "-",  "_",  ":",  "：",  " ",    "  ",   "年",   "月",   "日",   "R",    "r",    "H",
        "h",   "M",  "S",  "T",  "令", "和",  "令和", "平成", "昭和", "明治", "大正", "１",   "２",   "／",
        "　",  "\t", "\n", "e",  "E",  "+",   "ſ",    "ß",    "1E+300", "99999999999999999999", "0.5", "",
    };
    // Texts close to valid ones. Pure fragment mixes are seldom a date, so without these the
    // accepting paths would hardly be reached.
    const QStringList seeds = {
        "2023/4/1 12:30:00", "令和5年4月1日 1230", "H30/4/1", "R5/4/1 9", "平成31年4月30日", "2100/12/31 0:00:01",
        "0100/01/01 12:00", "12.30", "1230",
    };
    // A fixed seed, so a failing text turns up again in the next run.
    std::mt19937 rng(20240401);
    // Gives 0 to n - 1 inclusive, so n must be at least 1.
    auto pick = [&rng](qsizetype n) { return std::uniform_int_distribution<qsizetype>(0, n - 1)(rng); };
    std::vector<QString> cases;
    for (int i = 0; i < count; ++i) {
        QString text;
        // Even cases are put together from fragments, odd ones are a seed with one to three edits.
        if (i % 2 == 0) {
            // Zero to eleven fragments, so the empty text is among the cases.
            const qsizetype n = pick(12);
            for (qsizetype k = 0; k < n; ++k)
                text += fragments[pick(fragments.size())];
        } else {
            text = seeds[pick(seeds.size())];
            const qsizetype edits = 1 + pick(3);
            for (qsizetype e = 0; e < edits; ++e) {
                // One past the last character is allowed, so an insert can also append. It also
                // keeps the range valid when earlier edits have emptied the text.
                const qsizetype at = pick(text.size() + 1);
                switch (pick(3)) {
                case 0: text.insert(at, fragments[pick(fragments.size())]); break;
                case 1: text.remove(at, 1 + pick(3)); break;
                default: text.replace(at, 1, fragments[pick(fragments.size())]); break;
                }
            }
        }
        cases.push_back(text);
    }
    return cases;
}

bool IsWithinFileYears(double date)
{
    // ToParts gives no value for a date outside the calendar, which counts as not within the
    // years.
    const auto p = OleDate::ToParts(date);
    return p && p->year >= OleDate::MinYear && p->year <= OleDate::MaxYear;
}

} // namespace

TEST(DateTextTest, RandomAndMutatedTextsGiveOnlyValidResults)
{
    const double def = -123.25;
    int readCount = 0, checkedCount = 0, timeCount = 0, cellCount = 0, localeCount = 0;
    for (const QString& text : DateTextFuzzCases(6000)) {
        SCOPED_TRACE(text.toStdString());
        const double read = TypeModule::TextToDateOr(text, def);
        // Either the default came back untouched or the result is a date that a file can hold;
        // nothing in between is allowed.
        EXPECT_TRUE(read == def || IsWithinFileYears(read));
        const int16_t check = TypeModule::CheckDateTimeText(text);
        EXPECT_TRUE(check == 0 || check == 1);
        const int16_t timeCheck = TypeModule::CheckTimeText(text);
        EXPECT_TRUE(timeCheck == 0 || timeCheck == 1);
        // The era reader rewrites its argument, and the later calls need the text as generated.
        QString cell = text;
        const double cellDate = TypeModule::EraTextToDateOr(cell, def);
        // Day 2 is 1900/1/1 and day 73415 is 2100/12/31, the same limits as in the table tests.
        EXPECT_TRUE(cellDate == def || (cellDate >= 2.0 && cellDate <= 73415.0));
        const auto date = LocaleDate::ToDate(text);
        if (date) {
            EXPECT_TRUE(IsWithinFileYears(*date));
            // Writing an accepted date and reading it again must give exactly the same value, so
            // no time of day may be lost on the way.
            EXPECT_EQ(LocaleDate::ToDate(LocaleDate::StandardDateText(*date)), date);
        }
        readCount += read != def;
        // Blank texts pass this check by rule and would raise the count without showing that any
        // date was accepted.
        checkedCount += check == 0 && !text.trimmed().isEmpty();
        timeCount += timeCheck == 0 && !text.trimmed().isEmpty();
        cellCount += cellDate != def;
        localeCount += date.has_value();
    }
    // The texts reach the accepting paths too, not only the rejections.
    EXPECT_GT(readCount, 150);
    // The lower bounds are kept well under the number of cases because the standard leaves the
    // distribution's algorithm open, so another library draws other texts from the same seed.
    EXPECT_GT(checkedCount, 100);
    EXPECT_GT(timeCount, 100);
    EXPECT_GT(cellCount, 60);
    EXPECT_GT(localeCount, 60);
}
