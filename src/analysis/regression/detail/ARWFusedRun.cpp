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
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define STRETCH_WIDE_LANES 1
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
// by it too, as the recession scan's correlation takes a water level). InPeriod: the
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

#if defined(STRETCH_WIDE_LANES)
// Whether the stretches (and the count of gaps after them) may go four steps
// at a time; a test turns it off to hold the one-at-a-time loops to the same
// bits.
bool stretchLanesAllowed = true;

bool StretchHasFourLanes()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has && stretchLanesAllowed;
}

// PresentWithoutGaps's count of the missing values from `at` on, eight steps
// a turn in two fours while eight are left before `last`: `at` left where it
// stopped.
[[gnu::target("avx2")]] uint64_t CountMissingFourAtATime(const double* series, size_t& at, size_t last)
{
    const __m256d marker = _mm256_set1_pd(MissingValue);
    __m256i counted = _mm256_setzero_si256(), also = _mm256_setzero_si256();
    for (; at + 8 <= last; at += 8) {
        counted = _mm256_sub_epi64(counted, _mm256_castpd_si256(_mm256_cmp_pd(_mm256_loadu_pd(series + at), marker,
                                                                              _CMP_EQ_OQ)));
        also = _mm256_sub_epi64(also, _mm256_castpd_si256(_mm256_cmp_pd(_mm256_loadu_pd(series + at + 4), marker,
                                                                        _CMP_EQ_OQ)));
    }
    alignas(32) uint64_t lanes[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), _mm256_add_epi64(counted, also));
    return lanes[0] + lanes[1] + lanes[2] + lanes[3];
}
#endif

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
#if defined(STRETCH_WIDE_LANES)
    if (StretchHasFourLanes())
        missing = CountMissingFourAtATime(series, at, last);
#endif
#if defined(__SSE2__)
    // Two steps at a time: each missing one adds 1 (its mask is -1).
    const __m128d marker = _mm_set1_pd(MissingValue);
    __m128i counted = _mm_setzero_si128();
    for (; at + 2 <= last; at += 2)
        counted = _mm_sub_epi64(counted, _mm_castpd_si128(_mm_cmpeq_pd(_mm_loadu_pd(series + at), marker)));
    alignas(16) uint64_t lanes[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), counted);
    missing += lanes[0] + lanes[1];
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

#if defined(STRETCH_WIDE_LANES)
// Four readings' dates and values, each in step order: a reading's date and
// value lie side by side, so two of them fill a register, and the halves
// sorted out give [d0 d2 d1 d3] and [v0 v2 v1 v3]. The dates are left in
// that order, for a comparison with the step dates in the same order; the
// values are put back in step order.
struct FourReadings {
    __m256d Dates;
    __m256d Values;
};

[[gnu::target("avx2"), gnu::always_inline]] inline FourReadings LoadFourReadings(const ObservationPoint* r)
{
    const __m256d first = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(&r[0].date)),
                                               _mm_loadu_pd(&r[1].date), 1);
    const __m256d second = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(&r[2].date)),
                                                _mm_loadu_pd(&r[3].date), 1);
    return {_mm256_unpacklo_pd(first, second), _mm256_permute4x64_pd(_mm256_unpackhi_pd(first, second), 0xD8)};
}

// Asks now for the lines of the readings that many after the four at `r`:
// a base whose readings nothing read lately (a snow gauge beside a water
// level) comes from memory, where the walk would stand waiting for each
// line. Three lines a four: the fours lie back to back, so each line is
// asked for once or twice and none is missed. A request beyond the last
// reading reads nothing.
constexpr uintptr_t FetchedAhead = 64 * sizeof(ObservationPoint);

[[gnu::always_inline]] inline void FetchAhead(const ObservationPoint* r)
{
    const uintptr_t at = reinterpret_cast<uintptr_t>(r) + FetchedAhead;
    for (uintptr_t line = 0; line < 3; ++line)
        __builtin_prefetch(reinterpret_cast<const void*>(at + line * 64));
}

// The values as FusedReadings::Read reads them: a missing one as it is, an
// adjusted one times the factor plus the offset (the product rounded before
// the sum, as the one-at-a-time loop takes it). BothPlain as
// FusedReadings::ReadAs takes it.
template <bool BothPlain>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256d ReadFour(const FusedReadings& readings, __m256d v,
                                                                    __m256d missing)
{
    if (BothPlain || readings.Plain)
        return v;
    const __m256d adjusted =
        _mm256_add_pd(_mm256_mul_pd(v, _mm256_set1_pd(readings.Times)), _mm256_set1_pd(readings.Plus));
    return _mm256_blendv_pd(adjusted, v, _mm256_cmp_pd(v, missing, _CMP_EQ_OQ));
}

// TakeLinedSteps of the straight line four steps at a time, for as many
// whole fours as lie on the steps: how many steps it took, the rest (and a
// four with a reading off its step) left to that loop. Every array slot is
// what that loop writes, tested as it tests: a reading on its step by the
// bits of its date, the rule of negative values and the missing values as
// masks. Only the sums go one step after another in step order, as that
// loop adds them.
template <bool PlacedBase, bool ZeroAgainst, bool BothPlain, bool InPeriod>
[[gnu::target("avx2"), gnu::noinline]] size_t
TakeLinedStepsFourAtATime(StepWriter<false, PlacedBase, ZeroAgainst>& into, ARWSteps::StepClock& stepClock,
                          const FusedReadings& b, const FusedReadings& t, const ObservationPoint* base,
                          const ObservationPoint* target, size_t at, size_t limit)
{
    double* dates = into.Dates + at;
    // Where the clock stands, in locals; its times read where they are.
    const double* times = stepClock.Times;
    const int64_t perDay = stepClock.PerDay;
    int64_t clockSlot = stepClock.Slot, clockDay = stepClock.Day;
    double clockWhole = stepClock.Whole, clockSign = stepClock.Sign;
    double* baseValues = into.Base + at;
    double* measured = into.Measured + at;
    double* working = into.Working + at;
    double* sampledX = into.SampledX + at;
    double* sampledY = into.SampledY + at;
    const FusedPairing pairing = into.Pairs;
    const __m256d missing = _mm256_set1_pd(MissingValue), signBit = _mm256_set1_pd(-0.0);
    const __m256d zero = _mm256_setzero_pd(), first = _mm256_set1_pd(pairing.First),
                  last = _mm256_set1_pd(pairing.Last);
    // The rule on a value against the movement: dropped (0), made positive
    // (1), or kept (2 and any other on the straight line).
    const __m256d drops = _mm256_castsi256_pd(_mm256_set1_epi64x(pairing.Rule == 0 ? -1 : 0));
    const __m256d turns = _mm256_castsi256_pd(_mm256_set1_epi64x(pairing.Rule == 1 ? -1 : 0));
    ARWRun::Sums& s = into.Sums;
    __m256d sums = _mm256_setr_pd(s.X, s.Y, s.XX, s.YY);
    double productSum = s.XY;
    __m256i counted = _mm256_setzero_si256();
    size_t k = 0;
    for (; k + 4 <= limit; k += 4) {
        // The four step dates, as the clock gives them one by one: within
        // one day its sign times its times plus the day, as Date() adds them.
        // Across a day's end (every four of daily steps) the clock's
        // Date() and Next() one step after another, on where it stands,
        // kept only when the four are taken.
        __m256d date;
        int64_t slot = clockSlot + 4, day = clockDay;
        double whole = clockWhole, sign = clockSign;
        if (slot <= perDay) {
            date = _mm256_add_pd(_mm256_set1_pd(whole),
                                 _mm256_mul_pd(_mm256_set1_pd(sign), _mm256_loadu_pd(times + clockSlot)));
        } else if (perDay == 1 && day >= 0) {
            // Four daily steps from day 0 on: each day plus the one time
            // (the day's whole number exact, the time times 1 itself).
            date = _mm256_add_pd(_mm256_add_pd(_mm256_set1_pd(whole), _mm256_setr_pd(0, 1, 2, 3)),
                                 _mm256_set1_pd(times[0]));
            slot = 0;
            day += 4;
            whole = static_cast<double>(day);
        } else {
            slot = clockSlot;
            alignas(32) double four[4];
            for (double& d : four) {
                d = whole + sign * times[slot];
                if (++slot == perDay) {
                    slot = 0;
                    whole = static_cast<double>(++day);
                    sign = day >= 0 ? 1.0 : -1.0;
                }
            }
            date = _mm256_load_pd(four);
        }
        if (slot == perDay) {
            slot = 0;
            whole = static_cast<double>(++day);
            sign = day >= 0 ? 1.0 : -1.0;
        }
        const __m256i dateBits = _mm256_castpd_si256(_mm256_permute4x64_pd(date, 0xD8));
        const FourReadings targetFour = LoadFourReadings(target + k);
        __m256i onSteps = _mm256_cmpeq_epi64(_mm256_castpd_si256(targetFour.Dates), dateBits);
        FourReadings baseFour{};
        if constexpr (PlacedBase) {
            FetchAhead(base + k);
            baseFour = LoadFourReadings(base + k);
            onSteps = _mm256_and_si256(onSteps, _mm256_cmpeq_epi64(_mm256_castpd_si256(baseFour.Dates), dateBits));
        }
        if (_mm256_movemask_pd(_mm256_castsi256_pd(onSteps)) != 0xF)
            break;
        __m256d x;
        if constexpr (PlacedBase) {
            x = ReadFour<BothPlain>(b, baseFour.Values, missing);
            _mm256_storeu_pd(baseValues + k, x);
        } else {
            x = _mm256_loadu_pd(baseValues + k);
        }
        const __m256d m = ReadFour<BothPlain>(t, targetFour.Values, missing);
        _mm256_storeu_pd(dates + k, date);
        _mm256_storeu_pd(measured + k, m);
        _mm256_storeu_pd(working + k, m);
        // RuledValue on the straight line: a value against the movement
        // (below 0, or 0 where it counts as against) other than the missing
        // one is dropped or made positive by the rule, every other as it is.
        const __m256d against = _mm256_andnot_pd(_mm256_cmp_pd(m, missing, _CMP_EQ_OQ),
                                                 _mm256_cmp_pd(m, zero, ZeroAgainst ? _CMP_LE_OQ : _CMP_LT_OQ));
        __m256d y = _mm256_blendv_pd(m, missing, _mm256_and_pd(against, drops));
        y = _mm256_blendv_pd(y, _mm256_andnot_pd(signBit, m), _mm256_and_pd(against, turns));
        __m256d pairs = _mm256_andnot_pd(_mm256_cmp_pd(x, missing, _CMP_EQ_OQ),
                                         _mm256_cmp_pd(y, missing, _CMP_NEQ_UQ));
        if constexpr (!InPeriod)
            pairs = _mm256_and_pd(pairs, _mm256_and_pd(_mm256_cmp_pd(date, first, _CMP_NLT_UQ),
                                                       _mm256_cmp_pd(date, last, _CMP_NGT_UQ)));
        _mm256_storeu_pd(sampledX + k, _mm256_blendv_pd(missing, x, pairs));
        _mm256_storeu_pd(sampledY + k, _mm256_blendv_pd(missing, y, pairs));
        counted = _mm256_sub_epi64(counted, _mm256_castpd_si256(pairs));
        // Each step's terms in a column [x, y, x², y²], added one column
        // after another; xy the same in a scalar. A step without a pair
        // adds 0, which leaves a sum as it is: a sum begun at 0 is never -0
        // (0 plus -0, and x less x, are 0).
        const __m256d xs = _mm256_and_pd(pairs, x), ys = _mm256_and_pd(pairs, y);
        const __m256d xx = _mm256_mul_pd(xs, xs), yy = _mm256_mul_pd(ys, ys), xy = _mm256_mul_pd(xs, ys);
        const __m256d low0 = _mm256_unpacklo_pd(xs, ys), high0 = _mm256_unpackhi_pd(xs, ys);
        const __m256d low1 = _mm256_unpacklo_pd(xx, yy), high1 = _mm256_unpackhi_pd(xx, yy);
        sums = _mm256_add_pd(sums, _mm256_permute2f128_pd(low0, low1, 0x20));
        sums = _mm256_add_pd(sums, _mm256_permute2f128_pd(high0, high1, 0x20));
        sums = _mm256_add_pd(sums, _mm256_permute2f128_pd(low0, low1, 0x31));
        sums = _mm256_add_pd(sums, _mm256_permute2f128_pd(high0, high1, 0x31));
        const __m128d xyLow = _mm256_castpd256_pd128(xy), xyHigh = _mm256_extractf128_pd(xy, 1);
        productSum += _mm_cvtsd_f64(xyLow);
        productSum += _mm_cvtsd_f64(_mm_unpackhi_pd(xyLow, xyLow));
        productSum += _mm_cvtsd_f64(xyHigh);
        productSum += _mm_cvtsd_f64(_mm_unpackhi_pd(xyHigh, xyHigh));
        clockSlot = slot;
        clockDay = day;
        clockWhole = whole;
        clockSign = sign;
    }
    stepClock.Slot = clockSlot;
    stepClock.Day = clockDay;
    stepClock.Whole = clockWhole;
    stepClock.Sign = clockSign;
    alignas(32) double lanes[4];
    _mm256_store_pd(lanes, sums);
    s.X = lanes[0];
    s.Y = lanes[1];
    s.XX = lanes[2];
    s.YY = lanes[3];
    s.XY = productSum;
    alignas(32) int64_t counts[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(counts), counted);
    s.Count += int32_t(counts[0] + counts[1] + counts[2] + counts[3]);
    return k;
}
#endif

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
                size_t four = 0;
#if defined(STRETCH_WIDE_LANES)
                // The straight line's fours first where the machine has the
                // lanes, the rest one at a time.
                if constexpr (!Exponential) {
                    if (StretchHasFourLanes())
                        four = TakeLinedStepsFourAtATime<PlacedBase, ZeroAgainst, BothPlain, InPeriod>(
                            w, clock, base, target, baseReadings, targetReadings, at, limit);
                }
#endif
                return four + TakeLinedSteps<Exponential, PlacedBase, ZeroAgainst, BothPlain, InPeriod>(
                                  w, clock, base, target, PlacedBase ? baseReadings + four : baseReadings,
                                  targetReadings + four, at + four, limit - four);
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

void AllowFourLaneStretches(bool allowed)
{
#if defined(STRETCH_WIDE_LANES)
    stretchLanesAllowed = allowed;
#else
    (void)allowed;
#endif
}

bool StretchesFourAtATime()
{
#if defined(STRETCH_WIDE_LANES)
    return StretchHasFourLanes();
#else
    return false;
#endif
}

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
