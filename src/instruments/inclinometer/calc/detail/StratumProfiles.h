#pragma once

#include "instruments/inclinometer/calc/detail/StratumTraits.h"

#include <cstdint>
#include <vector>

// The multi-layer profiles over a reader the caller keeps: one per
// CalcDataLibrary call, or one for a drawing pass over every survey. The
// answers are those of the CalcDataLibrary calls of the same meaning.
namespace DepthCalc {

void StratumCumulativeProfile(StratumReader& reader, int32_t survey, std::vector<double>& profile,
                              int16_t usePrevious);
void StratumCopyProfile(StratumReader& reader, int32_t survey, const std::vector<double>& source,
                        std::vector<double>& destination, int16_t fillFlag);
void StratumBaseDiffProfile(StratumReader& reader, int32_t survey, int32_t base, const std::vector<double>& baseProfile,
                            std::vector<double>& running, std::vector<double>& profile, int16_t usePrevious);
void StratumZeroProfile(StratumReader& reader, int32_t survey, int32_t base, const std::vector<double>& baseProfile,
                        std::vector<double>& profile);
void StratumIntervalProfile(StratumReader& reader, int32_t survey, const std::vector<double>& in,
                            std::vector<double>& out);
// CalcDataLibrary::AccumulateStratumValue; `guess`, a row likely to hold the
// depth, only speeds the look-up.
void StratumAccumulate(StratumReader& reader, int32_t survey, int32_t lower, double depth, double& running,
                       int16_t usePrevious, int32_t& row, double& value, int32_t guess = -1);

} // namespace DepthCalc
