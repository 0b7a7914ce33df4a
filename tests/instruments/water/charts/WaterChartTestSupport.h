#pragma once

// A site with water levels to chart, the chart entered in the figure factory,
// and the recording view of the chart drawing tests.

#include "ChartRecordingView.h"
#include "EmptySiteTest.h"

#include "common/DataFileHeader.h"
#include "common/Values.h"
#include "document/FigureFactory.h"
#include "files/FileModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/water/charts/CFigWater.h"

#include <utility>
#include <vector>

class WaterChartTest : public EmptySiteTest, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        WaterModule::WaterRecords.clear();
        FigureFactory::Register(CFigWater::TypeCode, [] { return std::make_unique<CFigWater>(); });
        CacheModule::RegisterCacheClear(CFigWater::TypeCode,
                                        [](CFigure& f) { static_cast<CFigWater&>(f).CacheClear(); });
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
        SetUpView();
    }
    void TearDown() override
    {
        TearDownView();
        FigureFactory::Unregister(CFigWater::TypeCode);
        CacheModule::UnregisterCacheClear(CFigWater::TypeCode);
        FileModule::ResetDrawSignature();
        WaterModule::WaterRecords.clear();
        EmptySiteTest::TearDown();
    }

    // A water level of the readings (day offset from Day0, stored value);
    // daily unless `interval` says otherwise. Its index in the store.
    static int32_t AddWater(const QString& name, const std::vector<std::pair<double, double>>& readings,
                            int16_t interval = 0)
    {
        const int32_t index = WaterModule::NewWaterGauge(name);
        WaterGaugeRecord& gauge = Gauge(index);
        gauge.InputInterval = interval;
        for (const auto& [day, value] : readings)
            gauge.Points.push_back({Day0 + day, value, {}});
        gauge.PointCount = int32_t(gauge.Points.size());
        return index;
    }
    static WaterGaugeRecord& Gauge(int32_t index) { return WaterModule::WaterRecords[size_t(index)]; }
};
