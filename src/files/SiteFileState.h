#pragma once

#include "common/ProgramSettings.h"

#include <QString>

#include <cstdint>

// Where the open site's files are read from and written to. One open site at a
// time; the main window sets these around its saves.
namespace FileModule {

// 0 the current format, 1 to 6 the older formats, 999 save as.
inline int32_t SaveFormatCode = 0;
inline constexpr int32_t SaveAsFormatCode = 999;
// The open site's work folder, without a trailing "/"; kept in the program settings.
inline QString& WorkFolderPath = ProgramSettings.WorkFolder;
// The open site was taken over from a work folder left by an abnormal end.
inline bool OpenedFromWorkFolder = false;
// The site whose auto-saved data the user declined to take over at the start:
// its next ordinary open drops that data without asking a second time.
inline QString RecoveryDeclinedName;
// During a save as: the new and the previous site name; empty otherwise.
inline QString SaveAsNewName;
inline QString SaveAsOldName;
// The current site-list folder; kept in the program settings.
inline QString& GenbaListFolder = ProgramSettings.SiteListFolder;
// An auto-save is running: it writes into the work folder only.
inline bool AutoSaving = false;

} // namespace FileModule
