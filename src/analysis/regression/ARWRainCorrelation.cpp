// The effective-rain correlations of the recession-coefficient scan: a whole
// daily regression of a water level or an extensometer on effective rainfall
// in one call, with the checks in the order the scan's texts come in.

#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/CDataARW.h"
#include "analysis/regression/detail/ARWExpandWalk.h"
#include "analysis/regression/detail/ARWRun.h"

namespace {

using ARWRun::State;

const QString RainMissingText = QStringLiteral("降水量データが存在しません");

// The rain gauge with readings; its own text otherwise, not the effective
// rainfall's.
bool FindRainGauge(State& s, int32_t& index)
{
    if (ARWRun::FindInstrument(s, EffectiveRainKind, s.Data.AnalyzeSetting, index))
        return true;
    s.Data.SetCorrelationErrorText(RainMissingText);
    return false;
}

bool PeriodsInOrder(State& s)
{
    QString errorText;
    const CDataARW& d = s.Data;
    if (ARWcalcModule::CheckPeriods(d.DateSamplingStart, d.DateSamplingEnd, d.DateAnaStart, d.DateAnaEnd, errorText))
        return true;
    s.Data.SetCorrelationErrorText(errorText);
    return false;
}

// The correlations walk in days only; an object set to hours would mix its
// hourly reference dates and accumulation into the daily walk. Without
// `layDates` the step dates are left to the fused walk.
bool LayDays(State& s, bool layDates = true)
{
    if (s.Data.dateSpan != 0) {
        s.Data.SetCorrelationErrorText(QStringLiteral("期間設定が正しくありません"));
        return false;
    }
    return ARWRun::LayWorkingSteps(s, true, layDates);
}

// The water target is the samplers' single-value target, which takes the
// level as stored in this correlation; the fused walk makes the call as they
// do when it can. The call does not empty its context before it runs: the
// walk and the samplers write every slot of the arrays that a call on the
// same context left at their length, so they need no clearing and no
// filling first; only the accumulated changes of an extensometer call are
// not theirs. A call that fails leaves what the samplers leave on an emptied
// context: it is made again on one, which a failing call can afford.
bool RainToWater(State& s)
{
    int32_t rain = -1, water = -1;
    if (!FindRainGauge(s, rain) || !ARWRun::FindInstrument(s, WaterLevelKind, s.Data.AnalyzeSampling, water) ||
        !PeriodsInOrder(s) || !LayDays(s, false)) {
        ARWRun::EmptyContext(s.Run);
        return false;
    }
    if (ARWRun::RunFusedSingleValues(s, rain))
        return true;
    // What the walk found is not the samplers' to start from.
    ARWRun::LayStepDates(s);
    s.Data.CorrelationValueClear();
    s.Data.SetCorrelationErrorText(QString());
    if (ARWRun::SampleRainBase(s, rain) && ARWRun::SampleSingleValue(s, WaterLevelKind)) {
        s.Run.ARWAccumulatedValues.clear();
        return true;
    }
    ARWRun::EmptyContext(s.Run);
    s.Data.CorrelationValueClear();
    s.Data.SetCorrelationErrorText(QString());
    return LayDays(s) && ARWRun::SampleRainBase(s, rain) && ARWRun::SampleSingleValue(s, WaterLevelKind);
}

bool RainToExpand(State& s)
{
    if (!PeriodsInOrder(s) || !LayDays(s))
        return false;
    int32_t rain = -1, expand = -1;
    if (!FindRainGauge(s, rain) || !ARWRun::FindInstrument(s, GroundExpandKind, s.Data.AnalyzeSampling, expand))
        return false;
    return ARWRun::SampleRainBase(s, rain) && ARWRun::SampleCorrelationExpand(s);
}

} // namespace

namespace ARWcalcModule {

bool CalcCorrelationRainToWater(CDataARW& data, ARWRunContext& run)
{
    return ARWRun::Guarded(
        data, run,
        [&] {
            State state{data, run};
            state.RainCorrelation = true;
            return RainToWater(state);
        },
        false);
}

bool CalcCorrelationRainToExpand(CDataARW& data, ARWRunContext& run)
{
    return ARWRun::Guarded(data, run, [&] {
        State state{data, run};
        state.RainCorrelation = true;
        return RainToExpand(state);
    });
}

} // namespace ARWcalcModule
