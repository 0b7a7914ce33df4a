#pragma once

class QWidget;

// The inclinometer correction windows reached from the main window.
namespace InclinoHoseiComposition {

// The deviation standard library: read from its file, edited, and written
// back whole when the user ends the editor with OK. A library file that
// cannot be read is reported and not edited, so that it is never replaced
// by the standards in memory.
void EditDeviationLibrary(QWidget* owner);

} // namespace InclinoHoseiComposition
