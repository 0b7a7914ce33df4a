#pragma once

#include "instruments/inclinometer/calc/detail/InclinoTraits.h"

#include <vector>

// The inclinometer's profiles over the base survey's rows, read through a
// reader that the caller keeps for one calculation or for a whole pass: the
// CalcDataLibrary calls of the same names.
namespace DepthCalc {

void InclinoCumulativeProfile(InclinoReader& reader, int32_t target, int32_t base, std::vector<double>& x,
                              std::vector<double>& y, int16_t selector, int16_t usePrevious, int32_t stopRow = 0);
void InclinoIntervalProfile(InclinoReader& reader, int32_t target, int32_t base, std::vector<double>& x,
                            std::vector<double>& y, int16_t selector, int16_t usePrevious);
void InclinoIntervalDiffProfile(InclinoReader& reader, int32_t target, int32_t base, std::vector<double>& x,
                                std::vector<double>& y, int16_t selector, int16_t usePrevious);
void InclinoChangeSincePreviousProfile(InclinoReader& reader, int32_t target, int32_t base, std::vector<double>& x,
                                       std::vector<double>& y, int16_t zeroFlag, int16_t selector,
                                       int16_t usePrevious);
void InclinoCumulativeAtDepth(InclinoReader& reader, int32_t target, int32_t base, double depth, double& x, double& y,
                              int16_t selector, int16_t usePrevious);
void InclinoIntervalAtDepth(InclinoReader& reader, int32_t target, int32_t base, double depth, double& x, double& y,
                            int16_t selector, int16_t usePrevious);
// The tilt of an axis at a row as CalcDataLibrary::CalcInclinoTilt gives it
// (rounded to 3 decimals) from the unrounded tilt.
inline double InclinoRoundedTilt(double t)
{
    return Present(t) ? TypeModule::RoundHalfUp(t, 3) : t;
}

} // namespace DepthCalc
