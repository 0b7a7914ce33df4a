// The recession scan's extensometer correlation in one walk over the
// instrument's steps: the change of each step, its share of a gap and the
// step's measured and working values written as the walk goes, where the
// samplers lay the instrument's change and total series, lay the change onto
// the working steps, copy it and spread the copy. The pairs, the analysed
// changes and their accumulation follow by the samplers' own rules.

#include "analysis/regression/detail/ARWExpandWalk.h"

#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/RegressionFormula.h"
#include "analysis/regression/detail/ARWChangeSeries.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWSteps.h"

#include "common/Values.h"
#include "instruments/timeseries/ExpandModule.h"

#include <cstdint>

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

// The instrument and its dates as SampleTargetExpand finds them; false with
// its text set.
bool FindExpandWalkTarget(State& s, ExpandWalkTarget& t)
{
    if (!ARWRun::FindInstrument(s, GroundExpandKind, s.Data.AnalyzeSampling, t.Index))
        return false;
    ARWReadings::DataTerm(GroundExpandKind, t.Index, t.First, t.Last);
    ARWRun::ExpandExistDate(s.Hourly, t.Index, t.First, t.Last, s.Data.DateAnaStart, t.ReferenceDate);
    if (t.ReferenceDate == NoDate) {
        s.Data.SetCorrelationErrorText(QStringLiteral("サンプリングができません"));
        return false;
    }
    ARWRun::ExpandExistDate(s.Hourly, t.Index, t.First, t.Last, s.Data.DateSamplingStart, t.SamplingDate);
    return true;
}

// What the walk found besides the arrays: the total at the reference step
// and at the last step with a value, and whether a working step has a
// measured change.
struct ExpandWalkOutcome {
    bool InOrder = false;
    bool AnyMeasured = false;
    double AtReference = MissingValue;
    double LastTotal = MissingValue;
};

// Each of the instrument's steps j in turn, its reading placed by the
// samplers' date-order walk, the change and total of a cumulative reading
// (from the first value) or of a difference (the first taken as 0) formed as
// they form them; the steps that are working steps (j - `offset` from 0 to
// `stepSlots` - 1) get the change as measured value and, spread over the gap
// before it, as working value; the other working steps stay missing.
template <bool Cumulative>
[[gnu::noinline]] ExpandWalkOutcome WalkExpandSteps(const ObservationPoint* points, const ARWReadings::ReadingSearch& search,
                                                    size_t held, double first, int64_t steps, int64_t offset,
                                                    int64_t reference, double* measured, double* working, size_t stepSlots)
{
    ExpandWalkOutcome out;
    ARWReadings::DateOrderCursor<ObservationPoint> cursor(search.Match, points, search.Count);
    ARWSteps::StepClock clock(first, false);
    for (size_t i = 0; i < stepSlots; ++i)
        measured[i] = working[i] = MissingValue;
    // The walk's state: the first and the last value (cumulative), the sum
    // of the differences and whether one was seen.
    double firstValue = MissingValue, previous = MissingValue, sum = 0;
    bool seen = false;
    // The last working step with a measured change; -1 before the first.
    int64_t lastMeasured = -1;
    double atReference = MissingValue, lastTotal = MissingValue;
    for (int64_t j = 0; j < steps; ++j, clock.Next()) {
        const int32_t p = cursor.Next(clock.Date());
        if (p < 0 || size_t(p) >= held || points[p].value == MissingValue)
            continue;
        const double v = points[p].value;
        double change, total;
        if constexpr (Cumulative) {
            if (firstValue == MissingValue)
                firstValue = previous = v;
            change = v - previous;
            total = v - firstValue;
            previous = v;
        } else {
            change = seen ? v : 0.0;
            seen = true;
            sum += change;
            total = sum;
        }
        // A value that is the marker itself counts as none, as the samplers
        // read their series.
        if (total != MissingValue)
            lastTotal = total;
        if (j == reference)
            atReference = total;
        const int64_t i = j - offset;
        if (i < 0 || i >= int64_t(stepSlots))
            continue;
        measured[i] = change;
        if (change == MissingValue)
            continue;
        // A change after missing steps is shared by them and its own step.
        if (lastMeasured >= 0 && i - lastMeasured > 1) {
            const double share = change / double(i - lastMeasured);
            for (int64_t k = lastMeasured + 1; k <= i; ++k)
                working[k] = share;
        } else {
            working[i] = change;
        }
        lastMeasured = i;
    }
    out.InOrder = cursor.Finish();
    out.AnyMeasured = lastMeasured >= 0;
    out.AtReference = atReference;
    out.LastTotal = lastTotal;
    return out;
}

// The walk and what follows it; false with `handedBack` when the readings
// are not in date order (nothing of the run written), else false with the
// samplers' text or true.
bool WalkExpandTarget(State& s, const ExpandWalkTarget& t, bool& handedBack)
{
    handedBack = false;
    ARWRunContext& run = s.Run;
    CDataARW& data = s.Data;
    const int64_t steps = ARWChangeSeries::StepCount(t.First, t.Last, s.Hourly);
    const ExpandGaugeRecord& gauge = ExpandGauges[size_t(t.Index)];
    const ARWReadings::ReadingSearch search = ARWReadings::SearchOf(GroundExpandKind, t.Index);
    const size_t stepSlots = s.Slots();
    run.ARWMeasuredValues.resize(stepSlots);
    run.ARWTargetValues.resize(stepSlots);
    const int64_t offset = ARWSteps::Distance(t.First, s.W0, s.Hourly);
    const int64_t reference = ARWSteps::Distance(t.First, t.ReferenceDate, s.Hourly);
    const auto walk = [&](auto cumulative) {
        return WalkExpandSteps<decltype(cumulative)::value>(gauge.Points.data(), search, gauge.Points.size(), t.First,
                                                            steps, offset, reference, run.ARWMeasuredValues.data(),
                                                            run.ARWTargetValues.data(), stepSlots);
    };
    const ExpandWalkOutcome outcome =
        gauge.Header.ValueMode != 0 ? walk(std::true_type{}) : walk(std::false_type{});
    if (!outcome.InOrder || !outcome.AnyMeasured) {
        // Neither leaves a target array behind.
        run.ARWMeasuredValues.clear();
        run.ARWTargetValues.clear();
        handedBack = !outcome.InOrder;
        if (!handedBack)
            data.SetCorrelationErrorText(ExpandNoChangeText);
        return false;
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
    if (!ARWRun::PairAndFit(s, run.ARWMeasuredValues, run.ARWTargetValues, rule, t.SamplingDate, sign))
        return false;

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
    for (size_t at = 0; at < stepSlots; ++at) {
        const double date = dates[at];
        if (date < analysisStart || date > analysisEnd)
            base[at] = MissingValue;
        const int64_t fromReference = int64_t(at) - referenceStep;
        if (fromReference < 0)
            continue;
        if (fromReference == 0) {
            analysed[at] = 0;
            target[at] = 0;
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
    }
    ARWcalcModule::AccumulateAnalyzeValuesByDays(data, run);
    return true;
}

} // namespace

namespace ARWRun {

bool SampleCorrelationExpand(State& s)
{
    if (s.Hourly || s.Run.ARWBaseValues.size() != s.Slots())
        return SampleTargetExpand(s);
    ExpandWalkTarget t;
    if (!FindExpandWalkTarget(s, t))
        return false;
    bool handedBack = false;
    const bool made = WalkExpandTarget(s, t, handedBack);
    return handedBack ? SampleTargetExpand(s) : made;
}

bool SampleCorrelationExpandBySamplers(State& s)
{
    return SampleTargetExpand(s);
}

} // namespace ARWRun
