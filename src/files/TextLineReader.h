#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// Reads a line-oriented text file held whole in memory, in CP932. A site file
// ends its lines with CR LF only, so a bare CR or LF inside a value stays in the
// value; text files from other programs may end lines with any of CR LF, CR and
// LF. A value is read either as the whole line or as an item: leading blanks
// skipped, ending at the first comma or the end of the line. Every read takes
// the whole line and answers false at the end of the file.
class TextLineReader {
public:
    enum class LineBreaks { CrLf, Any };

    explicit TextLineReader(QByteArray bytes, LineBreaks breaks = LineBreaks::CrLf);

    // The file's bytes; nothing when it cannot be opened or read.
    static std::optional<TextLineReader> FromFile(const QString& path, LineBreaks breaks = LineBreaks::CrLf);

    bool AtEnd() const { return pos_ >= bytes_.size(); }

    // The rest of the current line; moves to the next line.
    bool ReadLine(QString& line);
    // The line's first item, trailing blanks dropped; what follows a comma is
    // passed over with the rest of the line.
    bool ReadItem(QString& item);
    // Whole lines until one equals `text`; false (at the end) when none does.
    bool SkipToLine(const QString& text);
    // Moves past the current line without reading it; false at the end.
    bool SkipLine();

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
    // NoDate for a blank text, else any text the program's date conversion
    // takes, in every year it can hold; nothing for any other text.
    static std::optional<double> ToDate(const QString& text);

private:
    // Where the text of the line starting at `start` ends and where the next
    // line starts.
    struct LineBounds {
        qsizetype end;
        qsizetype next;
    };
    LineBounds LineFrom(qsizetype start) const;

    QByteArray bytes_;
    LineBreaks breaks_;
    qsizetype pos_ = 0;
};
