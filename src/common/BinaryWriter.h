#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Writes the fields of a binary data file into memory, in the encodings that
// BinaryReader reads; the caller saves the finished bytes in one piece.
class BinaryWriter {
public:
    const QByteArray& Data() const { return data_; }
    QByteArray TakeData() { return std::move(data_); }
    qsizetype Size() const { return data_.size(); }

    void WriteByte(uint8_t value);
    void WriteInt16(int16_t value);
    void WriteInt32(int32_t value);
    void WriteSingle(float value);
    void WriteDouble(double value);
    void WriteDate(double value) { WriteDouble(value); }
    // A 16-bit Boolean: True as -1, False as 0.
    void WriteBool(bool value) { WriteInt16(value ? -1 : 0); }
    void WriteBytes(const QByteArray& bytes) { data_.append(bytes); }
    // Writes exactly `length` bytes of `bytes`, cut or padded with `pad`.
    void WriteFixedBytes(const QByteArray& bytes, qsizetype length, char pad = ' ');

    // The character count of the text as written, then its bytes in the Japanese
    // code page; a character the code page lacks is written as "?" and counted
    // once, so the field always reads back. A text of more than 32767 characters
    // throws DataFileError before anything is written.
    void WriteLengthString(const QString& text);
    // The byte count, then the bytes; more than 32767 bytes throws as above.
    void WriteByteCountString(const QString& text);

private:
    QByteArray data_;
};
