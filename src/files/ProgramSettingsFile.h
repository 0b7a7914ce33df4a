#pragma once

#include "common/ProgramSettings.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The program settings file "GraphSys.ini" of the data folder: binary,
// little-endian, no header, the fields of ProgramSettings back to back. It is
// read once at start-up and written right after, whenever a site opens and at
// the program end.
namespace SystemModule {

QString ProgramSettingsPath();

// ---- The file's bytes ----

// Reads the fields into `settings`, which holds the values in memory: those
// the file leaves out (the auto-save fields behind an unknown switch, the two
// last fields of an older, shorter file) keep them. A file that ends inside
// a field or holds a text with a negative length changes nothing and answers
// false with the reason in `errorText` when given. Bytes after the last field
// are not read.
bool ReadProgramSettingsBytes(const QByteArray& bytes, ProgramSettingsRecord& settings, QString* errorText = nullptr);
// Every field, the placement narrowed to 16 bits; nothing when a text is too
// long to be stored (the reason in `errorText` when given).
std::optional<QByteArray> ProgramSettingsBytes(const ProgramSettingsRecord& settings, QString* errorText = nullptr);

// ---- Start-up and saving ----

enum class SettingsFileState {
    NotRead,        // no file yet, or not read in this run
    Read,           // read whole
    Damaged,        // unreadable or damaged, kept beside it as a backup: written anew
    ReadWithErrors, // unreadable or damaged, and no backup could be made: never written over in this run
};
SettingsFileState ProgramSettingsFileState();
// Back to NotRead; the program folders' defaults are set with it.
void ForgetProgramSettingsFileState();

enum class LoadSettingsResult {
    FoldersNotMade,   // told to the user; the program cannot go on
    NoFile,           // the defaults hold
    Loaded,
    LoadedWithErrors, // told to the user; the defaults hold
};

// Start-up: the input check texts, the program folders and defaults, then the
// file. Stored folders that are gone fall back to the default site-list
// folder. The user's depth comments are read through LoadDepthCommentsHook
// whether or not the file is there. When the file was there, it is written
// back at once with the end state "abnormal end", so that it tells a run is in
// progress; a damaged file is first kept beside it as a backup (when that
// fails, it is left as it is in this run). A program folder that cannot be
// made, and a damaged file, are told to the user here.
LoadSettingsResult LoadProgramSettings();

// Reads the user's depth comments into the program's list; set by the application.
inline std::function<void()> LoadDepthCommentsHook;

enum class SaveSettingsResult {
    Saved,
    Failed,  // the file could not be written; the old one stays
    Refused, // the file read at start-up was damaged and could not be kept aside; it is left as it is
};

// Writes the whole file (the old one stays until the new one is complete).
// A failure or refusal is told to the user; the run goes on with the values in
// memory.
SaveSettingsResult SaveProgramSettings();

} // namespace SystemModule
