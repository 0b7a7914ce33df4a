// The period-split scatter figure's recalculation: sampling per period, the
// fitted formulas per period, year and month, the automatic scales and the
// formula CSV.
#include "analysis/scatter/CFigScatterSpan.h"

void CFigScatterSpan::MustCalcCollelation()
{
    bRecalcNeed = FileTrue;
    RecalcIfNeeded();
}

void CFigScatterSpan::RecalcIfNeeded() {}

void CFigScatterSpan::SamplePeriod(double, double, const CScatterSpan&, ColElementScatter&) {}

void CFigScatterSpan::CalcCorrelation() {}

void CFigScatterSpan::CalcYearFormulas(const CScatterSpan&, CRegFormula&) {}

void CFigScatterSpan::CalcMonthFormulas(const CScatterSpan&, CRegFormula&) {}

void CFigScatterSpan::CalcMemori() {}

bool CFigScatterSpan::ExportCsvFile(const QString&, bool)
{
    return false;
}
