/*
 * Opens two dialogs for a settings dialog: a colour form that stays a child of the owner for
 * reuse, and a formula list destroyed when its call returns.
 */
#include "analysis/scatter/detail/ScatterSpanSubDialogs.h"

#include "analysis/scatter/CFigScatterSpan.h"
#include "analysis/scatter/ScatterSpanFormulaForm.h"
#include "analysis/scatter/ScatterSpanSetForm.h"

#include <QWidget>

namespace ScatterSpanSubDialogs {

bool PickPeriodColor(int16_t& color, QWidget& owner)
{
    // One lasting colour form per settings dialog, kept between showings.
    auto* form = owner.findChild<ScatterSpanSetForm*>(QString(), Qt::FindDirectChildrenOnly);
    if (!form)
        form = new ScatterSpanSetForm(&owner);
    // Set at each showing, since a reused form still holds its previous code.
    form->colorID = color;
    form->exec();
    if (!form->UnloadFlg)
        return false;
    color = form->colorID;
    return true;
}

void ShowFormulaList(CFigScatterSpan& figure, QWidget* parent)
{
    ScatterSpanFormulaForm form(parent);
    form.ShowInDirect(figure);
}

} // namespace ScatterSpanSubDialogs
