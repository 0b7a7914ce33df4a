/*
 * Turns an instrument's readings into series with one slot per step, holding the change since the
 * previous value and the running total; a step without a value keeps MissingValue. The callers
 * bound the step count with StepCount, then BuildTilt or BuildExpand lets ARWReadings::EachReading
 * hand the readings to a callback that feeds a ComponentWalk. The walk carries its state from one
 * reading to the next, so readings must come in step order, and a restart must reset the walk
 * together with the series. Spread, FillGaps, LayOnto and LastPresent work on finished series and
 * rely on the same missing marker.
 */
#include "analysis/regression/detail/ARWChangeSeries.h"

#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWRun.h"
#include "analysis/regression/detail/ARWSteps.h"

#include "common/Values.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/TiltModule.h"

#include <algorithm>
#include <cmath>

namespace {

// One component's change and total at a step.
struct StepChange {
    double Change;
    double Total;
};

// One component's change and total over the steps: cumulative readings count
// from the first value, differences take the first value as 0. Kept by value
// in the walk, so its state stays apart from the series it writes.
class ComponentWalk {
public:
    explicit ComponentWalk(bool cumulative) : cumulative_(cumulative) {}

    // The caller filters out MissingValue first, since the marker would be counted as a reading.
    // Cumulative readings 5, 7, 6 give the changes 0, 2, -1 and the totals 0, 2, 1; as
    // differences, 5, 2, -1 give the same, because the first one refers to a reading before the
    // series.
    [[gnu::always_inline]] StepChange Add(double v)
    {
        if (cumulative_) {
            if (first_ == MissingValue)
                first_ = previous_ = v;
            const StepChange step{v - previous_, v - first_};
            previous_ = v;
            return step;
        }
        const double change = seen_ ? v : 0.0;
        seen_ = true;
        sum_ += change;
        return {change, sum_};
    }

private:
    bool cumulative_;
    bool seen_ = false;
    double first_ = MissingValue;
    double previous_ = MissingValue;
    double sum_ = 0;
};

// The dates of the instrument's own steps from its first reading date.
std::vector<double> StepDates(double first, int64_t steps, bool hourly)
{
    std::vector<double> dates(static_cast<size_t>(steps));
    ARWSteps::Lay(first, steps, hourly, dates.data());
    return dates;
}

void Scale(std::vector<double>& series, double k)
{
    // Times 1 leaves every value as it is: no pass for it.
    if (k == 1.0)
        return;
    // A scaled marker would no longer compare equal to MissingValue and would pass for a value, so
    // missing steps are skipped.
    for (double& v : series)
        if (v != MissingValue)
            v *= k;
}

} // namespace

namespace ARWChangeSeries {

// Both ends count, so two dates on the same step give 1. The callers size their vectors by this
// number, where a negative count cast to size_t would become a huge one.
int64_t StepCount(double first, double last, bool hourly)
{
    const int64_t count = ARWSteps::Distance(first, last, hourly) + 1;
    if (count < 0 || count > ARWSteps::MaxSteps(hourly) + 1)
        throw ARWRun::CalcFault();
    return count;
}

TiltSeries BuildTilt(int32_t index, double first, int64_t steps, bool hourly, int16_t component, double dateBoth)
{
    TiltSeries s;
    const bool composite = component == 0;
    const bool wantNS = component != 2;
    const bool wantEW = composite || component == 2;
    const auto start = [&] {
        if (wantNS)
            for (auto* series : {&s.ChangeNS, &s.TotalNS})
                series->assign(size_t(steps), MissingValue);
        if (wantEW)
            for (auto* series : {&s.ChangeEW, &s.TotalEW})
                series->assign(size_t(steps), MissingValue);
        if (composite)
            for (auto* series : {&s.Composite, &s.CompositeChange})
                series->assign(size_t(steps), MissingValue);
    };
    // Laid before the index check, so that an unknown instrument still yields series of full
    // length, with all steps missing.
    start();
    if (index < 0 || size_t(index) >= TiltGauges.size())
        return s;
    const TiltGaugeRecord& gauge = TiltGauges[size_t(index)];
    const bool cumulative = gauge.Header.ValueMode != 0;
    // A negative reference, from no date or from one before the first reading, leaves the whole
    // composite missing.
    const int64_t reference = dateBoth == NoDate ? -1 : ARWSteps::Distance(first, dateBoth, hourly);
    double referenceNS = MissingValue, referenceEW = MissingValue;
    // The reference reading's values come before the walk for cumulative
    // readings: the composite is formed on every step, also before it.
    if (composite && cumulative && reference >= 0) {
        const int32_t p = TiltModule::FindTiltPointAtDate(ARWSteps::Add(first, reference, hourly), index);
        if (p >= 0 && size_t(p) < gauge.Points.size()) {
            referenceNS = gauge.Points[size_t(p)].TiltNS;
            referenceEW = gauge.Points[size_t(p)].TiltEW;
        }
    }
    const TiltObservationPoint* points = gauge.Points.data();
    const size_t held = gauge.Points.size();
    // The series are laid anew only on a restart, which keeps their room.
    double* changeNS = s.ChangeNS.data();
    double* totalNS = s.TotalNS.data();
    double* changeEW = s.ChangeEW.data();
    double* totalEW = s.TotalEW.data();
    ComponentWalk ns(cumulative), ew(cumulative);
    double previousComposite = 0;
    bool compositeStarted = false;
    // Each reading placed on its step, the change series built on the way;
    // inlined into the walk, so that the walk's state stays in registers.
    const auto take = [&](size_t at, int32_t p) __attribute__((always_inline)) {
        if (p < 0 || size_t(p) >= held)
            return;
        const TiltObservationPoint& point = points[size_t(p)];
        // A reading may have only one of the two components. Each has its own walk, so a missing
        // N-S value does not disturb the E-W total, and the next N-S change is counted from the
        // last N-S value present.
        if (wantNS && point.TiltNS != MissingValue) {
            const StepChange step = ns.Add(point.TiltNS);
            changeNS[at] = step.Change;
            totalNS[at] = step.Total;
        }
        if (wantEW && point.TiltEW != MissingValue) {
            const StepChange step = ew.Add(point.TiltEW);
            changeEW[at] = step.Change;
            totalEW[at] = step.Total;
        }
        if (!composite || point.TiltNS == MissingValue || point.TiltEW == MissingValue || reference < 0)
            return;
        // Stays missing while no distance can be formed, which leaves the composite of this step
        // untouched.
        double distance = MissingValue;
        if (cumulative) {
            if (referenceNS != MissingValue && referenceEW != MissingValue)
                distance = std::hypot(point.TiltNS - referenceNS, point.TiltEW - referenceEW);
        } else if (int64_t(at) >= reference && size_t(reference) < size_t(steps)) {
            // Differences have no absolute position, so the distance is taken between totals. The
            // total at the reference step is written only when the walk gets there, hence no
            // composite before it. With totals of 1 and 2 at the reference and 4 and 6 here, the
            // distance is hypot(3, 4) = 5.
            distance = std::hypot(totalNS[at] - totalNS[size_t(reference)], totalEW[at] - totalEW[size_t(reference)]);
        }
        if (distance == MissingValue)
            return;
        s.Composite[at] = distance;
        // The first distance counts as its own change: distances 3, 0, 4 give the changes 3, -3,
        // 4.
        s.CompositeChange[at] = compositeStarted ? distance - previousComposite : distance;
        previousComposite = distance;
        compositeStarted = true;
    };
    ARWReadings::EachReading(GroundTiltKind, index, points, StepDates(first, steps, hourly), take, [&] {
        // The walks and the composite state go back to their start with the series; a first value
        // or sum kept from the abandoned pass would shift all totals of the new one.
        start();
        ns = ComponentWalk(cumulative);
        ew = ComponentWalk(cumulative);
        previousComposite = 0;
        compositeStarted = false;
    });
    // Applied once at the end, so the walk and the reference values both work on unscaled
    // readings.
    const double k = gauge.Coef;
    for (auto* series : {&s.ChangeNS, &s.ChangeEW, &s.TotalNS, &s.TotalEW, &s.Composite, &s.CompositeChange})
        Scale(*series, k);
    return s;
}

// Built like one tiltmeter component, but no coefficient is applied here.
ExpandSeries BuildExpand(int32_t index, double first, int64_t steps, bool hourly)
{
    ExpandSeries s;
    const auto start = [&] {
        s.Change.assign(size_t(steps), MissingValue);
        s.Total.assign(size_t(steps), MissingValue);
    };
    start();
    if (index < 0 || size_t(index) >= ExpandGauges.size())
        return s;
    const ExpandGaugeRecord& gauge = ExpandGauges[size_t(index)];
    const bool cumulative = gauge.Header.ValueMode != 0;
    const ObservationPoint* points = gauge.Points.data();
    const size_t held = gauge.Points.size();
    double* change = s.Change.data();
    double* total = s.Total.data();
    ComponentWalk walk(cumulative);
    const auto take = [&](size_t at, int32_t p) __attribute__((always_inline)) {
        // A step without a value leaves the walk as it was, so the next cumulative change covers
        // the whole gap, which Spread can then share out.
        if (p < 0 || size_t(p) >= held || points[size_t(p)].value == MissingValue)
            return;
        const StepChange step = walk.Add(points[size_t(p)].value);
        change[at] = step.Change;
        total[at] = step.Total;
    };
    ARWReadings::EachReading(GroundExpandKind, index, points, StepDates(first, steps, hourly), take, [&] {
        start();
        walk = ComponentWalk(cumulative);
    });
    return s;
}

void Spread(std::vector<double>& series)
{
    double* v = series.data();
    const size_t n = series.size();
    size_t b = 0;
    while (b < n && v[b] == MissingValue)
        ++b;
    // From the first value on, each value after a run of missing steps.
    for (size_t previous = b++; b < n; ++b) {
        if (v[b] == MissingValue)
            continue;
        if (b - previous > 1) {
            // The share is formed before the loop overwrites the value at b, and the sum of the
            // series is kept: 1, missing, missing, 6 becomes 1, 2, 2, 2.
            const double share = v[b] / double(b - previous);
            for (size_t k = previous + 1; k <= b; ++k)
                v[k] = share;
        }
        previous = b;
    }
}

void FillGaps(std::vector<double>& series, bool withZero)
{
    // Stays -1 until the first value, so the missing steps before it are not filled; those after
    // the last value are never reached.
    int64_t previous = -1;
    for (size_t b = 0; b < series.size(); ++b) {
        if (series[b] == MissingValue)
            continue;
        if (previous >= 0) {
            const double from = series[size_t(previous)];
            // Counted in steps: 2, missing, missing, 8 has a span of 3 and is filled with 4 and 6.
            const double span = double(int64_t(b) - previous);
            for (size_t k = size_t(previous) + 1; k < b; ++k)
                series[k] = withZero ? 0.0 : from + (series[b] - from) * double(int64_t(k) - previous) / span;
        }
        previous = int64_t(b);
    }
}

// Step i of the target takes step first + i of the series, missing markers included; target steps
// outside the series keep what they held. With first = -2, a series of 5 and a target of 10, the
// target steps 2 to 6 take the series steps 0 to 4.
void LayOnto(const std::vector<double>& series, int64_t first, std::vector<double>& onto)
{
    // The steps i of `onto` whose step first + i lies in the series, copied at once.
    const int64_t from = std::max<int64_t>(0, -first);
    const int64_t to = std::min<int64_t>(int64_t(onto.size()), int64_t(series.size()) - first);
    if (from < to)
        std::copy(series.begin() + (first + from), series.begin() + (first + to), onto.begin() + from);
}

double LastPresent(const std::vector<double>& series)
{
    for (auto it = series.rbegin(); it != series.rend(); ++it)
        if (*it != MissingValue)
            return *it;
    return MissingValue;
}

} // namespace ARWChangeSeries
