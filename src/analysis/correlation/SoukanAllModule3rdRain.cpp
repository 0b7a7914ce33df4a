// The rain sampler: the rainfall as read, or the effective rainfall of the
// gauge's whole observation term, of which the series' period selects.

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/correlation/detail/ReadingRange.h"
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


} // namespace

Sampled Rain(const Sampling& how, const CDataScatter& series)
{
    const int32_t index = GenbaModule::FindItemIndex(series.FileKind, series.fileName, false);
    if (index < 0 || size_t(index) >= WeatherModule::WeatherRecords.size())
        return {};
    const WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];
    SampledPoints sampled(how.CalcStep, how.PickupType, how.StartDate, how.EndDate, MinuteRule::KeepTime);

    // A minute or second gauge has no effective rainfall: a series asking for
    // it gets the rainfall as read.
    if (series.DataKind != EffectiveRainCache::EffectiveRainItem || !EffectiveRainCache::IsComputedFor(gauge.InputInterval)) {
        const int32_t n = std::clamp<int32_t>(gauge.PointCount, 0, int32_t(gauge.Points.size()));
        const SeriesSampling::ReadingSpan span =
            SeriesSampling::ReadingsOfPeriod(gauge.Points.data(), n, sampled.period());
        for (int32_t i = span.First; i < span.Last; ++i) {
            const ObservationPoint& reading = gauge.Points[size_t(i)];
            if (reading.date != NoDate && reading.value != MissingValue)
                sampled.Add(reading.date, reading.value);
        }
        return {sampled.Take(), Output::AsSampled};
    }

    const auto rows = EffectiveRainCache::Find(
        {series.fileName, series.DataJiAlpha, series.DataJiRDays, series.DataJiTodayNoadd != 0});
    // The rows are in date order: only those of the period are visited, found
    // by bisection at both ends.
    const double* dates = rows->Dates.data();
    const double* values = rows->EffectiveRain.data();
    const double* end = dates + rows->Dates.size();
    const double* first = how.StartDate == NoDate ? dates : std::lower_bound(dates, end, how.StartDate);
    const double* last = std::lower_bound(first, end, SeriesSampling::Period(how.StartDate, how.EndDate).EndLimit());
    const size_t offset = size_t(first - dates);
    sampled.AddReadings(
        int32_t(last - first), [first](int32_t i) { return first[i]; },
        [values = values + offset](int32_t i) { return values[i]; });
    return {sampled.Take(), Output::AsSampled};
}

} // namespace SeriesSamplers
