// The commonest regression runs in a few tight passes: a single-value or an
// effective-rain base against a single-value target. Each instrument's
// readings are placed on their steps in one pass over the readings (the
// effective-rain base is laid from the cache's table by its sampler), the
// target's pass pairing and summing on the way; one more pass lays the
// analysed values.
// It makes exactly the arrays and results the samplers make; whatever it
// does not cover (readings out of order, gaps to fill, a delay, a run that
// fails) it hands back untouched to them.

#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWRun.h"
#include "analysis/regression/detail/ARWSteps.h"

#include "common/Values.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

using ARWReadings::DateMatch;
using ARWReadings::Presence;
using ARWReadings::SingleValueReadings;
using ARWRun::IsMissing;
using ARWRun::State;

// One instrument's readings placed on the ascending step dates as the walk
// of ARWReadings places them: each step gets the first reading that matches
// it by the kind's own rule (Compare), in storage order. Readings in date
// order make that the first reading from the walk's position on that is
// not before the step, because the rule orders dates as their values do
// for dates from day 0 on; so each reading is taken to the step nearest it
// and tested there alone. The sink takes each step in turn: Put(at, value)
// for a step with a reading, Skip(from, to) for the steps [from, to)
// without. False, with what the sink took of no use, when a reading lies
// before the one before it, before day 0 (where the time of day counts the
// other way) or is no number: those the walk's own search finds.
// The steps with a value are told in `present` only when Track asks for
// them: the counters would cost the loop registers it needs for the sink.
// Out of line, and the sink worked on as a local copy, so that the loop has
// the registers to itself and keeps the sink's pointers and sums in them
// (the stores into the arrays could otherwise alias the sums).
template <DateMatch M, SingleValueReadings::AdjustKind A, bool Track, class Sink>
[[gnu::noinline]] bool Place(const SingleValueReadings& readings, const double* dates, size_t steps, double perDay,
                             Sink& into, Presence& present)
{
    Sink sink = into;
    const ObservationPoint* points = readings.Points;
    const int32_t count = readings.Count;
    const double by = readings.By;
    const double first = dates[0];
    const double lastStep = double(steps);
    double previous = 0.0;
    size_t filled = 0;
    Presence found;
    for (int32_t c = 0; c < count; ++c) {
        const double date = points[c].date;
        // The no-date value lies before day 0.
        if (!(date >= previous)) {
            if (date == NoDate)
                continue;
            return false;
        }
        previous = date;
        size_t at = filled;
        // Most readings lie on the next step to fill.
        if (filled == steps || date != dates[filled]) {
            // A reading that matches a step lies within seconds of it.
            const double along = (date - first) * perDay + 0.5;
            if (!(along >= 0.0 && along < lastStep))
                continue;
            at = size_t(along);
            // An earlier reading of the same step came first.
            if (at < filled || ARWReadings::Compare<M>(date, dates[at]) != 0)
                continue;
            sink.Skip(filled, at);
        }
        const double v = SingleValueReadings::Adjusted<A>(points[c].value, by);
        sink.Put(at, v);
        filled = at + 1;
        if (Track && !IsMissing(v))
            found.Add(int64_t(at));
    }
    sink.Skip(filled, steps);
    into = sink;
    present = found;
    return true;
}

template <DateMatch M, bool Track, class Sink>
bool PlaceAdjusted(const SingleValueReadings& readings, const double* dates, size_t steps, double perDay, Sink& sink,
                   Presence& present)
{
    switch (readings.Adjust) {
    case SingleValueReadings::AddOffset:
        return Place<M, SingleValueReadings::AddOffset, Track>(readings, dates, steps, perDay, sink, present);
    case SingleValueReadings::Scale:
        return Place<M, SingleValueReadings::Scale, Track>(readings, dates, steps, perDay, sink, present);
    default: return Place<M, SingleValueReadings::None, Track>(readings, dates, steps, perDay, sink, present);
    }
}

template <bool Track, class Sink>
bool PlaceReadings(const SingleValueReadings& readings, const double* dates, size_t steps, double perDay, Sink& sink,
                   Presence& present)
{
    switch (readings.Match) {
    case DateMatch::Near: return PlaceAdjusted<DateMatch::Near, Track>(readings, dates, steps, perDay, sink, present);
    case DateMatch::Exact:
        return PlaceAdjusted<DateMatch::Exact, Track>(readings, dates, steps, perDay, sink, present);
    default: return PlaceAdjusted<DateMatch::Second, Track>(readings, dates, steps, perDay, sink, present);
    }
}

// The steps [from, to) of each series missing. Out of line: the walks
// rarely skip a step, and the fill's own registers would crowd their loops.
template <class... Series>
[[gnu::noinline]] void FillMissing(size_t from, size_t to, Series*... series)
{
    (std::fill(series + from, series + to, MissingValue), ...);
}

// The base values as they are placed.
struct BaseSink {
    double* Values;

    [[gnu::always_inline]] void Put(size_t at, double v) { Values[at] = v; }
    [[gnu::always_inline]] void Skip(size_t from, size_t to)
    {
        if (from < to)
            FillMissing(from, to, Values);
    }
};

// The target's measured and working values as they are placed (without gaps
// the working value is the measured one; a copy after the pass would cost a
// pass of its own), paired with the base on the way: the steps inside the
// sampling period with both values, y through the negative-value rule and,
// for the exponential formula, the logarithm.
// Every step's value goes through the rule, for a logarithm out of range
// anywhere stops the run.
template <bool Exponential>
struct PairingSink {
    const double* Base;
    double* Measured;
    double* Working;
    double* SampledX;
    double* SampledY;
    // The sampling period's steps: from its first, so many.
    size_t SampledFirst;
    size_t SampledSpan;
    int16_t Rule;
    ARWRun::Sums Pairs;

    [[gnu::always_inline]] void Put(size_t at, double m)
    {
        Measured[at] = m;
        Working[at] = m;
        const double y = ARWRun::RuledValue(m, Rule, 1, Exponential);
        const double x = Base[at];
        // Inside the sampling period, told in one test: below its first
        // step the difference wraps round to a large count.
        const bool inside = at - SampledFirst < SampledSpan;
        ARWRun::TakePair(inside, x, y, Exponential, 1, SampledX[at], SampledY[at], Pairs);
    }
    [[gnu::always_inline]] void Skip(size_t from, size_t to)
    {
        if (from < to)
            FillMissing(from, to, Measured, Working, SampledX, SampledY);
    }
};

// The analysed values of the fitted formula over the analysis period, as
// AnalyseSingleValues lays them, every slot written.
template <bool Exponential>
void Analyse(State& s, double slope, double intercept)
{
    ARWRunContext& run = s.Run;
    const size_t steps = s.Slots();
    const double* base = run.ARWBaseValues.data();
    double* analysed = run.ARWAnalysedValues.data();
    const ARWSteps::StepRange within =
        ARWSteps::StepsWithin(run.ARWDates.data(), steps, s.Data.DateAnaStart, s.Data.DateAnaEnd);
    std::fill(analysed, analysed + within.First, MissingValue);
    std::fill(analysed + within.Last, analysed + steps, MissingValue);
    if constexpr (Exponential) {
        for (size_t at = within.First; at < within.Last; ++at) {
            const double x = base[at];
            analysed[at] = IsMissing(x) ? MissingValue : ARWRun::AnalysedValue(x, slope, intercept, true);
        }
    } else {
        // A value off the scale ends the run as a whole, wherever it lies:
        // tested once after the loop, which keeps the loop to one branch (the
        // bitwise or: a logical one would be a branch of its own).
        bool finite = true;
        for (size_t at = within.First; at < within.Last; ++at) {
            const double x = base[at];
            const double v = ARWRun::FormulaValue(x, slope, intercept, false);
            const bool missing = IsMissing(x);
            analysed[at] = missing ? MissingValue : v;
            finite &= missing | std::isfinite(v);
        }
        if (!finite)
            ARWRun::StopWithCalcFault();
    }
    s.Data.FinalActionSgn = 1;
}

// The base values of the run into ARWBaseValues: a single-value base placed
// on the steps (false when the samplers must make it), or effective rainfall
// from the cache's table as its sampler lays it.
bool MakeBase(State& s, int32_t baseIndex, double perDay)
{
    ARWRunContext& run = s.Run;
    if (s.Data.MinIndexCheck == EffectiveRainKind)
        return ARWRun::SampleRainBase(s, baseIndex);
    SingleValueReadings readings;
    if (!ARWReadings::SingleValues(s.Data.MinIndexCheck, baseIndex, readings))
        return false;
    run.ARWBaseValues.resize(s.Slots());
    BaseSink sink{run.ARWBaseValues.data()};
    Presence present;
    return PlaceReadings<true>(readings, s.Dates.data(), s.Slots(), perDay, sink, present) && present.Any() &&
           present.Gapless();
}

template <bool Exponential>
bool PlaceAndPair(State& s, const SingleValueReadings& target, double perDay, ARWRun::Sums& sums)
{
    ARWRunContext& run = s.Run;
    const size_t steps = s.Slots();
    const double* dates = s.Dates.data();
    for (auto* series : {&run.ARWMeasuredValues, &run.ARWTargetValues, &run.ARWSampledX, &run.ARWSampledY})
        series->resize(steps);
    const ARWSteps::StepRange sampled =
        ARWSteps::StepsWithin(dates, steps, s.Data.DateSamplingStart, s.Data.DateSamplingEnd);
    PairingSink<Exponential> sink{run.ARWBaseValues.data(),
                                  run.ARWMeasuredValues.data(),
                                  run.ARWTargetValues.data(),
                                  run.ARWSampledX.data(),
                                  run.ARWSampledY.data(),
                                  sampled.First,
                                  sampled.Last - sampled.First,
                                  s.Data.RuleOfKind(s.Data.MaxIndexCheck),
                                  {}};
    // Filling the target's gaps is the samplers' work, so the run is theirs
    // when the target has gaps and they are to be filled.
    const bool fillGaps = s.Data.AnalyzeSamplingTarget == 1;
    Presence present;
    const bool placed = fillGaps ? PlaceReadings<true>(target, dates, steps, perDay, sink, present)
                                 : PlaceReadings<false>(target, dates, steps, perDay, sink, present);
    if (!placed)
        return false;
    sums = sink.Pairs;
    return !fillGaps || (present.Any() && present.Gapless());
}

// The whole run after the base: false when the samplers must make it.
bool PlaceAndFit(State& s, const SingleValueReadings& target, double perDay)
{
    ARWRun::Sums sums;
    const bool placed = s.Data.FormulaChoice == 1 ? PlaceAndPair<true>(s, target, perDay, sums)
                                                  : PlaceAndPair<false>(s, target, perDay, sums);
    return placed && ARWRun::FitSums(s, sums);
}

} // namespace

namespace ARWRun {

bool RunFusedSingleValues(State& s, int32_t baseIndex)
{
    CDataARW& data = s.Data;
    const int16_t baseKind = data.MinIndexCheck;
    const int16_t targetKind = data.MaxIndexCheck;
    if (s.RainCorrelation || !(baseKind == EffectiveRainKind || ARWReadings::IsSingleValueKind(baseKind)) ||
        !ARWReadings::IsSingleValueKind(targetKind) || s.Dates.empty() || s.Dates.front() == NoDate)
        return false;
    QString unused;
    int32_t targetIndex = -1;
    SingleValueReadings target;
    if (!ARWcalcModule::CheckInstrumentData(targetKind, data.AnalyzeSampling, unused, targetIndex) ||
        !ARWReadings::SingleValues(targetKind, targetIndex, target))
        return false;
    const double perDay = s.Hourly ? 24.0 : 1.0;
    try {
        if (baseKind == WaterLevelKind && ARWcalcModule::WaterDelaySteps(data) != 0)
            return false;
        if (!MakeBase(s, baseIndex, perDay) || !PlaceAndFit(s, target, perDay))
            return false;
    } catch (const CalcFault&) {
        // The samplers stop at the same step and report it.
        return false;
    }
    std::swap(s.Run.ARWDates, s.Dates);
    s.Run.ARWAccumulatedValues.clear();
    s.Run.ARWAnalysedValues.resize(s.Slots());
    // A fault from here on ends the run as it ends the samplers' run.
    if (data.FormulaChoice == 1)
        Analyse<true>(s, data.corExpB, data.corExpA);
    else
        Analyse<false>(s, data.CorB, data.CorA);
    return true;
}

} // namespace ARWRun
