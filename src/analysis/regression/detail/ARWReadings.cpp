#include "analysis/regression/detail/ARWReadings.h"

#include "analysis/regression/CDataARW.h"

#include "common/Values.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"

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

double ValueAt(int16_t kind, int32_t index, double date)
{
    switch (kind) {
    case WaterLevelKind: {
        const auto* r = At(WaterModule::WaterRecords, index);
        if (!r)
            return MissingValue;
        const double v = PointValue(r->Points, WaterModule::FindWaterPointAtDate(date, index));
        return v != MissingValue && r->PipeType == 1 ? v + r->Header.PipeHeight : v;
    }
    case AnchorLoadKind: {
        const auto* r = At(AnchorLdmModule::Gauges(), index);
        return r ? PointValue(r->Points, AnchorLdmModule::FindAnchorLdmPointAtDate(date, index)) : MissingValue;
    }
    case FlowMeterKind: {
        const auto* r = At(FlowMeterModule::FlowMeterTable, index);
        return r ? PointValue(r->Points, FlowMeterModule::FindFlowMeterPointAtDate(date, index)) : MissingValue;
    }
    case OtherSeriesKind: {
        const auto* r = At(OtherGauges, index);
        if (!r)
            return MissingValue;
        const double v = PointValue(r->Points, OtherModule::FindOtherPointAtDate(date, index));
        return v != MissingValue ? v * r->Coef : v;
    }
    case SnowDepthKind:
    case SnowMeltKind:
    case TemperatureKind: {
        const auto* r = At(WeatherModule::WeatherRecords, index);
        return r ? PointValue(r->Points, WeatherModule::FindWeatherPointAtDate(date, index)) : MissingValue;
    }
    default: return MissingValue;
    }
}

} // namespace ARWReadings
