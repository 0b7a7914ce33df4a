#include "files/SafeFile.h"

#include <QFile>
#include <QSaveFile>

namespace {

void SetSafeFileError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}

} // namespace

namespace SafeFile {

bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* errorText)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        SetSafeFileError(errorText, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        SetSafeFileError(errorText, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        SetSafeFileError(errorText, file.errorString());
        return false;
    }
    return true;
}

bool CopyFileWhole(const QString& source, const QString& target, QString* errorText)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        SetSafeFileError(errorText, in.errorString());
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        SetSafeFileError(errorText, out.errorString());
        return false;
    }
    // In pieces, so a large data file is never held in memory whole.
    constexpr qint64 ChunkBytes = qint64(1) << 20;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(ChunkBytes);
        // A read that brings nothing before the end is a failure, never a loop.
        if (chunk.isEmpty()) {
            SetSafeFileError(errorText, in.errorString());
            out.cancelWriting();
            return false;
        }
        if (out.write(chunk) != chunk.size()) {
            SetSafeFileError(errorText, out.errorString());
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) {
        SetSafeFileError(errorText, out.errorString());
        return false;
    }
    return true;
}

} // namespace SafeFile
