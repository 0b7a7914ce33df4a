#include "exchange/InstTextLines.h"

#include "platform/Cp932.h"

#include <QFile>
#include <QFileInfo>

namespace InstTextLines {

namespace {

constexpr qint64 ChunkBytes = 1 << 20;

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

bool ForEach(const QString& path, const QString& shownName,
             const std::function<bool(int64_t number, const QString& line)>& line, QString& error)
{
    return ForEachBytes(
        path, shownName,
        [&](int64_t number, QByteArrayView bytes) -> bool {
            const QString text = Cp932::Decode(bytes);
            if (HoldsUndecodable(text)) {
                error = LineMessage(shownName, number, QStringLiteral("文字として読めないデータが含まれています。"));
                return false;
            }
            return line(number, text);
        },
        error);
}

bool ForEachBytes(const QString& path, const QString& shownName,
                  const std::function<bool(int64_t number, QByteArrayView line)>& line, QString& error)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        error = ReadFailedMessage(shownName);
        return false;
    }
    QByteArray pending; // the start of a line that a chunk ended in
    QByteArray chunk;
    int64_t number = 0;
    bool afterCr = false; // the last chunk ended a line at a CR: an LF next belongs to it
    auto emitLine = [&](QByteArrayView bytes) -> int {
        ++number;
        if (number > MaxLines) {
            error = LineMessage(shownName, number, QStringLiteral("行が多すぎます。"));
            return -1;
        }
        if (!line(number, bytes))
            return error.isEmpty() ? 0 : -1;
        return 1;
    };
    while (true) {
        chunk = file.read(ChunkBytes);
        if (chunk.isEmpty()) {
            if (file.error() != QFileDevice::NoError || !file.atEnd()) {
                error = ReadFailedMessage(shownName);
                return false;
            }
            break;
        }
        qsizetype start = 0;
        if (afterCr && chunk.startsWith('\n'))
            start = 1;
        afterCr = false;
        for (qsizetype i = start; i < chunk.size(); ++i) {
            const char c = chunk[i];
            if (c != '\r' && c != '\n')
                continue;
            int result;
            if (pending.isEmpty()) {
                if (i - start > MaxLineBytes) {
                    error = LineMessage(shownName, number + 1, QStringLiteral("行が長すぎます。"));
                    return false;
                }
                result = emitLine(QByteArrayView(chunk).sliced(start, i - start));
            } else {
                if (pending.size() + (i - start) > MaxLineBytes) {
                    error = LineMessage(shownName, number + 1, QStringLiteral("行が長すぎます。"));
                    return false;
                }
                pending.append(QByteArrayView(chunk).sliced(start, i - start));
                result = emitLine(pending);
                pending.clear();
            }
            if (result < 0)
                return false;
            if (result == 0)
                return true;
            if (c == '\r') {
                if (i + 1 < chunk.size()) {
                    if (chunk[i + 1] == '\n')
                        ++i;
                } else {
                    afterCr = true;
                }
            }
            start = i + 1;
        }
        if (pending.size() + (chunk.size() - start) > MaxLineBytes) {
            error = LineMessage(shownName, number + 1, QStringLiteral("行が長すぎます。"));
            return false;
        }
        pending.append(QByteArrayView(chunk).sliced(start));
    }
    if (!pending.isEmpty()) {
        const int result = emitLine(pending);
        if (result < 0)
            return false;
    }
    return true;
}

QString CutToBytes(const QString& text, qsizetype bytes)
{
    if (text.size() * 2 <= bytes)
        return text;
    if (Cp932::ByteLength(text) <= bytes)
        return text;
    qsizetype used = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype width = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const qsizetype charBytes = Cp932::ByteLength(text.mid(i, width));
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
    return bytes.count('?') == text.count(QLatin1Char('?'));
}

} // namespace InstTextLines
