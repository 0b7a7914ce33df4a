#include "files/TextLineReader.h"

#include "files/SafeFile.h"

#include "common/LocaleNumber.h"
#include "platform/Cp932.h"

#include <QFile>

#include <cmath>
#include <limits>

TextLineReader::TextLineReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

std::optional<TextLineReader> TextLineReader::FromFile(const QString& path)
{
    auto bytes = SafeFile::ReadFileWhole(path);
    if (!bytes)
        return std::nullopt;
    return TextLineReader(std::move(*bytes));
}

// CR and LF never occur inside a double-byte character of CP932 (trail bytes
// start at 0x40), so lines can be split on the bytes.
qsizetype TextLineReader::LineEnd() const
{
    qsizetype end = pos_;
    while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n')
        ++end;
    return end;
}

void TextLineReader::SkipLineBreak(qsizetype lineEnd)
{
    pos_ = lineEnd;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r')
        ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n')
        ++pos_;
}

bool TextLineReader::ReadLine(QString& line)
{
    if (AtEnd())
        return false;
    const qsizetype end = LineEnd();
    line = Cp932::Decode(QByteArrayView(bytes_).sliced(pos_, end - pos_));
    SkipLineBreak(end);
    return true;
}

bool TextLineReader::ReadItem(QString& item)
{
    if (AtEnd())
        return false;
    const qsizetype end = LineEnd();
    qsizetype start = pos_;
    while (start < end && (bytes_[start] == ' ' || bytes_[start] == '\t'))
        ++start;
    qsizetype stop = start;
    while (stop < end && bytes_[stop] != ',')
        ++stop;
    qsizetype last = stop;
    while (last > start && (bytes_[last - 1] == ' ' || bytes_[last - 1] == '\t'))
        --last;
    item = Cp932::Decode(QByteArrayView(bytes_).sliced(start, last - start));
    if (stop < end)
        pos_ = stop + 1;
    else
        SkipLineBreak(end);
    return true;
}

bool TextLineReader::SkipToLine(const QString& text)
{
    QString line;
    while (ReadLine(line)) {
        if (line == text)
            return true;
    }
    return false;
}

int64_t TextLineReader::LinesLeft() const
{
    int64_t lines = 0;
    for (qsizetype i = pos_; i < bytes_.size(); ++i) {
        if (bytes_[i] == '\n' || (bytes_[i] == '\r' && (i + 1 >= bytes_.size() || bytes_[i + 1] != '\n')))
            ++lines;
    }
    if (!AtEnd() && bytes_.back() != '\n' && bytes_.back() != '\r')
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
    return *value != 0.0;
}
