#pragma once

// Weather gauges with readings to chart: each reading's date is a day offset
// from the chart view's first day. The gauges live in one table in blocks by
// kind, so adding a gauge of an earlier kind moves the later ones: find a
// gauge by name rather than keep a reference across adds.

#include "ChartRecordingView.h"

#include "files/InstrumentKind.h"
#include "instruments/weather/WeatherModule.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

struct WeatherChartReadings {
    // A gauge of `kind` (KindRain to KindTemperat) with its kind's defaults and
    // the readings (day offset, value); daily unless `interval` says otherwise.
    static WeatherGaugeRecord& AddWeather(int kind, const QString& name,
                                          const std::vector<std::pair<double, double>>& readings,
                                          int16_t interval = 0)
    {
        const int32_t index = WeatherModule::NewGaugeOfKind(kind, name);
        EXPECT_GE(index, 0) << name.toStdString();
        WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];
        gauge.InputInterval = interval;
        for (const auto& [day, value] : readings)
            gauge.Points.push_back({ChartRecordingView::Day0 + day, value, {}});
        gauge.PointCount = int32_t(gauge.Points.size());
        return gauge;
    }

    static void ClearWeatherGauges() { WeatherModule::WeatherRecords.clear(); }
};
