#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <string_view>

namespace Brindle {

// Reads a whole file into memory; false when it cannot be opened or read, or
// when it holds more than `maxBytes`.
bool ReadWholeFile(const QString& path, QByteArray& bytes, qint64 maxBytes = qint64(1) << 30);

// Writes the pieces, in order, under a temporary name in the target's folder and
// renames the result over the target only when all of it was written: a missing
// folder or a refused write returns false and leaves any old file as it was.
bool WriteFileAtomically(const QString& path, std::initializer_list<std::string_view> pieces);

} // namespace Brindle
