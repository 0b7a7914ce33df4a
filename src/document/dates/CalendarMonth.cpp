#include "document/dates/CalendarMonth.h"

#include "common/OleDate.h"

CalendarMonth CalendarMonth::Of(int year, int month)
{
    CalendarMonth m;
    m.year = year;
    m.month = month;
    m.firstDay = OleDate::DayNumber(year, month, 1);
    const int weekday = Weekday(m.firstDay);
    // A month that starts on a Sunday begins in the second row.
    m.firstWeekday = weekday == 1 ? 8 : weekday;
    m.days = OleDate::DaysInMonth(year, month);
    return m;
}

int CalendarMonth::Weekday(int64_t dayNumber)
{
    // Day 0, 1899-12-30, was a Saturday.
    const int64_t fromSunday = ((dayNumber + 6) % 7 + 7) % 7;
    return int(fromSunday) + 1;
}
