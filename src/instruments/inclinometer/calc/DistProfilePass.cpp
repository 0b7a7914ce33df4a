#include "instruments/inclinometer/calc/DistProfilePass.h"

#include "instruments/inclinometer/calc/detail/DistProfiles.h"

using namespace DepthCalc;

void DistProfilePass::Interval(int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y,
                               int16_t selector, int16_t usePrevious)
{
    DistIntervalProfile(Reader(), target, base, x, y, selector, usePrevious);
}

void DistProfilePass::Cumulative(int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y,
                                 int16_t selector, int16_t usePrevious)
{
    DistCumulativeProfile(Reader(), target, base, x, y, selector, usePrevious);
}

void DistProfilePass::IntervalDiff(int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y,
                                   int16_t selector, int16_t usePrevious)
{
    DistIntervalDiffProfile(Reader(), target, base, x, y, selector, usePrevious);
}

double DistProfilePass::StrainAtRow(int32_t survey, int32_t row, int16_t axis, int16_t roundFlag)
{
    return DistRounded(UnroundedTiltAt(survey, row, axis), roundFlag);
}
