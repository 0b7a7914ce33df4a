#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace DepthCalc {
template <class Traits>
class DepthGaugeReader;
} // namespace DepthCalc
// Qualified where used: figures name their own kind tables alike.
struct StratumTraits;

// The profiles of many surveys of one multi-layer gauge in one drawing pass:
// every survey's view and depth index built once for the pass, so that a pass
// over every survey grows with surveys times rows. The answers are those of
// the CalcDataLibrary calls of the same names; the gauge must stay unchanged
// while the pass lives.
class StratumProfilePass {
public:
    explicit StratumProfilePass(int32_t gauge);
    ~StratumProfilePass();
    StratumProfilePass(const StratumProfilePass&) = delete;
    StratumProfilePass& operator=(const StratumProfilePass&) = delete;

    void CalcStratumCumulative(int32_t survey, std::vector<double>& profile, int16_t usePrevious);
    void CopyStratumProfile(int32_t survey, const std::vector<double>& source, std::vector<double>& destination,
                            int16_t fillFlag);
    void CalcStratumBaseDiffProfile(int32_t survey, int32_t base, const std::vector<double>& baseProfile,
                                    std::vector<double>& running, std::vector<double>& profile, int16_t usePrevious);
    void ZeroStratumProfile(int32_t survey, int32_t base, const std::vector<double>& baseProfile,
                            std::vector<double>& profile);
    void CalcStratumIntervalProfile(int32_t survey, const std::vector<double>& in, std::vector<double>& out);
    // CalcDataLibrary::AccumulateStratumValue; `guess`, a row likely to hold
    // the depth, only speeds the look-up.
    void AccumulateStratumValue(int32_t survey, int32_t lower, double depth, double& running, int16_t usePrevious,
                                int32_t& row, double& value, int32_t guess = -1);

    // Rows of the survey that have a depth cell.
    int32_t Rows(int32_t survey);
    // Missing for a row the survey does not hold.
    double DepthAt(int32_t survey, int32_t row);
    double ValueAt(int32_t survey, int32_t row);
    // The first row of the survey whose depth equals `depth` exactly, trying
    // row `guess` first; -1 when none does.
    int32_t FindRow(int32_t survey, double depth, int32_t guess);

private:
    std::unique_ptr<DepthCalc::DepthGaugeReader<::StratumTraits>> reader_;
};
