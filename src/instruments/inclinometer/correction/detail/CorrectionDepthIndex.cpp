#include "instruments/inclinometer/correction/detail/CorrectionDepthIndex.h"

#include "instruments/inclinometer/correction/CInclinoCorrectionTable.h"
#include "instruments/inclinometer/correction/CNejireHoseiTable.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double CorrectionIndexTolerance = 0.00001;

} // namespace

CorrectionDepthIndex::CorrectionDepthIndex(const CInclinoCorrectionTable& table)
{
    sorted_.reserve(size_t(table.count()));
    for (int i = 1; i <= table.count(); ++i)
        Add(table.Items(i).Depth, i);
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

bool CorrectionDepthIndex::SharesDepthWith(const CInclinoCorrectionTable& other) const
{
    for (int i = 1; i <= other.count(); ++i) {
        if (Find(other.Items(i).Depth) >= 0)
            return true;
    }
    return false;
}
