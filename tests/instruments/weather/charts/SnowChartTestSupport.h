/*
 * Enters what the snow charts need in program-wide tables before each test and takes it out again
 * afterwards. The registrations, the draw signature and the weather records outlive a test object,
 * so whatever SetUp adds needs its counterpart in TearDown. Tests put gauges in with AddGauge,
 * which keeps the site's name list and the record table in step, and get at them again by index or
 * name.
 */
#pragma once

// An open site with weather gauges in memory, the snow depth and snow melt
// charts entered in the figure factory and the cache table, and the recording
// view of the chart drawing tests.

#include "ChartRecordingView.h"
#include "EmptySiteTest.h"

#include "common/DataFileHeader.h"
#include "common/Values.h"
#include "document/CacheModule.h"
#include "document/FigureFactory.h"
#include "instruments/weather/WeatherModule.h"
#include "instruments/weather/charts/CFigMeltSnow.h"
#include "instruments/weather/charts/CFigSnow.h"

#include <utility>
#include <vector>

class SnowChartTest : public EmptySiteTest, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        WeatherModule::WeatherRecords.clear();
        FigureFactory::Register(CFigSnow::TypeCode, [] { return std::make_unique<CFigSnow>(); });
        FigureFactory::Register(CFigMeltSnow::TypeCode, [] { return std::make_unique<CFigMeltSnow>(); });
        CacheModule::RegisterCacheClear(CFigSnow::TypeCode,
                                        [](CFigure& f) { static_cast<CFigSnow&>(f).CacheClear(); });
        CacheModule::RegisterCacheClear(CFigMeltSnow::TypeCode,
                                        [](CFigure& f) { static_cast<CFigMeltSnow&>(f).CacheClear(); });
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
        SetUpView();
    }
    void TearDown() override
    {
        // The view was set up last and goes first, while the charts are still registered and the
        // site is still open.
        TearDownView();
        FigureFactory::Unregister(CFigSnow::TypeCode);
        FigureFactory::Unregister(CFigMeltSnow::TypeCode);
        CacheModule::UnregisterCacheClear(CFigSnow::TypeCode);
        CacheModule::UnregisterCacheClear(CFigMeltSnow::TypeCode);
        FileModule::ResetDrawSignature();
        WeatherModule::WeatherRecords.clear();
        EmptySiteTest::TearDown();
    }

    // A loaded gauge of a weather kind (7 rain to 10 temperature) with readings
    // (day after Day0, value), placed at the end of its kind's block; its index.
    int32_t AddGauge(int kind, const QString& name, const std::vector<std::pair<double, double>>& readings,
                     int16_t inputInterval = 0)
    {
        // Looked up by the distance from KindRain, so kind 8 takes entry 1. The kind must lie
        // within 7 to 10.
        static const char* const kindTexts[] = {"降水量", "積雪量", "融雪量", "気温"};
        WeatherGaugeRecord gauge;
        gauge.Name = name;
        gauge.KindText = QString::fromUtf8(kindTexts[kind - KindRain]);
        gauge.Unit = kind == KindRain + 1 ? QStringLiteral("cm") : QStringLiteral("mm");
        gauge.ScaleMin = 0.0;
        gauge.ScaleMax = 9999.9;
        gauge.IntDigits = 4;
        gauge.DecDigits = 1;
        gauge.InputInterval = inputInterval;
        gauge.Loaded = true;
        for (const auto& [day, value] : readings) {
            ObservationPoint point;
            // NoDate is a marker and not a day, so it is passed on as it is and not shifted by
            // Day0.
            point.date = day == NoDate ? NoDate : Day0 + day;
            point.value = value;
            gauge.Points.push_back(point);
        }
        gauge.PointCount = int32_t(gauge.Points.size());
        // The count is read before the name joins the list, which makes this the slot just behind
        // the kind's last gauge.
        const int32_t index = OpenGenba.WeatherBase(kind) + OpenGenba.Count(kind);
        OpenGenba.NameList[kind].append(name);
        // Records from this slot on move up by one. Indexes and references taken earlier may be
        // stale after another AddGauge, so look the gauge up again.
        WeatherModule::WeatherRecords.insert(WeatherModule::WeatherRecords.begin() + index, gauge);
        return index;
    }
    static WeatherGaugeRecord& Gauge(int32_t index) { return WeatherModule::WeatherRecords[size_t(index)]; }
    static int32_t Find(int kind, const QString& name) { return WeatherModule::FindWeatherGauge(kind, name, false); }

    static constexpr int SnowKind = CWeatherChartFigure::SnowKind;
    static constexpr int MeltKind = CWeatherChartFigure::MeltSnowKind;
};
