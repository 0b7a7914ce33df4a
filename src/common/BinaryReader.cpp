#include "common/BinaryReader.h"

#include "platform/Cp932.h"
#include "common/DataFileError.h"

#include <QtEndian>

#include <cstring>

namespace {

[[noreturn]] void ThrowTruncated()
{
    throw DataFileError(QStringLiteral("ファイルが途中で終わっています。"));
}

} // namespace

void BinaryReader::Seek(qsizetype position)
{
    if (position < 0 || position > data_.size())
        ThrowTruncated();
    pos_ = position;
}

const char* BinaryReader::Take(qsizetype bytes)
{
    if (bytes < 0 || bytes > Remaining())
        ThrowTruncated();
    const char* p = data_.constData() + pos_;
    pos_ += bytes;
    return p;
}

uint8_t BinaryReader::ReadByte()
{
    return static_cast<uint8_t>(*Take(1));
}

int16_t BinaryReader::ReadInt16()
{
    return qFromLittleEndian<int16_t>(Take(2));
}

int32_t BinaryReader::ReadInt32()
{
    return qFromLittleEndian<int32_t>(Take(4));
}

float BinaryReader::ReadSingle()
{
    const auto bits = qFromLittleEndian<uint32_t>(Take(4));
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

double BinaryReader::ReadDouble()
{
    const auto bits = qFromLittleEndian<uint64_t>(Take(8));
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

QByteArray BinaryReader::ReadBytes(qsizetype count)
{
    const char* p = Take(count);
    return QByteArray(p, count);
}

QString BinaryReader::ReadLengthString()
{
    const int16_t chars = ReadInt16();
    if (chars < 0)
        throw DataFileError(QStringLiteral("文字列の長さが正しくありません。"));
    const qsizetype bytes = Cp932::ByteLengthOfChars(QByteArrayView(data_).sliced(pos_), chars);
    if (bytes < 0)
        ThrowTruncated();
    return Cp932::Decode(QByteArrayView(Take(bytes), bytes));
}

QString BinaryReader::ReadByteCountString()
{
    const int16_t bytes = ReadInt16();
    if (bytes <= 0)
        return {};
    return Cp932::Decode(QByteArrayView(Take(bytes), bytes));
}

void BinaryReader::CheckCount(int64_t count, qsizetype elementSize) const
{
    if (count < 0)
        throw DataFileError(QStringLiteral("件数が正しくありません。"));
    if (elementSize > 0 && count > Remaining() / elementSize)
        ThrowTruncated();
}
