#include "analysis/correlation/detail/SeriesSampling.h"

#include "common/MathModule.h"
#include "common/TypeModule.h"

#include <algorithm>
#include <cmath>

namespace SeriesSampling {

namespace {

// The grid units of a day of the steps whose sampled dates lie on a grid; 0
// for a step that keeps the reading's time.
double GridUnitsPerDay(int calcStep, MinuteRule rule)
{
    switch (calcStep) {
    case IntervalDay: return 1.0;
    case IntervalHour: return 24.0;
    case IntervalMinute: return rule == MinuteRule::CutToMinute ? 1440.0 : 0.0;
    default: return 0.0;
    }
}

bool EarlierDate(const CElementScatter& a, const CElementScatter& b)
{
    return a.PlotDate < b.PlotDate;
}

} // namespace

Period::Period(double start, double end)
    : start_(start == NoDate ? detail::FirstDay : std::max(start, detail::FirstDay)),
      endLimit_(end == NoDate ? detail::EndOfLastDay : std::min(std::floor(end) + 1.0, detail::EndOfLastDay))
{
}

SampledPoints::SampledPoints(int calcStep, int pickupType, double start, double end, MinuteRule rule)
    : calcStep_(calcStep), pickupType_(pickupType), rule_(rule), period_(start, end)
{
}

// Dates on the step's grid go into one cell per grid date, in the order they
// came; false, with nothing changed, when the dates are too sparse for cells.
bool SampledPoints::ArrangeOnGrid()
{
    const double units = GridUnitsPerDay(calcStep_, rule_);
    if (!onGrid_ || units == 0.0)
        return false;
    const auto [first, last] = std::minmax_element(points_.begin(), points_.end(), EarlierDate);
    const double origin = first->PlotDate;
    const double span = std::round((last->PlotDate - origin) * units);
    if (!(span < double(2 * points_.size() + 64)))
        return false;
    ColElementScatter cells(size_t(span) + 1);
    for (const CElementScatter& point : points_) {
        // Not below 0: the origin is the earliest date.
        CElementScatter& cell = cells[size_t((point.PlotDate - origin) * units + 0.5)];
        if (cell.PlotDate == NoDate)
            cell = point;
        else if (cell.PlotDate == point.PlotDate)
            Merge(cell, point);
        else
            return false; // not on the grid after all: sort instead
    }
    size_t kept = 0;
    for (CElementScatter& cell : cells)
        if (cell.PlotDate != NoDate)
            cells[kept++] = cell;
    cells.resize(kept);
    points_ = std::move(cells);
    return true;
}

void SampledPoints::Arrange()
{
    if (ArrangeOnGrid())
        return;
    // Stable: the points of one date are merged in the order they came, so a
    // mean sums its readings as the stored order gives them.
    std::stable_sort(points_.begin(), points_.end(), EarlierDate);
    size_t kept = 0;
    for (size_t i = 0; i < points_.size(); ++i) {
        if (kept > 0 && points_[kept - 1].PlotDate == points_[i].PlotDate)
            Merge(points_[kept - 1], points_[i]);
        else
            points_[kept++] = points_[i];
    }
    points_.resize(kept);
}

ColElementScatter SampledPoints::Take()
{
    if (!ordered_)
        Arrange();
    ColElementScatter points = std::move(points_);
    points_.clear();
    const bool summed = summed_;
    ordered_ = true;
    onGrid_ = true;
    summed_ = false;
    if (summed) {
        for (CElementScatter& point : points) {
            if (point.SumCount > 1) {
                point.DataX /= point.SumCount;
                point.DataY /= point.SumCount;
                point.SumCount = 1;
            }
        }
    }
    return points;
}

void Deliver(ColElementScatter&& points, Output output, ColElementScatter& target)
{
    // In place: each change needs only the point before as it was sampled.
    double previousX = 0.0;
    double previousY = 0.0;
    for (size_t i = 0; i < points.size(); ++i) {
        CElementScatter& point = points[i];
        const double x = point.DataX;
        const double y = point.DataY;
        if (output != Output::AsSampled) {
            const double dx = x - previousX;
            const double dy = y - previousY;
            if (i == 0)
                point.DataX = 0.0;
            else if (output == Output::ChangeOfX)
                point.DataX = dx;
            else if (output == Output::ChangeOfY)
                point.DataX = dy;
            else
                point.DataX = std::sqrt(dx * dx + dy * dy);
        }
        point.DataY = MissingValue;
        previousX = x;
        previousY = y;
    }
    if (target.empty())
        target = std::move(points);
    else
        target.insert(target.end(), points.begin(), points.end());
}

} // namespace SeriesSampling
