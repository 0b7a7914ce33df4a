#include "analysis/regression/figure/CFigCorrelation.h"

bool CFigCorrelation::ShowProperty()
{
    // No settings dialog yet: nothing confirmed, the figure unchanged.
    return false;
}
