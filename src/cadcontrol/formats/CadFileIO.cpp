/*
 * Reads files whole under a size cap and replaces them through QSaveFile, with ok_ carrying the
 * first failure on to Commit.
 */
#include "cadcontrol/formats/CadFileIO.h"

#include <QFile>
#include <QSaveFile>

namespace Brindle {

bool ReadWholeFile(const QString& path, QByteArray& bytes, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return false;
    bytes = file.readAll();
    // Checked again on the bytes read, since the file can grow after size() was asked.
    return file.error() == QFileDevice::NoError && bytes.size() <= maxBytes;
}

bool WriteFileAtomically(const QString& path, std::initializer_list<std::string_view> pieces)
{
    AtomicFileWriter file(path);
    for (std::string_view piece : pieces)
        file.Append(piece);
    return file.Commit();
}

AtomicFileWriter::AtomicFileWriter(const QString& path) : file_(std::make_unique<QSaveFile>(path))
{
    ok_ = file_->open(QIODevice::WriteOnly);
}

// Defined here, where QSaveFile is a complete type, as unique_ptr needs to delete it.
AtomicFileWriter::~AtomicFileWriter() = default;

bool AtomicFileWriter::Append(std::string_view bytes)
{
    if (ok_ && file_->write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        file_->cancelWriting();
        ok_ = false;
    }
    return ok_;
}

bool AtomicFileWriter::Commit()
{
    // Without commit() the QSaveFile destructor discards the temporary file.
    return ok_ && file_->commit();
}

} // namespace Brindle
