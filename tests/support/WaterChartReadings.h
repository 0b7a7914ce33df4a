#pragma once

// Water levels with a few readings to chart: each reading's date is a day
// offset from the chart view's first day.

#include "ChartRecordingView.h"

#include "instruments/water/WaterModule.h"

#include <utility>
#include <vector>

struct WaterChartReadings {
    // A water level of the readings (day offset, stored value); daily unless
    // `interval` says otherwise. Its index in the store.
    static int32_t AddWater(const QString& name, const std::vector<std::pair<double, double>>& readings,
                            int16_t interval = 0)
    {
        const int32_t index = WaterModule::NewWaterGauge(name);
        WaterGaugeRecord& gauge = Gauge(index);
        gauge.InputInterval = interval;
        for (const auto& [day, value] : readings)
            gauge.Points.push_back({ChartRecordingView::Day0 + day, value, {}});
        gauge.PointCount = int32_t(gauge.Points.size());
        return index;
    }
    static WaterGaugeRecord& Gauge(int32_t index) { return WaterModule::WaterRecords[size_t(index)]; }
};
