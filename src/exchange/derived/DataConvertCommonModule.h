#pragma once

#include "common/Values.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdint>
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
    const double whole = std::trunc(date);
    const double line = (date < 0 ? whole + (whole - date) : date) * double(SecondsPerDay);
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

// One value per day of a value column (`ConvertToDaily` and
// `ConvertToDailyByValue`). A reading takes part when its value is not
// MissingValue and its date is set. Mean and sum are rounded half away from
// zero to 3 decimals; minimum and maximum start from the day's first value
// and keep the earliest of equal values.
template <class ValueOf>
std::vector<DayValue> DailyValues(const DayView& view, const DailyRule& rule, ValueOf valueOf)
{
    std::vector<DayValue> days;
    if (rule.convertType != 0) {
        const std::vector<DayPick> picks =
            NearestPerDay(view, rule.hour, [&](int32_t i) { return valueOf(i) != MissingValue; });
        days.reserve(picks.size());
        for (const DayPick& pick : picks)
            days.push_back({pick.day, valueOf(pick.position)});
        return days;
    }
    int64_t currentDay = 0;
    bool open = false;
    double sum = 0;
    int32_t n = 0;
    double extreme = 0;
    const int16_t type = rule.inputType;
    auto close = [&] {
        if (!open)
            return;
        double value = extreme;
        if (type == InputMean || type == InputSum) {
            const double total = type == InputMean ? sum / n : sum;
            const double scaled = total * 1000.0;
            value = (total > 0 ? std::floor(scaled + 0.5) : std::trunc(scaled - 0.5)) / 1000.0;
            if (value == 0.0)
                value = 0.0;
        }
        days.push_back({double(currentDay), value});
    };
    detail::WalkInDateOrder(view, [&](int32_t i, int64_t seconds) {
        const double v = valueOf(i);
        if (v == MissingValue)
            return;
        const int64_t day = DayOfSeconds(seconds);
        if (!open || day != currentDay) {
            close();
            open = true;
            currentDay = day;
            sum = 0;
            n = 0;
            extreme = v;
        } else if ((type == InputMin && v < extreme) || (type == InputMax && v > extreme)) {
            extreme = v;
        }
        sum += v;
        ++n;
    });
    close();
    return days;
}

} // namespace DataConvertCommonModule
