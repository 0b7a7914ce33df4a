// The recession scan's extensometer correlation in one walk over the
// instrument's steps: the change of each step, its share of a gap and the
// step's measured and working values written as the walk goes, where the
// samplers lay the instrument's change and total series, lay the change onto
// the working steps, copy it and spread the copy. The pairs, the analysed
// changes and their accumulation follow by the samplers' own rules.

#include "analysis/regression/detail/ARWExpandWalk.h"

#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/RegressionFormula.h"
#include "analysis/regression/detail/ARWChangeBaseWalk.h"
#include "analysis/regression/detail/ARWChangeSeries.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWSteps.h"

#include "common/Values.h"
#include "instruments/timeseries/ExpandModule.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

// GCC would pair the walk's state into vector lanes, whose shuffles cost
// more than they save; other compilers take the loop as it is written.
#if defined(__GNUC__) && !defined(__clang__)
#define EXPAND_WALK_WITHOUT_PAIRED_LANES gnu::optimize("no-tree-slp-vectorize")
#else
#define EXPAND_WALK_WITHOUT_PAIRED_LANES
#endif

namespace {

using ARWRun::State;

const QString ExpandNoChangeText = QStringLiteral("この期間内に地盤伸縮計データが存在しません");

// The extensometer's readings as the walk needs them: the data term, the
// first dates from the analysis and the sampling start that have a value.
struct ExpandWalkTarget {
    int32_t Index = -1;
    double First = NoDate;
    double Last = NoDate;
    double ReferenceDate = NoDate;
    double SamplingDate = NoDate;
};

// The reference and sampling dates of the term t.First to t.Last as
// SampleTargetExpand finds them; false with its text set.
bool FindExpandWalkDates(State& s, ExpandWalkTarget& t)
{
    ARWRun::ExpandExistDate(s.Hourly, t.Index, t.First, t.Last, s.Data.DateAnaStart, t.ReferenceDate);
    if (t.ReferenceDate == NoDate) {
        s.Data.SetCorrelationErrorText(QStringLiteral("サンプリングができません"));
        return false;
    }
    ARWRun::ExpandExistDate(s.Hourly, t.Index, t.First, t.Last, s.Data.DateSamplingStart, t.SamplingDate);
    return true;
}

// The dates of the instrument at `index` with the store's data term, as
// SampleTargetExpand finds them; false with its text set.
bool FindExpandWalkTarget(State& s, int32_t index, ExpandWalkTarget& t)
{
    t = ExpandWalkTarget{};
    t.Index = index;
    ARWReadings::DataTerm(GroundExpandKind, index, t.First, t.Last);
    return FindExpandWalkDates(s, t);
}

// The same with the data term from the ends of the readings
// (ARWChangeBaseWalk::TermFromEnds), for the walk to confirm: false, with
// nothing set, where that term cannot be taken or would not reach the
// samplers' walk (a step count they refuse, no reference date), so that
// every failure and fault comes from the store's term.
bool FindExpandWalkTargetFromEnds(State& s, int32_t index, ExpandWalkTarget& t)
{
    t.Index = index;
    if (!ARWChangeBaseWalk::TermFromEnds(GroundExpandKind, index, t.First, t.Last) || t.First == NoDate ||
        t.Last == NoDate)
        return false;
    // The step count ARWChangeSeries::StepCount takes without a fault.
    const int64_t steps = ARWSteps::Distance(t.First, t.Last, s.Hourly) + 1;
    if (steps < 0 || steps > ARWSteps::MaxSteps(s.Hourly) + 1)
        return false;
    ARWRun::ExpandExistDate(s.Hourly, index, t.First, t.Last, s.Data.DateAnaStart, t.ReferenceDate);
    if (t.ReferenceDate == NoDate)
        return false;
    ARWRun::ExpandExistDate(s.Hourly, index, t.First, t.Last, s.Data.DateSamplingStart, t.SamplingDate);
    return true;
}

// What the walk found besides the arrays: the total at the reference step
// and at the last step with a value, and whether a working step has a
// measured change.
struct ExpandWalkOutcome {
    bool InOrder = false;
    // A reading passed by the cursor's search, or left after the last step,
    // dated not a number: the one date the order check cannot place.
    bool NotANumberDate = false;
    bool AnyMeasured = false;
    double AtReference = MissingValue;
    double LastTotal = MissingValue;
};

// Where the walk over the instrument's steps stands: the first and the last
// value (cumulative readings), the sum of the differences and whether one
// was seen; the last working step with a measured change (-1 before the
// first); the total at the reference step and at the last step with one.
struct ExpandWalkState {
    double FirstValue = MissingValue;
    double Previous = MissingValue;
    double Sum = 0;
    bool Seen = false;
    int64_t LastMeasured = -1;
    double AtReference = MissingValue;
    double LastTotal = MissingValue;
};

// The instrument's steps j and the working steps they land on (j - Offset
// from 0 to Slots - 1), with the working steps' measured and working
// values.
template <bool Cumulative>
struct ExpandWalkSteps {
    int64_t Offset = 0;
    int64_t Reference = 0;
    int64_t Slots = 0;
    double* Measured = nullptr;
    double* Working = nullptr;

    // Where a step lies: not known, or known to be a working step or not.
    enum Place { Anywhere, Inside, Outside };

    // Whether the walk has its first value, from which on a value is taken
    // without that test.
    static bool Started(const ExpandWalkState& w)
    {
        if constexpr (Cumulative)
            return w.FirstValue != MissingValue;
        else
            return w.Seen;
    }

    // The value v of the reading placed on step j: the change and total of
    // a cumulative reading (from the first value) or of a difference (the
    // first taken as 0) formed as the samplers form them; on a working step
    // the change as measured value and, spread over the gap before it, as
    // working value. HasStarted and Where: what the caller knows of the walk
    // and the step, which spares the tests.
    template <bool HasStarted = false, Place Where = Anywhere>
    [[gnu::always_inline]] void Take(ExpandWalkState& w, int64_t j, double v) const
    {
        double change, total;
        if constexpr (Cumulative) {
            if (!HasStarted && w.FirstValue == MissingValue)
                w.FirstValue = w.Previous = v;
            change = v - w.Previous;
            total = v - w.FirstValue;
            w.Previous = v;
        } else {
            change = HasStarted || w.Seen ? v : 0.0;
            w.Seen = true;
            w.Sum += change;
            total = w.Sum;
        }
        // A value that is the marker itself counts as none, as the samplers
        // read their series.
        if (total != MissingValue)
            w.LastTotal = total;
        if (j == Reference)
            w.AtReference = total;
        if constexpr (Where == Outside)
            return;
        const int64_t i = j - Offset;
        if (Where == Anywhere && (i < 0 || i >= Slots))
            return;
        Measured[i] = change;
        if (change == MissingValue)
            return;
        // A change after missing steps is shared by them and its own step.
        if (w.LastMeasured >= 0 && i - w.LastMeasured > 1) [[unlikely]] {
            const double share = change / double(i - w.LastMeasured);
            for (int64_t k = w.LastMeasured + 1; k <= i; ++k)
                Working[k] = share;
        } else {
            Working[i] = change;
        }
        w.LastMeasured = i;
    }
};

// The steps from j on, at most `limit`, as long as each next reading is
// dated on its step to the bit, as the date-order walk's own test takes it
// (DateOrderCursor::TakesOnDate, held for the first by the caller); the
// steps of a date from 0 on lie from day 0 on, where a day's step date is
// the day plus the time. How many, and the last one's date. Out of line and
// over copies, so that the loop keeps its state in registers.
template <bool Cumulative>
[[gnu::noinline, EXPAND_WALK_WITHOUT_PAIRED_LANES]] int64_t
TakeExpandStretch(const ExpandWalkSteps<Cumulative>& steps, ExpandWalkState& state, const ObservationPoint* next,
                  int64_t j, int64_t limit, int64_t day, double time, double& last)
{
    using Steps = ExpandWalkSteps<Cumulative>;
    const Steps to = steps;
    ExpandWalkState w = state;
    int64_t k = 0;
    // The steps up to `end` taken as HasStarted and Where say; false where
    // a reading is not dated on its step.
    const auto run = [&]<bool HasStarted, typename Steps::Place Where>(int64_t end) __attribute__((always_inline)) {
        for (; k < end; ++k) {
            const double stepDate = static_cast<double>(day + k) + time;
            if (std::bit_cast<uint64_t>(next[k].date) != std::bit_cast<uint64_t>(stepDate))
                return false;
            if constexpr (!HasStarted) {
                if (Steps::Started(w))
                    return true;
            }
            const double v = next[k].value;
            if (v != MissingValue)
                to.template Take<HasStarted, Where>(w, j + k, v);
        }
        return true;
    };
    // Up to the first value, each step as it comes; then the steps before
    // the working steps, the working steps and those after them.
    const int64_t inside = std::clamp<int64_t>(to.Offset - j, 0, limit);
    const int64_t after = std::clamp<int64_t>(to.Offset + to.Slots - j, inside, limit);
    if (run.template operator()<false, Steps::Anywhere>(limit) && k < limit)
        (void)(run.template operator()<true, Steps::Outside>(std::max(k, inside)) &&
               run.template operator()<true, Steps::Inside>(std::max(k, after)) &&
               run.template operator()<true, Steps::Outside>(limit));
    if (k > 0)
        last = static_cast<double>(day + k - 1) + time;
    state = w;
    return k;
}

// Whether a date of the readings [from, to) is not a number.
bool AnyNotANumberDate(const ObservationPoint* from, const ObservationPoint* to)
{
    bool seen = false;
    for (; from < to; ++from)
        seen = seen || std::isnan(from->date);
    return seen;
}

// Each of the instrument's steps in turn, its reading placed by the
// samplers' date-order walk and taken (ExpandWalkSteps::Take); the working
// steps without a change stay missing. Daily steps: the clock counts whole
// days.
template <bool Cumulative>
ExpandWalkOutcome WalkExpandSteps(const ObservationPoint* points, const ARWReadings::ReadingSearch& search,
                                  size_t held, double first, int64_t steps, const ExpandWalkSteps<Cumulative>& to)
{
    ARWReadings::DateOrderCursor<ObservationPoint> cursor(search.Match, points, search.Count);
    ARWSteps::StepClock clock(first, false);
    ExpandWalkState w;
    bool notANumber = false;
    int64_t j = 0;
    while (j < steps) {
        const double date = clock.Date();
        if (cursor.TakesOnDate(date)) {
            double last = date;
            const int64_t limit = std::min<int64_t>(steps - j, cursor.Left());
            const int64_t k = TakeExpandStretch(to, w, cursor.NextReading(), j, limit, clock.Day, clock.Times[0], last);
            if (k > 0) {
                cursor.Took(int32_t(k), last);
                j += k;
                clock.Day += k;
                clock.StartDay();
                continue;
            }
        }
        const ObservationPoint* before = cursor.NextReading();
        const int32_t p = cursor.Next(date);
        if (!cursor.Failed())
            notANumber = notANumber || AnyNotANumberDate(before, cursor.NextReading());
        if (p >= 0 && size_t(p) < held && points[p].value != MissingValue)
            to.Take(w, j, points[p].value);
        ++j;
        clock.Next();
    }
    if (!cursor.Failed())
        notANumber = notANumber || AnyNotANumberDate(cursor.NextReading(), points + search.Count);
    ExpandWalkOutcome out;
    out.InOrder = cursor.Finish();
    out.NotANumberDate = notANumber;
    out.AnyMeasured = w.LastMeasured >= 0;
    out.AtReference = w.AtReference;
    out.LastTotal = w.LastTotal;
    return out;
}

// The pairs of the steps as ARWRun::PairAndFit takes them for the
// correlation (a change of 0 never against the movement), the daily steps'
// dates ascending: the sampling period and the steps after `after` turned
// into one run of steps [first, last) that can pair, every step taken in
// order by the samplers' step pair.
template <bool Exponential, bool Rising>
[[gnu::noinline]] ARWRun::Sums PairExpandSteps(size_t steps, size_t first, size_t last, bool measuredOnly,
                                               int16_t rule, const double* base, const double* measured,
                                               const double* working, double* sampledX, double* sampledY)
{
    ARWRun::Sums sums;
    const auto take = [&](size_t at, bool pairs) __attribute__((always_inline)) {
        ARWRun::TakeStepPair<Exponential, false, Rising>(pairs, base[at], working[at], rule, sampledX[at],
                                                        sampledY[at], sums);
    };
    for (size_t at = 0; at < first; ++at)
        take(at, false);
    if (measuredOnly)
        for (size_t at = first; at < last; ++at)
            take(at, !ARWRun::IsMissing(measured[at]));
    else
        for (size_t at = first; at < last; ++at)
            take(at, true);
    for (size_t at = last; at < steps; ++at)
        take(at, false);
    return sums;
}

bool PairAndFitExpand(State& s, int16_t rule, double after, int sign)
{
    ARWRunContext& run = s.Run;
    const size_t steps = s.Slots();
    for (auto* series : {&run.ARWSampledX, &run.ARWSampledY})
        series->resize(steps);
    const double* dates = run.ARWDates.data();
    ARWSteps::StepRange pairing = ARWSteps::StepsWithin(dates, steps, s.Data.DateSamplingStart, s.Data.DateSamplingEnd);
    if (after != NoDate)
        pairing.First = std::max(pairing.First, size_t(std::upper_bound(dates, dates + steps, after) - dates));
    pairing.Last = std::max(pairing.First, pairing.Last);
    const bool measuredOnly = s.Data.AnalyzeSamplingTarget != 1;
    const auto pair = [&](auto exponential, auto rising) {
        return PairExpandSteps<decltype(exponential)::value, decltype(rising)::value>(
            steps, pairing.First, pairing.Last, measuredOnly, rule, run.ARWBaseValues.data(),
            run.ARWMeasuredValues.data(), run.ARWTargetValues.data(), run.ARWSampledX.data(),
            run.ARWSampledY.data());
    };
    const bool exponential = s.Data.FormulaChoice == 1;
    const ARWRun::Sums sums =
        exponential ? (sign > 0 ? pair(std::true_type{}, std::true_type{}) : pair(std::true_type{}, std::false_type{}))
                    : (sign > 0 ? pair(std::false_type{}, std::true_type{})
                                : pair(std::false_type{}, std::false_type{}));
    return ARWRun::FitSums(s, sums);
}

// What became of the walk: the call made or failed with the samplers' text;
// the readings out of date order, or (with a term from the ends of the
// readings) a term the walk did not confirm, with nothing of the run
// written.
enum class ExpandWalkResult { Made, Failed, HandedBack, TermNotConfirmed };

// The walk and what follows it. `termFromEnds`: t's data term is to be
// confirmed by the walk (every reading in date order, none dated not a
// number), which makes it the store's.
ExpandWalkResult WalkExpandTarget(State& s, const ExpandWalkTarget& t, bool termFromEnds)
{
    using Result = ExpandWalkResult;
    ARWRunContext& run = s.Run;
    CDataARW& data = s.Data;
    const int64_t steps = ARWChangeSeries::StepCount(t.First, t.Last, s.Hourly);
    const ExpandGaugeRecord& gauge = ExpandGauges[size_t(t.Index)];
    const ARWReadings::ReadingSearch search = ARWReadings::SearchOf(GroundExpandKind, t.Index);
    const size_t stepSlots = s.Slots();
    // Every step missing until the walk places its change.
    run.ARWMeasuredValues.assign(stepSlots, MissingValue);
    run.ARWTargetValues.assign(stepSlots, MissingValue);
    const int64_t offset = ARWSteps::Distance(t.First, s.W0, s.Hourly);
    const int64_t reference = ARWSteps::Distance(t.First, t.ReferenceDate, s.Hourly);
    const auto walk = [&](auto cumulative) {
        const ExpandWalkSteps<decltype(cumulative)::value> to{offset, reference, int64_t(stepSlots),
                                                              run.ARWMeasuredValues.data(),
                                                              run.ARWTargetValues.data()};
        return WalkExpandSteps(gauge.Points.data(), search, gauge.Points.size(), t.First, steps, to);
    };
    const ExpandWalkOutcome outcome =
        gauge.Header.ValueMode != 0 ? walk(std::true_type{}) : walk(std::false_type{});
    const bool unconfirmed = termFromEnds && (!outcome.InOrder || outcome.NotANumberDate);
    if (unconfirmed || !outcome.InOrder || !outcome.AnyMeasured) {
        // None leaves a target array behind: the call's context was emptied.
        run.ARWMeasuredValues.clear();
        run.ARWTargetValues.clear();
        if (unconfirmed)
            return Result::TermNotConfirmed;
        if (!outcome.InOrder)
            return Result::HandedBack;
        data.SetCorrelationErrorText(ExpandNoChangeText);
        return Result::Failed;
    }
    ARWRun::StartTargetArrays(s);
    run.ARWAccumulatedValues.assign(stepSlots, MissingValue);

    // The direction from the reference step to the last step with a total.
    const int sign = outcome.AtReference == MissingValue || outcome.LastTotal == MissingValue ||
                             outcome.LastTotal - outcome.AtReference >= 0
                         ? 1
                         : -1;
    data.FinalActionSgn = int16_t(sign);
    const int16_t rule = data.ExpandSampling;
    if (!PairAndFitExpand(s, rule, t.SamplingDate, sign))
        return Result::Failed;

    // Every day paired with its base value, only those of the analysis
    // period analysed: the base values of the others left out, and the
    // analysed change of each from the reference step on.
    const bool exponential = data.FormulaChoice == 1;
    const double slope = exponential ? data.corExpB : data.CorB;
    const double intercept = exponential ? data.corExpA : data.CorA;
    const double analysisStart = data.DateAnaStart, analysisEnd = data.DateAnaEnd;
    const int64_t referenceStep = ARWSteps::Distance(s.W0, t.ReferenceDate, s.Hourly);
    const double* dates = run.ARWDates.data();
    double* base = run.ARWBaseValues.data();
    double* target = run.ARWTargetValues.data();
    double* analysed = run.ARWAnalysedValues.data();
    const bool followsSign = rule == 0 || rule == 1;
    // The daily steps' dates ascend: the analysis period is a run of steps,
    // outside which no base value is left, so that only the reference step
    // can be analysed there.
    const ARWSteps::StepRange period = ARWSteps::StepsWithin(dates, stepSlots, analysisStart, analysisEnd);
    std::fill(base, base + period.First, MissingValue);
    std::fill(base + period.Last, base + stepSlots, MissingValue);
    if (referenceStep >= 0 && referenceStep < int64_t(stepSlots) &&
        (size_t(referenceStep) < period.First || size_t(referenceStep) >= period.Last)) {
        analysed[referenceStep] = 0;
        target[referenceStep] = 0;
    }
    // The accumulation by days (AnalyzeDraw 0) in the same pass, as
    // AccumulateAnalyzeValuesByDays sums the period's analysed changes of
    // measured steps: the steps before the loop's first have none analysed.
    const bool byDays = data.AnalyzeDraw == 0;
    const double* measured = run.ARWMeasuredValues.data();
    double* accumulated = run.ARWAccumulatedValues.data();
    bool started = false;
    double sum = 0, previousDate = 0;
    const auto accumulate = [&](size_t at) __attribute__((always_inline)) {
        if (!byDays || analysed[at] == MissingValue || measured[at] == MissingValue)
            return;
        // A change measured after days without readings stands for each of them.
        sum = started ? sum + analysed[at] * (dates[at] - previousDate) : analysed[at];
        started = true;
        previousDate = dates[at];
        accumulated[at] = sum;
    };
    for (size_t at = referenceStep > 0 ? std::max(period.First, size_t(referenceStep)) : period.First;
         at < period.Last; ++at) {
        if (int64_t(at) == referenceStep) {
            analysed[at] = 0;
            target[at] = 0;
            accumulate(at);
            continue;
        }
        const double x = base[at];
        if (x == MissingValue)
            continue;
        double value = ARWRun::Checked(RegressionFormula::FittedValue(exponential, slope, intercept, sign, x));
        // Under the rules that exclude or turn a change against the movement,
        // the analysed change follows the sign the step was measured with.
        const double y = target[at];
        if (followsSign && y != MissingValue && (sign > 0 ? y < 0 : y > 0))
            value = -value;
        analysed[at] = value;
        accumulate(at);
    }
    // The other accumulations are the module's own.
    if (!byDays)
        ARWcalcModule::AccumulateAnalyzeValuesByDays(data, run);
    return Result::Made;
}

} // namespace

namespace ARWRun {

bool SampleCorrelationExpand(State& s)
{
    if (s.Hourly || s.Run.ARWBaseValues.size() != s.Slots())
        return SampleTargetExpand(s);
    int32_t index = -1;
    if (!FindInstrument(s, GroundExpandKind, s.Data.AnalyzeSampling, index))
        return false;
    ExpandWalkResult result = ExpandWalkResult::TermNotConfirmed;
    ExpandWalkTarget t;
    if (FindExpandWalkTargetFromEnds(s, index, t))
        result = WalkExpandTarget(s, t, true);
    if (result == ExpandWalkResult::TermNotConfirmed) {
        if (!FindExpandWalkTarget(s, index, t))
            return false;
        result = WalkExpandTarget(s, t, false);
    }
    return result == ExpandWalkResult::HandedBack ? SampleTargetExpand(s) : result == ExpandWalkResult::Made;
}

bool SampleCorrelationExpandBySamplers(State& s)
{
    return SampleTargetExpand(s);
}

} // namespace ARWRun
