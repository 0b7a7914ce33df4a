#include "exchange/xml/XmlSheetText.h"

#include "common/LocaleNumber.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"

#include <cmath>

namespace XmlSheetText {

QString Plain(double value)
{
    return LocaleNumber::FormatGeneral(value);
}

QString Signed(double value)
{
    QString text = LocaleNumber::FormatGeneral(value);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

QString TwoDigits(int64_t value)
{
    if (value < 0)
        return QLatin1Char('-') + QString::number(-value).rightJustified(2, QLatin1Char('0'));
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

QString Date(double date)
{
    const auto parts = OleDate::ToParts(std::floor(date));
    if (!parts)
        return {};
    return QStringLiteral("%1-%2-%3")
        .arg(parts->year, 4, 10, QLatin1Char('0'))
        .arg(parts->month, 2, 10, QLatin1Char('0'))
        .arg(parts->day, 2, 10, QLatin1Char('0'));
}

QString Time(double date)
{
    const auto parts = OleDate::ToParts(date);
    if (!parts)
        return {};
    // A time rounded up to the next midnight belongs to the next day's date.
    return QStringLiteral("%1:%2").arg(parts->hour).arg(parts->minute, 2, 10, QLatin1Char('0'));
}

namespace {

char* Digits(char* at, int value, int width)
{
    for (int k = width - 1; k >= 0; --k) {
        at[k] = char('0' + value % 10);
        value /= 10;
    }
    return at + width;
}

} // namespace

int DateChars(double date, char* out)
{
    const auto parts = OleDate::ToParts(std::floor(date));
    if (!parts)
        return 0;
    char* at = Digits(out, parts->year, 4);
    *at++ = '-';
    at = Digits(at, parts->month, 2);
    *at++ = '-';
    at = Digits(at, parts->day, 2);
    return int(at - out);
}

int TimeChars(double date, char* out)
{
    const auto parts = OleDate::ToParts(date);
    if (!parts)
        return 0;
    char* at = out;
    if (parts->hour >= 10)
        *at++ = char('0' + parts->hour / 10);
    *at++ = char('0' + parts->hour % 10);
    *at++ = ':';
    at = Digits(at, parts->minute, 2);
    return int(at - out);
}

QString Decimals(double value, double noValue, int decimals)
{
    return TypeModule::FormatNumberOrBlank(value, noValue, 0, 0, int16_t(decimals)).trimmed();
}

} // namespace XmlSheetText
