#include "common/BinaryReader.h"

#include "platform/Cp932.h"
#include "common/DataFileError.h"

void BinaryReader::ThrowTruncated()
{
    throw DataFileError(QStringLiteral("ファイルが途中で終わっています。"));
}

void BinaryReader::Seek(qsizetype position)
{
    if (position < 0 || position > data_.size())
        ThrowTruncated();
    pos_ = position;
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
    return ReadText(bytes);
}

QString BinaryReader::ReadText(qsizetype bytes)
{
    return Cp932::Decode(QByteArrayView(Take(bytes), bytes));
}

void BinaryReader::CheckCount(int64_t count, qsizetype elementSize) const
{
    if (count < 0)
        throw DataFileError(QStringLiteral("件数が正しくありません。"));
    if (elementSize > 0 && count > Remaining() / elementSize)
        ThrowTruncated();
}
