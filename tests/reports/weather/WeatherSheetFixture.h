#pragma once

// Weather gauges of an empty site, the weather print settings filled as the
// sheet dialog fills them, and a workbook writer that records what it is asked.

#include "timeseries/TsSheetFixture.h"

#include "WeatherChartReadings.h"

#include "common/OleDate.h"
#include "print/PrintHeader.h"
#include "print/PrintModule.h"
#include "reports/weather/WeatherRptModule.h"

class WeatherSheetFixture : public EmptySiteTest, protected WeatherChartReadings {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ClearWeatherGauges();
        CurrentDateFormat = 1;
        OpenGenba.Name = QStringLiteral("赤倉地区");
        PrintModule::WeatherPrintSetting = WeatherPrintSettings{};
        PrintModule::RainPrintSetting = WeatherPrintSettings{};
        TsXlsWriter::Create = [this] { return std::make_unique<RecordingXlsWriter>(xls); };
    }
    void TearDown() override
    {
        TsXlsWriter::Create = {};
        WeatherRptModule::ClearSheetValues();
        ClearWeatherGauges();
        EmptySiteTest::TearDown();
    }

    static double WeatherDay(int year, int month, int day, int hour = 0)
    {
        return double(OleDate::DayNumber(year, month, day)) + hour / 24.0;
    }

    // A gauge of `kind` with readings at the dates, its settings over the
    // whole list, the table prepared and every dated reading ticked.
    static WeatherGaugeRecord& Gauge(int16_t kind, const std::vector<std::pair<double, double>>& readings,
                                     int16_t interval = 0, const QString& name = QStringLiteral("R-1"))
    {
        const int32_t index = WeatherModule::NewGaugeOfKind(kind, name);
        WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];
        gauge.InputInterval = interval;
        gauge.Unit = kind == 10 ? QStringLiteral("℃") : QStringLiteral("mm");
        for (const auto& [date, value] : readings)
            gauge.Points.push_back({date, value, {}});
        gauge.PointCount = int32_t(gauge.Points.size());
        WeatherPrintSettings& s = PrintModule::WeatherPrintSetting;
        s.GenbaName = QStringLiteral("赤倉地区");
        s.WeatherName = name;
        s.StartIndex = readings.empty() ? -1 : 0;
        s.EndIndex = int32_t(readings.size()) - 1;
        s.DateCount = int32_t(readings.size());
        s.DateList.clear();
        for (const auto& r : readings)
            s.DateList.push_back(r.first);
        PrintModule::PrintItemName = name;
        Prepare(kind);
        return gauge;
    }

    // Prepares the table again with the dated readings ticked.
    static void Prepare(int16_t kind, int32_t tickedCount = -1)
    {
        WeatherRptModule::PrepareCalcSheet(kind);
        const WeatherPrintSettings& s = PrintModule::WeatherPrintSetting;
        for (int32_t i = 0; i < s.DateCount; ++i) {
            const bool tick = s.DateList[size_t(i)] != NoDate && (tickedCount < 0 || i < tickedCount);
            WeatherRptModule::SetRowSelected(tick ? -1 : 0, i);
        }
    }

    // `n` daily readings of `value` from 2024-03-01.
    static std::vector<std::pair<double, double>> Daily(int n, double value = 1.0, double first = WeatherDay(2024, 3, 1))
    {
        std::vector<std::pair<double, double>> readings;
        for (int i = 0; i < n; ++i)
            readings.emplace_back(first + i, value);
        return readings;
    }

    XlsLog xls;
};
