#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A settings file of the data folder that start-up found damaged. Its bytes
// are kept beside it as "<file>.bak", so that what could be read from it may
// be written over it from then on; the user is told once, at start-up.
namespace DamagedSettingsFile {

// The damaged copy's path: the file's own with ".bak" added.
QString BackupPath(const QString& path);

// Keeps the damaged file's bytes under BackupPath (an older backup is replaced
// only once the new copy is whole) and tells the user, naming the file:
// `what` names its kind ("補正係数の登録ファイル") and `reason` says what is
// wrong. True when the copy was made: the caller may write the file anew.
// False when the file could not be read (`bytes` empty) or no copy could be
// made; the user is then told that the file stays as it is in this run.
bool KeepAside(const QString& path, const std::optional<QByteArray>& bytes, const QString& what,
               const QString& reason);

} // namespace DamagedSettingsFile
