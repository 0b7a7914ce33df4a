#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <vector>

// Texts between the wide form of the user interface and file names (QString)
// and the narrow form in the Japanese code page (932) that the request, the
// proxy settings and the kind names use. The conversions go through
// platform/Cp932 and leave the process locale alone.

// Narrow code-page text to wide text. 0 on success; -1 when a byte sequence is
// no character (it becomes U+FFFD).
int MultiByteToWide(const std::string& text, QString& out);

// Wide text to narrow code-page text. 0 on success; -1 when a character has no
// place in the code page (it becomes "?").
int WideToMultiByte(const QString& text, std::string& out);

// Length in bytes of the text in the Japanese code page: a half-width
// character counts 1, a full-width one 2.
int NarrowLength(const QString& text);

// Wide text into a caller's buffer of `size` bytes, always terminated, cut to
// fit before a whole character. The status as WideToMultiByte; -1 also for a
// buffer of no bytes (left untouched).
int WideToMultiByteBuffer(const QString& text, char* buffer, std::size_t size);

// Appends to `out` the pieces of `text` between occurrences of `delimiter`: an
// empty text gives nothing, two delimiters in a row an empty piece, one at the
// start an empty first piece, one at the end no empty last piece. An empty
// delimiter gives the text as one piece.
void SplitString(const std::string& delimiter, std::vector<std::string>& out, const std::string& text);

// The value in fixed notation with 6 decimals ("0.812900"), in the classic locale.
std::string FormatFixed(double value);
