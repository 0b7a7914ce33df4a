// The automatic scales of the failure-prediction figure: the correlation and
// displacement value scales and the failure-time scale, from the ranges of
// the point collections, snapped to pitches chosen for the figure's height.
//
// Only data moves an automatic value: an end whose range is not given by the
// data is kept as stored, so repeated recalculations never walk a scale
// outward, and a value whose flag is off is never overwritten by one computed
// from no data.
#include "analysis/collapse/CFigCollapse.h"

#include "common/MathModule.h"
#include "document/DrawDCAxes.h"

#include <cmath>

namespace {

constexpr double ValueScaleLimit = 99999.999;
constexpr double SmallestValuePitch = 0.001;
constexpr double SmallestSubDividedPitch = 0.005;
// The failure-time scale stays within 1901-01-01 and 2099-12-31.
constexpr double EarliestScaleDay = 367.0;
constexpr double LatestScaleDay = 73050.0;
constexpr double OneMinute = 1.0 / 1440.0;
constexpr double Tolerance = 1E-8;

// The sub-pitch of a failure-time pitch p (days): thirds below two hours
// (none below three minutes), else quarters, sevenths of a week, and fifths
// where they come to whole days.
double TimeSubPitch(double p)
{
    if (p - 2.0 / 24.0 <= -Tolerance)
        return p < 3.0 * OneMinute ? 0.0 : p / 3.0;
    double sub = p / 4.0;
    if (std::abs(p - 7.0) < Tolerance)
        sub = p / 7.0;
    if (std::abs(std::floor(p / 5.0) - p / 5.0) < Tolerance)
        sub = p / 5.0;
    return sub;
}

} // namespace

void CFigCollapse::CalcMemori(int16_t Course, bool MustCalc)
{
    if (!bRecalcNeed && !MustCalc)
        return;

    // A collection's range, both ends `none` when it holds no valid value.
    auto rangeOf = [this](int16_t series, double none, double& lo, double& hi) {
        lo = hi = none;
        if (!IsCollectionExist(series))
            return false;
        GetRangeData(series, lo, hi);
        return lo != none;
    };

    // Displacement: all readings and the predicted curve; the picked readings lie within them.
    double displacementMin = MissingValue;
    double displacementMax = MissingValue;
    double lo = MissingValue;
    double hi = MissingValue;
    if (rangeOf(CollapseSeriesAllReadings, MissingValue, lo, hi)) {
        displacementMin = lo;
        displacementMax = hi;
    }
    if (rangeOf(CollapseSeriesCurve, MissingValue, lo, hi)) {
        const bool first = displacementMin == MissingValue;
        displacementMin = first ? lo : MathModule::MinValue(displacementMin, lo);
        displacementMax = first ? hi : MathModule::MaxValue(displacementMax, hi);
    }
    double correlationMin = MissingValue;
    double correlationMax = MissingValue;
    rangeOf(CollapseSeriesTrials, MissingValue, correlationMin, correlationMax);
    double timeMin = NoDate;
    double timeMax = NoDate;
    rangeOf(CollapseSeriesFailureTimes, NoDate, timeMin, timeMax);

    if (Course == CollapseAxisDisplacement || Course == -1)
        CalcMemoriValue(CollapseAxisDisplacement, displacementMin, displacementMax);
    if (Course == CollapseAxisCorrelation || Course == -1)
        CalcMemoriValue(CollapseAxisCorrelation, correlationMin, correlationMax);
    if (Course == CollapseAxisFailureTime || Course == -1)
        CalcMemoriTimeValue(CollapseAxisFailureTime, timeMin, timeMax);
}

void CFigCollapse::CalcMemoriValue(int16_t Course, double MinNum, double MaxNum)
{
    if (Course != CollapseAxisCorrelation && Course != CollapseAxisDisplacement)
        return;
    auto& scale = scales_[size_t(Course)];
    ScaleValue& maximum = scale[CollapseScaleMax];
    ScaleValue& minimum = scale[CollapseScaleMin];
    ScaleValue& pitch = scale[CollapseScalePitch];
    ScaleValue& subPitch = scale[CollapseScaleSubPitch];

    // An end the data does not give is the stored one, kept as it is.
    const bool loFromData = MinNum != MissingValue;
    const bool hiFromData = MaxNum != MissingValue;
    const double lo = loFromData ? MinNum : minimum.value;
    const double hi = hiFromData ? MaxNum : maximum.value;
    // Neither data nor a stored value for an end: there is no range to draw.
    if (lo == MissingValue || hi == MissingValue)
        return;
    if (lo >= hi) {
        // A range of one value: the automatic ends have nothing to stand on;
        // ends the user set stay.
        if (maximum.automatic)
            maximum.value = MissingValue;
        if (minimum.automatic)
            minimum.value = MissingValue;
        return;
    }

    const double p = pitch.automatic ? DrawDC::NiceTickInterval(hi - lo, Height(), SmallestValuePitch) : pitch.value;
    const double sub = subPitch.automatic ? (p >= SmallestSubDividedPitch ? p / 5.0 : 0.0) : subPitch.value;
    double top = maximum.value;
    if (hiFromData && (maximum.automatic || maximum.value == MissingValue))
        top = MathModule::MinValue(DrawDC::SnapToInterval(hi, true, p), ValueScaleLimit);
    double bottom = minimum.value;
    if (loFromData && (minimum.automatic || minimum.value == MissingValue))
        bottom = MathModule::MaxValue(DrawDC::SnapToInterval(lo, false, p), -ValueScaleLimit);
    pitch.value = p;
    subPitch.value = sub;
    maximum.value = top;
    minimum.value = bottom;
}

void CFigCollapse::CalcMemoriTimeValue(int16_t Course, double MinNum, double MaxNum)
{
    if (Course != CollapseAxisFailureTime)
        return;
    const auto& flags = scales_[size_t(Course)];
    const bool autoEnd = flags[CollapseScaleMax].automatic;
    const bool autoStart = flags[CollapseScaleMin].automatic;

    const double lo = MinNum;
    const double hi = MaxNum;
    // No failure time to scale (another method, or a run that gave none):
    // the stored ends stay.
    if (lo == NoDate || hi == NoDate)
        return;
    if (lo >= hi) {
        if (autoEnd)
            MemoriTimeEnd = NoDate;
        if (autoStart)
            MemoriTimeStart = NoDate;
        return;
    }

    const double p = flags[CollapseScalePitch].automatic
                         ? DrawDC::NiceDateTickInterval(hi - lo, Height(), OneMinute)
                         : MemoriTimePitch;
    const double sub = flags[CollapseScaleSubPitch].automatic ? TimeSubPitch(p) : MemoriTimeSubPitch;
    double end = MemoriTimeEnd;
    if (autoEnd || MemoriTimeEnd == NoDate)
        end = MathModule::MinValue(DrawDC::SnapToInterval(hi, true, p), LatestScaleDay);
    double start = MemoriTimeStart;
    if (autoStart || MemoriTimeStart == NoDate)
        start = MathModule::MaxValue(DrawDC::SnapToInterval(lo, false, p), EarliestScaleDay);
    MemoriTimePitch = p;
    MemoriTimeSubPitch = sub;
    MemoriTimeEnd = end;
    MemoriTimeStart = start;
}
