#include "analysis/regression/figure/CFigCorrelation.h"

void CFigCorrelation::Draw(CViewInfo&, CGraphInfo&, double)
{
    // Nothing is drawn yet; sheets holding this figure are not opened.
}
