#pragma once

#include "instruments/weather/RainRptModule.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// The effective rainfall of one table looked up by date in constant time. A
// table of consecutive daily rows is indexed by the day offset from its first
// row; any other (a prepared series of readings) by a map of its dates. Dates
// must match a row exactly, as a scan of the rows would find them.
class DayIndexedRain {
public:
    DayIndexedRain() = default;
    // Takes the table over. `dailyRows`: its rows are known to be one per
    // day from the first (as PrepareEffectiveRain lays them), so the rows
    // need not be walked to find that out.
    DayIndexedRain(EffectiveRainTable&& table, bool dailyRows);

    // Hands the rows back as an empty table that keeps their storage, so
    // that the next trial's table is computed without a new allocation; the
    // index is empty afterwards.
    EffectiveRainTable Release();

    // The first row dated exactly `date`: its effective rainfall when above
    // 0, else 0; 0 without such a row.
    double At(double date) const
    {
        if (!consecutive_)
            return AtMapped(date);
        // The nearest row: once the dates pass a power of two, a row's date
        // less the first row's can fall a rounding step short of its whole
        // number of days, and truncating would miss the row.
        const double offset = date - firstDate_;
        // Also false for a date that is not a number.
        if (!(offset > -0.5 && offset < rowCount_ - 0.5))
            return 0.0;
        const EffectiveRainRow& row = rows_[size_t(int64_t(offset + 0.5))];
        if (row.RowDate != date)
            return 0.0;
        return row.EffectiveRain > 0.0 ? row.EffectiveRain : 0.0;
    }

private:
    double AtMapped(double date) const;

    double firstDate_ = 0;
    // The row count as a date offset, compared with every date looked up.
    double rowCount_ = 0;
    std::vector<EffectiveRainRow> rows_;
    bool consecutive_ = true;
    std::unordered_map<double, size_t> firstRowOf_;
};
