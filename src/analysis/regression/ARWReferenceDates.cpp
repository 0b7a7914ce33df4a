// The first reading dates of tiltmeters and extensometers from a date on, and
// the accumulation of the analysed changes of a tilt or extension run.

#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/CDataARW.h"
#include "analysis/regression/detail/ARWChangeSeries.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWRun.h"
#include "analysis/regression/detail/ARWSteps.h"

#include "common/MathModule.h"
#include "common/Values.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/TiltModule.h"

#include <algorithm>
#include <vector>

namespace {

// The reading of `p` in the table, or nothing when the index is off it.
template <class Table>
auto PointOf(const Table& table, int32_t index, int32_t p) -> decltype(&table[0].Points[0])
{
    if (index < 0 || size_t(index) >= table.size() || p < 0 || size_t(p) >= table[size_t(index)].Points.size())
        return nullptr;
    return &table[size_t(index)].Points[size_t(p)];
}

// Calls visit(t, p) for each step t from the instrument's first to its last
// reading date, t >= from, that has a reading p, until visit says stop.
template <class FindAt, class Visit>
void WalkReadings(int32_t index, double first, double last, bool hourly, double from, FindAt findAt, Visit visit)
{
    if (index < 0 || first == NoDate || last == NoDate)
        return;
    const int64_t steps = ARWChangeSeries::StepCount(first, last, hourly);
    // On the calendar every step more than one before the step of `from` is
    // a whole second or more earlier than it: the walk starts there.
    int64_t j = 0;
    if (first >= 0 && from > first)
        j = std::max<int64_t>(0, ARWSteps::Distance(first, from, hourly) - 1);
    for (; j < steps; ++j) {
        const double t = ARWSteps::Add(first, j, hourly);
        if (t < from)
            continue;
        const int32_t p = findAt(t, index);
        if (p >= 0 && !visit(t, p))
            return;
    }
}

// The instrument of the name and its data term; false when there is none.
bool FindWithTerm(int16_t kind, const QString& name, int32_t& index, double& first, double& last)
{
    index = ARWReadings::Find(kind, name);
    first = last = NoDate;
    if (index < 0)
        return false;
    ARWReadings::DataTerm(kind, index, first, last);
    return true;
}

} // namespace

namespace ARWRun {

void TiltExistDates(bool hourly, int32_t index, double first, double last, double from, double& DateNS,
                    double& DateEW, double& DateCombi)
{
    DateNS = DateEW = DateCombi = NoDate;
    WalkReadings(index, first, last, hourly, from, TiltModule::FindTiltPointAtDate, [&](double t, int32_t p) {
        const TiltObservationPoint* point = PointOf(TiltGauges, index, p);
        if (!point)
            return true;
        const bool ns = point->TiltNS != MissingValue;
        const bool ew = point->TiltEW != MissingValue;
        if (ns && DateNS == NoDate)
            DateNS = t;
        if (ew && DateEW == NoDate)
            DateEW = t;
        if (ns && ew)
            DateCombi = t;
        return !(ns && ew);
    });
}

void ExpandExistDate(bool hourly, int32_t index, double first, double last, double from, double& dateval)
{
    dateval = NoDate;
    WalkReadings(index, first, last, hourly, from, ExpandModule::FindExpandPointAtDate, [&](double t, int32_t p) {
        const ObservationPoint* point = PointOf(ExpandGauges, index, p);
        if (!point || point->value == MissingValue)
            return true;
        dateval = t;
        return false;
    });
}

} // namespace ARWRun

namespace ARWcalcModule {

void GetTiltExistDate(const CDataARW& data, const QString& name, double InputDate, double& DateNS,
                      double& DateEW, double& DateCombi)
{
    DateNS = DateEW = DateCombi = NoDate;
    int32_t index = -1;
    double first = NoDate, last = NoDate;
    if (FindWithTerm(GroundTiltKind, name, index, first, last))
        ARWRun::TiltExistDates(data.dateSpan != 0, index, first, last, InputDate, DateNS, DateEW, DateCombi);
}

void GetExpandExistDate(const CDataARW& data, const QString& name, double InputDate, double& dateval)
{
    dateval = NoDate;
    int32_t index = -1;
    double first = NoDate, last = NoDate;
    if (FindWithTerm(GroundExpandKind, name, index, first, last))
        ARWRun::ExpandExistDate(data.dateSpan != 0, index, first, last, InputDate, dateval);
}

void AccumulateAnalyzeValues(const CDataARW& data, ARWRunContext& run)
{
    if (data.AnalyzeDraw != 0 && data.AnalyzeDraw != 1)
        return;
    const size_t steps = std::min({run.ARWAnalysedValues.size(), run.ARWMeasuredValues.size(),
                                   run.ARWDates.size(), run.ARWAccumulatedValues.size()});
    bool started = false;
    double sum = 0;
    for (size_t j = 0; j < steps; ++j) {
        const double date = run.ARWDates[j];
        const double analysed = run.ARWAnalysedValues[j];
        const bool counted = analysed != MissingValue && data.DateAnaStart <= date && date <= data.DateAnaEnd;
        if (counted) {
            sum = started ? sum + analysed : analysed;
            const bool write = data.AnalyzeDraw == 1 || !started || run.ARWMeasuredValues[j] != MissingValue;
            started = true;
            if (write)
                run.ARWAccumulatedValues[j] = sum;
        } else if (started && data.AnalyzeDraw == 1) {
            run.ARWAccumulatedValues[j] = sum;
        }
    }
}

void AccumulateAnalyzeValuesByDays(const CDataARW& data, ARWRunContext& run)
{
    if (data.AnalyzeDraw == 1) {
        AccumulateAnalyzeValues(data, run);
        return;
    }
    if (data.AnalyzeDraw != 0)
        return;
    const size_t steps = std::min({run.ARWAnalysedValues.size(), run.ARWMeasuredValues.size(),
                                   run.ARWDates.size(), run.ARWAccumulatedValues.size()});
    bool started = false;
    double sum = 0;
    double previousDate = 0;
    for (size_t j = 0; j < steps; ++j) {
        const double date = run.ARWDates[j];
        const double analysed = run.ARWAnalysedValues[j];
        if (analysed == MissingValue || run.ARWMeasuredValues[j] == MissingValue || date < data.DateAnaStart ||
            date > data.DateAnaEnd)
            continue;
        // A change measured after days without readings stands for each of them.
        sum = started ? sum + analysed * (date - previousDate) : analysed;
        started = true;
        previousDate = date;
        run.ARWAccumulatedValues[j] = sum;
    }
}

} // namespace ARWcalcModule
