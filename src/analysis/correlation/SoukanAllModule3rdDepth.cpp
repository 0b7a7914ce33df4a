// The samplers of the depth instruments: the value at one depth per survey,
// delivered as the change from one sampled date to the next.

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/detail/SeriesSamplers.h"

#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/inclinometer/store/InclinoGaugeRecord.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistGaugeRecord.h"

#include <algorithm>

using SeriesSampling::MinuteRule;
using SeriesSampling::Output;
using SeriesSampling::SampledPoints;

namespace SeriesSamplers {

namespace {

// The component of an inclinometer or pipe strain series: the axis mode the
// depth calculations take and how the change is delivered.
struct Component {
    int16_t AxisMode;
    bool NeedsX;
    bool NeedsY;
    Output Delivery;
};

const Component* ComponentOf(int16_t subKind)
{
    static constexpr Component components[] = {
        {0, true, false, Output::ChangeOfX},  // "X成分変動量"
        {1, false, true, Output::ChangeOfY},  // "Y成分変動量"
        {-1, true, true, Output::ChangeOfXY}, // "合成変位"
    };
    return subKind >= 0 && subKind <= 2 ? &components[subKind] : nullptr;
}

// What differs between the inclinometer and the pipe strain gauge.
struct DepthKind {
    void (*IntervalAtDepth)(int32_t gauge, int32_t target, int32_t base, double depth, double& x, double& y,
                            int16_t selector, int16_t usePrevious);
    // The survey's own reading of an axis at the depth; missing when it has none.
    double (*OwnReading)(int32_t gauge, int32_t survey, double depth, int16_t axis);
};

double InclinoOwnReading(int32_t gauge, int32_t survey, double depth, int16_t axis)
{
    double reading0 = 0;
    double reading180 = 0;
    return CalcDataLibrary::CalcInclinoTilt(gauge, survey, depth, axis, reading0, reading180);
}

double DistOwnReading(int32_t gauge, int32_t survey, double depth, int16_t axis)
{
    double readingN = 0;
    double readingR = 0;
    return CalcDataLibrary::CalcDistStrain(gauge, survey, depth, axis, readingN, readingR, 0);
}

// Every survey against the gauge's first at the series' depth.
Sampled SampleAtDepth(const Sampling& how, const CDataScatter& series, const DepthKind& kind, int32_t gauge,
                      int32_t surveyCount, const std::vector<double>& surveyDates, int16_t usePrevious)
{
    const Component* component = ComponentOf(series.DataSubKind);
    if (!component)
        return {};
    const double depth = series.DataDepth;
    SampledPoints sampled(how.CalcStep, how.PickupType, how.StartDate, how.EndDate, MinuteRule::KeepTime);
    for (int32_t i = 0; i < surveyCount; ++i) {
        double x = MissingValue;
        double y = MissingValue;
        kind.IntervalAtDepth(gauge, i, 0, depth, x, y, component->AxisMode, usePrevious);
        const bool ownReadings = (!component->NeedsX || kind.OwnReading(gauge, i, depth, 0) != MissingValue) &&
                                 (!component->NeedsY || kind.OwnReading(gauge, i, depth, 1) != MissingValue);
        if (!component->NeedsY)
            y = 0.0;
        if (!component->NeedsX)
            x = 0.0;
        if (surveyDates[size_t(i)] != NoDate && x != MissingValue && y != MissingValue && ownReadings)
            sampled.Add(surveyDates[size_t(i)], x, y);
    }
    return {sampled.Take(), component->Delivery};
}

template <class Record>
std::vector<double> SurveyDates(const Record& record, int32_t count)
{
    std::vector<double> dates;
    dates.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i)
        dates.push_back(record.Surveys[size_t(i)].SurveyDate);
    return dates;
}

int32_t HeldSurveys(int32_t count, size_t held)
{
    return std::clamp<int32_t>(count, 0, int32_t(held));
}

// Finds the gauge of the series in its kind's table and samples it at the
// series' depth with the gauge's use-previous-reading flag.
template <class Record, class UsePrevious>
Sampled SampleDepthGauge(const Sampling& how, const CDataScatter& series, const DepthKind& kind,
                         const std::vector<Record>& table, UsePrevious usePrevious)
{
    const int32_t gauge = GenbaModule::FindItemIndex(series.FileKind, series.fileName, false);
    if (gauge < 0 || size_t(gauge) >= table.size() || series.DataDepth == MissingValue)
        return {};
    const Record& record = table[size_t(gauge)];
    const int32_t count = HeldSurveys(record.SurveyCount, record.Surveys.size());
    return SampleAtDepth(how, series, kind, gauge, count, SurveyDates(record, count), usePrevious(record));
}

} // namespace

Sampled Inclino(const Sampling& how, const CDataScatter& series)
{
    static constexpr DepthKind inclino{&CalcDataLibrary::CalcInclinoIntervalAtDepth, &InclinoOwnReading};
    return SampleDepthGauge(how, series, inclino, InclinoModule::InclinoRecords,
                            [](const InclinoGaugeRecord& record) { return record.UsePreviousReading; });
}

Sampled Dist(const Sampling& how, const CDataScatter& series)
{
    static constexpr DepthKind dist{&CalcDataLibrary::CalcDistIntervalAtDepth, &DistOwnReading};
    return SampleDepthGauge(how, series, dist, DistModule::DistGauges,
                            [](const DistGaugeRecord& record) { return int16_t(record.UseFollow ? -1 : 0); });
}

Sampled Stratum(const Sampling& how, const CDataScatter& series)
{
    const int32_t gauge = GenbaModule::FindItemIndex(series.FileKind, series.fileName, false);
    if (gauge < 0 || size_t(gauge) >= StratumModule::StratumRecords.size() || series.DataDepth == MissingValue)
        return {};
    const StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(gauge)];
    const bool increments = record.Header.ValueMode == 0;
    const int32_t count = HeldSurveys(record.SurveyCount, record.Surveys.size());
    SampledPoints sampled(how.CalcStep, how.PickupType, how.StartDate, how.EndDate, MinuteRule::KeepTime);
    // The sum runs over every survey holding the depth, from the gauge's first
    // on, so the changes do not depend on the period.
    double sum = 0;
    for (int32_t i = 0; i < count; ++i) {
        const StratumSurvey& survey = record.Surveys[size_t(i)];
        const int32_t row = StratumModule::FindDepthRow(series.DataDepth, gauge, i);
        if (row < 0 || size_t(row) >= survey.Value.size())
            continue;
        double value = survey.Value[size_t(row)];
        if (increments && value != MissingValue) {
            sum += value;
            value = sum;
        }
        // The multi-layer gauge is sampled on its survey dates, whatever the step.
        if (survey.SurveyDate != NoDate && value != MissingValue)
            sampled.AddUnstepped(survey.SurveyDate, value);
    }
    return {sampled.Take(), Output::ChangeOfX};
}

} // namespace SeriesSamplers
