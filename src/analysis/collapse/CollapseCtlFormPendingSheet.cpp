/*
 * Answers a request for the calculation sheet with a notice and false.
 */
#include "analysis/collapse/CollapseCtlForm.h"

#include "common/NotYetAvailable.h"

bool CollapseCtlForm::OpenCollapseCalcSheet(QWidget* parent, CFigCollapse&)
{
    NotYetAvailable::Tell(parent, QStringLiteral("崩壊予測計算書の印刷"));
    return false;
}
