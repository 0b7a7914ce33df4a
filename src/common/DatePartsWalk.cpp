#include "common/DatePartsWalk.h"

const double DatePartsWalk::First = double(OleDate::DayNumber(OleDate::MinYear, 1, 1)) - 1.0;
const double DatePartsWalk::End = double(OleDate::DayNumber(OleDate::MaxYear, 12, 31)) + 1.0;

void DatePartsWalk::Enter(int64_t day)
{
    day_ = day;
    // The midnight of a day: its calendar date, or nothing outside the years ToParts takes.
    calendar_ = OleDate::ToParts(double(day));
}
