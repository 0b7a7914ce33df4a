/*
 * Recognises the plain decimal numbers of report texts and works out the format that shows as many
 * decimals as the text does. ReportNumber first checks the whole text by hand and only then
 * converts it, so forms that a conversion routine might accept, such as exponents, never reach it.
 */
#include "xlswriter/detail/NumericText.h"

#include <charconv>

namespace QvXls::detail {

std::optional<double> ReportNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && text[i] == u'-') {
        negative = true;
        ++i;
        while (i < n && text[i] == u' ')
            ++i;
    }
    const qsizetype digits = i;
    while (i < n && text[i] >= u'0' && text[i] <= u'9')
        ++i;
    // A digit must come before any point: "5." is a number, ".5" is not.
    if (i == digits)
        return std::nullopt;
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i] >= u'0' && text[i] <= u'9')
            ++i;
    }
    if (i != n)
        return std::nullopt;
    // The digits and point as plain characters, read without a locale.
    char buffer[64];
    size_t length = 0;
    for (qsizetype k = digits; k < n && length < sizeof buffer; ++k)
        buffer[length++] = char(text[k].unicode());
    // A full buffer may have cut the text, so 64 characters or more are converted from the text
    // itself.
    if (length == sizeof buffer)
        return QString(text.mid(digits)).toDouble() * (negative ? -1 : 1);
    if (length > 0 && buffer[length - 1] == '.')
        --length;
    double value = 0;
    const auto parsed = std::from_chars(buffer, buffer + length, value);
    if (parsed.ec != std::errc() || parsed.ptr != buffer + length)
        return std::nullopt;
    // "- 12.50" arrives here as 12.5 with negative set and returns -12.5.
    return negative ? -value : value;
}

bool IsNumberValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// "12.50" has two characters after the point and gives "0.00".
QString DecimalsFormat(const QString& text)
{
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return {};
    return QStringLiteral("0.") + QString(text.size() - point - 1, u'0');
}

} // namespace QvXls::detail
