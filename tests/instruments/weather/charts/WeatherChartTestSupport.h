#pragma once

// The weather chart tests' site: an open site whose weather gauges a test
// adds, the four weather charts entered in the figure factory and the cache
// clearing, and the recording view of the chart drawing tests. A reading's
// date is a day offset from the view's first day.

#include "ChartRecordingView.h"
#include "EmptySiteTest.h"

#include "common/DataFileHeader.h"
#include "common/Values.h"
#include "document/CacheModule.h"
#include "document/FigureFactory.h"
#include "files/FileModule.h"
#include "instruments/weather/WeatherModule.h"
#include "instruments/weather/charts/CFigMeltSnow.h"
#include "instruments/weather/charts/CFigRain.h"
#include "instruments/weather/charts/CFigSnow.h"
#include "instruments/weather/charts/CFigTemp.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class WeatherChartSiteTest : public EmptySiteTest, protected ChartRecordingView {
protected:
    using Readings = std::vector<std::pair<double, double>>;

    static constexpr int SnowKind = CWeatherChartFigure::SnowKind;
    static constexpr int MeltKind = CWeatherChartFigure::MeltSnowKind;

    void SetUp() override
    {
        EmptySiteTest::SetUp();
        WeatherModule::WeatherRecords.clear();
        WeatherModule::WeatherHooks = {};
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

    // Replaces the gauge's readings by (day offset, value) pairs; a NoDate day
    // stays NoDate.
    static WeatherGaugeRecord& SetReadings(WeatherGaugeRecord& gauge, const Readings& readings, int16_t interval)
    {
        gauge.InputInterval = interval;
        gauge.Points.clear();
        for (const auto& [day, value] : readings)
            gauge.Points.push_back({day == NoDate ? NoDate : Day0 + day, value, {}});
        gauge.PointCount = int32_t(gauge.Points.size());
        return gauge;
    }

    // A loaded gauge of a weather kind (7 rain to 10 temperature) built field
    // by field, placed at the end of its kind's block; its index.
    int32_t AddGauge(int kind, const QString& name, const Readings& readings, int16_t inputInterval = 0)
    {
        static const char* const kindTexts[] = {"降水量", "積雪量", "融雪量", "気温"};
        WeatherGaugeRecord gauge;
        gauge.Name = name;
        gauge.KindText = QString::fromUtf8(kindTexts[kind - KindRain]);
        gauge.Unit = kind == KindRain + 1 ? QStringLiteral("cm") : QStringLiteral("mm");
        gauge.ScaleMin = 0.0;
        gauge.ScaleMax = 9999.9;
        gauge.IntDigits = 4;
        gauge.DecDigits = 1;
        gauge.Loaded = true;
        SetReadings(gauge, readings, inputInterval);
        const int32_t index = OpenGenba.WeatherBase(kind) + OpenGenba.Count(kind);
        OpenGenba.NameList[kind].append(name);
        WeatherModule::WeatherRecords.insert(WeatherModule::WeatherRecords.begin() + index, gauge);
        return index;
    }
    // A temperature gauge as the site makes a new one, with the readings.
    static void AddTemp(const QString& name, const Readings& readings, int16_t interval = 0)
    {
        SetReadings(WeatherModule::WeatherRecords[size_t(WeatherModule::NewTempGauge(name))], readings, interval);
    }

    // Draws the chart anew on the recording screen.
    void DrawChart(CFigure& chart)
    {
        surface.Clear();
        chart.Draw(view, graph, 1.0);
    }
    bool Drew(const char* stroke) const { return Strokes().contains(QString::fromLatin1(stroke)); }
    std::string AllStrokes() const { return Strokes().join('|').toStdString(); }

    static WeatherGaugeRecord& Gauge(int32_t index) { return WeatherModule::WeatherRecords[size_t(index)]; }
    // The gauge of that kind (7 to 10) and name; found by name, as adding
    // gauges of an earlier kind moves the later blocks.
    static WeatherGaugeRecord& Gauge(int kind, const QString& name)
    {
        const int32_t index = Find(kind, name);
        EXPECT_GE(index, 0) << name.toStdString();
        return WeatherModule::WeatherRecords.at(size_t(index));
    }
    static WeatherGaugeRecord& Temp(const QString& name) { return Gauge(CWeatherChartFigure::TempKind, name); }
    static int32_t Find(int kind, const QString& name) { return WeatherModule::FindWeatherGauge(kind, name, false); }

private:
    template <class Chart>
    static void Enter()
    {
        FigureFactory::Register(Chart::TypeCode, [] { return std::make_unique<Chart>(); });
        CacheModule::RegisterCacheClear(Chart::TypeCode, [](CFigure& f) { static_cast<Chart&>(f).CacheClear(); });
    }
};

// The site with one weather gauge of each kind: "R-1" rain, "S-1" snow depth,
// "M-1" snow melt, "T-1" temperature, all daily and without readings until a
// test gives them some.
class WeatherChartTest : public WeatherChartSiteTest {
protected:
    void SetUp() override
    {
        WeatherChartSiteTest::SetUp();
        WeatherModule::NewRainGauge(QStringLiteral("R-1"));
        WeatherModule::NewSnowGauge(QStringLiteral("S-1"));
        WeatherModule::NewMeltSnowGauge(QStringLiteral("M-1"));
        WeatherModule::NewTempGauge(QStringLiteral("T-1"));
    }

    using WeatherChartSiteTest::SetReadings;
    // Replaces the readings of the gauge of that kind and name.
    static WeatherGaugeRecord& SetReadings(int kind, const QString& name, const Readings& readings,
                                           int16_t interval = 0)
    {
        return SetReadings(Gauge(kind, name), readings, interval);
    }
};
