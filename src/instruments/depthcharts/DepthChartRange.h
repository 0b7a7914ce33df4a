#pragma once

#include "instruments/depthcharts/DepthChartAxis.h"

#include <cstdint>
#include <span>
#include <vector>

template <class Kind>
class DepthChartWork;

// The value ranges of the variation-by-depth charts, worked out from a gauge's
// surveys; the drawing pass and the settings dialogs call them alike. Both
// leave max and min at 0 where nothing counts.
namespace DepthChartRange {

// What the range is worked out from.
struct Input {
    double DateStd = 0.0;
    // The reference dates in list order; each with a survey gives a base.
    std::vector<double> RefDates;
    // The chosen depths; missing ones are passed over.
    std::span<const double> Depths;
    int16_t DrawStyle = 0;
    bool AccumFromBottom = true;
    // The settings dialogs' proposal differs from the chart's pass in its
    // base: the all-depth mode draws from this survey (-1: the one at
    // DateStd), and without NeedSurveyAtDateStd the chosen depths take their
    // bases from the reference dates alone, whether DateStd has a survey or not.
    int32_t BaseSurvey = -1;
    bool NeedSurveyAtDateStd = true;
};

// Every survey against every base at the chosen depths, clamped to the
// kind's limits; 0 to 0 without a survey at DateStd.
template <class Kind>
void ChosenDepths(int32_t gauge, const Input& input, double& max, double& min);
// The same with the profiles of a pass that draws the lines from them next.
template <class Kind>
void ChosenDepths(DepthChartWork<Kind>& work, int32_t gauge, const Input& input, double& max, double& min);

// Every survey against the survey at DateStd at each of its depth rows, the
// range then stretched so that each row's curve stays inside the chart; the
// depth axis from the deepest row. False, with the range 0 to 0 and the axis
// as it was, without a survey at DateStd.
template <class Kind>
bool AllDepths(int32_t gauge, const Input& input, double& max, double& min, DepthChartAxis::Axis& axis);
template <class Kind>
bool AllDepths(DepthChartWork<Kind>& work, int32_t gauge, const Input& input, double& max, double& min,
               DepthChartAxis::Axis& axis);

} // namespace DepthChartRange
