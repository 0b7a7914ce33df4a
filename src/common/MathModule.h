#pragma once

#include <QString>

#include <cstdint>

// Small stateless arithmetic shared by the drawing code, the figures and the
// analysis windows.
namespace MathModule {

// π as every angle of the program uses it: fifteen significant digits, not the
// nearest double to π.
inline constexpr double Pi = 3.14159265358979;

// a when a < b, else b (b when they are equal).
inline double MinValue(double a, double b)
{
    return a < b ? a : b;
}
// a when a > b, else b (b when they are equal).
inline double MaxValue(double a, double b)
{
    return a > b ? a : b;
}

// True when v lies between the bounds, given in either order, bounds included.
bool IsBetween(double v, double bound1, double bound2);
void SwapValues(double& a, double& b);
// True when v lies within a hundred-thousandth of a step of a whole multiple of
// the step; false for step 0 and for the missing value.
bool IsMultipleOf(double v, double step);
// Bytes of the text in the Japanese code page (a double-byte character counts 2).
int32_t AnsiByteLength(const QString& text);
// v rounded half up to `digits` significant digits; 0 and `missingValue` pass unchanged.
double RoundToSignificant(double v, int32_t digits, double missingValue);
// Radians of the direction from point 1 to point 2, in (-3π/2, π/2].
double SegmentAngle(double x1, double y1, double x2, double y2);
double PointDistance(double x1, double y1, double x2, double y2);
bool IsWholeNumber(double v);
// The decimal logarithm; the missing value for a value that is not positive.
double Log10Value(double v);

// Year "/" month "/" day from the first three digit runs of a text
// («2023年04月01日» -> «2023/04/01»).
QString DigitsToDateText(const QString& text);
// "yyyy/mm/dd", then for time part 1, 2 or 3 the separator and "hh", "hh:mm" or "hh:mm:ss".
QString FormatDateTimeText(double date, int16_t timePart, const QString& separator);
// The date of the parts and the time text; day 0 and `valid` false when they are no date.
double DateFromParts(int16_t year, int16_t month, int16_t day, bool& valid, const QString& timeText = QString());

// Clips a segment to the rectangle; true when a part of it lies inside. The
// out points are the clipped segment from left to right.
bool ClipSegment(double x1, double y1, double x2, double y2, double top, double bottom, double left, double right,
                 double& outX1, double& outY1, double& outX2, double& outY2);

} // namespace MathModule
