// The regression figure's value range and automatic scale, per target kind,
// over the values its curves draw: the target's measured readings as the
// measured curve places them and the analysed values of the last run.
#include "analysis/regression/figure/CFigCorrelation.h"

#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWSteps.h"
#include "common/Values.h"
#include "document/timechart/TimeChartScale.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/TiltModule.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double ValueLimit = 99999.999;
constexpr double DisplacementLimit = 99999.9;
constexpr double NoMax = -1E+308;
constexpr double NoMin = 1E+308;

struct Range {
    double lo = NoMin;
    double hi = NoMax;
    void Add(double v)
    {
        if (!std::isfinite(v))
            return;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

size_t CountOf(int32_t stored, size_t held)
{
    return std::min(size_t(std::max(stored, 0)), held);
}

// The first step of the analysis period on which the instrument has a
// reading of exactly that date: the index of that reading, -1 for none.
template <class FindAt>
int32_t BaseReading(const CDataARW& data, int32_t gauge, FindAt findAt)
{
    if (data.DateAnaStart == NoDate || data.DateAnaEnd == NoDate)
        return -1;
    const bool hourly = data.dateSpan != 0;
    const int64_t steps = std::min(ARWSteps::Distance(data.DateAnaStart, data.DateAnaEnd, hourly),
                                   ARWSteps::MaxSteps(hourly));
    for (int64_t k = 0; k <= steps; ++k) {
        const int32_t found = findAt(ARWSteps::Add(data.DateAnaStart, k, hourly), gauge);
        if (found >= 0)
            return found;
    }
    return -1;
}

double OrZero(double v)
{
    return v == MissingValue ? 0.0 : v;
}

// The tiltmeter's values as its measured curve draws them: the component
// chosen (or the composite) from the base reading on, times the coefficient.
void WidenByTilt(const CDataARW& data, int32_t gauge, Range& range)
{
    const TiltGaugeRecord& tilt = TiltGauges[size_t(gauge)];
    const size_t count = CountOf(tilt.PointCount, tilt.Points.size());
    if (count == 0)
        return;
    const int32_t found = BaseReading(data, gauge, TiltModule::FindTiltPointAtDate);
    const bool hasBase = found >= 0 && size_t(found) < count;
    const size_t b = hasBase ? size_t(found) : 0;
    const double baseDate = hasBase ? tilt.Points[b].Date : NoDate;
    const double k = tilt.Coef;
    const int16_t component = data.TiltAnaTarget;
    const bool cumulative = tilt.Header.ValueMode != 0;
    // A missing base component counts as 0: a distance is never formed from
    // a missing value.
    const double baseNS = OrZero(tilt.Points[b].TiltNS);
    const double baseEW = OrZero(tilt.Points[b].TiltEW);
    const double baseOne = !hasBase ? 0.0 : component == 1 ? baseNS : baseEW;
    const bool baseBoth = tilt.Points[b].TiltNS != MissingValue && tilt.Points[b].TiltEW != MissingValue;
    const double baseComposite = hasBase && baseBoth ? std::hypot(baseNS, baseEW) : 0.0;

    double sum = 0.0;
    double sumNS = 0.0;
    double sumEW = 0.0;
    for (size_t i = b; i < count; ++i) {
        const TiltObservationPoint& p = tilt.Points[i];
        const bool hasNS = p.TiltNS != MissingValue;
        const bool hasEW = p.TiltEW != MissingValue;
        if (!cumulative && component == 0) {
            sumNS += hasNS ? p.TiltNS : 0.0;
            sumEW += hasEW ? p.TiltEW : 0.0;
        }
        const bool present = component == 0 ? hasNS && hasEW : component == 1 ? hasNS : hasEW;
        if (!present || (hasBase && p.Date < baseDate))
            continue;
        const double c = component == 1 ? p.TiltNS : p.TiltEW;
        double value = 0.0;
        if (cumulative) {
            value = component == 0 ? std::hypot(p.TiltNS - baseNS, p.TiltEW - baseEW) : c - baseOne;
        } else if (component == 0) {
            value = std::hypot(sumNS, sumEW) - baseComposite;
        } else {
            sum += c;
            value = sum - baseOne;
        }
        range.Add(value * k);
    }
}

// The extensometer's values as its measured curve draws them: from the base
// reading on, which stands on the zero line.
void WidenByExpand(const CDataARW& data, int32_t gauge, Range& range)
{
    const ExpandGaugeRecord& expand = ExpandGauges[size_t(gauge)];
    const size_t count = CountOf(expand.PointCount, expand.Points.size());
    if (count == 0)
        return;
    const int32_t found = BaseReading(data, gauge, ExpandModule::FindExpandPointAtDate);
    const bool hasBase = found >= 0 && size_t(found) < count;
    const size_t b = hasBase ? size_t(found) : 0;
    const double baseDate = hasBase ? expand.Points[b].date : NoDate;
    const double base = hasBase ? OrZero(expand.Points[b].value) : 0.0;
    const bool cumulative = expand.Header.ValueMode != 0;
    if (hasBase)
        range.Add(0.0);
    double sum = 0.0;
    for (size_t i = b; i < count; ++i) {
        const ObservationPoint& p = expand.Points[i];
        if (p.value == MissingValue)
            continue;
        if (cumulative) {
            if (hasBase && !(p.date > baseDate))
                continue;
            range.Add(p.value - base);
        } else {
            if (hasBase && p.date < baseDate)
                continue;
            // The base reading stands on the zero line.
            if (i != b)
                sum += p.value;
            range.Add(sum);
        }
    }
}

// The single-value readings as the measured curve draws them: dated after
// day 0, a water level with its level offset when the instrument asks for it,
// any other kind as stored.
void WidenBySingleValues(int16_t kind, int32_t gauge, Range& range)
{
    ARWReadings::SingleValueReadings readings;
    if (!ARWReadings::SingleValues(kind, gauge, readings))
        return;
    // The measured curve draws an other series' stored readings, so its range
    // leaves the coefficient out too.
    if (readings.Adjust == ARWReadings::SingleValueReadings::Scale)
        readings.Adjust = ARWReadings::SingleValueReadings::None;
    for (int32_t c = 0; c < readings.Count; ++c) {
        if (!(readings.Points[c].date > 0.0) || readings.Points[c].value == MissingValue)
            continue;
        range.Add(readings.ValueAt(c));
    }
}

} // namespace

void CFigCorrelation::WidenByAnalysed(double& lo, double& hi, bool accumulated) const
{
    const CDataARW& data = ARWSystemData;
    if (data.CorrelationValue() == MissingValue || !LDraw(AnalysedSlot))
        return;
    const double d0 = std::min(data.DateSamplingStart, data.DateAnaStart);
    const double d1 = std::max(data.DateSamplingEnd, data.DateAnaEnd);
    if (d0 == NoDate || d1 == NoDate)
        return;
    const std::vector<double>& analysed = accumulated ? run_.ARWAccumulatedValues : run_.ARWAnalysedValues;
    const std::vector<double>& measured = run_.ARWMeasuredValues;
    const int64_t steps = ARWSteps::Distance(d0, d1, data.dateSpan != 0);
    const size_t last = size_t(std::clamp<int64_t>(steps + 1, 0, int64_t(analysed.size())));
    for (size_t i = 0; i < last; ++i) {
        if (data.AnalyzeDraw == 0 && (i >= measured.size() || measured[i] == MissingValue))
            continue;
        const double v = analysed[i];
        if (v == MissingValue || !std::isfinite(v))
            continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
}

template <class Widen>
void CFigCorrelation::ScaleFromRange(double& max, double& min, double limit, Widen widen)
{
    PassMaxMin(max, min, [&](double& foundMax, double& foundMin) {
        widen(foundMax, foundMin);
        foundMax = std::min(foundMax, limit);
        foundMin = std::max(foundMin, -limit);
    });
    TimeChartScale::ApplyAutoScale(*this, max, min);
    // A water scale tops out at the ground surface unless a level lies above it.
    if (ARWSystemData.MaxIndexCheck == WaterLevelKind && AutoDataYMax && max > min && !(max > 0.0))
        DataYMax = 0.0;
}

void CFigCorrelation::CalcMemoriWater(double& max, double& min)
{
    ScaleFromRange(max, min, ValueLimit, [this](double& foundMax, double& foundMin) {
        Range range;
        range.Add(0.0);
        const int32_t gauge = FindTargetGauge();
        if (gauge >= 0)
            WidenBySingleValues(WaterLevelKind, gauge, range);
        WidenByAnalysed(range.lo, range.hi, false);
        foundMax = -range.lo;
        foundMin = -range.hi;
    });
}

void CFigCorrelation::CalcMemoriOther(double& max, double& min)
{
    ScaleFromRange(max, min, ValueLimit, [this](double& foundMax, double& foundMin) {
        Range range;
        const int32_t gauge = FindTargetGauge();
        if (gauge >= 0)
            WidenBySingleValues(ARWSystemData.MaxIndexCheck, gauge, range);
        WidenByAnalysed(range.lo, range.hi, false);
        foundMax = range.hi;
        foundMin = range.lo;
    });
}

void CFigCorrelation::CalcMemoriTilt(double& max, double& min)
{
    ScaleFromRange(max, min, DisplacementLimit, [this](double& foundMax, double& foundMin) {
        Range range;
        const int32_t gauge = FindTargetGauge();
        if (gauge >= 0 && size_t(gauge) < TiltGauges.size()) {
            WidenByTilt(ARWSystemData, gauge, range);
            WidenByAnalysed(range.lo, range.hi, true);
        }
        foundMax = range.hi;
        foundMin = range.lo;
    });
}

void CFigCorrelation::CalcMemoriExpand(double& max, double& min)
{
    ScaleFromRange(max, min, DisplacementLimit, [this](double& foundMax, double& foundMin) {
        Range range;
        const int32_t gauge = FindTargetGauge();
        if (gauge >= 0 && size_t(gauge) < ExpandGauges.size()) {
            WidenByExpand(ARWSystemData, gauge, range);
            WidenByAnalysed(range.lo, range.hi, true);
        }
        foundMax = range.hi;
        foundMin = range.lo;
    });
}
