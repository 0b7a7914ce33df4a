#pragma once

#include <vector>

// The series one regression run leaves behind, one slot per working step
// (missing entries hold MissingValue). Each run returns its own context, so
// the plot, the dialogs and the figure read the arrays of the run they made
// and no other object's run can overwrite them in between.
struct ARWRunContext {
    // The base value x of each step, already delayed by the base sampling.
    std::vector<double> ARWBaseValues;
    // The target's working value after the gaps were filled, before the
    // negative-value rule and the logarithm (tilt and extension: the change).
    std::vector<double> ARWTargetValues;
    // The target as measured on the step (tilt and extension: the measured change).
    std::vector<double> ARWMeasuredValues;
    // What the fitted formula gives for the step.
    std::vector<double> ARWAnalysedValues;
    // The date of each step.
    std::vector<double> ARWDates;
    // Tilt and extension targets only: the accumulated analysed changes.
    std::vector<double> ARWAccumulatedValues;
    // x and y of the steps that entered the fit, y on the target's own scale.
    std::vector<double> ARWSampledX;
    std::vector<double> ARWSampledY;
};
