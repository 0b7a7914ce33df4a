#pragma once

#include "site/ProgramRunState.h"

#include <QString>

class GenbaSelectForm;

// The program's start and its orderly end.
namespace MainModule {

enum class StartOutcome {
    Running,           // a window is open: the program lives on its events
    AlreadyRunning,    // another copy holds the data folder; told to the user
    FoldersNotMade,    // the program folders could not be made; told to the user
    RecoveryCancelled, // Cancel at the recovery question: the program ends as it is
};

// Composes the program, refuses a second copy, reads the configuration and
// shows the first window: the recovery question when a site's work folder was
// left behind, else the site selection window. Everything else runs on window
// events. Each call begins a new run.
StartOutcome Main();

// The name, as the site-list folder spells it, of the site whose work folder
// the last run left behind; empty when there is none. Only the first entry of
// the auto-save folder (in name order) is looked at.
QString FindAutoSavedGenba();

// The question asked for a site found by FindAutoSavedGenba.
QString RecoveryQuestion(const QString& genbaName);

// Writes the configuration back with a normal end and closes every window.
// Does its work once per run; a call outside a run does nothing.
void EndProgram();

// The program's site selection window, made when first asked for.
GenbaSelectForm& SelectForm();

} // namespace MainModule
