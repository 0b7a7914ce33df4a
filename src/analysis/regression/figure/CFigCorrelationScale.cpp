// The regression figure's value range and automatic scale, per target kind,
// over the very points its curves draw: the target's measured readings and
// the analysed values of the last run.
#include "analysis/regression/figure/CFigCorrelation.h"

#include "analysis/regression/figure/detail/CorrelationCurvePoints.h"
#include "common/Values.h"
#include "document/timechart/TimeChartScale.h"
#include "document/timechart/TimeChartSeries.h"

#include <algorithm>

namespace {

// Water levels and other series are cut to this range, tiltmeters and extensometers to the next
// one, on both sides of zero.
constexpr double ValueLimit = 99999.999;
constexpr double DisplacementLimit = 99999.9;

// Only ever widens the range it is given. A line that starts at a reference adds that start too:
// an extensometer starting at 0 with points from 2 to 5 needs 0 to 5.
void Widen(const TimeChartLine& line, double& max, double& min)
{
    if (line.startsAtReference) {
        max = std::max(max, line.startValue);
        min = std::min(min, line.startValue);
    }
    TimeChartSeries::WidenRange(line.points, 0, max, min);
}

} // namespace

TimeChartLine CFigCorrelation::BuildMeasured(int32_t gauge) const
{
    switch (ARWSystemData.MaxIndexCheck) {
    case WaterLevelKind: return CorrelationCurvePoints::MeasuredWater(ARWSystemData, gauge);
    case GroundTiltKind: return CorrelationCurvePoints::MeasuredTilt(ARWSystemData, gauge);
    case GroundExpandKind: return CorrelationCurvePoints::MeasuredExpand(ARWSystemData, gauge);
    default: return CorrelationCurvePoints::MeasuredOther(ARWSystemData, gauge);
    }
}

// Builds the points on first use and keeps them in `curves`. `gauge` counts only for that build,
// so one pass must keep to one gauge. The reference holds until TakeMeasured empties the slot.
const TimeChartLine& CFigCorrelation::MeasuredOf(PassCurves& curves, int32_t gauge) const
{
    if (!curves.measured)
        curves.measured = BuildMeasured(gauge);
    return *curves.measured;
}

// Built from the results in run_, so within a pass it must not be called before the regression has
// run.
const TimeChartLine& CFigCorrelation::AnalysedOf(PassCurves& curves) const
{
    if (!curves.analysed)
        curves.analysed = CorrelationCurvePoints::Analysed(ARWSystemData, run_);
    return *curves.analysed;
}

TimeChartLine CFigCorrelation::TakeMeasured(int32_t gauge)
{
    // Outside a drawing pass pass_ is null, and this local holder serves for the one call.
    PassCurves own;
    PassCurves& curves = pass_ ? *pass_ : own;
    MeasuredOf(curves, gauge);
    TimeChartLine line = std::move(*curves.measured);
    // After the move the optional would still count as filled; the reset makes a later MeasuredOf
    // build the points again instead of returning an emptied line.
    curves.measured.reset();
    return line;
}

TimeChartLine CFigCorrelation::TakeAnalysed()
{
    PassCurves own;
    PassCurves& curves = pass_ ? *pass_ : own;
    AnalysedOf(curves);
    TimeChartLine line = std::move(*curves.analysed);
    curves.analysed.reset();
    return line;
}

// Without a correlation, or with the analysed curve switched off, the range stays as it is.
void CFigCorrelation::WidenByAnalysed(double& max, double& min) const
{
    if (ARWSystemData.CorrelationValue() == MissingValue || !LDraw(AnalysedSlot))
        return;
    PassCurves own;
    Widen(AnalysedOf(pass_ ? *pass_ : own), max, min);
}

void CFigCorrelation::ScaleFromRange(double& max, double& min, double limit)
{
    PassMaxMin(max, min, [&](double& foundMax, double& foundMin) {
        // A water scale always reaches the ground surface.
        const bool water = ARWSystemData.MaxIndexCheck == WaterLevelKind;
        // The extreme starting values let the first point set both ends. Water starts from 0
        // instead, so levels drawn at -2 to -8 give a range of -8 to 0.
        foundMax = water ? 0.0 : -1E+308;
        foundMin = water ? 0.0 : 1E+308;
        const int32_t gauge = FindTargetGauge();
        // A tiltmeter or extensometer that is not there has no range at all.
        const bool displacement =
            ARWSystemData.MaxIndexCheck == GroundTiltKind || ARWSystemData.MaxIndexCheck == GroundExpandKind;
        // For the other kinds the analysed values still count when the gauge is not found.
        if (gauge >= 0 || !displacement) {
            PassCurves own;
            if (gauge >= 0)
                Widen(MeasuredOf(pass_ ? *pass_ : own, gauge), foundMax, foundMin);
            WidenByAnalysed(foundMax, foundMin);
        }
        // A maximum of 120000 becomes the limit. When no point was found the starting values pass
        // through both cuts, leaving the maximum below the minimum.
        foundMax = std::min(foundMax, limit);
        foundMin = std::max(foundMin, -limit);
    });
    // A water scale tops out at the ground surface unless a level lies above it.
    TimeChartScale::ApplyAutoScale(*this, max, min, ARWSystemData.MaxIndexCheck == WaterLevelKind);
}

void CFigCorrelation::CalcMemoriWater(double& max, double& min)
{
    ScaleFromRange(max, min, ValueLimit);
}

void CFigCorrelation::CalcMemoriTilt(double& max, double& min)
{
    ScaleFromRange(max, min, DisplacementLimit);
}

void CFigCorrelation::CalcMemoriExpand(double& max, double& min)
{
    ScaleFromRange(max, min, DisplacementLimit);
}

void CFigCorrelation::CalcMemoriOther(double& max, double& min)
{
    ScaleFromRange(max, min, ValueLimit);
}
