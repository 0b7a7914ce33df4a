#pragma once

#include "analysis/regression/ARWRunContext.h"
#include "analysis/regression/CDataARW.h"
#include "analysis/regression/RegressionFormula.h"

#include "common/Values.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

// What the samplers of one run share: the object, its context and the
// working steps 0 to N from W0 to W1.
namespace ARWRun {

// A run-time fault inside a run (an exponential or logarithm out of range):
// the run stops as a whole and reports it once.
class CalcFault : public std::runtime_error {
public:
    CalcFault() : std::runtime_error("regression calculation fault") {}
};

struct State {
    State(CDataARW& data, ARWRunContext& run) : Data(data), Run(run) {}

    CDataARW& Data;
    ARWRunContext& Run;
    bool Hourly = false;
    // The effective-rain correlation of the recession scan: the water level
    // as stored with a level of 0 under the negative-value rule and the
    // direction left alone; extensometer base values kept inside the analysis
    // period only and the analysed changes accumulated by days.
    bool RainCorrelation = false;
    double W0 = 0;
    double W1 = 0;
    int64_t N = 0;
    // The base instrument's data term, as its sampler found it.
    double BaseStart = 0;
    double BaseEnd = 0;

    // The date of each working step, laid once per run.
    std::vector<double> Dates;

    double StepDate(int64_t i) const { return Dates[size_t(i)]; }
    const std::vector<double>& StepDates() const { return Dates; }
    size_t Slots() const { return size_t(N + 1); }
};

// The throw kept out of the loops that check their values.
[[noreturn, gnu::noinline, gnu::cold]] inline void StopWithCalcFault()
{
    throw CalcFault();
}

// A finite value, or the run stops with a calculation fault.
inline double Checked(double value)
{
    if (!std::isfinite(value))
        StopWithCalcFault();
    return value;
}

// W0, W1, N and the step dates from the object's periods; false with
// "期間設定が正しくありません" for a period off the calendar, more steps than a
// run lays, or (`rainBase`, daily) a window of days outside a step count.
// Without `layDates` the dates are left for the caller to lay (their room
// made): the fused walk lays them as it goes.
bool LayWorkingSteps(State& state, bool rainBase, bool layDates = true);
// The step dates of the working steps laid into the state's dates.
void LayStepDates(State& state);

// Every array of the context emptied; the room they held is kept, so that a
// run repeated on the same context lays its arrays without allocating.
void EmptyContext(ARWRunContext& run);

// Runs a calculation on an emptied context with the coefficients cleared; a
// run-time fault inside it ends it false with the calculation text. Without
// `emptyFirst` the calculation itself empties the context before writing
// into it (or overwrites every slot it keeps).
bool Guarded(CDataARW& data, ARWRunContext& run, const std::function<bool()>& calculation,
             bool emptyFirst = true);

// SetBaseTarget by the samplers alone, the fused walk left out: what the
// walk must match.
bool RunBySamplers(CDataARW& data, ARWRunContext& run);

// The instrument of the kind and name with readings; false with the failure
// text of the object set.
bool FindInstrument(State& state, int16_t kind, const QString& name, int32_t& index);

// The target's arrays besides the measured and the working series, which
// the target sampler fills itself: the step dates (moved out of the state,
// whose dates are empty afterwards), analysed values missing.
void StartTargetArrays(State& state);

// The first reading dates from `from` on of the tiltmeter (extensometer) at
// `index` whose data term the caller has found already, as GetTiltExistDate
// (GetExpandExistDate) gives them: the term is not looked up again.
void TiltExistDates(bool hourly, int32_t index, double first, double last, double from, double& DateNS,
                    double& DateEW, double& DateCombi);
void ExpandExistDate(bool hourly, int32_t index, double first, double last, double from, double& dateval);

// The base sampler of the kind; false with the failure text set.
bool SampleBase(State& state);
// The effective rainfall of the rain gauge at `index` as the base.
bool SampleRainBase(State& state, int32_t index);
// The target sampler of the kind; false with the failure text set (empty for
// a kind that cannot be a target).
bool SampleTarget(State& state);
// The water level, anchor load, flow, other series, snow or temperature
// target of the kind, and the tiltmeter and extensometer targets.
bool SampleSingleValue(State& state, int16_t kind);
bool SampleTargetTilt(State& state);
bool SampleTargetExpand(State& state);

// Pairs, moments, zero-variance test and fit over the working series, each
// value taken through the negative-value rule and, for the exponential
// formula, the logarithm on the way (RuleAndLog). `measured` limits method 0
// to the measured steps, `after` (unless NoDate) keeps the steps strictly
// after it, `sign` is the direction the rule works against and signs the
// sampled y of the exponential formula; `kind` the target's kind
// (ZeroAgainst). False with "サンプリングできるデータがありません".
bool PairAndFit(State& state, int16_t kind, const std::vector<double>& measured, const std::vector<double>& working,
                int16_t rule, double after, int sign);

// Whether the negative-value rule takes a target value of 0 as against the
// movement: only the recession scan's water level, whose rule covers every
// level not above 0; a change of 0 never runs against a movement.
inline bool ZeroAgainst(const State& state, int16_t kind)
{
    return state.RainCorrelation && kind == WaterLevelKind;
}

// The sums of a run's pairs: x, y, x², y², xy, and how many pairs.
struct Sums {
    double X = 0, Y = 0, XX = 0, YY = 0, XY = 0;
    int32_t Count = 0;

    void Add(double x, double y)
    {
        X += x;
        Y += y;
        XX += x * x;
        YY += y * y;
        XY += x * y;
        ++Count;
    }
};

// The moments, zero-variance test and fit from the sums of the pairs
// (PairAndFit's last part); false with "サンプリングできるデータがありません".
bool FitSums(State& state, const Sums& sums);

// The analysed values of a single-value target from the fitted formula over
// the analysis period (every slot written, missing elsewhere), and the
// direction set to rising.
void AnalyseSingleValues(State& state);

// The commonest runs, a single-value base without delay or an effective-rain
// base against a single-value target (and the recession scan's correlation
// of a water level), the readings in date order without gaps: both
// instruments placed on the steps in one pass over the steps, pairing and
// summing on the way. True when it made the whole run, its step dates laid
// on the way; false leaves the run to the samplers above, the step dates to
// be laid anew and the object's results and text to be cleared (what it
// wrote into the other arrays they empty or overwrite).
bool RunFusedSingleValues(State& state, int32_t baseIndex);
// Whether that walk may take the straight line's stretches (and count the
// gaps after them) four steps at a time where the machine has the lanes (as
// it does unless told otherwise): off, every step goes one at a time, to the
// same bits.
void AllowFourLaneStretches(bool allowed);
// Whether the walks may go four steps at a time now: the machine has the
// lanes and they are allowed. The base walk of a tiltmeter or extensometer
// follows the same choice.
bool StretchesFourAtATime();

// A working value after the negative-value rule relative to the direction
// `sign` and, for the exponential formula, the logarithm; MissingValue when
// the rule or the logarithm leaves none. With `zeroAgainst` a value of 0
// is treated as running against the direction too.
inline double RuleAndLog(double v, int16_t rule, int sign, bool exponential, bool zeroAgainst = false)
{
    if (v == MissingValue)
        return v;
    const bool against = (sign > 0 ? v < 0 : v > 0) || (zeroAgainst && v == 0);
    if (against) {
        if (rule == 0 || (rule == 2 && exponential))
            v = MissingValue;
        else if (rule == 1)
            v = std::fabs(v) * sign;
    }
    if (exponential && v != MissingValue)
        v = v == 0 ? MissingValue : Checked(std::log(sign * v));
    return v;
}

// v == MissingValue, told by the bits: the marker is neither 0 nor a NaN,
// so its bits are its only form, and an integer test spares the walks' loops
// the unordered case of a floating one.
inline bool IsMissing(double v)
{
    return std::bit_cast<uint64_t>(v) == std::bit_cast<uint64_t>(MissingValue);
}

// A working value through the negative-value rule and the logarithm as
// RuleAndLog takes it; on the straight line a value on the side of the
// movement passes as it is, which spares the walks' loops the rule.
[[gnu::always_inline]] inline double RuledValue(double v, int16_t rule, int sign, bool exponential,
                                                bool zeroAgainst = false)
{
    // The missing marker lies below 0, on the falling side only.
    const bool withMovement =
        sign > 0 ? (zeroAgainst ? v > 0 : v >= 0) : !IsMissing(v) && (zeroAgainst ? v < 0 : v <= 0);
    if (!exponential && withMovement)
        return v;
    return RuleAndLog(v, rule, sign, exponential, zeroAgainst);
}

// One step's pair as the walks take it from x and the ruled y: none outside
// the sampling period (`inside` false) or without x or y (the sampled values
// then missing); otherwise sampled, y back on the target's scale (signed by
// the direction `sign`) for the exponential formula, and summed. Always
// inline: a call out of a walk's loop would keep its sums in memory.
[[gnu::always_inline]] inline void TakePair(bool inside, double x, double y, bool exponential, int sign,
                                            double& sampledX, double& sampledY, Sums& sums)
{
    if (!inside || IsMissing(x) || IsMissing(y)) {
        sampledX = MissingValue;
        sampledY = MissingValue;
        return;
    }
    sampledX = x;
    sampledY = exponential ? Checked(sign * std::exp(y)) : y;
    sums.Add(x, y);
}

// A step's pair as the samplers take it: `pairs` whether the step can pair
// (ARWRun::TakePair's `inside`), y the working value through the rule and,
// for the exponential formula, the logarithm. Every step's value goes through
// the exponential formula's rule and logarithm, paired or not: one out of
// range anywhere stops the run. On the straight line the rule cannot fail,
// so only the steps that can pair take it. The formula's choice, the zero
// rule and the direction known at compile time spare the loops their tests.
template <bool Exponential, bool ZeroAgainst, bool Rising>
[[gnu::always_inline]] inline void TakeStepPair(bool pairs, double x, double working, int16_t rule,
                                                double& sampledX, double& sampledY, Sums& sums)
{
    constexpr int sign = Rising ? 1 : -1;
    const double y =
        Exponential || pairs ? RuledValue(working, rule, sign, Exponential, ZeroAgainst) : MissingValue;
    TakePair(pairs, x, y, Exponential, sign, sampledX, sampledY, sums);
}

} // namespace ARWRun
