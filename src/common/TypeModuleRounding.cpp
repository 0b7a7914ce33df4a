#include "common/TypeModule.h"

#include "common/Values.h"

#include <cmath>

namespace TypeModule {

double RoundHalfUp(double x, int16_t decimals)
{
    if (x == 0.0)
        return 0.0;
    if (x == MissingValue)
        return MissingValue;
    const double p = std::pow(10.0, decimals);
    double e = p * std::fabs(x) + 0.5;
    if (!std::isfinite(e))
        return x;
    // A decimal half that the double holds a few units below the half (1.005,
    // 0.285) still rounds up.
    if (e - std::trunc(e) > 1.0 - 1E-9)
        e += 5.0 * std::pow(10.0, decimals - 14);
    const double r = std::trunc(e) / p;
    return x < 0 ? -r : r;
}

} // namespace TypeModule
