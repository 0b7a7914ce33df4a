#pragma once

// A folder in which nothing can be created, renamed or deleted while the guard
// lives, also for a process running as root (which the mode bits do not stop:
// the folder is then made immutable as well). Held() says whether it worked;
// a test skips when it did not. The folder's own files stay writable.

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// Sets or clears the immutable flag of a file or folder; false when it could
// not (a file system without the flag, or a user without the right).
inline bool SetImmutableFlag(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(path), permissions_(QFile::permissions(path))
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::ExeOther);
        if (::geteuid() == 0)
            immutable_ = SetImmutableFlag(path, true);
    }
    ~ReadOnlyFolder()
    {
        if (immutable_)
            SetImmutableFlag(path_, false);
        QFile::setPermissions(path_, permissions_);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Whether a new file is refused in the folder now.
    bool Held() const
    {
        QFile probe(path_ + QStringLiteral("/.probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.close();
        probe.remove();
        return false;
    }

private:
    QString path_;
    QFile::Permissions permissions_;
    bool immutable_ = false;
};

// A file that cannot be written while the guard lives, also by root (the file
// is then made immutable). Held() says whether it worked.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path) : path_(path), permissions_(QFile::permissions(path))
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        if (::geteuid() == 0)
            immutable_ = SetImmutableFlag(path, true);
    }
    ~ReadOnlyFile()
    {
        if (immutable_)
            SetImmutableFlag(path_, false);
        QFile::setPermissions(path_, permissions_);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool Held() const { return ::access(QFile::encodeName(path_).constData(), W_OK) != 0; }

private:
    QString path_;
    QFile::Permissions permissions_;
    bool immutable_ = false;
};
