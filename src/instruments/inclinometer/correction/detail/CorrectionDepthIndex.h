#pragma once

#include <cstddef>
#include <utility>
#include <vector>

class CInclinoCorrectionTable;
class CNejireHoseiTable;

// The rows of a correction or twist table by depth, as the tables' own depth
// look-ups answer it (the first row within 0.00001 m), found by bisection so
// that matching every row of one survey against another grows as n log n.
// The index is a snapshot: build it again after the table changes.
class CorrectionDepthIndex {
public:
    // Depths closer than this are the same depth.
    static constexpr double Tolerance = 0.00001;

    explicit CorrectionDepthIndex(const CInclinoCorrectionTable& table);
    explicit CorrectionDepthIndex(const CNejireHoseiTable& table);

    // 1-based row index, or -1.
    int Find(double depth) const;

private:
    void Add(double depth, int row);
    void Sort();

    std::vector<std::pair<double, int>> sorted_;
    // Where the last look-up ended; only a first guess for the next one.
    mutable size_t hint_ = 0;
};
