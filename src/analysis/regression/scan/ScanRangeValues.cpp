/*
 * Counts the trial values of one range on scaled integers and lists them, with the end value as
 * the last.
 */
#include "analysis/regression/scan/ScanRangeValues.h"

#include "common/MathModule.h"
#include "common/TypeModule.h"

#include <cmath>

namespace ScanRangeValues {

int64_t Count(const ScanRange& range, double scale)
{
    if (range.from == range.to)
        return 1;
    const double from = TypeModule::RoundHalfUp(range.from * scale, 0);
    const double to = TypeModule::RoundHalfUp(range.to * scale, 0);
    const double step = TypeModule::RoundHalfUp(range.step * scale, 0);
    if (!(step > 0.0) || !std::isfinite(from) || !std::isfinite(to))
        return 0;
    // From 0.9 to 1.0 by 0.03 at scale 1000: floor(99 / 30) + 2 = 5, the values 0.9, 0.93, 0.96,
    // 0.99 and 1.0.
    return int64_t(std::floor((std::fabs(to - from) - 1.0) / step)) + 2;
}

std::vector<double> Values(const ScanRange& range, double scale)
{
    const int64_t count = Count(range, scale);
    std::vector<double> values;
    values.reserve(size_t(count));
    for (int64_t i = 0; i < count; ++i)
        values.push_back(MathModule::MinValue(range.to, range.from + double(i) * range.step));
    return values;
}

} // namespace ScanRangeValues
