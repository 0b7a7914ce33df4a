#pragma once

#include "common/DataFileHeader.h"

#include <QString>

// Path, name and folder helpers of the file code. Paths use "/" as the folder
// separator. The helpers keep no state and show no messages.
namespace FileModule {

// Splits a path (trimmed of blanks) at its last "/": the folder before it, the
// file name after it. Both are empty when the path is blank or holds no "/".
void SplitFolderAndFile(const QString& path, QString& folder, QString& fileName);

// The text without half-width blanks at either end: tabs and full-width
// blanks belong to a path or a name.
QString TrimBlanks(const QString& text);

// Removes every carriage return and line feed from `text` and returns it.
QString RemoveCrLf(QString& text);

// Whether a name typed by the user (or read from a file) can be a file name: no
// \ / : , ; * ? < > " |, no control character, not "." or "..", and not hidden by
// a leading dot. The empty name passes; callers check emptiness themselves.
bool IsValidFileName(const QString& name);

// The warning for a typed name that IsValidFileName refuses.
QString InvalidNameMessage();

// The same test for a file-list pattern, with "*" and "?" allowed.
bool IsValidFilePattern(const QString& pattern);

// The text after the last "/"; the whole text when it holds none.
QString FileNamePart(const QString& path);

// The folder with "/" appended unless it already ends with one.
QString AddTrailingBackslash(const QString& folder);

// Whether the folder exists and can be entered. The current directory is left alone.
bool FolderExists(const QString& folder);

// The data-file extension of an instrument kind code ("0" -> ".wat"), dot
// included; the empty text for any other text.
QString KindExtension(const QString& kindCode);

// An item of another site is listed as "<" name "> " folder. The item's own
// name (the whole name when it is no reference).
QString RefItemName(const QString& name);
// The other site's folder of a referenced item name.
QString RefItemFolder(const QString& name);
// The referenced item's data file in the other site's folder; the empty text
// when the name or folder is unusable in a path or the kind has no extension.
QString RefItemDataPath(const QString& name, const QString& kindCode);

} // namespace FileModule
