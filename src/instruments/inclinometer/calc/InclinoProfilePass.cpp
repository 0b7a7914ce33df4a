#include "instruments/inclinometer/calc/InclinoProfilePass.h"

#include "instruments/inclinometer/calc/detail/InclinoProfiles.h"

using namespace DepthCalc;

void InclinoProfilePass::ChangeSincePrevious(int32_t target, int32_t base, std::vector<double>& x,
                                             std::vector<double>& y, int16_t zeroFlag, int16_t selector,
                                             int16_t usePrevious)
{
    InclinoChangeSincePreviousProfile(Reader(), target, base, x, y, zeroFlag, selector, usePrevious);
}

double InclinoProfilePass::TiltAtRow(int32_t survey, int32_t row, int16_t axis)
{
    return InclinoRoundedTilt(UnroundedTiltAt(survey, row, axis));
}
