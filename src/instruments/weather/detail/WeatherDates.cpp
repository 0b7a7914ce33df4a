#include "instruments/weather/detail/WeatherDates.h"

#include "common/Values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The first and the day after the last day a shown date can have (years 100 to 9999).
constexpr double FirstShownDay = -657434.0;
constexpr double EndShownDay = 2958466.0;

// The day and the second of the day as a shown date rounds them, in one number.
std::optional<int64_t> SecondKey(double date)
{
    if (!(date > FirstShownDay - 1.0 && date < EndShownDay))
        return std::nullopt;
    auto day = static_cast<int64_t>(date); // truncates, as std::trunc
    auto seconds = WeatherDates::SecondOfDay(std::fabs(date - static_cast<double>(day)));
    if (seconds >= 86400) {
        seconds -= 86400;
        ++day;
    }
    return day * 100000 + seconds;
}

// Readings the walk steps over in order: dated from day 0 within the shown days.
bool IsWalkedDate(double date)
{
    return date >= 0.0 && date < EndShownDay;
}

static_assert(WeatherDates::ReadingWalk::EndWalkedTarget == EndShownDay - 1.0);
static_assert(NoDate < 0.0, "undated readings lie before day 0");

// Half to the even neighbour, as an integer division of the two bounds is rounded.
int32_t MiddleHalfEven(int32_t lo, int32_t hi)
{
    const int64_t sum = int64_t(lo) + hi;
    int64_t mid = sum / 2;
    if (sum % 2 != 0 && mid % 2 != 0)
        ++mid;
    return int32_t(mid);
}

// The search itself, over accessors: the date of reading i, whether it is the
// target's date, whether it is undated.
template <typename DateAt, typename Matches, typename Undated>
int32_t SearchByDate(int32_t n, double target, DateAt dateAt, Matches matches, Undated undated)
{
    if (n < 100) {
        for (int32_t i = 0; i < n; ++i)
            if (matches(i))
                return i;
        return -1;
    }
    for (int32_t k = 0; k < 50; ++k) {
        if (matches(k))
            return k;
        if (matches(n - 1 - k))
            return n - 1 - k;
    }
    int32_t lo = 0;
    while (lo < n && undated(lo))
        ++lo;
    int32_t hi = n - 1;
    while (hi >= 0 && undated(hi))
        --hi;
    // Each step keeps both bounds on dated readings and narrows the window; a
    // step that cannot narrow it (unsorted readings) ends the search.
    int32_t previousWidth = n - 1;
    while (hi - lo > 10) {
        int32_t mid = MiddleHalfEven(lo, hi);
        while (mid < hi && undated(mid))
            ++mid;
        if (dateAt(mid) > target)
            hi = mid;
        else
            lo = mid;
        if (hi - lo == previousWidth)
            break;
        previousWidth = hi - lo;
    }
    for (int32_t i = lo; i <= hi; ++i)
        if (matches(i))
            return i;
    return -1;
}

} // namespace

namespace WeatherDates {

bool SameSecond(double a, double b)
{
    const auto keyA = SecondKey(a);
    const auto keyB = SecondKey(b);
    if (!keyA || !keyB)
        return a == b;
    return *keyA == *keyB;
}

DateMatcher::DateMatcher(double target, int16_t interval) : target_(target), exact_(interval == 0), keyed_(false)
{
    if (!exact_) {
        if (const auto key = SecondKey(target)) {
            keyed_ = true;
            key_ = *key;
        }
    }
}

bool DateMatcher::operator()(double date) const
{
    if (exact_)
        return date == target_;
    if (!keyed_)
        return date == target_;
    const auto key = SecondKey(date);
    return key ? *key == key_ : date == target_;
}

int32_t FindReadingAtDate(const ObservationPoint* points, int32_t n, double target, int16_t interval)
{
    if (n <= 0 || target == NoDate)
        return -1;
    const DateMatcher matches(target, interval);
    const DateMatcher undated(NoDate, interval);
    return SearchByDate(
        n, target, [&](int32_t i) { return points[i].date; }, [&](int32_t i) { return matches(points[i].date); },
        [&](int32_t i) { return undated(points[i].date); });
}

ReadingWalk::ReadingWalk(const ObservationPoint* points, int32_t n, int16_t interval)
    : points_(points), n_(std::max(n, 0)), interval_(interval), exact_(interval == 0),
      inOrder_(true)
{
    // Undated readings lie before day 0 and are stepped over; every other
    // reading must be in the walked range and in date order.
    const DateMatcher undated(NoDate, interval);
    double previous = 0.0;
    for (int32_t i = 0; i < n_ && inOrder_; ++i) {
        const double date = points_[i].date;
        if (IsWalkedDate(date) && date >= previous)
            previous = date;
        else
            inOrder_ = date < 0.0 && undated(date);
    }
}

std::optional<int64_t> HourlySeconds(double start)
{
    // A date below 2^22 days is rounded to 2^-31 days at most, a quotient j /
    // 24 of such dates too: 2^-30 days, 0.00008 s, in all. The band is wider.
    constexpr double ClearOfHalf = 0.001;
    if (!(start >= 0.0 && start < 4194304.0))
        return std::nullopt;
    const auto day = static_cast<int64_t>(start);
    const double seconds = (start - static_cast<double>(day)) * 86400.0;
    if (std::fabs(seconds - std::floor(seconds) - 0.5) < ClearOfHalf)
        return std::nullopt;
    return ReadingWalk::WalkedSecond(start);
}

int32_t ReadingWalk::Search(double target) const
{
    return FindReadingAtDate(points_, n_, target, interval_);
}

int32_t ReadingWalk::FindAnyhow(double target, Place& place) const
{
    if (!inOrder_ || !(target >= FirstWalkedDay && target < EndWalkedTarget) || target < place.last)
        return Search(target);
    place.last = target;
    const double low = target - WalkMargin;
    const double high = target + WalkMargin;
    while (place.next < n_ && points_[place.next].date < low)
        ++place.next;
    // With the readings in order, a single reading at the target is what the
    // search finds; among several the search's own order decides.
    int32_t found = -1;
    for (int32_t i = place.next; i < n_; ++i) {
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

} // namespace WeatherDates
