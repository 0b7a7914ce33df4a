#pragma once

#include "analysis/collapse/CollapseFault.h"
#include "analysis/correlation/CElementScatter.h"
#include "common/Values.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// What the failure-time prediction reads of its figure.
struct CollapseInputs {
    int32_t CalcType = 0;      // 0 tertiary creep, 1 secondary creep, 2 inverse velocity
    int16_t DataType = 5;      // 5 ground extensometer, else an other time series
    QString fileName;
    double CalcStartTime = NoDate; // the creep start; NoDate predicts nothing
    double CalcStep = 10;
    int16_t CalcStepType = 2;  // CalcStep in 0 days, 1 hours, 2 minutes
    int16_t CalcCount = 250;   // tertiary-creep trials
    double KuiSpan = 10;       // metres between the extensometer's piles
};

// What one prediction run gives its figure: the five point lists (0 trials,
// 1 predicted failure times, 2 readings from the creep start, 3 predicted curve,
// 4 all readings) and the answers.
struct CollapseOutcome {
    std::array<ColElementScatter, 5> Series;
    double AnswerTime = NoDate;
    double AnswerKaiki = MissingValue;
    double AnswerCollapse = MissingValue;
    int32_t AnswerTimeIndex = -1;
    // Set once the readings from the creep start were picked; the figure keeps
    // its earlier reference value otherwise.
    std::optional<double> StandardValue;
    // False when a numeric fault stopped the run: the answers are then reset and
    // the lists keep what was added before the fault.
    bool Ok = true;
    std::optional<CollapseFaultKind> Fault;
};

// The figure's recalculation without the figure: it picks the readings through
// a fresh calculator, runs the chosen method and never throws. The figure
// replaces its lists and answers with the outcome, takes the reference value
// when one is given, recomputes its scales and clears its recalculation flag.
namespace CollapsePrediction {

CollapseOutcome Run(const CollapseInputs& inputs);

// The interval in days of a step in its unit; 0 for an unknown unit.
double IntervalDays(double step, int16_t stepType);
// The curve step of methods 1 and 2 over `span` days to the failure time:
// `interval`, or whole minutes, hours or days giving at most about 1000 points.
double CurveStep(double span, double interval);

} // namespace CollapsePrediction
