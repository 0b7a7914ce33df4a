#pragma once

#include "files/GenbaRecord.h"

#include <QString>

#include <vector>

// The listed sites of a site-list folder.
namespace GenbaModule {

// A listed site: its record, and the signature and version lines of its site
// file, which become the open site's when it is opened. They travel with the
// record, so a sort or a later listing of another folder cannot part them.
struct ListedGenba : GenbaRecord {
    QString Signature;
    QString Version;
};

// The sites of the current site-list folder as last listed for the site
// selection window, newest first.
inline std::vector<ListedGenba> GenbaList;

// Lists the sites of `folder` into `list`: every sub-folder (not hidden) that
// holds "<folder name>.gen" (any letter case) with a site signature, a version
// of the version table and a readable body. Sorted newest start date first,
// equal dates by name, sites without a date last; the order does not depend on
// the order in which the file system returns the folders. True when the list
// holds a site.
bool GetGenbaList(const QString& folder, std::vector<ListedGenba>& list);

// Whether looking into `folder` fails although it exists: a file, or a folder
// that cannot be read or entered. A folder that does not exist does not fail;
// it merely holds no site.
bool FolderSearchFails(const QString& folder);

// The site file "<folder name>.gen" of a site folder (no trailing "/"),
// found whatever its letter case; the name written exactly as the folder's
// comes first. The empty text when there is none.
QString FindGenbaFile(const QString& siteFolder, const QString& folderName);

// Clears every record and empties the list.
void ClearGenbaList(std::vector<ListedGenba>& list);

// False when a site of GenbaList has exactly this name.
bool IsNewGenbaName(const QString& name);

// The signature and version of the listed site's file become the open site's
// (GetGenbaSignature, GetGenbaVersion).
void SelectGenbaHeader(const ListedGenba& site);

} // namespace GenbaModule
