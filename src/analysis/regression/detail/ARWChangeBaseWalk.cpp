#include "analysis/regression/detail/ARWChangeBaseWalk.h"

#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWRun.h"
#include "analysis/regression/detail/ARWSteps.h"

#include "common/Values.h"
#include "files/LoadOnDemand.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/TiltModule.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <type_traits>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define CHANGE_WIDE_LANES 1
#endif

namespace {

using ARWChangeBaseWalk::Outcome;
using ARWRun::IsMissing;

// One component's change per step as the change series count it:
// cumulative readings from the previous value (the first 0), differences
// as they are (the first 0), their running sum the differences' total.
template <bool Cumulative>
class BaseComponentChange {
public:
    [[gnu::always_inline]] double Add(double v)
    {
        if constexpr (Cumulative) {
            if (IsMissing(previous_))
                previous_ = v;
            const double change = v - previous_;
            previous_ = v;
            return change;
        }
        const double change = seen_ ? v : 0.0;
        seen_ = true;
        sum_ += change;
        return change;
    }

    double DifferencesTotal() const { return sum_; }
    // The value the next cumulative change is taken from (missing before
    // the first), for a loop that takes several changes at once.
    double& Previous() { return previous_; }

private:
    bool seen_ = false;
    double previous_ = MissingValue;
    double sum_ = 0;
};

// The working values written as they come: from the first value on, each
// value after a run of missing steps shared by the run and its own step; the
// first value left out, as it belongs to the time before the period.
class GapSharingLay {
public:
    explicit GapSharingLay(double* base) : base_(base) {}

    [[gnu::always_inline]] void Put(int64_t i, double v)
    {
        // The commonest case: a value on the step after the last one.
        if (previous_ == i - 1 && !IsMissing(v)) [[likely]] {
            base_[i] = v;
            previous_ = i;
            return;
        }
        if (IsMissing(v) || previous_ == None) {
            base_[i] = MissingValue;
            if (!IsMissing(v))
                previous_ = i;
            return;
        }
        const double share = v / double(i - previous_);
        for (int64_t k = previous_ + 1; k <= i; ++k)
            base_[k] = share;
        previous_ = i;
    }

    bool Any() const { return previous_ >= 0; }

    // For a loop that writes several steps at once: whether step i follows
    // the last value, where the values go, and the last step written.
    bool Follows(int64_t i) const { return previous_ == i - 1; }
    double* Slots() const { return base_; }
    void Reached(int64_t i) { previous_ = i; }

private:
    // Far from every step, so that no step follows it.
    static constexpr int64_t None = std::numeric_limits<int64_t>::min() / 2;
    double* base_;
    int64_t previous_ = None;
};

// The steps before the working steps: laid nowhere, they only carry the
// change's state on.
struct NoLay {
    [[gnu::always_inline]] void Put(int64_t, double) {}
};

#if defined(CHANGE_WIDE_LANES)
// The steps the fours took, the last value the next change is taken from and
// where the clock stands after them.
struct FoursTaken {
    int64_t Steps = 0;
    double Previous = MissingValue;
    int64_t Slot = 0;
    int64_t Day = 0;
};

// TakeStretch's steps from day 0 on four at a time, for as many whole fours
// of a day's steps (at most `limit` steps, from where the clock stands at
// `slot` of `day`) as lie on their steps and each have a value, the first
// step following the last value laid: how many steps it took, the rest (a
// day's last steps short of a four, and a four that does not) left to that
// loop. Only a cumulative change of one
// component goes here: each value less the one before it, times the
// coefficient (times 1 left out, as Of leaves it), the same operations lane
// by lane; a missing value, or a change that comes out as the missing
// marker, ends the fours. The state is handed over by value, so that the
// caller's loop keeps its own in registers.
template <class Point, class Change>
[[gnu::target("avx2"), gnu::noinline]] FoursTaken TakeFourAtATime(double previous, double k, double* out,
                                                                   const Point* readings, const double* times,
                                                                   int64_t perDay, int64_t slot, int64_t day,
                                                                   int64_t limit)
{
    const __m256d missing = _mm256_set1_pd(MissingValue), factor = _mm256_set1_pd(k);
    // The day as the clock's StartDay makes it.
    __m256d whole = _mm256_set1_pd(static_cast<double>(day));
    int64_t t = 0;
    for (; t + 4 <= limit && slot + 4 <= perDay && !IsMissing(previous); t += 4) {
        const Point* r = readings + t;
        const __m256d dates = _mm256_setr_pd(ARWReadings::DateOf(r[0]), ARWReadings::DateOf(r[1]),
                                             ARWReadings::DateOf(r[2]), ARWReadings::DateOf(r[3]));
        const __m256d values = _mm256_setr_pd(Change::ValueOf(r[0]), Change::ValueOf(r[1]), Change::ValueOf(r[2]),
                                              Change::ValueOf(r[3]));
        const __m256d steps = _mm256_add_pd(whole, _mm256_loadu_pd(times + slot));
        const __m256i onSteps = _mm256_cmpeq_epi64(_mm256_castpd_si256(dates), _mm256_castpd_si256(steps));
        // Each value's predecessor: the last one before the four, then the
        // four's own.
        const __m256d before = _mm256_blend_pd(_mm256_permute4x64_pd(values, 0x90), _mm256_set1_pd(previous), 1);
        __m256d changes = _mm256_sub_pd(values, before);
        const __m256d unmarked = _mm256_cmp_pd(changes, missing, _CMP_NEQ_UQ);
        if (k != 1.0)
            changes = _mm256_mul_pd(changes, factor);
        const __m256d usable =
            _mm256_and_pd(_mm256_and_pd(_mm256_cmp_pd(values, missing, _CMP_NEQ_UQ), unmarked),
                          _mm256_and_pd(_mm256_cmp_pd(changes, missing, _CMP_NEQ_UQ), _mm256_castsi256_pd(onSteps)));
        if (_mm256_movemask_pd(usable) != 0xF)
            break;
        _mm256_storeu_pd(out + t, changes);
        previous = _mm_cvtsd_f64(_mm256_castpd256_pd128(_mm256_permute4x64_pd(values, 0xFF)));
        if ((slot += 4) == perDay) {
            slot = 0;
            whole = _mm256_set1_pd(static_cast<double>(++day));
        }
    }
    return {t, previous, slot, day};
}
#endif

// The steps from instrument step `j` (working step `i`, the clock standing
// there) on, at most `limit`, as long as the next reading is dated on the
// step to the bit: how many. The cursor's commonest case
// (DateOrderCursor::TakesOnDate), held for the first step by the caller; the
// steps from day 0 on ascend, so the next reading in order is the one test
// left, and a date the same only by value (0 and -0) ends the stretch for the
// cursor to take. Out of line and over copies, so that the loop keeps the
// change's state, the clock and the pointers in registers.
template <class Point, class Change, class Lay>
[[gnu::noinline]] int64_t TakeStretch(Change& changeState, Lay& layState, ARWSteps::StepClock& clockState,
                                      const Point* readings, int64_t j, int64_t i, int64_t limit)
{
    Change change = changeState;
    Lay lay = layState;
    ARWSteps::StepClock clock = clockState;
    int64_t k = 0;
    // A day's steps at a time: from day 0 on, the day and its times.
    while (k < limit && clock.Sign == 1.0) {
#if defined(CHANGE_WIDE_LANES)
        // The fours first, over as many days as they go; from a step that
        // follows the last value laid only.
        if constexpr (Change::FourLanes && std::is_same_v<Lay, GapSharingLay>) {
            if (clock.PerDay - clock.Slot >= 4 && limit - k >= 4 && lay.Follows(i + k) &&
                ARWRun::StretchesFourAtATime()) {
                const FoursTaken fours =
                    TakeFourAtATime<Point, Change>(change.Previous(), change.Factor(), lay.Slots() + i + k,
                                                   readings + k, clock.Times, clock.PerDay, clock.Slot, clock.Day,
                                                   limit - k);
                if (fours.Steps > 0) {
                    change.Previous() = fours.Previous;
                    lay.Reached(i + k + fours.Steps - 1);
                    k += fours.Steps;
                    clock.Slot = fours.Slot;
                    if (fours.Day != clock.Day) {
                        clock.Day = fours.Day;
                        clock.StartDay();
                    }
                }
            }
        }
#endif
        const double whole = clock.Whole;
        const double* times = clock.Times + clock.Slot;
        const int64_t run = std::min<int64_t>(clock.PerDay - clock.Slot, limit - k);
        int64_t t = 0;
        for (; t < run; ++t) {
            if (std::bit_cast<uint64_t>(ARWReadings::DateOf(readings[k + t])) !=
                std::bit_cast<uint64_t>(whole + times[t]))
                break;
            lay.Put(i + k + t, change.Of(j + k + t, readings[k + t]));
        }
        k += t;
        clock.Slot += t;
        if (clock.Slot == clock.PerDay) {
            clock.Slot = 0;
            ++clock.Day;
            clock.StartDay();
        }
        if (t < run)
            break;
    }
    changeState = change;
    layState = lay;
    clockState = clock;
    return k;
}

// Whether a date among readings the cursor passed by its search is not a
// number: the one date an order check cannot place.
class UnorderedDateWatch {
public:
    template <class Point>
    void Over(const Point* from, const Point* to)
    {
        for (; from < to; ++from)
            seen_ = seen_ || std::isnan(ARWReadings::DateOf(*from));
    }

    bool Seen() const { return seen_; }

private:
    bool seen_ = false;
};

// The cursor's reading for the date, the readings its search passes
// watched.
template <class Point>
[[gnu::always_inline]] inline int32_t NextWatched(ARWReadings::DateOrderCursor<Point>& cursor, double date,
                                                  UnorderedDateWatch& watch)
{
    const Point* before = cursor.NextReading();
    const int32_t p = cursor.Next(date);
    if (!cursor.Failed())
        watch.Over(before, cursor.NextReading());
    return p;
}

// The instrument's steps [j, end) walked on by the cursor, each handed its
// reading (change(j, p), p = -1 when none) for the change of the step, laid
// on step j - offset; the stretches of readings on their steps taken in a
// loop of their own.
template <class Point, class Change, class Lay>
void WalkSpan(ARWReadings::DateOrderCursor<Point>& cursor, ARWSteps::StepClock& clock, UnorderedDateWatch& watch,
              int64_t j, int64_t end, int64_t offset, Change& change, Lay& lay)
{
    while (j < end) {
        const double date = clock.Date();
        if (cursor.TakesOnDate(date)) {
            const int64_t limit = std::min<int64_t>(end - j, cursor.Left());
            const int64_t taken = TakeStretch(change, lay, clock, cursor.NextReading(), j, j - offset, limit);
            if (taken > 0) {
                cursor.Took(int32_t(taken), ARWReadings::DateOf(cursor.NextReading()[taken - 1]));
                j += taken;
                continue;
            }
        }
        lay.Put(j - offset, change(j, NextWatched(cursor, date, watch)));
        clock.Next();
        ++j;
    }
}

// The instrument's steps walked from its first on, the change of each laid
// on working step j - offset; the steps before the working steps only carry
// the change's state on, and the walk ends at the last working step. The
// readings after it are only checked to be in date order.
template <class Point, class Change>
Outcome WalkChanges(const Point* points, const ARWReadings::ReadingSearch& search, double first, int64_t steps,
                    bool hourly, int64_t offset, std::vector<double>& base, Change& change, bool* termHolds)
{
    if (termHolds)
        *termHolds = false;
    const int64_t slotCount = int64_t(base.size());
    double* out = base.data();
    // The working steps [from, to) lie on the instrument's steps.
    const int64_t from = std::clamp<int64_t>(-offset, 0, slotCount);
    const int64_t to = std::clamp<int64_t>(steps - offset, from, slotCount);
    std::fill(out, out + from, MissingValue);
    std::fill(out + to, out + slotCount, MissingValue);
    if (from == to)
        return Outcome::None;
    ARWReadings::DateOrderCursor<Point> cursor(search.Match, points, search.Count);
    ARWSteps::StepClock clock(first, hourly);
    UnorderedDateWatch watch;
    NoLay leadIn;
    WalkSpan(cursor, clock, watch, 0, offset + from, offset, change, leadIn);
    GapSharingLay lay(out);
    WalkSpan(cursor, clock, watch, offset + from, offset + to, offset, change, lay);
    if (!cursor.Failed())
        watch.Over(cursor.NextReading(), points + search.Count);
    if (!cursor.Finish())
        return Outcome::OutOfOrder;
    if (termHolds)
        *termHolds = !watch.Seen();
    return lay.Any() ? Outcome::Laid : Outcome::None;
}

enum class TiltComponent { Composite, NS, EW };

// A tiltmeter's change of the component at a step as BuildTilt makes it,
// times the coefficient.
template <TiltComponent C, bool Cumulative>
struct TiltChange {
    static constexpr bool Composite = C == TiltComponent::Composite;
    static constexpr bool WantNS = C != TiltComponent::EW;
    static constexpr bool WantEW = C != TiltComponent::NS;

    const TiltObservationPoint* Points = nullptr;
    size_t Held = 0;
    // The composite of cumulative readings is the distance from the
    // reference reading; of differences, from the totals on its step.
    int64_t Reference = -1;
    bool ReferenceOnSteps = false;
    double ReferenceNS = MissingValue, ReferenceEW = MissingValue;
    double TotalNSAtReference = MissingValue, TotalEWAtReference = MissingValue;
    double K = 1;
    BaseComponentChange<Cumulative> NS, EW;
    double PreviousComposite = 0;
    bool CompositeStarted = false;

    [[gnu::always_inline]] double operator()(int64_t j, int32_t p)
    {
        if (p < 0 || size_t(p) >= Held)
            return MissingValue;
        return Of(j, Points[size_t(p)]);
    }

    [[gnu::always_inline]] double Of(int64_t j, const TiltObservationPoint& point)
    {
        const bool hasNS = !IsMissing(point.TiltNS);
        const bool hasEW = !IsMissing(point.TiltEW);
        double value = MissingValue;
        if (WantNS && hasNS) {
            const double c = NS.Add(point.TiltNS);
            if constexpr (C == TiltComponent::NS)
                value = c;
        }
        if (WantEW && hasEW) {
            const double c = EW.Add(point.TiltEW);
            if constexpr (C == TiltComponent::EW)
                value = c;
        }
        if constexpr (Composite) {
            if (!Cumulative && j == Reference) {
                TotalNSAtReference = hasNS ? NS.DifferencesTotal() : MissingValue;
                TotalEWAtReference = hasEW ? EW.DifferencesTotal() : MissingValue;
            }
            if (!hasNS || !hasEW || Reference < 0)
                return MissingValue;
            double distance = MissingValue;
            if constexpr (Cumulative) {
                if (!IsMissing(ReferenceNS) && !IsMissing(ReferenceEW))
                    distance = std::hypot(point.TiltNS - ReferenceNS, point.TiltEW - ReferenceEW);
            } else if (j >= Reference && ReferenceOnSteps) {
                distance = std::hypot(NS.DifferencesTotal() - TotalNSAtReference,
                                      EW.DifferencesTotal() - TotalEWAtReference);
            }
            if (IsMissing(distance))
                return MissingValue;
            value = CompositeStarted ? distance - PreviousComposite : distance;
            PreviousComposite = distance;
            CompositeStarted = true;
        }
        // Times 1 leaves every value as it is.
        return K == 1.0 || IsMissing(value) ? value : value * K;
    }

    // A cumulative change of one component may be taken four steps at a
    // time.
    static constexpr bool FourLanes = Cumulative && !Composite;
    double& Previous() { return C == TiltComponent::EW ? EW.Previous() : NS.Previous(); }
    double Factor() const { return K; }
    static double ValueOf(const TiltObservationPoint& point)
    {
        return C == TiltComponent::EW ? point.TiltEW : point.TiltNS;
    }
};

template <TiltComponent C, bool Cumulative>
Outcome WalkTilt(const TiltGaugeRecord& gauge, int32_t index, double first, int64_t steps, bool hourly,
                 double dateBoth, int64_t offset, std::vector<double>& base, bool* termHolds)
{
    TiltChange<C, Cumulative> change;
    change.Points = gauge.Points.data();
    change.Held = gauge.Points.size();
    change.K = gauge.Coef;
    const int64_t reference = dateBoth == NoDate ? -1 : ARWSteps::Distance(first, dateBoth, hourly);
    change.Reference = reference;
    change.ReferenceOnSteps = reference >= 0 && size_t(reference) < size_t(steps);
    if (change.Composite && Cumulative && reference >= 0) {
        const int32_t p = TiltModule::FindTiltPointAtDate(ARWSteps::Add(first, reference, hourly), index);
        if (p >= 0 && size_t(p) < change.Held) {
            change.ReferenceNS = change.Points[size_t(p)].TiltNS;
            change.ReferenceEW = change.Points[size_t(p)].TiltEW;
        }
    }
    return WalkChanges(change.Points, ARWReadings::SearchOf(GroundTiltKind, index), first, steps, hourly, offset,
                       base, change, termHolds);
}

template <TiltComponent C>
Outcome WalkTiltOf(const TiltGaugeRecord& gauge, int32_t index, double first, int64_t steps, bool hourly,
                   double dateBoth, int64_t offset, std::vector<double>& base, bool* termHolds)
{
    if (gauge.Header.ValueMode != 0)
        return WalkTilt<C, true>(gauge, index, first, steps, hourly, dateBoth, offset, base, termHolds);
    return WalkTilt<C, false>(gauge, index, first, steps, hourly, dateBoth, offset, base, termHolds);
}

// An extensometer's change at a step as BuildExpand makes it.
template <bool Cumulative>
struct ExpandChange {
    const ObservationPoint* Points = nullptr;
    size_t Held = 0;
    BaseComponentChange<Cumulative> Walk;

    [[gnu::always_inline]] double operator()(int64_t j, int32_t p)
    {
        if (p < 0 || size_t(p) >= Held)
            return MissingValue;
        return Of(j, Points[size_t(p)]);
    }

    [[gnu::always_inline]] double Of(int64_t, const ObservationPoint& point)
    {
        return IsMissing(point.value) ? MissingValue : Walk.Add(point.value);
    }

    // A cumulative change may be taken four steps at a time.
    static constexpr bool FourLanes = Cumulative;
    double& Previous() { return Walk.Previous(); }
    static double Factor() { return 1.0; }
    static double ValueOf(const ObservationPoint& point) { return point.value; }
};

template <bool Cumulative>
Outcome WalkExpand(const ExpandGaugeRecord& gauge, int32_t index, double first, int64_t steps, bool hourly,
                   int64_t offset, std::vector<double>& base, bool* termHolds)
{
    ExpandChange<Cumulative> change;
    change.Points = gauge.Points.data();
    change.Held = gauge.Points.size();
    return WalkChanges(change.Points, ARWReadings::SearchOf(GroundExpandKind, index), first, steps, hourly, offset,
                       base, change, termHolds);
}

} // namespace

namespace ARWChangeBaseWalk {

Outcome LayTilt(int32_t index, double first, int64_t steps, bool hourly, int16_t component, double dateBoth,
                int64_t offset, std::vector<double>& base, bool* termHolds)
{
    if (termHolds)
        *termHolds = false;
    if (index < 0 || size_t(index) >= TiltGauges.size()) {
        std::fill(base.begin(), base.end(), MissingValue);
        return Outcome::None;
    }
    const TiltGaugeRecord& gauge = TiltGauges[size_t(index)];
    switch (component) {
    case 0: return WalkTiltOf<TiltComponent::Composite>(gauge, index, first, steps, hourly, dateBoth, offset, base,
                                                              termHolds);
    case 2: return WalkTiltOf<TiltComponent::EW>(gauge, index, first, steps, hourly, dateBoth, offset, base,
                                                              termHolds);
    default: return WalkTiltOf<TiltComponent::NS>(gauge, index, first, steps, hourly, dateBoth, offset, base,
                                                              termHolds);
    }
}

Outcome LayExpand(int32_t index, double first, int64_t steps, bool hourly, int64_t offset,
                  std::vector<double>& base, bool* termHolds)
{
    if (termHolds)
        *termHolds = false;
    if (index < 0 || size_t(index) >= ExpandGauges.size()) {
        std::fill(base.begin(), base.end(), MissingValue);
        return Outcome::None;
    }
    const ExpandGaugeRecord& gauge = ExpandGauges[size_t(index)];
    if (gauge.Header.ValueMode != 0)
        return WalkExpand<true>(gauge, index, first, steps, hourly, offset, base, termHolds);
    return WalkExpand<false>(gauge, index, first, steps, hourly, offset, base, termHolds);
}

bool TermFromEnds(int16_t kind, int32_t index, double& first, double& last)
{
    const auto ends = [&](const auto& table) {
        if (index < 0 || size_t(index) >= table.size())
            return false;
        const auto& record = table[size_t(index)];
        // The store's term reads a record kept on demand first.
        if (FileModule::LoadDynaActive && !record.FilePath.isEmpty() && !record.LoadedFlg)
            return false;
        const auto* points = record.Points.data();
        const int32_t count = std::clamp<int32_t>(record.PointCount, 0, int32_t(record.Points.size()));
        int32_t a = 0, b = count - 1;
        while (a < count && ARWReadings::DateOf(points[a]) == NoDate)
            ++a;
        while (b > a && ARWReadings::DateOf(points[b]) == NoDate)
            --b;
        const double from = a < count ? ARWReadings::DateOf(points[a]) : NoDate;
        if (from == 0)
            return false;
        first = from;
        last = a < count ? ARWReadings::DateOf(points[b]) : NoDate;
        return true;
    };
    return kind == GroundTiltKind ? ends(TiltGauges) : ends(ExpandGauges);
}

} // namespace ARWChangeBaseWalk
