#pragma once

// Instruments of the time-series kinds with a few readings to chart: each
// reading's date is a day offset from the chart view's first day, and the
// instrument counts as loaded.

#include "ChartRecordingView.h"

#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

struct SeriesChartReadings {
    // An extensometer of the readings (day offset, value), daily.
    static ExpandGaugeRecord& AddExpand(const QString& name, std::vector<std::pair<double, double>> readings,
                                        int16_t valueMode = 1)
    {
        const int32_t index = ExpandModule::NewExpandGauge(name);
        EXPECT_GE(index, 0);
        ExpandGaugeRecord& gauge = ExpandGauges[size_t(index)];
        gauge.Header.Name = name;
        gauge.Header.ValueMode = valueMode;
        gauge.LoadedFlg = true;
        gauge.PointCount = int32_t(readings.size());
        gauge.Points.clear();
        for (const auto& [day, value] : readings)
            gauge.Points.push_back({ChartRecordingView::Day0 + day, value, {}});
        gauge.Points.push_back({});
        return gauge;
    }

    // A tiltmeter of the readings (day offset, N-S, E-W), daily.
    static TiltGaugeRecord& AddTilt(const QString& name, std::vector<std::tuple<double, double, double>> readings,
                                    int16_t valueMode = 1, double coef = 1.0)
    {
        const int32_t index = TiltModule::NewTiltGauge(name);
        EXPECT_GE(index, 0);
        TiltGaugeRecord& gauge = TiltGauges[size_t(index)];
        gauge.Header.Name = name;
        gauge.Header.ValueMode = valueMode;
        gauge.Coef = coef;
        gauge.LoadedFlg = true;
        gauge.PointCount = int32_t(readings.size());
        gauge.Points.clear();
        for (const auto& [day, ns, ew] : readings)
            gauge.Points.push_back({ChartRecordingView::Day0 + day, ns, ew, {}});
        gauge.Points.push_back({});
        return gauge;
    }

    // An anchor load meter of the loads (day offset, kN).
    static AnchorLdmGaugeRecord& AddAnchor(const QString& name, std::vector<std::pair<double, double>> readings)
    {
        const int32_t index = AnchorLdmModule::NewAnchorLdmGauge(name);
        EXPECT_GE(index, 0);
        AnchorLdmGaugeRecord& gauge = AnchorLdmModule::Gauges()[size_t(index)];
        gauge.Header.Name = name;
        gauge.Loaded = true;
        AnchorLdmModule::ResizeAnchorLdmPoints(gauge, int32_t(readings.size()));
        for (size_t i = 0; i < readings.size(); ++i)
            gauge.Points[i] = {ChartRecordingView::Day0 + readings[i].first, readings[i].second, QString()};
        return gauge;
    }

    // An other series of the readings (day offset, value) at the input
    // interval (0 daily, 1 hourly...), its values multiplied by coef.
    static OtherGaugeRecord& AddOther(const QString& name, std::vector<std::pair<double, double>> readings,
                                      int16_t inputInterval = 0, double coef = 1.0)
    {
        const int32_t index = OtherModule::NewOtherGauge(name);
        EXPECT_GE(index, 0);
        OtherGaugeRecord& gauge = OtherGauges[size_t(index)];
        gauge.Header.Name = name;
        gauge.InpType = inputInterval;
        gauge.Coef = coef;
        gauge.LoadedFlg = true;
        gauge.PointCount = int32_t(readings.size());
        gauge.Points.clear();
        for (const auto& [day, value] : readings)
            gauge.Points.push_back({ChartRecordingView::Day0 + day, value, {}});
        gauge.Points.push_back({});
        return gauge;
    }

    // A clinopole of the readings (day offset, X, Y, temperature) at the
    // input interval (0 day, 1 hour, 2 minute, 3 second).
    static ClinoPoleGaugeRecord& AddClino(const QString& name,
                                          std::vector<std::tuple<double, double, double, double>> readings,
                                          int32_t inputInterval = 0)
    {
        const int32_t index = ClinoPoleModule::NewClinoPoleGauge(name);
        EXPECT_GE(index, 0);
        ClinoPoleGaugeRecord& gauge = ClinoPoleModule::Gauges()[size_t(index)];
        gauge.Header.Name = name;
        gauge.Loaded = true;
        gauge.InpType = inputInterval;
        ClinoPoleModule::ResizeClinoPolePoints(gauge, int32_t(readings.size()));
        for (size_t i = 0; i < readings.size(); ++i) {
            const auto& [day, x, y, temperature] = readings[i];
            gauge.Points[i].date = ChartRecordingView::Day0 + day;
            gauge.Points[i].X = x;
            gauge.Points[i].Y = y;
            gauge.Points[i].Temperature = temperature;
        }
        return gauge;
    }

    // A GPS point of the readings (day offset, X, Y, Z).
    static GpsGaugeRecord& AddGps(const QString& name, std::vector<std::tuple<double, double, double, double>> readings,
                                  int16_t inpType = 0, double coef = 1.0)
    {
        const int32_t index = GpsModule::NewGpsGauge(name);
        EXPECT_GE(index, 0);
        GpsGaugeRecord& gauge = GpsGauges[size_t(index)];
        gauge.Header.Name = name;
        gauge.Coef = coef;
        gauge.InpType = inpType;
        gauge.LoadedFlg = true;
        gauge.PointCount = int32_t(readings.size());
        gauge.Points.clear();
        for (const auto& [day, x, y, z] : readings)
            gauge.Points.push_back({ChartRecordingView::Day0 + day, x, y, z, {}});
        gauge.Points.push_back({});
        return gauge;
    }

    // Empties the tables of every kind above.
    static void ClearSeriesGauges()
    {
        ExpandGauges.clear();
        TiltGauges.clear();
        OtherGauges.clear();
        GpsGauges.clear();
        AnchorLdmModule::Gauges().clear();
        ClinoPoleModule::Gauges().clear();
    }
};
