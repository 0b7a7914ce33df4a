#pragma once

#include <QString>

#include <cstdint>

// Run-time values that the site selection window and the main window share.
namespace MainModule {

// The site last opened or created; the site selection window highlights it.
inline QString LastGenbaName;
// A new site is being set up: set by the site selection window's new-site
// command, cleared when the new site's property dialog is cancelled.
inline bool NewGenbaFlg = false;
// The open site was taken over from its work folder after an abnormal end.
inline bool AutoSaveOpenFlg = false;
// The date format in force (a DateFormatKind); opening a site sets it to the
// site's own.
inline int16_t ProgramDateFormat = 1;

} // namespace MainModule
