#pragma once

#include "document/timechart/TimeChartSeries.h"

#include <cstdint>

class CDataARW;
struct ARWRunContext;

// The points of the regression figure's two curves, as values on the
// figure's value axis: a water level negated (the axis runs downward over
// the levels), a tiltmeter's tilt times its coefficient, an extensometer's
// movement from its base reading. The scale step widens its range over the
// same points that the curves draw.
namespace CorrelationCurvePoints {

// The base date of a tiltmeter or extensometer target: the first whole step
// from the analysis start, up to its end, on which the instrument has a
// reading; NoDate when there is none (or either end of the period is unset).
double BaseDate(const CDataARW& data, int32_t index);

// The measured readings of the target at `index` in its kind's table
// (FindTargetGauge), each date still without the half-day offset. Water
// levels carry the level offset when the record asks for it; other series
// are taken times their coefficient, as the regression takes them. An extensometer with a base date starts on the zero
// line there. No points when the index is not in the kind's table.
TimeChartLine MeasuredWater(const CDataARW& data, int32_t index);
TimeChartLine MeasuredTilt(const CDataARW& data, int32_t index);
TimeChartLine MeasuredExpand(const CDataARW& data, int32_t index);
TimeChartLine MeasuredOther(const CDataARW& data, int32_t index);

// The analysed values of the run over its working steps: the fitted values
// (accumulated changes for a tiltmeter or extensometer target), only on steps
// with a measured value when the regression draws on measured days only.
// A step without a value, or dated on or before day 0, breaks the line.
TimeChartLine Analysed(const CDataARW& data, const ARWRunContext& run);

// Over the steps the analysed curve of a tiltmeter or extensometer takes:
// whether the measured changes add up to more than the last accumulated
// analysed value (its end label then goes below the curve's end).
bool MeasuredSumExceedsLastAnalysed(const CDataARW& data, const ARWRunContext& run);

} // namespace CorrelationCurvePoints
