#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// Whole-or-nothing file writes: the new contents go to a hidden temporary file
// in the target's folder, flushed to the disk, which replaces the target in one
// rename only once it is complete; the folder is flushed after the rename. A
// failure leaves the old file as it was. SafeFileBatch writes many files so.
namespace SafeFile {

// Writes `bytes` as the whole file. False (with the reason in `errorText`
// when given) when the file could not be written.
bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* errorText = nullptr);

// The same with the contents written by `writeContents` straight into the
// temporary as they are made, so a large file is never held whole; false from
// it, or a write that fails, leaves the old file as it was and no temporary.
bool WriteFileStreamed(const QString& path, const std::function<bool(QIODevice&)>& writeContents,
                       QString* errorText = nullptr);

// Copies the ordinary file `source` over `target` the same way.
bool CopyFileWhole(const QString& source, const QString& target, QString* errorText = nullptr);

// The whole file in memory; nothing when it cannot be opened or read.
std::optional<QByteArray> ReadFileWhole(const QString& path);

// Removes the temporaries that writes interrupted by a crash left in `folder`.
void RemoveLeftTemporaries(const QString& folder);

} // namespace SafeFile
