#include "platform/printdoc/PrintJobName.h"

#include <QCoreApplication>

namespace {

int Utf8Bytes(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// The code point at `i` and how many UTF-16 units it takes; a surrogate
// without its other half stands for no character and reads as U+FFFD.
char32_t CodePointAt(const QString& text, qsizetype i, qsizetype& units)
{
    const char16_t c = text.at(i).unicode();
    units = 1;
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1).unicode());
    }
    return QChar::isSurrogate(c) ? char32_t(QChar::ReplacementCharacter) : char32_t(c);
}

bool IsControl(char32_t c)
{
    return QChar::category(c) == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The text's longest start that takes at most `bytes` of UTF-8, ending between two characters.
QString CutToBytes(const QString& text, int bytes)
{
    int used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        qsizetype units = 1;
        used += Utf8Bytes(CodePointAt(text, end, units));
        if (used > bytes)
            break;
        end += units;
    }
    return text.left(end);
}

void DropTrailingSpace(QString& text)
{
    while (text.endsWith(u' '))
        text.chop(1);
}

} // namespace

namespace PrintJobName {

QString Clean(const QString& name)
{
    QString text;
    text.reserve(name.size());
    // A space is written only before the next character, so none leads and runs shrink to one.
    bool pendingSpace = false;
    for (qsizetype i = 0; i < name.size();) {
        qsizetype units = 1;
        const char32_t c = CodePointAt(name, i, units);
        i += units;
        if (c == u' ' || IsControl(c)) {
            pendingSpace = !text.isEmpty();
            continue;
        }
        if (pendingSpace)
            text += u' ';
        pendingSpace = false;
        if (QChar::requiresSurrogates(c)) {
            text += QChar(QChar::highSurrogate(c));
            text += QChar(QChar::lowSurrogate(c));
        } else {
            text += QChar(char16_t(c));
        }
    }
    text = CutToBytes(text, MaxBytes);
    DropTrailingSpace(text);
    return text.isEmpty() ? QCoreApplication::applicationName() : text;
}

QString FileName(const QString& name, const QString& suffix)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString stem = Clean(name);
    for (QChar& c : stem)
        if (refused.contains(c))
            c = u'_';
    // "." and ".." are folders, not files.
    if (stem.count(u'.') == stem.size())
        stem.fill(u'_');
    const QString tail = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    stem = CutToBytes(stem, MaxBytes - int(tail.toUtf8().size()));
    DropTrailingSpace(stem);
    return stem + tail;
}

} // namespace PrintJobName
