#include "analysis/drainage/DayIndexedRain.h"

#include <cmath>

DayIndexedRain::DayIndexedRain(const EffectiveRainTable& table)
{
    const size_t count = table.Count > 0 ? std::min(size_t(table.Count), table.Rows.size()) : 0;
    dates_.reserve(count);
    effective_.reserve(count);
    for (size_t k = 0; k < count; ++k) {
        dates_.push_back(table.Rows[k].RowDate);
        effective_.push_back(table.Rows[k].EffectiveRain);
        if (dates_[k] != dates_[0] + double(k))
            consecutive_ = false;
    }
    if (!consecutive_)
        for (size_t k = count; k-- > 0;)
            firstRowOf_[dates_[k]] = k; // walked backwards, so the first row wins
}

double DayIndexedRain::At(double date) const
{
    if (dates_.empty() || !std::isfinite(date))
        return 0.0;
    size_t row = 0;
    if (consecutive_) {
        const double offset = date - dates_[0];
        if (offset < 0 || offset >= double(dates_.size()) || offset != std::floor(offset))
            return 0.0;
        row = size_t(offset);
        if (dates_[row] != date)
            return 0.0;
    } else {
        const auto found = firstRowOf_.find(date);
        if (found == firstRowOf_.end())
            return 0.0;
        row = found->second;
    }
    const double value = effective_[row];
    return value > 0.0 ? value : 0.0;
}
