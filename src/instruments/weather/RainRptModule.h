#pragma once

#include "common/Values.h"

#include <QString>

#include <cstdint>
#include <vector>

// What to compute: a rain gauge, the decay coefficient, the days of the daily
// window, the period and the kind of calculation.
struct EffectiveRainRequest {
    QString GaugeName;
    double Alpha = MissingValue;  // MissingValue: not set
    int16_t RDays = MissingInt16; // n; -32768: not set, counts as 0
    double DateStart = NoDate;
    double DateEnd = NoDate;
    // 0 daily with the day's own rain, 1 daily without it, 2 hourly; any
    // other value is computed as 0.
    int16_t CalcType = 0;
};

struct EffectiveRainRow {
    double RowDate = 0;
    double Rain = MissingValue; // MissingValue when the gauge has no reading there
    double EffectiveRain = 0;   // never MissingValue
};

// One row per day (daily kinds) or per hour (hourly kind), in date order.
// Rows before FirstIndex are the lead-in; the row at FirstIndex holds DateStart.
struct EffectiveRainTable {
    int32_t Count = 0; // zero or less: no rows
    int32_t FirstIndex = 0;
    std::vector<EffectiveRainRow> Rows;
};

// Effective rainfall: the rain of a day (hour) plus the decayed rain before
// it. The caller owns request and table and always runs Prepare, then Compute
// with the same request, reads the rows, and clears the table.
namespace RainRptModule {

void PrepareEffectiveRain(EffectiveRainTable& table, const EffectiveRainRequest& request);
// Fills and computes the prepared rows from the rain gauge; rows stay as
// prepared when the gauge is absent, unreadable or has no readings.
void ComputeEffectiveRain(EffectiveRainTable& table, const EffectiveRainRequest& request);
void ClearEffectiveRain(EffectiveRainTable& table);

// The three steps of ComputeEffectiveRain; each does nothing without the gauge.
void FillEffectiveRainInput(EffectiveRainTable& table, const EffectiveRainRequest& request);
void CalcDailyEffectiveRain(EffectiveRainTable& table, const EffectiveRainRequest& request);
void CalcHourlyEffectiveRain(EffectiveRainTable& table, const EffectiveRainRequest& request);

} // namespace RainRptModule
