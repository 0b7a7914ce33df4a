#pragma once

#include <cstdint>

// What the depth calculations did on this thread, counted so that tests can
// bound the work of a pass over many surveys without timing it.
namespace DepthCalc {

struct Work {
    // Depth indexes built (DepthRowIndex::Build).
    int64_t IndexBuilds = 0;
    // Depth look-ups that went to the store's row-by-row scan.
    int64_t StoreScans = 0;
    // Earlier surveys visited to follow a missing reading.
    int64_t CarrySteps = 0;
};

inline thread_local Work WorkDone;

} // namespace DepthCalc
