#include "files/SafeFileBatch.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Starts writing the temporary's bytes to the disk without waiting for them,
// so that the flush at the commit finds most of them written.
void StartWriteBack(QTemporaryFile& temporary)
{
#ifdef SYNC_FILE_RANGE_WRITE
    ::sync_file_range(temporary.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    (void)temporary;
#endif
}

// Flushes a folder's entries, so that the renames in it survive a power cut.
bool SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// A target keeps its permissions (read from its mode: Qt's would add what the
// current user may do, and so make a read-only file writable for its owner);
// a new one gets the usual.
mode_t PermissionsFor(const QString& target)
{
    struct stat state {};
    if (::stat(QFile::encodeName(target).constData(), &state) == 0)
        return state.st_mode & 07777;
    return S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
}

} // namespace

SafeFileBatch::SafeFileBatch() = default;

SafeFileBatch::~SafeFileBatch()
{
    for (const Pending& entry : pending_)
        if (!entry.temporary)
            ::unlink(QFile::encodeName(entry.linked).constData());
}

std::unique_ptr<QTemporaryFile> SafeFileBatch::OpenTemporaryBeside(const QString& target, QString* errorText)
{
    if (pending_.size() >= MaxPending)
        CommitPending();
    const QFileInfo info(target);
    auto temporary = std::make_unique<QTemporaryFile>(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                                      QStringLiteral(".XXXXXX") + QLatin1String(TemporarySuffix));
    if (!temporary->open()) {
        if (errorText)
            *errorText = temporary->errorString();
        return nullptr;
    }
    return temporary;
}

void SafeFileBatch::Add(std::unique_ptr<QTemporaryFile> temporary, const QString& target)
{
    StartWriteBack(*temporary);
    pending_.push_back({std::move(temporary), QString(), target});
}

bool SafeFileBatch::Write(const QString& path, const QByteArray& bytes, QString* errorText)
{
    return Write(
        path, [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); }, errorText);
}

bool SafeFileBatch::Write(const QString& path, const std::function<bool(QIODevice&)>& writeContents,
                          QString* errorText)
{
    auto temporary = OpenTemporaryBeside(path, errorText);
    if (!temporary)
        return false;
    if (!writeContents(*temporary) || !temporary->flush()) {
        if (errorText)
            *errorText = temporary->errorString();
        return false;
    }
    Add(std::move(temporary), path);
    return true;
}

bool SafeFileBatch::Copy(const QString& source, const QString& target, QString* errorText)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = in.errorString();
        return false;
    }
    auto out = OpenTemporaryBeside(target, errorText);
    if (!out)
        return false;
    // In pieces through one buffer, so a large data file is never held in memory whole.
    QByteArray buffer(qsizetype(1) << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 read = in.read(buffer.data(), buffer.size());
        if (read == 0 && in.atEnd())
            break;
        // A read that brings nothing before the end is a failure, never a loop.
        if (read <= 0) {
            if (errorText)
                *errorText = in.errorString();
            return false;
        }
        if (out->write(buffer.constData(), read) != read) {
            if (errorText)
                *errorText = out->errorString();
            return false;
        }
    }
    if (!out->flush()) {
        if (errorText)
            *errorText = out->errorString();
        return false;
    }
    Add(std::move(out), target);
    return true;
}

bool SafeFileBatch::Link(const QString& source, const QString& target, QString* errorText)
{
    const QByteArray from = QFile::encodeName(source);
    struct stat sourceState {};
    struct stat targetState {};
    if (::stat(from.constData(), &sourceState) != 0 || !S_ISREG(sourceState.st_mode))
        return Copy(source, target, errorText);
    const bool targetExists = ::stat(QFile::encodeName(target).constData(), &targetState) == 0;
    // Already the same file: it is in place and on the disk.
    if (targetExists && targetState.st_dev == sourceState.st_dev && targetState.st_ino == sourceState.st_ino)
        return true;
    // A shared file has one set of permissions: the target's.
    if ((sourceState.st_mode & 07777) != PermissionsFor(target))
        return Copy(source, target, errorText);
    // The file is on the disk before a second name of it replaces the target.
    const int fd = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!synced)
        return Copy(source, target, errorText);
    if (pending_.size() >= MaxPending)
        CommitPending();
    const QString linked = LinkBeside(from, target);
    if (linked.isEmpty())
        return Copy(source, target, errorText);
    pending_.push_back({nullptr, linked, target});
    return true;
}

QString SafeFileBatch::LinkBeside(const QByteArray& source, const QString& target)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
                             QString::number(QRandomGenerator::global()->generate(), 36) +
                             QLatin1String(TemporarySuffix);
        if (::link(source.constData(), QFile::encodeName(name).constData()) == 0)
            return name;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

void SafeFileBatch::Failed(const QString& target, const QString& reason)
{
    failed_.append(target);
    lastError_ = reason;
}

QStringList SafeFileBatch::Commit(QString* errorText)
{
    CommitPending();
    if (errorText && !failed_.isEmpty())
        *errorText = lastError_;
    return std::exchange(failed_, {});
}

void SafeFileBatch::CommitPending()
{
    std::vector<Pending> pending;
    pending.swap(pending_);
    // Every temporary reaches the disk before any target is replaced.
    std::vector<bool> synced(pending.size());
    for (size_t i = 0; i < pending.size(); ++i) {
        synced[i] = !pending[i].temporary || ::fsync(pending[i].temporary->handle()) == 0;
        if (!synced[i])
            Failed(pending[i].target, pending[i].temporary->errorString());
    }
    QSet<QString> folders;
    std::vector<size_t> renamed;
    for (size_t i = 0; i < pending.size(); ++i) {
        if (!synced[i])
            continue;
        const QString& target = pending[i].target;
        QTemporaryFile* temporary = pending[i].temporary.get();
        if (temporary)
            ::fchmod(temporary->handle(), PermissionsFor(target));
        const QString from = temporary ? temporary->fileName() : pending[i].linked;
        if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(target).constData()) != 0) {
            Failed(target, QStringLiteral("ファイル %1 を置き換えられません。").arg(target));
            if (!temporary)
                ::unlink(QFile::encodeName(from).constData());
            continue;
        }
        if (temporary)
            temporary->setAutoRemove(false); // it is the target now
        folders.insert(QFileInfo(target).absolutePath());
        renamed.push_back(i);
    }
    // A rename that a power cut could undo is no save.
    QSet<QString> unsynced;
    for (const QString& folder : std::as_const(folders))
        if (!SyncFolder(folder))
            unsynced.insert(folder);
    for (size_t i : renamed)
        if (unsynced.contains(QFileInfo(pending[i].target).absolutePath()))
            Failed(pending[i].target, QStringLiteral("ファイル %1 をディスクに書き込めません。").arg(pending[i].target));
}
