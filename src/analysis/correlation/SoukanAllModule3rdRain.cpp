// The rain sampler: the rainfall as read, or the effective rainfall of the
// gauge's whole observation term, of which the series' period selects.

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/correlation/detail/SeriesSamplers.h"

#include "common/TypeModule.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "instruments/weather/WeatherModule.h"

#include <algorithm>
#include <cstdint>

using SeriesSampling::MinuteRule;
using SeriesSampling::Output;
using SeriesSampling::SampledPoints;

namespace SeriesSamplers {

namespace {

constexpr int ItemEffectiveRain = 1;

} // namespace

Sampled Rain(const Sampling& how, const CDataScatter& series)
{
    const int32_t index = GenbaModule::FindItemIndex(series.FileKind, series.fileName, false);
    if (index < 0 || size_t(index) >= WeatherModule::WeatherRecords.size())
        return {};
    const WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];
    SampledPoints sampled(how.CalcStep, how.PickupType, how.StartDate, how.EndDate, MinuteRule::KeepTime);

    // Effective rainfall is offered for daily and hourly gauges only.
    if (series.DataKind != ItemEffectiveRain || gauge.InputInterval == IntervalMinute ||
        gauge.InputInterval == IntervalSecond) {
        const int32_t n = std::clamp<int32_t>(gauge.PointCount, 0, int32_t(gauge.Points.size()));
        for (int32_t i = 0; i < n; ++i) {
            const ObservationPoint& reading = gauge.Points[size_t(i)];
            if (reading.date != NoDate && reading.value != MissingValue)
                sampled.Add(reading.date, reading.value);
        }
        return {sampled.Take(), Output::AsSampled};
    }

    const auto rows = EffectiveRainCache::Find(
        {series.fileName, series.DataJiAlpha, series.DataJiRDays, series.DataJiTodayNoadd != 0});
    // The rows are in date order: only those of the period are visited.
    const auto& dates = rows->Dates;
    size_t i = how.StartDate == NoDate ? 0
                                       : size_t(std::lower_bound(dates.begin(), dates.end(), how.StartDate) -
                                                dates.begin());
    const SeriesSampling::Period period(how.StartDate, how.EndDate);
    for (; i < dates.size(); ++i) {
        if (dates[i] == NoDate || rows->EffectiveRain[i] == MissingValue)
            continue;
        if (!period.Contains(dates[i]))
            break;
        sampled.Add(dates[i], rows->EffectiveRain[i]);
    }
    return {sampled.Take(), Output::AsSampled};
}

} // namespace SeriesSamplers
