/*
 * Ties the common depth chart to the pipe strain gauge family, copies itself through the base
 * class and runs its settings dialog on the chart itself.
 */
#include "instruments/depthcharts/CFigDstAcc.h"

#include "common/CommonTXModule.h"
#include "instruments/depthcharts/AccDstCtlForm.h"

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

bool CFigDstAcc::ShowProperty()
{
    return CommonTXModule::RunSettingsDialog([this](QWidget* parent) {
        AccDstCtlForm form(parent);
        return form.ShowInDirect(*this);
    });
}
