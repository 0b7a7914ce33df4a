/*
 * Gives the core dialog its caption and runs it on one figure, with a new dialog for each call.
 */
#include "analysis/scatter/ScatterCtlForm.h"

#include "analysis/scatter/CFigScatter.h"

ScatterCtlForm::ScatterCtlForm(QWidget* parent)
    : ScatterCtlCore(QStringLiteral("散布図の詳細設定"), QStringLiteral("ScatterCtlForm"), parent)
{
}

int16_t ScatterCtlForm::ShowInDirect(CFigScatter& rFigOrg, QWidget* parent)
{
    ScatterCtlForm form(parent);
    return form.Edit(rFigOrg);
}
