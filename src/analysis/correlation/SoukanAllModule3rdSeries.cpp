// The samplers of the time-series kinds: water level, extensometer, other
// series, anchor load, flow meter, snow, temperature and tiltmeter.

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/detail/ReadingRange.h"
#include "analysis/correlation/detail/SeriesSamplers.h"

#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/OtherGaugeRecord.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"

#include <algorithm>
#include <cmath>

using SeriesSampling::MinuteRule;
using SeriesSampling::Output;
using SeriesSampling::SampledPoints;

namespace SeriesSamplers {

namespace {

// The record at the instrument's index in its kind's table; nullptr when the
// site has no such instrument or its data file failed to load.
template <class Record>
const Record* FindRecord(std::vector<Record>& table, const CDataScatter& series)
{
    const int32_t index = GenbaModule::FindItemIndex(series.FileKind, series.fileName, false);
    return index >= 0 && size_t(index) < table.size() ? &table[size_t(index)] : nullptr;
}

int32_t HeldCount(int32_t count, size_t held)
{
    return std::clamp<int32_t>(count, 0, int32_t(held));
}

// Whether a sampler's item value keeps a state from reading to reading (a
// running sum must see every reading from the record's first).
enum class ItemState { None, Running };

// Samples single-value readings in stored order. With ItemState::Running
// `itemValue` sees every reading, dated or not, so that a running sum starts
// at the record's first; without one only the readings the period can reach.
template <class ItemValue>
Sampled SampleReadings(const Sampling& how, const std::vector<ObservationPoint>& points, int32_t count,
                       MinuteRule rule, ItemValue itemValue, Output delivery, ItemState state = ItemState::None)
{
    SampledPoints sampled(how.CalcStep, how.PickupType, how.StartDate, how.EndDate, rule);
    const int32_t n = HeldCount(count, points.size());
    const SeriesSampling::ReadingSpan span =
        state == ItemState::Running ? SeriesSampling::ReadingSpan{0, n}
                                    : SeriesSampling::ReadingsOfPeriod(points.data(), n, sampled.period());
    sampled.Reserve(span.Last - span.First);
    const ObservationPoint* readings = points.data() + span.First;
    sampled.AddReadings(
        span.Last - span.First, [readings](int32_t i) { return readings[i].date; },
        [readings, itemValue](int32_t i) { return itemValue(readings[i].value); });
    return {sampled.Take(), delivery};
}

// A closure, not a function: the sampling loop inlines it.
constexpr auto Unchanged = [](double value) { return value; };

// The other series, anchor loads and flow meters: "観測値" as sampled, else the change.
Output OtherDelivery(const CDataScatter& series)
{
    return series.DataKind == 1 ? Output::AsSampled : Output::ChangeOfX;
}

// A running sum of increments, a missing increment adding nothing and staying missing.
class RunningSum {
public:
    double Add(double increment)
    {
        if (increment == MissingValue)
            return MissingValue;
        sum_ += increment;
        return sum_;
    }

private:
    double sum_ = 0;
};

const WeatherGaugeRecord* FindWeather(const CDataScatter& series)
{
    return FindRecord(WeatherModule::WeatherRecords, series);
}

} // namespace

Sampled Water(const Sampling& how, const CDataScatter& series)
{
    const WaterGaugeRecord* gauge = FindRecord(WaterModule::WaterRecords, series);
    if (!gauge)
        return {};
    const double elevation = gauge->Header.Position.Elevation == MissingValue ? 0.0 : gauge->Header.Position.Elevation;
    const int16_t pipeType = gauge->PipeType;
    const double pipeHeight = gauge->Header.PipeHeight;
    const bool fromElevation = series.DataKind == 2;
    // By value: the sampling loop keeps what it captured in registers.
    const auto level = [=](double value) {
        if (value == MissingValue)
            return MissingValue;
        const double adjusted = WaterModule::AdjustWaterLevel(pipeType, value, pipeHeight);
        const double item = fromElevation ? elevation - adjusted : adjusted;
        // The other end of the range counts as missing too.
        return item == -MissingValue ? MissingValue : item;
    };
    return SampleReadings(how, gauge->Points, gauge->PointCount, MinuteRule::KeepTime, level,
                          series.DataKind == 0 ? Output::ChangeOfX : Output::AsSampled);
}

Sampled Expand(const Sampling& how, const CDataScatter& series)
{
    const ExpandGaugeRecord* gauge = FindRecord(ExpandGauges, series);
    if (!gauge)
        return {};
    // The sum lives here: the gauge's own readings stay untouched.
    RunningSum sum;
    const bool increments = gauge->Header.ValueMode == 0;
    const auto cumulative = [&](double value) { return increments ? sum.Add(value) : value; };
    return SampleReadings(how, gauge->Points, gauge->PointCount, MinuteRule::KeepTime, cumulative, Output::ChangeOfX,
                          increments ? ItemState::Running : ItemState::None);
}

Sampled Other(const Sampling& how, const CDataScatter& series)
{
    const OtherGaugeRecord* gauge = FindRecord(OtherGauges, series);
    if (!gauge || gauge->Coef == MissingValue)
        return {};
    const double coef = gauge->Coef;
    const auto scaled = [coef](double value) { return value == MissingValue ? MissingValue : value * coef; };
    return SampleReadings(how, gauge->Points, gauge->PointCount, MinuteRule::CutToMinute, scaled,
                          OtherDelivery(series));
}

Sampled AnchorLdm(const Sampling& how, const CDataScatter& series)
{
    const AnchorLdmGaugeRecord* gauge = FindRecord(AnchorLdmModule::Gauges(), series);
    if (!gauge)
        return {};
    return SampleReadings(how, gauge->Points, gauge->Count, MinuteRule::CutToMinute, Unchanged,
                          OtherDelivery(series));
}

Sampled FlowMeter(const Sampling& how, const CDataScatter& series)
{
    const FlowMeterGaugeRecord* gauge = FindRecord(FlowMeterModule::FlowMeterTable, series);
    if (!gauge)
        return {};
    return SampleReadings(how, gauge->Points, gauge->PointCount, MinuteRule::CutToMinute, Unchanged,
                          OtherDelivery(series));
}

Sampled Snow(const Sampling& how, const CDataScatter& series)
{
    const WeatherGaugeRecord* gauge = FindWeather(series);
    if (!gauge)
        return {};
    return SampleReadings(how, gauge->Points, gauge->PointCount, MinuteRule::KeepTime, Unchanged, Output::AsSampled);
}

Sampled Temperature(const Sampling& how, const CDataScatter& series)
{
    const WeatherGaugeRecord* gauge = FindWeather(series);
    if (!gauge)
        return {};
    return SampleReadings(how, gauge->Points, gauge->PointCount, MinuteRule::KeepTime, Unchanged,
                          series.DataKind == 1 ? Output::ChangeOfX : Output::AsSampled);
}

Sampled Tilt(const Sampling& how, const CDataScatter& series)
{
    const TiltGaugeRecord* gauge = FindRecord(TiltGauges, series);
    // Without a coefficient no tilt can be formed (every product would leave
    // the range of the values).
    if (!gauge || gauge->Coef == MissingValue || series.DataKind < 0 || series.DataKind > 2)
        return {};
    const double coef = gauge->Coef;
    const bool increments = gauge->Header.ValueMode == 0;
    RunningSum sumNS;
    RunningSum sumEW;
    const auto tilt = [&](double value, RunningSum& sum) {
        const double product = value == MissingValue ? MissingValue : value * coef;
        return increments ? sum.Add(product) : product;
    };

    SampledPoints sampled(how.CalcStep, how.PickupType, how.StartDate, how.EndDate, MinuteRule::KeepTime);
    const int32_t n = HeldCount(gauge->PointCount, gauge->Points.size());
    sampled.Reserve(n);
    for (int32_t i = 0; i < n; ++i) {
        const TiltObservationPoint& reading = gauge->Points[size_t(i)];
        const double ns = tilt(reading.TiltNS, sumNS);
        const double ew = tilt(reading.TiltEW, sumEW);
        const double x = series.DataKind == 1 ? 0.0 : ns;
        const double y = series.DataKind == 0 ? 0.0 : ew;
        if (reading.Date != NoDate && x != MissingValue && y != MissingValue)
            sampled.Add(reading.Date, x, y);
    }
    static constexpr Output deliveries[] = {Output::ChangeOfX, Output::ChangeOfY, Output::ChangeOfXY};
    return {sampled.Take(), deliveries[series.DataKind]};
}

} // namespace SeriesSamplers
