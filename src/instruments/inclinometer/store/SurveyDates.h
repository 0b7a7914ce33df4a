#pragma once

#include "common/MathModule.h"
#include "common/Values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <vector>

// Searches over the survey dates of a depth gauge (inclinometer, pipe strain
// gauge, multi-layer movement gauge). Surveys stand in ascending date order;
// an undated survey (NoDate) may lie anywhere. `dateAt(i)` gives the date of
// survey i of the first `n`, NoDate when it has none or is not in memory.
namespace SurveyDates {

// What a gauge family does where the families differ.
struct SearchRules {
    // Dates not found in the narrowed window are looked for in every survey
    // when the dates stand out of order (the halving would have missed them).
    bool wholeScanWhenUnordered = true;
    // A search for the first survey on or after a date passes undated surveys.
    bool skipUndatedAfter = true;
    // A survey whose date is not a number counts as on or before any date.
    bool nanDateIsBefore = false;
};

template <class DateAt>
int32_t Scan(const DateAt& dateAt, double date, int32_t from, int32_t to)
{
    for (int32_t i = std::max(from, 0); i <= to; ++i)
        if (dateAt(i) == date)
            return i;
    return -1;
}

// Whether the dated surveys of the first n stand in ascending order.
template <class DateAt>
bool AreOrdered(const DateAt& dateAt, int32_t n)
{
    double previous = NoDate;
    for (int32_t i = 0; i < n; ++i) {
        const double date = dateAt(i);
        if (date == NoDate)
            continue;
        if (previous != NoDate && date < previous)
            return false;
        previous = date;
    }
    return true;
}

// Narrows [lo, hi] around `date` by halving over the dated surveys of the
// first n, stopping at a window of 11 or when a step no longer narrows it
// (dates out of order); lo > hi when none is dated.
template <class DateAt>
void Narrow(const DateAt& dateAt, int32_t n, double date, int32_t& lo, int32_t& hi)
{
    lo = 0;
    hi = n - 1;
    int32_t width = n - 1;
    while (lo < n && dateAt(lo) == NoDate)
        ++lo;
    while (hi >= 0 && dateAt(hi) == NoDate)
        --hi;
    while (hi - lo > 10) {
        int32_t mid = int32_t(std::lrint((double(lo) + double(hi)) / 2.0)); // halves to even
        // hi is dated, so the step past undated surveys ends there at the latest.
        while (mid < hi && dateAt(mid) == NoDate)
            ++mid;
        if (dateAt(mid) > date)
            hi = mid;
        else
            lo = mid;
        if (hi - lo == width)
            break;
        width = hi - lo;
    }
}

// The survey of the first n dated exactly `date`, or -1.
template <class DateAt>
int32_t FindAtDate(const DateAt& dateAt, int32_t n, double date, const SearchRules& rules)
{
    if (n < 100)
        return Scan(dateAt, date, 0, n - 1);
    // Lookups mostly ask for the newest or the oldest surveys.
    for (int32_t k = 0; k < 50; ++k) {
        if (dateAt(k) == date)
            return k;
        if (dateAt(n - 1 - k) == date)
            return n - 1 - k;
    }
    int32_t lo = 0;
    int32_t hi = -1;
    Narrow(dateAt, n, date, lo, hi);
    const int32_t found = Scan(dateAt, date, lo, hi);
    if (found >= 0 || !rules.wholeScanWhenUnordered)
        return found;
    return AreOrdered(dateAt, n) ? -1 : Scan(dateAt, date, 0, n - 1);
}

// The last survey dated on or before `date` (onOrBefore) or the first dated
// on or after it, within a tolerance for times stored as fractions of a day.
template <class DateAt>
int32_t FindNearest(const DateAt& dateAt, int32_t n, double date, bool onOrBefore, const SearchRules& rules)
{
    constexpr double tolerance = 1E-8;
    int32_t lo = 0;
    int32_t hi = -1;
    Narrow(dateAt, n, date, lo, hi);
    if (onOrBefore) {
        for (int32_t i = hi; i >= lo; --i) {
            const double d = dateAt(i);
            if (d == NoDate)
                continue;
            if (rules.nanDateIsBefore ? !(d - tolerance > date) : d - tolerance <= date)
                return i;
        }
        return -1;
    }
    for (int32_t i = lo; i <= hi; ++i) {
        const double d = dateAt(i);
        if ((d != NoDate || !rules.skipUndatedAfter) && d + tolerance >= date)
            return i;
    }
    return -1;
}

// The first and last dates of the first n surveys; NoDate for both when none
// is dated. With finiteOnly a date that is not finite is no bound.
template <class DateAt>
void DataTerm(const DateAt& dateAt, int32_t n, double& first, double& last, bool finiteOnly)
{
    first = NoDate;
    last = NoDate;
    for (int32_t i = 0; i < n; ++i) {
        const double date = dateAt(i);
        if (date == NoDate || (finiteOnly && !std::isfinite(date)))
            continue;
        if (first == NoDate) {
            first = date;
            last = date;
        } else if (finiteOnly) {
            first = MathModule::MinValue(first, date);
            last = MathModule::MaxValue(last, date);
        } else {
            first = std::min(first, date);
            last = std::max(last, date);
        }
    }
}

// Moves survey n - 1 back past the later-dated ones before it; its new place.
template <class Survey>
int32_t MoveLastBack(std::vector<Survey>& surveys, int32_t n)
{
    if (n <= 1)
        return n - 1;
    const double date = surveys[size_t(n - 1)].SurveyDate;
    int32_t place = n - 1;
    while (place > 0 && surveys[size_t(place - 1)].SurveyDate > date)
        --place;
    std::rotate(surveys.begin() + place, surveys.begin() + (n - 1), surveys.begin() + n);
    return place;
}

// Removes the surveys dated from `start` to `end` (each bound within 1E-6 day
// of a date counts as on it); true when any went. The first removed is the
// first dated on or after `start`, the last the last dated on or before `end`.
template <class Survey>
bool EraseRange(std::vector<Survey>& surveys, double start, double end)
{
    const int32_t n = int32_t(surveys.size());
    int32_t from = -1, to = -1;
    for (int32_t i = 0; i < n && from < 0; ++i)
        if (std::fabs(surveys[size_t(i)].SurveyDate - start) < 1E-6 || surveys[size_t(i)].SurveyDate > start)
            from = i;
    for (int32_t i = n - 1; i >= 0 && to < 0; --i)
        if (std::fabs(surveys[size_t(i)].SurveyDate - end) < 1E-6 || surveys[size_t(i)].SurveyDate < end)
            to = i;
    if (from < 0 || to < 0 || from > to)
        return false;
    surveys.erase(surveys.begin() + from, surveys.begin() + to + 1);
    return true;
}

// The distinct depths present in the first surveyCount surveys, in the order
// met; the rows of a survey are those its RowCount names and Depth holds.
template <class Survey>
std::vector<double> DistinctDepths(const std::vector<Survey>& surveys, int32_t surveyCount)
{
    std::vector<double> found;
    std::unordered_set<double> seen;
    const int32_t held = int32_t(std::min(size_t(std::max(surveyCount, 0)), surveys.size()));
    for (int32_t s = 0; s < held; ++s) {
        const Survey& survey = surveys[size_t(s)];
        const int32_t rows = std::min<int32_t>(std::max<int32_t>(survey.RowCount, 0), int32_t(survey.Depth.size()));
        for (int32_t r = 0; r < rows; ++r) {
            const double depth = survey.Depth[size_t(r)];
            if (depth != MissingValue && seen.insert(depth).second)
                found.push_back(depth);
        }
    }
    return found;
}

} // namespace SurveyDates
