#include "instruments/depthcharts/CFigIncacc.h"

CFigIncacc::CFigIncacc()
    : CDepthChartFigure(DepthChartFamilies::Inclino)
{
}

std::unique_ptr<CFigure> CFigIncacc::Copy() const
{
    auto copy = std::make_unique<CFigIncacc>();
    CopyDepthChartInto(*copy);
    return copy;
}
