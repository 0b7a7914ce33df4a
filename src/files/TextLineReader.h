#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// Reads a line-oriented text file of the site (CP932, lines ended by CR LF; a
// bare LF or CR ends a line too) held whole in memory. A value is read either as
// the whole line or as an item: leading blanks skipped, ending at the first comma
// or the end of the line. Every read answers false at the end of the file.
class TextLineReader {
public:
    explicit TextLineReader(QByteArray bytes);

    // The file's bytes; nothing when it cannot be opened or read.
    static std::optional<TextLineReader> FromFile(const QString& path);

    bool AtEnd() const { return pos_ >= bytes_.size(); }

    // The rest of the current line; moves to the next line.
    bool ReadLine(QString& line);
    // The next item of the current line, trailing blanks dropped. After a comma the
    // position stays on the line, so the next read starts behind it.
    bool ReadItem(QString& item);
    // Whole lines until one equals `text`; false (at the end) when none does.
    bool SkipToLine(const QString& text);

    // Lines from the position to the end; a count read from the file that is
    // larger cannot be right.
    int64_t LinesLeft() const;

    // Conversions of the values the readers take from lines and items. Numbers
    // may have blanks around them; halves round to even; nothing for a text that
    // is no number or lies outside the type.
    static std::optional<int16_t> ToInteger(const QString& text);
    static std::optional<int32_t> ToLong(const QString& text);
    // "True" or "False" in any letter case, or a number (true unless 0).
    static std::optional<bool> ToBoolean(const QString& text);

private:
    qsizetype LineEnd() const;
    void SkipLineBreak(qsizetype lineEnd);

    QByteArray bytes_;
    qsizetype pos_ = 0;
};
