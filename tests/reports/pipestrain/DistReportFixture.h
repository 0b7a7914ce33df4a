#pragma once

// An open site with one pipe strain gauge "P-1" whose surveys the tests lay
// out row by row, the print header aimed at it, and a workbook writer that
// records what it is asked.

#include "ReportSite.h"
#include "timeseries/TsSheetFixture.h"

#include "instruments/pipestrain/DistModule.h"
#include "print/PrintModule.h"
#include "reports/pipestrain/DistRptModule.h"

#include <algorithm>

namespace distsheet {

constexpr double Gap = MissingValue;

class DistSheetTest : public ReportSiteTest {
protected:
    void SetUp() override
    {
        ReportSiteTest::SetUp();
        gauge = DistModule::NewDistGauge(QStringLiteral("P-1"));
        Gauge().GaugeLayout = 0;
        Gauge().Loaded = true;
        PrintModule::PrintItemName = QStringLiteral("P-1");
        PrintModule::SheetPrintHeader = PrintHeader{};
        OpenGenba.DateFormat = 1;
        TsXlsWriter::Create = [this] { return std::make_unique<RecordingXlsWriter>(xls); };
    }
    void TearDown() override
    {
        TsXlsWriter::Create = {};
        DistRptModule::ClearSheetValues();
        DistRptModule::SetBaseDateIndex(-1);
        PrintModule::PrintItemName.clear();
        PrintModule::SheetPrintHeader = PrintHeader{};
        ReportSiteTest::TearDown();
    }
    DistGaugeRecord& Gauge() { return DistModule::DistGauges[size_t(gauge)]; }
    // `n` rows at 0.5 m steps; X and Y strains of `strain` (N − R = 2 × strain).
    DistSurvey& AddSurvey(int day, int n, double strain = 0, double coefficient = 1.0)
    {
        DistSurvey s;
        s.SurveyDate = Date(2021, 4, 1) + day - 1;
        DistModule::SizeSurveyRows(s, n, false);
        for (int r = 0; r < n; ++r) {
            s.Depth[size_t(r)] = 0.5 * (r + 1);
            s.XN[size_t(r)] = 1000 + 2 * strain;
            s.XR[size_t(r)] = 1000;
            s.YN[size_t(r)] = 500 + 2 * strain;
            s.YR[size_t(r)] = 500;
        }
        s.Coefficient = coefficient;
        Gauge().Surveys.push_back(std::move(s));
        Gauge().SurveyCount = int32_t(Gauge().Surveys.size());
        return Gauge().Surveys.back();
    }
    // Every survey in range, `ticked` flagged, against `base`, as the print dialog prepares it.
    void Prepare(int32_t base, const std::vector<int>& ticked, int16_t kind = 0)
    {
        PrintHeader& h = PrintModule::SheetPrintHeader;
        h.StartIndex = Gauge().SurveyCount > 0 ? 0 : -1;
        h.EndIndex = Gauge().SurveyCount - 1;
        h.KeikiName = QStringLiteral("P-1");
        h.GenbaName = QStringLiteral("赤倉地区");
        DistRptModule::PrepareCalcSheet(kind);
        DistRptModule::SetBaseDateIndex(base);
        for (int32_t i = 0; i < Gauge().SurveyCount; ++i)
            DistRptModule::SetDatePrintFlag(std::count(ticked.begin(), ticked.end(), i) > 0, i);
    }
    static std::vector<int> All(int n)
    {
        std::vector<int> all(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            all[size_t(i)] = i;
        return all;
    }
    int32_t gauge = -1;
    XlsLog xls;
};

} // namespace distsheet
