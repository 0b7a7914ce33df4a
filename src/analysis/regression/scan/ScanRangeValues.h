#pragma once

#include <cstdint>
#include <vector>

// One trial range of a scan as the user typed it: from, to and step.
struct ScanRange {
    double from = 0.0;
    double to = 0.0;
    double step = 0.0;
};

// The values a scan takes from one range: from, from + step, … and always `to`
// as the last, also when the range is not a whole number of steps. The count
// is taken on values scaled to integers (`scale` 1000 for a decay coefficient,
// 100 for days), so that 0.1 steps do not lose a value to binary fractions.
// The judgement's trial ranges stop before the end instead and count apart.
namespace ScanRangeValues {

inline constexpr double AlphaScale = 1000.0;
inline constexpr double DaysScale = 100.0;

// More patterns than this are refused before a scan starts: each costs one
// whole regression, and the condition scan keeps a regression object of each
// for its report.
inline constexpr int64_t MaxPatterns = 100000;

// 1 when from equals to; 0 when from differs from to and the scaled step is
// not positive (no list exists: the dialogs refuse such a range first).
int64_t Count(const ScanRange& range, double scale);

// Count(range, scale) values; empty when the count is 0.
std::vector<double> Values(const ScanRange& range, double scale);

} // namespace ScanRangeValues
