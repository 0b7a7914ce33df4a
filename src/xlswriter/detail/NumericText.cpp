#include "xlswriter/detail/NumericText.h"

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
    if (i == digits)
        return std::nullopt;
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i] >= u'0' && text[i] <= u'9')
            ++i;
    }
    if (i != n)
        return std::nullopt;
    bool ok = false;
    QString number = text.mid(digits);
    if (number.endsWith(u'.'))
        number.chop(1);
    const double value = number.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return negative ? -value : value;
}

QString DecimalsFormat(const QString& text)
{
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return {};
    return QStringLiteral("0.") + QString(text.size() - point - 1, u'0');
}

} // namespace QvXls::detail
