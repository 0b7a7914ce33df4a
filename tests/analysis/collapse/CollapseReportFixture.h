#pragma once

// Figures whose point collections are filled by hand for the sheet's tests:
// every value tells the reading or trial it belongs to.

#include "analysis/collapse/CFigCollapse.h"

namespace CollapseReportFixture {

constexpr double Day0 = 45000.0;
constexpr double Minute = 1.0 / 1440.0;

// A figure of `readings` picked readings ten minutes apart (displacement k,
// rate 100 + k, the last without a rate), with the failure times of the
// method (reading k predicts day 46000 + k, displacement 500 + k) and
// `trials` trial times of correlation 0.5 + k / 1000 with a predicted curve
// of `curve` points.
inline void Build(CFigCollapse& figure, int32_t calcType, int readings, int trials = 0, int curve = 0)
{
    figure.CalcType = calcType;
    figure.StandardValue = 2.5;
    ColElementScatter picked, times, trialPoints, curvePoints;
    for (int k = 1; k <= readings; ++k)
        picked.emplace_back(Day0 + k * 10 * Minute, double(k), k == readings ? MissingValue : 100.0 + k);
    const int windows = calcType == CollapseSecondaryCreep ? readings - 1 : calcType == CollapseInverseVelocity ? readings - 2 : 0;
    for (int k = 1; k <= windows; ++k)
        times.emplace_back(Day0 + k * 10 * Minute, 46000.0 + k, 500.0 + k);
    for (int k = 1; k <= trials; ++k)
        trialPoints.emplace_back(46000.0 + k, 0.5 + k / 1000.0, MissingValue);
    for (int k = 1; k <= curve; ++k)
        curvePoints.emplace_back(Day0 + 1 + k, 900.0 + k, MissingValue);
    figure.SetCollapseDataArray(CollapseSeriesPicked, picked);
    figure.SetCollapseDataArray(CollapseSeriesFailureTimes, times);
    figure.SetCollapseDataArray(CollapseSeriesTrials, trialPoints);
    figure.SetCollapseDataArray(CollapseSeriesCurve, curvePoints);
}

} // namespace CollapseReportFixture
