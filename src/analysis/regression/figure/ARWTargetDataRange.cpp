#include "analysis/regression/figure/ARWTargetDataRange.h"

#include "analysis/regression/CDataARW.h"
#include "analysis/regression/detail/ARWReadings.h"

#include "common/Values.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/TiltGaugeRecord.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using ARWTargetDataRange::ScaleLimit;

// The starting extremes of the kinds that take every reading as it is: a
// hair beyond the boxes' limits, so that nothing counted leaves them crossed.
constexpr double UncountedExtreme = 99999.9999;
// A base date must lie after this day for its reading to be the base.
constexpr double EarliestBaseReadingDate = -657403.0;

bool IsPresentValue(double value)
{
    return value > MissingValue;
}

struct TargetExtremes {
    double largest;
    double smallest;
    bool counted = false;

    void Take(double value)
    {
        largest = std::max(largest, value);
        smallest = std::min(smallest, value);
        counted = true;
    }
};

// The reading that tilt and extension are measured from: the first day of
// the analysis period that has one (the period's start when none has), or,
// without a period, the instrument's first reading. No reading found there:
// the first reading with base values 0.
struct ChangeBaseReading {
    double date = NoDate;
    int32_t index = 0;
    bool found = false;
};

ChangeBaseReading FindChangeBaseReading(const CDataARW& regression, int16_t kind, int32_t index)
{
    double first = NoDate;
    double last = NoDate;
    ARWReadings::DataTerm(kind, index, first, last);
    ChangeBaseReading base;
    if (regression.DateAnaStart != NoDate && regression.DateAnaEnd != NoDate) {
        const double start = regression.DateAnaStart;
        base.date = start;
        const double days = std::nearbyint(regression.DateAnaEnd - start);
        // No day after the instrument's last reading can hold one; this also
        // bounds the walk over a period read from a damaged file.
        const double upTo = last == NoDate ? -1.0 : std::min(days, std::floor(last - start) + 1.0);
        if (upTo >= 0.0) {
            std::vector<double> dates;
            dates.reserve(size_t(upTo) + 1);
            for (double k = 0.0; k <= upTo; k += 1.0)
                dates.push_back(start + k);
            const std::vector<int32_t> found = ARWReadings::PointsAt(kind, index, dates);
            const auto hit = std::find_if(found.begin(), found.end(), [](int32_t c) { return c >= 0; });
            if (hit != found.end()) {
                base.date = dates[size_t(hit - found.begin())];
                if (base.date > EarliestBaseReadingDate) {
                    base.index = *hit;
                    base.found = true;
                }
            }
            // Without a hit the walk has already looked at the start itself.
            return base;
        }
    } else {
        base.date = first;
    }
    if (base.date > EarliestBaseReadingDate) {
        const int32_t at = ARWReadings::PointsAt(kind, index, {base.date}).front();
        if (at >= 0) {
            base.index = at;
            base.found = true;
        }
    }
    return base;
}

template <class Record>
int32_t CountedReadingsOf(const Record& record)
{
    return std::clamp<int32_t>(record.PointCount, 0, int32_t(record.Points.size()));
}

TargetExtremes TiltChangeRange(const CDataARW& regression, int32_t index)
{
    TargetExtremes range{-ScaleLimit, ScaleLimit};
    if (index < 0 || size_t(index) >= TiltGauges.size())
        return range;
    const TiltGaugeRecord& gauge = TiltGauges[size_t(index)];
    const int32_t count = CountedReadingsOf(gauge);
    const ChangeBaseReading base = FindChangeBaseReading(regression, GroundTiltKind, index);
    double baseNS = 0.0;
    double baseEW = 0.0;
    if (base.found && base.index < count) {
        const TiltObservationPoint& p = gauge.Points[size_t(base.index)];
        baseNS = IsPresentValue(p.TiltNS) ? p.TiltNS : 0.0;
        baseEW = IsPresentValue(p.TiltEW) ? p.TiltEW : 0.0;
    }
    const bool absolute = gauge.Header.ValueMode != 0;
    const int16_t component = regression.TiltAnaTarget;
    double sumNS = 0.0;
    double sumEW = 0.0;
    for (int32_t i = base.index + 1; i < count; ++i) {
        const TiltObservationPoint& p = gauge.Points[size_t(i)];
        if (!(p.Date >= base.date))
            continue;
        const bool hasNS = IsPresentValue(p.TiltNS);
        const bool hasEW = IsPresentValue(p.TiltEW);
        if (component == 0) {
            if (!hasNS || !hasEW)
                continue;
            if (absolute) {
                range.Take(std::hypot(p.TiltNS - baseNS, p.TiltEW - baseEW));
            } else {
                sumNS += p.TiltNS;
                sumEW += p.TiltEW;
                range.Take(std::hypot(sumNS, sumEW));
            }
        } else if (component == 2) {
            if (hasEW)
                range.Take(absolute ? p.TiltEW - baseEW : (sumEW += p.TiltEW));
        } else if (hasNS) {
            range.Take(absolute ? p.TiltNS - baseNS : (sumNS += p.TiltNS));
        }
    }
    // The curves draw every change times the coefficient; a negative one
    // turns the range over.
    if (range.counted) {
        range.largest *= gauge.Coef;
        range.smallest *= gauge.Coef;
        if (range.largest < range.smallest)
            std::swap(range.largest, range.smallest);
    }
    return range;
}

TargetExtremes ExpandChangeRange(const CDataARW& regression, int32_t index)
{
    // The base reading's own change is 0, so the range holds it from the
    // start; each call begins here, never from an earlier target's range.
    TargetExtremes range{0.0, 0.0};
    if (index < 0 || size_t(index) >= ExpandGauges.size())
        return range;
    const ExpandGaugeRecord& gauge = ExpandGauges[size_t(index)];
    const int32_t count = CountedReadingsOf(gauge);
    const ChangeBaseReading base = FindChangeBaseReading(regression, GroundExpandKind, index);
    double baseValue = 0.0;
    if (base.found && base.index < count && IsPresentValue(gauge.Points[size_t(base.index)].value))
        baseValue = gauge.Points[size_t(base.index)].value;
    const bool absolute = gauge.Header.ValueMode != 0;
    double sum = 0.0;
    for (int32_t i = base.index + 1; i < count; ++i) {
        const ObservationPoint& p = gauge.Points[size_t(i)];
        if (p.date >= base.date && IsPresentValue(p.value))
            range.Take(absolute ? p.value - baseValue : (sum += p.value));
    }
    return range;
}

// Water level (as negated depths, with 0 the ground), anchor load, flow, other
// series and the weather kinds: every present value as the curves draw it.
TargetExtremes SingleValueKindRange(int16_t kind, int32_t index)
{
    const bool water = kind == WaterLevelKind;
    TargetExtremes range = water ? TargetExtremes{0.0, 0.0} : TargetExtremes{-UncountedExtreme, UncountedExtreme};
    ARWReadings::SingleValueReadings readings;
    if (!ARWReadings::SingleValues(kind, index, readings))
        return range;
    for (int32_t c = 0; c < readings.Count; ++c) {
        const double v = readings.ValueAt(c);
        if (IsPresentValue(v))
            range.Take(v);
    }
    if (water)
        range = TargetExtremes{-range.smallest, -range.largest, range.counted};
    return range;
}

} // namespace

namespace ARWTargetDataRange {

void CalcTargetDataRange(const CDataARW& regression, int32_t index, int16_t kind, double& largest, double& smallest)
{
    if (index == -1)
        return;
    TargetExtremes range{0.0, 0.0};
    switch (kind) {
    case GroundTiltKind: range = TiltChangeRange(regression, index); break;
    case GroundExpandKind: range = ExpandChangeRange(regression, index); break;
    default: range = SingleValueKindRange(kind, index); break;
    }
    largest = std::min(range.largest, ScaleLimit);
    smallest = std::max(range.smallest, -ScaleLimit);
}

} // namespace ARWTargetDataRange
