/*
 * Works out tolerant comparisons, rounding, angles, date texts and clipped segments from the
 * arguments alone, with no state and no required order of calls. Date parsing is left to
 * LocaleDate, digit tests to LocaleNumber and decimal rounding to TypeModule, so their rules shape
 * the results here.
 */
#include "common/MathModule.h"

#include "platform/Cp932.h"
#include "common/LocaleDate.h"
#include "common/LocaleNumber.h"
#include "common/TypeModule.h"
#include "common/Values.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace MathModule {

bool IsBetween(double v, double bound1, double bound2)
{
    return v >= std::min(bound1, bound2) && v <= std::max(bound1, bound2);
}

void SwapValues(double& a, double& b)
{
    std::swap(a, b);
}

bool IsMultipleOf(double v, double step)
{
    if (step == 0.0 || v == MissingValue)
        return false;
    // The fraction is tested at both ends because a quotient can fall just short of a whole
    // number: 0.3 / 0.1 gives 2.9999999999999996, whose fraction is near 1, not 0.
    const double q = std::fabs(v) / step;
    const double f = q - std::floor(q);
    return f > 0.99999 || f < 0.00001;
}

int32_t AnsiByteLength(const QString& text)
{
    return static_cast<int32_t>(Cp932::ByteLength(text));
}

double RoundToSignificant(double v, int32_t digits, double missingValue)
{
    if (v == 0.0)
        return 0.0;
    if (v == missingValue || !std::isfinite(v))
        return v;
    // The leading digit's place gives the decimals to keep: 1234.5 to 2 digits has floor(log10) =
    // 3, so d = 2 - 3 - 1 = -2 and 1200 remains. Zero has to return earlier because its logarithm
    // is infinite.
    const double m = std::fabs(v);
    // Beyond ±308 decimals the scale itself leaves the double range.
    const double d = std::clamp(static_cast<double>(digits) - std::floor(std::log10(m)) - 1.0, -308.0, 308.0);
    const double r = TypeModule::RoundHalfUp(m, static_cast<int16_t>(d));
    return v < 0 ? -r : r;
}

double SegmentAngle(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (dx == 0.0)
        return (dy > 0 ? 1.0 : dy < 0 ? -1.0 : 0.0) * (Pi / 2.0);
    // atan covers only (-π/2, π/2), so leftward segments are turned by -π: (0,0) to (-1,1) gives
    // -π/4 - π = -5π/4.
    const double a = std::atan(dy / dx);
    return dx > 0 ? a : a - Pi;
}

double PointDistance(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

bool IsWholeNumber(double v)
{
    return v == std::floor(v);
}

double Log10Value(double v)
{
    // Written as a negated comparison so that NaN is caught as well.
    if (!(v > 0.0) || !std::isfinite(v))
        return MissingValue;
    return std::log(v) / std::log(10.0);
}

QString DigitsToDateText(const QString& text)
{
    const QString t = text.trimmed();
    auto isDigit = [](QChar c) { return LocaleNumber::IsNumeric(QString(c)); };
    // Each run ends at the next character that is not a digit, which is skipped.
    qsizetype pos = 0;
    auto nextRun = [&] {
        const qsizetype start = pos;
        while (pos < t.size() && isDigit(t[pos]))
            ++pos;
        const QString run = t.mid(start, pos - start);
        if (pos < t.size())
            ++pos;
        return run;
    };
    // Each call moves the shared `pos`, so the runs are taken in separate statements to fix their
    // order. A missing run leaves its place empty: "2023" gives "2023//".
    const QString run1 = nextRun();
    const QString run2 = nextRun();
    const QString run3 = nextRun();
    return run1 + QLatin1Char('/') + run2 + QLatin1Char('/') + run3;
}

QString FormatDateTimeText(double date, int16_t timePart, const QString& separator)
{
    QString text = LocaleDate::Format(date, QStringLiteral("yyyy/mm/dd"));
    switch (timePart) {
    case 1: return text + separator + LocaleDate::Format(date, QStringLiteral("hh"));
    case 2: return text + separator + LocaleDate::Format(date, QStringLiteral("hh:mm"));
    case 3: return text + separator + LocaleDate::Format(date, QStringLiteral("hh:mm:ss"));
    default: return text;
    }
}

double DateFromParts(int16_t year, int16_t month, int16_t day, bool& valid, const QString& timeText)
{
    const QString text = QString::number(year) + QLatin1Char('/') + QString::number(month) + QLatin1Char('/')
                         + QString::number(day) + QLatin1Char(' ') + timeText;
    const auto date = LocaleDate::ToDate(text);
    valid = date.has_value();
    return date.value_or(0.0);
}

bool ClipSegment(double x1, double y1, double x2, double y2, double top, double bottom, double left, double right,
                 double& outX1, double& outY1, double& outX2, double& outY2)
{
    // An inverted rectangle holds no point (and would divide by zero below).
    if (top < bottom || right < left)
        return false;
    outX1 = x1;
    outY1 = y1;
    outX2 = x2;
    outY2 = y2;
    // Ordering the ends by y leaves one test for each horizontal edge. With top 5, bottom 0, left
    // 2 and right 10, (0,0)-(10,10) is cut here to (0,0)-(5,5) and by the x steps to (2,2)-(5,5).
    if (outY2 < outY1) {
        std::swap(outX1, outX2);
        std::swap(outY1, outY2);
    }
    if (outY1 > top || outY2 < bottom)
        return false;
    if (outY2 > top) {
        // x comes first because the ratio needs the old y. The divisor is not 0: this end lies
        // above `top`, the other does not.
        outX2 = outX1 + (outX2 - outX1) * (top - outY1) / (outY2 - outY1);
        outY2 = top;
    }
    if (outY1 < bottom) {
        outX1 = outX1 + (outX2 - outX1) * (bottom - outY1) / (outY2 - outY1);
        outY1 = bottom;
    }
    if (outX1 > outX2) {
        std::swap(outX1, outX2);
        std::swap(outY1, outY2);
    }
    // The out points are already overwritten here, so they carry no result when false is returned.
    if (outX1 > right || outX2 < left)
        return false;
    if (outX2 > right) {
        outY2 = outY1 + (outY2 - outY1) * (right - outX1) / (outX2 - outX1);
        outX2 = right;
    }
    if (outX1 < left) {
        outY1 = outY1 + (outY2 - outY1) * (left - outX1) / (outX2 - outX1);
        outX1 = left;
    }
    return true;
}

} // namespace MathModule
