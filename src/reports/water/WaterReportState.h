#pragma once

#include <cstdint>

// What the report choice dialog hands to the water-level reports.
namespace WaterReports {

// 0 calculation sheet, 1 annual report, 2 monthly report.
enum WaterReportKind : int16_t { ReportCalcSheet = 0, ReportYear = 1, ReportMonth = 2 };
// 0 average, 1 highest, 2 lowest level, 3 the reading nearest a specified time.
enum WaterReportBasis : int16_t { BasisAverage = 0, BasisHighest = 1, BasisLowest = 2, BasisSpecifiedTime = 3 };
// 0 time-weighted "Σ観測値期間積÷観測対象期間", 1 plain mean "Σ観測値÷観測回数".
enum WaterAverageMethod : int16_t { AverageTimeWeighted = 0, AveragePlain = 1 };

// The averaging method last confirmed on the report choice dialog.
inline int16_t AverageMethod = AverageTimeWeighted;

} // namespace WaterReports
