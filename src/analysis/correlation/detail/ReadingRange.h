#pragma once

#include "analysis/correlation/detail/SeriesSampling.h"
#include "common/ObservationPoint.h"

#include <cstdint>

// Which stored readings of a series a period can reach. The stores keep their
// readings in date order on most paths but not on all of them (a paste or an
// import may leave them unsorted), so the order is checked, once per series
// while an EffectiveRainCache::Batch is open; outside a batch every reading is
// visited, as the check would cost what it spares.
namespace SeriesSampling {

// Readings [First, Last) of a store, in stored order.
struct ReadingSpan {
    int32_t First = 0;
    int32_t Last = 0;
};

// True when the dates of readings 0 to count - 1 never fall (a date that is no
// number counts as out of order).
bool DatesAscend(const ObservationPoint* readings, int32_t count);

// The readings that can lie in `period`: inside a batch, for readings in date
// order, only those from the period's start on and before its end limit,
// found by bisection, so that a range costs its own readings; all of them
// otherwise. Every reading
// left out lies outside the period, so a sampler without a running state
// gives the same points from the span as from all readings.
ReadingSpan ReadingsOfPeriod(const ObservationPoint* readings, int32_t count, const Period& period);

} // namespace SeriesSampling
