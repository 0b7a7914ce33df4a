#pragma once

#include "instruments/inclinometer/calc/DepthProfilePass.h"

#include <cstdint>

// Qualified where used: figures name their own kind tables alike.
struct DistTraits;

// The profiles of many surveys of one pipe strain gauge in one drawing pass
// (DepthProfilePass). The answers are those of the CalcDataLibrary calls of
// the same meaning (same codes).
class DistProfilePass : public DepthProfilePass<::DistTraits> {
public:
    using DepthProfilePass::DepthProfilePass;

    // CalcDataLibrary::CalcDistStrainAtRow: missing for a row not held, -1
    // (FindRow without a row) among them.
    double StrainAtRow(int32_t survey, int32_t row, int16_t axis, int16_t roundFlag);
};
