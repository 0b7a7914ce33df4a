#include "analysis/correlation/detail/ReadingRange.h"

#include "analysis/correlation/EffectiveRainCache.h"

#include <algorithm>
#include <vector>

namespace SeriesSampling {

namespace {

// The order found of the stores read during the open batch, keyed by their
// readings' place in memory, which nothing moves while the batch is open.
struct OrderSeen {
    const ObservationPoint* Readings;
    int32_t Count;
    bool Ascending;
};

struct OrderMemo {
    int64_t Batch = -1;
    std::vector<OrderSeen> Seen;
};

// A recalculation reads a few series; a longer list is started afresh.
constexpr size_t HeldOrders = 64;

// Whether the readings are known to be in date order: checked once per
// store in a batch; outside one never, as the check would cost as much as the
// scan it spares.
bool AscendingInBatch(const ObservationPoint* readings, int32_t count)
{
    const int64_t batch = EffectiveRainCache::OpenBatch();
    if (batch < 0)
        return false;
    static OrderMemo memo;
    if (memo.Batch != batch) {
        memo.Batch = batch;
        memo.Seen.clear();
    }
    for (const OrderSeen& seen : memo.Seen)
        if (seen.Readings == readings && seen.Count == count)
            return seen.Ascending;
    if (memo.Seen.size() >= HeldOrders)
        memo.Seen.clear();
    const bool ascending = DatesAscend(readings, count);
    memo.Seen.push_back({readings, count, ascending});
    return ascending;
}

} // namespace

bool DatesAscend(const ObservationPoint* readings, int32_t count)
{
    for (int32_t i = 1; i < count; ++i)
        if (!(readings[i - 1].date <= readings[i].date))
            return false;
    return true;
}

ReadingSpan ReadingsOfPeriod(const ObservationPoint* readings, int32_t count, const Period& period)
{
    if (count <= 0)
        return {};
    if (!AscendingInBatch(readings, count))
        return {0, count};
    const ObservationPoint* end = readings + count;
    const auto earlier = [](const ObservationPoint& reading, double date) { return reading.date < date; };
    const ObservationPoint* first = std::lower_bound(readings, end, period.Start(), earlier);
    const ObservationPoint* last = std::lower_bound(first, end, period.EndLimit(), earlier);
    return {int32_t(first - readings), int32_t(last - readings)};
}

} // namespace SeriesSampling
