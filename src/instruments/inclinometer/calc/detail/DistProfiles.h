#pragma once

#include "instruments/inclinometer/calc/detail/DistTraits.h"

#include <array>
#include <vector>

// The pipe strain gauge's profiles over the base survey's rows, read through
// a reader that the caller keeps for one calculation or for a whole pass.
namespace DepthCalc {

// One base row of the interval profile: the strain change of the target
// against the base, or with the use-previous option the change from
// readings that may come from earlier surveys (missing where the target
// lacks the depth).
inline double DistIntervalAt(DistReader& reader, int32_t target, int32_t base, double depth, int32_t axis,
                             int16_t usePrevious)
{
    if (usePrevious != -1)
        return ProfileTiltChange(reader, base, target, depth, axis);
    if (reader.FindRow(target, depth) < 0)
        return MissingValue;
    return UsePreviousChange(reader, base, target, depth, axis);
}

inline void DistCumulativeProfile(DistReader& reader, int32_t target, int32_t base, std::vector<double>& x,
                                  std::vector<double>& y, int16_t selector, int16_t usePrevious, int32_t stopRow = 0)
{
    CumulativeProfile(reader, target, base, x, y, selector, usePrevious, CasingCorrection{}, stopRow);
}

inline void DistCumulativeAtDepth(DistReader& reader, int32_t target, int32_t base, double depth, double& x, double& y,
                                  int16_t selector, int16_t usePrevious)
{
    ProfileAtDepth(reader, base, depth, x, y, [&](std::vector<double>& cx, std::vector<double>& cy, int32_t g) {
        DistCumulativeProfile(reader, target, base, cx, cy, selector, usePrevious, g);
    });
}

inline void DistIntervalAtDepth(DistReader& reader, int32_t target, int32_t base, double depth, double& x, double& y,
                                int16_t selector, int16_t usePrevious)
{
    x = MissingValue;
    y = MissingValue;
    if (reader.FindRow(base, depth) < 0)
        return;
    if (SelectorWants(selector, 0))
        x = Snap(DistIntervalAt(reader, target, base, depth, 0, usePrevious));
    if (SelectorWants(selector, 1))
        y = Snap(DistIntervalAt(reader, target, base, depth, 1, usePrevious));
}

inline void DistIntervalProfile(DistReader& reader, int32_t target, int32_t base, std::vector<double>& x,
                                std::vector<double>& y, int16_t selector, int16_t usePrevious)
{
    const int32_t n = reader.Rows(base);
    SizeProfile(x, n);
    SizeProfile(y, n);
    if (usePrevious != -1) {
        // The strain changes come snapped already.
        RowTiltChanges(reader, base, target, {SelectorWants(selector, 0), SelectorWants(selector, 1)}, x, y);
        return;
    }
    std::array<std::vector<double>*, 2> out{&x, &y};
    for (int32_t r = 0; r < n; ++r) {
        const double depth = reader.DepthAt(base, r);
        for (int32_t axis = 0; axis < 2; ++axis) {
            if (SelectorWants(selector, axis))
                (*out[size_t(axis)])[size_t(r)] = Snap(DistIntervalAt(reader, target, base, depth, axis, usePrevious));
        }
    }
}

inline void DistIntervalDiffProfile(DistReader& reader, int32_t target, int32_t base, std::vector<double>& x,
                                    std::vector<double>& y, int16_t selector, int16_t usePrevious)
{
    std::vector<double> ix;
    std::vector<double> iy;
    DistIntervalProfile(reader, target, base, ix, iy, selector, usePrevious);
    IntervalDifferences(ix, iy, x, y, reader.Rows(base));
}

inline double DistRounded(double v, int16_t roundFlag)
{
    if (!Present(v))
        return v;
    return roundFlag == -1 ? TypeModule::RoundHalfUp(v, 0) : Snap(v);
}

} // namespace DepthCalc
