#pragma once

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

#include <cstdint>
#include <vector>

// What the date list and the depth list share: ascending values without
// duplicates, 1-based positions, and the record of a Long count followed by the
// values as Doubles in list order.
class SortedValueList {
public:
    // Replaces the list with the record's values, in file order. A count the rest
    // of the file cannot hold throws DataFileError and leaves the list as it was.
    void FileLoad(BinaryReader& fn, int16_t Mode);
    // Mode 1 (template) writes a count of 0 only, so a template takes the values
    // of the site it is used in.
    void FileSave(BinaryWriter& fn, int16_t Mode) const;

    // Inserts keeping ascending order; nothing when an equal value is present.
    void Add(double value);
    // Removes the entry at a 1-based position. A position outside 1..count is a
    // caller's error: it asserts in debug builds and does nothing otherwise.
    void RemoveAt(int32_t idx);

    int32_t count() const { return static_cast<int32_t>(values_.size()); }

protected:
    // Removes the first entry equal to the value; nothing when none is.
    void RemoveFirstEqual(double value);
    // The entry at a 1-based position; `outside` for a position outside 1..count
    // (a caller's error, asserted in debug builds).
    double ItemOr(int32_t idx, double outside) const;

    std::vector<double> values_;
};
