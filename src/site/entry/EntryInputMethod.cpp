/*
 * Runs the modal dialog for Return's direction, giving it the window kind and instrument before it
 * opens.
 */
#include "site/entry/EntryInputMethod.h"

#include "site/entry/ReturnInputForm.h"

namespace EntryInputMethod {

void Ask(QWidget* parent, int16_t kind, const QString& infoName)
{
    ReturnInputForm form(parent);
    form.Kind = kind;
    form.InfoName = infoName;
    form.exec();
}

} // namespace EntryInputMethod
