#pragma once

#include "common/ObservationPoint.h"
#include "common/ReadAhead.h"

#include <algorithm>
#include <bit>
#include <cmath>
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
    const auto seconds = static_cast<int64_t>(x);
    // Added, not branched on: which way a reading's second rounds follows no
    // pattern a branch predictor could learn.
    return seconds + static_cast<int64_t>(x - static_cast<double>(seconds) >= 0.5);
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

private:
    int32_t Search(double target) const;
    // Find where FindNear cannot answer.
    int32_t FindAnyhow(double target, Place& place) const;

    const ObservationPoint* points_;
    int32_t n_;
    int16_t interval_;
    bool exact_;
    bool inOrder_; // every reading undated or in the walked range, the dated ones in date order
    Place place_;
};

// What ReadingWalk::Find answers for rising targets given by their walked
// seconds alone, for a gauge compared to the second, without the walk's scan
// beforehand: it checks the readings' order as it steps over them, and the
// rest at Ordered(). Its answers stand only when Ordered() holds after the
// last target; else they are to be thrown away. Inline with its state, so
// that a table's loop keeps it in registers.
class SecondWalk {
public:
    SecondWalk(const ObservationPoint* points, int32_t n) : end_(points + std::max(n, 0))
    {
        a_ = NextDated(points);
        secondA_ = Admit(a_);
        b_ = a_ < end_ ? NextDated(a_ + 1) : end_;
        secondB_ = Admit(b_);
    }

    // True with the one reading that shows `second` (null for none) in `at`;
    // false when several show it, where Find asks the search.
    bool Find(int64_t second, const ObservationPoint*& at)
    {
        while (secondA_ < second) {
            a_ = b_;
            secondA_ = secondB_;
            b_ = NextDated(b_ + 1);
            secondB_ = Admit(b_);
        }
        // In order, the readings showing one second follow each other among the dated.
        at = secondA_ == second ? a_ : nullptr;
        return secondB_ != second;
    }

    // Whether every reading is undated or dated in order from day 0 within
    // the shown days. Call once, after the last Find.
    bool Ordered()
    {
        for (const ObservationPoint* p = b_ < end_ ? NextDated(b_ + 1) : end_; p < end_; p = NextDated(p + 1))
            Admit(p);
        return ordered_;
    }

private:
    static constexpr int64_t BeyondLast = std::numeric_limits<int64_t>::max();
    static constexpr double EndShownDay = ReadingWalk::EndWalkedTarget + 1.0; // the day after the last shown

    // The first reading from p on that has a date of day 0 or later (or the
    // end); one before it must be undated.
    const ObservationPoint* NextDated(const ObservationPoint* p)
    {
        while (p < end_ && p->date < 0.0) [[unlikely]] {
            ordered_ = ordered_ && p->date == NoDate;
            ++p;
        }
        return p;
    }

    // The walked second of reading p (above every date's at the end),
    // checking that it follows the reading before in date order.
    int64_t Admit(const ObservationPoint* p)
    {
        if (p >= end_) [[unlikely]]
            return BeyondLast;
        const double date = p->date;
        const bool walked = date >= previous_ && date < EndShownDay;
        ordered_ = ordered_ && walked;
        previous_ = date;
        return QuickWalkedSecond(walked ? date : 0.0);
    }

    // ReadingWalk::WalkedSecond of a date from day 0 within the shown days, as
    // the whole second nearest to date × 86400: the product is off by 2^-16 s
    // at most, so the two agree unless it lies that close to a half second.
    static int64_t QuickWalkedSecond(double date)
    {
        // Adding 1.5 × 2^52 rounds a number below 2^51 to a whole one, which
        // then fills the low bits.
        constexpr double Shift = 6755399441055744.0;
        const double y = date * 86400.0;
        const double shifted = y + Shift;
        if (std::fabs(y - (shifted - Shift)) < 0.4999) [[likely]]
            return std::bit_cast<int64_t>(shifted) - std::bit_cast<int64_t>(Shift);
        return ReadingWalk::WalkedSecond(date);
    }

    const ObservationPoint* end_;
    const ObservationPoint* a_ = nullptr; // the first dated reading not stepped over
    const ObservationPoint* b_ = nullptr; // the dated reading after it
    int64_t secondA_ = 0;
    int64_t secondB_ = 0;
    double previous_ = 0.0; // the date of the last dated reading admitted
    bool ordered_ = true;
};

// SecondWalk for the readings a gauge of an hour or finer usually holds: all
// dated from day 0 within the shown days, each at least 1.5 s after the one
// before or found at a later second than it, so that no two show one second.
// A reading is compared as its date × 86400 against the target second as a
// number, with a margin on each side of the halves that covers the product's
// error; no second is rounded. Wherever the readings or a comparison fall
// outside this, it gives up, and its answers are to be thrown away. Inline
// with its state, so that a table's loop keeps it in registers; a loop that
// also makes calls works on a copy between them.
class SpacedSecondWalk {
public:
    SpacedSecondWalk(const ObservationPoint* points, int32_t n) : at_(points), end_(points + std::max(n, 0))
    {
        // Spaced readings rise, so the last bounds them all.
        spaced_ = at_ == end_ || end_[-1].date < EndShownDay;
        Take();
    }

    // True with the reading that shows `second` (null for none) in `at`, for
    // rising seconds; false where the walk gives up.
    bool Find(double second, const ObservationPoint*& at)
    {
        // Most often the reading after the one found for the second before
        // shows this one; the two then show rising seconds and need no spacing.
        if (found_ && at_ + 1 < end_) {
            ReadAhead(at_, end_);
            const double y = at_[1].date * 86400.0;
            if (std::fabs(y - second) < Near) {
                at = ++at_;
                y_ = y;
                return true;
            }
        }
        double offset = y_ - second;
        while (offset <= -Clear) {
            ++at_;
            Take();
            offset = y_ - second;
        }
        at = nullptr;
        found_ = offset < Clear;
        if (found_) {
            if (!(std::fabs(offset) < Near))
                return false;
            at = at_;
        }
        return true;
    }

    // Whether every reading is spaced and dated as the walk needs. Call once,
    // after the last Find.
    bool Spaced()
    {
        while (spaced_ && at_ < end_) {
            ++at_;
            Take();
        }
        return spaced_;
    }

private:
    // Beyond Near and within Clear of the second's value, a reading may show
    // the second or its neighbour: the walk gives up there.
    static constexpr double Near = 0.4999;
    static constexpr double Clear = 0.5001;
    static constexpr double Spacing = 1.5;
    static constexpr double EndShownDay = ReadingWalk::EndWalkedTarget + 1.0;

    // Makes the reading at at_ the current one, checking that it is spaced
    // from the one before and dated; past the last, y_ lies beyond every second.
    void Take()
    {
        if (at_ >= end_) [[unlikely]] {
            y_ = std::numeric_limits<double>::infinity();
            return;
        }
        const double y = at_->date * 86400.0;
        // Without a branch: whether a reading is spaced is known only at the end.
        spaced_ = spaced_ & (y >= y_ + Spacing);
        y_ = y;
    }

    const ObservationPoint* at_;
    const ObservationPoint* end_;
    double y_ = -Spacing; // the current reading's date × 86400; before the first, what keeps it from day 0 on
    bool spaced_ = true;
    bool found_ = false; // the current reading shows the last second asked
};

} // namespace WeatherDates
