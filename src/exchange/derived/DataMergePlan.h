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

namespace detail {

template <class DateAt>
bool InDateOrder(int32_t count, const DateAt& dateAt)
{
    for (int32_t i = 1; i < count; ++i)
        if (dateAt(i) < dateAt(i - 1))
            return false;
    return true;
}

} // namespace detail

// `preferredDate(i)` and `otherDate(i)` give the date of unit i of each set.
// Sources in date order (the usual case) are merged in one pass; any other
// order is sorted stably.
template <class PreferredDate, class OtherDate>
std::vector<Pick> Plan(int32_t preferredCount, const PreferredDate& preferredDate, int32_t otherCount,
                       const OtherDate& otherDate)
{
    std::vector<Pick> picks;
    picks.reserve(size_t(std::max(preferredCount, 0)) + size_t(std::max(otherCount, 0)));
    if (detail::InDateOrder(preferredCount, preferredDate) && detail::InDateOrder(otherCount, otherDate)) {
        int32_t i = 0;
        int32_t j = 0;
        while (i < preferredCount && j < otherCount) {
            const double p = preferredDate(i);
            const double o = otherDate(j);
            if (p < o)
                picks.push_back({i++, false});
            else if (o < p)
                picks.push_back({j++, true});
            else
                ++j; // the preferred set has this date
        }
        while (i < preferredCount)
            picks.push_back({i++, false});
        while (j < otherCount)
            picks.push_back({j++, true});
        return picks;
    }

    std::vector<double> taken(size_t(std::max(preferredCount, 0)));
    for (int32_t i = 0; i < preferredCount; ++i) {
        taken[size_t(i)] = preferredDate(i);
        picks.push_back({i, false});
    }
    std::sort(taken.begin(), taken.end());
    for (int32_t j = 0; j < otherCount; ++j)
        if (!std::binary_search(taken.begin(), taken.end(), otherDate(j)))
            picks.push_back({j, true});
    const auto dateOf = [&](const Pick& pick) { return pick.fromOther ? otherDate(pick.index) : preferredDate(pick.index); };
    // Stable: equal dates keep the preferred set's units first, each set in its own order.
    std::stable_sort(picks.begin(), picks.end(),
                     [&](const Pick& a, const Pick& b) { return dateOf(a) < dateOf(b); });
    return picks;
}

} // namespace DataMergePlan
