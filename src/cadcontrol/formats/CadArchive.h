#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <stdexcept>

namespace Brindle {

// A stored drawing that cannot be read: it ends early, or a count or code in it
// cannot be right.
class CadArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the little-endian archive form of the native drawing: 16- and 32-bit
// integers, 64-bit reals and counted CP932 strings, into memory.
class CadArchiveWriter {
public:
    void WriteInt16(int16_t v);
    void WriteInt32(int32_t v);
    void WriteDouble(double v);
    // The length prefix is one byte below 255, else 0xFF and a 16-bit length
    // below 65534, else 0xFF, 0xFFFF and a 32-bit length.
    void WriteString(const QString& text);

    const QByteArray& Bytes() const { return bytes_; }

private:
    void WriteRaw(const void* data, qsizetype size);

    QByteArray bytes_;
};

// Reads what CadArchiveWriter writes, trusting nothing: every read past the end
// throws CadArchiveError.
class CadArchiveReader {
public:
    explicit CadArchiveReader(QByteArrayView bytes) : bytes_(bytes) {}

    int16_t ReadInt16();
    int32_t ReadInt32();
    double ReadDouble();
    QString ReadString();

    qsizetype Remaining() const { return bytes_.size() - pos_; }
    // Throws unless `count` items of at least `minBytesEach` bytes can still
    // follow; a negative count is refused as well.
    void CheckCount(int64_t count, qsizetype minBytesEach) const;

private:
    const char* Take(qsizetype size);

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

} // namespace Brindle
