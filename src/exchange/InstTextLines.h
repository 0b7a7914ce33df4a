#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>

// The lines of an instrument text file, read in pieces so that a file of any
// size is never held whole and no line longer than the readers can use is
// ever held: a line ends at CR LF, a lone CR or a lone LF, and the end of the
// file ends the last line. Lines are CP932; a line holding a byte sequence
// that is no character, or a NUL, is refused with its number.
namespace InstTextLines {

// Far beyond any line of the formats (a remark keeps 30 bytes).
inline constexpr qsizetype MaxLineBytes = 64 * 1024;
// The readers hold what a line gives; more lines than this cannot be an instrument's.
inline constexpr int64_t MaxLines = 50'000'000;
// A larger file gives more than the readers can hold: it is refused before
// anything of it is read.
inline constexpr qint64 MaxFileBytes = qint64(1) << 30;

// Calls `line` for every line (numbered from 1) until it answers false.
// False with `error` set (a message naming `shownName` and, where it applies,
// the line) when the file cannot be read or a line is refused; the callback
// has then seen only the lines before it.
bool ForEach(const QString& path, const QString& shownName,
             const std::function<bool(int64_t number, const QString& line)>& line, QString& error);

// The same over the lines' bytes, for a caller that decodes them itself. A
// callback that answers false with `error` set ends the read as a failure.
bool ForEachBytes(const QString& path, const QString& shownName,
                  const std::function<bool(int64_t number, QByteArrayView line)>& line, QString& error);
// The same over text held in memory, as a file of these bytes would give it.
bool ForEachBytesIn(QByteArrayView text, const QString& shownName,
                    const std::function<bool(int64_t number, QByteArrayView line)>& line, QString& error);

// Whether a line's bytes are ASCII without a NUL: its text is its bytes, and
// it is never refused.
bool IsPlainLine(QByteArrayView bytes);

// The text of a line's bytes as ForEach gives it; false with `error` set when
// ForEach would refuse the line.
bool DecodeLine(QByteArrayView bytes, const QString& shownName, int64_t number, QString& text, QString& error);

// "「name」の読み込みに失敗しました。"
QString ReadFailedMessage(const QString& shownName);
// The refusal of a file larger than MaxFileBytes.
QString TooLargeMessage(const QString& shownName);
// "「name」の n 行目を読み込めません。" with the reason on a second line.
QString LineMessage(const QString& shownName, int64_t number, const QString& reason);

// The text cut to its first `bytes` bytes in CP932, without a half character at the end.
QString CutToBytes(const QString& text, qsizetype bytes);

// Whether CP932 holds every character of `text` (a look-alike counts).
bool FitsCodePage(const QString& text);

} // namespace InstTextLines
