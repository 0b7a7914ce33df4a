#include "instruments/inclinometer/calc/DistProfilePass.h"

#include "instruments/inclinometer/calc/detail/DistProfiles.h"

using namespace DepthCalc;

double DistProfilePass::StrainAtRow(int32_t survey, int32_t row, int16_t axis, int16_t roundFlag)
{
    return DistRounded(UnroundedTiltAt(survey, row, axis), roundFlag);
}
