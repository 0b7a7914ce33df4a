#pragma once

// A site with temperature gauges to chart, the chart entered in the figure
// factory and the cache table, and the recording view of the drawing tests.

#include "ChartRecordingView.h"
#include "EmptySiteTest.h"

#include "common/DataFileHeader.h"
#include "common/Values.h"
#include "document/CacheModule.h"
#include "document/FigureFactory.h"
#include "instruments/weather/WeatherModule.h"
#include "instruments/weather/charts/CFigTemp.h"

#include <utility>
#include <vector>

class TempChartTest : public EmptySiteTest, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        WeatherModule::WeatherRecords.clear();
        WeatherModule::WeatherHooks = {};
        FigureFactory::Register(CFigTemp::TypeCode, [] { return std::make_unique<CFigTemp>(); });
        CacheModule::RegisterCacheClear(CFigTemp::TypeCode,
                                        [](CFigure& f) { static_cast<CFigTemp&>(f).CacheClear(); });
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
        SetUpView();
    }
    void TearDown() override
    {
        TearDownView();
        FigureFactory::Unregister(CFigTemp::TypeCode);
        CacheModule::UnregisterCacheClear(CFigTemp::TypeCode);
        FileModule::ResetDrawSignature();
        WeatherModule::WeatherRecords.clear();
        WeatherModule::WeatherHooks = {};
        EmptySiteTest::TearDown();
    }

    // A temperature gauge of the readings (day offset from the view's first
    // day, value in °C); daily unless `interval` says otherwise.
    static void AddTemp(const QString& name, const std::vector<std::pair<double, double>>& readings,
                        int16_t interval = 0)
    {
        WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(WeatherModule::NewTempGauge(name))];
        gauge.InputInterval = interval;
        for (const auto& [day, value] : readings)
            gauge.Points.push_back({ChartRecordingView::Day0 + day, value, {}});
        gauge.PointCount = int32_t(gauge.Points.size());
    }
    // The temperature gauge of that name (found by name: adding gauges of an
    // earlier kind moves the temperature block).
    static WeatherGaugeRecord& Temp(const QString& name)
    {
        return WeatherModule::WeatherRecords[size_t(
            WeatherModule::FindWeatherGauge(CWeatherChartFigure::TempKind, name, false))];
    }
};
