#pragma once

#include "analysis/regression/CDataARW.h"
#include "analysis/regression/scan/ScanRangeValues.h"

#include "common/Values.h"

#include <QString>

#include <cstdint>
#include <vector>

// What the user chose in the recession-coefficient scan: the two gauges, the
// sampling period, the formula and negative-value choices and the trial
// ranges of α and n. Empty boxes hold their rule's null value.
struct RecessionScanChoices {
    static constexpr int16_t NoChoice = MissingInt16;
    static constexpr double NoDays = MissingInt16;

    QString RainDataName;
    QString WaterDataName;
    // True: the same day's rain is not added to the effective rainfall.
    bool HasIncludedTodayRainValue = false;
    int16_t FormulaChoice = NoChoice; // 0 linear, 1 exponential, 2 both
    int16_t WaterSampling = NoChoice; // NegativeValueRule 0 to 2, 3 all three
    double SamplingBegin = NoDate;
    double SamplingEnd = NoDate;
    ScanRange Alpha{0.9, 0.9, 0.01};
    ScanRange Days{50, 50, 1};
};

// The settings of one result row: every loop value but the delay.
struct RecessionScanRow {
    int16_t Formula = 0;
    int16_t Rule = 0;
    double Alpha = 0;
    double Days = 0;
};

// What a scan tells the window that shows it, in scan order. Every member
// does nothing by default.
class IRecessionScanObserver {
public:
    virtual ~IRecessionScanObserver() = default;
    // Before the first pattern: the number of patterns, rows and delay values.
    virtual void Started(int64_t total, int32_t rows, const std::vector<double>& delays)
    {
        (void)total, (void)rows, (void)delays;
    }
    // Before the row's patterns run; rows count from 1.
    virtual void RowStarted(int32_t row, const RecessionScanRow& settings) { (void)row, (void)settings; }
    // After each pattern; r is MissingValue for a pattern that failed.
    virtual void PatternDone(int32_t row, int32_t column, double r, int64_t counter, int64_t total)
    {
        (void)row, (void)column, (void)r, (void)counter, (void)total;
    }
    // A pattern with a greater r than every earlier one; `best` holds it.
    virtual void NewBest(const CDataARW& best, int32_t row, int32_t column) { (void)best, (void)row, (void)column; }
    // Every third pattern: the window lets its pending events run.
    virtual void Yield() {}
    // Read after each row: true ends the scan there.
    virtual bool StopRequested() { return false; }
};

struct RecessionScanOutcome {
    bool Ran = false;     // false: the settings allow no scan (no pattern, or too many)
    bool Stopped = false; // ended by StopRequested before the last row
    int64_t Total = 0;
    int64_t Done = 0;
    int32_t BestRow = -1;
    int32_t BestColumn = -1;
};

// The recession-coefficient scan without its window: the start checks of the
// ranges, the settings object, the pattern count and the loop of regressions
// of a water level on effective rainfall, one per (formula, rule, α, n).
namespace CalcRecessionCoeffScan {

using ScanRangeValues::MaxPatterns;
// Result columns before the first delay column: データ, 回帰式, 負水位, α, n.
inline constexpr int32_t LabelColumns = 5;

// The refusal of the ranges (and of their pattern count), checked in box
// order; empty when a scan may run with them.
QString RangeProblem(const RecessionScanChoices& choices);

// The settings object of a scan: InitData, then the choices.
CDataARW PrepareScanData(const RecessionScanChoices& choices);

// Patterns of the settings object, in 64 bits: no product of the ranges can
// wrap. 0 when a range has no list of values.
int64_t CountScanPatterns(const CDataARW& settings);

// The texts of a result row's label columns.
QString FormulaLabel(int16_t formula);
QString AlphaLabel(double alpha);
QString DaysLabel(double days);

// Runs every pattern of `settings` (its ScanningPatterns set to the count)
// and leaves the best in `best` (InitData first, so its CorrelationValue
// stays missing when no pattern succeeds). Of equal r the earliest stays
// the best. Refuses, running nothing, a count of 0 or above MaxPatterns.
RecessionScanOutcome RunScan(CDataARW& settings, CDataARW& best, IRecessionScanObserver& observer);

} // namespace CalcRecessionCoeffScan
