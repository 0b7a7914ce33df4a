#pragma once

#include "analysis/regression/scan/ARWScanState.h"

#include <QString>

#include <cstdint>
#include <functional>

class PrintDocument;

// The regression analysis report ("回帰解析報告書") of the last complete scan,
// written on the print engine's open document. One entry chooses the writer
// by the best pattern's base kind.
namespace ARWScanReport {

// Called with 0..100 as the table of coefficients is written; the scan dialog
// moves its progress bar and lets window events run.
using Progress = std::function<void(int percent)>;

// Writes the report of `state` from the page origin (`scleft`, `sctop`, left
// unchanged), on the page current at the call; returns with the last page
// current. Prints nothing when no scan completed (no pattern kept).
void CorrelationReportInFormModule(const ARWScanState& state, PrintDocument& vs, int16_t& scleft, int16_t& sctop,
                                   const Progress& progress);

// The writers of the three base kinds: effective rainfall (0), water level
// (1), any other. Each writes the whole report from the current page.
void WriteRainBaseReport(const ARWScanState& state, PrintDocument& vs, int16_t& scleft, int16_t& sctop,
                         const Progress& progress);
void WriteWaterBaseReport(const ARWScanState& state, PrintDocument& vs, int16_t& scleft, int16_t& sctop,
                          const Progress& progress);
void WriteOtherBaseReport(const ARWScanState& state, PrintDocument& vs, int16_t& scleft, int16_t& sctop,
                          const Progress& progress);

// The signed number of the statistics page: a blank for x >= 0 or "-", then
// the first `length` characters of |x| with six decimals; empty for the
// missing value or a value that is no number.
QString FormatReportNumber(double value, int32_t length);

// The pattern count of the last scan: the best pattern's, or the scan
// settings' when the best pattern carries none.
int32_t ScanPatternCount(const ARWScanState& state);

// Whether the state holds a completed scan the report can describe: a pattern
// kept for every one counted, and a best pattern found.
bool HasCompletedScan(const ARWScanState& state);

} // namespace ARWScanReport
