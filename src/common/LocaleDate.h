#pragma once

#include <QString>

#include <optional>

// The program's own Japanese date conversion, in the place of the platform
// locale's: which texts are dates, their values, the standard date text and
// the date patterns. The Japanese eras known here are those before 2019
// (明治, 大正, 昭和, 平成, with 平成 open-ended); 令和 is handled by TypeModule.
//
// Accepted texts: an optional date and/or a time, separated by blanks.
//   date: [era] year sep month sep day [日]
//         year: 1-2 digits (00-29 -> 20xx, 30-99 -> 19xx) or 3-4 digits (100-9999);
//         era letter M, T, S, H (either case) or era name 明治, 大正, 昭和, 平成
//         followed by a 1-2 digit era year lying in that era (an era name needs "年");
//         after the year "/" or "年", after the month "/" or "月".
//   time: h:m or h:m:s (hours 0-23, minutes and seconds 0-59); a time alone is day 0.
// Plain ASCII digits only.
namespace LocaleDate {

std::optional<double> ToDate(const QString& text);
inline bool IsDate(const QString& text)
{
    return ToDate(text).has_value();
}

// "yyyy/MM/dd", followed by " h:mm:ss" when the time is not midnight; the
// empty text for a value outside the years 100 to 9999.
QString StandardDateText(double date);

// The date in a pattern: "yyyy" year, "mm" month (minutes when the last field
// was "hh"), "dd" day, "hh" hour, "nn" minute, "ss" second, "g" era letter,
// "ggg" era name, "e" era year, "ee" era year with two digits; every other
// character is copied. The time is rounded to the second. The empty text for a
// value outside the years 100 to 9999.
QString Format(double date, const QString& pattern);

} // namespace LocaleDate
