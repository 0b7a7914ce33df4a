#pragma once

#include "common/DataFileHeader.h"

#include <QString>
#include <QStringList>

#include <cstdint>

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
// An item's name usable as a file name before it becomes a path: not blank and valid.
bool IsUsableItemName(const QString& name);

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

// ---- Lines of the instrument text files ----

// How the fields of an instrument text file are separated: 1 blanks, any
// other value commas. Program-wide for the run; the text dialogs set it from
// their separator choice before they read or write, and it starts at 0.
inline int16_t TextBlankSeparator = 0;
// The folder the older edition's converters last read from; they open there.
inline QString ConverterFolder;

// Cuts `text` into `fields`[0] to [count - 1] (the list grows to count when
// shorter). Separators are "/", ":" and the comma, or the blank with `blank`
// nonzero. A separator after an empty field starts a field only when it is a
// comma; once count - 1 fields are stored the rest of the line, trimmed, is
// the last. "@" when a "/" was met in the part scanned, else empty. count >= 2.
QString SplitDataLine(const QString& text, int count, QStringList& fields, int blank);

// Stores into fields[index - 1] the n-th item of `line` with the rest of the
// line after it, or " " when the line has fewer items or nothing there. Only
// the blank (blank mode) or the comma counts as a separator here: a date and
// a time are one item each. n >= 2.
void TakeLastField(const QString& line, QStringList& fields, int index, int n, int blank = TextBlankSeparator);

} // namespace FileModule
