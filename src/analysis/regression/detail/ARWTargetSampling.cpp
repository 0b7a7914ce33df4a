// The target samplers of a regression run with one value per reading, and
// the pairing, fit and rules that every target sampler shares.

#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/detail/ARWChangeSeries.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWRun.h"

#include "common/Values.h"

#include <cfloat>
#include <cmath>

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

} // namespace

namespace ARWRun {

bool SampleSingleValue(State& s, int16_t kind)
{
    int32_t index = -1;
    if (!ARWRun::FindInstrument(s, kind, s.Data.AnalyzeSampling, index))
        return false;
    ARWRunContext& run = s.Run;
    std::vector<double>& measured = run.ARWMeasuredValues;
    ARWReadings::ValuesAt(kind, index, s.StepDates(), measured, !s.RainCorrelation);
    if (s.Data.AnalyzeSamplingTarget == 1 && ARWChangeSeries::LastPresent(measured) == MissingValue) {
        measured.clear();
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

    if (!ARWRun::PairAndFit(s, measured, working, s.Data.RuleOfKind(kind), NoDate, 1))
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
    const double* base = run.ARWBaseValues.data();
    const double* dates = run.ARWDates.data();
    double* analysed = run.ARWAnalysedValues.data();
    for (size_t at = 0; at < s.Slots(); ++at) {
        const double x = base[at];
        const double date = dates[at];
        if (x == MissingValue || date < analysisStart || date > analysisEnd)
            continue;
        analysed[at] = ARWRun::AnalysedValue(x, slope, intercept, exponential);
    }
    // The correlation of the recession scan keeps the direction it holds.
    if (!s.RainCorrelation)
        s.Data.FinalActionSgn = 1;
}

bool PairAndFit(State& s, const std::vector<double>& measured, const std::vector<double>& working, int16_t rule,
                double after, int sign)
{
    ARWRunContext& run = s.Run;
    run.ARWSampledX.assign(s.Slots(), MissingValue);
    run.ARWSampledY.assign(s.Slots(), MissingValue);
    const bool exponential = s.Data.FormulaChoice == 1;
    const bool measuredOnly = s.Data.AnalyzeSamplingTarget != 1;
    // The recession scan's correlation counts a water level of 0 as negative.
    const bool zeroAgainst = s.RainCorrelation;
    // The settings and the arrays held in locals: the stores into the
    // sampled arrays cannot then be taken to change them on every step.
    const double samplingStart = s.Data.DateSamplingStart;
    const double samplingEnd = s.Data.DateSamplingEnd;
    const double* dates = run.ARWDates.data();
    const double* base = run.ARWBaseValues.data();
    const double* target = working.data();
    const double* measuredAt = measured.data();
    double* sampledX = run.ARWSampledX.data();
    double* sampledY = run.ARWSampledY.data();
    const size_t steps = s.Slots();
    Sums sums;
    for (size_t at = 0; at < steps; ++at) {
        // Every step's value goes through the rule, paired or not: a
        // logarithm out of range anywhere in the series stops the run.
        const double y = RuleAndLog(target[at], rule, sign, exponential, zeroAgainst);
        const double date = dates[at];
        const double x = base[at];
        if (date < samplingStart || date > samplingEnd || x == MissingValue || y == MissingValue ||
            (measuredOnly && measuredAt[at] == MissingValue) || (after != NoDate && date <= after))
            continue;
        sampledX[at] = x;
        sampledY[at] = exponential ? Checked(sign * std::exp(y)) : y;
        sums.Add(x, y);
    }
    return FitSums(s, sums);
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
