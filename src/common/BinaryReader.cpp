#include "common/BinaryReader.h"

#include "platform/Cp932.h"
#include "common/DataFileError.h"

#include <QIODevice>

#include <algorithm>

namespace {

// What a reader of a file takes from it at a time.
constexpr qsizetype SourcePiece = qsizetype(1) << 20;

} // namespace

BinaryReader::BinaryReader(QIODevice& source)
    : size_(qsizetype(std::max<qint64>(source.size() - source.pos(), 0))), source_(&source),
      sourceBase_(qsizetype(source.pos()))
{
}

void BinaryReader::ThrowTruncated()
{
    throw DataFileError(QStringLiteral("ファイルが途中で終わっています。"));
}

void BinaryReader::ThrowCountPastEnd()
{
    throw DataFileCountError(QStringLiteral("ファイルが途中で終わっています。"));
}

void BinaryReader::Fetch(qsizetype bytes)
{
    if (bytes < 0 || bytes > Remaining() || !source_)
        ThrowTruncated();
    // What is left of the piece moves to the front, the rest comes after it.
    const qsizetype kept = data_.size() - pos_;
    const qsizetype wanted = std::min(std::max(bytes, SourcePiece), Remaining());
    QByteArray piece(wanted, Qt::Uninitialized);
    std::copy_n(data_.constData() + pos_, kept, piece.data());
    const qsizetype at = Position() + kept;
    if (qsizetype(source_->pos()) != sourceBase_ + at && !source_->seek(sourceBase_ + at))
        ThrowTruncated();
    qsizetype filled = kept;
    while (filled < wanted) {
        const qint64 read = source_->read(piece.data() + filled, wanted - filled);
        if (read <= 0)
            ThrowTruncated();
        filled += qsizetype(read);
    }
    start_ = Position();
    pos_ = 0;
    data_ = std::move(piece);
}

void BinaryReader::Seek(qsizetype position)
{
    if (position < 0 || position > size_)
        ThrowTruncated();
    if (position >= start_ && position <= start_ + data_.size()) {
        pos_ = position - start_;
        return;
    }
    // Outside the piece held: the next read fetches from there.
    data_.clear();
    start_ = position;
    pos_ = 0;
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
    // A character takes one or two bytes: the piece must hold twice the count,
    // or the rest of the file.
    const qsizetype most = std::min(qsizetype(chars) * 2, Remaining());
    if (most > data_.size() - pos_)
        Fetch(most);
    const qsizetype bytes = Cp932::ByteLengthOfChars(QByteArrayView(data_).sliced(pos_, most), chars);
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
        throw DataFileCountError(QStringLiteral("件数が正しくありません。"));
    if (elementSize > 0 && count > Remaining() / elementSize)
        ThrowCountPastEnd();
}
