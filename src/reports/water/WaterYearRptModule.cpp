#include "reports/water/WaterYearRptModule.h"

namespace WaterYearRptModule {

namespace {

int16_t reportKind = 0;
int16_t reportBasis = 0;
int16_t specifiedHour = 12;
int16_t specifiedMinute = 0;

} // namespace

void SetReportKind(int16_t kind) { reportKind = kind; }
int16_t GetReportKind() { return reportKind; }
void SetReportBasis(int16_t basis) { reportBasis = basis; }
int16_t GetReportBasis() { return reportBasis; }

void SetSpecifiedTime(int16_t hour, int16_t minute)
{
    specifiedHour = hour;
    specifiedMinute = minute;
}

int16_t GetSpecifiedHour() { return specifiedHour; }
int16_t GetSpecifiedMinute() { return specifiedMinute; }

void ClearYearTable() {}
void ClearMonthTable() {}

} // namespace WaterYearRptModule
