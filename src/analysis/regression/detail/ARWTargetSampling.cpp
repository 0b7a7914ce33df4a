// The target samplers of a regression run with one value per reading, and
// the pairing, fit and rules that every target sampler shares.

#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/RegressionFormula.h"
#include "analysis/regression/detail/ARWChangeSeries.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWRun.h"

#include "common/Values.h"

#include <cfloat>
#include <cstddef>
#include <cmath>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define FITTED_LINE_WIDE_LANES 1
#endif

namespace {

using ARWRun::State;

const QString NoPairText = QStringLiteral("サンプリングできるデータがありません");

// A variance no larger than what rounding the two means can leave behind
// counts as none: y = 0.1 on three days leaves -1.7E-18, not 0.
bool NoSpread(double mean, double meanOfSquares, int32_t count)
{
    const double variance = meanOfSquares - mean * mean;
    return mean * mean == meanOfSquares || variance <= 4.0 * double(count) * DBL_EPSILON * meanOfSquares;
}

// Which steps pair and with what y: the sampling period, the base value,
// method 0's measured steps, the steps after `after`, and the working value
// through the negative-value rule relative to `sign` and, for the
// exponential formula, the logarithm.
class Pairing {
public:
    Pairing(const State& s, int16_t kind, int16_t rule, double after, int sign)
        : samplingStart_(s.Data.DateSamplingStart), samplingEnd_(s.Data.DateSamplingEnd), after_(after),
          anyAfter_(after != NoDate), measuredOnly_(s.Data.AnalyzeSamplingTarget != 1),
          exponential_(s.Data.FormulaChoice == 1), zeroAgainst_(ARWRun::ZeroAgainst(s, kind)), rule_(rule),
          sign_(sign)
    {
    }

    // The step's pair (ARWRun::TakePair) from the base value x and the
    // working and measured values. Every step's value goes through the
    // exponential formula's rule and logarithm, paired or not: one out of
    // range anywhere stops the run. On the straight line the rule cannot
    // fail, so only the steps that can pair take it.
    // Exponential, ZeroAgainst and Rising are the formula's choice, the zero
    // rule and the direction (Exponential(), ZeroAgainst(), Rising()) known
    // at compile time, which spares the loops their tests.
    template <bool Exponential, bool ZeroAgainst, bool Rising>
    [[gnu::always_inline]] void Take(double date, double x, double working, double measured, double& sampledX,
                                     double& sampledY, ARWRun::Sums& sums) const
    {
        ARWRun::TakeStepPair<Exponential, ZeroAgainst, Rising>(Pairs(date, measured), x, working, rule_, sampledX,
                                                               sampledY, sums);
    }

    bool Exponential() const { return exponential_; }
    bool ZeroAgainst() const { return zeroAgainst_; }
    bool Rising() const { return sign_ > 0; }

private:
    bool Pairs(double date, double measured) const
    {
        // A missing x is TakePair's to test.
        return !(date < samplingStart_ || date > samplingEnd_ || (measuredOnly_ && ARWRun::IsMissing(measured)) ||
                 (anyAfter_ && date <= after_));
    }

    double samplingStart_, samplingEnd_, after_;
    bool anyAfter_, measuredOnly_, exponential_, zeroAgainst_;
    int16_t rule_;
    int sign_;
};

// The sampled arrays at the length of the steps, for PairSteps to write
// every slot: left as they are at that length (a call on the same context),
// else filled rather than resized, as a zero-fill of an emptied context's
// arrays costs more than the marker's.
void LaySampledArrays(ARWRunContext& run, size_t steps)
{
    for (auto* series : {&run.ARWSampledX, &run.ARWSampledY})
        if (series->size() != steps)
            series->assign(steps, MissingValue);
}

// Every step's pair from the base values and the target's measured and
// working values, summed. Out of line and over arrays already laid: here the
// sums stay in registers, which a loop that also matches readings keeps in
// memory.
template <bool Exponential, bool ZeroAgainst, bool Rising>
[[gnu::noinline]] ARWRun::Sums PairStepsAs(const Pairing& pairing, size_t steps, const double* dates,
                                           const double* base, const double* measured, const double* working,
                                           double* sampledX, double* sampledY)
{
    ARWRun::Sums pairs;
    for (size_t at = 0; at < steps; ++at)
        pairing.Take<Exponential, ZeroAgainst, Rising>(dates[at], base[at], working[at], measured[at], sampledX[at],
                                                       sampledY[at], pairs);
    return pairs;
}

ARWRun::Sums PairSteps(const Pairing& pairing, size_t steps, const double* dates, const double* base,
                       const double* measured, const double* working, double* sampledX, double* sampledY)
{
    // Each choice turned into a constant for the loop.
    const auto choose = [](bool choice, auto&& then) {
        return choice ? then(std::true_type{}) : then(std::false_type{});
    };
    return choose(pairing.Exponential(), [&](auto exponential) {
        return choose(pairing.ZeroAgainst(), [&](auto zeroAgainst) {
            return choose(pairing.Rising(), [&](auto rising) {
                return PairStepsAs<exponential, zeroAgainst, rising>(pairing, steps, dates, base, measured, working,
                                                                      sampledX, sampledY);
            });
        });
    });
}

// The single-value target from one walk over its readings in date order:
// the measured and working values, then the sampled pairs and their sums. False (arrays left to be written anew) when
// the readings are out of order, when every-step sampling would fill a gap
// or finds no value, or on a calculation fault: the samplers' steps decide.
bool WalkSingleValue(State& s, int16_t kind, int32_t index, ARWRun::Sums& sums)
{
    ARWReadings::SingleValueReadings readings;
    if (!ARWReadings::SingleValues(kind, index, readings))
        return false;
    // The recession scan's correlation takes the water level as stored.
    if (s.RainCorrelation && kind == WaterLevelKind)
        readings.Adjust = ARWReadings::SingleValueReadings::None;
    ARWRunContext& run = s.Run;
    const size_t steps = s.Slots();
    run.ARWMeasuredValues.resize(steps);
    run.ARWTargetValues.resize(steps);
    LaySampledArrays(run, steps);
    double* measured = run.ARWMeasuredValues.data();
    double* working = run.ARWTargetValues.data();
    double* sampledX = run.ARWSampledX.data();
    double* sampledY = run.ARWSampledY.data();
    const double* base = run.ARWBaseValues.data();
    const double* dates = s.Dates.data();
    // A copy the stores into the arrays cannot be taken to change.
    const ARWReadings::SingleValueReadings target = readings;
    ARWReadings::Presence present;
    // The reading's adjustment known at compile time: no test of it a step.
    const auto walk = [&]<ARWReadings::SingleValueReadings::AdjustKind A>() {
        const auto take = [&](size_t at, int32_t c) __attribute__((always_inline)) {
            const double m =
                c < 0 ? MissingValue : ARWReadings::SingleValueReadings::Adjusted<A>(target.Points[c].value, target.By);
            measured[at] = m;
            working[at] = m;
            if (m != MissingValue)
                present.Add(int64_t(at));
        };
        return ARWReadings::WalkInDateOrder(target.Match, target.Points, target.Count, s.Dates, take);
    };
    using Adjust = ARWReadings::SingleValueReadings;
    const bool walked = target.Adjust == Adjust::AddOffset ? walk.operator()<Adjust::AddOffset>()
                        : target.Adjust == Adjust::Scale   ? walk.operator()<Adjust::Scale>()
                                                           : walk.operator()<Adjust::None>();
    if (!walked)
        return false;
    if (s.Data.AnalyzeSamplingTarget == 1 && !(present.Any() && present.Gapless()))
        return false;
    try {
        const Pairing pairing(s, kind, s.Data.RuleOfKind(kind), NoDate, 1);
        sums = PairSteps(pairing, steps, dates, base, measured, working, sampledX, sampledY);
    } catch (const ARWRun::CalcFault&) {
        return false;
    }
    return true;
}

#if defined(FITTED_LINE_WIDE_LANES)
// LayFittedLine's lanes four steps at a time, on a machine that has them:
// the same operations and comparisons in wider registers (no fused
// multiply-add, which the target does not include, so the product is
// rounded before the intercept is added). How many steps it laid, a whole
// number of fours; `offScale` set when one of them is off the scale.
[[gnu::target("avx2")]] size_t LayFittedLineFourAtATime(const double* base, const double* dates, double* analysed,
                                                       size_t steps, double slope, double intercept, double from,
                                                       double to, bool& offScale)
{
    const __m256d missing = _mm256_set1_pd(MissingValue), times = _mm256_set1_pd(slope);
    const __m256d plus = _mm256_set1_pd(intercept), first = _mm256_set1_pd(from), last = _mm256_set1_pd(to);
    const __m256d largest = _mm256_set1_pd(DBL_MAX), signBit = _mm256_set1_pd(-0.0);
    __m256d off = _mm256_setzero_pd();
    size_t at = 0;
    for (; at + 4 <= steps; at += 4) {
        const __m256d x = _mm256_loadu_pd(base + at), date = _mm256_loadu_pd(dates + at);
        const __m256d v = _mm256_add_pd(_mm256_mul_pd(times, x), plus);
        const __m256d taken =
            _mm256_and_pd(_mm256_cmp_pd(x, missing, _CMP_NEQ_UQ),
                          _mm256_and_pd(_mm256_cmp_pd(date, first, _CMP_NLT_UQ), _mm256_cmp_pd(date, last, _CMP_NGT_UQ)));
        _mm256_storeu_pd(analysed + at, _mm256_blendv_pd(missing, v, taken));
        off = _mm256_or_pd(off, _mm256_and_pd(taken, _mm256_cmp_pd(_mm256_andnot_pd(signBit, v), largest, _CMP_NLE_UQ)));
    }
    offScale = offScale || _mm256_movemask_pd(off) != 0;
    return at;
}

bool HasFourLanes()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// The straight line's analysed values of the steps [0, steps) as
// AnalyseSingleValues lays them (MissingValue without x or outside the
// analysis period, each step's own date tested); true when one is off the
// scale. Four or two steps at a time where the machine has the lanes: the
// same formula (the product of slope and x, then the intercept, as
// RegressionFormula::FittedValue takes it) and the same tests, each
// comparison taken as its negation is (unordered counts as not less).
bool LayFittedLine(const double* base, const double* dates, double* analysed, size_t steps, double slope,
                   double intercept, double from, double to)
{
    size_t at = 0;
    bool offScale = false;
#if defined(FITTED_LINE_WIDE_LANES)
    if (HasFourLanes())
        at = LayFittedLineFourAtATime(base, dates, analysed, steps, slope, intercept, from, to, offScale);
#endif
#if defined(__SSE2__)
    const __m128d missing = _mm_set1_pd(MissingValue), times = _mm_set1_pd(slope), plus = _mm_set1_pd(intercept);
    const __m128d first = _mm_set1_pd(from), last = _mm_set1_pd(to), largest = _mm_set1_pd(DBL_MAX);
    const __m128d signBit = _mm_set1_pd(-0.0);
    __m128d off = _mm_setzero_pd();
    for (; at + 2 <= steps; at += 2) {
        const __m128d x = _mm_loadu_pd(base + at), date = _mm_loadu_pd(dates + at);
        const __m128d v = _mm_add_pd(_mm_mul_pd(times, x), plus);
        const __m128d taken = _mm_and_pd(_mm_cmpneq_pd(x, missing),
                                         _mm_and_pd(_mm_cmpnlt_pd(date, first), _mm_cmpngt_pd(date, last)));
        _mm_storeu_pd(analysed + at, _mm_or_pd(_mm_and_pd(taken, v), _mm_andnot_pd(taken, missing)));
        off = _mm_or_pd(off, _mm_and_pd(taken, _mm_cmpnle_pd(_mm_andnot_pd(signBit, v), largest)));
    }
    offScale = offScale || _mm_movemask_pd(off) != 0;
#endif
    for (; at < steps; ++at) {
        const double x = base[at];
        const double date = dates[at];
        const double v = RegressionFormula::FittedValue(false, slope, intercept, 1, x);
        const bool taken = !(x == MissingValue || date < from || date > to);
        analysed[at] = taken ? v : MissingValue;
        offScale = offScale || (taken && !std::isfinite(v));
    }
    return offScale;
}

} // namespace

namespace ARWRun {

bool SampleSingleValue(State& s, int16_t kind)
{
    int32_t index = -1;
    if (!ARWRun::FindInstrument(s, kind, s.Data.AnalyzeSampling, index))
        return false;
    if (Sums sums; s.Run.ARWBaseValues.size() == s.Slots() && WalkSingleValue(s, kind, index, sums)) {
        ARWRun::StartTargetArrays(s);
        if (!FitSums(s, sums))
            return false;
        ARWRun::AnalyseSingleValues(s);
        return true;
    }
    ARWRunContext& run = s.Run;
    std::vector<double>& measured = run.ARWMeasuredValues;
    ARWReadings::ValuesAt(kind, index, s.StepDates(), measured, !s.RainCorrelation);
    if (s.Data.AnalyzeSamplingTarget == 1 && ARWChangeSeries::LastPresent(measured) == MissingValue) {
        // Nor working values a walk over the readings may have begun.
        measured.clear();
        run.ARWTargetValues.clear();
        s.Data.SetCorrelationErrorText(kind == WaterLevelKind
                                           ? QStringLiteral("この期間内に孔内水位データが存在しません")
                                           : QStringLiteral("この期間内にデータが存在しません"));
        return false;
    }
    std::vector<double>& working = run.ARWTargetValues;
    working = measured;
    if (s.Data.AnalyzeSamplingTarget == 1)
        ARWChangeSeries::FillGaps(working, kind == SnowDepthKind || kind == SnowMeltKind);
    ARWRun::StartTargetArrays(s);

    if (!ARWRun::PairAndFit(s, kind, measured, working, s.Data.RuleOfKind(kind), NoDate, 1))
        return false;
    ARWRun::AnalyseSingleValues(s);
    return true;
}

void AnalyseSingleValues(State& s)
{
    ARWRunContext& run = s.Run;
    const bool exponential = s.Data.FormulaChoice == 1;
    const double slope = exponential ? s.Data.corExpB : s.Data.CorB;
    const double intercept = exponential ? s.Data.corExpA : s.Data.CorA;
    const double analysisStart = s.Data.DateAnaStart;
    const double analysisEnd = s.Data.DateAnaEnd;
    const size_t steps = s.Slots();
    run.ARWAnalysedValues.resize(steps);
    const double* base = run.ARWBaseValues.data();
    const double* dates = run.ARWDates.data();
    double* analysed = run.ARWAnalysedValues.data();
    // Every slot written, the steps without x or outside the analysis period
    // missing; each step's own date tested, as hourly steps before day 0 do
    // not ascend.
    if (exponential) {
        for (size_t at = 0; at < steps; ++at) {
            const double x = base[at];
            const double date = dates[at];
            const bool taken = !(x == MissingValue || date < analysisStart || date > analysisEnd);
            analysed[at] = taken ? Checked(RegressionFormula::FittedValue(true, slope, intercept, 1, x)) : MissingValue;
        }
    } else if (LayFittedLine(base, dates, analysed, steps, slope, intercept, analysisStart, analysisEnd)) {
        // A value off the scale ends the run as a whole, wherever it lies.
        StopWithCalcFault();
    }
    // The correlation of the recession scan keeps the direction it holds.
    if (!s.RainCorrelation)
        s.Data.FinalActionSgn = 1;
}

bool PairAndFit(State& s, int16_t kind, const std::vector<double>& measured, const std::vector<double>& working,
                int16_t rule, double after, int sign)
{
    ARWRunContext& run = s.Run;
    LaySampledArrays(run, s.Slots());
    // The arrays held in locals: the stores into the sampled arrays cannot
    // then be taken to change them on every step.
    const double* dates = run.ARWDates.data();
    const double* base = run.ARWBaseValues.data();
    const double* target = working.data();
    const double* measuredAt = measured.data();
    double* sampledX = run.ARWSampledX.data();
    double* sampledY = run.ARWSampledY.data();
    const Pairing pairing(s, kind, rule, after, sign);
    return FitSums(s, PairSteps(pairing, s.Slots(), dates, base, measuredAt, target, sampledX, sampledY));
}

bool FitSums(State& s, const Sums& sums)
{
    const int32_t count = sums.Count;
    const double sx = sums.X, sy = sums.Y, sxx = sums.XX, syy = sums.YY, sxy = sums.XY;
    if (count == 0) {
        s.Data.SetCorrelationErrorText(NoPairText);
        return false;
    }
    const double n = count;
    const double mx = sx / n, my = sy / n, mxx = sxx / n, myy = syy / n, mxy = sxy / n;
    if (NoSpread(mx, mxx, count) || NoSpread(my, myy, count)) {
        s.Data.SetCorrelationErrorText(NoPairText);
        return false;
    }
    Checked(mxx);
    Checked(myy);
    Checked(mxy);
    ARWcalcModule::SetMoments(s.Data, mx, my, mxx, myy, mxy, count);
    ARWcalcModule::FitFromMoments(s.Data);
    // Moments that rounding to 7 digits left without spread give no formula.
    const bool exponentialFit = s.Data.FormulaChoice == 1;
    const double slope = exponentialFit ? s.Data.corExpB : s.Data.CorB;
    const double intercept = exponentialFit ? s.Data.corExpA : s.Data.CorA;
    if (slope == MissingValue || intercept == MissingValue) {
        s.Data.SetCorrelationErrorText(NoPairText);
        return false;
    }
    Checked(slope);
    Checked(intercept);
    return true;
}

bool SampleTarget(State& s)
{
    if (ARWReadings::IsSingleValueKind(s.Data.MaxIndexCheck))
        return SampleSingleValue(s, s.Data.MaxIndexCheck);
    switch (s.Data.MaxIndexCheck) {
    case GroundTiltKind: return SampleTargetTilt(s);
    case GroundExpandKind: return SampleTargetExpand(s);
    default: return false;
    }
}

} // namespace ARWRun
