#include "instruments/inclinometer/correction/detail/CorrectionDateIndex.h"

#include <algorithm>
#include <cmath>

void CorrectionDateIndex::Add(double date, int row)
{
    // A date that is not a number equals no date, not even itself.
    if (!std::isnan(date))
        sorted_.emplace_back(date, row);
}

void CorrectionDateIndex::Seal()
{
    const auto byDate = [](const std::pair<double, int>& a, const std::pair<double, int>& b) {
        return a.first < b.first;
    };
    // Survey dates mostly come in order already.
    if (!std::is_sorted(sorted_.begin(), sorted_.end(), byDate))
        std::stable_sort(sorted_.begin(), sorted_.end(), byDate);
    // Of equal dates the first added stays.
    const auto sameDate = [](const std::pair<double, int>& a, const std::pair<double, int>& b) {
        return a.first == b.first;
    };
    sorted_.erase(std::unique(sorted_.begin(), sorted_.end(), sameDate), sorted_.end());
}

int CorrectionDateIndex::Find(double date, int none) const
{
    const auto at = std::lower_bound(sorted_.begin(), sorted_.end(), date,
                                     [](const std::pair<double, int>& a, double d) { return a.first < d; });
    return at != sorted_.end() && at->first == date ? at->second : none;
}
