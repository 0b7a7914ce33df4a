#pragma once

#include "analysis/correlation/CElementScatter.h"
#include "common/MathModule.h"
#include "common/Values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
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

// The sampled date of a reading at one step, fixed when compiled (a code
// other than 0 to 2, or the minute step keeping the time: the date itself).
template <int CalcStep, MinuteRule Rule>
[[gnu::always_inline]] inline double StepDateOf(double date)
{
    if constexpr (CalcStep == 0) {
        return detail::WholeDay(date);
    } else if constexpr (CalcStep == 1) {
        return detail::WholeDay(date) + detail::Fractions<24>[size_t(detail::SecondOfDay(date) / 3600)];
    } else if constexpr (CalcStep == 2 && Rule == MinuteRule::CutToMinute) {
        const int32_t second = detail::SecondOfDay(date);
        return detail::WholeDay(date) + detail::Fractions<24>[size_t(second / 3600)] +
               detail::Fractions<60>[size_t(second % 3600 / 60)];
    } else {
        return date;
    }
}

// The sampled date of a reading by the step (0 day, 1 hour, 2 minute, 3
// second; any other code keeps the date): the day, plus the hour's 24th,
// plus the minute's 1440th. Inline: it is taken of every reading; the date
// is one that a Period let through.
[[gnu::always_inline]] inline double PlotDateOf(double date, int calcStep, MinuteRule rule)
{
    switch (calcStep) {
    case 0: return StepDateOf<0, MinuteRule::KeepTime>(date);
    case 1: return StepDateOf<1, MinuteRule::KeepTime>(date);
    case 2:
        return rule == MinuteRule::CutToMinute ? StepDateOf<2, MinuteRule::CutToMinute>(date)
                                               : StepDateOf<2, MinuteRule::KeepTime>(date);
    default: return date;
    }
}

// Merges the values of a reading (or of a point of several) into a point's by
// the pick-up rule: 0 the larger, 1 the smaller, 2 the sum and the count of
// readings, any other the point's own values standing. True when it summed.
template <int PickupType>
[[gnu::always_inline]] inline bool MergeValues(double& x, double& y, int32_t& count, double readingX,
                                               double readingY, int32_t readingCount)
{
    if constexpr (PickupType == 0) {
        x = MathModule::MaxValue(x, readingX);
        y = MathModule::MaxValue(y, readingY);
    } else if constexpr (PickupType == 1) {
        x = MathModule::MinValue(x, readingX);
        y = MathModule::MinValue(y, readingY);
    } else if constexpr (PickupType == 2) {
        x += readingX;
        y += readingY;
        count += readingCount;
        return true;
    }
    return false;
}

// The period of a series: from the start day on (NoDate: open), up to the end
// of the end day (NoDate: open), the end day counted whole. A date outside
// the years 100 to 9999 is no date and never inside.
class Period {
public:
    Period(double start, double end);
    bool Contains(double date) const { return date != NoDate && date >= start_ && date < endLimit_; }
    // Every date inside is from this one on, and before EndLimit.
    double Start() const { return start_; }
    double EndLimit() const { return endLimit_; }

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
    // Takes the readings 0 to count - 1 in that order, exactly as Add one by
    // one would: `dateOf(i)` the date of reading i (NoDate: none) and
    // `valueOf(i)` its value (MissingValue: none), the latter called once for
    // every reading in order, so that a running sum may live in it. The loop
    // is compiled per step and pick-up rule, so that a reading costs no
    // dispatch and the point in the making stays in registers; readings that
    // come out of order are merged straight into cells of the step's grid
    // when their dates are dense enough.
    template <class DateOf, class ValueOf>
    void AddReadings(int32_t count, const DateOf& dateOf, const ValueOf& valueOf)
    {
        switch (calcStep_) {
        case 0: AddReadingsByPickup<0, MinuteRule::KeepTime>(count, dateOf, valueOf); break;
        case 1: AddReadingsByPickup<1, MinuteRule::KeepTime>(count, dateOf, valueOf); break;
        case 2:
            if (rule_ == MinuteRule::CutToMinute)
                AddReadingsByPickup<2, MinuteRule::CutToMinute>(count, dateOf, valueOf);
            else
                AddReadingsByPickup<2, MinuteRule::KeepTime>(count, dateOf, valueOf);
            break;
        default: AddReadingsByPickup<-1, MinuteRule::KeepTime>(count, dateOf, valueOf); break;
        }
    }
    // Takes a reading with its sampled date unchanged, whatever the step.
    void AddUnstepped(double date, double x)
    {
        if (period_.Contains(date)) {
            onGrid_ = false;
            Put(date, x, 0.0);
        }
    }

    // The period whose readings are taken.
    const Period& period() const { return period_; }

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
            LeaveGrid();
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
        case 0: MergeInto<0>(point, reading); break;
        case 1: MergeInto<1>(point, reading); break;
        case 2: MergeInto<2>(point, reading); break;
        default: break; // no rule: the first reading of the date stands
        }
    }
    template <int PickupType>
    [[gnu::always_inline]] void MergeInto(CElementScatter& point, const CElementScatter& reading)
    {
        summed_ |= MergeValues<PickupType>(point.DataX, point.DataY, point.SumCount, reading.DataX, reading.DataY,
                                           reading.SumCount);
    }

    template <int CalcStep, MinuteRule Rule, class DateOf, class ValueOf>
    void AddReadingsByPickup(int32_t count, const DateOf& dateOf, const ValueOf& valueOf)
    {
        switch (pickupType_) {
        case 0: AddReadingsAt<CalcStep, Rule, 0>(count, dateOf, valueOf); break;
        case 1: AddReadingsAt<CalcStep, Rule, 1>(count, dateOf, valueOf); break;
        case 2: AddReadingsAt<CalcStep, Rule, 2>(count, dateOf, valueOf); break;
        default: AddReadingsAt<CalcStep, Rule, -1>(count, dateOf, valueOf); break;
        }
    }

    // The loop of AddReadings at one step and pick-up rule: what Put does, with
    // the last point held in locals until a later date closes it. The
    // accessors are called through local copies, which the stores into the
    // list cannot alias, so that what they captured stays in registers.
    template <int CalcStep, MinuteRule Rule, int PickupType, class DateOf, class ValueOf>
    [[gnu::flatten]] void AddReadingsAt(int32_t count, const DateOf& dateOfReading, const ValueOf& valueOfReading)
    {
        DateOf dateOf = dateOfReading;
        ValueOf valueOf = valueOfReading;
        LeaveGrid();
        ColElementScatter points = std::move(points_);
        int32_t i = 0;
        if (ordered_) {
            bool open = !points.empty();
            double lastDate = NoDate;
            double lastX = MissingValue;
            double lastY = MissingValue;
            int32_t lastCount = 1;
            if (open) {
                lastDate = points.back().PlotDate;
                lastX = points.back().DataX;
                lastY = points.back().DataY;
                lastCount = points.back().SumCount;
                points.pop_back();
            }
            const auto close = [&] {
                CElementScatter& point = points.emplace_back(lastDate, lastX, lastY);
                point.SumCount = lastCount;
            };
            bool summed = false;
            // Once a second reading joins the open point, the readings that
            // follow it inside the dates that surely sample to the point and
            // lie in the period merge in a loop of their own: no period test,
            // no conversion. Sought out of line, only when a reading joins a
            // point, so that a step of one reading each pays nothing for it.
            for (; i < count; ++i) {
                const double date = dateOf(i);
                const double x = valueOf(i);
                if (x == MissingValue || !period_.Contains(date))
                    continue;
                const double plotDate = StepDateOf<CalcStep, Rule>(date);
                if (open && lastDate == plotDate) {
                    summed |= MergeValues<PickupType>(lastX, lastY, lastCount, x, 0.0, 1);
                    double from;
                    double before;
                    if (SureRun<CalcStep, Rule>(date, from, before)) {
                        // A date may be asked again: the one that leaves the run is taken above.
                        for (; i + 1 < count; ++i) {
                            const double next = dateOf(i + 1);
                            if (!(next >= from && next < before))
                                break;
                            const double value = valueOf(i + 1);
                            if (value != MissingValue)
                                summed |= MergeValues<PickupType>(lastX, lastY, lastCount, value, 0.0, 1);
                        }
                    }
                    continue;
                }
                if (open && !(lastDate < plotDate)) {
                    // Out of order: the rest goes into cells or is put in order at the end.
                    close();
                    points.emplace_back(plotDate, x, 0.0);
                    open = false;
                    ordered_ = false;
                    ++i;
                    break;
                }
                if (open)
                    close();
                lastDate = plotDate;
                lastX = x;
                lastY = 0.0;
                lastCount = 1;
                open = true;
            }
            if (open)
                close();
            summed_ |= summed;
            if (!ordered_ && EnterGrid<CalcStep, Rule>(points, i, count, dateOf)) {
                MergeIntoGrid<CalcStep, Rule, PickupType>(i, count, dateOf, valueOf);
                return;
            }
        }
        CollectRest<CalcStep, Rule>(i, count, dateOf, valueOf, points);
        points_ = std::move(points);
    }

    // The dates [from, before) around `date` (one inside the period) that
    // surely sample to its sampled date and lie in the period; false when not
    // sure. A day is its whole day. An hour or a cut minute is found by the
    // rounded second of the day, which never falls as the date rises within
    // a day from day 0 on: both ends are checked to round into the date's hour
    // or minute of its day, so every date between does too. Other steps keep
    // the date, and before day 0 the time runs the other way: no run.
    template <int CalcStep, MinuteRule Rule>
    [[gnu::noinline]] bool SureRun(double date, double& from, double& before) const
    {
        constexpr int32_t unitSeconds = CalcStep == 0   ? 86400
                                        : CalcStep == 1 ? 3600
                                        : CalcStep == 2 && Rule == MinuteRule::CutToMinute ? 60
                                                                                           : 0;
        const double day = detail::WholeDay(date);
        if (unitSeconds == 0 || !(day >= 0.0))
            return false;
        double first = day;
        double last = day + 1.0;
        if constexpr (unitSeconds < 86400) {
            constexpr double secondsPerDay = 86400.0;
            const int32_t unit = detail::SecondOfDay(date) / unitSeconds;
            // Half a second less a margin far above the rounding of a date.
            first = unit == 0 ? day : day + (double(unit * unitSeconds) - 0.499) / secondsPerDay;
            last = day + (double((unit + 1) * unitSeconds) - 0.501) / secondsPerDay;
            const auto within = [&](double end) {
                return detail::WholeDay(end) == day && detail::SecondOfDay(end) / unitSeconds == unit;
            };
            if (!within(first) || !within(last))
                return false;
        }
        from = std::max(first, period_.Start());
        before = std::min(last, period_.EndLimit());
        return true;
    }

    // Reading i's sampled date and value; false when it has none or lies
    // outside the period.
    template <int CalcStep, MinuteRule Rule, class DateOf, class ValueOf>
    [[gnu::always_inline]] bool TakeReading(int32_t i, DateOf& dateOf, ValueOf& valueOf, double& plotDate,
                                            double& x) const
    {
        const double date = dateOf(i);
        x = valueOf(i);
        if (x == MissingValue || !period_.Contains(date))
            return false;
        plotDate = StepDateOf<CalcStep, Rule>(date);
        return true;
    }

    // The readings from i on appended as they come, to be put in order at the end.
    template <int CalcStep, MinuteRule Rule, class DateOf, class ValueOf>
    void CollectRest(int32_t i, int32_t count, DateOf& dateOf, ValueOf& valueOf, ColElementScatter& points)
    {
        for (; i < count; ++i) {
            double plotDate;
            double x;
            if (TakeReading<CalcStep, Rule>(i, dateOf, valueOf, plotDate, x))
                points.emplace_back(plotDate, x, 0.0);
        }
    }

    // Sets up the cells of the step's grid over the dates of `points` (from
    // the readings before `from`, in the order they came) and of the readings
    // from `from` on, and merges `points` into them; false, with nothing
    // changed, for a step without a grid or dates too sparse for cells.
    template <int CalcStep, MinuteRule Rule, class DateOf>
    bool EnterGrid(ColElementScatter& points, int32_t from, int32_t count, DateOf& dateOf)
    {
        constexpr double units = CalcStep == 0   ? 1.0
                                 : CalcStep == 1 ? 24.0
                                 : CalcStep == 2 && Rule == MinuteRule::CutToMinute ? 1440.0
                                                                                    : 0.0;
        if constexpr (units == 0.0) {
            return false;
        } else {
            if (!onGrid_ || points.empty())
                return false;
            const auto [earliest, latest] = std::minmax_element(
                points.begin(), points.end(),
                [](const CElementScatter& a, const CElementScatter& b) { return a.PlotDate < b.PlotDate; });
            double first = earliest->PlotDate;
            double last = latest->PlotDate;
            for (int32_t i = from; i < count; ++i) {
                const double date = dateOf(i);
                if (period_.Contains(date)) {
                    const double plotDate = StepDateOf<CalcStep, Rule>(date);
                    first = std::min(first, plotDate);
                    last = std::max(last, plotDate);
                }
            }
            // The same density as Arrange asks of its cells.
            const double span = std::round((last - first) * units);
            if (!(span < double(2 * (points.size() + size_t(count - from)) + 64)))
                return false;
            gridUnits_ = units;
            gridOrigin_ = first;
            cells_.assign(size_t(span) + 1, CElementScatter());
            for (const CElementScatter& point : points) {
                CElementScatter* cell = CellOf(point.PlotDate);
                if (cell && cell->PlotDate == NoDate) {
                    *cell = point;
                } else if (cell && cell->PlotDate == point.PlotDate) {
                    Merge(*cell, point);
                } else {
                    cells_.clear();
                    gridUnits_ = 0.0;
                    return false;
                }
            }
            points.clear();
            points_ = std::move(points);
            return true;
        }
    }

    // The rest of the readings merged into their cells in the order they
    // come; a date off the grid after all sends the cells back to the list,
    // which is then put in order at the end.
    template <int CalcStep, MinuteRule Rule, int PickupType, class DateOf, class ValueOf>
    void MergeIntoGrid(int32_t i, int32_t count, DateOf& dateOf, ValueOf& valueOf)
    {
        bool summed = false;
        for (; i < count; ++i) {
            double plotDate;
            double x;
            if (!TakeReading<CalcStep, Rule>(i, dateOf, valueOf, plotDate, x))
                continue;
            CElementScatter* cell = CellOf(plotDate);
            if (cell && cell->PlotDate == plotDate) {
                summed |= MergeValues<PickupType>(cell->DataX, cell->DataY, cell->SumCount, x, 0.0, 1);
            } else if (cell && cell->PlotDate == NoDate) {
                *cell = CElementScatter(plotDate, x, 0.0);
            } else {
                summed_ |= summed;
                LeaveGrid();
                points_.emplace_back(plotDate, x, 0.0);
                CollectRest<CalcStep, Rule>(i + 1, count, dateOf, valueOf, points_);
                return;
            }
        }
        summed_ |= summed;
    }

    // The cell of a sampled date; nullptr off the cells.
    [[gnu::always_inline]] CElementScatter* CellOf(double plotDate)
    {
        const double offset = (plotDate - gridOrigin_) * gridUnits_ + 0.5;
        if (!(offset >= 0.0 && offset < double(cells_.size())))
            return nullptr;
        return &cells_[size_t(offset)];
    }

    // The cells in date order into the list, out of order for Arrange when
    // more points may come; nothing while no cells are held.
    [[gnu::always_inline]] void LeaveGrid()
    {
        if (gridUnits_ != 0.0)
            CellsToList();
    }
    void CellsToList();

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
    // While readings are merged into cells of the step's grid (gridUnits_ not
    // 0): one cell per grid date from gridOrigin_ on, NoDate while empty.
    ColElementScatter cells_;
    double gridUnits_ = 0.0;
    double gridOrigin_ = 0.0;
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
