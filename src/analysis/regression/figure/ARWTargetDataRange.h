#pragma once

#include <cstdint>

class CDataARW;

// The value range of a regression's target instrument that the settings
// dialog proposes its automatic scale from: the largest and the smallest value
// the figure would plot of it (water levels as negated depths, tilt and
// extension as changes from the base reading of the analysis period).
namespace ARWTargetDataRange {

// Bounds of the scale boxes; a range is cut to them.
inline constexpr double ScaleLimit = 99999.9;

// Sets `largest` and `smallest` from the target at `index` of `kind` (the
// regression's target kind); nothing when the index is -1. Every call starts
// afresh from the instrument's current readings. A range with nothing counted
// comes back crossed (largest below smallest).
void CalcTargetDataRange(const CDataARW& regression, int32_t index, int16_t kind, double& largest, double& smallest);

} // namespace ARWTargetDataRange
