#pragma once

// A site with flow meters to chart, the chart entered in the figure factory,
// and the recording view of the chart drawing tests.

#include "ChartRecordingView.h"
#include "EmptySiteTest.h"

#include "common/DataFileHeader.h"
#include "common/Values.h"
#include "document/FigureFactory.h"
#include "files/FileModule.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/flowmeter/chart/CFigFlowMeter.h"

#include <utility>
#include <vector>

class FlowMeterChartTest : public EmptySiteTest, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        FlowMeterModule::ResizeFlowMeterTable(0);
        FigureFactory::Register(CFigFlowMeter::TypeCode, [] { return std::make_unique<CFigFlowMeter>(); });
        CacheModule::RegisterCacheClear(CFigFlowMeter::TypeCode,
                                        [](CFigure& f) { static_cast<CFigFlowMeter&>(f).CacheClear(); });
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
        SetUpView();
    }
    void TearDown() override
    {
        TearDownView();
        FigureFactory::Unregister(CFigFlowMeter::TypeCode);
        CacheModule::UnregisterCacheClear(CFigFlowMeter::TypeCode);
        FileModule::ResetDrawSignature();
        FlowMeterModule::ClearFlowMeterTable();
        EmptySiteTest::TearDown();
    }

    // A flow meter of the readings (day offset from the view's first day,
    // flow); daily unless `interval` says otherwise. Its index in the store.
    static int32_t AddFlowMeter(const QString& name, const std::vector<std::pair<double, double>>& readings,
                                int32_t interval = 0)
    {
        const int32_t index = FlowMeterModule::NewFlowMeterGauge(name);
        FlowMeterGaugeRecord& record = Meter(index);
        record.InputInterval = interval;
        for (const auto& [day, value] : readings)
            record.Points.push_back({Day0 + day, value, {}});
        record.PointCount = int32_t(record.Points.size());
        record.Points.emplace_back(); // the empty spare the store keeps
        return index;
    }
    static FlowMeterGaugeRecord& Meter(int32_t index) { return FlowMeterModule::FlowMeterTable[size_t(index)]; }
};
