#pragma once

#include "analysis/regression/scan/ARWScanState.h"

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

} // namespace ARWScanReport
