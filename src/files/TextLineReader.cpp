/*
 * Walks a byte buffer with a single position, pos_, that stands at the start of a line between
 * calls. LineFrom finds where the line at a position ends and the next begins; the reading calls
 * test AtEnd, cut their text from those bounds and move pos_ on, so values have to be taken in the
 * order the file holds them. Decoding comes after the cut, on one line or item at a time. The
 * static conversions use no reader state and return an empty optional for text they refuse,
 * leaving the decision to the caller.
 */
#include "files/TextLineReader.h"

#include "files/SafeFile.h"

#include "common/LocaleNumber.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "platform/Cp932.h"

#include <QFile>

#include <cmath>
#include <cstring>
#include <limits>

TextLineReader::TextLineReader(QByteArray bytes, LineBreaks breaks) : bytes_(std::move(bytes)), breaks_(breaks) {}

std::optional<TextLineReader> TextLineReader::FromFile(const QString& path, LineBreaks breaks)
{
    auto bytes = SafeFile::ReadFileWhole(path);
    if (!bytes)
        return std::nullopt;
    return TextLineReader(std::move(*bytes), breaks);
}

// CR and LF never occur inside a double-byte character of CP932 (trail bytes
// start at 0x40), so lines can be split on the bytes.
TextLineReader::LineBounds TextLineReader::LineFrom(qsizetype start) const
{
    // An unended last line gets both bounds at the buffer's size, which makes the next AtEnd true.
    if (breaks_ == LineBreaks::CrLf) {
        const qsizetype end = bytes_.indexOf("\r\n", start);
        return end < 0 ? LineBounds{bytes_.size(), bytes_.size()} : LineBounds{end, end + 2};
    }
    qsizetype end = start;
    while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n')
        ++end;
    // CR LF must count as one break, while a second LF starts an empty line: "a\r\n\nb" gives "a",
    // "" and "b".
    qsizetype next = end;
    if (next < bytes_.size() && bytes_[next] == '\r')
        ++next;
    if (next < bytes_.size() && bytes_[next] == '\n')
        ++next;
    return {end, next};
}

bool TextLineReader::ReadLine(QString& line)
{
    if (AtEnd())
        return false;
    const LineBounds bounds = LineFrom(pos_);
    line = Cp932::Decode(QByteArrayView(bytes_).sliced(pos_, bounds.end - pos_));
    pos_ = bounds.next;
    return true;
}

bool TextLineReader::ReadItem(QString& item)
{
    if (AtEnd())
        return false;
    const LineBounds bounds = LineFrom(pos_);
    // Blanks and the comma lie below 0x40, so they too can be looked for on the bytes. For "  12
    // ,x" start is 2, stop 5 and last 4, which gives "12".
    qsizetype start = pos_;
    while (start < bounds.end && (bytes_[start] == ' ' || bytes_[start] == '\t'))
        ++start;
    qsizetype stop = start;
    while (stop < bounds.end && bytes_[stop] != ',')
        ++stop;
    qsizetype last = stop;
    while (last > start && (bytes_[last - 1] == ' ' || bytes_[last - 1] == '\t'))
        --last;
    item = Cp932::Decode(QByteArrayView(bytes_).sliced(start, last - start));
    pos_ = bounds.next;
    return true;
}

bool TextLineReader::SkipLine()
{
    if (AtEnd())
        return false;
    pos_ = LineFrom(pos_).next;
    return true;
}

bool TextLineReader::SkipToLine(const QString& text)
{
    QString line;
    while (ReadLine(line)) {
        // The match is exact, letter case and blanks included. The matching line is already
        // consumed, so the next read takes the line after it.
        if (line == text)
            return true;
    }
    return false;
}

int64_t TextLineReader::LinesLeft() const
{
    if (breaks_ == LineBreaks::CrLf) {
        // Every line ends with CR LF but an unended last one: the CRs are
        // looked for in bulk, since the readers ask before every list.
        const char* at = bytes_.constData() + pos_;
        const char* const end = bytes_.constData() + bytes_.size();
        // lineStart follows the last CR LF found, so text left behind it counts as one more line:
        // "a\r\nb" gives 2, "a\r\n" gives 1.
        const char* lineStart = at;
        int64_t lines = 0;
        while (at < end && (at = static_cast<const char*>(std::memchr(at, '\r', size_t(end - at))))) {
            if (at + 1 < end && at[1] == '\n') {
                ++lines;
                at += 2;
                lineStart = at;
            } else {
                ++at;
            }
        }
        return lines + (lineStart < end ? 1 : 0);
    }
    int64_t lines = 0;
    for (qsizetype at = pos_; at < bytes_.size(); at = LineFrom(at).next)
        ++lines;
    return lines;
}

namespace {
std::optional<int64_t> RoundedLineNumber(const QString& text, int64_t low, int64_t high)
{
    const std::optional<double> value = LocaleNumber::ToDouble(text);
    if (!value)
        return std::nullopt;
    const double rounded = std::nearbyint(*value); // ties to even
    // Written as a negated test so that NaN is refused too. The check must precede the cast, which
    // is undefined for a double out of range. With ToInteger's limits 32767.5 rounds to 32768 and
    // is refused.
    if (!(rounded >= double(low) && rounded <= double(high)))
        return std::nullopt;
    return int64_t(rounded);
}
} // namespace

std::optional<int16_t> TextLineReader::ToInteger(const QString& text)
{
    const auto value = RoundedLineNumber(text, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    if (!value)
        return std::nullopt;
    return int16_t(*value);
}

std::optional<int32_t> TextLineReader::ToLong(const QString& text)
{
    const auto value = RoundedLineNumber(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!value)
        return std::nullopt;
    return int32_t(*value);
}

std::optional<bool> TextLineReader::ToBoolean(const QString& text)
{
    const QString word = text.trimmed();
    if (word.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<double> value = LocaleNumber::ToDouble(word);
    if (!value)
        return std::nullopt;
    // Nothing is rounded here, so a value of 0.4 is true.
    return *value != 0.0;
}

std::optional<double> TextLineReader::ToDate(const QString& text)
{
    if (text.trimmed().isEmpty())
        return NoDate;
    // NaN marks a refusal: no date converts to it.
    const double date = TypeModule::TextToDateOr(text, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(date))
        return std::nullopt;
    return date;
}
