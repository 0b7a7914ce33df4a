#pragma once

#include <cstdint>

// The annual ("孔内年報") and monthly ("孔内月報") reports of one water-level
// gauge: the report kind, the basis of each day's or hour's value and the
// specified time chosen on the report choice dialog.
namespace WaterYearRptModule {

void SetReportKind(int16_t kind);
int16_t GetReportKind();
void SetReportBasis(int16_t basis);
int16_t GetReportBasis();
// Hour and minute of the basis "指定時刻"; the monthly report reads the minute alone.
void SetSpecifiedTime(int16_t hour, int16_t minute);
int16_t GetSpecifiedHour();
int16_t GetSpecifiedMinute();

void ClearYearTable();
void ClearMonthTable();

} // namespace WaterYearRptModule
