#pragma once

#include "common/ObservationPoint.h"

#include <cstdint>

// How the weather code compares reading dates: exact day numbers for a daily
// gauge, equal to the second (as the dates are shown) for finer intervals.
namespace WeatherDates {

// Whether two dates show the same second; dates outside the years 100 to 9999
// are the same only when equal.
bool SameSecond(double a, double b);

// A comparison of dates against one fixed date under a gauge's interval.
class DateMatcher {
public:
    DateMatcher(double target, int16_t interval);
    bool operator()(double date) const;

private:
    double target_;
    bool exact_;
    bool keyed_;
    int64_t key_ = 0;
};

// A comparison of any two dates under a gauge's interval.
class SameDate {
public:
    explicit SameDate(int16_t interval) : exact_(interval == 0) {}
    bool operator()(double a, double b) const { return exact_ ? a == b : SameSecond(a, b); }

private:
    bool exact_;
};

// The index of the reading at `target` among the first n readings: a plain
// scan below 100 readings, else 50 probes at each end and a bisection over
// the dated readings down to a window of at most 10 that is scanned. -1 when
// none matches. Ends on undated or unsorted readings as well.
int32_t FindReadingAtDate(const ObservationPoint* points, int32_t n, double target, int16_t interval);

// The second of a day's fraction (0 to 1), half away from zero as std::llround
// rounds it; the cast truncates and x minus its whole part is exact, so no
// call is needed.
inline int64_t SecondOfDay(double fraction)
{
    const double x = fraction * 86400.0;
    auto seconds = static_cast<int64_t>(x);
    if (x - static_cast<double>(seconds) >= 0.5)
        ++seconds;
    return seconds;
}

// Answers what FindReadingAtDate answers for a run of rising dates, such as
// the rows of a table, by walking the readings once alongside them. Where the
// search's answer depends on the order it probes in (several readings at one
// second, readings out of date order, dates before day 1 or near the end of
// the shown years, a date below the one before), it asks the search itself.
// The readings must stay unchanged while the walk is in use.
class ReadingWalk {
public:
    ReadingWalk(const ObservationPoint* points, int32_t n, int16_t interval);

    // Inline: tables call it once a row, beside work that waits on the row before.
    int32_t Find(double target)
    {
        if (!inOrder_ || !(target >= FirstWalkedDay && target < EndWalkedTarget) || target < last_)
            return Search(target);
        last_ = target;
        const double low = target - WalkMargin;
        const double high = target + WalkMargin;
        while (next_ < n_ && points_[next_].date < low)
            ++next_;
        // With the readings in order, a single reading at the target is what
        // the search finds; among several the search's own order decides.
        int32_t found = -1;
        for (int32_t i = next_; i < n_; ++i) {
            const double date = points_[i].date;
            if (date > high)
                break;
            if (date < 0.0)
                continue; // undated
            if (date == target || (!exact_ && WalkedSecond(date) == WalkedSecond(target))) {
                if (found >= 0)
                    return Search(target);
                found = i;
            }
        }
        return found;
    }

    // From day 0 on the second of a date rises with the date, and a date more
    // than WalkMargin away never shares its second; targets end a day before
    // the last shown day.
    static constexpr double FirstWalkedDay = 1.0;
    static constexpr double EndWalkedTarget = 2958465.0;
    static constexpr double WalkMargin = 2.0 / 86400.0;

private:
    int32_t Search(double target) const;

    // The second from day 0 that a walked date shows: equal for two walked
    // dates exactly when the shown dates are the same second.
    static int64_t WalkedSecond(double date)
    {
        const auto day = static_cast<int64_t>(date);
        return day * 86400 + SecondOfDay(date - static_cast<double>(day));
    }

    const ObservationPoint* points_;
    int32_t n_;
    int16_t interval_;
    bool exact_;
    bool inOrder_;      // every reading undated or in the walked range, the dated ones in date order
    int32_t next_ = 0;  // the readings before it all lie well before the last target
    double last_;
};

} // namespace WeatherDates
