#pragma once

#include "common/ProgramSettings.h"

#include <QString>

#include <cmath>
#include <cstdint>

// Codes of the input checks.
enum CheckResult : int16_t {
    CheckValid = 0,        // also an empty or blank text
    CheckNotValid = 1,     // not a number, not a date or time
    CheckOutOfRange = 2,   // outside [minimum, maximum]
    CheckBadPrecision = 3, // too many decimals or integer digits
    CheckCut = 4,          // NormalizeNumericText only: surplus decimals were cut off
};

// The reading interval of an instrument; selects the time part of date texts and
// the precision of date comparisons.
enum InputInterval : int16_t {
    IntervalDay = 0,
    IntervalHour = 1,
    IntervalMinute = 2,
    IntervalSecond = 3,
};

// The date format in which dates are shown (1 to 4): 1 "yyyy/mm/dd",
// 2 "yyyy年mm月dd日", 3 era letter "gee/mm/dd", 4 era name "gggee年mm月dd日".
// The program settings' date format: the open site's once a site is opened. The
// formatters only read it.
inline int16_t& CurrentDateFormat = ProgramSettings.DateFormat;

// How every window, grid, report and figure turns numbers and dates into text and
// text back into numbers and dates, checks typed input, and rounds results.
namespace TypeModule {

// ---- Numbers ----

void InitCheckMessages();
// The check message of `code` (0 to 3), a carriage return and "入力範囲(<range>)".
QString GetInputRangeMessage(int16_t code, const QString& rangeText);
int16_t CheckNumericText(const QString& text, double minimum, double maximum, int16_t intDigits, int16_t decimalDigits);
// As CheckNumericText, writing each cleaning step back into `text`; cuts surplus
// decimals (result 4); clears the text on results 1 to 3.
int16_t NormalizeNumericText(QString& text, double minimum, double maximum, int16_t intDigits, int16_t decimalDigits);

QString TrimTextOr(const QString& text, const QString& defaultText);
// The leading number of the trimmed text (0 when it has none); the default for an
// empty text or a number beyond the double range.
double TextToDoubleOr(const QString& text, double defaultValue);
// The text read as the checks read it, a half to the even neighbour; the default
// for an empty text, a text that is no number or a value outside the type's range.
int32_t TextToLongOr(const QString& text, int32_t defaultValue);
int16_t TextToIntOr(const QString& text, int16_t defaultValue);

// Fixed-decimal text right-aligned in a column; the empty text for the no-value marker.
QString FormatNumberOrBlank(double value, double noValue, int16_t minusColumn, int16_t intWidth, int16_t decimals);
QString FormatLongOrBlank(int32_t value, int32_t noValue, int16_t minusColumn, int16_t intWidth);
QString FormatIntOrBlank(int16_t value, int16_t noValue, int16_t minusColumn, int16_t intWidth);

inline double ZeroIfBelow(double value, double threshold)
{
    return std::fabs(value) >= threshold ? value : 0.0;
}
inline bool IsNearZero(double value, double tolerance)
{
    return std::fabs(value) < tolerance;
}
inline bool IsNearlyEqual(double a, double b, double tolerance)
{
    return std::fabs(a - b) < tolerance;
}

// ---- Rounding ----

// Half up (away from zero) to `decimals` decimals, lifting halves that the double
// stores a few units below the half; the missing value passes unchanged.
double RoundHalfUp(double x, int16_t decimals);
double RoundUp(double x, int16_t decimals);   // away from zero
double RoundDown(double x, int16_t decimals); // toward zero

// ---- Dates ----

QString FormatDateOrBlank(double date, double noDate, int16_t kind);
QString FormatDateReiwa(double date, double noDate, int16_t kind);
QString FormatDateSpacedOrBlank(double date, double noDate, int16_t kind);
QString FormatDateSpacedReiwa(double date, double noDate, int16_t kind);
QString FormatYearTabCells(int16_t kind, double date, const QString& pattern, bool trailingTab);
QString FormatSurveyDateTime(double date, int32_t interval);

double TextToDateOr(const QString& text, double defaultDate);
// Reads one grid cell; leaves `text` in its era-converted form.
double EraTextToDateOr(QString& text, double defaultDate);
int16_t CheckDateTimeText(const QString& text);
int16_t CheckTimeText(const QString& text);
void SplitEraYear(const QString& text, QString& yearPart, QString& rest);

bool IsSameDate(double a, double b, int16_t interval);
QString IntervalLetter(int16_t interval);

} // namespace TypeModule
