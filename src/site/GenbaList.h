#pragma once

#include "files/GenbaRecord.h"

#include <QString>

#include <vector>

// The listed sites of a site-list folder.
namespace GenbaModule {

// What a listed site's site file begins with.
struct GenbaHeaderEntry {
    QString FolderName;
    QString Signature;
    QString Version;
};

// The sites of the current site-list folder as last listed for the site
// selection window, newest first.
inline std::vector<GenbaRecord> GenbaList;
// One entry per site of the most recent listing of any list, in the order the
// folders were found (the sort of a list does not reorder it).
inline std::vector<GenbaHeaderEntry> GenbaHeaderList;

// Lists the sites of `folder` into `list`: every sub-folder (not hidden) that
// holds "<folder name>.gen" (any letter case) with a site signature, a version
// of the version table and a readable body. Sorted newest start date first,
// equal dates by name, sites without a date last. Rebuilds GenbaHeaderList when
// a site was found. True when the list holds a site.
bool GetGenbaList(const QString& folder, std::vector<GenbaRecord>& list);

// The site file "<folder name>.gen" of a site folder (no trailing "/"),
// found whatever its letter case; the name written exactly as the folder's
// comes first. The empty text when there is none.
QString FindGenbaFile(const QString& siteFolder, const QString& folderName);

// Clears every record and empties the list.
void ClearGenbaList(std::vector<GenbaRecord>& list);

// False when a site of GenbaList has exactly this name.
bool IsNewGenbaName(const QString& name);

// The signature and version of the listed site of that folder become the open
// site's (GetGenbaSignature, GetGenbaVersion); a folder not listed changes nothing.
void SelectGenbaHeader(const QString& folderName);

} // namespace GenbaModule
