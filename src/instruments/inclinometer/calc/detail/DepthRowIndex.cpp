#include "instruments/inclinometer/calc/detail/DepthRowIndex.h"

#include "common/Values.h"
#include "instruments/inclinometer/calc/detail/DepthCalcWork.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double DepthTolerance = DepthRowIndex::Tolerance;

// Whether a row's depth can ever match: a depth that is not a number never
// does, and under the tolerance neither do an infinite one and the missing
// marker (no finite depth lies within 0.005 of either).
bool DepthRowUsable(double x, DepthRowIndex::Match match)
{
    if (match == DepthRowIndex::Match::Exact)
        return !std::isnan(x);
    return std::isfinite(x) && x != MissingValue;
}

bool DepthRowMatches(double wanted, double x, DepthRowIndex::Match match)
{
    if (match == DepthRowIndex::Match::Exact)
        return x == wanted;
    return wanted != MissingValue && std::fabs(wanted - x) < DepthTolerance;
}

// False up to the first depth that can lie within the tolerance of `wanted`,
// true from there on, over depths in ascending order.
bool DepthBelowWindow(double wanted, double x)
{
    return wanted - x >= DepthTolerance;
}

int32_t BoundedRows(const std::vector<double>& depth, int32_t rows)
{
    return std::clamp<int32_t>(rows, 0, int32_t(std::min<size_t>(depth.size(), INT32_MAX)));
}

} // namespace

void DepthRowIndex::Build(const std::vector<double>& depth, int32_t rows, Match match)
{
    ++DepthCalc::WorkDone.IndexBuilds;
    depth_ = &depth;
    data_ = depth.data();
    rows_ = BoundedRows(depth, rows);
    nearRows_ = 0;
    match_ = match;
    sorted_.clear();
    hint_ = -1;
    ownRows_ = true;
    const double* d = depth.data();
    ascending_ = rows_ == 0 || DepthRowUsable(d[0], match);
    for (int32_t r = 1; r < rows_ && ascending_; ++r) {
        const double x = d[r];
        const double below = d[r - 1];
        if (!DepthRowUsable(x, match) || !(below < x)) {
            ascending_ = false;
            break;
        }
        // The test FindNear makes of the row before.
        if (match == Match::WithinTolerance && !(x - below >= DepthTolerance))
            ownRows_ = false;
    }
    ownRows_ = ownRows_ && ascending_;
    if (ascending_) {
        nearRows_ = rows_;
        return;
    }
    sorted_.reserve(size_t(rows_));
    for (int32_t r = 0; r < rows_; ++r) {
        if (DepthRowUsable(depth[size_t(r)], match))
            sorted_.emplace_back(depth[size_t(r)], r);
    }
    std::sort(sorted_.begin(), sorted_.end());
}

int32_t DepthRowIndex::Find(double wanted) const
{
    if (depth_ == nullptr || std::isnan(wanted) || (match_ == Match::WithinTolerance && wanted == MissingValue))
        return -1;
    if (ascending_) {
        const auto begin = depth_->begin();
        const auto end = begin + rows_;
        const auto below = [this, wanted](double x) {
            return match_ == Match::Exact ? x < wanted : DepthBelowWindow(wanted, x);
        };
        // A profile asks row after row, up or down the hole: the rows beside
        // the last answer are tried before the search.
        auto it = end;
        for (const int32_t h : {hint_ + 1, hint_ - 1, hint_}) {
            if (h >= 0 && h < rows_ && !below(begin[h]) && (h == 0 || below(begin[h - 1]))) {
                it = begin + h;
                break;
            }
        }
        if (it == end)
            it = std::partition_point(begin, end, below);
        hint_ = int32_t(it - begin);
        return it != end && DepthRowMatches(wanted, *it, match_) ? int32_t(it - begin) : -1;
    }
    if (match_ == Match::Exact) {
        // Equal depths sort by row, so the first of them is the first row.
        const auto it = std::lower_bound(sorted_.begin(), sorted_.end(), std::make_pair(wanted, INT32_MIN));
        return it != sorted_.end() && it->first == wanted ? it->second : -1;
    }
    auto it = std::partition_point(sorted_.begin(), sorted_.end(),
                                   [wanted](const auto& entry) { return DepthBelowWindow(wanted, entry.first); });
    int32_t first = -1;
    for (; it != sorted_.end() && DepthRowMatches(wanted, it->first, match_); ++it) {
        if (first < 0 || it->second < first)
            first = it->second;
    }
    return first;
}

