#include "document/dates/CalendarMonth.h"

#include "common/OleDate.h"

#include <gtest/gtest.h>

namespace {

int64_t DayNo(int year, int month, int day)
{
    return OleDate::DayNumber(year, month, day);
}

struct MonthCase {
    int year, month;
    int firstWeekday;
    int64_t firstCell; // row 1, column 1
    int days;
    int firstRow, firstCol; // of the 1st
};

} // namespace

TEST(CalendarMonthTest, EveryMonthStartsItsFirstRowWithDaysOfTheMonthBefore)
{
    const MonthCase cases[] = {
        // The 1st a Sunday: the whole first row is August, the 1st opens row 2.
        {2024, 9, 8, DayNo(2024, 8, 25), 30, 2, 1},
        // The 1st a Monday: 31 December alone before it.
        {2024, 1, 2, DayNo(2023, 12, 31), 31, 1, 2},
        {2024, 2, 5, DayNo(2024, 1, 28), 29, 1, 5},
        {2023, 2, 4, DayNo(2023, 1, 29), 28, 1, 4},
        // The 1st a Saturday: six days before it, the 1st last in row 1.
        {2024, 6, 7, DayNo(2024, 5, 26), 30, 1, 7},
        {1900, 1, 2, DayNo(1899, 12, 31), 31, 1, 2},
        {2100, 12, 4, DayNo(2100, 11, 28), 31, 1, 4},
    };
    for (const MonthCase& c : cases) {
        const CalendarMonth m = CalendarMonth::Of(c.year, c.month);
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        EXPECT_EQ(m.firstWeekday, c.firstWeekday);
        EXPECT_EQ(m.CellDay(1, 1), c.firstCell);
        EXPECT_EQ(m.days, c.days);
        EXPECT_EQ(m.RowOfDay(1), c.firstRow);
        EXPECT_EQ(m.ColOfDay(1), c.firstCol);
        EXPECT_EQ(m.CellDay(c.firstRow, c.firstCol), DayNo(c.year, c.month, 1));
        // 42 days in a row, every day of the month where its row and column say.
        for (int row = 1; row <= CalendarMonth::Rows; ++row)
            for (int col = 1; col <= CalendarMonth::Cols; ++col)
                EXPECT_EQ(m.CellDay(row, col), c.firstCell + (row - 1) * 7 + col - 1);
        for (int d = 1; d <= m.days; ++d) {
            EXPECT_EQ(m.DayIndex(m.RowOfDay(d), m.ColOfDay(d)), d);
            EXPECT_EQ(CalendarMonth::Weekday(m.CellDay(m.RowOfDay(d), m.ColOfDay(d))), m.ColOfDay(d));
        }
    }
}

TEST(CalendarMonthTest, HeaderRowAndRowSevenAreTheWeeksAroundTheGrid)
{
    const CalendarMonth september = CalendarMonth::Of(2024, 9);
    EXPECT_EQ(september.CellDay(0, 1), DayNo(2024, 8, 18));
    EXPECT_FALSE(september.InMonth(september.DayIndex(0, 1)));
    EXPECT_EQ(september.CellDay(7, 7), DayNo(2024, 10, 12));
    EXPECT_EQ(september.CellDay(6, 7), DayNo(2024, 10, 5));
    EXPECT_EQ(CalendarMonth::Weekday(DayNo(2024, 9, 1)), 1);
    EXPECT_EQ(CalendarMonth::Weekday(DayNo(1899, 12, 30)), 7);
    EXPECT_EQ(CalendarMonth::Weekday(DayNo(1899, 12, 24)), 1);
}
