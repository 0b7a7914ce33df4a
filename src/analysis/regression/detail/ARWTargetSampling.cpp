// The target samplers of a regression run with one value per reading, and
// the pairing, fit and rules that every target sampler shares.

#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/detail/ARWChangeSeries.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWRun.h"

#include "common/Values.h"

#include <cfloat>
#include <cmath>

namespace ARWRun {
bool SampleTargetTilt(State& s);
} // namespace ARWRun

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

int16_t RuleOf(const CDataARW& d, int16_t kind)
{
    switch (kind) {
    case WaterLevelKind: return d.WaterSampling;
    case GroundTiltKind: return d.TiltSampling;
    case GroundExpandKind: return d.ExpandSampling;
    case AnchorLoadKind: return d.AnchorSampling;
    case FlowMeterKind: return d.FlowSampling;
    case OtherSeriesKind: return d.otherSampling;
    case SnowDepthKind: return d.SnowSampling;
    case SnowMeltKind: return d.MeltSnowSampling;
    default: return d.TemperatSampling;
    }
}

} // namespace

namespace ARWRun {

bool SampleSingleValue(State& s, int16_t kind)
{
    int32_t index = -1;
    if (!ARWRun::FindInstrument(s, kind, s.Data.AnalyzeSampling, index))
        return false;
    const std::vector<double> measured = ARWReadings::ValuesAt(kind, index, s.StepDates(), !s.RainCorrelation);
    std::vector<double> working = measured;
    if (s.Data.AnalyzeSamplingTarget == 1) {
        if (ARWChangeSeries::LastPresent(measured) == MissingValue) {
            s.Data.SetCorrelationErrorText(kind == WaterLevelKind
                                               ? QStringLiteral("この期間内に孔内水位データが存在しません")
                                               : QStringLiteral("この期間内にデータが存在しません"));
            return false;
        }
        ARWChangeSeries::FillGaps(working, kind == SnowDepthKind || kind == SnowMeltKind);
    }
    ARWRun::StartTargetArrays(s, measured, working);
    ARWRunContext& run = s.Run;

    ARWRun::ApplyRuleAndLog(s, working, RuleOf(s.Data, kind), 1, s.RainCorrelation);
    if (!ARWRun::PairAndFit(s, measured, working, NoDate, 1))
        return false;

    const bool exponential = s.Data.FormulaChoice == 1;
    for (int64_t i = 0; i <= s.N; ++i) {
        const double x = run.ARWBaseValues[size_t(i)];
        const double date = run.ARWDates[size_t(i)];
        if (x == MissingValue || date < s.Data.DateAnaStart || date > s.Data.DateAnaEnd)
            continue;
        run.ARWAnalysedValues[size_t(i)] = ARWRun::Checked(
            exponential ? std::exp(s.Data.corExpB * x + s.Data.corExpA) : s.Data.CorB * x + s.Data.CorA);
    }
    // The correlation of the recession scan keeps the direction it holds.
    if (!s.RainCorrelation)
        s.Data.FinalActionSgn = 1;
    return true;
}

void ApplyRuleAndLog(const State& s, std::vector<double>& working, int16_t rule, int sign, bool zeroAgainst)
{
    const bool exponential = s.Data.FormulaChoice == 1;
    for (double& v : working) {
        if (v == MissingValue)
            continue;
        const bool against = (sign > 0 ? v < 0 : v > 0) || (zeroAgainst && v == 0);
        if (against) {
            if (rule == 0 || (rule == 2 && exponential))
                v = MissingValue;
            else if (rule == 1)
                v = std::fabs(v) * sign;
        }
        if (exponential && v != MissingValue)
            v = v == 0 ? MissingValue : Checked(std::log(sign * v));
    }
}

bool PairAndFit(State& s, const std::vector<double>& measured, const std::vector<double>& working, double after,
                int sign)
{
    ARWRunContext& run = s.Run;
    run.ARWSampledX.assign(s.Slots(), MissingValue);
    run.ARWSampledY.assign(s.Slots(), MissingValue);
    const bool exponential = s.Data.FormulaChoice == 1;
    const bool measuredOnly = s.Data.AnalyzeSamplingTarget != 1;
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    int32_t count = 0;
    for (int64_t i = 0; i <= s.N; ++i) {
        const size_t at = size_t(i);
        const double date = run.ARWDates[at];
        const double x = run.ARWBaseValues[at];
        const double y = working[at];
        if (date < s.Data.DateSamplingStart || date > s.Data.DateSamplingEnd || x == MissingValue ||
            y == MissingValue || (measuredOnly && measured[at] == MissingValue) || (after != NoDate && date <= after))
            continue;
        run.ARWSampledX[at] = x;
        run.ARWSampledY[at] = exponential ? Checked(sign * std::exp(y)) : y;
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
        sxy += x * y;
        ++count;
    }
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
    switch (s.Data.MaxIndexCheck) {
    case WaterLevelKind:
    case AnchorLoadKind:
    case FlowMeterKind:
    case OtherSeriesKind:
    case SnowDepthKind:
    case SnowMeltKind:
    case TemperatureKind: return SampleSingleValue(s, s.Data.MaxIndexCheck);
    case GroundTiltKind: return SampleTargetTilt(s);
    case GroundExpandKind: return SampleTargetExpand(s);
    default: return false;
    }
}

} // namespace ARWRun
