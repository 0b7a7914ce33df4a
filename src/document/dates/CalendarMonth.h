#pragma once

#include <cstdint>

// The month grid of the calendar dialog: six weeks of seven days, Sunday
// first, whose first row always begins with at least one day of the month
// before. Rows and columns count from 1; row 0 and row 7 stand for the weeks
// just before and just after the grid.
struct CalendarMonth {
    static constexpr int Rows = 6;
    static constexpr int Cols = 7;

    int year = 0;
    int month = 0;
    int64_t firstDay = 0; // the day number of the 1st
    int firstWeekday = 0; // of the 1st: 2 Monday ... 7 Saturday, 8 Sunday
    int days = 0;         // of the month

    static CalendarMonth Of(int year, int month);

    // Sunday 1 ... Saturday 7.
    static int Weekday(int64_t dayNumber);

    // Day k of the month that the cell stands for: 1 ... days inside the month,
    // below 1 or above `days` for the months around it.
    int DayIndex(int row, int col) const { return (row - 1) * Cols + col - (firstWeekday - 1); }
    // The day number of the cell.
    int64_t CellDay(int row, int col) const { return firstDay + DayIndex(row, col) - 1; }
    bool InMonth(int dayIndex) const { return dayIndex >= 1 && dayIndex <= days; }

    // The cell of day d of the month.
    int RowOfDay(int day) const { return (firstWeekday + day - 2) / Cols + 1; }
    int ColOfDay(int day) const { return Weekday(firstDay + day - 1); }
};
