#pragma once

#include "files/SiteFileState.h"

#include <QString>

#include <cstdint>

class QWidget;

// The open site's work folder and where the savers write. Saves in the current
// format write into the work folder (a private copy in the auto-save folder)
// and then copy it into the site folder; a work folder that survives an
// abnormal end can be taken over at the next start. Older formats are written
// into folders of their own, a save as straight into the new site folder.
namespace FileModule {

// Answers of DeleteGenbaFolder.
inline constexpr int32_t TrashDone = 0;
inline constexpr int32_t TrashFailed = 1;  // missing, or the trash refused it
inline constexpr int32_t TrashRefused = 2; // outside the folders a site owns

// Makes "<auto-save folder>/<site name>" the work folder, emptied of the
// files of an earlier run unless the site is being taken over from it (then
// the site is marked changed). Files left there by another run are emptied
// only after the user agrees; a refusal answers false with the folder untouched. False also
// for a name unusable as a folder name or when the folder cannot be made.
bool PrepareWorkFolder(const QString& genbaName);

// Deletes the work folder's files (with the ones set aside) and then the
// folder when it is empty. Only a folder inside the auto-save folder is ever
// touched.
void RemoveWorkFolder();

// Copies every file of the work folder into the open site's folder, each file
// whole. False, after "保存に失敗しました。", when the site folder is missing or
// a file could not be copied (the site folder then keeps that file's older
// version).
bool CommitWorkFolder();

// Copies every ordinary file of `source` into the existing folder `target`,
// each whole, replacing files of the same name. Goes on after a failed copy
// and answers false at the end.
bool CopyFolderFiles(const QString& source, const QString& target);

// Deletes every file of a folder that is not read-only; false when a read-only
// file remained, or when the folder lies outside the data folder and the
// site-list folder (then nothing is deleted).
bool DeleteFolderFiles(const QString& folder);

// Empties or makes the site's copy folder for the older format of
// SaveFormatCode (1 to 6). False when the code or name is unusable or the
// folder cannot be made.
bool PrepareOldFormatFolder(const QString& genbaName);

// The folder every writer of a save writes into, without a trailing "/"; the
// empty text when no usable target is set (nothing may then be written).
QString SaveTargetFolder();

// The work folder's copy of a data file while the site is taken over from a
// work folder and the copy exists; the path unchanged otherwise.
QString ResolveDataPath(const QString& path);

// Gives a plan-view or cross-section companion ("<name><extension>") its new
// name in the work folder: renamed there, or copied from the site folder when
// the work folder lacks it. Empty when done or when there was nothing to do;
// otherwise why it could not be done, in words for the user (the old name's
// file is then as it was).
QString RenameItemFile(const QString& oldName, const QString& newName, const QString& extension);

// The companion document "<name><extension>" of a plan view or cross section:
// the work folder's copy, else the site folder's unless that one belongs to a
// deleted item (set aside); empty when there is none.
QString CompanionDocumentPath(const QString& fileName);

// Takes the work folder's `fileName` from under its name (a hidden copy that
// no save commits), so that the name is free for another file; an earlier
// copy set aside under that name goes. False when the file is still there.
bool SetAsideWorkFile(const QString& fileName);
// Removes the copy that SetAsideWorkFile made of `fileName`.
void RemoveSetAsideWorkFile(const QString& fileName);

// Moves a site folder or a file to the trash. Only paths inside the site-list
// folder, the work folder or `ownedFolder` (when given) are accepted; where no
// trash is available nothing is removed. With `report` the outcome is shown
// to the user.
int32_t DeleteGenbaFolder(QWidget* owner, const QString& path, bool report, const QString& ownedFolder = {});

// Tells the user whether a site went: "この現場は削除されました。" for TrashDone,
// the warning that it could not be deleted for any other answer.
void ReportGenbaDeletion(QWidget* owner, int32_t answer);

// Called by a save as with the old and the new site folder.
void SaveAsFolderHook(const QString& oldFolder, const QString& newFolder);

// Whether `path` lies strictly inside the existing folder `root` (links
// resolved); false for an empty or relative path.
bool IsInsideFolder(const QString& path, const QString& root);

} // namespace FileModule
