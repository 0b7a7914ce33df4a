#include "files/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// Temporaries are hidden and marked, so a listing of a site never takes one
// that an interrupted write left behind for a data file.
constexpr char TemporarySuffix[] = ".tvxtmp";

void SetSafeFileError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}

// A temporary file beside `target`, or nothing when the folder refuses one.
std::unique_ptr<QTemporaryFile> OpenTemporaryBeside(const QString& target, QString* errorText)
{
    const QFileInfo info(target);
    auto temporary = std::make_unique<QTemporaryFile>(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                                      QStringLiteral(".XXXXXX") + QLatin1String(TemporarySuffix));
    if (!temporary->open()) {
        SetSafeFileError(errorText, temporary->errorString());
        return nullptr;
    }
    return temporary;
}

// Flushes the temporary to the disk and renames it over the target in one
// step; the target is either its old or its new self at every moment.
bool ReplaceWithTemporary(QTemporaryFile& temporary, const QString& target, QString* errorText)
{
    if (!temporary.flush() || ::fsync(temporary.handle()) != 0) {
        SetSafeFileError(errorText, temporary.errorString());
        return false;
    }
    const QFile::Permissions permissions =
        QFileInfo::exists(target) ? QFile::permissions(target)
                                  : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    temporary.setPermissions(permissions);
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        SetSafeFileError(errorText, QStringLiteral("ファイル %1 を置き換えられません。").arg(target));
        return false;
    }
    temporary.setAutoRemove(false); // it is the target now
    return true;
}

} // namespace

namespace SafeFile {

bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* errorText)
{
    const auto temporary = OpenTemporaryBeside(path, errorText);
    if (!temporary)
        return false;
    if (temporary->write(bytes) != bytes.size()) {
        SetSafeFileError(errorText, temporary->errorString());
        return false;
    }
    return ReplaceWithTemporary(*temporary, path, errorText);
}

bool CopyFileWhole(const QString& source, const QString& target, QString* errorText)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        SetSafeFileError(errorText, in.errorString());
        return false;
    }
    const auto out = OpenTemporaryBeside(target, errorText);
    if (!out)
        return false;
    // In pieces, so a large data file is never held in memory whole.
    constexpr qint64 ChunkBytes = qint64(1) << 20;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(ChunkBytes);
        // A read that brings nothing before the end is a failure, never a loop.
        if (chunk.isEmpty()) {
            SetSafeFileError(errorText, in.errorString());
            return false;
        }
        if (out->write(chunk) != chunk.size()) {
            SetSafeFileError(errorText, out->errorString());
            return false;
        }
    }
    return ReplaceWithTemporary(*out, target, errorText);
}

std::optional<QByteArray> ReadFileWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

void RemoveLeftTemporaries(const QString& folder)
{
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList({QStringLiteral(".*") + QLatin1String(TemporarySuffix)}, QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
}

} // namespace SafeFile
