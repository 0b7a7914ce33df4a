/*
 * Opens the text-file and print dialogs through hooks tested at each call; a hook that is set runs
 * with an AutoSaveHeld alive around it.
 */
#include "site/entry/EntryDialogs.h"

#include "common/NotYetAvailable.h"
#include "site/entry/EntryFormHooks.h"

namespace EntryDialogs {

AutoSaveHeld::AutoSaveHeld()
{
    if (EntryFormHooks::PauseAutoSave)
        EntryFormHooks::PauseAutoSave(true);
}

AutoSaveHeld::~AutoSaveHeld()
{
    if (EntryFormHooks::PauseAutoSave)
        EntryFormHooks::PauseAutoSave(false);
}

bool TextFile(QWidget* owner, const QString& name, int16_t kind, int32_t row, bool referenced)
{
    if (!EntryFormHooks::ShowTextFile) {
        NotYetAvailable::Tell(owner, QStringLiteral("テキスト操作"));
        return false;
    }
    // Made after the hook test, so an unset hook leaves the clock alone; its destructor resumes
    // the clock once the result is ready.
    const AutoSaveHeld held;
    return EntryFormHooks::ShowTextFile(owner, name, kind, row, referenced);
}

void Print(QWidget* owner, const QString& name, int16_t kind)
{
    if (!EntryFormHooks::ShowPrint) {
        NotYetAvailable::Tell(owner, QStringLiteral("印刷"));
        return;
    }
    const AutoSaveHeld held;
    EntryFormHooks::ShowPrint(owner, name, kind);
}

} // namespace EntryDialogs
