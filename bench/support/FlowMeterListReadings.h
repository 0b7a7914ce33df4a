#pragma once

// The flow meter the data-list benchmarks print: hourly readings, a remark on
// every seventh, all ticked over the whole period, as the print dialog leaves
// them before a build.

#include "common/OleDate.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "print/PrintModule.h"
#include "reports/timeseries/FlowMeterPrtModule.h"

namespace FlowMeterListReadings {

// Readings that fill `pages` pages exactly: 40 on the first, 50 on each other.
inline int ReadingsOf(int pages)
{
    return 40 + 50 * (pages - 1);
}

inline void MakeTicked(int readings)
{
    FlowMeterModule::ClearFlowMeterTable();
    FlowMeterGaugeRecord& g =
        FlowMeterModule::FlowMeterTable[size_t(FlowMeterModule::NewFlowMeterGauge(QStringLiteral("F-1")))];
    g.Loaded = true;
    g.InputInterval = 1;
    FlowMeterModule::ResizeFlowMeterPoints(g, readings);
    const double day0 = double(OleDate::DayNumber(2015, 1, 1));
    for (int i = 0; i < readings; ++i)
        g.Points[size_t(i)] = {day0 + i / 24.0, 12000.0 + 0.125 * i, i % 7 == 0 ? QStringLiteral("点検") : QString()};
    FlowMeterPrintSettings& s = PrintModule::FlowMeterPrintHeader;
    s = FlowMeterPrintSettings{};
    s.GenbaName = QStringLiteral("北斜面");
    s.KeikiName = QStringLiteral("F-1");
    s.FlowUnit = QStringLiteral("L/min");
    s.StartIndex = 0;
    s.EndIndex = readings - 1;
    PrintModule::PrintItemName = QStringLiteral("F-1");
    FlowMeterPrtModule::PrepareDataList();
    for (int i = 0; i < readings; ++i)
        FlowMeterPrtModule::SetPrintFlag(true, i);
}

} // namespace FlowMeterListReadings
