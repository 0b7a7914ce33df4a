#include "instruments/depthcharts/CFigStraAcc.h"

CFigStraAcc::CFigStraAcc()
    : CDepthChartFigure(DepthChartFamilies::Stratum)
{
}

std::unique_ptr<CFigure> CFigStraAcc::Copy() const
{
    auto copy = std::make_unique<CFigStraAcc>();
    CopyDepthChartInto(*copy);
    return copy;
}
