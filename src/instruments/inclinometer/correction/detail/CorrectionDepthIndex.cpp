#include "instruments/inclinometer/correction/detail/CorrectionDepthIndex.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr double CorrectionIndexTolerance = 0.00001;

} // namespace

CorrectionDepthIndex::CorrectionDepthIndex(const CInclinoCorrectionTable& table)
    : table_(table)
{
    sorted_.reserve(size_t(table.count()));
    for (int i = 1; i <= table.count(); ++i) {
        const double depth = table.Items(i).Depth;
        // A depth that is no number matches nothing.
        if (!std::isnan(depth))
            sorted_.emplace_back(depth, i);
    }
    std::sort(sorted_.begin(), sorted_.end());
}

int CorrectionDepthIndex::Find(double depth) const
{
    if (std::isnan(depth))
        return -1;
    auto it = std::partition_point(sorted_.begin(), sorted_.end(), [depth](const auto& entry) {
        return depth - entry.first >= CorrectionIndexTolerance;
    });
    int first = -1;
    for (; it != sorted_.end() && std::abs(it->first - depth) < CorrectionIndexTolerance; ++it) {
        if (first < 0 || it->second < first)
            first = it->second;
    }
    return first;
}

const CInclinoCorrectionRow* CorrectionDepthIndex::RowAt(double depth) const
{
    const int index = Find(depth);
    return index < 0 ? nullptr : &table_.Items(index);
}

bool CorrectionDepthIndex::SharesDepthWith(const CInclinoCorrectionTable& other) const
{
    for (const auto& row : other.AllItems()) {
        if (Find(row->Depth) >= 0)
            return true;
    }
    return false;
}
