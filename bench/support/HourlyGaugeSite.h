#pragma once

#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "instruments/water/WaterKinds.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherKinds.h"
#include "instruments/weather/WeatherModule.h"

#include <cmath>
#include <random>
#include <vector>

// Ten years of hourly readings from 2010-01-01 for the correlation benchmarks:
// a water level on a slow wave with noise and an hourly rain gauge with rain
// in about one hour of eight, drawn from one generator in the order asked.
namespace HourlyGaugeSite {

inline constexpr double FirstDay = 40179.0; // 2010-01-01
inline constexpr int32_t Hours = 87600;

// An open site of the water and weather kinds with nothing in it, nothing
// read on demand.
inline void OpenEmptySite()
{
    FileModule::LoadDynaActive = false;
    KindRegistry::Reset();
    WaterModule::RegisterWaterKinds();
    RegisterWeatherKinds();
    OpenGenba = GenbaRecord{};
}

// The hourly levels, with the spare behind the last as the store keeps it.
inline std::vector<ObservationPoint> HourlyLevels(std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<ObservationPoint> levels(size_t(Hours) + 1);
    for (int32_t h = 0; h < Hours; ++h)
        levels[size_t(h)] = {FirstDay + h / 24.0, 5.0 + 3.0 * std::sin(h / 500.0) + unit(random), QString()};
    return levels;
}

inline WaterGaugeRecord& AddWater(const QString& name, std::vector<ObservationPoint> levels)
{
    WaterGaugeRecord& gauge = WaterModule::WaterRecords[size_t(WaterModule::NewWaterGauge(name))];
    gauge.Points = std::move(levels);
    gauge.PointCount = Hours;
    gauge.Loaded = true;
    return gauge;
}

inline WeatherGaugeRecord& AddHourlyRain(const QString& name, std::mt19937& random)
{
    WeatherGaugeRecord& rain = WeatherModule::WeatherRecords[size_t(WeatherModule::NewRainGauge(name))];
    rain.InputInterval = 1;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::exponential_distribution<double> amount(0.25);
    rain.Points.resize(size_t(Hours) + 1);
    for (int32_t h = 0; h < Hours; ++h)
        rain.Points[size_t(h)] = {FirstDay + h / 24.0, unit(random) < 0.12 ? std::round(amount(random) * 10) / 10 : 0.0,
                                  QString()};
    rain.PointCount = Hours;
    rain.Loaded = true;
    return rain;
}

} // namespace HourlyGaugeSite
