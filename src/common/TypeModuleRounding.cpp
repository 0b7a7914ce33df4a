#include "common/TypeModule.h"

#include "common/LocaleNumber.h"
#include "common/Values.h"

#include <array>
#include <cmath>
#include <iterator>

namespace {

// The powers a double holds exactly, as std::pow gives them, without the
// call: rounding runs once per row of long tables.
constexpr double ExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int16_t ExactPlaces = int16_t(std::size(ExactPowers));

// 10 to the power `decimals`; nothing when it leaves the double range (then no
// rounding to that many places can be computed and the value is kept as it is).
std::optional<double> RoundingScale(int16_t decimals)
{
    if (decimals >= 0 && decimals < ExactPlaces)
        return ExactPowers[decimals];
    const double p = std::pow(10.0, decimals);
    if (p == 0.0 || !std::isfinite(p))
        return std::nullopt;
    return p;
}

// 5 x 10^(decimals - 14), the nudge of a decimal half held a few units low,
// for the places of ExactPowers: std::pow's own values, worked out once.
double HalfNudge(int16_t decimals)
{
    static const auto nudges = [] {
        std::array<double, ExactPlaces> n{};
        for (int16_t d = 0; d < ExactPlaces; ++d)
            n[size_t(d)] = 5.0 * std::pow(10.0, d - 14);
        return n;
    }();
    return decimals >= 0 && decimals < ExactPlaces ? nudges[size_t(decimals)] : 5.0 * std::pow(10.0, decimals - 14);
}

// x times p as its 15-significant-digit decimal form, so that 1.23 * 1000 is
// exactly 1230 and not 1230.0000000000002.
std::optional<double> ScaledTo15Digits(double x, double p)
{
    const double v = x * p;
    if (!std::isfinite(v))
        return std::nullopt;
    return LocaleNumber::ToDouble(LocaleNumber::FormatGeneral(v));
}

// The rounded value r of x; x itself when r could not be held (no infinity ever
// comes out), and never a negative zero.
double RoundedOr(double r, double x)
{
    if (!std::isfinite(r))
        return x;
    return r == 0.0 ? 0.0 : r;
}

} // namespace

namespace TypeModule {

double RoundHalfUp(double x, int16_t decimals)
{
    if (x == 0.0)
        return 0.0;
    if (x == MissingValue)
        return MissingValue;
    double p = 0;
    if (decimals >= 0 && decimals < ExactPlaces) {
        p = ExactPowers[decimals];
    } else if (const std::optional<double> scale = RoundingScale(decimals)) {
        p = *scale;
    } else {
        return x;
    }
    double e = p * std::fabs(x) + 0.5;
    if (!std::isfinite(e))
        return x;
    // A decimal half that the double holds a few units below the half (1.005,
    // 0.285) still rounds up.
    // (Added as 0 otherwise, which leaves e as it is: a choice, not a jump,
    // since whether a reading lies on a half is anyone's guess.)
    const double nudge = HalfNudge(decimals);
    e += e - std::trunc(e) > 1.0 - 1E-9 ? nudge : 0.0;
    const double r = std::trunc(e) / p;
    return RoundedOr(x < 0 ? -r : r, x);
}

double RoundUp(double x, int16_t decimals)
{
    const std::optional<double> p = RoundingScale(decimals);
    const std::optional<double> v = p ? ScaledTo15Digits(x, *p) : std::nullopt;
    if (!v)
        return x;
    return RoundedOr((*v >= 0 ? std::ceil(*v) : std::floor(*v)) / *p, x);
}

double RoundDown(double x, int16_t decimals)
{
    const std::optional<double> p = RoundingScale(decimals);
    const std::optional<double> v = p ? ScaledTo15Digits(x, *p) : std::nullopt;
    if (!v)
        return x;
    return RoundedOr(std::trunc(*v) / *p, x);
}

} // namespace TypeModule
