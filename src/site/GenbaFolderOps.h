#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whole sites as folders of files: copying, moving, renaming and removing them
// so that a failure at any step leaves every site it touched whole. Shows no
// messages; the caller tells the user.
namespace GenbaFolderOps {

// Whether `folder` holds a file or folder of exactly this name, letter case
// included (hidden entries count).
bool HoldsName(const QString& folder, const QString& name);

// Whether `folder` is the folder `siteFolder` or lies inside it, links
// resolved; a site copied there would be copied into itself.
bool IsWithinSite(const QString& folder, const QString& siteFolder);

// The site file `bytes` with its fourth line, the site name, replaced by
// `name` and every line ended by CR LF; the other lines keep their bytes.
// Nothing when the file has fewer than four lines.
std::optional<QByteArray> WithSiteName(const QByteArray& bytes, const QString& name);

// Writes the site file `source` as `target` with the site name `name`, whole
// or not at all. False when the source cannot be read or the target written.
bool CopyGenbaFile(const QString& source, const QString& target, const QString& name);

// Copies the ordinary files of `sourceFolder`/`name` into the new folder
// `targetFolder`/`newName`; with `rewriteSiteFile` the site file is written
// again there as "<newName>.gen" holding the new name. The new folder appears
// only complete: the files go into a hidden folder beside it, which takes the
// new name once everything is in it. False when anything failed or the new
// name is taken; nothing is left in `targetFolder` then.
bool CopySiteFolder(const QString& sourceFolder, const QString& name, const QString& targetFolder,
                    const QString& newName, bool rewriteSiteFile);

// Deletes the files of `folder`/`name` and then the folder, only when all of
// it can go: nothing is deleted, and false answered, when it holds a
// sub-folder, a hidden file, a link or a read-only file.
bool RemoveSiteFolder(const QString& folder, const QString& name);

// Gives the site `folder`/`oldName` the name `newName`: its site file is
// written as "<newName>.gen" with the new name in it, the folder renamed,
// then the old site file removed. A failed step undoes the done ones, so the
// site stays whole under its old name; false then.
bool RenameSite(const QString& folder, const QString& oldName, const QString& newName);

// Deletes the site folder `folder`/`name` with everything in it, for where no
// trash can take it. Only a real folder directly inside `folder` is deleted.
bool DeleteSiteForGood(const QString& folder, const QString& name);

} // namespace GenbaFolderOps
