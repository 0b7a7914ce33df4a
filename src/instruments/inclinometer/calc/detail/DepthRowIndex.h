#pragma once

#include "common/Values.h"

#include <algorithm>
#include <bit>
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
        if (guess >= 0 && guess < nearRows_) {
            const double x = data_[guess];
            if (match_ == Match::WithinTolerance) {
                if (!IsMissing(wanted) && std::fabs(wanted - x) < Tolerance &&
                    (guess == 0 || wanted - data_[guess - 1] >= Tolerance))
                    return guess;
            } else if (x == wanted && (guess == 0 || data_[guess - 1] < wanted)) {
                return guess;
            }
        }
        return Find(wanted);
    }

    // FindNear of row `row`'s own depth, for a row of the indexed rows (-1
    // for any other): the row itself wherever no earlier row is near enough
    // to match first, which rising depths at least 0.005 m apart guarantee.
    int32_t FindOwn(int32_t row) const
    {
        if (row < 0 || row >= rows_)
            return -1;
        return ownRows_ ? row : FindNear(data_[row], row);
    }

    // How many leading rows of `depths` (`rows` of them) this index answers
    // by position: FindNear(depths[r], r) is r for every r below the count.
    // Surveys that share their depths align over all their rows, and a walk
    // that asks one survey's rows in the other then needs no look-up. The
    // other way round holds too: an index of `depths` answers
    // FindNear(depth of row r here, r) with r over the same rows, since none
    // of its rows before r lies near enough to match first; so a walk can
    // count them without building that index.
    int32_t AlignedRows(const double* depths, int32_t rows) const
    {
        if (!ownRows_)
            return 0;
        const int32_t n = std::min(rows, rows_);
        for (int32_t r = 0; r < n; ++r)
            if (!(depths[r] == data_[r]))
                return r;
        return n;
    }

    // How near a depth matches under WithinTolerance (never the missing value).
    static constexpr double Tolerance = 0.005;

private:
    // The marker has one bit pattern: comparing bits answers as comparing values.
    static bool IsMissing(double v) { return std::bit_cast<uint64_t>(v) == std::bit_cast<uint64_t>(MissingValue); }

    const std::vector<double>* depth_ = nullptr;
    const double* data_ = nullptr;
    int32_t rows_ = 0;
    // The rows FindNear may answer in place: all of them over rising depths.
    int32_t nearRows_ = 0;
    Match match_ = Match::WithinTolerance;
    // Rows whose depths all can match and rise strictly are searched in place;
    // any other order goes through a copy sorted by depth, then row.
    bool ascending_ = false;
    // Every row is the first match of its own depth.
    bool ownRows_ = false;
    std::vector<std::pair<double, int32_t>> sorted_;
    // Where the last search in place ended; only a starting guess.
    mutable int32_t hint_ = -1;
};
