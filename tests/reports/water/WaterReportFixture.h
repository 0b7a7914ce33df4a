#pragma once

// Water-level gauges of an empty site for the water-level reports, with the
// workbook writer that records what it is asked.

#include "TsSheetFixture.h"
#include "WaterChartReadings.h"

#include "files/InstrumentKind.h"
#include "instruments/water/WaterModule.h"
#include "print/PrintModule.h"
#include "reports/water/WaterReportState.h"
#include "reports/water/WaterReports.h"
#include "reports/water/WaterRptModule.h"

class WaterReportFixture : public TsSheetFixture, protected WaterChartReadings {
protected:
    void SetUp() override
    {
        TsSheetFixture::SetUp();
        ClearWater();
        PrintModule::WaterPrintHeader = WaterPrintHeaderRecord{};
        WaterReports::AverageMethod = WaterReports::AverageTimeWeighted;
        WaterReports::RegisterPageBuilders();
        WaterRptModule::SetSheetDecimals(2);
        PrintModule::WaterGaugeOfName = [](const QString& name) -> std::optional<PrintModule::WaterGaugeFacts> {
            const int32_t index = WaterModule::FindWaterGauge(name, true);
            if (index < 0)
                return std::nullopt;
            const WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
            return PrintModule::WaterGaugeFacts{record.Header, record.PointCount};
        };
    }
    // No water-level gauge in the site.
    static void ClearWater()
    {
        WaterModule::WaterRecords.clear();
        OpenGenba.NameList[KindWater].clear();
    }

    void TearDown() override
    {
        PrintModule::WaterGaugeOfName = {};
        ClearWater();
        TsSheetFixture::TearDown();
    }

    // A daily gauge "B-1" of the levels (day offset, stored value), every reading
    // ticked, the whole list the print range, ready for a builder.
    WaterGaugeRecord& Sheet(const std::vector<std::pair<double, double>>& readings, int16_t interval = 0,
                            double elevation = MissingValue)
    {
        const int32_t index = AddWater(QStringLiteral("B-1"), readings, interval);
        WaterGaugeRecord& gauge = Gauge(index);
        gauge.Header.Position.Elevation = elevation;
        const int32_t n = int32_t(readings.size());
        Whole(PrintModule::WaterPrintHeader, QStringLiteral("B-1"), n);
        PrintModule::WaterPrintHeader.Hyoukou = elevation;
        WaterRptModule::PrepareCalcSheet();
        for (int32_t i = 0; i < n; ++i)
            WaterRptModule::SetPrintFlag(true, i);
        return gauge;
    }

    // Readings on days 0..n-1 of one level.
    static std::vector<std::pair<double, double>> Daily(int n, double level = 1.5)
    {
        std::vector<std::pair<double, double>> readings;
        for (int i = 0; i < n; ++i)
            readings.emplace_back(double(i), level);
        return readings;
    }
};
