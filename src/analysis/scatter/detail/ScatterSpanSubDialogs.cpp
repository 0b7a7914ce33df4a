#include "analysis/scatter/detail/ScatterSpanSubDialogs.h"

#include "analysis/scatter/CFigScatterSpan.h"

namespace ScatterSpanSubDialogs {

bool PickPeriodColor(int16_t& color, QWidget* parent)
{
    (void)color;
    (void)parent;
    return false;
}

void ShowFormulaList(CFigScatterSpan& figure, QWidget* parent)
{
    (void)figure;
    (void)parent;
}

} // namespace ScatterSpanSubDialogs
