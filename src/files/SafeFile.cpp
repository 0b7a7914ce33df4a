/*
 * Wraps single-file writes and copies in a batch of one, which succeeds when the temporary is
 * written and Commit returns no failed target. Reading and the clearing of leftover temporaries
 * work directly on the files.
 */
#include "files/SafeFile.h"

#include "files/SafeFileBatch.h"

#include <QDir>
#include <QFile>

namespace SafeFile {

bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* errorText)
{
    SafeFileBatch batch;
    return batch.Write(path, bytes, errorText) && batch.Commit(errorText).isEmpty();
}

bool WriteFileStreamed(const QString& path, const std::function<bool(QIODevice&)>& writeContents, QString* errorText)
{
    SafeFileBatch batch;
    return batch.Write(path, writeContents, errorText) && batch.Commit(errorText).isEmpty();
}

bool CopyFileWhole(const QString& source, const QString& target, QString* errorText)
{
    SafeFileBatch batch;
    return batch.Copy(source, target, errorText) && batch.Commit(errorText).isEmpty();
}

std::optional<QByteArray> ReadFileWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll gives empty bytes after a failure as well, so the error state tells that from an
    // empty file, which is a valid result.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

void RemoveLeftTemporaries(const QString& folder)
{
    // QDir takes an empty path as the current directory, which would then be cleared instead.
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList({QStringLiteral(".*") + QLatin1String(SafeFileBatch::TemporarySuffix)}, QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
}

} // namespace SafeFile
