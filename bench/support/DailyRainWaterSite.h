#pragma once

#include "common/ObservationPoint.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "instruments/water/WaterKinds.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherKinds.h"
#include "instruments/weather/WeatherModule.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

// An open site of one daily rain gauge and one daily water level, nothing
// read on demand, for the benches of the analyses on effective rainfall.
namespace DailyRainWaterSite {

inline constexpr double FirstDay = 40179.0; // 2010-01-01

// Value d on day d from FirstDay, the spare behind the last.
inline std::vector<ObservationPoint> DailyValues(const std::vector<double>& values)
{
    std::vector<ObservationPoint> points(values.size() + 1);
    for (size_t d = 0; d < values.size(); ++d)
        points[d] = {FirstDay + double(d), values[d], QString()};
    return points;
}

// Only the water and weather kinds registered, holding the two gauges.
inline void Make(const QString& rainName, const std::vector<double>& rain, const QString& waterName,
                 const std::vector<double>& level)
{
    FileModule::LoadDynaActive = false;
    KindRegistry::Reset();
    WaterModule::RegisterWaterKinds();
    RegisterWeatherKinds();
    OpenGenba = GenbaRecord{};
    WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(KindRegistry::Find(KindRain)->New(rainName))];
    gauge.Points = DailyValues(rain);
    gauge.PointCount = int32_t(rain.size());
    gauge.Loaded = true;
    WaterGaugeRecord& water = WaterModule::WaterRecords[size_t(KindRegistry::Find(KindWater)->New(waterName))];
    water.Points = DailyValues(level);
    water.PointCount = int32_t(level.size());
    water.Loaded = true;
}

// Makes the site over `days` of random rain (a wet day two in five, up to
// 80 mm by halves) and a water level (a depth) that rises with the rain and
// falls back between, drawn from `seed`.
inline void MakeRandom(int32_t days, unsigned seed, const QString& rainName, const QString& waterName)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> rain(static_cast<size_t>(days));
    std::vector<double> level(static_cast<size_t>(days));
    double depth = 6.0;
    for (int32_t d = 0; d < days; ++d) {
        rain[size_t(d)] = unit(random) < 0.4 ? std::round(unit(random) * 160) / 2 : 0.0;
        depth = std::clamp(depth + 0.3 - 0.02 * rain[size_t(d)] + 0.2 * (unit(random) - 0.5), 0.5, 12.0);
        level[size_t(d)] = depth;
    }
    Make(rainName, rain, waterName, level);
}

} // namespace DailyRainWaterSite
