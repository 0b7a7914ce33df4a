#pragma once

#include <cstdint>

// The periods of the annual and monthly reports as their dialogs offer them:
// a first year from the year list and 1 to 99 report years or months. The
// builders count their pages from a stored period only through here, so a
// period no dialog can set (a start left unset, an end before the start, a
// span of thousands) reports nothing.
namespace ReportPeriod {

inline constexpr int FirstYear = 1900;
inline constexpr int LastYear = 2100;
inline constexpr int MaxSpan = 99;

// Report years from (startYear, startMonth) to endYear, both included; 0 when
// that is no period a dialog sets.
int32_t Years(int startYear, int startMonth, int endYear);
// Report months from (startYear, startMonth) to (endYear, endMonth), both
// included; 0 when that is no period a dialog sets.
int32_t Months(int startYear, int startMonth, int endYear, int endMonth);

} // namespace ReportPeriod
