#include "analysis/regression/detail/ARWReadings.h"

#include "analysis/regression/CDataARW.h"

#include "analysis/regression/detail/ARWSteps.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The weather kind code of a weather series kind.
int WeatherCode(int16_t kind)
{
    switch (kind) {
    case EffectiveRainKind: return 7;
    case SnowDepthKind: return 8;
    case SnowMeltKind: return 9;
    case TemperatureKind: return 10;
    default: return -1;
    }
}

template <class Record>
const Record* At(const std::vector<Record>& table, int32_t index)
{
    return index >= 0 && size_t(index) < table.size() ? &table[size_t(index)] : nullptr;
}

// The value of point `i` of a reading list, MissingValue outside it.
template <class Points>
double PointValue(const Points& points, int32_t i)
{
    return i >= 0 && size_t(i) < points.size() ? points[size_t(i)].value : MissingValue;
}

double DateOf(const ObservationPoint& p)
{
    return p.date;
}
double DateOf(const TiltObservationPoint& p)
{
    return p.Date;
}

// How a kind's date search compares a reading's date with the one asked.
enum class DateMatch {
    Near,   // within 1E-6 day
    Exact,  // the same value
    Second, // the same date and time to the second
};

DateMatch ByInterval(int32_t interval)
{
    return interval == IntervalDay ? DateMatch::Exact : DateMatch::Second;
}

// Negative when the reading lies before the date asked, 0 when it matches.
int Compare(double reading, double wanted, int64_t wantedSeconds, DateMatch match)
{
    switch (match) {
    case DateMatch::Near:
        return std::fabs(reading - wanted) < 1E-6 ? 0 : reading < wanted ? -1 : 1;
    case DateMatch::Exact: return reading == wanted ? 0 : reading < wanted ? -1 : 1;
    default: {
        const int64_t a = ARWSteps::Seconds(reading);
        return a == wantedSeconds ? 0 : a < wantedSeconds ? -1 : 1;
    }
    }
}

// The dated readings of the record in date order, undated ones passed over.
template <class Record>
bool InDateOrder(const Record& record, int32_t count)
{
    double previous = NoDate;
    for (int32_t i = 0; i < count; ++i) {
        const double date = DateOf(record.Points[size_t(i)]);
        if (date == NoDate)
            continue;
        if (date < previous)
            return false;
        previous = date;
    }
    return true;
}

// The readings matched to the ascending dates in one walk; the kind's own
// search date by date when the readings are not in date order.
template <class Record, class Find>
std::vector<int32_t> Match(const Record* record, int32_t count, DateMatch match, const std::vector<double>& dates,
                           int32_t index, Find find)
{
    std::vector<int32_t> found(dates.size(), -1);
    if (!record)
        return found;
    count = std::clamp<int32_t>(count, 0, int32_t(record->Points.size()));
    if (!InDateOrder(*record, count)) {
        for (size_t i = 0; i < dates.size(); ++i)
            found[i] = dates[i] == NoDate ? -1 : find(dates[i], index);
        return found;
    }
    int32_t c = 0;
    for (size_t i = 0; i < dates.size(); ++i) {
        const double wanted = dates[i];
        if (wanted == NoDate)
            continue;
        const int64_t seconds = match == DateMatch::Second ? ARWSteps::Seconds(wanted) : 0;
        while (c < count && (DateOf(record->Points[size_t(c)]) == NoDate ||
                             Compare(DateOf(record->Points[size_t(c)]), wanted, seconds, match) < 0))
            ++c;
        if (c < count && Compare(DateOf(record->Points[size_t(c)]), wanted, seconds, match) == 0)
            found[i] = c;
    }
    return found;
}

} // namespace

namespace ARWReadings {

QString KindName(int16_t kind)
{
    // In failure texts an other series is named by its kind, never by its item.
    if (kind == OtherSeriesKind)
        return QStringLiteral("その他時系列");
    return CDataARW().GetKindText(kind, QString());
}

int32_t Find(int16_t kind, const QString& name)
{
    switch (kind) {
    case WaterLevelKind: return WaterModule::FindWaterGauge(name, true);
    case GroundTiltKind: return TiltModule::FindTiltGauge(name, true);
    case GroundExpandKind: return ExpandModule::FindExpandGauge(name, true);
    case AnchorLoadKind: return AnchorLdmModule::FindAnchorLdmGauge(name, true);
    case FlowMeterKind: return FlowMeterModule::FindFlowMeterGauge(name, true);
    case OtherSeriesKind: return OtherModule::FindOtherGauge(name, true);
    default: break;
    }
    const int code = WeatherCode(kind);
    return code < 0 ? -1 : WeatherModule::FindWeatherGauge(code, name, true);
}

int32_t Count(int16_t kind, int32_t index)
{
    switch (kind) {
    case WaterLevelKind: {
        const auto* r = At(WaterModule::WaterRecords, index);
        return r ? r->PointCount : 0;
    }
    case GroundTiltKind: {
        const auto* r = At(TiltGauges, index);
        return r ? r->PointCount : 0;
    }
    case GroundExpandKind: {
        const auto* r = At(ExpandGauges, index);
        return r ? r->PointCount : 0;
    }
    case AnchorLoadKind: {
        const auto* r = At(AnchorLdmModule::Gauges(), index);
        return r ? r->Count : 0;
    }
    case FlowMeterKind: {
        const auto* r = At(FlowMeterModule::FlowMeterTable, index);
        return r ? r->PointCount : 0;
    }
    case OtherSeriesKind: {
        const auto* r = At(OtherGauges, index);
        return r ? r->PointCount : 0;
    }
    default: {
        const auto* r = At(WeatherModule::WeatherRecords, index);
        return r ? r->PointCount : 0;
    }
    }
}

void DataTerm(int16_t kind, int32_t index, double& first, double& last)
{
    first = NoDate;
    last = NoDate;
    switch (kind) {
    case WaterLevelKind: WaterModule::GetWaterDataTerm(index, first, last); break;
    case GroundTiltKind: TiltModule::GetTiltDataTerm(index, first, last); break;
    case GroundExpandKind: ExpandModule::GetExpandDataTerm(index, first, last); break;
    case AnchorLoadKind: AnchorLdmModule::GetAnchorLdmDataTerm(index, first, last); break;
    case FlowMeterKind: FlowMeterModule::GetFlowMeterDataTerm(index, first, last); break;
    case OtherSeriesKind: OtherModule::GetOtherDataTerm(index, first, last); break;
    default: WeatherModule::GetWeatherDataTerm(index, first, last); break;
    }
}

std::vector<int32_t> PointsAt(int16_t kind, int32_t index, const std::vector<double>& dates)
{
    switch (kind) {
    case WaterLevelKind: {
        const auto* r = At(WaterModule::WaterRecords, index);
        return Match(r, r ? r->PointCount : 0, DateMatch::Near, dates, index, WaterModule::FindWaterPointAtDate);
    }
    case GroundTiltKind: {
        const auto* r = At(TiltGauges, index);
        return Match(r, r ? r->PointCount : 0, ByInterval(r ? r->InpType : 0), dates, index,
                     TiltModule::FindTiltPointAtDate);
    }
    case GroundExpandKind: {
        const auto* r = At(ExpandGauges, index);
        return Match(r, r ? r->PointCount : 0, ByInterval(r ? r->InpType : 0), dates, index,
                     ExpandModule::FindExpandPointAtDate);
    }
    case AnchorLoadKind: {
        const auto* r = At(AnchorLdmModule::Gauges(), index);
        return Match(r, r ? r->Count : 0, DateMatch::Exact, dates, index, AnchorLdmModule::FindAnchorLdmPointAtDate);
    }
    case FlowMeterKind: {
        const auto* r = At(FlowMeterModule::FlowMeterTable, index);
        return Match(r, r ? r->PointCount : 0, DateMatch::Exact, dates, index,
                     FlowMeterModule::FindFlowMeterPointAtDate);
    }
    case OtherSeriesKind: {
        const auto* r = At(OtherGauges, index);
        return Match(r, r ? r->PointCount : 0, DateMatch::Exact, dates, index, OtherModule::FindOtherPointAtDate);
    }
    default: {
        const auto* r = At(WeatherModule::WeatherRecords, index);
        return Match(r, r ? r->PointCount : 0, ByInterval(r ? r->InputInterval : 0), dates, index,
                     WeatherModule::FindWeatherPointAtDate);
    }
    }
}

std::vector<double> ValuesAt(int16_t kind, int32_t index, const std::vector<double>& dates, bool levelOffset)
{
    const std::vector<int32_t> points = PointsAt(kind, index, dates);
    std::vector<double> values(dates.size(), MissingValue);
    const auto fill = [&](const auto* record, auto adjust) {
        if (!record)
            return;
        for (size_t i = 0; i < points.size(); ++i) {
            const double v = PointValue(record->Points, points[i]);
            values[i] = v == MissingValue ? v : adjust(*record, v);
        }
    };
    const auto asIs = [](const auto&, double v) { return v; };
    switch (kind) {
    case WaterLevelKind:
        fill(At(WaterModule::WaterRecords, index), [levelOffset](const WaterGaugeRecord& r, double v) {
            return levelOffset && r.PipeType == 1 ? v + r.Header.PipeHeight : v;
        });
        break;
    case AnchorLoadKind: fill(At(AnchorLdmModule::Gauges(), index), asIs); break;
    case FlowMeterKind: fill(At(FlowMeterModule::FlowMeterTable, index), asIs); break;
    case OtherSeriesKind:
        fill(At(OtherGauges, index), [](const OtherGaugeRecord& r, double v) { return v * r.Coef; });
        break;
    case SnowDepthKind:
    case SnowMeltKind:
    case TemperatureKind: fill(At(WeatherModule::WeatherRecords, index), asIs); break;
    default: break;
    }
    return values;
}

} // namespace ARWReadings
