#pragma once

#include "common/SortedValueList.h"

// A sorted list of values without duplicates, 1-based; the figures keep depths
// in it. Its record is that of ColDate with values in place of dates.
class ColDouble : public SortedValueList {
public:
    // A new list of the same values, sorted and without duplicates.
    ColDouble Copy() const;

    // Removes the first entry equal to the value; nothing when none is.
    void RemoveValue(double value) { RemoveFirstEqual(value); }

    // 1 when an entry equals the depth exactly, else 0.
    int16_t SearchDepth(double SearchedDepth) const;

    void Reset() { values_.clear(); }

    // The entry at a 1-based position; MissingValue outside 1..count (a caller's
    // error, asserted in debug builds).
    double Item(int32_t idx) const;
};
