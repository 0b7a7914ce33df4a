#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <bit>
#include <cstdint>
#include <cstring>

class QIODevice;

// Writes the fields of a binary data file in the encodings that BinaryReader
// reads: into memory, where the caller saves the finished bytes in one piece,
// or through to a device in pieces, so that a large body is never held whole.
// Fields go straight into the one buffer: writing a field allocates nothing of
// its own.
class BinaryWriter {
public:
    BinaryWriter() = default;
    // Sends the bytes to `sink` (which must outlive the writer) whenever a
    // piece is full; Finish sends the rest.
    explicit BinaryWriter(QIODevice& sink) : sink_(&sink) {}

    // Sends what is still held to the sink. False when the sink refused a
    // write, or bytes already sent had to be taken back (Truncate): what
    // reached the sink is then to be discarded. Without a sink always true.
    bool Finish();

    // The bytes written, of a writer without a sink.
    const QByteArray& Data() const
    {
        Trim();
        return data_;
    }
    QByteArray TakeData()
    {
        Trim();
        size_ = 0;
        return std::move(data_);
    }
    // Bytes written so far, sent or not.
    qsizetype Size() const { return sent_ + size_; }

    // Room for `bytes` more, so that a body whose size is known grows once
    // (a writer with a sink needs no more than its piece).
    void Reserve(qsizetype bytes);
    // Drops everything written after the first `size` bytes: a record that
    // fails halfway leaves nothing of itself behind. Below what was already
    // sent it cannot: Finish then fails.
    void Truncate(qsizetype size);
    // Runs `write` on this writer; when it throws, what it wrote is taken back
    // (Truncate) before the error goes on, so a record written straight into
    // a file's writer is still whole or nothing.
    template <class Write>
    void WriteWholeOrNothing(Write&& write)
    {
        const qsizetype start = Size();
        try {
            write();
        } catch (...) {
            Truncate(start);
            throw;
        }
    }

    void WriteByte(uint8_t value) { *Extend(1) = static_cast<char>(value); }
    void WriteInt16(int16_t value) { AppendLittleEndian(value); }
    void WriteInt32(int32_t value) { AppendLittleEndian(value); }
    void WriteSingle(float value) { AppendLittleEndian(std::bit_cast<uint32_t>(value)); }
    void WriteDouble(double value) { AppendLittleEndian(std::bit_cast<uint64_t>(value)); }
    void WriteDate(double value) { WriteDouble(value); }
    // Numbers and dates that stand one after the other, as in a reading, with
    // one check for room.
    template <class... Doubles>
    void WriteDoubles(Doubles... values)
    {
        char* at = Extend(qsizetype(sizeof(double) * sizeof...(values)));
        ((qToLittleEndian(std::bit_cast<uint64_t>(double(values)), at), at += sizeof(double)), ...);
    }
    // A 16-bit Boolean: True as -1, False as 0.
    void WriteBool(bool value) { WriteInt16(value ? -1 : 0); }
    void WriteBytes(const QByteArray& bytes)
    {
        if (!bytes.isEmpty())
            std::memcpy(Extend(bytes.size()), bytes.constData(), size_t(bytes.size()));
    }
    // Writes exactly `length` bytes of `bytes`, cut or padded with `pad`.
    void WriteFixedBytes(const QByteArray& bytes, qsizetype length, char pad = ' ');

    // The character count of the text as written, then its bytes in the Japanese
    // code page; a character the code page lacks is written as "?" and counted
    // once, so the field always reads back. A text of more than 32767 characters
    // throws DataFileError and leaves nothing written.
    void WriteLengthString(const QString& text) { WriteCountedText(text, true); }
    // The byte count, then the bytes; more than 32767 bytes throws as above.
    void WriteByteCountString(const QString& text) { WriteCountedText(text, false); }

private:
    // The next `bytes` bytes of the buffer, to be filled by the caller. The
    // buffer runs ahead of what is written (data_ may be longer than size_),
    // so that a field costs a comparison and a copy.
    char* Extend(qsizetype bytes)
    {
        if (bytes > data_.size() - size_)
            Grow(bytes);
        char* at = data_.data() + size_; // detaches from a copy handed out by Data()
        size_ += bytes;
        return at;
    }
    void Grow(qsizetype bytes);
    // Cuts the buffer to what was written, before it is handed out or appended to.
    void Trim() const
    {
        if (data_.size() != size_)
            data_.truncate(size_);
    }

    template <class T>
    void AppendLittleEndian(T value)
    {
        qToLittleEndian(value, Extend(sizeof(T)));
    }

    // A 16-bit count of characters or bytes, then the text; the empty text
    // (most remarks) is only its count.
    void WriteCountedText(const QString& text, bool countCharacters)
    {
        if (text.isEmpty())
            WriteInt16(0);
        else
            WriteEncodedText(text, countCharacters);
    }
    void WriteEncodedText(const QString& text, bool countCharacters);

    // Sends the bytes held to the sink and empties the buffer.
    void Send();

    mutable QByteArray data_;
    qsizetype size_ = 0; // bytes held in data_
    QIODevice* sink_ = nullptr;
    qsizetype sent_ = 0;
    bool failed_ = false;
};
