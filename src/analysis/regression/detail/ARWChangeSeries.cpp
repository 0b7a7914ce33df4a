#include "analysis/regression/detail/ARWChangeSeries.h"

#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWRun.h"
#include "analysis/regression/detail/ARWSteps.h"

#include "common/Values.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/TiltModule.h"

#include <cmath>

namespace {

// One component's change and total over the steps: cumulative readings count
// from the first value, differences take the first value as 0.
class ComponentWalk {
public:
    explicit ComponentWalk(bool cumulative) : cumulative_(cumulative) {}

    void Add(double v, double& change, double& total)
    {
        if (cumulative_) {
            if (first_ == MissingValue)
                first_ = previous_ = v;
            change = v - previous_;
            total = v - first_;
            previous_ = v;
        } else {
            change = seen_ ? v : 0.0;
            seen_ = true;
            sum_ += change;
            total = sum_;
        }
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
    for (double& v : series)
        if (v != MissingValue)
            v *= k;
}

} // namespace

namespace ARWChangeSeries {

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
    if (wantNS)
        for (auto* series : {&s.ChangeNS, &s.TotalNS})
            series->assign(size_t(steps), MissingValue);
    if (wantEW)
        for (auto* series : {&s.ChangeEW, &s.TotalEW})
            series->assign(size_t(steps), MissingValue);
    if (composite)
        for (auto* series : {&s.Composite, &s.CompositeChange})
            series->assign(size_t(steps), MissingValue);
    if (index < 0 || size_t(index) >= TiltGauges.size())
        return s;
    const TiltGaugeRecord& gauge = TiltGauges[size_t(index)];
    const bool cumulative = gauge.Header.ValueMode != 0;
    const int64_t reference = dateBoth == NoDate ? -1 : ARWSteps::Distance(first, dateBoth, hourly);
    ComponentWalk ns(cumulative), ew(cumulative);
    double referenceNS = MissingValue, referenceEW = MissingValue;
    double previousComposite = 0;
    bool compositeStarted = false;
    // The reference reading's values come before the walk for cumulative
    // readings: the composite is formed on every step, also before it.
    if (composite && cumulative && reference >= 0) {
        const int32_t p = TiltModule::FindTiltPointAtDate(ARWSteps::Add(first, reference, hourly), index);
        if (p >= 0 && size_t(p) < gauge.Points.size()) {
            referenceNS = gauge.Points[size_t(p)].TiltNS;
            referenceEW = gauge.Points[size_t(p)].TiltEW;
        }
    }
    const std::vector<int32_t> readings = ARWReadings::PointsAt(GroundTiltKind, index, StepDates(first, steps, hourly));
    for (int64_t j = 0; j < steps; ++j) {
        const int32_t p = readings[size_t(j)];
        if (p < 0 || size_t(p) >= gauge.Points.size())
            continue;
        const TiltObservationPoint& point = gauge.Points[size_t(p)];
        const size_t at = size_t(j);
        if (wantNS && point.TiltNS != MissingValue)
            ns.Add(point.TiltNS, s.ChangeNS[at], s.TotalNS[at]);
        if (wantEW && point.TiltEW != MissingValue)
            ew.Add(point.TiltEW, s.ChangeEW[at], s.TotalEW[at]);
        if (!composite || point.TiltNS == MissingValue || point.TiltEW == MissingValue || reference < 0)
            continue;
        double distance = MissingValue;
        if (cumulative) {
            if (referenceNS != MissingValue && referenceEW != MissingValue)
                distance = std::hypot(point.TiltNS - referenceNS, point.TiltEW - referenceEW);
        } else if (j >= reference && size_t(reference) < size_t(steps)) {
            distance = std::hypot(s.TotalNS[at] - s.TotalNS[size_t(reference)],
                                  s.TotalEW[at] - s.TotalEW[size_t(reference)]);
        }
        if (distance == MissingValue)
            continue;
        s.Composite[at] = distance;
        s.CompositeChange[at] = compositeStarted ? distance - previousComposite : distance;
        previousComposite = distance;
        compositeStarted = true;
    }
    const double k = gauge.Coef;
    for (auto* series : {&s.ChangeNS, &s.ChangeEW, &s.TotalNS, &s.TotalEW, &s.Composite, &s.CompositeChange})
        Scale(*series, k);
    return s;
}

ExpandSeries BuildExpand(int32_t index, double first, int64_t steps, bool hourly)
{
    ExpandSeries s;
    s.Change.assign(size_t(steps), MissingValue);
    s.Total.assign(size_t(steps), MissingValue);
    if (index < 0 || size_t(index) >= ExpandGauges.size())
        return s;
    const ExpandGaugeRecord& gauge = ExpandGauges[size_t(index)];
    ComponentWalk walk(gauge.Header.ValueMode != 0);
    const std::vector<int32_t> readings =
        ARWReadings::PointsAt(GroundExpandKind, index, StepDates(first, steps, hourly));
    for (int64_t j = 0; j < steps; ++j) {
        const int32_t p = readings[size_t(j)];
        if (p < 0 || size_t(p) >= gauge.Points.size() || gauge.Points[size_t(p)].value == MissingValue)
            continue;
        walk.Add(gauge.Points[size_t(p)].value, s.Change[size_t(j)], s.Total[size_t(j)]);
    }
    return s;
}

void Spread(std::vector<double>& series)
{
    int64_t previous = -1;
    for (size_t b = 0; b < series.size(); ++b) {
        if (series[b] == MissingValue)
            continue;
        if (previous >= 0 && int64_t(b) - previous > 1) {
            const double share = series[b] / double(int64_t(b) - previous);
            for (size_t k = size_t(previous) + 1; k <= b; ++k)
                series[k] = share;
        }
        previous = int64_t(b);
    }
}

void FillGaps(std::vector<double>& series, bool withZero)
{
    int64_t previous = -1;
    for (size_t b = 0; b < series.size(); ++b) {
        if (series[b] == MissingValue)
            continue;
        if (previous >= 0) {
            const double from = series[size_t(previous)];
            const double span = double(int64_t(b) - previous);
            for (size_t k = size_t(previous) + 1; k < b; ++k)
                series[k] = withZero ? 0.0 : from + (series[b] - from) * double(int64_t(k) - previous) / span;
        }
        previous = int64_t(b);
    }
}

double LastPresent(const std::vector<double>& series)
{
    for (auto it = series.rbegin(); it != series.rend(); ++it)
        if (*it != MissingValue)
            return *it;
    return MissingValue;
}

} // namespace ARWChangeSeries
