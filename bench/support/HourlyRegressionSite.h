#pragma once

#include "common/ObservationPoint.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "instruments/flowmeter/FlowMeterKinds.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/timeseries/AnchorLdmClinoPoleKinds.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterKinds.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherKinds.h"
#include "instruments/weather/WeatherModule.h"

#include <cmath>
#include <random>
#include <vector>

// Ten years of hourly readings from 2010-01-01 of one instrument of every
// kind a regression reads, for the regression benchmarks: water levels "W"
// and "B", rain "R", snow "S" and temperature "S", tiltmeter "T",
// extensometer "E", other series "O", anchor load "A" and flow meter "F".
namespace HourlyRegressionSite {

inline constexpr double FirstDay = 40179.0; // 2010-01-01
inline constexpr int32_t Hours = 87600;

// The date of hour h as the entry windows build one: the day plus its seconds.
inline double HourDate(int32_t h)
{
    return FirstDay + double(h / 24) + double((h % 24) * 3600) / 86400.0;
}

// Hourly values on a slow wave with noise, the spare behind the last.
inline std::vector<ObservationPoint> HourlyValues(std::mt19937& random, double level)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<ObservationPoint> points(size_t(Hours) + 1);
    for (int32_t h = 0; h < Hours; ++h)
        points[size_t(h)] = {HourDate(h), level + 3.0 * std::sin(h / 500.0) + unit(random), QString()};
    return points;
}

template <class Record>
Record& Slot(std::vector<Record>& table, int kind, const char* name)
{
    return table[size_t(KindRegistry::Find(kind)->New(QString::fromLatin1(name)))];
}

// An open site of every kind a regression reads, nothing read on demand,
// holding the hourly instruments, drawn from `random` in a fixed order.
inline void MakeHourlySite(std::mt19937& random)
{
    FileModule::LoadDynaActive = false;
    KindRegistry::Reset();
    RegisterTiltExpandGpsOtherKinds();
    RegisterAnchorLdmClinoPoleKinds();
    WaterModule::RegisterWaterKinds();
    RegisterWeatherKinds();
    RegisterFlowMeterKinds();
    OpenGenba = GenbaRecord{};
    for (const char* name : {"W", "B"}) {
        WaterGaugeRecord& water = Slot(WaterModule::WaterRecords, KindWater, name);
        water.Points = HourlyValues(random, 5.0);
        water.PointCount = Hours;
        water.InputInterval = 1;
        water.Loaded = true;
    }
    for (int kind : {KindRain, KindSnow, KindTemperat}) {
        WeatherGaugeRecord& gauge = Slot(WeatherModule::WeatherRecords, kind, kind == KindRain ? "R" : "S");
        gauge.Points = HourlyValues(random, 10.0);
        if (kind == KindRain)
            for (ObservationPoint& p : gauge.Points)
                p.value = p.date == NoDate ? p.value : std::round(std::fmod(p.value * 7.0, 3.0) * 10) / 10;
        gauge.PointCount = Hours;
        gauge.InputInterval = 1;
        gauge.Loaded = true;
    }
    TiltGaugeRecord& tilt = Slot(TiltGauges, KindTilt, "T");
    const std::vector<ObservationPoint> ns = HourlyValues(random, 100.0);
    const std::vector<ObservationPoint> ew = HourlyValues(random, 50.0);
    tilt.Points.resize(size_t(Hours) + 1);
    for (int32_t h = 0; h < Hours; ++h)
        tilt.Points[size_t(h)] = {HourDate(h), ns[size_t(h)].value, ew[size_t(h)].value, {}};
    tilt.PointCount = Hours;
    tilt.Coef = 1.0;
    tilt.InpType = 1;
    tilt.Header.ValueMode = 1;
    ExpandGaugeRecord& expand = Slot(ExpandGauges, KindExpand, "E");
    expand.Points = HourlyValues(random, 20.0);
    expand.PointCount = Hours;
    expand.InpType = 1;
    expand.Header.ValueMode = 1;
    OtherGaugeRecord& other = Slot(OtherGauges, KindOther, "O");
    other.Points = HourlyValues(random, 30.0);
    other.PointCount = Hours;
    other.Coef = 1.0;
    other.InpType = 1;
    AnchorLdmGaugeRecord& anchor = Slot(AnchorLdmModule::Gauges(), KindAnchorLdm, "A");
    anchor.Points = HourlyValues(random, 300.0);
    anchor.Count = Hours;
    anchor.InpType = 1;
    anchor.Loaded = true;
    FlowMeterGaugeRecord& flow = Slot(FlowMeterModule::FlowMeterTable, KindFlowMeter, "F");
    flow.Points = HourlyValues(random, 2.0);
    flow.PointCount = Hours;
    flow.InputInterval = 1;
    flow.Loaded = true;
}

} // namespace HourlyRegressionSite
