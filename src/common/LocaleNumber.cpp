#include "common/LocaleNumber.h"

#include <charconv>
#include <clocale>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <locale.h>
#include <string>

namespace {

bool LocaleIsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool LocaleIsSign(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

// Reads a number already checked to be plain ASCII "[sign]digits[.digits][e[sign]digits]".
// The C locale is used explicitly: the process locale may write "," as its decimal
// mark. Magnitudes below the smallest double read as 0; beyond the largest, nothing.
std::optional<double> LocaleParseAscii(const std::string& ascii)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const char* begin = ascii.c_str();
    char* end = nullptr;
    const double v = cLocale ? strtod_l(begin, &end, cLocale) : std::strtod(begin, &end);
    if (end != begin + ascii.size() || !std::isfinite(v))
        return std::nullopt;
    return v == 0.0 ? 0.0 : v; // no negative zero
}

} // namespace

namespace LocaleNumber {

std::optional<double> ToDouble(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype n = t.size();
    qsizetype i = 0;
    std::string ascii;
    if (i < n && LocaleIsSign(t[i]))
        ascii += char(t[i++].unicode());
    qsizetype digits = 0;
    auto takeDigits = [&] {
        qsizetype count = 0;
        while (i < n && LocaleIsDigit(t[i])) {
            ascii += char(t[i++].unicode());
            ++count;
        }
        return count;
    };
    digits += takeDigits();
    if (i < n && t[i] == QLatin1Char('.')) {
        ascii += '.';
        ++i;
        digits += takeDigits();
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ascii += 'e';
        ++i;
        if (i < n && LocaleIsSign(t[i]))
            ascii += char(t[i++].unicode());
        if (takeDigits() == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    return LocaleParseAscii(ascii);
}

std::optional<double> LeadingNumber(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Inside the number only blanks, tabs and line feeds are passed over; a
    // carriage return, a form feed or a full-width blank ends it ("12\r3" is 12).
    auto skipBlanks = [&](qsizetype& at) {
        while (at < n && (text[at] == u' ' || text[at] == u'\t' || text[at] == u'\n'))
            ++at;
    };

    std::string ascii;
    // White space of any kind may stand in front of it, as around a text ToDouble reads.
    while (i < n && text[i].isSpace())
        ++i;
    if (i < n && LocaleIsSign(text[i]))
        ascii += char(text[i++].unicode());
    bool point = false;
    bool anyDigit = false;
    for (;; ++i) {
        skipBlanks(i);
        if (i >= n)
            break;
        if (LocaleIsDigit(text[i])) {
            ascii += char(text[i].unicode());
            anyDigit = true;
        } else if (text[i] == QLatin1Char('.') && !point) {
            ascii += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0.0;

    // An exponent counts only when digits follow its letter.
    if (i < n && QStringLiteral("eEdD").contains(text[i])) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        skipBlanks(j);
        if (j < n && LocaleIsSign(text[j]))
            exponent += char(text[j++].unicode());
        bool expDigit = false;
        for (;; ++j) {
            skipBlanks(j);
            if (j >= n || !LocaleIsDigit(text[j]))
                break;
            exponent += char(text[j].unicode());
            expDigit = true;
        }
        if (expDigit)
            ascii += exponent;
    }
    return LocaleParseAscii(ascii);
}

QString FormatGeneral(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        return QStringLiteral("0");
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    QString s = QString::fromLatin1(buf, res.ptr - buf);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    if (e < 0)
        return s;
    // "1e-05" -> "1E-05": upper-case letter, signed exponent of at least two digits.
    const QString mantissa = s.left(e);
    const QChar sign = s[e + 1];
    QString exponent = s.mid(e + 2);
    while (exponent.size() > 2 && exponent.startsWith(QLatin1Char('0')))
        exponent.remove(0, 1);
    return mantissa + QLatin1Char('E') + sign + exponent.rightJustified(2, QLatin1Char('0'));
}

QString FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return {};
    char text[FixedTextRoom];
    return QString::fromLatin1(text, WriteFixed(value, decimals, text));
}

qsizetype WriteFixed(double value, int decimals, char* out)
{
    if (!std::isfinite(value))
        return 0;
    // Beyond 30 decimals a double has nothing left to show; the cap also keeps a
    // stored decimal count from sizing a giant text.
    decimals = std::clamp(decimals, 0, 30);

    // A value within rounding of a whole number n < 10^15 of its last decimal
    // (as typed and stored readings nearly always are) has n as its 15-digit
    // form, since n has at most 15 digits: n is written directly.
    static constexpr double Scale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Below 10^8 units of the last decimal, the product's error and that of the
    // 15-digit form are both under 10^-7 of a unit: a value farther than 10^-6
    // from a half rounds as its 15-digit form does, and is written directly too.
    if (decimals < int(std::size(Scale))) {
        const double scaled = std::fabs(value) * Scale[decimals];
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        const bool exact = scaled < 1e15 && fraction == 0;
        if (exact || (scaled < 1e8 && std::fabs(fraction - 0.5) > 1e-6)) {
            auto n = static_cast<unsigned long long>(whole) + (fraction > 0.5 ? 1 : 0);
            const bool negative = value < 0 && n > 0;
            char text[24];
            char* end = text + sizeof text;
            char* p = end;
            for (int written = 0; n > 0 || written <= decimals; ++written) {
                if (written == decimals && decimals > 0)
                    *--p = '.';
                *--p = char('0' + n % 10);
                n /= 10;
            }
            if (negative)
                *--p = '-';
            std::memcpy(out, p, size_t(end - p));
            return static_cast<qsizetype>(end - p);
        }
    }

    // The 15 significant digits of the magnitude ("d.dddddddddddddde+XX") and its
    // decimal exponent.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    *res.ptr = '\0';
    char digits[15];
    digits[0] = buf[0];
    std::memcpy(digits + 1, buf + 2, 14);
    // "e+XX" or "e-XXX" after the 15 digits.
    int exponent = 0;
    for (const char* e = buf + 18; *e >= '0' && *e <= '9'; ++e)
        exponent = exponent * 10 + (*e - '0');
    if (buf[17] == '-')
        exponent = -exponent;

    // Keep the digits down to the last decimal, then round half away from zero.
    // A finite double's exponent is at most 308, so at most 339 digits are kept,
    // one more after a carry; the texts are built on the stack.
    const long long keep = static_cast<long long>(exponent) + 1 + decimals;
    char keptRoom[1 + 340];
    char* kept = keptRoom + 1;
    size_t keptLen = 0;
    bool roundUp = false;
    if (keep <= 0) {
        roundUp = keep == 0 && digits[0] >= '5';
    } else if (keep >= 15) {
        std::memcpy(kept, digits, 15);
        std::memset(kept + 15, '0', static_cast<size_t>(keep - 15));
        keptLen = static_cast<size_t>(keep);
    } else {
        std::memcpy(kept, digits, static_cast<size_t>(keep));
        keptLen = static_cast<size_t>(keep);
        roundUp = digits[static_cast<size_t>(keep)] >= '5';
    }
    if (keptLen == 0) {
        kept[0] = '0';
        keptLen = 1;
    }
    if (roundUp) {
        size_t i = keptLen;
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0) {
            *--kept = '1';
            ++keptLen;
        } else {
            ++kept[i - 1];
        }
    }

    // kept is the value times 10^decimals as a whole number, given at least one
    // integer digit.
    const auto dec = static_cast<size_t>(decimals);
    char whole[400];
    const size_t pad = keptLen < dec + 1 ? dec + 1 - keptLen : 0;
    std::memset(whole, '0', pad);
    std::memcpy(whole + pad, kept, keptLen);
    const size_t wholeLen = pad + keptLen;
    const size_t intLen = wholeLen - dec;
    size_t firstNonZero = 0;
    while (firstNonZero + 1 < intLen && whole[firstNonZero] == '0')
        ++firstNonZero;

    // A value that rounds to zero is written without a minus.
    bool isZero = true;
    for (size_t i = 0; i < wholeLen && isZero; ++i)
        isZero = whole[i] == '0';
    char* text = out;
    size_t n = 0;
    if (value < 0 && !isZero)
        text[n++] = '-';
    std::memcpy(text + n, whole + firstNonZero, intLen - firstNonZero);
    n += intLen - firstNonZero;
    if (dec > 0) {
        text[n++] = '.';
        std::memcpy(text + n, whole + intLen, dec);
        n += dec;
    }
    return static_cast<qsizetype>(n);
}

} // namespace LocaleNumber
