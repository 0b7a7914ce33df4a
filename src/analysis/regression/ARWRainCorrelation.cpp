// The effective-rain correlations of the recession-coefficient scan: a whole
// daily regression of a water level or an extensometer on effective rainfall
// in one call, with the checks in the order the scan's texts come in.

#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/CDataARW.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWRun.h"

#include "common/Values.h"

#include <utility>

namespace {

using ARWReadings::DateMatch;
using ARWReadings::Presence;
using ARWRun::State;

const QString RainMissingText = QStringLiteral("降水量データが存在しません");

// The rain gauge with readings; its own text otherwise, not the effective
// rainfall's.
bool FindRainGauge(State& s, int32_t& index)
{
    if (ARWRun::FindInstrument(s, EffectiveRainKind, s.Data.AnalyzeSetting, index))
        return true;
    s.Data.SetCorrelationErrorText(RainMissingText);
    return false;
}

bool PeriodsInOrder(State& s)
{
    QString errorText;
    const CDataARW& d = s.Data;
    if (ARWcalcModule::CheckPeriods(d.DateSamplingStart, d.DateSamplingEnd, d.DateAnaStart, d.DateAnaEnd, errorText))
        return true;
    s.Data.SetCorrelationErrorText(errorText);
    return false;
}

// The correlations walk in days only; an object set to hours would mix its
// hourly reference dates and accumulation into the daily walk.
bool LayDays(State& s)
{
    if (s.Data.dateSpan != 0) {
        s.Data.SetCorrelationErrorText(QStringLiteral("期間設定が正しくありません"));
        return false;
    }
    return ARWRun::LayWorkingSteps(s, true);
}

// The water level's readings matched to the steps as the water sampler
// matches them, the level taken as stored; false for readings out of date
// order, a level without a value on any step, or (every-day sampling) a gap
// between values that the sampler would fill.
bool MatchWaterLevels(State& s, const ARWReadings::SingleValueReadings& readings)
{
    std::vector<double>& measuredValues = s.Run.ARWMeasuredValues;
    measuredValues.resize(s.Slots());
    double* measured = measuredValues.data();
    const ObservationPoint* points = readings.Points;
    Presence present;
    const auto take = [&](size_t at, int32_t c) __attribute__((always_inline)) {
        const double m = c < 0 ? MissingValue : points[c].value;
        measured[at] = m;
        if (m != MissingValue)
            present.Add(int64_t(at));
    };
    return ARWReadings::WalkInDateOrder<DateMatch::Near>(points, readings.Count, s.Dates, take) && present.Any() &&
           (s.Data.AnalyzeSamplingTarget != 1 || present.Gapless());
}

// The pairs of the levels without gaps with the rain base, as the pairing of
// the samplers takes them: every step's level through the negative-value
// rule, a level of 0 counted as negative. Kept apart from the matching, out
// of line and summed in a local handed over at the end: here the sums stay
// in registers.
template <bool Exponential>
[[gnu::noinline]] void PairWaterLevels(State& s, ARWRun::Sums& sums)
{
    ARWRunContext& run = s.Run;
    const size_t steps = s.Slots();
    run.ARWSampledX.resize(steps);
    run.ARWSampledY.resize(steps);
    const double* base = run.ARWBaseValues.data();
    const double* measured = run.ARWMeasuredValues.data();
    double* sampledX = run.ARWSampledX.data();
    double* sampledY = run.ARWSampledY.data();
    const double* dates = s.Dates.data();
    const int16_t rule = s.Data.RuleOfKind(WaterLevelKind);
    const double samplingStart = s.Data.DateSamplingStart;
    const double samplingEnd = s.Data.DateSamplingEnd;
    ARWRun::Sums pairs;
    for (size_t at = 0; at < steps; ++at) {
        // Without gaps the working value is the measured one, so a step
        // without a reading has no y under either sampling method.
        const double y = ARWRun::RuledValue(measured[at], rule, 1, Exponential, true);
        ARWRun::TakePair(dates[at], base[at], y, samplingStart, samplingEnd, Exponential, sampledX[at], sampledY[at],
                         pairs);
    }
    sums = pairs;
}

// The water target made from readings in date order without gaps to fill;
// false (the results cleared) hands it back to the sampler, which then makes
// it from the start.
bool FusedWaterTarget(State& s, int32_t water)
{
    ARWReadings::SingleValueReadings readings;
    if (s.Dates.empty() || !ARWReadings::SingleValues(WaterLevelKind, water, readings) ||
        readings.Match != DateMatch::Near)
        return false;
    bool made = false;
    try {
        if (MatchWaterLevels(s, readings)) {
            s.Run.ARWTargetValues = s.Run.ARWMeasuredValues;
            ARWRun::Sums sums;
            if (s.Data.FormulaChoice == 1)
                PairWaterLevels<true>(s, sums);
            else
                PairWaterLevels<false>(s, sums);
            made = ARWRun::FitSums(s, sums);
        }
    } catch (const ARWRun::CalcFault&) {
        // The sampler meets the same value and reports it.
    }
    if (!made) {
        s.Data.CorrelationValueClear();
        s.Data.SetCorrelationErrorText(QString());
        return false;
    }
    std::swap(s.Run.ARWDates, s.Dates);
    s.Run.ARWAccumulatedValues.clear();
    s.Run.ARWAnalysedValues.assign(s.Slots(), MissingValue);
    ARWRun::AnalyseSingleValues(s);
    return true;
}

// The correlation does not empty the context before it runs: the fused walk
// writes every slot of the arrays that a call on the same context left at
// their length, so they need no clearing and no filling first. Every other
// ending starts from an emptied context, as the samplers' run does.
bool RainToWater(State& s, bool fused)
{
    int32_t rain = -1, water = -1;
    if (!FindRainGauge(s, rain) || !ARWRun::FindInstrument(s, WaterLevelKind, s.Data.AnalyzeSampling, water) ||
        !PeriodsInOrder(s) || !LayDays(s)) {
        ARWRun::EmptyContext(s.Run);
        return false;
    }
    if (fused && ARWRun::SampleRainBase(s, rain) && FusedWaterTarget(s, water))
        return true;
    ARWRun::EmptyContext(s.Run);
    return ARWRun::SampleRainBase(s, rain) && ARWRun::SampleSingleValue(s, WaterLevelKind);
}

bool RainToExpand(State& s)
{
    if (!PeriodsInOrder(s) || !LayDays(s))
        return false;
    int32_t rain = -1, expand = -1;
    if (!FindRainGauge(s, rain) || !ARWRun::FindInstrument(s, GroundExpandKind, s.Data.AnalyzeSampling, expand))
        return false;
    return ARWRun::SampleRainBase(s, rain) && ARWRun::SampleTargetExpand(s);
}

} // namespace

namespace ARWcalcModule {

bool CalcCorrelationRainToWater(CDataARW& data, ARWRunContext& run)
{
    return ARWRun::Guarded(
        data, run,
        [&] {
            State state{data, run};
            state.RainCorrelation = true;
            return RainToWater(state, true);
        },
        false);
}

bool CalcCorrelationRainToExpand(CDataARW& data, ARWRunContext& run)
{
    return ARWRun::Guarded(data, run, [&] {
        State state{data, run};
        state.RainCorrelation = true;
        return RainToExpand(state);
    });
}

} // namespace ARWcalcModule

namespace ARWRun {

bool RainToWaterBySamplers(CDataARW& data, ARWRunContext& run)
{
    return Guarded(data, run, [&] {
        State state{data, run};
        state.RainCorrelation = true;
        return RainToWater(state, false);
    });
}

} // namespace ARWRun
