#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// The first row of each date, as a hash map filled in row order would find
// it (equal dates are one key, a date that is not a number none), held in one
// flat array: the surveys' own objects and a node a date lie all over the
// heap, and a walk of them per look-up would miss the cache at every step.
class CorrectionDateIndex {
public:
    // Dates are added in row order; the first of equal dates keeps its row.
    void Reserve(size_t dates) { sorted_.reserve(dates); }
    void Add(double date, int row);
    // Orders what was added; look-ups need it after the last Add.
    void Seal();

    // The row of the first date equal to `date`; `none` when there is none.
    int Find(double date, int none) const;

private:
    std::vector<std::pair<double, int>> sorted_;
};
