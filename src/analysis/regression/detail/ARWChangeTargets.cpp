// The tiltmeter and extensometer target samplers: the change per step of the
// target, its direction of movement, the rule relative to that direction, the
// analysed changes and their accumulation.

#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/RegressionFormula.h"
#include "analysis/regression/detail/ARWChangeSeries.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWRun.h"
#include "analysis/regression/detail/ARWSteps.h"

#include "common/Values.h"

#include <cmath>

namespace {

using ARWRun::State;

// What the two kinds hand to the common steps once their series are built.
struct ChangeTarget {
    double First = NoDate;           // the instrument's first reading date
    double ReferenceDate = NoDate;   // DA: the first date of the component from the analysis start
    double SamplingDate = NoDate;    // DS: the same from the sampling start
    const std::vector<double>* Changes = nullptr;
    // The component's totals; none for the composite, which always moves up.
    const std::vector<double>* Totals = nullptr;
    int16_t Kind = GroundExpandKind;
    int16_t Rule = 0;
    QString NoChangeText;
};

// +1 when the total moved up (or not at all) from the reference step to the
// last step that has a total, else -1. The last step with a value is taken:
// a last reading without one must not turn the direction over.
int Direction(const ChangeTarget& t, bool hourly)
{
    if (!t.Totals)
        return 1;
    const int64_t r = ARWSteps::Distance(t.First, t.ReferenceDate, hourly);
    const double atReference =
        r >= 0 && size_t(r) < t.Totals->size() ? (*t.Totals)[size_t(r)] : MissingValue;
    const double last = ARWChangeSeries::LastPresent(*t.Totals);
    if (atReference == MissingValue || last == MissingValue)
        return 1;
    return last - atReference >= 0 ? 1 : -1;
}

bool SampleChanges(State& s, const ChangeTarget& t)
{
    ARWRunContext& run = s.Run;
    std::vector<double> measured(s.Slots(), MissingValue);
    ARWChangeSeries::LayOnto(*t.Changes, ARWSteps::Distance(t.First, s.W0, s.Hourly), measured);
    if (ARWChangeSeries::LastPresent(measured) == MissingValue) {
        s.Data.SetCorrelationErrorText(t.NoChangeText);
        return false;
    }
    run.ARWTargetValues = measured;
    ARWChangeSeries::Spread(run.ARWTargetValues);
    run.ARWMeasuredValues = std::move(measured);
    ARWRun::StartTargetArrays(s);
    run.ARWAccumulatedValues.assign(s.Slots(), MissingValue);

    const int sign = Direction(t, s.Hourly);
    s.Data.FinalActionSgn = int16_t(sign);
    if (!ARWRun::PairAndFit(s, t.Kind, run.ARWMeasuredValues, run.ARWTargetValues, t.Rule, t.SamplingDate, sign))
        return false;
    // The correlation of the recession scan pairs every day with its base
    // value but analyses only the days of the analysis period.
    if (s.RainCorrelation)
        for (int64_t i = 0; i <= s.N; ++i) {
            const double date = run.ARWDates[size_t(i)];
            if (date < s.Data.DateAnaStart || date > s.Data.DateAnaEnd)
                run.ARWBaseValues[size_t(i)] = MissingValue;
        }

    const bool exponential = s.Data.FormulaChoice == 1;
    const double slope = exponential ? s.Data.corExpB : s.Data.CorB;
    const double intercept = exponential ? s.Data.corExpA : s.Data.CorA;
    const int64_t referenceStep = ARWSteps::Distance(s.W0, t.ReferenceDate, s.Hourly);
    for (int64_t i = 0; i <= s.N; ++i) {
        const size_t at = size_t(i);
        const int64_t fromReference = i - referenceStep;
        if (fromReference < 0)
            continue;
        if (fromReference == 0) {
            run.ARWAnalysedValues[at] = 0;
            run.ARWTargetValues[at] = 0;
            continue;
        }
        const double x = run.ARWBaseValues[at];
        if (x == MissingValue)
            continue;
        double analysed = ARWRun::Checked(RegressionFormula::FittedValue(exponential, slope, intercept, sign, x));
        // Under the rules that exclude or turn a change against the movement,
        // the analysed change follows the sign the step was measured with.
        const double target = run.ARWTargetValues[at];
        if ((t.Rule == 0 || t.Rule == 1) && target != MissingValue && (sign > 0 ? target < 0 : target > 0))
            analysed = -analysed;
        run.ARWAnalysedValues[at] = analysed;
    }
    if (s.RainCorrelation)
        ARWcalcModule::AccumulateAnalyzeValuesByDays(s.Data, run);
    else
        ARWcalcModule::AccumulateAnalyzeValues(s.Data, run);
    return true;
}

// The target instrument and its data term.
bool FindTarget(State& s, int16_t kind, ChangeTarget& t, double& last, int32_t& index)
{
    if (!ARWRun::FindInstrument(s, kind, s.Data.AnalyzeSampling, index))
        return false;
    ARWReadings::DataTerm(kind, index, t.First, last);
    return true;
}

} // namespace

namespace ARWRun {

bool SampleTargetTilt(State& s)
{
    ChangeTarget t;
    double last = NoDate;
    int32_t index = -1;
    if (!FindTarget(s, GroundTiltKind, t, last, index))
        return false;
    const int16_t component = s.Data.TiltAnaTarget;
    auto chosen = [component](double ns, double ew, double both) {
        return component == 0 ? both : component == 2 ? ew : ns;
    };
    double ns = NoDate, ew = NoDate, both = NoDate;
    ARWRun::TiltExistDates(s.Hourly, index, t.First, last, s.Data.DateAnaStart, ns, ew, both);
    t.ReferenceDate = chosen(ns, ew, both);
    if (t.ReferenceDate == NoDate) {
        s.Data.SetCorrelationErrorText(QStringLiteral("サンプリングができません"));
        return false;
    }
    const double bothFromAnalysis = both;
    ARWRun::TiltExistDates(s.Hourly, index, t.First, last, s.Data.DateSamplingStart, ns, ew, both);
    t.SamplingDate = chosen(ns, ew, both);

    const int64_t steps = ARWChangeSeries::StepCount(t.First, last, s.Hourly);
    const ARWChangeSeries::TiltSeries series =
        ARWChangeSeries::BuildTilt(index, t.First, steps, s.Hourly, component, bothFromAnalysis);
    t.Changes = component == 0 ? &series.CompositeChange : component == 2 ? &series.ChangeEW : &series.ChangeNS;
    t.Totals = component == 0 ? nullptr : component == 2 ? &series.TotalEW : &series.TotalNS;
    t.Kind = GroundTiltKind;
    t.Rule = s.Data.TiltSampling;
    t.NoChangeText = QStringLiteral("この期間内に地盤傾斜計データが存在しません");
    return SampleChanges(s, t);
}

bool SampleTargetExpand(State& s)
{
    ChangeTarget t;
    double last = NoDate;
    int32_t index = -1;
    if (!FindTarget(s, GroundExpandKind, t, last, index))
        return false;
    ARWRun::ExpandExistDate(s.Hourly, index, t.First, last, s.Data.DateAnaStart, t.ReferenceDate);
    if (t.ReferenceDate == NoDate) {
        s.Data.SetCorrelationErrorText(QStringLiteral("サンプリングができません"));
        return false;
    }
    ARWRun::ExpandExistDate(s.Hourly, index, t.First, last, s.Data.DateSamplingStart, t.SamplingDate);
    const int64_t steps = ARWChangeSeries::StepCount(t.First, last, s.Hourly);
    const ARWChangeSeries::ExpandSeries series = ARWChangeSeries::BuildExpand(index, t.First, steps, s.Hourly);
    t.Changes = &series.Change;
    t.Totals = &series.Total;
    t.Kind = GroundExpandKind;
    t.Rule = s.Data.ExpandSampling;
    t.NoChangeText = QStringLiteral("この期間内に地盤伸縮計データが存在しません");
    return SampleChanges(s, t);
}

} // namespace ARWRun
