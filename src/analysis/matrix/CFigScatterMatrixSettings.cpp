#include "analysis/matrix/CFigScatterMatrix.h"

#include "analysis/matrix/ScatterMatrixCtlForm.h"
#include "common/CommonTXModule.h"
#include "platform/MessageBoxes.h"

bool CFigScatterMatrix::ShowProperty()
{
    return CommonTXModule::RunSettingsDialog([this](QWidget* owner) {
        // A failed run clears its mark so that paints do not repeat it; the
        // user learns why the cells kept their old points when settling them.
        const QString failure = TakeRecalcFailure();
        if (!failure.isEmpty())
            MessageBoxes::Show(owner, failure, MessageBoxes::Icon::Warning);
        return ScatterMatrixCtlForm::ShowInDirect(*this, owner);
    });
}
