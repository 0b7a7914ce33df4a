#pragma once

#include "common/Values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <climits>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

// The day grouping shared by every daily conversion: the calendar day of a
// date, and one walk over a series' valid readings in date order that hands
// each day's run of readings to a rule. The series is reached through
// accessors, so one core serves every reading type and value column.
namespace DataConvertCommonModule {

inline constexpr int64_t SecondsPerDay = 86400;

// A date as seconds since day 0 on a straight time line, rounded (half away
// from zero) to the second as dates are shown. Before day 0 the stored
// fraction still counts forward from midnight (-1.25 is 1899-12-29 06:00),
// so it is turned around.
inline int64_t DateSeconds(double date)
{
    if (date >= 0)
        return int64_t(date * double(SecondsPerDay) + 0.5);
    const double whole = std::trunc(date);
    const double line = (whole + (whole - date)) * double(SecondsPerDay);
    return line >= 0 ? int64_t(line + 0.5) : -int64_t(0.5 - line);
}

// The day number of a time in seconds since day 0.
inline int64_t DayOfSeconds(int64_t seconds)
{
    const int64_t day = seconds / SecondsPerDay;
    return seconds % SecondsPerDay < 0 ? day - 1 : day;
}

// The day number of the day a date falls on; a date at exactly midnight
// begins its day.
inline int64_t DayKey(double date)
{
    return DayOfSeconds(DateSeconds(date));
}

// The date at 00:00 of the day the date falls on; NoDate stays NoDate.
double DateOfDay(double date);

// How a day's reading is found (`ConvertType`): 0 a statistic of the day's
// values (`InputType`), anything else the reading nearest to `hour`.
enum InputTypeCode : int16_t { InputMean = 0, InputMin = 1, InputMax = 2, InputSum = 3 };

struct DailyRule {
    int16_t convertType = 0;
    int16_t inputType = InputMean;
    int16_t hour = 0;
};

// One output reading: the day (00:00) and its value.
struct DayValue {
    double day = NoDate;
    double value = MissingValue;
};

// One day's pick of the nearest-hour rule: the day and the reading's position.
struct DayPick {
    double day = NoDate;
    int32_t position = -1;
};

// The readings of a series as the grouping walks them: each reading's time
// in seconds (or NoSeconds without a date), and the positions in date order
// when the stored order is not (readings of equal dates keep their stored
// order). Made once, shared by every value column of the series.
struct DayView {
    static constexpr int64_t NoSeconds = INT64_MIN;
    std::vector<int64_t> seconds;
    std::vector<int32_t> order; // empty: the stored order is date order
};

template <class DateOf>
DayView MakeDayView(int32_t count, DateOf dateOf)
{
    DayView view;
    view.seconds.resize(size_t(std::max(count, 0)));
    bool ordered = true;
    int64_t last = DayView::NoSeconds;
    for (int32_t i = 0; i < count; ++i) {
        const double date = dateOf(i);
        if (date == NoDate || !std::isfinite(date)) {
            view.seconds[size_t(i)] = DayView::NoSeconds;
            continue;
        }
        const int64_t s = DateSeconds(date);
        view.seconds[size_t(i)] = s;
        ordered = ordered && s >= last;
        last = s;
    }
    if (ordered)
        return view;
    view.order.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i)
        if (view.seconds[size_t(i)] != DayView::NoSeconds)
            view.order.push_back(i);
    std::stable_sort(view.order.begin(), view.order.end(),
                     [&view](int32_t a, int32_t b) { return view.seconds[size_t(a)] < view.seconds[size_t(b)]; });
    return view;
}

namespace detail {

// Calls visit(position, seconds) for the dated readings in date order.
template <class Visit>
void WalkInDateOrder(const DayView& view, Visit visit)
{
    if (view.order.empty()) {
        const int32_t count = int32_t(view.seconds.size());
        for (int32_t i = 0; i < count; ++i)
            if (const int64_t s = view.seconds[size_t(i)]; s != DayView::NoSeconds)
                visit(i, s);
        return;
    }
    for (int32_t i : view.order)
        visit(i, view.seconds[size_t(i)]);
}

} // namespace detail

// The reading nearest to `hour` of each day (`ConvertToDaily`): among equally
// near readings the earliest. `valid(i)` says whether reading i takes part;
// readings without a date never do.
template <class Valid>
std::vector<DayPick> NearestPerDay(const DayView& view, int16_t hour, Valid valid)
{
    std::vector<DayPick> picks;
    int64_t currentDay = 0;
    int64_t bestDistance = 0;
    bool open = false;
    const int64_t offset = int64_t(hour) * 3600;
    detail::WalkInDateOrder(view, [&](int32_t i, int64_t seconds) {
        if (!valid(i))
            return;
        const int64_t day = DayOfSeconds(seconds);
        const int64_t distance = std::abs(seconds - (day * SecondsPerDay + offset));
        if (!open || day != currentDay) {
            picks.push_back({double(day), i});
            currentDay = day;
            bestDistance = distance;
            open = true;
        } else if (distance < bestDistance) {
            picks.back().position = i;
            bestDistance = distance;
        }
    });
    return picks;
}

namespace detail {

// What one value column keeps of the day being walked, by rule.
struct StatisticDay {
    double sum = 0;
    double extreme = 0;
    int32_t n = 0;
};
struct NearestDay {
    double value = 0;
    int64_t distance = 0;
    int32_t n = 0;
};

inline double RoundedTo3(double total)
{
    const double scaled = total * 1000.0;
    const double value = (total > 0 ? std::floor(scaled + 0.5) : std::trunc(scaled - 0.5)) / 1000.0;
    return value == 0.0 ? 0.0 : value;
}

inline bool IsDated(double date)
{
    return date != NoDate && std::isfinite(date);
}

// Walks the readings at positions positionOf(0 .. n-1) day by day: each
// day's readings are gathered in accumulators of its own (so that they stay
// in registers), then written out per column. With CheckOrder, false as soon
// as a reading comes before the one walked last (`out` is then incomplete).
template <int Type, bool CheckOrder, class Point, size_t N, class DateOf, class PositionOf>
bool WalkDays(const Point* points, int32_t n, PositionOf positionOf, const std::array<double Point::*, N>& columns,
              DateOf dateOf, int64_t hourOffset, std::array<std::vector<DayValue>, N>& out)
{
    using Day = std::conditional_t<Type < 0, NearestDay, StatisticDay>;
    int64_t last = INT64_MIN;
    int32_t k = 0;
    while (k < n) {
        const double first = dateOf(points[positionOf(k)]);
        if (!IsDated(first)) {
            ++k;
            continue;
        }
        const int64_t dayStart = DayOfSeconds(DateSeconds(first)) * SecondsPerDay;
        const int64_t dayEnd = dayStart + SecondsPerDay;
        std::array<Day, N> acc{};
        for (; k < n; ++k) {
            const Point& p = points[positionOf(k)];
            const double date = dateOf(p);
            if (!IsDated(date))
                continue;
            const int64_t s = DateSeconds(date);
            if constexpr (CheckOrder) {
                if (s < last)
                    return false;
                last = s;
            }
            if (s >= dayEnd || s < dayStart)
                break;
            for (size_t c = 0; c < N; ++c) {
                const double v = p.*columns[c];
                if (v == MissingValue)
                    continue;
                Day& d = acc[c];
                if constexpr (Type < 0) {
                    const int64_t distance = std::abs(s - dayStart - hourOffset);
                    if (d.n == 0 || distance < d.distance) {
                        d.value = v;
                        d.distance = distance;
                    }
                } else if constexpr (Type == InputMean || Type == InputSum) {
                    d.sum += v;
                } else if (d.n == 0 || (Type == InputMin && v < d.extreme) || (Type == InputMax && v > d.extreme)) {
                    d.extreme = v;
                }
                ++d.n;
            }
        }
        const double day = double(dayStart / SecondsPerDay);
        for (size_t c = 0; c < N; ++c) {
            const Day& d = acc[c];
            if (d.n == 0)
                continue;
            double value;
            if constexpr (Type < 0)
                value = d.value;
            else if constexpr (Type == InputMean)
                value = RoundedTo3(d.sum / d.n);
            else if constexpr (Type == InputSum)
                value = RoundedTo3(d.sum);
            else
                value = d.extreme;
            out[c].push_back({day, value});
        }
    }
    return true;
}

// One walk over the readings for every value column at once: a day is found
// once per reading, and each column's day gathers that column's valid
// values. `Type` is the statistic (InputMean ... InputSum) or -1 for the
// reading nearest to the hour. The walk goes in stored order while that is
// date order; on the first reading out of order it starts again over the
// readings sorted by date (equal dates keeping their stored order).
template <int Type, class Point, size_t N, class DateOf>
std::array<std::vector<DayValue>, N> WalkColumns(const Point* points, int32_t count,
                                                 const std::array<double Point::*, N>& columns, DateOf dateOf,
                                                 int64_t hourOffset)
{
    std::array<std::vector<DayValue>, N> out;
    if (WalkDays<Type, true>(points, count, [](int32_t k) { return k; }, columns, dateOf, hourOffset, out))
        return out;
    out = {};
    std::vector<std::pair<int64_t, int32_t>> order;
    order.reserve(size_t(count));
    for (int32_t k = 0; k < count; ++k)
        if (const double date = dateOf(points[k]); IsDated(date))
            order.push_back({DateSeconds(date), k});
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    WalkDays<Type, false>(points, int32_t(order.size()), [&order](int32_t k) { return order[size_t(k)].second; },
                          columns, dateOf, hourOffset, out);
    return out;
}

} // namespace detail

// One value per day of each value column (`ConvertToDaily` and
// `ConvertToDailyByValue`), in one walk. A reading takes part in a column
// when its value there is not MissingValue and its date is set. Mean and sum
// are rounded half away from zero to 3 decimals; minimum and maximum start
// from the day's first value and keep the earliest of equal values; the
// nearest reading to the hour is the earliest of equally near ones.
template <class Point, size_t N, class DateOf>
std::array<std::vector<DayValue>, N> DailyColumns(const Point* points, int32_t count,
                                                  const std::array<double Point::*, N>& columns, DateOf dateOf,
                                                  const DailyRule& rule)
{
    if (rule.convertType != 0)
        return detail::WalkColumns<-1>(points, count, columns, dateOf, int64_t(rule.hour) * 3600);
    switch (rule.inputType) {
    case InputMin: return detail::WalkColumns<InputMin>(points, count, columns, dateOf, 0);
    case InputMax: return detail::WalkColumns<InputMax>(points, count, columns, dateOf, 0);
    case InputSum: return detail::WalkColumns<InputSum>(points, count, columns, dateOf, 0);
    default: return detail::WalkColumns<InputMean>(points, count, columns, dateOf, 0);
    }
}

} // namespace DataConvertCommonModule
