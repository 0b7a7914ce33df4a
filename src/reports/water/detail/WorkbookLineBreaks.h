#pragma once

#include <QString>

#include <vector>

// Where a spreadsheet program breaks the wrapped text of a cell, as
// LibreOffice breaks it: a line that is full after a Japanese character
// breaks right there, whatever the characters; a line full after any other
// breaks at the last place on it that the line-breaking rules of Unicode
// allow as the program applies them (after a hyphen also before a digit;
// never between a letter or digit and a bracket of either width that opens
// after it or closes before it, nor after a full stop, comma or colon before
// a digit, nor before a slash or after one before a Japanese character),
// else where it is full.
namespace WorkbookLineBreaks {

// For each position of `text`, whether a line may break before its
// character under those rules; never before the first.
std::vector<bool> Allowed(const QString& text);

// Whether a line full after text[`last`] breaks right there: the character,
// or the last before it that is not a space or a general punctuation mark,
// is Japanese.
bool BreaksWhereFull(const QString& text, qsizetype last);

} // namespace WorkbookLineBreaks
