/*
 * Tests lay out surveys with AddSurvey, then call Compute, which sets the print range and base
 * index, runs the calculation and hands back the resulting table. The gauge list, print header and
 * work table belong to the modules rather than the fixture, so TearDown clears what a later test
 * could pick up.
 */
#pragma once

// A pipe strain gauge "P-1" selected for its calculation-sheet work table,
// with surveys added a day apart from their rows' depths and readings.

#include "ReportSite.h"

#include "instruments/pipestrain/DistModule.h"
#include "print/PrintModule.h"
#include "reports/pipestrain/DistRptModule.h"

struct DistRow {
    double depth;
    // A row given three values, such as {1.0, 110, 100}, leaves both Y readings missing, as for a
    // one-direction gauge.
    double xn, xr, yn = MissingValue, yr = MissingValue;
};

constexpr double Gap = MissingValue;

class DistSheetFixture : public ReportSiteTest {
protected:
    void SetUp() override
    {
        ReportSiteTest::SetUp();
        gauge = DistModule::NewDistGauge(QStringLiteral("P-1"));
        PrintModule::PrintItemName = QStringLiteral("P-1");
    }
    void TearDown() override
    {
        DistRptModule::ClearSheetValues();
        DistRptModule::SetBaseDateIndex(-1);
        PrintModule::PrintItemName.clear();
        ReportSiteTest::TearDown();
    }
    DistGaugeRecord& Gauge() { return DistModule::DistGauges[size_t(gauge)]; }
    void AddSurvey(int day, const std::vector<DistRow>& rows, double coefficient = 1.0)
    {
        DistSurvey s;
        s.SurveyDate = Date(2021, 4, day);
        DistModule::SizeSurveyRows(s, int32_t(rows.size()), false);
        for (size_t r = 0; r < rows.size(); ++r) {
            s.Depth[r] = rows[r].depth;
            s.XN[r] = rows[r].xn;
            s.XR[r] = rows[r].xr;
            s.YN[r] = rows[r].yn;
            s.YR[r] = rows[r].yr;
        }
        s.Coefficient = coefficient;
        Gauge().Surveys.push_back(std::move(s));
        // Compute derives its last index from this count, so it must match the vector.
        Gauge().SurveyCount = int32_t(Gauge().Surveys.size());
    }
    // The whole table against survey `base`, over every survey.
    DistRptModule::DistSheetTable Compute(int32_t base, int16_t kind = 0)
    {
        PrintModule::SheetPrintHeader.StartIndex = 0;
        // Three surveys give the range 0 to 2; none gives an end of -1.
        PrintModule::SheetPrintHeader.EndIndex = Gauge().SurveyCount - 1;
        DistRptModule::SetBaseDateIndex(base);
        DistRptModule::PrepareCalcSheet(kind);
        DistRptModule::ComputeSheetValues();
        DistRptModule::DistSheetTable copy;
        // Passing false would yield a table without dates.
        DistRptModule::GetSheetValues(copy, true);
        return copy;
    }
    // Gauge() indexes with this, so it is valid only after SetUp.
    int32_t gauge = -1;
};
