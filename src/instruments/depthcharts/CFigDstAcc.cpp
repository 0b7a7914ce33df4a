#include "instruments/depthcharts/CFigDstAcc.h"

CFigDstAcc::CFigDstAcc()
    : CDepthChartFigure(DepthChartFamilies::Dist)
{
}

std::unique_ptr<CFigure> CFigDstAcc::Copy() const
{
    auto copy = std::make_unique<CFigDstAcc>();
    CopyDepthChartInto(*copy);
    return copy;
}
