/*
 * Turns cell text into the form stored in XML and back, and doubles "&" for headers and footers.
 * Escaping and unescaping share EscapeAt, so both agree on what counts as an escape.
 */
#include "xlswriter/detail/TextEscape.h"

#include <algorithm>

namespace QvXls::detail {

namespace {

bool IsHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// "_xHHHH_" at position i.
bool EscapeAt(const QString& text, qsizetype i)
{
    if (i + 7 > text.size() || text[i] != u'_' || text[i + 1] != u'x' || text[i + 6] != u'_')
        return false;
    for (int k = 2; k < 6; ++k)
        if (!IsHex(text[i + k]))
            return false;
    return true;
}

QString Hex4(char16_t c)
{
    // toUpper applies to the digits alone, so the "x" stays lower case as EscapeAt expects: 0x1F
    // gives "_x001F_".
    return QStringLiteral("_x") + QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper() +
           QStringLiteral("_");
}

} // namespace

std::string EscapeCellText(const QString& text)
{
    // Most texts hold nothing to escape and no "_" that could look like an escape.
    const bool plain = std::none_of(text.cbegin(), text.cend(), [](QChar q) {
        const char16_t c = q.unicode();
        return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || QChar::isSurrogate(c) || c >= 0xFFFE ||
               c == u'_';
    });
    if (plain)
        return text.toStdString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A surrogate pair is copied whole; a half without its partner falls through and is
        // escaped.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out += text[i];
            out += text[++i];
            continue;
        }
        const bool illegal = (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || QChar::isSurrogate(c) ||
                             c == 0xFFFE || c == 0xFFFF;
        // Escaping the underscore is enough: "_x0041_" becomes "_x005F_x0041_".
        if (illegal)
            out += Hex4(c);
        else if (c == u'_' && EscapeAt(text, i))
            out += QStringLiteral("_x005F_");
        else
            out += text[i];
    }
    return out.toStdString();
}

QString UnescapeCellText(const std::string& stored)
{
    const QString text = QString::fromStdString(stored);
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (EscapeAt(text, i)) {
            out += QChar(char16_t(text.mid(i + 2, 4).toUInt(nullptr, 16)));
            // With the loop's own step this passes the seven characters. The decoded one is not
            // looked at again, so "_x005F_x0041_" gives "_x0041_", not "A".
            i += 6;
        } else {
            out += text[i];
        }
    }
    return out;
}

QString EscapeHeaderText(const QString& text)
{
    QString out = text;
    // A single "&" starts a formatting code in a header.
    out.replace(QLatin1Char('&'), QLatin1String("&&"));
    return out;
}

} // namespace QvXls::detail
