#pragma once

#include "instruments/inclinometer/calc/DepthProfilePass.h"

#include <cstdint>
#include <vector>

// Qualified where used: figures name their own kind tables alike.
struct InclinoTraits;

// The profiles of many surveys of one inclinometer in one drawing pass
// (DepthProfilePass). The answers are those of the CalcDataLibrary calls of
// the same meaning (same codes).
class InclinoProfilePass : public DepthProfilePass<::InclinoTraits> {
public:
    using DepthProfilePass::DepthProfilePass;

    // CalcDataLibrary::CalcInclinoChangeSincePrevious.
    void ChangeSincePrevious(int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y,
                             int16_t zeroFlag, int16_t selector, int16_t usePrevious);

    // CalcDataLibrary::CalcInclinoTilt of a row found by FindRow: missing for
    // -1, as for any row not held.
    double TiltAtRow(int32_t survey, int32_t row, int16_t axis);
};
