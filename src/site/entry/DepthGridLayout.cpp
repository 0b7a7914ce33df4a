#include "site/entry/DepthGridLayout.h"

#include "common/Values.h"
#include "site/entry/DepthEntrySheet.h"

#include <algorithm>
#include <cmath>

namespace DepthGridLayout {

std::optional<int32_t> Centimetres(double metres)
{
    if (!std::isfinite(metres))
        return std::nullopt;
    const double cm = std::nearbyint(metres * 100.0);
    if (cm < INT16_MIN || cm > INT16_MAX)
        return std::nullopt;
    return int32_t(cm);
}

int32_t RowCount(int32_t start, int32_t drilled, int32_t pitch)
{
    if (pitch < 1)
        return 0;
    const int32_t span = drilled - start - 1;
    // Int rounds down, also below zero.
    const int32_t steps = span >= 0 ? span / pitch : -((-span + pitch - 1) / pitch);
    return steps + 2;
}

std::vector<double> Depths(int32_t start, int32_t drilled, int32_t pitch)
{
    const int32_t n = RowCount(start, drilled, pitch);
    std::vector<double> depths;
    if (n < 1)
        return depths;
    depths.reserve(size_t(n));
    for (int32_t k = 0; k + 1 < n; ++k)
        depths.push_back((start + k * pitch) / 100.0);
    depths.push_back(drilled / 100.0);
    return depths;
}

void Apply(const DepthSurveyRows& rows, const std::function<void(int32_t n)>& resize, const std::vector<double>& depths)
{
    if (!rows.Valid() || !rows.Columns[0] || depths.empty())
        return;
    const int32_t n = int32_t(depths.size());
    std::vector<double>& depth = *rows.Columns[0];
    for (int32_t r = n; r < *rows.RowCount && size_t(r) < depth.size(); ++r)
        depth[size_t(r)] = MissingValue;
    // A survey of exactly the new rows keeps them all: nothing to grow or trim.
    if (*rows.RowCount != n)
        resize(n);
    // Trimming may have gone above the new rows where they were empty.
    if (*rows.RowCount < n)
        resize(n);
    std::copy_n(depths.begin(), std::min(depths.size(), depth.size()), depth.begin());
}

} // namespace DepthGridLayout
