#pragma once

#include "common/Values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// The day grouping shared by every daily conversion: the calendar day of a
// date, and one walk over a series' valid readings in date order that hands
// each day's run of readings to a rule. The series is reached through
// accessors, so one core serves every reading type and value column.
namespace DataConvertCommonModule {

inline constexpr int64_t SecondsPerDay = 86400;

// A date as seconds since day 0 on a straight time line, rounded to the
// second as dates are shown. Before day 0 the stored fraction still counts
// forward from midnight (-1.25 is 1899-12-29 06:00), so it is turned around.
inline int64_t DateSeconds(double date)
{
    const double whole = std::trunc(date);
    const double line = date < 0 ? whole + (whole - date) : date;
    return std::llround(line * double(SecondsPerDay));
}

// The day number of the day a date falls on; a date at exactly midnight
// begins its day.
inline int64_t DayKey(double date)
{
    const int64_t seconds = DateSeconds(date);
    int64_t day = seconds / SecondsPerDay;
    if (seconds % SecondsPerDay < 0)
        --day;
    return day;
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

namespace detail {

// The positions of the readings 0..count-1 whose date is set, in date order;
// readings of equal dates keep their stored order. Empty when the stored
// order already is date order, which the caller then walks directly.
template <class DateOf>
std::vector<int32_t> DateOrder(int32_t count, DateOf dateOf)
{
    double last = -1E308;
    bool ordered = true;
    for (int32_t i = 0; i < count && ordered; ++i) {
        const double date = dateOf(i);
        if (date == NoDate)
            continue;
        ordered = date >= last;
        last = date;
    }
    if (ordered)
        return {};
    std::vector<int32_t> order;
    order.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i)
        if (dateOf(i) != NoDate)
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return dateOf(a) < dateOf(b); });
    return order;
}

// Calls visit(position) for the readings in date order.
template <class DateOf, class Visit>
void WalkInDateOrder(int32_t count, DateOf dateOf, Visit visit)
{
    const std::vector<int32_t> order = DateOrder(count, dateOf);
    if (order.empty() && count > 0) {
        for (int32_t i = 0; i < count; ++i)
            visit(i);
        return;
    }
    for (int32_t i : order)
        visit(i);
}

inline double DayDate(int64_t day) { return double(day); }

} // namespace detail

// The reading nearest to `hour` of each day (`ConvertToDaily`): among equally
// near readings the earliest. `valid(i)` says whether reading i takes part;
// readings without a date never do.
template <class DateOf, class Valid>
std::vector<DayPick> NearestPerDay(int32_t count, int16_t hour, DateOf dateOf, Valid valid)
{
    std::vector<DayPick> picks;
    int64_t currentDay = 0;
    int64_t bestDistance = 0;
    bool open = false;
    const int64_t offset = int64_t(hour) * 3600;
    detail::WalkInDateOrder(count, dateOf, [&](int32_t i) {
        const double date = dateOf(i);
        if (date == NoDate || !valid(i))
            return;
        const int64_t seconds = DateSeconds(date);
        int64_t day = seconds / SecondsPerDay;
        if (seconds % SecondsPerDay < 0)
            --day;
        const int64_t distance = std::abs(seconds - (day * SecondsPerDay + offset));
        if (!open || day != currentDay) {
            picks.push_back({detail::DayDate(day), i});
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
template <class DateOf, class ValueOf>
std::vector<DayValue> DailyValues(int32_t count, const DailyRule& rule, DateOf dateOf, ValueOf valueOf)
{
    std::vector<DayValue> days;
    if (rule.convertType != 0) {
        const std::vector<DayPick> picks =
            NearestPerDay(count, rule.hour, dateOf, [&](int32_t i) { return valueOf(i) != MissingValue; });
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
            const double whole = total > 0 ? std::floor(scaled + 0.5) : std::trunc(scaled - 0.5);
            value = whole / 1000.0;
            if (value == 0.0)
                value = 0.0;
        }
        days.push_back({detail::DayDate(currentDay), value});
    };
    detail::WalkInDateOrder(count, dateOf, [&](int32_t i) {
        const double date = dateOf(i);
        const double v = valueOf(i);
        if (date == NoDate || v == MissingValue)
            return;
        const int64_t day = DayKey(date);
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
