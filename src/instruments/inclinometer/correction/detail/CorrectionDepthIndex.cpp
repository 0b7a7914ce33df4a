#include "instruments/inclinometer/correction/detail/CorrectionDepthIndex.h"

#include "instruments/inclinometer/correction/CInclinoCorrectionTable.h"
#include "instruments/inclinometer/correction/CNejireHoseiTable.h"

#include <algorithm>
#include <cmath>

CorrectionDepthIndex::CorrectionDepthIndex(const CInclinoCorrectionTable& table)
{
    sorted_.reserve(size_t(table.count()));
    for (int i = 1; i <= table.count(); ++i)
        Add(table.DepthAt(size_t(i - 1)), i);
    Sort();
}

CorrectionDepthIndex::CorrectionDepthIndex(const CNejireHoseiTable& table)
{
    sorted_.reserve(size_t(table.count()));
    for (int i = 1; i <= table.count(); ++i)
        Add(table.Items(i).Depth, i);
    Sort();
}

void CorrectionDepthIndex::Add(double depth, int row)
{
    // A depth that is no number matches nothing.
    if (!std::isnan(depth))
        sorted_.emplace_back(depth, row);
}

void CorrectionDepthIndex::Sort()
{
    // Tables are mostly in depth order already, their rows added in row order.
    if (!std::is_sorted(sorted_.begin(), sorted_.end()))
        std::sort(sorted_.begin(), sorted_.end());
}

int CorrectionDepthIndex::Find(double depth) const
{
    if (std::isnan(depth))
        return -1;
    const auto below = [depth](const std::pair<double, int>& entry) {
        return depth - entry.first >= Tolerance;
    };
    // A walk down the rows of another table asks for the entry after the last
    // answer: that place is tried before the search, and taken only when it is
    // exactly where the search would end.
    auto it = sorted_.end();
    const size_t next = hint_ + 1;
    if (next <= sorted_.size() && below(sorted_[next - 1]) && (next == sorted_.size() || !below(sorted_[next])))
        it = sorted_.begin() + std::ptrdiff_t(next);
    else if (hint_ < sorted_.size() && !below(sorted_[hint_]) && (hint_ == 0 || below(sorted_[hint_ - 1])))
        it = sorted_.begin() + std::ptrdiff_t(hint_);
    else
        it = std::partition_point(sorted_.begin(), sorted_.end(), below);
    hint_ = size_t(it - sorted_.begin());
    int first = -1;
    for (; it != sorted_.end() && std::abs(it->first - depth) < Tolerance; ++it) {
        if (first < 0 || it->second < first)
            first = it->second;
    }
    return first;
}
