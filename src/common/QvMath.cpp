/*
 * Rounds numbers, compares them within a tolerance, converts angles and measures how closely two
 * series are related. The rounding methods scale the value, take a floor and scale back, returning
 * the input itself where the scaled number is not finite. The four series methods share one helper
 * that yields r or nothing; they only choose who supplies the sums of x and whether r is squared
 * or stripped of its sign. No state is kept between calls.
 */
#include "common/QvMath.h"

#include "common/MathModule.h"
#include "common/Values.h"

#include <cmath>
#include <optional>

QvMath_& QvMath_::Instance()
{
    static QvMath_ instance;
    return instance;
}

double QvMath_::RoundOff(double value, int16_t digits) const
{
    // The power is taken of the absolute count, so a is at least 1 and the sign of digits only
    // decides whether to multiply or divide by it.
    const double a = std::pow(10.0, std::abs(static_cast<int>(digits)));
    // The value is scaled to tenths of the last kept place, where 5 is one half. With 0 digits 2.5
    // becomes 30, then 3, while -2.5 becomes -20, then -2. With -2 digits 1250 becomes 130, then
    // 13, then 1300.
    const double scaled = digits >= 0 ? value * a * 10.0 + 5.0 : value / a * 10.0 + 5.0;
    if (!std::isfinite(scaled))
        return value;
    const double whole = std::floor(std::floor(scaled) / 10.0);
    return digits >= 0 ? whole / a : a * whole;
}

double QvMath_::Ceiling(double value, double unit) const
{
    if (unit == 0.0 || !std::isfinite(value / unit))
        return value;
    // Negating the quotient turns floor into a ceiling. With unit 5 the value 7 gives floor(-1.4)
    // = -2 and so 10; -7 gives floor(1.4) = 1 and so -5.
    return -unit * std::floor(-value / unit);
}

double QvMath_::Floor(double value, double unit) const
{
    if (unit == 0.0 || !std::isfinite(value / unit))
        return value;
    // Floor goes toward minus infinity, not toward zero: with unit 5 the value -7 gives -2 and so
    // -10.
    return unit * std::floor(value / unit);
}

bool QvMath_::IsEqual(double value1, double value2, int16_t digits) const
{
    // The comparison is strict, and a NaN on either side is never equal.
    return std::fabs(value1 - value2) < EqualityTolerance(digits);
}

double QvMath_::EqualityTolerance(int16_t digits) const
{
    return std::pow(10.0, -static_cast<double>(digits));
}

double MathLib_::ToRad(double degrees)
{
    return degrees / (180.0 / MathModule::Pi);
}

double MathLib_::ToDeg(double radians)
{
    return radians / (MathModule::Pi / 180.0);
}

namespace {

// r of the first n pairs; nothing when it cannot be computed. sumX and sumXX
// are summed here when the caller does not give them.
std::optional<double> CorrelationOfSeries(std::span<const double> x, std::span<const double> y,
                                          std::optional<double> sumX, std::optional<double> sumXX, int16_t n)
{
    if (n <= 2 || static_cast<size_t>(n) > y.size() || static_cast<size_t>(n) > x.size())
        return std::nullopt;
    double sx = 0, sxx = 0, sy = 0, syy = 0, sxy = 0;
    for (int16_t i = 0; i < n; ++i) {
        sx += x[i];
        sxx += x[i] * x[i];
        sy += y[i];
        syy += y[i] * y[i];
        sxy += x[i] * y[i];
    }
    // Sums from the caller replace those of the loop, so they must cover exactly the same first n
    // values of x; otherwise they no longer match sxy.
    if (sumX)
        sx = *sumX;
    if (sumXX)
        sxx = *sumXX;
    // These are n squared times the variances, which avoids dividing by n. For x = 1, 2, 3 and y =
    // 2, 4, 6 they are 42 - 36 = 6 and 168 - 144 = 24; the numerator below is 84 - 72 = 12, so r =
    // 12 / sqrt(144) = 1.
    const double varX = n * sxx - sx * sx;
    const double varY = n * syy - sy * sy;
    // A series that does not vary may leave a rounding residue instead of zero.
    constexpr double residue = 1E-10;
    // The limit grows with the size of the numbers, so large readings are judged like small ones.
    // The negated form also turns away a NaN, and an all-zero series fails because 0 is not
    // greater than 0.
    if (!(varX > residue * n * sxx) || !(varY > residue * n * syy))
        return std::nullopt;
    const double r = (n * sxy - sx * sy) / std::sqrt(varX * varY);
    if (!std::isfinite(r))
        return std::nullopt;
    return r;
}

} // namespace

double TxMath_::Rsq(std::span<const double> x, std::span<const double> y, int16_t n)
{
    const auto r = CorrelationOfSeries(x, y, std::nullopt, std::nullopt, n);
    return r ? *r * *r : MissingValue;
}

double TxMath_::FastRsq(std::span<const double> x, std::span<const double> y, double sumX, double sumXX, int16_t n)
{
    const auto r = CorrelationOfSeries(x, y, sumX, sumXX, n);
    return r ? *r * *r : MissingValue;
}

double TxMath_::Correl(std::span<const double> x, std::span<const double> y, int16_t n)
{
    const auto r = CorrelationOfSeries(x, y, std::nullopt, std::nullopt, n);
    // The sign is dropped, so a falling relation scores as high as an equally close rising one.
    return r ? std::fabs(*r) : MissingValue;
}

double TxMath_::FastCorrel(std::span<const double> x, std::span<const double> y, double sumX, double sumXX,
                           int16_t n)
{
    const auto r = CorrelationOfSeries(x, y, sumX, sumXX, n);
    return r ? std::fabs(*r) : MissingValue;
}
