#include "common/BinaryWriter.h"

#include "platform/Cp932.h"
#include "common/DataFileError.h"

#include <QIODevice>

#include <algorithm>
#include <limits>

namespace {

constexpr qsizetype MaxCount = std::numeric_limits<int16_t>::max();

[[noreturn]] void ThrowTooLong()
{
    throw DataFileError(QStringLiteral("文字列が長すぎるため書き込めません。(32767文字まで)"));
}

// The bytes a writer with a sink gathers before it sends them.
constexpr qsizetype SinkPiece = qsizetype(1) << 20;

// Room a reserve adds for the fields that follow the body it was asked for, so
// that a large body is not copied into a larger buffer for their few bytes.
qsizetype ReserveSlack(qsizetype bytes)
{
    return std::clamp<qsizetype>(bytes / 16, 256, qsizetype(64) << 10);
}

} // namespace

bool BinaryWriter::Finish()
{
    if (sink_)
        Send();
    return !failed_;
}

void BinaryWriter::Send()
{
    if (size_ > 0 && sink_->write(data_.constData(), size_) != size_)
        failed_ = true;
    sent_ += size_;
    size_ = 0;
}

void BinaryWriter::Reserve(qsizetype bytes)
{
    if (sink_)
        return;
    if (bytes > 0 && data_.capacity() - size_ < bytes) {
        Trim();
        data_.reserve(size_ + bytes + ReserveSlack(bytes));
    }
}

void BinaryWriter::Truncate(qsizetype size)
{
    if (size < 0 || size >= Size())
        return;
    if (size < sent_) {
        failed_ = true;
        size_ = 0;
        return;
    }
    size_ = size - sent_;
}

void BinaryWriter::Grow(qsizetype bytes)
{
    if (sink_) {
        // The full piece goes out; the buffer then takes the next.
        Send();
        if (data_.size() < std::max(bytes, SinkPiece))
            data_.resize(std::max(bytes, SinkPiece));
        return;
    }
    // Within the room already held the whole of it is taken at once; beyond
    // it the array grows geometrically.
    data_.resize(std::max(size_ + bytes, data_.capacity()));
}

void BinaryWriter::WriteFixedBytes(const QByteArray& bytes, qsizetype length, char pad)
{
    if (length <= 0)
        return;
    const qsizetype copied = std::min(length, bytes.size());
    char* field = Extend(length);
    std::copy_n(bytes.constData(), copied, field);
    std::fill(field + copied, field + length, pad);
}

void BinaryWriter::WriteEncodedText(const QString& text, bool countCharacters)
{
    // Every character takes at least one byte, a pair of surrogates at least one.
    if (text.size() > MaxCount * 2)
        ThrowTooLong();
    // The count is known once the text is encoded: it is written over the room
    // kept for it, which stays in the buffer until then.
    WriteInt16(0);
    const qsizetype start = size_ - 2;
    Trim();
    qsizetype chars = 0;
    Cp932::AppendEncoded(text, data_, &chars);
    size_ = data_.size();
    const qsizetype count = countCharacters ? chars : size_ - start - 2;
    if (count > MaxCount) {
        size_ = start;
        ThrowTooLong();
    }
    qToLittleEndian(static_cast<int16_t>(count), data_.data() + start);
}
