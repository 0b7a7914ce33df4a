#pragma once

#include <QString>

#include <cstdint>

// The text forms in which the values of a survey data sheet are written.
namespace XmlSheetText {

// The shortest decimal text of the number with one blank in front when it is
// not negative, and no zero before the point between -1 and 1: " 0", "-2",
// " 23.5", " .5", "-.5".
QString Signed(double value);
// The whole number with at least two digits: "01", "12".
QString TwoDigits(int64_t value);
// The shortest decimal text, no leading blank: "2", "0.5".
QString Plain(double value);
// "yyyy-mm-dd"; empty for a date outside the calendar.
QString Date(double date);
// "h:nn", the hour without a leading zero; seconds dropped.
QString Time(double date);
// Date and Time into a buffer of 11 and 6 characters for the long parts of a
// sheet; the number of characters written (0 for a date outside the calendar).
int DateChars(double date, char* out);
int TimeChars(double date, char* out);
// Exactly `decimals` decimals, minus sign for a negative value, empty for the
// no-value marker.
QString Decimals(double value, double noValue, int decimals);

} // namespace XmlSheetText
