/*
 * Gives the reports one way to get reading dates out of record tables whose types differ. Dates
 * picks the table, the loader and a set of small accessors by kind, and Collect does the same work
 * for all of them: check the index, load the record, copy the dates. The differences between
 * record types lie only in the accessors, so a new kind needs a case here and no second loop.
 */
#include "reports/ReportReadings.h"

#include "files/InstrumentKind.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"

#include <algorithm>

namespace ReportReadings {

namespace {

// The index is checked before the load, and the record is looked at only after it, because the
// load may be what fills the readings.
template <class Table, class Load, class DateOf>
std::optional<std::vector<double>> Collect(const Table& table, int32_t index, Load load, DateOf dateOf)
{
    if (index < 0 || size_t(index) >= table.size() || !load(index))
        return std::nullopt;
    const auto& record = table[size_t(index)];
    const auto& readings = dateOf.readings(record);
    // Never past what is held: a count read from a header may exceed it.
    const size_t count = std::min(readings.size(), size_t(std::max<int32_t>(dateOf.count(record), 0)));
    // With a stored count of 10 and 7 readings held, 7 dates come back; a negative count gives an
    // empty list, which differs from nothing.
    std::vector<double> dates;
    dates.reserve(count);
    for (size_t i = 0; i < count; ++i)
        dates.push_back(dateOf.date(readings[i]));
    return dates;
}

// Bundles the three accessors Collect needs: the list of readings, its stored count and the date
// of one reading.
template <class R, class C, class D>
struct Access {
    R readings;
    C count;
    D date;
};
template <class R, class C, class D>
Access(R, C, D) -> Access<R, C, D>;

// The list accessors return a reference, so the readings are not copied just to take their dates.
auto Points() { return [](const auto& r) -> const auto& { return r.Points; }; }
auto PointCount() { return [](const auto& r) { return r.PointCount; }; }
auto Surveys() { return [](const auto& r) -> const auto& { return r.Surveys; }; }
auto SurveyCount() { return [](const auto& r) { return r.SurveyCount; }; }

} // namespace

std::optional<std::vector<double>> Dates(int16_t kind, int32_t index)
{
    // The record types spell their date field in three ways, hence one accessor for each spelling.
    const auto lower = [](const auto& p) { return p.date; };
    const auto upper = [](const auto& p) { return p.Date; };
    const auto survey = [](const auto& s) { return s.SurveyDate; };
    switch (kind) {
    case KindWater:
        return Collect(WaterModule::WaterRecords, index, WaterModule::EnsureWaterLoaded,
                       Access{Points(), PointCount(), lower});
    case KindInclino:
        return Collect(InclinoModule::InclinoRecords, index, InclinoModule::EnsureInclinoLoaded,
                       Access{Surveys(), SurveyCount(), survey});
    case KindDist:
        return Collect(DistModule::DistGauges, index, DistModule::EnsureDistLoaded, Access{Surveys(), SurveyCount(), survey});
    case KindStratum:
        return Collect(StratumModule::StratumRecords, index, StratumModule::EnsureStratumLoaded,
                       Access{Surveys(), SurveyCount(), survey});
    case KindTilt:
        return Collect(TiltGauges, index, TiltModule::EnsureTiltLoaded, Access{Points(), PointCount(), upper});
    case KindExpand:
        return Collect(ExpandGauges, index, ExpandModule::EnsureExpandLoaded, Access{Points(), PointCount(), lower});
    case KindOther:
        return Collect(OtherGauges, index, OtherModule::EnsureOtherLoaded, Access{Points(), PointCount(), lower});
    case KindGps:
        return Collect(GpsGauges, index, GpsModule::EnsureGpsLoaded, Access{Points(), PointCount(), upper});
    default:
        // The weather kinds share one table, so the kind only leads here and index alone selects
        // the gauge.
        if (IsWeatherKind(kind))
            return Collect(WeatherModule::WeatherRecords, index, WeatherModule::EnsureWeatherLoaded,
                           Access{Points(), PointCount(), lower});
        return std::nullopt;
    }
}

} // namespace ReportReadings
