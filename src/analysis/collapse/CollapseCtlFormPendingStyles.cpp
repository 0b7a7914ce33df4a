/*
 * Gives the style and scale steps empty bodies; CheckScalesForOk lets OK pass with any scales.
 */
#include "analysis/collapse/CollapseCtlForm.h"

void CollapseCtlForm::BuildGraphFrames(QWidget*) {}
void CollapseCtlForm::BuildWholePage(QWidget*) {}
void CollapseCtlForm::LoadStyleAndScaleFields() {}
void CollapseCtlForm::ApplyMethodToStyleAndScale() {}
bool CollapseCtlForm::CheckScalesForOk()
{
    return true;
}
void CollapseCtlForm::WireStyleAndScaleEvents() {}
void CollapseCtlForm::CalcDataRanges() {}
