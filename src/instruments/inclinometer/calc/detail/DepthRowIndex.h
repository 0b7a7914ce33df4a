#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// The first row of a survey whose depth matches a given depth, as the stores'
// depth look-ups answer it (inclinometer and pipe strain gauge: within
// 0.005 m, never for the missing depth; multi-layer gauge: the exact depth),
// found by bisection so that a profile that looks up every row of one survey
// in another grows as n log n, not n².
class DepthRowIndex {
public:
    enum class Match { WithinTolerance, Exact };

    // Indexes rows 0 .. rows - 1 of `depth`, which must outlive the index
    // and stay unchanged while it is used.
    void Build(const std::vector<double>& depth, int32_t rows, Match match);
    // The row the store's scan of the indexed rows finds, or -1.
    int32_t Find(double wanted) const;

private:
    const std::vector<double>* depth_ = nullptr;
    int32_t rows_ = 0;
    Match match_ = Match::WithinTolerance;
    // Rows whose depths all can match and rise strictly are searched in place;
    // any other order goes through a copy sorted by depth, then row.
    bool ascending_ = false;
    std::vector<std::pair<double, int32_t>> sorted_;
    // Where the last search in place ended; only a starting guess.
    mutable int32_t hint_ = -1;
};
