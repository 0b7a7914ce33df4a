#pragma once

#include <QByteArray>

#include <cstring>

// The baseline of the record benchmarks: the record's bytes moved into a new
// buffer, the least any save, load or copy of it must do.
inline QByteArray MovedBytes(const QByteArray& record)
{
    QByteArray moved(record.size(), Qt::Uninitialized);
    std::memcpy(moved.data(), record.constData(), size_t(record.size()));
    return moved;
}
