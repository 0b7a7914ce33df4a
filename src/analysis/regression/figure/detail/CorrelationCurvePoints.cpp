#include "analysis/regression/figure/detail/CorrelationCurvePoints.h"

#include "analysis/regression/ARWRunContext.h"
#include "analysis/regression/CDataARW.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWSteps.h"
#include "common/Values.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/timeseries/TiltModule.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace CorrelationCurvePoints {
// Kept inside the namespace: helpers of the same names elsewhere in a unity
// batch stay apart.
namespace {

// A reading of a single value is drawn when it has a calendar date after day
// 0 (which also drops the no-date value) and a value.
bool IsDrawnSingleReading(double date, double value)
{
    return date > 0.0 && value > MissingValue;
}

double OrZero(double value)
{
    return value == MissingValue ? 0.0 : value;
}

template <class Points>
int32_t StoredCount(int32_t count, const Points& points)
{
    return std::clamp<int32_t>(count, 0, int32_t(points.size()));
}

// The first whole step from `start` (up to `steps` after it) on which
// `found(date)` finds a reading. Only the steps between the earliest and
// the latest reading can find one, so a period far wider than the readings
// (a damaged end date) costs no more than the readings' own span.
template <class Points, class DateOf, class Found>
double FirstStepWithReading(double start, int64_t steps, bool hourly, const Points& points, int32_t count,
                            DateOf dateOf, Found found)
{
    double earliest = 0.0, latest = 0.0;
    bool any = false;
    for (int32_t i = 0; i < count; ++i) {
        const double date = dateOf(points[size_t(i)]);
        if (!ARWSteps::IsCalendarDate(date))
            continue;
        earliest = any ? std::min(earliest, date) : date;
        latest = any ? std::max(latest, date) : date;
        any = true;
    }
    if (!any)
        return NoDate;
    const int64_t from = std::max<int64_t>(0, ARWSteps::Distance(start, earliest, hourly) - 1);
    const int64_t to = std::min<int64_t>(steps, ARWSteps::Distance(start, latest, hourly) + 1);
    for (int64_t k = from; k <= to; ++k) {
        const double candidate = ARWSteps::Add(start, k, hourly);
        if (found(candidate))
            return candidate;
    }
    return NoDate;
}

// Where the walk of a tiltmeter's or extensometer's readings starts: the
// reading on the base date, else the first stored one (`hasBase` false).
struct WalkStart {
    int32_t count = 0;
    double baseDate = NoDate;
    bool hasBase = false;
    int32_t b = 0;
};
template <class Record>
struct BaseWalk {
    const Record* gauge = nullptr;
    WalkStart at;
};

// The gauge at `index` of `table` and where its walk starts; false when
// there is no such gauge or it holds no readings.
template <class Record>
bool StartWalk(const CDataARW& data, int32_t index, const std::vector<Record>& table,
               int32_t (*find)(double date, int32_t index), BaseWalk<Record>& walk)
{
    if (index < 0 || size_t(index) >= table.size())
        return false;
    walk.gauge = &table[size_t(index)];
    walk.at.count = StoredCount(walk.gauge->PointCount, walk.gauge->Points);
    if (walk.at.count == 0)
        return false;
    walk.at.baseDate = BaseDate(data, index);
    const int32_t b = walk.at.baseDate == NoDate ? -1 : find(walk.at.baseDate, index);
    walk.at.hasBase = b >= 0 && b < walk.at.count;
    walk.at.b = walk.at.hasBase ? b : 0;
    return true;
}

// The single-value readings of the kind as the regression reads them (the
// water level's offset, the other series' coefficient); `sign` -1 turns
// levels downward.
TimeChartLine SingleValueLine(int16_t kind, int32_t index, double sign)
{
    TimeChartLine line;
    ARWReadings::SingleValueReadings readings;
    if (index < 0 || !ARWReadings::SingleValues(kind, index, readings))
        return line;
    // Read as the regression reads them (level offset, other series'
    // coefficient), so the measured curve stands on the analysed one's scale.
    line.points.reserve(size_t(readings.Count));
    for (int32_t i = 0; i < readings.Count; ++i) {
        const ObservationPoint& r = readings.Points[i];
        TimeChartLinePoint p;
        p.date = r.date;
        p.counts = IsDrawnSingleReading(r.date, r.value);
        if (p.counts)
            p.value = sign * readings.ValueAt(i);
        line.points.push_back(p);
    }
    return line;
}

} // namespace

double BaseDate(const CDataARW& data, int32_t index)
{
    if (data.DateAnaStart == NoDate || data.DateAnaEnd == NoDate || index < 0)
        return NoDate;
    const bool hourly = data.dateSpan != 0;
    const int64_t steps = ARWSteps::Distance(data.DateAnaStart, data.DateAnaEnd, hourly);
    if (steps < 0)
        return NoDate;
    if (data.MaxIndexCheck == GroundTiltKind) {
        if (size_t(index) >= TiltGauges.size())
            return NoDate;
        const TiltGaugeRecord& gauge = TiltGauges[size_t(index)];
        return FirstStepWithReading(
            data.DateAnaStart, steps, hourly, gauge.Points, StoredCount(gauge.PointCount, gauge.Points),
            [](const TiltObservationPoint& p) { return p.Date; },
            [index](double date) { return TiltModule::FindTiltPointAtDate(date, index) >= 0; });
    }
    if (data.MaxIndexCheck == GroundExpandKind) {
        if (size_t(index) >= ExpandGauges.size())
            return NoDate;
        const ExpandGaugeRecord& gauge = ExpandGauges[size_t(index)];
        return FirstStepWithReading(
            data.DateAnaStart, steps, hourly, gauge.Points, StoredCount(gauge.PointCount, gauge.Points),
            [](const ObservationPoint& p) { return p.date; },
            [index](double date) { return ExpandModule::FindExpandPointAtDate(date, index) >= 0; });
    }
    return NoDate;
}

TimeChartLine MeasuredWater(const CDataARW&, int32_t index)
{
    return SingleValueLine(WaterLevelKind, index, -1.0);
}

TimeChartLine MeasuredOther(const CDataARW& data, int32_t index)
{
    return SingleValueLine(data.MaxIndexCheck, index, 1.0);
}

TimeChartLine MeasuredTilt(const CDataARW& data, int32_t index)
{
    TimeChartLine line;
    BaseWalk<TiltGaugeRecord> walk;
    if (!StartWalk(data, index, TiltGauges, TiltModule::FindTiltPointAtDate, walk))
        return line;
    const TiltGaugeRecord& gauge = *walk.gauge;
    const auto [count, baseDate, hasBase, b] = walk.at;
    const double k = gauge.Coef;
    const bool cumulative = gauge.Header.ValueMode != 0;
    const int16_t component = data.TiltAnaTarget;
    const std::span<const TiltObservationPoint> from(gauge.Points.data() + b, size_t(count - b));
    const TiltObservationPoint& base = gauge.Points[size_t(b)];
    if (component != 0) {
        // One component: the chart's own drawn values from the base reading
        // (a missing base value counts as 0), times the coefficient.
        const bool eastWest = component == 2;
        const TimeChartReadings readings(from, &TiltObservationPoint::Date,
                                         eastWest ? &TiltObservationPoint::TiltEW : &TiltObservationPoint::TiltNS);
        const double baseValue = hasBase ? OrZero(eastWest ? base.TiltEW : base.TiltNS) : 0.0;
        line.points = TimeChartSeries::DrawnPoints(readings, cumulative, baseValue, hasBase ? baseDate : NoDate);
        for (TimeChartLinePoint& p : line.points)
            p.value = p.counts ? p.value * k : 0.0;
        return line;
    }

    // The composite: the distance the two components moved from the base
    // reading; a missing base component counts as 0, as the scale step takes
    // it, so that no distance is formed from a missing value.
    const double baseNS = OrZero(base.TiltNS);
    const double baseEW = OrZero(base.TiltEW);
    const double baseValue = hasBase && base.TiltNS != MissingValue && base.TiltEW != MissingValue
                                 ? std::hypot(baseNS, baseEW)
                                 : 0.0;
    double sumNS = 0.0, sumEW = 0.0;
    line.points.reserve(from.size());
    for (const TiltObservationPoint& r : from) {
        const bool hasNS = r.TiltNS != MissingValue;
        const bool hasEW = r.TiltEW != MissingValue;
        if (!cumulative) {
            sumNS += hasNS ? r.TiltNS : 0.0;
            sumEW += hasEW ? r.TiltEW : 0.0;
        }
        TimeChartLinePoint p;
        p.date = r.Date;
        p.counts = hasNS && hasEW && (!hasBase || !(r.Date < baseDate));
        if (p.counts)
            p.value = k * (cumulative ? std::hypot(r.TiltNS - baseNS, r.TiltEW - baseEW)
                                      : std::hypot(sumNS, sumEW) - baseValue);
        line.points.push_back(p);
    }
    return line;
}

TimeChartLine MeasuredExpand(const CDataARW& data, int32_t index)
{
    TimeChartLine line;
    BaseWalk<ExpandGaugeRecord> walk;
    if (!StartWalk(data, index, ExpandGauges, ExpandModule::FindExpandPointAtDate, walk))
        return line;
    const ExpandGaugeRecord& gauge = *walk.gauge;
    const auto [count, baseDate, hasBase, b] = walk.at;
    const bool cumulative = gauge.Header.ValueMode != 0;
    // Differences are summed from the reading at the base index, whose own
    // difference lies before the base and adds nothing: with or without a
    // base date the walk's first reading sits on the zero line.
    const double baseValue = hasBase || !cumulative ? OrZero(gauge.Points[size_t(b)].value) : 0.0;
    int32_t from = b;
    if (hasBase) {
        // The line starts on the zero line at the base date, with no mark.
        line.startsAtReference = true;
        line.referenceDate = baseDate;
        line.startValue = 0.0;
        // That start stands for the base reading of cumulative readings, so
        // the reading itself neither repeats it nor breaks the line after it.
        if (cumulative)
            from = b + 1;
    }
    // The chart's own drawn values: movement from the base reading, or the
    // changes summed from it (the base reading's own change lies before the
    // base and adds nothing).
    const TimeChartReadings readings(std::span<const ObservationPoint>(gauge.Points.data() + from, size_t(count - from)),
                                     &ObservationPoint::date, &ObservationPoint::value);
    line.points = TimeChartSeries::DrawnPoints(readings, cumulative, baseValue, hasBase ? baseDate : NoDate);
    return line;
}

// Hands `take(step, value)` each step the analysed curve takes, with its
// analysed value (MissingValue for a gap); a step without a measured value
// is passed over, neither point nor gap, when only measured days are drawn.
template <class Take>
void WalkAnalysedSteps(const CDataARW& data, const ARWRunContext& run, Take take)
{
    const int16_t kind = data.MaxIndexCheck;
    const bool changes = kind == GroundTiltKind || kind == GroundExpandKind;
    const std::vector<double>& values = changes ? run.ARWAccumulatedValues : run.ARWAnalysedValues;
    // A damaged record may hold another value; it draws as the default,
    // measured days only.
    const bool everyStep = data.AnalyzeDraw == 1;
    const size_t steps = std::min({run.ARWDates.size(), values.size(), run.ARWMeasuredValues.size()});
    for (size_t i = 0; i < steps; ++i) {
        if (!everyStep && run.ARWMeasuredValues[i] == MissingValue)
            continue;
        const bool valid = run.ARWDates[i] > 0.0 && values[i] > MissingValue;
        take(i, valid ? values[i] : MissingValue);
    }
}

TimeChartLine Analysed(const CDataARW& data, const ARWRunContext& run)
{
    TimeChartLine line;
    const double sign = data.MaxIndexCheck == WaterLevelKind ? -1.0 : 1.0;
    line.points.reserve(run.ARWDates.size());
    WalkAnalysedSteps(data, run, [&](size_t i, double value) {
        TimeChartLinePoint p;
        p.date = run.ARWDates[i];
        p.counts = value != MissingValue;
        p.value = p.counts ? sign * value : 0.0;
        line.points.push_back(p);
    });
    return line;
}

bool MeasuredSumExceedsLastAnalysed(const CDataARW& data, const ARWRunContext& run)
{
    double measured = 0.0;
    double last = 0.0;
    WalkAnalysedSteps(data, run, [&](size_t i, double value) {
        if (value == MissingValue)
            return;
        last = value;
        if (run.ARWMeasuredValues[i] != MissingValue)
            measured += run.ARWMeasuredValues[i];
    });
    return measured > last;
}

} // namespace CorrelationCurvePoints
