#include "analysis/regression/ARWcalcModule.h"

#include "analysis/regression/CDataARW.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWRun.h"
#include "analysis/regression/detail/ARWSteps.h"

#include "common/MathModule.h"
#include "common/Values.h"

#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <new>
#include <utility>

namespace {

using ARWRun::EmptyContext;

const QString PeriodErrorText = QStringLiteral("期間設定が正しくありません");

// A Double turned into a 16-bit step count, halves to even; false when it
// does not fit.
bool ToSteps(double value, int32_t& steps)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<int16_t>::min() && rounded <= std::numeric_limits<int16_t>::max()))
        return false;
    steps = int32_t(rounded);
    return true;
}

int32_t StepsOrFault(double value)
{
    int32_t steps = 0;
    if (!ToSteps(value, steps))
        throw ARWRun::CalcFault();
    return steps;
}

// The context is not emptied before the run (see SetBaseTarget): every
// ending but the fused walk's empties it before anything else is written.
bool RunSteps(CDataARW& data, ARWRunContext& run, bool fused)
{
    QString errorText;
    const bool periodsOk = ARWcalcModule::CheckPeriods(data.DateSamplingStart, data.DateSamplingEnd,
                                                       data.DateAnaStart, data.DateAnaEnd, errorText);
    if (!periodsOk) {
        EmptyContext(run);
        data.SetCorrelationErrorText(errorText);
        return false;
    }
    ARWRun::State state{data, run};
    state.Hourly = data.dateSpan != 0;
    int32_t index = -1;
    // The fused walk lays the step dates as it goes.
    if (!ARWRun::LayWorkingSteps(state, data.MinIndexCheck == EffectiveRainKind, !fused) ||
        !ARWRun::FindInstrument(state, data.MinIndexCheck, data.AnalyzeSetting, index)) {
        EmptyContext(run);
        return false;
    }
    if (fused) {
        if (ARWRun::RunFusedSingleValues(state, index))
            return true;
        ARWRun::LayStepDates(state);
    }
    // The samplers make the run from a clean start.
    data.CorrelationValueClear();
    data.SetCorrelationErrorText(QString());
    EmptyContext(run);
    if (!ARWRun::SampleBase(state))
        return false;
    return ARWRun::SampleTarget(state);
}

} // namespace

namespace ARWRun {

void EmptyContext(ARWRunContext& run)
{
    for (auto* series : {&run.ARWBaseValues, &run.ARWTargetValues, &run.ARWMeasuredValues, &run.ARWAnalysedValues,
                         &run.ARWDates, &run.ARWAccumulatedValues, &run.ARWSampledX, &run.ARWSampledY})
        series->clear();
}

bool LayWorkingSteps(State& state, bool rainBase, bool layDates)
{
    CDataARW& data = state.Data;
    state.W0 = MathModule::MinValue(data.DateSamplingStart, data.DateAnaStart);
    state.W1 = MathModule::MaxValue(data.DateSamplingEnd, data.DateAnaEnd);
    // A period of hundreds of thousands of steps is a date left unset, not
    // a regression; so is a window of more days than a step count holds. A
    // window not set (MissingInt16) counts as none.
    int32_t windowSteps = 0;
    const bool calendarDates = ARWSteps::IsCalendarDate(data.DateSamplingStart) &&
                               ARWSteps::IsCalendarDate(data.DateSamplingEnd) &&
                               ARWSteps::IsCalendarDate(data.DateAnaStart) && ARWSteps::IsCalendarDate(data.DateAnaEnd);
    if (calendarDates)
        state.N = ARWSteps::Distance(state.W0, state.W1, state.Hourly);
    if (!calendarDates || state.N < 0 || state.N > ARWSteps::MaxSteps(state.Hourly) ||
        (!state.Hourly && rainBase &&
         (!ToSteps(data.JiDays, windowSteps) || (windowSteps < 0 && windowSteps != MissingInt16)))) {
        data.SetCorrelationErrorText(PeriodErrorText);
        return false;
    }
    // The dates are laid in the room of the context's dates, which the
    // fused walk hands back; a run repeated on the same context allocates
    // and fills nothing before laying them.
    state.Dates.swap(state.Run.ARWDates);
    state.Dates.resize(state.Slots());
    if (layDates)
        LayStepDates(state);
    return true;
}

void LayStepDates(State& state)
{
    ARWSteps::Lay(state.W0, int64_t(state.Slots()), state.Hourly, state.Dates.data());
}

bool Guarded(CDataARW& data, ARWRunContext& run, const std::function<bool()>& calculation, bool emptyFirst)
{
    data.CorrelationValueClear();
    data.SetCorrelationErrorText(QString());
    if (emptyFirst)
        EmptyContext(run);
    try {
        return calculation();
    } catch (const CalcFault&) {
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    } catch (const std::out_of_range&) {
    }
    // A fault stops the run as a whole; what it computed is not a result,
    // and no array of it is left to be listed or drawn.
    EmptyContext(run);
    data.CorrelationValueClear();
    data.SetCorrelationErrorText(ARWcalcModule::CalcErrorText);
    return false;
}

bool FindInstrument(State& state, int16_t kind, const QString& name, int32_t& index)
{
    QString errorText;
    if (ARWcalcModule::CheckInstrumentData(kind, name, errorText, index))
        return true;
    state.Data.SetCorrelationErrorText(errorText);
    return false;
}

bool RunBySamplers(CDataARW& data, ARWRunContext& run)
{
    return Guarded(data, run, [&] { return RunSteps(data, run, false); });
}

void StartTargetArrays(State& state)
{
    ARWRunContext& run = state.Run;
    // Handed over rather than copied: no sampler reads the state's dates
    // once the target's arrays are started.
    std::swap(run.ARWDates, state.Dates);
    run.ARWAnalysedValues.assign(state.Slots(), MissingValue);
}

} // namespace ARWRun

namespace ARWcalcModule {

bool SetBaseTarget(CDataARW& data, ARWRunContext& run)
{
    // The fused walk overwrites every slot of the arrays it makes, so the
    // arrays of the last run are not emptied (and filled again) first.
    return ARWRun::Guarded(data, run, [&] { return RunSteps(data, run, true); }, false);
}

bool CheckPeriods(double samplingStart, double samplingEnd, double analysisStart, double analysisEnd,
                  QString& errorText)
{
    if (samplingEnd < samplingStart || analysisEnd < analysisStart) {
        errorText = PeriodErrorText;
        return false;
    }
    return true;
}

bool CheckInstrumentData(int16_t kind, const QString& name, QString& errorText, int32_t& index)
{
    index = -1;
    if (kind < EffectiveRainKind || kind > TemperatureKind) {
        errorText = QStringLiteral("データが存在しません");
        return false;
    }
    index = ARWReadings::Find(kind, name);
    if (index < 0 || ARWReadings::Count(kind, index) < 1) {
        errorText = ARWReadings::KindName(kind) + QStringLiteral("データが存在しません");
        return false;
    }
    return true;
}

void SetMoments(CDataARW& data, double meanX, double meanY, double meanXX, double meanYY, double meanXY,
                int32_t count)
{
    auto round7 = [](double v) { return MathModule::RoundToSignificant(v, 7, MissingValue); };
    data.AveX = round7(meanX);
    data.AveY = round7(meanY);
    data.vx = round7(meanXX - meanX * meanX);
    data.vy = round7(meanYY - meanY * meanY);
    data.vxy = round7(meanXY - meanX * meanY);
    data.numbersampling = count;
}

void FitFromMoments(CDataARW& data)
{
    if (data.FormulaChoice != 0 && data.FormulaChoice != 1)
        return;
    // The pairs were refused before when a variance was none; a stored one
    // that is not positive still yields no coefficient rather than a NaN.
    if (!(data.vx > 0) || !(data.vy > 0))
        return;
    const double slope = MathModule::RoundToSignificant(data.vxy / data.vx, 7, MissingValue);
    const double intercept = MathModule::RoundToSignificant(data.AveY - slope * data.AveX, 7, MissingValue);
    const double r = MathModule::RoundToSignificant(
        std::fabs(data.vxy / (std::sqrt(data.vx) * std::sqrt(data.vy))), 6, MissingValue);
    if (data.FormulaChoice == 0) {
        data.CorB = slope;
        data.CorA = intercept;
        data.corr = r;
    } else {
        data.corExpB = slope;
        data.corExpA = intercept;
        data.corExpR = r;
    }
}

int32_t JiDaysSteps(const CDataARW& data)
{
    return data.dateSpan != 0 ? 1 : StepsOrFault(data.JiDays);
}

int32_t JiDelaySteps(const CDataARW& data)
{
    return data.dateSpan != 0 ? 0 : StepsOrFault(data.JiDelayDays);
}

int32_t WaterDelaySteps(const CDataARW& data)
{
    return data.dateSpan != 0 ? 0 : StepsOrFault(data.WaterDelayDays);
}

} // namespace ARWcalcModule
