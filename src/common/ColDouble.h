#pragma once

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

#include <cstdint>
#include <vector>

// A sorted list of values without duplicates, 1-based; the figures keep depths
// in it. Its record is that of ColDate with values in place of dates.
class ColDouble {
public:
    // Replaces the list with the record's values, in file order. A count the rest
    // of the file cannot hold throws DataFileError and leaves the list as it was.
    void FileLoad(BinaryReader& fn, int16_t Mode);
    // Mode 1 (template) writes a count of 0 only.
    void FileSave(BinaryWriter& fn, int16_t Mode) const;

    // A new list of the same values, sorted and without duplicates.
    ColDouble Copy() const;

    // Inserts keeping ascending order; nothing when an equal value is present.
    void Add(double value);
    // Removes the first entry equal to the value; nothing when none is.
    void RemoveValue(double value);
    // Removes the entry at a 1-based position. A position outside 1..count is a
    // caller's error: it asserts in debug builds and does nothing otherwise.
    void RemoveAt(int32_t idx);

    // 1 when an entry equals the depth exactly, else 0.
    int16_t SearchDepth(double SearchedDepth) const;

    void Reset();

    // The entry at a 1-based position. Outside 1..count it asserts in debug
    // builds and gives MissingValue otherwise.
    double Item(int32_t idx) const;
    int32_t count() const { return static_cast<int32_t>(values_.size()); }

private:
    std::vector<double> values_;
};
