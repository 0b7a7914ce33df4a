#pragma once

#include <QString>

#include <functional>

class QTemporaryDir;

// The copy of a chosen text file that the readers read: made in a private
// temporary folder (the chosen file and its folder are never written), and
// turned from UTF-8 into CP932 when the file is UTF-8.
namespace InstTextWorkCopy {

// Copies `source` into `folder`; a file that starts with the UTF-8 byte-order
// mark, or that the detection finds to be UTF-8, is converted, and one it
// cannot decide on is converted when `askUtf8` answers true. False with
// `error` (naming the file and, where it applies, the line) when the file
// cannot be read, is no valid UTF-8, or holds a character CP932 lacks.
bool Prepare(const QString& source, const QTemporaryDir& folder, const std::function<bool()>& askUtf8,
             QString& copyPath, QString& error);

// The question asked when the detection cannot decide.
QString Utf8Question();

} // namespace InstTextWorkCopy
