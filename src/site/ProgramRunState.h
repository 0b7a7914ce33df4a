#pragma once

#include <QString>

// Run-time values that the site selection window and the main window share.
// The date format in force is ProgramSettings.DateFormat (common/ProgramSettings.h).
namespace MainModule {

// The site last opened or created; the site selection window highlights it.
inline QString LastGenbaName;
// A new site is being set up: set by the site selection window's new-site
// command, cleared when the new site's property dialog is cancelled.
inline bool NewGenbaFlg = false;
// The open site was taken over from its work folder after an abnormal end.
inline bool AutoSaveOpenFlg = false;

} // namespace MainModule
