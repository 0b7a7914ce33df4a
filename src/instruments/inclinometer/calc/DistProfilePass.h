#pragma once

#include "instruments/inclinometer/calc/DepthProfilePass.h"

#include <cstdint>
#include <vector>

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

    // What a survey holds at each row of the base survey, one entry a base
    // row: whether FindRow of the base row's depth (with the row as the
    // guess) finds a row, and whether StrainAtRow of that row is present in
    // X and in Y. Filled in one walk, the rows the surveys share answered by
    // position, so that a profile asks neither per row again.
    enum HeldBits : uint8_t { RowHeld = 1, XHeld = 2, YHeld = 4 };
    void HeldAtBaseRows(int32_t survey, int32_t base, std::vector<uint8_t>& held);
};
