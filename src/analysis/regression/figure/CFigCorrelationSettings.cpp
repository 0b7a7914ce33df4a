#include "analysis/regression/figure/CFigCorrelation.h"

#include "analysis/regression/figure/ARWCtlForm.h"
#include "common/CommonTXModule.h"
#include "platform/MessageBoxes.h"

bool CFigCorrelation::ShowProperty()
{
    return CommonTXModule::RunSettingsDialog([this](QWidget* owner) {
        // A drawing never opens a box: the failure of its last run is told
        // here, once, as the settings open.
        const QString failure = ARWSystemData.CorrelationErrorText();
        if (!failure.isEmpty())
            MessageBoxes::Show(owner, failure, MessageBoxes::Icon::Warning);
        ARWCtlForm form(owner);
        return form.ShowInDirect(*this);
    });
}
