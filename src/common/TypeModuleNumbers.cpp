#include "common/TypeModule.h"

#include "common/LocaleNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Filled on first use, so a message asked for before start-up has run still reads right.
const std::array<QString, 4>& CheckMessageTable()
{
    static const std::array<QString, 4> table = {
        QString(),
        QStringLiteral("値が有効ではありません。"),
        QStringLiteral("値が有効範囲にありません。"),
        QStringLiteral("値の精度が有効ではありません。"),
    };
    return table;
}

// The text without the blanks at its ends; other white space stays.
QString WithoutEndBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.mid(first, end - first);
}

// The form in which the checks and the integer conversions read a text: line
// breaks removed, trimmed, a leading minus joined to the digits ("-  12" -> "-12").
// Only blanks are taken from between the minus and the digits, so that no text
// passes the checks that TextToDoubleOr would read differently ("-\f5").
QString CleanNumericInput(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    t = t.trimmed();
    if (t.startsWith(QLatin1Char('-')))
        t = QLatin1Char('-') + WithoutEndBlanks(t.mid(1));
    return t;
}

// The checks of CheckNumericText on `t`, rewriting it as NormalizeNumericText
// does; with `cutDecimals` surplus decimals are cut off (result 4) instead of
// failing the check.
int16_t CheckNumericCore(QString& t, double minimum, double maximum, int16_t intDigits, int16_t decimalDigits,
                         bool cutDecimals)
{
    t = CleanNumericInput(t);
    if (t.isEmpty())
        return CheckValid;
    const std::optional<double> x = LocaleNumber::ToDouble(t);
    if (!x)
        return CheckNotValid;
    if (*x < minimum || *x > maximum)
        return CheckOutOfRange;

    // A text without a point undergoes no digit test.
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (point < 0)
        return CheckValid;
    // The decimals end where an exponent starts; only they lose trailing zeros
    // and surplus digits, so that the value keeps its magnitude.
    qsizetype end = t.indexOf(QLatin1Char('e'), point, Qt::CaseInsensitive);
    if (end < 0)
        end = t.size();
    qsizetype last = end;
    while (last > point + 1 && t[last - 1] == QLatin1Char('0'))
        --last;
    t.remove(last, end - last);
    end = last;

    int16_t result = CheckValid;
    const qsizetype allowed = std::max<qsizetype>(decimalDigits, 0);
    if (end - point - 1 > allowed) {
        if (!cutDecimals)
            return CheckBadPrecision;
        t.remove(point + 1 + allowed, end - point - 1 - allowed);
        end = point + 1 + allowed;
        result = CheckCut;
    }
    // The integer digits, without the sign.
    qsizetype digits = 0;
    for (qsizetype i = 0; i < point; ++i)
        digits += t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9') ? 1 : 0;
    // ".000" and ".001" cut to no decimals would leave a bare point, which is no number.
    if (digits == 0 && end == point + 1)
        t.insert(point, QLatin1Char('0'));
    if (digits > intDigits)
        return CheckBadPrecision;
    return result;
}

// The nearest whole number, a half to the even neighbour.
double WholeHalfToEven(double x)
{
    if (std::fabs(x - std::trunc(x)) == 0.5)
        return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

// The whole number of a text as the checks read it; nothing when it is not a
// number or lies outside [low, high].
std::optional<double> WholeNumberIn(const QString& text, double low, double high)
{
    const std::optional<double> x = LocaleNumber::ToDouble(CleanNumericInput(text));
    if (!x)
        return std::nullopt;
    const double r = WholeHalfToEven(*x);
    if (r < low || r > high)
        return std::nullopt;
    return r;
}

// Puts the sign and blanks in front of the digits `t` (no sign) so that its
// integer part fills `intWidth` columns. `i` is the 1-based position after the
// integer digits. With `minusAnywhere` the minus stands at the first column from
// `minusColumn` on; otherwise only at exactly `minusColumn`, else in front of all.
QString AlignNumberInColumn(const QString& t, qsizetype i, bool negative, int16_t minusColumn, int16_t intWidth,
                      bool minusAnywhere)
{
    // Built from the digits outwards, then turned round.
    QString front;
    front.reserve(std::max<qsizetype>(0, intWidth - i + 1) + 1);
    bool minusWritten = false;
    for (; i <= intWidth; ++i) {
        const bool minusHere = minusAnywhere ? i - 1 >= minusColumn : i - 1 == minusColumn;
        const bool writeMinus = negative && !minusWritten && minusHere;
        front += writeMinus ? QLatin1Char('-') : QLatin1Char(' ');
        minusWritten = minusWritten || writeMinus;
    }
    if (negative && !minusWritten)
        front += QLatin1Char('-');
    std::reverse(front.begin(), front.end());
    return front + t;
}

// A whole number's digits aligned as AlignNumberInColumn places them.
QString FormatWholeInColumn(int32_t value, int16_t minusColumn, int16_t intWidth, bool minusAnywhere)
{
    QString t = QString::number(value);
    const bool negative = value < 0;
    if (negative)
        t.remove(0, 1);
    return AlignNumberInColumn(t, t.size() + 1, negative, minusColumn, intWidth, minusAnywhere);
}

} // namespace

namespace TypeModule {

void InitCheckMessages()
{
    CheckMessageTable();
}

QString GetInputRangeMessage(int16_t code, const QString& rangeText)
{
    const auto& table = CheckMessageTable();
    const QString first = code >= 0 && code < int16_t(table.size()) ? table[size_t(code)] : QString();
    return first + QLatin1Char('\r') + QStringLiteral("入力範囲(") + rangeText + QLatin1Char(')');
}

int16_t CheckNumericText(const QString& text, double minimum, double maximum, int16_t intDigits, int16_t decimalDigits)
{
    QString t = text;
    return CheckNumericCore(t, minimum, maximum, intDigits, decimalDigits, false);
}

int16_t NormalizeNumericText(QString& text, double minimum, double maximum, int16_t intDigits, int16_t decimalDigits)
{
    const int16_t result = CheckNumericCore(text, minimum, maximum, intDigits, decimalDigits, true);
    if (result != CheckValid && result != CheckCut)
        text.clear();
    return result;
}

QString TrimTextOr(const QString& text, const QString& defaultText)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? defaultText : t;
}

double TextToDoubleOr(const QString& text, double defaultValue)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return defaultValue;
    return LocaleNumber::LeadingNumber(t).value_or(defaultValue);
}

int32_t TextToLongOr(const QString& text, int32_t defaultValue)
{
    if (text.trimmed().isEmpty())
        return defaultValue;
    const auto r = WholeNumberIn(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return r ? static_cast<int32_t>(*r) : defaultValue;
}

int16_t TextToIntOr(const QString& text, int16_t defaultValue)
{
    if (text.trimmed().isEmpty())
        return defaultValue;
    const auto r = WholeNumberIn(text, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    return r ? static_cast<int16_t>(*r) : defaultValue;
}

QString FormatNumberOrBlank(double value, double noValue, int16_t minusColumn, int16_t intWidth, int16_t decimals)
{
    if (value == noValue || !std::isfinite(value))
        return {};
    // With no integer width there is nothing to pad: the minus stays in front.
    if (intWidth <= 0)
        return LocaleNumber::FormatFixed(value, decimals);
    QString t = LocaleNumber::FormatFixed(value, decimals);
    // The writer puts no minus in front of a value that rounds to zero, so the sign
    // of the text is the sign of the number it reads as.
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative)
        t.remove(0, 1);
    const qsizetype point = decimals > 0 ? t.indexOf(QLatin1Char('.')) : -1;
    const qsizetype i = point >= 0 ? point + 1 : t.size() + 1;
    return AlignNumberInColumn(t, i, negative, minusColumn, intWidth, true);
}

QString FormatLongOrBlank(int32_t value, int32_t noValue, int16_t minusColumn, int16_t intWidth)
{
    return value == noValue ? QString() : FormatWholeInColumn(value, minusColumn, intWidth, true);
}

QString FormatIntOrBlank(int16_t value, int16_t noValue, int16_t minusColumn, int16_t intWidth)
{
    return value == noValue ? QString() : FormatWholeInColumn(value, minusColumn, intWidth, false);
}

} // namespace TypeModule
