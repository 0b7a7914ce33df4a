#include "common/BinaryWriter.h"

#include "platform/Cp932.h"
#include "common/DataFileError.h"

#include <QtEndian>

#include <bit>
#include <limits>

namespace {

constexpr qsizetype MaxCount = std::numeric_limits<int16_t>::max();

// Appends the value's bytes, least significant first.
template <class T>
void AppendLittleEndian(QByteArray& data, T value)
{
    char buf[sizeof(T)];
    qToLittleEndian(value, buf);
    data.append(buf, sizeof buf);
}

[[noreturn]] void ThrowTooLong()
{
    throw DataFileError(QStringLiteral("文字列が長すぎるため書き込めません。(32767文字まで)"));
}

} // namespace

void BinaryWriter::WriteByte(uint8_t value)
{
    data_.append(static_cast<char>(value));
}

void BinaryWriter::WriteInt16(int16_t value)
{
    AppendLittleEndian(data_, value);
}

void BinaryWriter::WriteInt32(int32_t value)
{
    AppendLittleEndian(data_, value);
}

void BinaryWriter::WriteSingle(float value)
{
    AppendLittleEndian(data_, std::bit_cast<uint32_t>(value));
}

void BinaryWriter::WriteDouble(double value)
{
    AppendLittleEndian(data_, std::bit_cast<uint64_t>(value));
}

void BinaryWriter::WriteFixedBytes(const QByteArray& bytes, qsizetype length, char pad)
{
    QByteArray field = bytes.left(length);
    field.append(QByteArray(length - field.size(), pad));
    data_.append(field);
}

void BinaryWriter::WriteLengthString(const QString& text)
{
    if (text.size() > MaxCount * 2)
        ThrowTooLong();
    qsizetype chars = 0;
    const QByteArray bytes = Cp932::Encode(text, &chars);
    if (chars > MaxCount)
        ThrowTooLong();
    WriteInt16(static_cast<int16_t>(chars));
    data_.append(bytes);
}

void BinaryWriter::WriteByteCountString(const QString& text)
{
    const QByteArray bytes = Cp932::Encode(text);
    if (bytes.size() > MaxCount)
        ThrowTooLong();
    WriteInt16(static_cast<int16_t>(bytes.size()));
    data_.append(bytes);
}
