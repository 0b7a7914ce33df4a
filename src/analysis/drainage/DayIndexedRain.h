#pragma once

#include "instruments/weather/RainRptModule.h"

#include <unordered_map>
#include <vector>

// The effective rainfall of one table looked up by date in constant time. A
// table of consecutive daily rows is indexed by the day offset from its first
// row; any other (a prepared series of readings) by a map of its dates. Dates
// must match a row exactly, as a scan of the rows would find them.
class DayIndexedRain {
public:
    DayIndexedRain() = default;
    explicit DayIndexedRain(const EffectiveRainTable& table);

    // The first row dated exactly `date`: its effective rainfall when above
    // 0, else 0; 0 without such a row.
    double At(double date) const;

private:
    std::vector<double> dates_;
    std::vector<double> effective_;
    bool consecutive_ = true;
    std::unordered_map<double, size_t> firstRowOf_;
};
