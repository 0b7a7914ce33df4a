/*
 * Converts between calendar parts, day numbers with a time fraction, and QDateTime. DaysFromCivil
 * and CivilFromDays are inverses that count from 1970-01-01; their callers shift by
 * DaysFrom1970ToDayZero. FromParts and ToParts hold the range checks, and the QDateTime
 * conversions go through them.
 */
#include "common/OleDate.h"

#include <cmath>

namespace {

constexpr int64_t DaysFrom1970ToDayZero = -25569; // 1899-12-30 relative to 1970-01-01

// Howard Hinnant's days-from-civil: days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before. For 1970-01-01, y = 1969, era = 4, yoe = 369, doy = 306 and doe = 135080,
    // so 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March = 0, so 10 and 11 are January and February, which get their
    // calendar year back below.
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

const double FirstDay = static_cast<double>(DaysFromCivil(OleDate::MinYear, 1, 1) - DaysFrom1970ToDayZero);
const double LastDay = static_cast<double>(DaysFromCivil(OleDate::MaxYear, 12, 31) - DaysFrom1970ToDayZero) + 1.0;

} // namespace

namespace OleDate {

int64_t DayNumber(int year, int month, int day)
{
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - DaysFrom1970ToDayZero;
}

int DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return days[month - 1] + ((month == 2 && leap) ? 1 : 0);
}

std::optional<double> FromParts(int year, int month, int day, int hour, int minute, int second)
{
    if (year < MinYear || year > MaxYear || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)
        || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const auto dayNumber = static_cast<double>(DayNumber(year, month, day));
    const double time = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    // Before day 0 the time is subtracted, so that truncation in ToParts still finds the day and
    // the absolute fraction its time.
    return dayNumber >= 0 ? dayNumber + time : dayNumber - time;
}

std::optional<DateTimeParts> ToParts(double date)
{
    // The times of the first day run downward from FirstDay, hence the extra 1.0. NaN fails both
    // comparisons and is refused too.
    if (!(date > FirstDay - 1.0 && date < LastDay))
        return std::nullopt;
    int64_t day = static_cast<int64_t>(std::trunc(date));
    auto seconds = static_cast<int64_t>(std::llround(std::fabs(date - static_cast<double>(day)) * 86400.0));
    // Rounding can reach a full day: 1.999999 gives 86400 seconds and becomes day 2 at 00:00:00.
    if (seconds >= 86400) {
        seconds -= 86400;
        ++day;
    }
    DateTimeParts p;
    CivilFromDays(day + DaysFrom1970ToDayZero, p.year, p.month, p.day);
    // That carry can step past the last day of MaxYear, so the year is checked again.
    if (p.year < MinYear || p.year > MaxYear)
        return std::nullopt;
    p.hour = static_cast<int>(seconds / 3600);
    p.minute = static_cast<int>(seconds / 60 % 60);
    p.second = static_cast<int>(seconds % 60);
    return p;
}

QDateTime ToQDateTime(double date)
{
    const auto p = ToParts(date);
    if (!p)
        return {};
    return QDateTime(QDate(p->year, p->month, p->day), QTime(p->hour, p->minute, p->second), Qt::UTC);
}

std::optional<double> FromQDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return std::nullopt;
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    // Milliseconds are dropped, not rounded: 12:00:00.900 becomes 12:00:00.
    return FromParts(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

double Today()
{
    const QDate today = QDate::currentDate();
    return double(DayNumber(today.year(), today.month(), today.day()));
}

} // namespace OleDate
