#pragma once

#include "analysis/regression/CDataARW.h"
#include "analysis/regression/scan/ScanRangeValues.h"

#include <vector>

// What the condition scan keeps between its runs, owned by the scan dialog for
// as long as it lives: the settings being edited, the settings and patterns of
// the last scan, and its best pattern. The report writers read it, nothing else.
struct ARWScanState {
    // The settings being edited and scanned; its choice fields may hold the
    // scan-only values (2 both, 3 all).
    CDataARW ScanningCorrelation;
    // ScanningCorrelation as it stood when the last scan started, its pattern
    // count stored.
    CDataARW LastScanningSetData;
    // The working object at the best pattern so far; InitData at every start,
    // so its CorrelationValue is missing until a pattern succeeds.
    CDataARW MaxCorrelationData;
    // One object per pattern in scan order (index = pattern number − 1),
    // failed patterns included.
    std::vector<CDataARW> ScanningPatternData;
    ScanRange AlphaRange;
    ScanRange DaysRange;
    ScanRange DelayRange;
    ScanRange WaterDelayRange;
    bool StopRequested = false;
    // Set when the last scan ran through every pattern; a stopped scan keeps
    // its unreached patterns as defaults, which are no result to report.
    bool ScanCompleted = false;
};
