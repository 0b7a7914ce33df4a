#pragma once

// Files larger than a reader may take, made without writing them: a head
// followed by a hole the file system leaves unwritten. A test bounds what a
// refusal read by the bytes this process read meanwhile.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

namespace LargeFileBound {

// Writes `head` and grows the file to `size` bytes; false when it could not.
inline bool MakeSparse(const QString& path, const QByteArray& head, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    return file.resize(size);
}

// Bytes this process has read from files so far; -1 where the system does not tell.
inline int64_t BytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

} // namespace LargeFileBound
