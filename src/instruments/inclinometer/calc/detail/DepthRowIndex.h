#pragma once

#include "common/Values.h"

#include <cmath>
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
    // The same answer, trying row `guess` first: where surveys share their
    // depths, a row's own position in another survey is nearly always it.
    int32_t FindNear(double wanted, int32_t guess) const
    {
        // Over rising depths a matching row is the first match when the row
        // before it lies below the window (so does every row before that).
        if (ascending_ && guess >= 0 && guess < rows_) {
            const double* depth = depth_->data();
            const double x = depth[guess];
            const bool matches =
                match_ == Match::Exact ? x == wanted : wanted != MissingValue && std::fabs(wanted - x) < Tolerance;
            if (matches && (guess == 0 || (match_ == Match::Exact ? depth[guess - 1] < wanted
                                                                   : wanted - depth[guess - 1] >= Tolerance)))
                return guess;
        }
        return Find(wanted);
    }

    // How near a depth matches under WithinTolerance (never the missing value).
    static constexpr double Tolerance = 0.005;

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
