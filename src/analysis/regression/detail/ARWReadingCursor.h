#pragma once

#include "analysis/regression/detail/ARWReadings.h"

#include "common/ObservationPoint.h"
#include "common/Values.h"

#include <cstdint>

// A walk over one instrument's readings that matches them to ascending step
// dates as ARWReadings::ValuesAt matches them, checking their date order on
// the way, for the walks that read a series and pair it in the same loop.
namespace ARWReadings {

// Where a search left a cursor: the reading found (-1 none, OutOfOrder when
// a reading came before the one passed last), the next reading to look at
// and the date passed last. Returned whole, so that the cursor stays in
// registers across the loop instead of living at an address.
struct Found {
    static constexpr int32_t OutOfOrder = -2;
    int32_t At;
    int32_t C;
    double Previous;
};

// The walk of ARWReadings from reading `c` on to the step `wanted`: every
// reading passed is checked for date order.
template <DateMatch M>
[[gnu::noinline]] Found Search(const ObservationPoint* points, int32_t count, int32_t c, double previous,
                               double wanted)
{
    for (; c < count; ++c) {
        const double date = points[c].date;
        if (date != NoDate && date < previous)
            return {Found::OutOfOrder, c, previous};
        if (date == wanted)
            return {c, c + 1, date};
        const int order = date == NoDate ? -1 : Compare<M>(date, wanted);
        if (order >= 0)
            return {order == 0 ? c : -1, c, previous};
        if (date != NoDate)
            previous = date;
    }
    return {-1, c, previous};
}

// One instrument's readings matched to ascending step dates. A reading dated
// on the step itself is passed at once: the next step lies an hour or a day
// later, where the walk would pass it anyway.
template <DateMatch M>
struct Cursor {
    const ObservationPoint* Points;
    int32_t Count;
    int32_t C = 0;
    double Previous = NoDate;
    bool InOrder = true;

    // The reading on `wanted`, -1 when none. The reading dated on the step
    // itself is tried inline; the rest of the walk is kept out of the loop.
    int32_t At(double wanted)
    {
        if (C < Count) {
            const double date = Points[C].date;
            if (date == wanted && date >= Previous) {
                Previous = date;
                return C++;
            }
        }
        const Found found = Search<M>(Points, Count, C, Previous, wanted);
        C = found.C;
        Previous = found.Previous;
        if (found.At == Found::OutOfOrder) {
            InOrder = false;
            return -1;
        }
        return found.At;
    }

    // Every reading after the last step checked as well.
    bool Finish()
    {
        for (; C < Count && InOrder; ++C) {
            const double date = Points[C].date;
            if (date == NoDate)
                continue;
            if (date < Previous)
                InOrder = false;
            Previous = date;
        }
        return InOrder;
    }
};

// Present values of a series: gaps between the first and the last would be
// filled by the samplers.
struct Presence {
    int64_t First = -1;
    int64_t Last = -1;
    int64_t Count = 0;

    void Add(int64_t at)
    {
        if (First < 0)
            First = at;
        Last = at;
        ++Count;
    }
    bool Any() const { return Count > 0; }
    bool Gapless() const { return Count == 0 || Last - First + 1 == Count; }
};

} // namespace ARWReadings
