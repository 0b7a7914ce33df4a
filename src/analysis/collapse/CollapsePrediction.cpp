/*
 * Predicts a failure time and the displacement curve leading to it from a series of readings. Run
 * calls Steps, which picks the readings through a calculator local to the run, copies them into
 * the outcome's lists and hands over to one method. Each method builds its curve from an answer
 * already settled. Checked arithmetic throws on a bad value, and Run then resets the answers.
 * Dates are in days; secondary creep and inverse velocity fit in minutes.
 */
#include "analysis/collapse/CollapsePrediction.h"

#include "analysis/collapse/CCollapseEstimateCalculator.h"
#include "common/MathModule.h"

#include <cmath>
#include <functional>

namespace CollapsePrediction {

namespace {

using namespace CollapseChecked;

enum Series { Trials = 0, FailureTimes = 1, Picked = 2, Curve = 3, AllReadings = 4 };

// Saito's relation log tr = 2.33 − 0.916·log ε̇ ± 0.59, taken at its early edge.
constexpr double SaitoLog = 2.33 - 0.59;
constexpr double SaitoA = 0.916;
constexpr double SaitoB = 1.0 - SaitoA;
// With time left τ the relation gives rate = 10^(SaitoLog/a)·τ^(−1/a). A rate is
// 10·velocity/KuiSpan, hence the division by 10, and integrating over τ brings the factor a/b; K
// is about 86.5.
const double SaitoK = std::pow(10.0, SaitoLog / SaitoA) / 10.0 * SaitoA / SaitoB;
constexpr double Threshold = 1E-8;
constexpr double MinutesPerDay = 1440.0;
constexpr double OneSecondDays = 1.0 / 86400.0;
constexpr double OneSecondMinutes = 1.0 / 60.0;

// The predicted displacement at a time, and its value one second before failure.
struct PredictedCurve {
    std::function<double(double)> At;
    double AtLastSecond = MissingValue;
};

// The curve from the end reading `te` to one second before `answerTime`.
void AppendCurve(CollapseOutcome& out, const PredictedCurve& curve, double te, double answerTime, double step)
{
    // One second short of failure the time left is still above zero, where the curves have finite
    // values. When the answer is not later than the end reading, the loop adds nothing and this
    // point stands alone.
    const double before = Date(answerTime - OneSecondDays);
    ColElementScatter& list = out.Series[Curve];
    for (double t = Advance(te, step); t < before; t = Advance(t, step))
        list.emplace_back(t, Finite(curve.At(t)), MissingValue);
    out.AnswerCollapse = Finite(curve.AtLastSecond);
    list.emplace_back(before, out.AnswerCollapse, MissingValue);
}

// Secondary creep: D(t) = SV + C + F(time left), F(τ) = s·KuiSpan·K / τ^(b/a), τ in minutes.
PredictedCurve SecondaryCurve(double rate, double te, double ue, double answerTime, double kuiSpan, double standard)
{
    const double sign = rate > 0 ? 1.0 : rate < 0 ? -1.0 : 0.0;
    auto f = [sign, kuiSpan](double tauMinutes) {
        return sign * kuiSpan * Divide(SaitoK, std::pow(std::fabs(tauMinutes), SaitoB / SaitoA));
    };
    // The constant makes the curve pass through the end reading: at te it gives standard + ue.
    const double c = ue - f((answerTime - te) * MinutesPerDay);
    PredictedCurve curve;
    curve.At = [=](double t) { return standard + c + f((answerTime - t) * MinutesPerDay); };
    curve.AtLastSecond = standard + c + f(OneSecondMinutes);
    return curve;
}

// Inverse velocity: D(t) = SV + C + ln|b·τ + a| / b, τ in minutes from the triple's first reading.
PredictedCurve InverseVelocityCurve(double a, double b, double t1, double te, double ue, double answerTime,
                                    double standard)
{
    // The integral of 1/(b·τ + a), the velocity when its inverse falls on a straight line; fabs
    // admits movement in either direction.
    auto g = [a, b, t1](double t) { return Divide(Log(std::fabs(b * (t - t1) * MinutesPerDay + a)), b); };
    const double c = ue - g(te);
    PredictedCurve curve;
    curve.At = [=](double t) { return standard + c + g(t); };
    curve.AtLastSecond = curve.At(answerTime - OneSecondDays);
    return curve;
}

void Tertiary(const CCollapseEstimateCalculator& calc, double delta, double standard, CollapseOutcome& out)
{
    for (int32_t k = 0; k < calc.ResultCount(); ++k)
        out.Series[Trials].emplace_back(calc.Tr(k), calc.corr(k), MissingValue);
    out.AnswerTimeIndex = int32_t(calc.AnswerIndex()) + 1;

    const ColElementScatter& all = out.Series[AllReadings];
    // The curve starts after the last valid reading of the whole series, which is searched from
    // the end; the walk stops at index 0 at the latest.
    size_t anchor = all.size() - 1;
    while (anchor > 0 && !all[anchor].IsValid(MissingValue, false))
        --anchor;
    const double a = calc.CoefLineA();
    const double b = calc.CoefLineB();
    // A flat fit cannot be solved for displacement: the answer time stays, but no curve is made
    // and AnswerCollapse stays missing.
    if (std::fabs(b) <= Threshold)
        return;
    const double answerTime = out.AnswerTime;
    PredictedCurve curve;
    // The fit is ln(time left in days) = a + b·(displacement − standard), solved here for
    // displacement.
    curve.At = [=](double t) { return Divide(Log(answerTime - t) - a, b) + standard; };
    curve.AtLastSecond = Divide(Log(OneSecondDays) - a, b) + standard;
    AppendCurve(out, curve, all[anchor].PlotDate, answerTime, delta);
}

// Each pair of neighbouring readings gives a rate and a time left, and the last pair with a usable
// rate decides the answer. Example with KuiSpan 10: a displacement growing by 1 in 10 minutes has
// velocity 0.1 and rate 0.1, so the time left is 10^(1.74 + 0.916), about 453 minutes from the
// earlier reading.
void Secondary(double kuiSpan, double delta, double standard, CollapseOutcome& out)
{
    ColElementScatter& picked = out.Series[Picked];
    double adoptedRate = 0, adoptedT = 0, adoptedU = 0;
    for (size_t q = 1; q < picked.size(); ++q) {
        const CElementScatter& p = picked[q - 1];
        const double up = p.DataX;
        const double uq = picked[q].DataX;
        double rate = MissingValue;
        double tr = MissingValue;
        if (up != MissingValue && uq != MissingValue) {
            if (std::fabs(uq - up) > Threshold) {
                const double velocity = Divide(uq - up, (picked[q].PlotDate - p.PlotDate) * MinutesPerDay);
                rate = Finite(Divide(1E4, 1E3 * kuiSpan) * velocity);
                if (std::fabs(rate) > Threshold)
                    tr = Finite(std::pow(10.0, SaitoLog - SaitoA * MathModule::Log10Value(std::fabs(rate))));
            } else {
                // No movement means rate 0 and no time left, but the pair still gets its entry
                // below, so that entry q − 1 belongs to reading q − 1.
                rate = 0;
            }
        }
        CElementScatter point(p.PlotDate, NoDate, MissingValue);
        if (tr != MissingValue) {
            // A later usable pair overwrites this one; the adopted values must change together
            // with the answer, since the final curve is built from them.
            out.AnswerTime = Date(p.PlotDate + tr / MinutesPerDay);
            out.AnswerTimeIndex = int32_t(q);
            adoptedRate = rate;
            adoptedT = picked[q].PlotDate;
            adoptedU = uq;
            point.DataX = out.AnswerTime;
            point.DataY =
                Finite(SecondaryCurve(rate, adoptedT, adoptedU, out.AnswerTime, kuiSpan, standard).AtLastSecond);
        }
        out.Series[FailureTimes].push_back(point);
        picked[q - 1].DataY = rate;
    }
    if (out.AnswerTime == NoDate)
        return;
    const double step = CurveStep(out.AnswerTime - adoptedT, delta);
    AppendCurve(out, SecondaryCurve(adoptedRate, adoptedT, adoptedU, out.AnswerTime, kuiSpan, standard), adoptedT,
                out.AnswerTime, step);
}

// The inverse velocity in minutes per unit of displacement between two readings; MissingValue when none.
double InverseVelocity(double spanDays, double u1, double u2)
{
    if (u1 == MissingValue || u2 == MissingValue || !(std::fabs(u2 - u1) > Threshold))
        return MissingValue;
    return Finite(spanDays / (u2 - u1) * MinutesPerDay);
}

// Three neighbouring readings give two inverse velocities, placed at the midpoints of their spans;
// the line through them reaches zero at the failure time. Example: displacements 0, 1 and 3 at
// minutes 0, 10 and 20 give 10 at minute 5 and 5 at minute 15, so b = −0.5, a = 12.5 and failure
// is at minute 25.
void InverseVelocityMethod(double delta, double standard, CollapseOutcome& out)
{
    ColElementScatter& picked = out.Series[Picked];
    double adoptedA = 0, adoptedB = 0, adoptedT1 = 0, adoptedT = 0, adoptedU = 0;
    for (size_t i = 2; i < picked.size(); ++i) {
        const CElementScatter& p1 = picked[i - 2];
        const CElementScatter& p2 = picked[i - 1];
        const CElementScatter& p3 = picked[i];
        const double t1 = p1.PlotDate;
        const double tau2 = p2.PlotDate - t1;
        const double tau3 = p3.PlotDate - t1;
        const double w1 = InverseVelocity(tau2, p1.DataX, p2.DataX);
        const double w2 = InverseVelocity(tau3 - tau2, p2.DataX, p3.DataX);
        CElementScatter point(t1, NoDate, MissingValue);
        // Equal inverse velocities make a level line that never reaches zero; the threshold is
        // scaled because these values are in minutes.
        if (w1 != MissingValue && w2 != MissingValue && std::fabs(w1 - w2) > Threshold * MinutesPerDay) {
            const double m1 = tau2 / 2 * MinutesPerDay;
            const double m2 = (tau2 + tau3) / 2 * MinutesPerDay;
            const double a = Divide(m2 * w1 - m1 * w2, m2 - m1);
            const double b = Divide(w2 - w1, m2 - m1);
            const double x0 = Divide(-a, b);
            const double failure = Date(t1 + x0 / MinutesPerDay);
            point.DataX = failure;
            // A crossing not later than the triple's last reading is listed without a displacement
            // but is not adopted.
            if (failure > p3.PlotDate + Threshold && x0 / MinutesPerDay > Threshold) {
                out.AnswerTime = failure;
                out.AnswerTimeIndex = int32_t(i - 1);
                adoptedA = a;
                adoptedB = b;
                adoptedT1 = t1;
                adoptedT = p3.PlotDate;
                adoptedU = p3.DataX;
                point.DataY = Finite(
                    InverseVelocityCurve(a, b, t1, adoptedT, adoptedU, failure, standard).AtLastSecond);
            }
        }
        out.Series[FailureTimes].push_back(point);
        picked[i - 2].DataY = w1;
        picked[i - 1].DataY = w2;
    }
    if (out.AnswerTime == NoDate)
        return;
    const double step = CurveStep(out.AnswerTime - adoptedT, delta);
    AppendCurve(out, InverseVelocityCurve(adoptedA, adoptedB, adoptedT1, adoptedT, adoptedU, out.AnswerTime, standard),
                adoptedT, out.AnswerTime, step);
}

void Steps(const CollapseInputs& in, CollapseOutcome& out)
{
    CCollapseEstimateCalculator calc;
    calc.SetDataType(in.DataType);
    calc.SetDataName(in.fileName);
    calc.SetBeginCreepDataTime(in.CalcStartTime);
    calc.SetCalcIntervalDateTimeType(in.CalcStepType);
    calc.SetCalcIntervalDateTime(IntervalDays(in.CalcStep, in.CalcStepType));
    calc.SetMaxCalcCount(in.CalcCount);

    if (!calc.GetPickDataFull())
        return;
    // Both picks are read back through the same calls, so the full series must be copied before
    // GetPickData replaces it.
    for (int32_t i = 0; i < calc.datacount(); ++i)
        out.Series[AllReadings].emplace_back(calc.SurveyData(i), calc.SurveyValue(i), MissingValue);

    if (in.CalcStartTime == NoDate || !calc.GetPickData())
        return;
    for (int32_t i = 0; i < calc.datacount(); ++i)
        out.Series[Picked].emplace_back(calc.SurveyData(i), calc.SurveyValue(i), MissingValue);

    if (in.CalcType == 0) {
        if (!calc.CalcCollapseTime())
            return;
        out.AnswerTime = calc.EstimateDateTime();
        out.AnswerKaiki = calc.Coefficient();
    }
    const double delta = calc.CalcIntervalDateTime();
    const double standard = calc.StandardValue();
    out.StandardValue = standard;
    switch (in.CalcType) {
    case 0:
        Tertiary(calc, delta, standard, out);
        break;
    case 1:
        Secondary(in.KuiSpan, delta, standard, out);
        break;
    case 2:
        InverseVelocityMethod(delta, standard, out);
        break;
    default:
        break;
    }
}

} // namespace

double IntervalDays(double step, int16_t stepType)
{
    switch (stepType) {
    case 0:
        return step;
    case 1:
        return step / 24.0;
    case 2:
        return step / MinutesPerDay;
    default:
        // Zero is no usable step: Advance and CurveStep both answer it with a BadStep fault.
        return 0.0;
    }
}

double CurveStep(double span, double interval)
{
    // A step that does not move forward would never reach the failure time.
    if (!(interval > 0))
        throw CollapseFault(CollapseFaultKind::BadStep);
    if (!(span / interval > 1000.0))
        return interval;
    // Going up to the next whole unit keeps the count under about 1000. Example: 30 days at 10
    // minutes would be 4320 points; d is 0.03 days or 43.2 minutes, which becomes 44 minutes and
    // about 981 points.
    const double d = span / 1000.0;
    if (d <= 50.0 / MinutesPerDay)
        return (std::floor(MinutesPerDay * d) + 1.0) / MinutesPerDay;
    if (d <= 0.75)
        return (std::floor(24.0 * d) + 1.0) / 24.0;
    return std::floor(d) + 1.0;
}

CollapseOutcome Run(const CollapseInputs& inputs)
{
    CollapseOutcome out;
    try {
        Steps(inputs, out);
    } catch (const CollapseFault& fault) {
        // StandardValue is left alone: a fault after it was set still passes the reference value
        // on.
        out.AnswerTime = NoDate;
        out.AnswerKaiki = MissingValue;
        out.AnswerCollapse = MissingValue;
        out.AnswerTimeIndex = -1;
        out.Ok = false;
        out.Fault = fault.Kind;
    }
    return out;
}

} // namespace CollapsePrediction
