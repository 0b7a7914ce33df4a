#include "instruments/weather/RainRptModule.h"

#include "common/TypeModule.h"
#include "files/InstrumentKind.h"
#include "instruments/weather/WeatherModule.h"
#include "instruments/weather/detail/WeatherDates.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int16_t HourlyCalc = 2;

bool IsHourly(const EffectiveRainRequest& request)
{
    return request.CalcType == HourlyCalc;
}

// n of the daily window; a value not set (or below 0, which no caller passes)
// counts as 0 so the window never reaches before the first row.
int32_t WindowDays(const EffectiveRainRequest& request)
{
    return request.RDays < 0 ? 0 : request.RDays;
}

// The whole hours of a date counted from day 0, the time first rounded to the
// second as dates are shown (the fraction counts forward also before day 0).
int64_t HourNumber(double date)
{
    const auto day = static_cast<int64_t>(std::trunc(date));
    const auto seconds = static_cast<int64_t>(std::llround(std::fabs(date - static_cast<double>(day)) * 86400.0));
    const int64_t moment = day * 86400 + seconds;
    return moment >= 0 ? moment / 3600 : -((-moment + 3599) / 3600);
}

const WeatherGaugeRecord* RainGauge(const EffectiveRainRequest& request)
{
    const int32_t index = WeatherModule::FindWeatherGauge(KindRain, request.GaugeName, true);
    return index < 0 ? nullptr : &WeatherModule::WeatherRecords[size_t(index)];
}

int32_t RowCount(const EffectiveRainTable& table)
{
    return std::clamp<int32_t>(table.Count, 0, int32_t(table.Rows.size()));
}

// Missing rain adds nothing and takes nothing away.
double RainOrZero(const EffectiveRainRow& row)
{
    return row.Rain == MissingValue ? 0.0 : row.Rain;
}

} // namespace

namespace RainRptModule {

void PrepareEffectiveRain(EffectiveRainTable& table, const EffectiveRainRequest& request)
{
    table.FirstIndex = IsHourly(request) ? 1 : WindowDays(request);
    table.Rows.clear();
    table.Count = 0;
    if (request.DateEnd == NoDate || request.DateStart == NoDate)
        return;
    double count = 0;
    if (IsHourly(request))
        count = double(HourNumber(request.DateEnd) - HourNumber(request.DateStart)) + table.FirstIndex + 1;
    else
        count = std::floor(request.DateEnd - request.DateStart) + table.FirstIndex + 1;
    // A period no 32-bit count can hold is no period.
    if (!(std::fabs(count) <= double(std::numeric_limits<int32_t>::max())))
        return;
    table.Count = int32_t(count);
    if (table.Count > 0)
        table.Rows.assign(size_t(table.Count), EffectiveRainRow{});
}

void ComputeEffectiveRain(EffectiveRainTable& table, const EffectiveRainRequest& request)
{
    const WeatherGaugeRecord* gauge = RainGauge(request);
    if (!gauge || gauge->PointCount < 1)
        return;
    FillEffectiveRainInput(table, request);
    if (IsHourly(request))
        CalcHourlyEffectiveRain(table, request);
    else
        CalcDailyEffectiveRain(table, request);
}

void ClearEffectiveRain(EffectiveRainTable& table)
{
    table.Rows.clear();
    table.Rows.shrink_to_fit();
    table.Count = 0;
}

void FillEffectiveRainInput(EffectiveRainTable& table, const EffectiveRainRequest& request)
{
    const WeatherGaugeRecord* gauge = RainGauge(request);
    if (!gauge)
        return;
    const int32_t readingCount = std::min(gauge->PointCount, int32_t(gauge->Points.size()));
    // The rows rise by a day or an hour: one walk over the readings finds them all.
    WeatherDates::ReadingWalk readings(gauge->Points.data(), readingCount, gauge->InputInterval);
    const int32_t rows = RowCount(table);
    const bool hourly = IsHourly(request);
    for (int32_t i = 0; i < rows; ++i) {
        EffectiveRainRow& row = table.Rows[size_t(i)];
        if (hourly)
            row.RowDate = request.DateStart + double(i - table.FirstIndex) / 24.0;
        else
            row.RowDate = (request.DateStart - table.FirstIndex) + i;
        const int32_t at = readings.Find(row.RowDate);
        row.Rain = at < 0 ? MissingValue : gauge->Points[size_t(at)].value;
    }
}

void CalcDailyEffectiveRain(EffectiveRainTable& table, const EffectiveRainRequest& request)
{
    if (!RainGauge(request) || request.Alpha == MissingValue)
        return;
    const double alpha = request.Alpha;
    const int32_t f = table.FirstIndex;
    const int32_t rows = RowCount(table);
    const double leaving = std::pow(alpha, f);
    // A coefficient whose powers leave the double range gives no value at all.
    if (f < 0 || f >= rows || !std::isfinite(alpha) || !std::isfinite(leaving))
        return;

    double first = 0;
    for (int32_t j = 0; j <= f; ++j) {
        const EffectiveRainRow& row = table.Rows[size_t(f - j)];
        if (row.Rain != MissingValue)
            first += std::pow(alpha, j) * row.Rain;
    }
    table.Rows[size_t(f)].EffectiveRain = first;
    for (int32_t i = f + 1; i < rows; ++i) {
        double value = table.Rows[size_t(i - 1)].EffectiveRain;
        value -= leaving * RainOrZero(table.Rows[size_t(i - f - 1)]);
        value = alpha * value + RainOrZero(table.Rows[size_t(i)]);
        table.Rows[size_t(i)].EffectiveRain = value;
    }
    if (request.CalcType == 1) {
        for (int32_t i = f; i < rows; ++i)
            table.Rows[size_t(i)].EffectiveRain -= RainOrZero(table.Rows[size_t(i)]);
    }
}

void CalcHourlyEffectiveRain(EffectiveRainTable& table, const EffectiveRainRequest& request)
{
    // The hour's rain is weighted by the square root of the coefficient, which
    // a missing or negative coefficient does not have: no row is computed.
    if (!RainGauge(request) || request.Alpha == MissingValue || !(request.Alpha >= 0) || !std::isfinite(request.Alpha))
        return;
    const double alpha = request.Alpha;
    const double rootAlpha = std::sqrt(alpha);
    const int32_t f = table.FirstIndex;
    const int32_t rows = RowCount(table);
    // Each hour waits for the one before: that value stays at hand, not in the row.
    double previous = 0;
    for (int32_t i = std::max(f, 0); i < rows; ++i) {
        double value = rootAlpha * RainOrZero(table.Rows[size_t(i)]);
        if (i > f)
            value += alpha * previous;
        previous = TypeModule::RoundHalfUp(value, 1);
        table.Rows[size_t(i)].EffectiveRain = previous;
    }
}

} // namespace RainRptModule
