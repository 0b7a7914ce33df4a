#include "document/dateaxis/DateScaleRows.h"

#include "DateAxisTestSupport.h"
#include "../DocumentTestSupport.h"

#include "common/ColDate.h"
#include "common/OleDate.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

using namespace DateScaleRows;
using Kind = Item::Kind;

namespace {

// A date area 100 mm wide from x 0, a row from y 0 to 10, numbers 3 mm high.
RowFrame Frame(double start, double end, double pitch = 10.0, double width = 100.0)
{
    RowFrame f;
    f.x0 = 0.0;
    f.x1 = width;
    f.yb = 0.0;
    f.yt = 10.0;
    f.dateStart = start;
    f.dateEnd = end;
    f.numberHeight = 3.0;
    f.pitch = pitch;
    return f;
}

std::vector<Item> PlanOf(RowKind kind, const RowFrame& frame)
{
    return Plan(kind, frame, ColDate());
}

std::vector<Item> Only(const std::vector<Item>& items, Kind kind)
{
    std::vector<Item> chosen;
    for (const Item& item : items)
        if (item.kind == kind)
            chosen.push_back(item);
    return chosen;
}

QStringList Numbers(const std::vector<Item>& items)
{
    QStringList texts;
    for (const Item& item : Only(items, Kind::Number))
        texts << item.text;
    return texts;
}

std::vector<double> Xs(const std::vector<Item>& items, Kind kind)
{
    std::vector<double> xs;
    for (const Item& item : Only(items, kind))
        xs.push_back(item.x);
    return xs;
}

bool IsErrorOnly(const std::vector<Item>& items)
{
    return items.size() == 1 && items[0].kind == Kind::Error && items[0].text == ErrorText;
}

} // namespace

TEST(DateScaleRowsTest, TitlesAndTheErrorText)
{
    EXPECT_EQ(Title(RowKind::Year), QStringLiteral("年"));
    EXPECT_EQ(Title(RowKind::Month), QStringLiteral("月"));
    EXPECT_EQ(Title(RowKind::DayTicks), QStringLiteral("日"));
    EXPECT_EQ(Title(RowKind::SurveyDateTicks), QStringLiteral("日"));
    EXPECT_EQ(Title(RowKind::HourTicks), QStringLiteral("時"));
    EXPECT_EQ(Title(RowKind::Minute), QStringLiteral("分"));
    EXPECT_EQ(Title(RowKind::SecondTicks), QStringLiteral("秒"));
    EXPECT_EQ(ErrorText, QStringLiteral("エラー : 作図期間を短くするか、表示形式を変更してください"));
}

// W = 100 mm, h = 3 mm: 33 months fit (99 mm), 34 do not; 40 days do not.
TEST(DateScaleRowsTest, TooManyBoundariesForTheWidthShowTheErrorTextCentred)
{
    EXPECT_FALSE(IsErrorOnly(PlanOf(RowKind::Month, Frame(At(2020, 1, 15), At(2022, 10, 15)))));
    const auto dense = PlanOf(RowKind::Month, Frame(At(2020, 1, 15), At(2022, 11, 15)));
    ASSERT_TRUE(IsErrorOnly(dense));
    EXPECT_EQ(dense[0].x, 50.0);
    EXPECT_EQ(dense[0].y1, 5.0);
    EXPECT_TRUE(IsErrorOnly(PlanOf(RowKind::Day, Frame(At(2020, 1, 1), At(2020, 2, 10)))));
    EXPECT_TRUE(IsErrorOnly(PlanOf(RowKind::DayTicks, Frame(At(2020, 1, 15), At(2022, 11, 15)))));
}

// 2019-12-01 to 2023-03-01 over 100 mm: December 2019 (2.6 mm) is merged into
// 2020, and the last partial year (5.0 mm) is not numbered.
TEST(DateScaleRowsTest, YearRowMergesANarrowFirstYearAndLeavesANarrowLastOneBlank)
{
    const auto items = PlanOf(RowKind::Year, Frame(At(2019, 12, 1), At(2023, 3, 1)));
    const double mmPerDay = 100.0 / 1186.0;
    const std::vector<double> lines = Xs(items, Kind::Boundary);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NEAR(lines[0], 31 * mmPerDay, 1e-9);
    EXPECT_NEAR(lines[1], (31 + 366) * mmPerDay, 1e-9);
    EXPECT_NEAR(lines[2], (31 + 366 + 365) * mmPerDay, 1e-9);
    EXPECT_NEAR(lines[3], (31 + 366 + 365 + 365) * mmPerDay, 1e-9);
    EXPECT_EQ(Numbers(items), QStringList({"2020", "2021", "2022"}));
    EXPECT_NEAR(Only(items, Kind::Number)[0].x, lines[1] / 2, 1e-9);
    for (const Item& line : Only(items, Kind::Boundary)) {
        EXPECT_EQ(line.y1, 0.0);
        EXPECT_EQ(line.y2, 10.0);
    }
}

// At 0.1 mm per day every month is numbered, February's 2.8 mm included; a
// partial first month is merged into the second.
TEST(DateScaleRowsTest, MonthRowNumbersEachMonthAgainstItsOwnLength)
{
    const auto year = PlanOf(RowKind::Month, Frame(At(2021, 1, 1), At(2022, 1, 1), 10.0, 36.5));
    EXPECT_EQ(Numbers(year), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    EXPECT_EQ(Xs(year, Kind::Boundary).size(), 12u);
    EXPECT_NEAR(Xs(year, Kind::Boundary).back(), 36.5, 1e-9);

    const auto partial = PlanOf(RowKind::Month, Frame(At(2021, 1, 25), At(2021, 4, 25), 10.0, 9.0));
    EXPECT_EQ(Numbers(partial).front(), QStringLiteral("2"));
    EXPECT_NEAR(Only(partial, Kind::Number).front().x, Xs(partial, Kind::Boundary)[1] / 2, 1e-9);
}

TEST(DateScaleRowsTest, MonthRowPutsTheBoundaryPastTheEndOnTheRightEdge)
{
    // From the last day of January: lines at February 1 and March 1 only, the
    // day of January merged into February, March numbered after the loop.
    const auto late = PlanOf(RowKind::Month, Frame(At(2020, 1, 31), At(2020, 3, 20)));
    EXPECT_EQ(Xs(late, Kind::Boundary).size(), 2u);
    EXPECT_EQ(Numbers(late), QStringList({"2", "3"}));
    EXPECT_EQ(late.back().kind, Kind::Number);
    EXPECT_NEAR(late.back().x, (Xs(late, Kind::Boundary)[1] + 100.0) / 2, 1e-9);
    // From January 2: a third line at x1, March numbered in the loop.
    const auto early = PlanOf(RowKind::Month, Frame(At(2020, 1, 2), At(2020, 3, 20)));
    ASSERT_EQ(Xs(early, Kind::Boundary).size(), 3u);
    EXPECT_EQ(Xs(early, Kind::Boundary)[2], 100.0);
    EXPECT_EQ(Numbers(early), QStringList({"1", "2", "3"}));
    EXPECT_EQ(early.back().kind, Kind::Number);
    EXPECT_EQ(early.back().text, QStringLiteral("3"));
}

TEST(DateScaleRowsTest, EraYearsOfTheYearRow)
{
    struct Case {
        int year;
        double start;
        double end;
        const char* era;
    };
    const Case cases[] = {
        {1989, At(1989, 1, 1), At(1989, 12, 1), "H 01"},
        {2010, At(2010, 1, 1), At(2011, 1, 1), "H 22"},
        {2019, At(2019, 3, 1), At(2019, 4, 30), "H 31"},
        {2019, At(2019, 3, 1), At(2019, 5, 1), "H 31"},
        {2019, At(2019, 3, 1), At(2019, 5, 1, 0, 1), "R 01"},
        {2019, At(2019, 3, 1), At(2019, 6, 30), "R 01"},
        {2019, At(2019, 5, 1), At(2019, 5, 2), "R 01"},
        {2020, At(2018, 1, 1), At(2019, 1, 1), "R 02"},
        {2025, At(2025, 1, 1), At(2025, 2, 1), "R 07"},
        {1970, At(1970, 1, 1), At(1971, 1, 1), "S 45"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EraYearText(c.year, c.start, c.end), QString::fromLatin1(c.era)) << c.year << " " << c.era;

    RowFrame f = Frame(At(2019, 3, 1), At(2019, 6, 30));
    f.eraYears = true;
    EXPECT_EQ(Numbers(PlanOf(RowKind::Year, f)), QStringList({"2019 (R 01)"}));
    f.dateEnd = At(2019, 4, 30);
    EXPECT_EQ(Numbers(PlanOf(RowKind::Year, f)), QStringList({"2019 (H 31)"}));
    f.eraYears = false;
    EXPECT_EQ(Numbers(PlanOf(RowKind::Year, f)), QStringList({"2019"}));
}

// Ticks restart at every coarse boundary; the tick at the start of a period
// that begins on one is not shown.
TEST(DateScaleRowsTest, TickRowsFallOnMultiplesOfTheIntervalWithinEachCoarseUnit)
{
    struct Case {
        RowKind kind;
        double start;
        double end;
        double pitch;
        QStringList numbers;
    };
    const Case cases[] = {
        {RowKind::HourTicks, At(2020, 1, 1), At(2020, 1, 3), 5, {"5", "10", "15", "20", "0", "5", "10", "15", "20"}},
        {RowKind::HourTicks, At(2020, 1, 1), At(2020, 1, 3), 12, {"12", "0", "12"}},
        {RowKind::MinuteTicks, At(2020, 1, 1, 10), At(2020, 1, 1, 13), 25, {"25", "50", "0", "25", "50", "0", "25", "50"}},
        {RowKind::SecondTicks, At(2020, 1, 1, 10), At(2020, 1, 1, 10, 3), 20, {"20", "40", "0", "20", "40", "0", "20", "40"}},
        {RowKind::DayTicks, At(2021, 1, 1), At(2021, 4, 5), 10, {"10", "20", "30", "10", "20", "10", "20", "30"}},
        {RowKind::DayTicks, At(2021, 1, 1), At(2021, 4, 5), 30, {"30", "30"}},
        {RowKind::DayTicks, At(2021, 1, 1), At(2021, 9, 1), 31, {"31", "31", "31", "31"}},
        {RowKind::DayTicks, At(2020, 1, 1), At(2020, 4, 5), 29, {"29", "29", "29"}},
        {RowKind::DayTicks, At(2021, 1, 1), At(2021, 4, 5), 29, {"29", "29"}},
        {RowKind::DayTicks, At(2021, 2, 5), At(2021, 5, 10), 30, {"30", "30"}},
    };
    for (const Case& c : cases) {
        const auto items = PlanOf(c.kind, Frame(c.start, c.end, c.pitch));
        EXPECT_EQ(Numbers(items), c.numbers) << c.numbers.join(',').toStdString();
        // Every shown tick is numbered where it stands, 1 mm down from the top.
        const auto ticks = Only(items, Kind::MajorTick);
        ASSERT_EQ(ticks.size(), size_t(c.numbers.size()));
        for (size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_EQ(ticks[i].x, Only(items, Kind::Number)[i].x);
            EXPECT_EQ(ticks[i].y1, 10.0);
            EXPECT_EQ(ticks[i].y2, 9.0);
        }
    }
}

TEST(DateScaleRowsTest, HourTicksSitAtTheirTimeWithMinorTicksEveryHour)
{
    const auto items = PlanOf(RowKind::HourTicks, Frame(At(2020, 1, 1), At(2020, 1, 3), 12));
    const double mmPerHour = 100.0 / 48.0;
    const auto major = Xs(items, Kind::MajorTick);
    ASSERT_EQ(major.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(major[i], 12 * (i + 1) * mmPerHour, 1e-9);
    // Back to x0 before the first shown tick, between the shown ticks, and on
    // to x1 after the last, one an hour.
    const auto minor = Xs(items, Kind::MinorTick);
    EXPECT_EQ(minor.size(), 11u + 11u + 11u + 12u);
    for (const Item& tick : Only(items, Kind::MinorTick)) {
        EXPECT_NEAR(std::remainder(tick.x, mmPerHour), 0.0, 1e-9);
        EXPECT_GT(tick.x, 0.0);
        EXPECT_LT(tick.x, 100.0);
        EXPECT_EQ(tick.y2, 9.5);
    }
    // Too narrow an hour for minor ticks: none.
    EXPECT_TRUE(Only(PlanOf(RowKind::HourTicks, Frame(At(2020, 1, 1), At(2020, 1, 5), 12)), Kind::MinorTick).empty());
}

TEST(DateScaleRowsTest, TickRowsWithoutACoarseBoundaryShowThePlainRow)
{
    const auto hours = PlanOf(RowKind::HourTicks, Frame(At(2020, 1, 1, 1), At(2020, 1, 1, 23), 5));
    EXPECT_TRUE(Only(hours, Kind::MajorTick).empty());
    EXPECT_EQ(Xs(hours, Kind::Boundary).size(), 21u);
    EXPECT_EQ(Numbers(hours).front(), QStringLiteral("1"));

    const auto minutes = PlanOf(RowKind::MinuteTicks, Frame(At(2020, 1, 1, 1, 0, 10), At(2020, 1, 1, 1, 0, 50), 5));
    EXPECT_TRUE(Only(minutes, Kind::MajorTick).empty());
    EXPECT_TRUE(Only(minutes, Kind::Boundary).empty());
    EXPECT_EQ(Numbers(minutes), QStringList({"0"}));
}

TEST(DateScaleRowsTest, SurveyDatesAreTickedAtNoonOrAtTheirTimeAndNumberedWhenApart)
{
    ColDate dates;
    dates.Add(At(2020, 1, 10));
    dates.Add(At(2020, 1, 10, 20)); // under 3 mm after the first: ticked, not numbered
    dates.Add(At(2020, 1, 20));
    const RowFrame f = Frame(At(2020, 1, 1), At(2020, 1, 31)); // 30 days, 100/30 mm a day
    const auto atNoon = Plan(RowKind::SurveyDateTicks, f, dates);
    const double mmPerDay = 100.0 / 30.0;
    const auto ticks = Xs(atNoon, Kind::MajorTick);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_NEAR(ticks[0], 9.5 * mmPerDay, 1e-9);
    EXPECT_NEAR(ticks[1], (9 + 20.0 / 24 + 0.5) * mmPerDay, 1e-9);
    EXPECT_NEAR(ticks[2], 19.5 * mmPerDay, 1e-9);
    EXPECT_EQ(Numbers(atNoon), QStringList({"10", "20"}));

    dates.inptype = 1;
    const auto atTime = Plan(RowKind::SurveyDateTicks, f, dates);
    EXPECT_NEAR(Xs(atTime, Kind::MajorTick)[0], 9 * mmPerDay, 1e-9);
    EXPECT_NEAR(Xs(atTime, Kind::MajorTick)[1], (9 + 20.0 / 24) * mmPerDay, 1e-9);
}

TEST(DateScaleRowsTest, APeriodWithoutLengthOrDatesOutsideTheCalendarShowNothing)
{
    for (const RowKind kind : {RowKind::Year, RowKind::Month, RowKind::HourTicks, RowKind::SecondTicks}) {
        EXPECT_TRUE(PlanOf(kind, Frame(At(2020, 1, 1), At(2020, 1, 1))).empty());
        EXPECT_TRUE(PlanOf(kind, Frame(At(2020, 1, 2), At(2020, 1, 1))).empty());
        EXPECT_TRUE(PlanOf(kind, Frame(-1E+308, At(2020, 1, 1))).empty());
        EXPECT_TRUE(PlanOf(kind, Frame(At(2020, 1, 1), std::numeric_limits<double>::quiet_NaN())).empty());
    }
}

// A tick interval of 0 or less (or one that cannot be stepped by) read from a
// file once left the tick loop where it was for ever; now the row shows the
// error text.
TEST(DateScaleRowsTest, AnIntervalThatCannotStepShowsTheErrorText)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        RowKind kind;
        double start;
        double end;
    };
    const Case rows[] = {
        {RowKind::DayTicks, At(2021, 1, 1), At(2021, 4, 1)},
        {RowKind::HourTicks, At(2020, 1, 1), At(2020, 1, 3)},
        {RowKind::MinuteTicks, At(2020, 1, 1, 10), At(2020, 1, 1, 13)},
        {RowKind::SecondTicks, At(2020, 1, 1, 10), At(2020, 1, 1, 10, 3)},
    };
    for (const Case& row : rows) {
        for (const double pitch : {0.0, -5.0, 0.4, 1e-300, nan, -std::numeric_limits<double>::infinity()})
            EXPECT_TRUE(IsErrorOnly(PlanOf(row.kind, Frame(row.start, row.end, pitch))))
                << int(row.kind) << " pitch " << pitch;
    }
    // Days of the month run to 31 only.
    EXPECT_TRUE(IsErrorOnly(PlanOf(RowKind::DayTicks, Frame(At(2021, 1, 1), At(2021, 4, 1), 45))));
    EXPECT_FALSE(IsErrorOnly(PlanOf(RowKind::HourTicks, Frame(At(2020, 1, 1), At(2020, 1, 3), 45))));
}

// A damaged number size or date-area width cannot make a row walk millions of
// boundaries: a row too dense to read shows the error text.
TEST(DateScaleRowsTest, DamagedSizesEndInTheErrorTextNotInALongWalk)
{
    RowFrame f = Frame(At(1900, 1, 1), At(2100, 1, 1), 1);
    f.numberHeight = 0.0;
    EXPECT_TRUE(IsErrorOnly(PlanOf(RowKind::SecondTicks, f)));
    EXPECT_TRUE(IsErrorOnly(PlanOf(RowKind::Minute, f)));
    f.x1 = 1e12;
    f.numberHeight = 3.0;
    EXPECT_TRUE(IsErrorOnly(PlanOf(RowKind::Minute, f)));
    EXPECT_TRUE(IsErrorOnly(PlanOf(RowKind::HourTicks, f)));
    EXPECT_EQ(Numbers(PlanOf(RowKind::Year, f)).size(), 200u);
}
