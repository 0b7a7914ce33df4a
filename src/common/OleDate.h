#pragma once

#include <QDateTime>

#include <cstdint>
#include <optional>

// Calendar parts of a date, the time rounded to the second as dates are shown.
struct DateTimeParts {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const DateTimeParts&, const DateTimeParts&) = default;
};

// Dates are kept as the files store them: a day number with day 0 on 1899-12-30
// and the time of day as the fraction (for days before day 0 the fraction still
// counts forward from midnight: -1.25 is 1899-12-29 06:00). The proleptic
// Gregorian calendar applies throughout; no time zone ever enters.
namespace OleDate {

inline constexpr int MinYear = 100;
inline constexpr int MaxYear = 9999;

// Day number of a calendar date at midnight, without any range check.
int64_t DayNumber(int year, int month, int day);

// The date of calendar parts; nothing when a part is out of its range (month
// 1-12, the day within the month, hour 0-23, minute and second 0-59, year 100-9999).
std::optional<double> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// The parts of a date with the time rounded to the nearest second; nothing for a
// value outside the years 100 to 9999 or not a number.
std::optional<DateTimeParts> ToParts(double date);

int DaysInMonth(int year, int month);

// Today's date at midnight, on the computer's calendar.
double Today();

// To and from QDateTime in UTC, the form in which no time zone can shift a date.
QDateTime ToQDateTime(double date);
std::optional<double> FromQDateTime(const QDateTime& dateTime);

} // namespace OleDate
