// The commonest regression runs in two tight passes: a single-value base
// against a single-value target. One pass over the steps walks both
// instruments' readings, writing every array of the step and pairing and
// summing on the way; the analysed values take one more. An effective-rain,
// tiltmeter or extensometer base is laid before the pass by its own sampler,
// and the pass walks the target alone; so does the recession scan's
// correlation of a water level with effective rainfall.
// It makes exactly the arrays and results the samplers make, by their own
// rules: the readings matched by the samplers' date-order walk, the pairs
// taken by their step's pair, the analysed values laid by their function.
// Whatever it does not cover (readings out of order, gaps to fill, a delay,
// a run that fails) it hands back untouched to them.

#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWRun.h"
#include "analysis/regression/detail/ARWSteps.h"

#include "common/Values.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// GCC would pair the stretch's sums into vector lanes, whose shuffles cost
// more than they save; other compilers know no such option and take the loop
// as it is written.
#if defined(__GNUC__) && !defined(__clang__)
#define STRETCH_WITHOUT_PAIRED_LANES gnu::optimize("no-tree-slp-vectorize")
#else
#define STRETCH_WITHOUT_PAIRED_LANES
#endif

namespace {

using ARWReadings::DateMatch;
using ARWReadings::DateOrderCursor;
using ARWReadings::SingleValueReadings;
using ARWRun::IsMissing;
using ARWRun::State;

// One instrument's readings for the pass: the value of a reading read as
// SingleValueReadings::Adjusted reads it, an adjustment turned into a
// product and a sum (a level offset times 1 plus the offset, a coefficient
// times it plus -0, which leaves every product as it is), so that one loop
// serves every kind; a value without adjustment is taken as it is.
struct FusedReadings {
    const ObservationPoint* Points = nullptr;
    int32_t Count = 0;
    DateMatch Match = DateMatch::Exact;
    bool Plain = true;
    double Times = 1.0;
    double Plus = -0.0;

    explicit FusedReadings(const SingleValueReadings& readings)
        : Points(readings.Points), Count(readings.Count), Match(readings.Match),
          Plain(readings.Adjust == SingleValueReadings::None)
    {
        if (readings.Adjust == SingleValueReadings::AddOffset)
            Plus = readings.By;
        else if (readings.Adjust == SingleValueReadings::Scale)
            Times = readings.By;
    }

    // The value of reading c; MissingValue for none (c < 0).
    [[gnu::always_inline]] double ValueOf(int32_t c) const { return c < 0 ? MissingValue : Read(Points[c].value); }

    // A stored value as read.
    [[gnu::always_inline]] double Read(double v) const { return Plain || IsMissing(v) ? v : v * Times + Plus; }
    // The same where both instruments' values are known to be taken as
    // they are (Plain): no test of it a step.
    template <bool BothPlain>
    [[gnu::always_inline]] double ReadAs(double v) const
    {
        if constexpr (BothPlain)
            return v;
        else
            return Read(v);
    }
};

// The arrays the pass writes, one slot a step, and the first step's date.
struct FusedArrays {
    double First = 0;
    bool Hourly = false;
    double* Dates = nullptr;
    size_t Steps = 0;
    double* Base = nullptr;
    double* Measured = nullptr;
    double* Working = nullptr;
    double* SampledX = nullptr;
    double* SampledY = nullptr;
};

// Which steps pair, as the samplers' pairing tells them when the working
// value is the measured one and no step is left out before a date: those of
// the sampling period (a step without a measured value has no y), the
// target's negative-value rule on the way (ZeroAgainst: a value of 0 taken
// by it too, as the recession scan's correlation takes it). InPeriod: the
// date known to lie in the sampling period.
struct FusedPairing {
    double First = 0;
    double Last = 0;
    int16_t Rule = 0;

    template <bool Exponential, bool ZeroAgainst, bool InPeriod = false>
    [[gnu::always_inline]] void Take(double date, double x, double m, double& sampledX, double& sampledY,
                                     ARWRun::Sums& sums) const
    {
        const bool inPeriod = InPeriod || !(date < First || date > Last);
        ARWRun::TakeStepPair<Exponential, ZeroAgainst, true>(inPeriod, x, m, Rule, sampledX, sampledY, sums);
    }
};

// What the pass found: the pairs' sums and whether every reading was in date
// order.
struct FusedOutcome {
    ARWRun::Sums Pairs;
    bool InOrder = false;
};

// Whether the series has a value on some step and none missing between its
// first and its last: what the samplers would not fill. A pass of its own
// after the walk, which spares the walk's loop the counting.
bool PresentWithoutGaps(const double* series, size_t steps)
{
    size_t first = 0, last = steps;
    while (first < steps && IsMissing(series[first]))
        ++first;
    while (last > first && IsMissing(series[last - 1]))
        --last;
    if (first == last)
        return false;
    size_t at = first;
    uint64_t missing = 0;
#if defined(__SSE2__)
    // Two steps at a time: each missing one adds 1 (its mask is -1).
    const __m128d marker = _mm_set1_pd(MissingValue);
    __m128i counted = _mm_setzero_si128();
    for (; at + 2 <= last; at += 2)
        counted = _mm_sub_epi64(counted, _mm_castpd_si128(_mm_cmpeq_pd(_mm_loadu_pd(series + at), marker)));
    alignas(16) uint64_t lanes[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), counted);
    missing = lanes[0] + lanes[1];
#endif
    for (; at < last; ++at)
        missing += uint64_t(IsMissing(series[at]));
    return missing == 0;
}

// The arrays the pass writes, one slot a step, and what it sums on the way:
// each step's date, its base value (PlacedBase) and the target's measured
// and working value (without gaps to fill they are one), the pair taken by
// the samplers' pairing.
template <bool Exponential, bool PlacedBase, bool ZeroAgainst>
struct StepWriter {
    double* Dates = nullptr;
    double* Base = nullptr;
    double* Measured = nullptr;
    double* Working = nullptr;
    double* SampledX = nullptr;
    double* SampledY = nullptr;
    FusedPairing Pairs;
    ARWRun::Sums Sums;

    [[gnu::always_inline]] void Put(size_t at, double date, double x, double m)
    {
        Dates[at] = date;
        if constexpr (PlacedBase)
            Base[at] = x;
        Measured[at] = m;
        Working[at] = m;
        Pairs.template Take<Exponential, ZeroAgainst>(date, x, m, SampledX[at], SampledY[at], Sums);
    }
};

// The steps from `at` on (the clock standing there), at most `limit`, as
// long as each instrument's next reading is dated on the step itself: how
// many. The walks' own test of the commonest case
// (DateOrderCursor::TakesOnDate), held for the first step by the caller; the
// steps from one on or after day 0 ascend, so the next reading in order is
// the one test left. Out of line and over copies, so that the loop keeps the
// pointers, the clock and the sums in registers. BothPlain: each instrument's
// values taken as they are; InPeriod: every step from `at` on in the
// sampling period.
template <bool Exponential, bool PlacedBase, bool ZeroAgainst, bool BothPlain, bool InPeriod>
[[gnu::noinline, STRETCH_WITHOUT_PAIRED_LANES]] size_t
TakeLinedSteps(StepWriter<Exponential, PlacedBase, ZeroAgainst>& into, ARWSteps::StepClock& stepClock,
               const FusedReadings& baseReadings, const FusedReadings& targetReadings, const ObservationPoint* base,
               const ObservationPoint* target, size_t at, size_t limit)
{
    // Each array from the step `at` on, in locals: the stores into them
    // cannot then be taken to change the pointers or the sums.
    double* dates = into.Dates + at;
    ARWSteps::StepClock clock = stepClock;
    double* baseValues = into.Base + at;
    double* measured = into.Measured + at;
    double* working = into.Working + at;
    double* sampledX = into.SampledX + at;
    double* sampledY = into.SampledY + at;
    const FusedPairing pairing = into.Pairs;
    const FusedReadings b = baseReadings, t = targetReadings;
    ARWRun::Sums sums = into.Sums;
    size_t k = 0;
    // A reading dated on the step to the bit: the step's date is a number, so
    // the same bits are the same date, and a date the same only by value (0
    // and -0) ends the stretch, for the walk's own step to take.
    const auto onStep = [](const ObservationPoint& reading, uint64_t step) {
        return std::bit_cast<uint64_t>(reading.date) == step;
    };
    for (; k < limit; ++k) {
        const double date = clock.Date();
        const uint64_t dateBits = std::bit_cast<uint64_t>(date);
        if (!onStep(target[k], dateBits))
            break;
        double x;
        if constexpr (PlacedBase) {
            if (!onStep(base[k], dateBits))
                break;
            x = b.template ReadAs<BothPlain>(base[k].value);
            baseValues[k] = x;
        } else {
            x = baseValues[k];
        }
        const double m = t.template ReadAs<BothPlain>(target[k].value);
        dates[k] = date;
        measured[k] = m;
        working[k] = m;
        pairing.template Take<Exponential, ZeroAgainst, InPeriod>(date, x, m, sampledX[k], sampledY[k], sums);
        clock.Next();
    }
    into.Sums = sums;
    stepClock = clock;
    return k;
}

// Every step in turn: the base's reading placed (PlacedBase) or its value
// read from the array, the target's reading placed, each by the samplers'
// date-order walk; the stretches where both readings lie on the steps taken
// in a loop of their own.
template <bool Exponential, bool PlacedBase, bool ZeroAgainst = false>
[[gnu::noinline]] FusedOutcome WalkSteps(const FusedReadings& base, const FusedReadings& target,
                                         const FusedArrays& a, const FusedPairing& pairing)
{
    StepWriter<Exponential, PlacedBase, ZeroAgainst> w{a.Dates, a.Base,     a.Measured, a.Working,
                                                       a.SampledX, a.SampledY, pairing, {}};
    DateOrderCursor<ObservationPoint> baseWalk(base.Match, base.Points, base.Count);
    DateOrderCursor<ObservationPoint> targetWalk(target.Match, target.Points, target.Count);
    // The step dates laid as the walk goes, by the rule ARWSteps::Lay lays
    // them; the last step's date is the one Add gives it.
    ARWSteps::StepClock clock(a.First, a.Hourly);
    const double lastDate = ARWSteps::Add(a.First, int64_t(a.Steps) - 1, a.Hourly);
    size_t at = 0;
    while (at < a.Steps) {
        const double date = clock.Date();
        if (targetWalk.TakesOnDate(date) && (!PlacedBase || baseWalk.TakesOnDate(date))) {
            size_t limit = std::min(a.Steps - at, size_t(targetWalk.Left()));
            if constexpr (PlacedBase)
                limit = std::min(limit, size_t(baseWalk.Left()));
            const ObservationPoint* baseReadings = baseWalk.NextReading();
            const ObservationPoint* targetReadings = targetWalk.NextReading();
            // A base laid before the walk is not read. The steps of a
            // stretch ascend from day 0 on to the last step, so that they
            // lie in the sampling period when its first and the last do.
            const bool plain = (!PlacedBase || base.Plain) && target.Plain;
            const bool inPeriod = date >= pairing.First && lastDate <= pairing.Last;
            const auto take = [&]<bool BothPlain, bool InPeriod>() {
                return TakeLinedSteps<Exponential, PlacedBase, ZeroAgainst, BothPlain, InPeriod>(
                    w, clock, base, target, baseReadings, targetReadings, at, limit);
            };
            const size_t taken = plain ? (inPeriod ? take.template operator()<true, true>()
                                                   : take.template operator()<true, false>())
                                       : (inPeriod ? take.template operator()<false, true>()
                                                   : take.template operator()<false, false>());
            // None when a reading's date is the step's by value only (-0 on
            // day 0): the step below takes it.
            if (taken > 0) {
                const double last = a.Dates[at + taken - 1];
                targetWalk.Took(int32_t(taken), last);
                if constexpr (PlacedBase)
                    baseWalk.Took(int32_t(taken), last);
                at += taken;
                continue;
            }
        }
        const double x = PlacedBase ? base.ValueOf(baseWalk.Next(date)) : a.Base[at];
        w.Put(at, date, x, target.ValueOf(targetWalk.Next(date)));
        clock.Next();
        ++at;
    }
    FusedOutcome outcome;
    outcome.Pairs = w.Sums;
    outcome.InOrder = (!PlacedBase || baseWalk.Finish()) && targetWalk.Finish();
    return outcome;
}

// The whole run up to the fit: false when the samplers must make it.
bool WalkAndFit(State& s, int32_t baseIndex, const SingleValueReadings& targetReadings)
{
    CDataARW& data = s.Data;
    ARWRunContext& run = s.Run;
    const size_t steps = s.Slots();
    const int16_t baseKind = data.MinIndexCheck;
    const bool placedBase = ARWReadings::IsSingleValueKind(baseKind);
    SingleValueReadings baseReadings;
    if (placedBase) {
        if (!ARWReadings::SingleValues(baseKind, baseIndex, baseReadings))
            return false;
        run.ARWBaseValues.resize(steps);
    } else if (baseKind == EffectiveRainKind ? !ARWRun::SampleRainBase(s, baseIndex) : !ARWRun::SampleBase(s)) {
        // The base of a tiltmeter or an extensometer (or its failure) is its
        // sampler's, which reads no step date: the walk below lays them.
        return false;
    }
    for (auto* series : {&run.ARWMeasuredValues, &run.ARWTargetValues, &run.ARWSampledX, &run.ARWSampledY})
        series->resize(steps);
    s.Dates.resize(steps);
    FusedArrays arrays;
    arrays.First = s.W0;
    arrays.Hourly = s.Hourly;
    arrays.Dates = s.Dates.data();
    arrays.Steps = steps;
    arrays.Base = run.ARWBaseValues.data();
    arrays.Measured = run.ARWMeasuredValues.data();
    arrays.Working = run.ARWTargetValues.data();
    arrays.SampledX = run.ARWSampledX.data();
    arrays.SampledY = run.ARWSampledY.data();
    const FusedPairing pairing{data.DateSamplingStart, data.DateSamplingEnd, data.RuleOfKind(data.MaxIndexCheck)};
    // Filling the target's gaps is the samplers' work, so the run is theirs
    // when the target has gaps and they are to be filled.
    const bool fillGaps = data.AnalyzeSamplingTarget == 1;
    const FusedReadings base(baseReadings), target(targetReadings);
    const bool exponential = data.FormulaChoice == 1;
    // The correlation's base is always laid by its sampler.
    const FusedOutcome outcome =
        s.RainCorrelation ? (exponential ? WalkSteps<true, false, true>(base, target, arrays, pairing)
                                         : WalkSteps<false, false, true>(base, target, arrays, pairing))
        : placedBase      ? (exponential ? WalkSteps<true, true>(base, target, arrays, pairing)
                                         : WalkSteps<false, true>(base, target, arrays, pairing))
                          : (exponential ? WalkSteps<true, false>(base, target, arrays, pairing)
                                         : WalkSteps<false, false>(base, target, arrays, pairing));
    // A base with gaps (or none) is the samplers' to fill (or to report).
    if (!outcome.InOrder || (placedBase && !PresentWithoutGaps(arrays.Base, steps)) ||
        (fillGaps && !PresentWithoutGaps(arrays.Measured, steps)))
        return false;
    return ARWRun::FitSums(s, outcome.Pairs);
}

} // namespace

namespace ARWRun {

bool RunFusedSingleValues(State& s, int32_t baseIndex)
{
    CDataARW& data = s.Data;
    const int16_t baseKind = data.MinIndexCheck;
    const int16_t targetKind = data.MaxIndexCheck;
    const bool sampledBase =
        baseKind == EffectiveRainKind || baseKind == GroundTiltKind || baseKind == GroundExpandKind;
    // Of the recession scan's correlations only the water level's is one of
    // single values.
    const bool correlationWalked = baseKind == EffectiveRainKind && targetKind == WaterLevelKind;
    if ((s.RainCorrelation && !correlationWalked) || !(sampledBase || ARWReadings::IsSingleValueKind(baseKind)) ||
        !ARWReadings::IsSingleValueKind(targetKind) || s.Dates.empty())
        return false;
    QString unused;
    int32_t targetIndex = -1;
    SingleValueReadings target;
    if (!ARWcalcModule::CheckInstrumentData(targetKind, data.AnalyzeSampling, unused, targetIndex) ||
        !ARWReadings::SingleValues(targetKind, targetIndex, target))
        return false;
    // The correlation takes the water level as stored.
    if (s.RainCorrelation)
        target.Adjust = SingleValueReadings::None;
    try {
        if (baseKind == WaterLevelKind && ARWcalcModule::WaterDelaySteps(data) != 0)
            return false;
        if (!WalkAndFit(s, baseIndex, target))
            return false;
    } catch (const CalcFault&) {
        // The samplers stop at the same step and report it.
        return false;
    }
    std::swap(s.Run.ARWDates, s.Dates);
    s.Run.ARWAccumulatedValues.clear();
    // A fault from here on ends the run as it ends the samplers' run.
    AnalyseSingleValues(s);
    return true;
}

} // namespace ARWRun
