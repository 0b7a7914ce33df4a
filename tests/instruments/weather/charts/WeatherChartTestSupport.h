#pragma once

// An open site with one weather gauge of each kind ("R-1" rain, "S-1" snow
// depth, "M-1" snow melt, "T-1" temperature, all daily and without readings
// until a test gives them some), the four weather charts entered in the figure
// factory and the cache clearing, and the recording view of the chart drawing
// tests. A reading's date is a day offset from the view's first day.

#include "ChartRecordingView.h"
#include "EmptySiteTest.h"

#include "common/DataFileHeader.h"
#include "document/CacheModule.h"
#include "document/FigureFactory.h"
#include "files/FileModule.h"
#include "instruments/weather/WeatherModule.h"
#include "instruments/weather/charts/CFigMeltSnow.h"
#include "instruments/weather/charts/CFigRain.h"
#include "instruments/weather/charts/CFigSnow.h"
#include "instruments/weather/charts/CFigTemp.h"

#include <memory>
#include <utility>
#include <vector>

class WeatherChartTest : public EmptySiteTest, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        WeatherModule::WeatherRecords.clear();
        WeatherModule::WeatherHooks = {};
        WeatherModule::NewRainGauge(QStringLiteral("R-1"));
        WeatherModule::NewSnowGauge(QStringLiteral("S-1"));
        WeatherModule::NewMeltSnowGauge(QStringLiteral("M-1"));
        WeatherModule::NewTempGauge(QStringLiteral("T-1"));
        Enter<CFigRain>();
        Enter<CFigSnow>();
        Enter<CFigMeltSnow>();
        Enter<CFigTemp>();
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
        SetUpView();
    }
    void TearDown() override
    {
        TearDownView();
        for (const int16_t type : {CFigRain::TypeCode, CFigSnow::TypeCode, CFigMeltSnow::TypeCode, CFigTemp::TypeCode}) {
            FigureFactory::Unregister(type);
            CacheModule::UnregisterCacheClear(type);
        }
        FileModule::ResetDrawSignature();
        WeatherModule::WeatherRecords.clear();
        WeatherModule::WeatherHooks = {};
        EmptySiteTest::TearDown();
    }

    // The gauge of that kind (7 to 10) and name.
    static WeatherGaugeRecord& Gauge(int kind, const QString& name)
    {
        const int32_t index = WeatherModule::FindWeatherGauge(kind, name, false);
        EXPECT_GE(index, 0) << name.toStdString();
        return WeatherModule::WeatherRecords.at(size_t(index));
    }
    // Replaces the gauge's readings by (day offset, value) pairs.
    static WeatherGaugeRecord& SetReadings(int kind, const QString& name,
                                           const std::vector<std::pair<double, double>>& readings,
                                           int16_t interval = 0)
    {
        WeatherGaugeRecord& gauge = Gauge(kind, name);
        gauge.InputInterval = interval;
        gauge.Points.clear();
        for (const auto& [day, value] : readings)
            gauge.Points.push_back({Day0 + day, value, {}});
        gauge.PointCount = int32_t(gauge.Points.size());
        return gauge;
    }

private:
    template <class Chart>
    static void Enter()
    {
        FigureFactory::Register(Chart::TypeCode, [] { return std::make_unique<Chart>(); });
        CacheModule::RegisterCacheClear(Chart::TypeCode, [](CFigure& f) { static_cast<Chart&>(f).CacheClear(); });
    }
};
