/*
 * Ties the common depth chart to the inclinometer family, leaves the copying of settings to the
 * base class and lets its dialog edit the chart in place.
 */
#include "instruments/depthcharts/CFigIncacc.h"

#include "common/CommonTXModule.h"
#include "instruments/depthcharts/AccIncCtlForm.h"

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

bool CFigIncacc::ShowProperty()
{
    return CommonTXModule::RunSettingsDialog([this](QWidget* parent) {
        AccIncCtlForm form(parent);
        return form.ShowInDirect(*this);
    });
}
