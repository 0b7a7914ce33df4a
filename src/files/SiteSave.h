#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Writing the whole open site: every item with unsaved changes (every item in
// the other formats), the graph sheets, the site file and the site notes, into
// the folder that FileModule::SaveFormatCode selects; then, for a normal save,
// the commit of the work folder into the site folder, and for a normal save or
// a save as the pending deletions. A save as writes the whole site into the new
// folder and takes nothing of the old work folder but the companions of plan
// views and cross sections. Every file is written whole or not at all.
namespace FileModule {

struct SaveResult {
    bool ok = true;
    // The files that could not be written, read or copied; failures of the
    // site file and of the commit are shown where they happen.
    QStringList failures;
};

// The whole-site save. A failure anywhere leaves the site marked changed, the
// work folder as it is and the pending deletions unapplied. A save asked for
// while one runs does nothing and fails.
SaveResult SaveGenbaData();

// SaveGenbaData with a message for a failure. True when the site was saved.
bool SaveGenba();

// Marks every item and sheet as changed, so the next save writes every file.
void MarkAllChanged();

// Writes "<save target>/<site>.gen"; false after showing the failure.
bool WriteGenbaFile();

// Writes "<save target>/Rireki.rec"; false when the file cannot be written.
bool WriteRirekiFile();

// Writes the data file of one item of a registered kind (the slot in its
// table) into the save target when the save mode asks for it. False when a
// file that had to be written could not be.
bool SaveItemFile(int kind, int32_t slot);

// Whether a save is running (an auto-save tick must not start another).
bool IsSaving();

// Progress of a running save, 0 to 100, for the main window's bar.
inline std::function<void(int percent)> SaveProgressHook;

} // namespace FileModule
