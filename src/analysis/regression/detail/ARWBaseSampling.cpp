// The base samplers of a regression run: the base series of every kind laid
// onto the working steps in ARWBaseValues.

#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/detail/ARWChangeBaseWalk.h"
#include "analysis/regression/detail/ARWChangeSeries.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWRun.h"
#include "analysis/regression/detail/ARWSteps.h"

#include "common/Values.h"

#include <algorithm>

namespace {

using ARWRun::State;

QString NoDataInPeriodText(int16_t kind)
{
    return QStringLiteral("この期間内に") + ARWReadings::KindName(kind) + QStringLiteral("データが存在しません");
}

bool AnyPresent(const std::vector<double>& series)
{
    return std::any_of(series.begin(), series.end(), [](double v) { return v != MissingValue; });
}

bool SamplePlain(State& s, int32_t index)
{
    const int16_t kind = s.Data.MinIndexCheck;
    const int32_t delay = kind == WaterLevelKind ? ARWcalcModule::WaterDelaySteps(s.Data) : 0;
    std::vector<double>& base = s.Run.ARWBaseValues;
    if (delay == 0) {
        ARWReadings::ValuesAt(kind, index, s.StepDates(), base);
    } else {
        std::vector<double> dates(s.Slots());
        for (int64_t i = 0; i <= s.N; ++i)
            dates[size_t(i)] = ARWSteps::Add(s.StepDate(i), -delay, false);
        ARWReadings::ValuesAt(kind, index, dates, base);
    }
    if (!AnyPresent(base)) {
        s.Data.SetCorrelationErrorText(NoDataInPeriodText(kind));
        return false;
    }
    ARWChangeSeries::FillGaps(base, kind == SnowDepthKind || kind == SnowMeltKind);
    return true;
}

// Effective rainfall has no presence check: steps outside the table of the
// gauge's whole record stay missing.
bool SampleRain(State& s, int32_t index)
{
    const int32_t n = ARWcalcModule::JiDaysSteps(s.Data);
    const int32_t delay = ARWcalcModule::JiDelaySteps(s.Data);
    EffectiveRainCache::Parameters parameters;
    parameters.GaugeName = s.Data.AnalyzeSetting;
    parameters.Alpha = s.Data.JiAlpha;
    parameters.RDays = n;
    parameters.TodayNoAdd = !s.Hourly && s.Data.JiPracticalFormulaType == 1;
    parameters.CalcTypeFromFirst = s.Hourly ? int16_t(2) : int16_t(s.Data.JiPracticalFormulaType == 1 ? 1 : 0);
    const std::shared_ptr<const EffectiveRainCache::Rows> rows = EffectiveRainCache::Find(parameters);
    // The cache has the gauge's term of the readings it has just compared:
    // looking it up again would be another pass over them.
    if (rows->TermKnown) {
        s.BaseStart = rows->TermFirst;
        s.BaseEnd = rows->TermLast;
    } else {
        ARWReadings::DataTerm(EffectiveRainKind, index, s.BaseStart, s.BaseEnd);
    }
    if (s.BaseStart == NoDate || s.BaseEnd == NoDate) {
        s.Run.ARWBaseValues.assign(s.Slots(), MissingValue);
        return true;
    }
    // Row k of the table belongs to n steps before the first reading date;
    // the rows before the first date (the lead-in) hold 0.
    // A window not set (MissingInt16) has no lead-in rows, as the table lays it.
    const int64_t lead = s.Hourly ? 1 : n == MissingInt16 ? 0 : n;
    const int64_t lastRow = ARWSteps::Distance(s.BaseStart, s.BaseEnd, s.Hourly) + lead;
    const int64_t offset = ARWSteps::Distance(s.BaseStart, s.W0, s.Hourly) + lead - delay;
    // Step i takes row k = offset + i: the rows [from, to) land on a run of
    // steps, the lead-in as zeros and the table's rows one a step.
    // Each step written once, in order: missing before the rows, the lead-in
    // zeros, missing up to the table's rows, the rows, missing after them.
    const int64_t steps = s.N + 1;
    const auto stepOf = [&](int64_t k) { return size_t(std::clamp<int64_t>(k - offset, 0, steps)); };
    std::vector<double>& values = s.Run.ARWBaseValues;
    values.resize(size_t(steps));
    double* base = values.data();
    const size_t zerosFrom = stepOf(0);
    const size_t zerosTo = stepOf(std::max<int64_t>(0, std::min(lead, lastRow + 1)));
    const std::vector<double>& effective = rows->EffectiveRain;
    const int64_t rowsEnd = std::min(lastRow + 1, lead + int64_t(effective.size()));
    const size_t first = stepOf(lead), last = std::max(first, stepOf(rowsEnd));
    const auto row = [&](size_t step) { return effective.begin() + (int64_t(step) + offset - lead); };
    std::fill(base, base + zerosFrom, MissingValue);
    std::fill(base + zerosFrom, base + zerosTo, 0.0);
    std::fill(base + zerosTo, base + first, MissingValue);
    if (first < last)
        std::copy(row(first), row(last), base + first);
    std::fill(base + last, base + steps, MissingValue);
    return true;
}

// A change series of the instrument's steps laid onto the working steps,
// spread over the gaps, and the first change left out: it belongs to the
// time before the period.
bool LayChanges(State& s, const std::vector<double>& changes, int16_t kind)
{
    std::vector<double>& base = s.Run.ARWBaseValues;
    // What the walk in date order wrote is laid anew from the store's search.
    std::fill(base.begin(), base.end(), MissingValue);
    ARWChangeSeries::LayOnto(changes, ARWSteps::Distance(s.BaseStart, s.W0, s.Hourly), base);
    if (!AnyPresent(base)) {
        s.Data.SetCorrelationErrorText(NoDataInPeriodText(kind));
        return false;
    }
    ARWChangeSeries::Spread(base);
    *std::find_if(base.begin(), base.end(), [](double v) { return v != MissingValue; }) = MissingValue;
    return true;
}

// The base instrument's step of working step 0.
int64_t BaseOffset(const State& s)
{
    return ARWSteps::Distance(s.BaseStart, s.W0, s.Hourly);
}

// The base of the walk in date order, which laid the changes as LayChanges
// lays them.
bool WalkedChanges(State& s, ARWChangeBaseWalk::Outcome walked, int16_t kind)
{
    if (walked == ARWChangeBaseWalk::Outcome::Laid)
        return true;
    s.Data.SetCorrelationErrorText(NoDataInPeriodText(kind));
    return false;
}

// The base of a tiltmeter or extensometer laid by the walk over its readings
// with the data term from their ends (ARWChangeBaseWalk::TermFromEnds): true
// when the walk confirmed that term, `sampled` then the sampler's outcome.
// False leaves the base to the samplers below with the store's term, which
// alone tells a failure or a fault: a walk with a wrong term sets nothing
// but the base values.
bool WalkWithTermFromEnds(State& s, int16_t kind, int32_t index, bool& sampled)
{
    double first = NoDate, last = NoDate;
    if (!ARWChangeBaseWalk::TermFromEnds(kind, index, first, last))
        return false;
    // The step count ARWChangeSeries::StepCount takes without a fault (the
    // first reading dates count the steps too).
    const int64_t steps = ARWSteps::Distance(first, last, s.Hourly) + 1;
    if (first == NoDate || last == NoDate || steps < 0 || steps > ARWSteps::MaxSteps(s.Hourly) + 1)
        return false;
    double chosen = NoDate, dateBoth = NoDate;
    const int16_t option = s.Data.TiltBaseOption;
    if (kind == GroundTiltKind) {
        double dateNS = NoDate, dateEW = NoDate;
        ARWRun::TiltExistDates(s.Hourly, index, first, last, s.Data.DateAnaStart, dateNS, dateEW, dateBoth);
        chosen = option == 0 ? dateBoth : option == 2 ? dateEW : dateNS;
    } else {
        ARWRun::ExpandExistDate(s.Hourly, index, first, last, s.Data.DateAnaStart, chosen);
    }
    if (chosen == NoDate)
        return false;
    const int64_t offset = ARWSteps::Distance(first, s.W0, s.Hourly);
    bool termHolds = false;
    const ARWChangeBaseWalk::Outcome walked =
        kind == GroundTiltKind
            ? ARWChangeBaseWalk::LayTilt(index, first, steps, s.Hourly, option, dateBoth, offset, s.Run.ARWBaseValues,
                                         &termHolds)
            : ARWChangeBaseWalk::LayExpand(index, first, steps, s.Hourly, offset, s.Run.ARWBaseValues, &termHolds);
    if (!termHolds)
        return false;
    s.BaseStart = first;
    s.BaseEnd = last;
    sampled = WalkedChanges(s, walked, kind);
    return true;
}

bool SampleTilt(State& s, int32_t index)
{
    double dateNS = NoDate, dateEW = NoDate, dateBoth = NoDate;
    ARWRun::TiltExistDates(s.Hourly, index, s.BaseStart, s.BaseEnd, s.Data.DateAnaStart, dateNS, dateEW, dateBoth);
    const int16_t option = s.Data.TiltBaseOption;
    const double chosen = option == 0 ? dateBoth : option == 2 ? dateEW : dateNS;
    if (chosen == NoDate) {
        s.Data.SetCorrelationErrorText(QStringLiteral("サンプリングができません"));
        return false;
    }
    const int64_t steps = ARWChangeSeries::StepCount(s.BaseStart, s.BaseEnd, s.Hourly);
    const ARWChangeBaseWalk::Outcome walked = ARWChangeBaseWalk::LayTilt(
        index, s.BaseStart, steps, s.Hourly, option, dateBoth, BaseOffset(s), s.Run.ARWBaseValues);
    if (walked != ARWChangeBaseWalk::Outcome::OutOfOrder)
        return WalkedChanges(s, walked, GroundTiltKind);
    const ARWChangeSeries::TiltSeries series =
        ARWChangeSeries::BuildTilt(index, s.BaseStart, steps, s.Hourly, option, dateBoth);
    return LayChanges(s, option == 0 ? series.CompositeChange : option == 2 ? series.ChangeEW : series.ChangeNS,
                      GroundTiltKind);
}

bool SampleExpand(State& s, int32_t index)
{
    double date = NoDate;
    ARWRun::ExpandExistDate(s.Hourly, index, s.BaseStart, s.BaseEnd, s.Data.DateAnaStart, date);
    if (date == NoDate) {
        s.Data.SetCorrelationErrorText(QStringLiteral("サンプリングができません"));
        return false;
    }
    const int64_t steps = ARWChangeSeries::StepCount(s.BaseStart, s.BaseEnd, s.Hourly);
    const ARWChangeBaseWalk::Outcome walked =
        ARWChangeBaseWalk::LayExpand(index, s.BaseStart, steps, s.Hourly, BaseOffset(s), s.Run.ARWBaseValues);
    if (walked != ARWChangeBaseWalk::Outcome::OutOfOrder)
        return WalkedChanges(s, walked, GroundExpandKind);
    return LayChanges(s, ARWChangeSeries::BuildExpand(index, s.BaseStart, steps, s.Hourly).Change,
                      GroundExpandKind);
}

} // namespace

namespace ARWRun {

namespace {

// The base instrument's data term and its emptied array of base values.
void StartBase(State& s, int16_t kind, int32_t index)
{
    ARWReadings::DataTerm(kind, index, s.BaseStart, s.BaseEnd);
    s.Run.ARWBaseValues.assign(s.Slots(), MissingValue);
}

} // namespace

bool SampleBase(State& s)
{
    const int16_t kind = s.Data.MinIndexCheck;
    int32_t index = -1;
    if (!FindInstrument(s, kind, s.Data.AnalyzeSetting, index))
        return false;
    switch (kind) {
    case EffectiveRainKind: return SampleRain(s, index);
    case GroundTiltKind:
    case GroundExpandKind: break;
    // The readings' own steps matter only to the kinds above.
    default: return SamplePlain(s, index);
    }
    bool sampled = false;
    // The walk writes every slot, and a walk that is not taken leaves the
    // base to StartBase, which fills it: the room alone is made here, so
    // that a run repeated on the same context writes the base once.
    s.Run.ARWBaseValues.resize(s.Slots());
    if (WalkWithTermFromEnds(s, kind, index, sampled))
        return sampled;
    StartBase(s, kind, index);
    return kind == GroundTiltKind ? SampleTilt(s, index) : SampleExpand(s, index);
}

bool SampleRainBase(State& s, int32_t index)
{
    return SampleRain(s, index);
}

} // namespace ARWRun
