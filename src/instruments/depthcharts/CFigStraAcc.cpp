/*
 * Ties the common depth chart to the stratum family; a copy is a new chart filled by the base
 * class, and the dialog writes into this chart after OK.
 */
#include "instruments/depthcharts/CFigStraAcc.h"

#include "common/CommonTXModule.h"
#include "instruments/depthcharts/AccStraCtlForm.h"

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

bool CFigStraAcc::ShowProperty()
{
    return CommonTXModule::RunSettingsDialog([this](QWidget* owner) {
        AccStraCtlForm form(owner);
        return form.ShowInDirect(*this);
    });
}
