#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

// Step arithmetic of a regression run: days, or clock hours in hourly mode.
// Dates are taken apart into a whole-second time line, so a step's date is
// built the way an entered date is (day number plus seconds of the day) and
// the exact-date lookups of the stores find the readings of that time.
namespace ARWSteps {

// The most steps a run lays over its working period: a period no one works
// with (a stored date left at the calendar's start) must not fill arrays of
// millions of slots.
inline constexpr int64_t MaxDailySteps = 100000;
inline constexpr int64_t MaxHourlySteps = 1000000;

// The date on a whole-second time line (0 at day 0 midnight), the time of
// day rounded to the nearest second.
inline int64_t Seconds(double date)
{
    // A stored value far off the calendar (or not a number) sorts before or
    // after every date instead of overflowing the conversion.
    if (!(std::fabs(date) < 1E7))
        return date > 0 ? std::numeric_limits<int64_t>::max() / 4 : std::numeric_limits<int64_t>::min() / 4;
    const auto day = static_cast<int64_t>(date); // toward zero, as the day of a date
    // The fraction is not negative: adding a half and truncating rounds it.
    const auto seconds = static_cast<int64_t>(std::fabs(date - static_cast<double>(day)) * 86400.0 + 0.5);
    return day * 86400 + seconds;
}

inline int64_t FloorDiv(int64_t a, int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The first and the last date a run accepts for its periods: the calendar's
// years 100 to 9999 (the no-date value is the first).
inline constexpr double FirstDate = -657434.0;
inline constexpr double LastDate = 2958466.0;

inline bool IsCalendarDate(double date)
{
    return date >= FirstDate && date < LastDate;
}

// The day or clock-hour boundaries crossed from a to b; negative when b is earlier.
inline int64_t Distance(double a, double b, bool hourly)
{
    const int64_t unit = hourly ? 3600 : 86400;
    return FloorDiv(Seconds(b), unit) - FloorDiv(Seconds(a), unit);
}

// The date `steps` days (hours) after `date`, the time of day kept.
inline double Add(double date, int64_t steps, bool hourly)
{
    const int64_t at = Seconds(date) + steps * (hourly ? 3600 : 86400);
    const int64_t day = FloorDiv(at, 86400);
    const double time = static_cast<double>(at - day * 86400) / 86400.0;
    return day >= 0 ? static_cast<double>(day) + time : static_cast<double>(day) - time;
}

// The steps from `date` on, one after another, each date the one
// Add(date, i, hourly) gives, counted on by seconds rather than each taken
// apart anew: the steps take the day's times in turn (24 hours, or the one
// time of daily steps), so each time is divided out once. The rule of every
// walk that lays step dates: Lay, and a walk that lays them as it goes.
struct StepClock {
    // The times of day of the day's steps.
    double Times[24];
    int64_t Day = 0;
    // The day as a date, and whether its times are added (1) or taken off
    // (-1: before day 0, where the time of day counts the other way).
    double Whole = 0;
    double Sign = 1;
    // The step the clock stands at among the day's steps, and how many.
    int64_t Slot = 0;
    int64_t PerDay = 1;

    StepClock(double date, bool hourly)
    {
        const int64_t unit = hourly ? 3600 : 86400;
        const int64_t at = Seconds(date);
        Day = FloorDiv(at, 86400);
        const int64_t second = at - Day * 86400;
        PerDay = 86400 / unit;
        for (int64_t slot = 0; slot < PerDay; ++slot)
            Times[slot] = static_cast<double>(second % unit + slot * unit) / 86400.0;
        Slot = second / unit;
        StartDay();
    }

    // The date of the step the clock stands at: the day and its time, the
    // time taken off before day 0 (adding it times -1 is taking it off, to
    // the bit).
    [[gnu::always_inline]] double Date() const { return Whole + Sign * Times[Slot]; }

    [[gnu::always_inline]] void Next()
    {
        if (++Slot == PerDay) {
            Slot = 0;
            ++Day;
            StartDay();
        }
    }

    void StartDay()
    {
        Whole = static_cast<double>(Day);
        Sign = Day >= 0 ? 1.0 : -1.0;
    }
};

// The dates of steps 0 to count - 1 after `date` into `out`, as the clock
// counts them, a day's steps at a time (the day's sign taken once).
inline void Lay(double date, int64_t count, bool hourly, double* out)
{
    const StepClock clock(date, hourly);
    int64_t day = clock.Day;
    if (clock.PerDay == 1) {
        // Daily steps, a day each: the days before day 0 and those from it
        // on in a loop of their own, without a day's bookkeeping per step.
        const double time = clock.Times[0];
        int64_t i = 0;
        for (; i < count && day + i < 0; ++i)
            out[i] = static_cast<double>(day + i) - time;
        for (; i < count; ++i)
            out[i] = static_cast<double>(day + i) + time;
        return;
    }
    for (int64_t i = 0, slot = clock.Slot; i < count; ++day, slot = 0) {
        const int64_t run = std::min(clock.PerDay - slot, count - i);
        const double whole = static_cast<double>(day);
        double* to = out + i;
        const double* time = clock.Times + slot;
        if (day >= 0)
            for (int64_t j = 0; j < run; ++j)
                to[j] = whole + time[j];
        else
            for (int64_t j = 0; j < run; ++j)
                to[j] = whole - time[j];
        i += run;
    }
}

// The steps [first, last) of ascending step dates that lie from `from` to
// `to`, both included: a period's test taken out of a loop over the steps.
struct StepRange {
    size_t First = 0;
    size_t Last = 0;
};

inline StepRange StepsWithin(const double* dates, size_t count, double from, double to)
{
    const double* first = std::lower_bound(dates, dates + count, from);
    const double* last = std::upper_bound(first, dates + count, to);
    return {size_t(first - dates), size_t(last - dates)};
}

inline int64_t MaxSteps(bool hourly)
{
    return hourly ? MaxHourlySteps : MaxDailySteps;
}

} // namespace ARWSteps
