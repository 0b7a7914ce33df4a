#include "analysis/regression/figure/CFigCorrelation.h"

#include "analysis/regression/figure/ARWCtlForm.h"
#include "common/CommonTXModule.h"
#include "platform/MessageBoxes.h"

namespace {

// A regression whose instruments were never chosen (a figure fresh from a
// template) has nothing to report yet.
bool InstrumentsChosen(const CDataARW& regression)
{
    const auto chosen = [](const QString& name) { return !name.isEmpty() && name != QStringLiteral("なし"); };
    return chosen(regression.AnalyzeSetting) && chosen(regression.AnalyzeSampling);
}

} // namespace

bool CFigCorrelation::ShowProperty()
{
    return CommonTXModule::RunSettingsDialog([this](QWidget* owner) {
        // A drawing never opens a box: the failure of its last run is told
        // here, once, as the settings open.
        const QString failure = ARWSystemData.CorrelationErrorText();
        if (!failure.isEmpty() && InstrumentsChosen(ARWSystemData))
            MessageBoxes::Show(owner, failure, MessageBoxes::Icon::Warning);
        ARWCtlForm form(owner);
        return form.ShowInDirect(*this);
    });
}
