#pragma once

#include "files/SiteFileState.h"

#include <QString>

// Run-time values that the site selection window and the main window share.
// The date format in force is ProgramSettings.DateFormat (common/ProgramSettings.h).
namespace MainModule {

// The site last opened or created; the site selection window highlights it.
inline QString LastGenbaName;
// A new site is being set up: set by the site selection window's new-site
// command, cleared when the new site's property dialog is cancelled.
inline bool NewGenbaFlg = false;
// The open site was taken over from its work folder after an abnormal end. One
// flag with the site load's, so that clearing it here also stops the load from
// reading and keeping the work folder's copies.
inline bool& AutoSaveOpenFlg = FileModule::OpenedFromWorkFolder;

} // namespace MainModule
