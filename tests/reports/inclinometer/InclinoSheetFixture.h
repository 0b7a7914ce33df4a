/*
 * Registers one inclinometer, fills it with surveys written as literal rows and runs the
 * calculation sheet over them. AddSurvey appends to the gauge that SetUp created, and Compute
 * prepares the sheet, sets the base, flags the surveys and returns the module's own table. Sheet,
 * base and print item name are module-wide state, so TearDown resets them before the site itself
 * is torn down.
 */
#pragma once

// An open site with one inclinometer "B-1" whose surveys the tests lay out
// row by row, and the print header aimed at it.

#include "ReportSite.h"

#include "instruments/inclinometer/store/InclinoModule.h"
#include "print/PrintModule.h"
#include "reports/inclinometer/InclinoRptModule.h"

namespace inclinosheet {

constexpr double Gap = MissingValue;

// Leaving out the Y pair gives readings of 0, not missing ones; a missing reading has to be
// written as Gap.
struct IncRow {
    double depth;
    double x0, x180, y0 = 0, y180 = 0;
};

class InclinoSheetTest : public ReportSiteTest {
protected:
    void SetUp() override
    {
        ReportSiteTest::SetUp();
        gauge = InclinoModule::NewInclinoGauge(QStringLiteral("B-1"));
        Gauge().Loaded = true;
        PrintModule::PrintItemName = QStringLiteral("B-1");
    }
    void TearDown() override
    {
        InclinoRptModule::ClearCalcSheet();
        InclinoRptModule::SetBaseSurvey(-1);
        PrintModule::PrintItemName.clear();
        ReportSiteTest::TearDown();
    }
    InclinoGaugeRecord& Gauge() { return InclinoModule::InclinoRecords[size_t(gauge)]; }
    // The reference points into the Surveys vector, so the next AddSurvey may invalidate it;
    // change the survey through it at once.
    InclinoSurvey& AddSurvey(int day, const std::vector<IncRow>& rows, double coefficient = 1.0)
    {
        InclinoSurvey s;
        s.SurveyDate = Date(2021, 4, day);
        InclinoModule::ResizeSurveyRows(s, int32_t(rows.size()));
        for (size_t r = 0; r < rows.size(); ++r) {
            s.Depth[r] = rows[r].depth;
            s.X0[r] = rows[r].x0;
            s.X180[r] = rows[r].x180;
            s.Y0[r] = rows[r].y0;
            s.Y180[r] = rows[r].y180;
        }
        s.Coefficient = coefficient;
        Gauge().Surveys.push_back(std::move(s));
        Gauge().SurveyCount = int32_t(Gauge().Surveys.size());
        return Gauge().Surveys.back();
    }
    // `n` rows at 0.5 m steps with X0 - X180 = 2 × tilt.
    static std::vector<IncRow> Rows(int n, double tilt = 0, double y = 0)
    {
        std::vector<IncRow> rows;
        // Rows(2, 0.1) gives depths 0.5 and 1.0 m with X0 = 100.2 and X180 = 100, a difference of
        // 0.2.
        for (int r = 0; r < n; ++r)
            rows.push_back({0.5 * (r + 1), 100 + 2 * tilt, 100, 50 + 2 * y, 50});
        return rows;
    }
    // Prepares, flags every survey and computes the table against `base`.
    const InclinoRptModule::InclinoCalcSheetTable& Compute(int32_t base, int16_t type = 0)
    {
        PrintModule::SheetPrintHeader.StartIndex = 0;
        PrintModule::SheetPrintHeader.EndIndex = Gauge().SurveyCount - 1;
        InclinoRptModule::PrepareCalcSheet(type);
        InclinoRptModule::SetBaseSurvey(base);
        for (int32_t i = 0; i < Gauge().SurveyCount; ++i)
            InclinoRptModule::SetPrintFlag(-1, i);
        InclinoRptModule::RunCalcSheet();
        return InclinoRptModule::CalcSheet();
    }
    int32_t gauge = -1;
};

} // namespace inclinosheet
