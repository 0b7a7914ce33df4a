#include "instruments/inclinometer/calc/StratumProfilePass.h"

#include "instruments/inclinometer/calc/detail/StratumProfiles.h"

using namespace DepthCalc;

StratumProfilePass::StratumProfilePass(int32_t gauge) : reader_(std::make_unique<StratumReader>(gauge))
{
    reader_->KeepEverySurvey();
}

StratumProfilePass::~StratumProfilePass() = default;

void StratumProfilePass::CalcStratumCumulative(int32_t survey, std::vector<double>& profile, int16_t usePrevious)
{
    StratumCumulativeProfile(*reader_, survey, profile, usePrevious);
}

void StratumProfilePass::CopyStratumProfile(int32_t survey, const std::vector<double>& source,
                                            std::vector<double>& destination, int16_t fillFlag)
{
    StratumCopyProfile(*reader_, survey, source, destination, fillFlag);
}

void StratumProfilePass::CalcStratumBaseDiffProfile(int32_t survey, int32_t base,
                                                    const std::vector<double>& baseProfile,
                                                    std::vector<double>& running, std::vector<double>& profile,
                                                    int16_t usePrevious)
{
    StratumBaseDiffProfile(*reader_, survey, base, baseProfile, running, profile, usePrevious);
}

void StratumProfilePass::ZeroStratumProfile(int32_t survey, int32_t base, const std::vector<double>& baseProfile,
                                            std::vector<double>& profile)
{
    StratumZeroProfile(*reader_, survey, base, baseProfile, profile);
}

void StratumProfilePass::CalcStratumIntervalProfile(int32_t survey, const std::vector<double>& in,
                                                    std::vector<double>& out)
{
    StratumIntervalProfile(*reader_, survey, in, out);
}

void StratumProfilePass::AccumulateStratumValue(int32_t survey, int32_t lower, double depth, double& running,
                                                int16_t usePrevious, int32_t& row, double& value, int32_t guess)
{
    StratumAccumulate(*reader_, survey, lower, depth, running, usePrevious, row, value, guess);
}

int32_t StratumProfilePass::Rows(int32_t survey)
{
    return reader_->Rows(survey);
}

double StratumProfilePass::DepthAt(int32_t survey, int32_t row)
{
    return reader_->DepthAt(survey, row);
}

double StratumProfilePass::ValueAt(int32_t survey, int32_t row)
{
    return reader_->CellAt(survey, row, 0);
}

int32_t StratumProfilePass::FindRow(int32_t survey, double depth, int32_t guess)
{
    return reader_->ViewOf(survey).FindRow(depth, guess);
}
