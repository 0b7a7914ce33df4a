#pragma once

// An open site with one multi-layer movement gauge "M-1" whose surveys the
// tests lay out a day apart, depth by depth, the print header aimed at it, and
// a workbook writer that records what it is asked.

#include "ReportSite.h"
#include "timeseries/TsSheetFixture.h"

#include "instruments/multilayer/StratumModule.h"
#include "print/PrintModule.h"
#include "reports/multilayer/StratumRptModule.h"

#include <algorithm>
#include <numeric>

namespace stratumsheet {

constexpr double Gap = MissingValue;

class StratumSheetTest : public ReportSiteTest {
protected:
    void SetUp() override
    {
        ReportSiteTest::SetUp();
        gauge = StratumModule::NewStratumGauge(QStringLiteral("M-1"));
        Gauge().Loaded = true;
        Gauge().Header.ValueMode = 0;
        PrintModule::PrintItemName = QStringLiteral("M-1");
        PrintModule::SheetPrintHeader = PrintHeader{};
        OpenGenba.DateFormat = 1;
        TsXlsWriter::Create = [this] { return std::make_unique<RecordingXlsWriter>(xls); };
    }
    void TearDown() override
    {
        TsXlsWriter::Create = {};
        StratumRptModule::ClearCalcSheet();
        StratumRptModule::SetBaseDateIndex(-1);
        PrintModule::PrintItemName.clear();
        PrintModule::SheetPrintHeader = PrintHeader{};
        ReportSiteTest::TearDown();
    }
    StratumGaugeRecord& Gauge() { return StratumModule::StratumRecords[size_t(gauge)]; }
    // A survey on 2021/4/day with a row per depth, the spare row behind them.
    StratumSurvey& AddSurvey(int day, const std::vector<double>& depths, const std::vector<double>& values)
    {
        StratumSurvey s;
        s.SurveyDate = Date(2021, 4, 1) + day - 1;
        s.RowCount = int16_t(depths.size());
        s.Depth = depths;
        s.Value = values;
        s.Depth.push_back(MissingValue);
        s.Value.push_back(MissingValue);
        Gauge().Surveys.push_back(std::move(s));
        Gauge().SurveyCount = int32_t(Gauge().Surveys.size());
        return Gauge().Surveys.back();
    }
    // `n` rows at 1 m steps, every reading `value`.
    StratumSurvey& AddRows(int day, int n, double value)
    {
        std::vector<double> depths(static_cast<size_t>(n));
        std::iota(depths.begin(), depths.end(), 1.0);
        return AddSurvey(day, depths, std::vector<double>(size_t(n), value));
    }
    // Every survey in range, `ticked` flagged, against `base`, as the print dialog prepares it.
    void Prepare(int32_t base, const std::vector<int>& ticked)
    {
        PrintHeader& h = PrintModule::SheetPrintHeader;
        h.StartIndex = Gauge().SurveyCount > 0 ? 0 : -1;
        h.EndIndex = Gauge().SurveyCount - 1;
        h.KeikiName = QStringLiteral("M-1");
        h.GenbaName = QStringLiteral("赤倉地区");
        StratumRptModule::PrepareCalcSheet();
        StratumRptModule::SetBaseDateIndex(base);
        for (int32_t i = 0; i < Gauge().SurveyCount; ++i)
            StratumRptModule::SetDateSelected(std::count(ticked.begin(), ticked.end(), i) > 0 ? -1 : 0, i);
    }
    // The whole table against survey `base`.
    const StratumRptModule::StratumSheetTable& Compute(int32_t base)
    {
        Prepare(base, {});
        StratumRptModule::CalcSheet();
        return StratumRptModule::SheetTable();
    }
    static std::vector<int> All(int n)
    {
        std::vector<int> all(static_cast<size_t>(n));
        std::iota(all.begin(), all.end(), 0);
        return all;
    }
    int32_t gauge = -1;
    XlsLog xls;
};

} // namespace stratumsheet
