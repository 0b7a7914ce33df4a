#pragma once

class CMainFrame;
class QString;
class QWidget;

// Docks the command panel at the left of the frame and the information bar
// with the background chooser at its top, and ties them to the frame: their
// buttons and choices become the frame's messages, and the frame marks,
// enables and labels them through its hooks as it opens a plan. The notice's
// list page opens in the desktop's browser. Runs before the frame's creation.
void ConnectCommandPanes(CMainFrame& frame);

// Opens the tile service's list page with the desktop's program for web
// addresses; a desktop without one is told over `owner`.
void OpenListPageInBrowser(QWidget* owner, const QString& address);
