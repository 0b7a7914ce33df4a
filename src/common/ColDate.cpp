#include "common/ColDate.h"

#include "common/MathModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

constexpr double ColDateTolerance = 1E-8;

// (lo + hi) / 2 rounded to the nearest position, halves to even.
int32_t ColDateMidpoint(int32_t lo, int32_t hi)
{
    const int32_t sum = lo + hi;
    const int32_t half = sum / 2;
    if (sum % 2 == 0)
        return half;
    return (half % 2 == 0) ? half : half + 1;
}

struct ColDateRange {
    int32_t lo;
    int32_t hi;
};

// lo and hi are 1-based positions: lo the first entry that is not NoDate
// (count + 1 when none is), hi the last (0 when none is), then halved towards
// the date until at most `span` positions apart. Both searches narrow this way
// first, since the figures call them for every date they draw.
ColDateRange ColDateNarrow(const std::vector<double>& values, double date, int32_t span)
{
    const int32_t n = int32_t(values.size());
    auto at = [&values](int32_t pos) { return values[static_cast<size_t>(pos - 1)]; };

    int32_t lo = 1;
    while (lo <= n && at(lo) == NoDate)
        ++lo;
    int32_t hi = n;
    while (hi >= 1 && at(hi) == NoDate)
        --hi;

    while (hi - lo > span) {
        const int32_t before = hi - lo;
        int32_t mid = ColDateMidpoint(lo, hi);
        while (at(mid) == NoDate) // stops at hi at the latest, which is a date
            ++mid;
        if (at(mid) > date)
            hi = mid;
        else
            lo = mid;
        // A list read out of order with no-date entries inside can stop the
        // halving from narrowing; scan what is left rather than loop forever.
        if (hi - lo == before)
            break;
    }
    return {lo, hi};
}

} // namespace

ColDate ColDate::Copy() const
{
    ColDate copy;
    for (double d : values_)
        copy.Add(d);
    return copy;
}

void ColDate::GetRangeDate(double& StartDate, double& EndDate) const
{
    StartDate = NoDate;
    EndDate = NoDate;
    bool found = false;
    for (double d : values_) {
        if (d == NoDate)
            continue;
        if (!found) {
            StartDate = d;
            EndDate = d;
            found = true;
        } else {
            StartDate = MathModule::MinValue(StartDate, d);
            EndDate = MathModule::MaxValue(EndDate, d);
        }
    }
}

int32_t ColDate::GetAnyDateIndex(double searchDate, int16_t BeforeAfterJust) const
{
    if (searchDate == NoDate)
        return -1;
    auto at = [this](int32_t pos) { return values_[static_cast<size_t>(pos - 1)]; };
    const auto [lo, hi] = ColDateNarrow(values_, searchDate, 10);

    switch (BeforeAfterJust) {
    case -1:
        for (int32_t i = hi; i >= lo; --i)
            if (at(i) != NoDate && at(i) <= searchDate + ColDateTolerance)
                return i;
        break;
    case 0:
        for (int32_t i = lo; i <= hi; ++i)
            if (TypeModule::IsNearZero(at(i) - searchDate, ColDateTolerance))
                return i;
        break;
    case 1:
        for (int32_t i = lo; i <= hi; ++i)
            if (at(i) >= searchDate - ColDateTolerance)
                return i;
        break;
    default:
        break;
    }
    return -1;
}

int16_t ColDate::SearchDate(double SearchedDate) const
{
    const int32_t n = count();
    if (n <= 6) {
        for (double d : values_)
            if (d == SearchedDate)
                return 1;
        return 0;
    }
    auto at = [this](int32_t pos) { return values_[static_cast<size_t>(pos - 1)]; };
    const auto [lo, hi] = ColDateNarrow(values_, SearchedDate, 4);
    for (int32_t i = lo; i <= hi; ++i)
        if (at(i) == SearchedDate)
            return 1;
    return 0;
}

double ColDate::Get1stDate() const
{
    return values_.empty() ? NoDate : values_.front();
}

double ColDate::GetNearHistStandardDate(double TargetDate) const
{
    if (values_.empty())
        return NoDate;
    if (TargetDate == NoDate || values_.size() == 1 || TargetDate < values_.front())
        return values_.front();
    for (auto it = values_.rbegin(); it != values_.rend(); ++it)
        if (!(*it > TargetDate))
            return *it;
    return values_.front();
}

void ColDate::Reset()
{
    values_.clear();
    inptype = 0;
}

ColDate::JustDateWalk::JustDateWalk(const ColDate& list) : list_(list)
{
    // The walk follows the search where the dates stand in ascending order
    // (no-date entries aside, which match nothing): the search then finds an
    // entry within the tolerance whenever there is one, and so does the walk.
    double before = -INFINITY;
    for (const double d : list_.values_) {
        if (d == NoDate)
            continue;
        if (!(d >= before)) {
            ordered_ = false;
            break;
        }
        before = d;
    }
}

bool ColDate::JustDateWalk::Contains(double date)
{
    // Near NoDate the search may match a no-date entry within its range.
    if (!ordered_ || std::isnan(date) || (walked_ && date < lastDate_) ||
        TypeModule::IsNearZero(date - NoDate, ColDateTolerance))
        return list_.GetAnyDateIndex(date, 0) > 0;
    walked_ = true;
    lastDate_ = date;
    const std::vector<double>& values = list_.values_;
    // An entry before the date and out of reach stays out of reach of every
    // later date.
    while (next_ < values.size() &&
           (values[next_] == NoDate ||
            (values[next_] < date && !TypeModule::IsNearZero(values[next_] - date, ColDateTolerance))))
        ++next_;
    // Entries from here on lie ever further after the date.
    return next_ < values.size() && TypeModule::IsNearZero(values[next_] - date, ColDateTolerance);
}
