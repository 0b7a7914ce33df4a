#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Builds a line-oriented text file of the site in memory (CP932, every line
// ended by CR LF) and writes it whole or not at all.
class TextLineWriter {
public:
    // The text with its carriage returns and line feeds removed; a character
    // that CP932 cannot hold becomes "?".
    void WriteLine(const QString& text);
    // A printed integer: a blank in the place of the sign of a number that is not
    // negative, the digits, one blank after them (" 15 ", "-3 ").
    void WriteInteger(int64_t value);
    void WriteBoolean(bool value);
    // "yyyy/mm/dd", an empty line for NoDate.
    void WriteDate(double date);

    static QString PrintedInteger(int64_t value);

    // Whether WriteLine writes the text as it is, so that reading the line
    // gives it back: no line break to drop and no character that CP932 lacks
    // or holds only as a look-alike.
    static bool WritesUnchanged(const QString& text);

    const QByteArray& Bytes() const { return bytes_; }

    // Replaces `path` with the lines written so far through a temporary file in
    // the same folder; the old file stays as it was when that fails.
    bool SaveTo(const QString& path) const;

private:
    QByteArray bytes_;
};
