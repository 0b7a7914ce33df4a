#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <memory>
#include <string_view>

class QSaveFile;

namespace Brindle {

// Reads a whole file into memory; false when it cannot be opened or read, or
// when it holds more than `maxBytes`.
bool ReadWholeFile(const QString& path, QByteArray& bytes, qint64 maxBytes = qint64(1) << 30);

// Writes the pieces, in order, under a temporary name in the target's folder and
// renames the result over the target only when all of it was written: a missing
// folder or a refused write returns false and leaves any old file as it was.
bool WriteFileAtomically(const QString& path, std::initializer_list<std::string_view> pieces);

// The same for a file written piece by piece as its text is made, so that a
// large file never stands whole in memory: Commit() renames it over the
// target only when every piece was written; without it the old file stays.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // False from the first piece that could not be written (or when the file
    // could not be opened) on; nothing is written after it.
    bool Append(std::string_view bytes);
    bool Commit();

private:
    std::unique_ptr<QSaveFile> file_;
    bool ok_ = false;
};

} // namespace Brindle
