#pragma once

#include "site/entry/EntryFormHooks.h"

// Holds the main window's auto-save clock still for as long as it lives: a
// modal dialog that reads or changes the records is open meanwhile.
struct AutoSavePause {
    AutoSavePause()
    {
        if (EntryFormHooks::PauseAutoSave)
            EntryFormHooks::PauseAutoSave(true);
    }
    ~AutoSavePause()
    {
        if (EntryFormHooks::PauseAutoSave)
            EntryFormHooks::PauseAutoSave(false);
    }
    AutoSavePause(const AutoSavePause&) = delete;
    AutoSavePause& operator=(const AutoSavePause&) = delete;
};
