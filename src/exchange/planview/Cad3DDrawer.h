#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// The outside 3D CAD drawer: where it and its request file live, and one run
// of it for an export row.
namespace Cad3DDrawer {

// The word naming the row's kind to the drawer: 1 "clino", 2 "dist",
// 3 "incl", 4 "stra"; empty for any other kind.
QString KindWord(int32_t kindCode);
// The request file every row writes before the drawer runs ("Request.csv" in
// the drawer's per-user exchange folder); empty when that folder cannot be made.
QString RequestPath();
// Where the drawer is installed ("TXDxfDrawer" beside this program, see
// OutsideProgramBridge::InstallFolder) and the program in it.
QString DrawerFolder();
QString DrawerProgram();

enum class RunResult {
    Ended,     // the drawer ran and has ended
    Cancelled, // the user ended the wait: the drawer is ended, no further row runs
    NotStarted // the drawer is missing or could not start; the user has been told
};

// Runs the drawer with the kind word, the request path and the output folder
// as three arguments and waits for it in a wait window the user can cancel.
RunResult RunAndWait(int32_t kindCode, const QString& requestPath, const QString& outputFolder, QWidget* parent);

} // namespace Cad3DDrawer
