#pragma once

#include "common/ObservationPoint.h"

#include <cstdint>
#include <limits>
#include <optional>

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

// The walked second (ReadingWalk::WalkedSecond) of start + j / 24.0 is this
// second plus 3600 j for every j that keeps the date from day 0 on and below
// 2^22 days, when the start's own second lies well clear of a half: the
// quotient and the sum then move the date by less than 0.0001 s. Nothing when
// the start is closer to a half or outside those days.
std::optional<int64_t> HourlySeconds(double start);

// Answers what FindReadingAtDate answers for a run of rising dates, such as
// the rows of a table, by walking the readings once alongside them. Where the
// search's answer depends on the order it probes in (several readings at one
// second, readings out of date order, dates before day 1 or near the end of
// the shown years, a date below the one before), it asks the search itself.
// The readings must stay unchanged while the walk is in use.
class ReadingWalk {
public:
    ReadingWalk(const ObservationPoint* points, int32_t n, int16_t interval);

    // Where a walk stands: the readings before `next` all lie well before the
    // target `last`. A table's loop keeps its own place, in registers.
    struct Place {
        int32_t next = 0;
        double last = -std::numeric_limits<double>::infinity();
    };

    int32_t Find(double target) { return Find(target, place_); }
    int32_t Find(double target, Place& place) const
    {
        int32_t at = -1;
        return FindNear(target, place, at) ? at : FindAnyhow(target, place);
    }

    // The quick answer for a rising target with at most one reading near it,
    // the common case: true with the reading (-1 for none) in `at`. False,
    // with the place unchanged, where only Find can answer.
    bool FindNear(double target, Place& place, int32_t& at) const
    {
        if (!inOrder_ || !(target >= FirstWalkedDay && target < EndWalkedTarget) || target < place.last)
            return false;
        const double low = target - WalkMargin;
        const double high = target + WalkMargin;
        int32_t next = place.next;
        while (next < n_ && points_[next].date < low)
            ++next;
        at = -1;
        if (next < n_ && points_[next].date <= high) {
            if (next + 1 < n_ && points_[next + 1].date <= high)
                return false;
            // The one reading near the target lies after low, so it is dated;
            // with the readings in order it is what the search finds when it
            // shows the target's second (equal dates show the same second).
            const double date = points_[next].date;
            const bool same = exact_ ? date == target : WalkedSecond(date) == WalkedSecond(target);
            at = same ? next : -1;
        }
        place.next = next;
        place.last = target;
        return true;
    }

    // From day 0 on the second of a date rises with the date, and a date more
    // than WalkMargin away never shares its second; targets end a day before
    // the last shown day.
    static constexpr double FirstWalkedDay = 1.0;
    static constexpr double EndWalkedTarget = 2958465.0;
    static constexpr double WalkMargin = 2.0 / 86400.0;

    // The second from day 0 that a walked date shows: equal for two walked
    // dates exactly when the shown dates are the same second; it rises with
    // the date.
    static int64_t WalkedSecond(double date)
    {
        const auto day = static_cast<int64_t>(date);
        return day * 86400 + SecondOfDay(date - static_cast<double>(day));
    }

    // The search itself, which Find asks where the walk cannot answer.
    int32_t Search(double target) const;

    // Walking rising targets by their walked seconds alone, for a caller that
    // knows them without the dates: the first dated reading not passed, the
    // dated reading after it, and their seconds (beyond the last, a second
    // above every date's).
    struct SecondPlace {
        int32_t a = 0;
        int32_t b = 0;
        int64_t secondA = 0;
        int64_t secondB = 0;
    };

    // Whether FindSecond answers as Find does: the readings in order and
    // compared to the second.
    bool WalksSeconds() const { return inOrder_ && !exact_; }
    SecondPlace FirstSecondPlace() const;

    // Find for a walked target (in the walked range, not below the one
    // before) given by its walked second: true with the one reading that
    // shows that second, or -1 for none, in `at`; false when several show it,
    // where Find asks the search. Only while WalksSeconds().
    bool FindSecond(int64_t second, SecondPlace& place, int32_t& at) const
    {
        while (place.secondA < second) {
            place.a = place.b;
            place.secondA = place.secondB;
            place.b = NextDated(place.b + 1);
            place.secondB = place.b < n_ ? WalkedSecond(points_[place.b].date) : BeyondLastSecond;
        }
        // The readings showing one second follow each other among the dated.
        at = place.secondA == second ? place.a : -1;
        return place.secondB != second;
    }

private:
    static constexpr int64_t BeyondLastSecond = std::numeric_limits<int64_t>::max();

    // Find where FindNear cannot answer.
    int32_t FindAnyhow(double target, Place& place) const;

    // The first dated reading from i on, or n_.
    int32_t NextDated(int32_t i) const
    {
        while (i < n_ && points_[i].date < 0.0)
            ++i;
        return i;
    }

    const ObservationPoint* points_;
    int32_t n_;
    int16_t interval_;
    bool exact_;
    bool inOrder_; // every reading undated or in the walked range, the dated ones in date order
    Place place_;
};

} // namespace WeatherDates
