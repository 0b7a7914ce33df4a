#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// The order in which two data sets of one kind are joined: every unit (a
// reading, or a whole survey) of the preferred set, and every unit of the
// other set whose date the preferred set lacks, by ascending date. Units of
// equal date keep their order in their source; dates are equal only when the
// day numbers are. An undated unit (NoDate) sorts before every dated one.
namespace DataMergePlan {

struct Pick {
    int32_t index;
    bool fromOther;
};

// The merge of two sets in date order, in one pass: `onPick(pick)` for each
// unit taken, in order. False as soon as either set turns out not to be in
// date order; what was emitted until then is to be thrown away.
template <class PreferredDate, class OtherDate, class OnPick>
bool MergeInOrder(int32_t preferredCount, const PreferredDate& preferredDate, int32_t otherCount,
                  const OtherDate& otherDate, const OnPick& onPick)
{
    int32_t i = 0;
    int32_t j = 0;
    double lastP = 0;
    double lastO = 0;
    while (i < preferredCount && j < otherCount) {
        const double p = preferredDate(i);
        const double o = otherDate(j);
        if ((i > 0 && p < lastP) || (j > 0 && o < lastO))
            return false;
        if (p < o) {
            onPick(Pick{i++, false});
            lastP = p;
        } else if (o < p) {
            onPick(Pick{j++, true});
            lastO = o;
        } else {
            ++j; // the preferred set has this date
            lastO = o;
        }
    }
    for (; i < preferredCount; ++i) {
        const double p = preferredDate(i);
        if (i > 0 && p < lastP)
            return false;
        lastP = p;
        onPick(Pick{i, false});
    }
    for (; j < otherCount; ++j) {
        const double o = otherDate(j);
        if (j > 0 && o < lastO)
            return false;
        lastO = o;
        onPick(Pick{j, true});
    }
    return true;
}

namespace detail {

// The first position from `from` on whose date is not below `date` (is above
// it, with Above), for dates in ascending order; any position for others.
template <bool Above, class DateOf>
int32_t FirstFrom(int32_t from, int32_t count, const DateOf& dateOf, double date)
{
    int32_t low = from;
    int32_t high = count;
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        const double d = dateOf(middle);
        if (Above ? !(date < d) : d < date)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace detail

// How many units MergeInOrder takes, exact for two sets in date order (any
// count for others: use it to reserve room, never to decide). Only where the
// sets' dates overlap can a unit of the other set be left out, so only there
// are the dates read one by one.
template <class PreferredDate, class OtherDate>
size_t CountInOrder(int32_t preferredCount, const PreferredDate& preferredDate, int32_t otherCount,
                    const OtherDate& otherDate)
{
    const size_t all = size_t(std::max(preferredCount, 0)) + size_t(std::max(otherCount, 0));
    if (preferredCount <= 0 || otherCount <= 0)
        return all;
    const double lastPreferred = preferredDate(preferredCount - 1);
    int32_t j = detail::FirstFrom<false>(0, otherCount, otherDate, preferredDate(0));
    const int32_t end = detail::FirstFrom<true>(j, otherCount, otherDate, lastPreferred);
    if (j >= end)
        return all;
    int32_t i = detail::FirstFrom<false>(0, preferredCount, preferredDate, otherDate(j));
    size_t left = 0;
    for (; j < end && i < preferredCount; ++j) {
        const double o = otherDate(j);
        while (i < preferredCount && preferredDate(i) < o)
            ++i;
        if (i < preferredCount && !(o < preferredDate(i)))
            ++left;
    }
    return all - std::min(left, all);
}

// `preferredDate(i)` and `otherDate(i)` give the date of unit i of each set.
// Sources in date order (the usual case) are merged in one pass; any other
// order is sorted stably.
template <class PreferredDate, class OtherDate>
std::vector<Pick> Plan(int32_t preferredCount, const PreferredDate& preferredDate, int32_t otherCount,
                       const OtherDate& otherDate)
{
    preferredCount = std::max(preferredCount, 0);
    otherCount = std::max(otherCount, 0);
    std::vector<Pick> picks;
    picks.reserve(size_t(preferredCount) + size_t(otherCount));
    if (MergeInOrder(preferredCount, preferredDate, otherCount, otherDate,
                     [&picks](const Pick& pick) { picks.push_back(pick); }))
        return picks;

    picks.clear();
    std::vector<double> taken(static_cast<size_t>(preferredCount));
    for (int32_t i = 0; i < preferredCount; ++i) {
        taken[size_t(i)] = preferredDate(i);
        picks.push_back({i, false});
    }
    std::sort(taken.begin(), taken.end());
    for (int32_t j = 0; j < otherCount; ++j)
        if (!std::binary_search(taken.begin(), taken.end(), otherDate(j)))
            picks.push_back({j, true});
    const auto dateOf = [&](const Pick& pick) { return pick.fromOther ? otherDate(pick.index) : preferredDate(pick.index); };
    // Stable: equal dates (all from one set now) keep their order in it.
    std::stable_sort(picks.begin(), picks.end(),
                     [&](const Pick& a, const Pick& b) { return dateOf(a) < dateOf(b); });
    return picks;
}

} // namespace DataMergePlan
