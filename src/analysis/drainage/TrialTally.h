#pragma once

#include <cstdint>
#include <vector>

// One 1-mm effective-rainfall class of a trial's tally.
struct TrialTallyRow {
    int32_t Class = 0;
    int32_t DayCount = 0;
    double Threshold = 0.0;
    int32_t DisplacementDayCount = 0;
    int32_t OtherDayCount = 0;
    double CumulativeAll = 0.0;
    double CumulativeDisplacement = 0.0;
    double Difference = 0.0;
};

// Why a tally has or lacks a threshold effective rainfall.
enum class ThresholdState {
    Found,             // the largest difference lies above class 0
    NoDisplacementDay, // the period has no displacement day
    NoDifference,      // the two frequencies never part above class 0 (every
                       // day in class 0, or every day displaced)
};

// The result of one trial (α, n) in one period: one row per class 0 .. top
// class, the last collecting every day at or above it.
struct TrialTally {
    std::vector<TrialTallyRow> Rows;
    int32_t DayCount = 0;
    int32_t DisplacementDayCount = 0;
    int32_t TopClass = 300;
    // The threshold effective rainfall in mm; 0 when there is none.
    int32_t LargestDifferenceClass = 0;
    double Alpha = 0.0;
    int32_t N = 0;

    // Told from the rows, so that a tally read back from a file tells it too.
    ThresholdState State() const
    {
        if (DisplacementDayCount <= 0)
            return ThresholdState::NoDisplacementDay;
        return LargestDifferenceClass > 0 ? ThresholdState::Found : ThresholdState::NoDifference;
    }
};

// The tallies of one period, first index the n trial, second the α trial.
using TrialTallyTable = std::vector<std::vector<TrialTally>>;
