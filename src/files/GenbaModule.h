#pragma once

#include "files/GenbaRecord.h"

#include <QString>

#include <cstdint>
#include <functional>

class TextLineReader;
class TextLineWriter;

// The site record and site file "<name>.gen", the item kinds and the lookups of
// the open site's items.
namespace GenbaModule {

// ---- The site record and the site file ----

// The values of a new, empty site (date format from the program's current one).
void ClearGenbaRecord(GenbaRecord& record);
// The destination becomes an independent copy of the source.
void CopyGenbaRecord(GenbaRecord& destination, const GenbaRecord& source);
// The open site has changes that are not saved.
void SetGenbaChanged();

// Reads the body of a site file (the reader positioned after its version line)
// in the layout of `version`. `Name` becomes `expectedName`. With `openSite`
// the time line and plan-view marks go into the program's; otherwise into
// objects of its own, so that a listing leaves the open site's alone. False
// on any read or conversion failure, the record holding what was read so far.
bool ReadGenbaRecord(TextLineReader& file, GenbaRecord& record, const QString& version,
                     const QString& expectedName, bool openSite);

// Reads a whole site file for the open site; the record keeps its Name. False
// when the file cannot be read, is no site file or its body cannot be read.
bool ReadGenbaFile(const QString& path, GenbaRecord& record);

// Reads the time line and plan-view marks of the open site's site file into the
// program's. False when its version has no time line or the file is missing.
bool ReadTimeLineAndMarks(const QString& path);

// Reads the clinopole, anchor-load and flow-meter lists again (or empties them
// for a version without them). False when one of the sections is missing or
// unreadable; that list and the later ones are then left empty or unread.
bool ReadAddedKindSections(const QString& path, GenbaRecord& record);

// Writes the body of OpenGenba's site file in the save version
// (SystemModule::SaveFormatVersionText of FileModule::SaveFormatCode), after the
// caller has written the signature and version lines; clears OpenGenba.Changed.
void WriteGenbaRecord(TextLineWriter& file);

// The width of the main window's site-tree pane in twips, which the site file
// keeps. The main window sets the hook; without it, OpenGenba.TreeWidth or 3350
// when that is unset.
inline std::function<int32_t()> TreePaneWidthHook;
int32_t CurrentTreePaneWidth();

// The number of site-tree folder flags a file of `version` holds.
int32_t NodeFlagCount(const QString& version);

// ---- The open site's header texts ----

// The signature and version texts of the open site's site file.
void SetGenbaVersion(const QString& version);
QString GetGenbaVersion();
void SetGenbaSignature(const QString& signature);
QString GetGenbaSignature();

} // namespace GenbaModule
