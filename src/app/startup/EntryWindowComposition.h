#pragma once

class QWidget;

// The data-entry windows in the main window: the window kinds that exist are
// made through their pools' hooks and shown as document windows of the main
// window; their refresh, edit pop-up and main-window hooks are filled.
namespace EntryWindowComposition {

void Compose();

// Puts an entry window into the main window's document area (nothing when
// there is no main window); answers the window itself for its pool to show.
QWidget* ShowAsDocument(QWidget* window);

} // namespace EntryWindowComposition
