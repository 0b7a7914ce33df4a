/*
 * Cuts the bytes of a file, read in pieces, or of text in memory into numbered lines and hands
 * them to a callback. One cutter serves both sources and carries an unfinished line over to the
 * next piece. A callback's false is a plain stop while the shared error text is empty and a
 * refusal once it is set, so callers must pass that text in empty. The other functions make
 * messages and measure text in CP932.
 */
#include "exchange/InstTextLines.h"

#include "platform/Cp932.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <utility>

namespace InstTextLines {

namespace {

constexpr qint64 ChunkBytes = 1 << 20;

// CP932 has no code for U+FFFD, so finding it in decoded text marks bytes that stand for no
// character.
bool HoldsUndecodable(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() == 0xFFFD || c.unicode() == 0)
            return true;
    return false;
}

} // namespace

QString ReadFailedMessage(const QString& shownName)
{
    return QStringLiteral("「") + shownName + QStringLiteral("」の読み込みに失敗しました。");
}

QString TooLargeMessage(const QString& shownName)
{
    return QStringLiteral("「") + shownName + QStringLiteral("」は大きすぎるため読み込めません（1 GB まで）。");
}

QString LineMessage(const QString& shownName, int64_t number, const QString& reason)
{
    return QStringLiteral("「%1」の %2 行目を読み込めません。\r%3").arg(shownName).arg(number).arg(reason);
}

bool IsPlainLine(QByteArrayView bytes)
{
    // Eight bytes at a time: a high bit, or a zero byte, in any of them.
    constexpr uint64_t Ones = 0x0101010101010101u;
    constexpr uint64_t Highs = 0x8080808080808080u;
    const char* data = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        // A zero byte gives 0x00 - 1 = 0xFF and is caught; 0x41 gives 0x40 and passes. A borrow
        // can also mark a 0x01 beside a zero, but the zero refuses the line anyway.
        if ((word & Highs) != 0 || ((word - Ones) & ~word & Highs) != 0)
            return false;
    }
    for (; i < n; ++i)
        if (const auto b = static_cast<uint8_t>(data[i]); b == 0 || b >= 0x80)
            return false;
    return true;
}

bool DecodeLine(QByteArrayView bytes, const QString& shownName, int64_t number, QString& text, QString& error)
{
    text = Cp932::Decode(bytes);
    if (HoldsUndecodable(text)) {
        error = LineMessage(shownName, number, QStringLiteral("文字として読めないデータが含まれています。"));
        return false;
    }
    return true;
}

bool ForEach(const QString& path, const QString& shownName,
             const std::function<bool(int64_t number, const QString& line)>& line, QString& error)
{
    return ForEachBytes(
        path, shownName,
        [&](int64_t number, QByteArrayView bytes) -> bool {
            QString text;
            return DecodeLine(bytes, shownName, number, text, error) && line(number, text);
        },
        error);
}

namespace {

// Cuts the lines of bytes given in pieces; a line may run across pieces.
class LineCutter {
public:
    LineCutter(const QString& shownName, const std::function<bool(int64_t number, QByteArrayView line)>& line,
               QString& error)
        : shownName_(shownName), line_(line), error_(error)
    {
    }

    // -1 refused (error set), 0 the callback stopped, 1 go on.
    int Piece(QByteArrayView chunk)
    {
        qsizetype start = 0;
        // With one piece ending in CR and the next starting with LF, the LF would otherwise end an
        // empty line of its own and shift every later number.
        if (afterCr_ && chunk.startsWith('\n'))
            start = 1;
        afterCr_ = false;
        // The next CR and LF are each searched for once, however the lines end.
        const char* const data = chunk.data();
        const qsizetype size = chunk.size();
        qsizetype nextCr = -1;
        qsizetype nextLf = -1;
        const auto nextOf = [data, size](char end, qsizetype& at, qsizetype from) {
            // A position not yet passed is reused, and size stands for none left: a piece with
            // only LFs is scanned for a CR once, not again at each line.
            if (at < from) {
                const void* found = std::memchr(data + from, end, size_t(size - from));
                at = found ? static_cast<const char*>(found) - data : size;
            }
            return at;
        };
        for (qsizetype i = start; i < size; ++i) {
            i = std::min(nextOf('\r', nextCr, i), nextOf('\n', nextLf, i));
            if (i >= size)
                break;
            const char c = data[i];
            int result;
            if (pending_.isEmpty()) {
                // A line that lies whole in the piece is handed on without a copy, as a view into
                // the piece. Exactly MaxLineBytes still passes, the line end not counted.
                if (i - start > MaxLineBytes)
                    return TooLong();
                result = Emit(chunk.sliced(start, i - start));
            } else {
                if (pending_.size() + (i - start) > MaxLineBytes)
                    return TooLong();
                pending_.append(chunk.sliced(start, i - start));
                result = Emit(pending_);
                pending_.clear();
            }
            if (result <= 0)
                return result;
            if (c == '\r') {
                if (i + 1 < size) {
                    if (data[i + 1] == '\n')
                        ++i;
                } else {
                    afterCr_ = true;
                }
            }
            start = i + 1;
        }
        // Checked before the copy, so what is carried over never exceeds MaxLineBytes.
        if (pending_.size() + (size - start) > MaxLineBytes)
            return TooLong();
        pending_.append(chunk.sliced(start));
        return 1;
    }

    // The end of the bytes ends the last line; false when it is refused.
    bool End() { return pending_.isEmpty() || Emit(pending_) >= 0; }

private:
    int Emit(QByteArrayView bytes)
    {
        ++number_;
        if (number_ > MaxLines) {
            error_ = LineMessage(shownName_, number_, QStringLiteral("行が多すぎます。"));
            return -1;
        }
        if (!line_(number_, bytes))
            return error_.isEmpty() ? 0 : -1;
        return 1;
    }
    int TooLong()
    {
        // The overlong line has not been through Emit, so its number is one past the last counted.
        error_ = LineMessage(shownName_, number_ + 1, QStringLiteral("行が長すぎます。"));
        return -1;
    }

    // These are references: the caller's name, callback and error text must outlive the cutter.
    const QString& shownName_;
    const std::function<bool(int64_t number, QByteArrayView line)>& line_;
    QString& error_;
    QByteArray pending_; // the start of a line that a piece ended in
    int64_t number_ = 0;
    bool afterCr_ = false; // the last piece ended a line at a CR: an LF next belongs to it
};

} // namespace

bool ForEachBytes(const QString& path, const QString& shownName,
                  const std::function<bool(int64_t number, QByteArrayView line)>& line, QString& error)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        error = ReadFailedMessage(shownName);
        return false;
    }
    LineCutter cutter(shownName, line, error);
    QByteArray chunk;
    while (true) {
        chunk = file.read(ChunkBytes);
        if (chunk.isEmpty()) {
            // An empty read means either the end or a failure; without this check a file that
            // broke off halfway would pass for a whole one.
            if (file.error() != QFileDevice::NoError || !file.atEnd()) {
                error = ReadFailedMessage(shownName);
                return false;
            }
            break;
        }
        const int result = cutter.Piece(chunk);
        if (result <= 0)
            return result == 0;
    }
    // A file ending in a line end has nothing pending here, so no empty last line is added.
    return cutter.End();
}

bool ForEachBytesIn(QByteArrayView text, const QString& shownName,
                    const std::function<bool(int64_t number, QByteArrayView line)>& line, QString& error)
{
    LineCutter cutter(shownName, line, error);
    // Empty text gives no line at all, so the callback never runs and the result is true.
    const int result = text.isEmpty() ? 1 : cutter.Piece(text);
    if (result <= 0)
        return result == 0;
    return cutter.End();
}

QString CutToBytes(const QString& text, qsizetype bytes)
{
    // A UTF-16 unit takes at most two bytes in CP932, so 15 units fit in 30 bytes without being
    // measured.
    if (text.size() * 2 <= bytes)
        return text;
    if (Cp932::ByteLength(text) <= bytes)
        return text;
    qsizetype used = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype width = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const qsizetype charBytes = Cp932::ByteLength(text.mid(i, width));
        // With a limit of 30 and 29 bytes used, a two-byte character would make 31, so the text
        // ends at 29.
        if (used + charBytes > bytes)
            break;
        used += charBytes;
        i += width;
    }
    return text.left(i);
}

bool FitsCodePage(const QString& text)
{
    const QByteArray bytes = Cp932::Encode(text);
    // The encoder puts '?' for a character it cannot hold, so extra ones in the bytes show a loss.
    // Question marks already in the text count on both sides, and no second byte of a CP932
    // character has that value.
    return bytes.count('?') == text.count(QLatin1Char('?'));
}

} // namespace InstTextLines
