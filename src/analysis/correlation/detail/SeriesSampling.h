#pragma once

#include "analysis/correlation/CElementScatter.h"
#include "common/MathModule.h"
#include "common/Values.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

// The sampling procedure that every series sampler shares: the period test,
// the sampled date of a reading by the step, one point per sampled date with
// the readings of that date merged by the pick-up rule, and the change from
// one sampled date to the next.
namespace SeriesSampling {

// How the minute step dates a reading: the level and weather series and the
// depth instruments keep the reading's own time, the other series, anchor
// loads and flow meters cut it to the minute.
enum class MinuteRule { KeepTime, CutToMinute };

namespace detail {

// Whole days of the dates a period lets through: from day -657434
// (100-01-01), which is also NoDate, to before 10000-01-01.
inline constexpr double FirstDay = -657434.0;
inline constexpr double EndOfLastDay = 2958466.0;

// The day without its time of a date of those years: the largest whole day
// number not above it.
[[gnu::always_inline]] inline double WholeDay(double date)
{
    const auto truncated = double(static_cast<int64_t>(date));
    return truncated > date ? truncated - 1.0 : truncated;
}

// The seconds since midnight of a date of those years, rounded to the second
// as dates are shown (before day 0 the time counts forward from midnight too);
// a time that rounds up to midnight stays on its own day.
[[gnu::always_inline]] inline int32_t SecondOfDay(double date)
{
    constexpr int32_t secondsPerDay = 86400;
    const double fraction = std::fabs(date - double(static_cast<int64_t>(date)));
    const auto seconds = static_cast<int32_t>(fraction * secondsPerDay + 0.5);
    return seconds < secondsPerDay ? seconds : secondsPerDay - 1;
}

// n / 24 and n / 1440 as the division gives them, looked up.
template <int Parts>
inline constexpr auto Fractions = [] {
    std::array<double, Parts> fractions{};
    for (int i = 0; i < Parts; ++i)
        fractions[size_t(i)] = double(i) / double(Parts == 60 ? 1440 : Parts);
    return fractions;
}();

} // namespace detail

// The sampled date of a reading by the step (0 day, 1 hour, 2 minute, 3
// second; any other code keeps the date): the day, plus the hour's 24th,
// plus the minute's 1440th. Inline: it is taken of every reading; the date
// is one that a Period let through.
[[gnu::always_inline]] inline double PlotDateOf(double date, int calcStep, MinuteRule rule)
{
    switch (calcStep) {
    case 0: return detail::WholeDay(date);
    case 1: return detail::WholeDay(date) + detail::Fractions<24>[size_t(detail::SecondOfDay(date) / 3600)];
    case 2:
        if (rule == MinuteRule::CutToMinute) {
            const int32_t second = detail::SecondOfDay(date);
            return detail::WholeDay(date) + detail::Fractions<24>[size_t(second / 3600)] +
                   detail::Fractions<60>[size_t(second % 3600 / 60)];
        }
        return date;
    default: return date;
    }
}

// The period of a series: from the start day on (NoDate: open), up to the end
// of the end day (NoDate: open), the end day counted whole. A date outside
// the years 100 to 9999 is no date and never inside.
class Period {
public:
    Period(double start, double end);
    bool Contains(double date) const { return date != NoDate && date >= start_ && date < endLimit_; }

private:
    // An open end is the end of the calendar, so that the test is two comparisons.
    double start_;
    double endLimit_;
};

// Collects the readings of one series and gives one point per sampled date in
// ascending date order. Readings in date order, the usual case, are appended
// or merged into the last point as they come. A reading out of order is
// appended too and the whole list is put in order once at the end (by cells
// of the step when the dates lie on its grid, else by a stable sort), so
// shuffled readings never cost an insertion into the middle per reading.
class SampledPoints {
public:
    SampledPoints(int calcStep, int pickupType, double start, double end, MinuteRule rule);

    // Takes a reading whose values are present; one outside the period is left
    // out. A series of one component carries 0 as its second.
    [[gnu::always_inline]] void Add(double date, double x, double y = 0.0)
    {
        if (period_.Contains(date))
            Put(PlotDateOf(date, calcStep_, rule_), x, y);
    }
    // Takes a reading with its sampled date unchanged, whatever the step.
    void AddUnstepped(double date, double x)
    {
        if (period_.Contains(date)) {
            onGrid_ = false;
            Put(date, x, 0.0);
        }
    }

    // Room for `count` readings, so that the list grows once.
    void Reserve(int32_t count) { points_.reserve(size_t(count > 0 ? count : 0)); }

    // The points, the readings of one sampled date merged in the order they
    // came: 0 the largest, 1 the smallest, 2 the mean of each component.
    ColElementScatter Take();

private:
    [[gnu::always_inline]] void Put(double plotDate, double x, double y)
    {
        // Once out of order, the list is put in order at the end anyway.
        if (!ordered_) {
            points_.emplace_back(plotDate, x, y);
            return;
        }
        if (!points_.empty() && !(points_.back().PlotDate < plotDate)) {
            if (points_.back().PlotDate == plotDate) {
                Merge(points_.back(), CElementScatter(plotDate, x, y));
                return;
            }
            ordered_ = false;
        }
        points_.emplace_back(plotDate, x, y);
    }
    // Merges `reading` (a reading or a point of several) into `point` by the
    // pick-up rule. Inline: readings of one date in order merge here one by one.
    [[gnu::always_inline]] void Merge(CElementScatter& point, const CElementScatter& reading)
    {
        switch (pickupType_) {
        case 0:
            point.DataX = MathModule::MaxValue(point.DataX, reading.DataX);
            point.DataY = MathModule::MaxValue(point.DataY, reading.DataY);
            break;
        case 1:
            point.DataX = MathModule::MinValue(point.DataX, reading.DataX);
            point.DataY = MathModule::MinValue(point.DataY, reading.DataY);
            break;
        case 2:
            point.DataX += reading.DataX;
            point.DataY += reading.DataY;
            point.SumCount += reading.SumCount;
            summed_ = true;
            break;
        default: break; // no rule: the first reading of the date stands
        }
    }
    // Puts the points in date order, merging those of one date in the order they came.
    void Arrange();
    bool ArrangeOnGrid();

    int calcStep_;
    int pickupType_;
    MinuteRule rule_;
    Period period_;
    // Whether every date is the step's (AddUnstepped keeps a date as it is).
    bool onGrid_ = true;
    bool ordered_ = true;
    // Some point holds a sum of several readings, to be divided for the mean.
    bool summed_ = false;
    ColElementScatter points_;
};

// What a sampler delivers of its points.
enum class Output {
    AsSampled,  // the value of each point
    ChangeOfX,  // X less the X of the point before; 0 for the first
    ChangeOfY,  // the same of Y
    ChangeOfXY, // the length of the change of (X, Y)
};

// Appends the points to `target` in date order, each carrying the delivered
// value in DataX and no DataY.
void Deliver(ColElementScatter&& points, Output output, ColElementScatter& target);

} // namespace SeriesSampling
