// The commonest regression run in one walk: a single-value base and a
// single-value target read together step by step, their pairs summed on the
// way. It makes exactly the arrays and results the samplers make; whatever
// it does not cover (readings out of order, gaps to fill, a delay, a run
// that fails) it hands back untouched to them.

#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/detail/ARWReadingCursor.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWRun.h"

#include "common/Values.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace {

using ARWReadings::Cursor;
using ARWReadings::DateMatch;
using ARWReadings::Presence;
using ARWReadings::SingleValueReadings;
using ARWRun::State;

// The walk itself: base, measured and working values, sampled pairs and
// their sums; false when the samplers must make the run instead.
template <DateMatch MB, DateMatch MT>
bool Walk(State& s, const SingleValueReadings& baseReadings, const SingleValueReadings& targetReadings,
          ARWRun::Sums& sums)
{
    ARWRunContext& run = s.Run;
    const size_t steps = s.Slots();
    for (auto* series : {&run.ARWBaseValues, &run.ARWMeasuredValues, &run.ARWTargetValues, &run.ARWSampledX,
                         &run.ARWSampledY})
        series->resize(steps);
    double* base = run.ARWBaseValues.data();
    double* measured = run.ARWMeasuredValues.data();
    double* working = run.ARWTargetValues.data();
    double* sampledX = run.ARWSampledX.data();
    double* sampledY = run.ARWSampledY.data();
    const double* dates = s.Dates.data();
    const int16_t rule = s.Data.RuleOfKind(s.Data.MaxIndexCheck);
    const bool exponential = s.Data.FormulaChoice == 1;
    const double samplingStart = s.Data.DateSamplingStart;
    const double samplingEnd = s.Data.DateSamplingEnd;
    // Copies the stores into the arrays cannot be taken to change.
    const SingleValueReadings baseOf = baseReadings, targetOf = targetReadings;
    Cursor<MB> baseCursor{baseOf.Points, baseOf.Count};
    Cursor<MT> targetCursor{targetOf.Points, targetOf.Count};
    Presence basePresent, targetPresent;
    ARWRun::Sums pairs;
    for (size_t at = 0; at < steps; ++at) {
        const double date = dates[at];
        const int32_t b = baseCursor.At(date);
        const int32_t t = targetCursor.At(date);
        const double x = b < 0 ? MissingValue : baseOf.ValueAt(b);
        const double m = t < 0 ? MissingValue : targetOf.ValueAt(t);
        base[at] = x;
        measured[at] = m;
        working[at] = m;
        if (x != MissingValue)
            basePresent.Add(int64_t(at));
        if (m != MissingValue)
            targetPresent.Add(int64_t(at));
        // Without gaps the working value is the measured one, so a step
        // without a reading has no y either.
        // A value not below 0 passes the rule as it is on the straight line.
        const double y = !exponential && m >= 0 ? m : ARWRun::RuleAndLog(m, rule, 1, exponential);
        ARWRun::TakePair(date, x, y, samplingStart, samplingEnd, exponential, sampledX[at], sampledY[at], pairs);
    }
    sums = pairs;
    const bool fillsTarget = s.Data.AnalyzeSamplingTarget == 1;
    return baseCursor.Finish() && targetCursor.Finish() && basePresent.Any() && basePresent.Gapless() &&
           (!fillsTarget || (targetPresent.Any() && targetPresent.Gapless()));
}

template <DateMatch MB>
bool WalkWithTarget(State& s, const SingleValueReadings& base, const SingleValueReadings& target, ARWRun::Sums& sums)
{
    switch (target.Match) {
    case DateMatch::Near: return Walk<MB, DateMatch::Near>(s, base, target, sums);
    case DateMatch::Exact: return Walk<MB, DateMatch::Exact>(s, base, target, sums);
    default: return Walk<MB, DateMatch::Second>(s, base, target, sums);
    }
}

bool WalkBoth(State& s, const SingleValueReadings& base, const SingleValueReadings& target, ARWRun::Sums& sums)
{
    switch (base.Match) {
    case DateMatch::Near: return WalkWithTarget<DateMatch::Near>(s, base, target, sums);
    case DateMatch::Exact: return WalkWithTarget<DateMatch::Exact>(s, base, target, sums);
    default: return WalkWithTarget<DateMatch::Second>(s, base, target, sums);
    }
}

} // namespace

namespace ARWRun {

bool RunFusedSingleValues(State& s, int32_t baseIndex)
{
    CDataARW& data = s.Data;
    const int16_t baseKind = data.MinIndexCheck;
    const int16_t targetKind = data.MaxIndexCheck;
    if (s.RainCorrelation || !ARWReadings::IsSingleValueKind(baseKind) ||
        !ARWReadings::IsSingleValueKind(targetKind) || s.Dates.empty() ||
        s.Dates.front() == NoDate)
        return false;
    if (baseKind == WaterLevelKind && ARWcalcModule::WaterDelaySteps(data) != 0)
        return false;
    QString unused;
    int32_t targetIndex = -1;
    SingleValueReadings base, target;
    if (!ARWcalcModule::CheckInstrumentData(targetKind, data.AnalyzeSampling, unused, targetIndex) ||
        !ARWReadings::SingleValues(baseKind, baseIndex, base) ||
        !ARWReadings::SingleValues(targetKind, targetIndex, target))
        return false;
    Sums sums;
    try {
        if (!WalkBoth(s, base, target, sums) || !FitSums(s, sums))
            return false;
    } catch (const CalcFault&) {
        // The samplers stop at the same step and report it.
        return false;
    }
    std::swap(s.Run.ARWDates, s.Dates);
    s.Run.ARWAccumulatedValues.clear();
    s.Run.ARWAnalysedValues.assign(s.Slots(), MissingValue);
    AnalyseSingleValues(s);
    return true;
}

} // namespace ARWRun
