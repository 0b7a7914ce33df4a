#include "common/basCommon.h"

#include "common/LocaleNumber.h"
#include "common/OleDate.h"
#include "platform/grid/SpreadGrid.h"

#include <QThread>
#include <QTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>

namespace basCommon {

double RoundHalfAway(double x, int16_t decimals)
{
    // Whole powers of ten up to 1e22 are doubles exactly, as pow gives them:
    // derived values round a reading at a time, where pow's cost shows.
    static constexpr std::array<double, 23> WholePowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double p = decimals >= 0 && decimals < int16_t(WholePowersOfTen.size())
                         ? WholePowersOfTen[std::size_t(decimals)]
                         : std::pow(10.0, decimals);
    if (p == 0.0 || !std::isfinite(p))
        return x;
    const double scaled = x * p;
    if (!std::isfinite(scaled))
        return x;
    const double shifted = x > 0 ? scaled + 0.5 : scaled - 0.5;
    // Cutting off the fraction through a whole number is exact within its
    // range and costs less than the library call; floor and trunc agree on
    // a positive number.
    constexpr double WholeRange = 9.0e18;
    const double whole = std::abs(shifted) < WholeRange ? double(int64_t(shifted))
                         : x > 0                       ? std::floor(shifted)
                                                       : std::trunc(shifted);
    const double r = whole / p;
    if (!std::isfinite(r))
        return x;
    return r == 0.0 ? 0.0 : r;
}

void DmsToDegrees(double degrees, double minutes, double seconds, double& result)
{
    result = degrees + minutes / 60 + seconds / 60 / 60;
}

QString FormatYmd(double date, int16_t withTime)
{
    const std::optional<DateTimeParts> d = OleDate::ToParts(date);
    if (!d)
        return {};
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    QString text = QStringLiteral("%1/%2/%3").arg(d->year, 4, 10, QLatin1Char('0')).arg(two(d->month), two(d->day));
    if (withTime != 0)
        text += QLatin1Char(' ') + two(d->hour) + QLatin1Char(':') + two(d->minute);
    return text;
}

int32_t CollectionLookup(const QHash<QString, int32_t>& collection, const QString& key)
{
    if (key.trimmed().isEmpty())
        return -1;
    return collection.value(key, -1);
}

namespace detail {
RandomSeedRule RandomSeedFor(int millis)
{
    const int m = std::clamp(millis, 0, 999);
    if (m % 2 == 0)
        return {static_cast<uint32_t>(m + 8 * m), 9};
    // m + m / 4 is never a half for odd m, so plain rounding matches half-to-even.
    return {static_cast<uint32_t>(std::lround(m + m / 4.0)), 4};
}
} // namespace detail

int16_t RandomInRange(int32_t minimum, int32_t maximum)
{
    const detail::RandomSeedRule rule = detail::RandomSeedFor(QTime::currentTime().msec());
    std::mt19937 generator(rule.seed);
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(generator);
    const double span = static_cast<double>(maximum) - static_cast<double>(minimum) + 1.0;
    double value = static_cast<double>(minimum) + std::trunc(span * r);
    if (minimum <= maximum)
        value = std::min(value, static_cast<double>(maximum)); // should r ever reach 1
    QThread::msleep(static_cast<unsigned long>(rule.pauseMs));
    // A range beyond 16 bits cannot be answered in full; keep to what fits.
    return static_cast<int16_t>(std::clamp(value, double(std::numeric_limits<int16_t>::min()),
                                           double(std::numeric_limits<int16_t>::max())));
}

bool NearlyEqual(double a, double b)
{
    return std::fabs(a - b) < 1E-9;
}

bool IsCellChecked(const CellTextGetter& grid, int32_t col, int32_t row)
{
    if (!grid)
        return false;
    try {
        QString value;
        if (!grid(col, row, value))
            return false;
        const std::optional<double> v = LocaleNumber::ToDouble(value);
        return v && *v == 1.0;
    } catch (...) {
        return false;
    }
}

bool IsCellChecked(const SpreadGrid& grid, int32_t col, int32_t row)
{
    return IsCellChecked(
        [&grid](int32_t c, int32_t r, QString& value) { return grid.GetText(c, r, value); }, col, row);
}

} // namespace basCommon
