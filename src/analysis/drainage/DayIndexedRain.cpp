/*
 * Taking a table over settles which look-up serves it: rows dated one day apart are found by
 * offset, and a date map is built only when they are not. Release empties the object again and
 * hands the row storage back.
 */
#include "analysis/drainage/DayIndexedRain.h"

#include <algorithm>
#include <cmath>
#include <utility>

DayIndexedRain::DayIndexedRain(EffectiveRainTable&& table, bool dailyRows)
{
    // The smaller of the two counts wins: Count 5 with 3 rows keeps 3, and a negative Count keeps
    // none.
    const size_t count = table.Count > 0 ? std::min(size_t(table.Count), table.Rows.size()) : 0;
    rows_ = std::move(table.Rows);
    rows_.resize(count);
    table = EffectiveRainTable{};
    if (!dailyRows)
        for (size_t k = 0; k < count && consecutive_; ++k)
            consecutive_ = rows_[k].RowDate == rows_[0].RowDate + double(k);
    firstDate_ = count > 0 ? rows_[0].RowDate : 0.0;
    rowCount_ = double(count);
    // Dates that are not finite stay out of the map.
    if (!consecutive_)
        for (size_t k = count; k-- > 0;)
            if (std::isfinite(rows_[k].RowDate))
                firstRowOf_[rows_[k].RowDate] = k; // walked backwards, so the first row wins
}

double DayIndexedRain::AtMapped(double date) const
{
    const auto found = firstRowOf_.find(date);
    if (found == firstRowOf_.end())
        return 0.0;
    const double value = rows_[found->second].EffectiveRain;
    return value > 0.0 ? value : 0.0;
}

EffectiveRainTable DayIndexedRain::Release()
{
    EffectiveRainTable table;
    table.Rows = std::move(rows_);
    table.Rows.clear();
    *this = DayIndexedRain();
    return table;
}
