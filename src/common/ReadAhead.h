#pragma once

#include "common/ObservationPoint.h"

#include <cstddef>
#include <cstdint>

// A pass that does some work on each of many readings asks for the readings
// ahead of it while it works: the readings of a long series come from main
// memory, and the memory then keeps up with the work instead of waiting for it.
inline void ReadAhead(const ObservationPoint* points, int32_t i, int32_t count)
{
    constexpr int32_t Ahead = 128;
    if (i + Ahead < count)
        __builtin_prefetch(points + i + Ahead);
}

// The same for a pass that steps by pointer up to `end`.
inline void ReadAhead(const ObservationPoint* at, const ObservationPoint* end)
{
    constexpr std::ptrdiff_t Ahead = 128;
    if (end - at > Ahead)
        __builtin_prefetch(at + Ahead);
}
