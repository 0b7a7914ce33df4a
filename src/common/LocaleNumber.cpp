#include "common/LocaleNumber.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

std::optional<double> ParseFinite(const std::string& ascii)
{
    char* end = nullptr;
    const double v = std::strtod(ascii.c_str(), &end);
    if (end != ascii.c_str() + ascii.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

namespace LocaleNumber {

std::optional<double> ToDouble(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype n = t.size();
    qsizetype i = 0;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < n && IsDigit(t[i])) {
        ++i;
        ++digits;
    }
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && IsDigit(t[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        qsizetype expDigits = 0;
        while (i < n && IsDigit(t[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    return ParseFinite(t.toStdString());
}

std::optional<double> LeadingNumber(const QString& text)
{
    auto skippable = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
    };
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skip = [&] {
        while (i < n && skippable(text[i]))
            ++i;
    };

    std::string number;
    skip();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        number += static_cast<char>(text[i].unicode());
        ++i;
    }
    bool point = false;
    bool anyDigit = false;
    for (;; ++i) {
        skip();
        if (i >= n)
            break;
        if (IsDigit(text[i])) {
            number += static_cast<char>(text[i].unicode());
            anyDigit = true;
        } else if (text[i] == QLatin1Char('.') && !point) {
            number += '.';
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
        while (j < n && skippable(text[j]))
            ++j;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            exponent += static_cast<char>(text[j++].unicode());
        bool expDigit = false;
        for (;; ++j) {
            while (j < n && skippable(text[j]))
                ++j;
            if (j >= n || !IsDigit(text[j]))
                break;
            exponent += static_cast<char>(text[j].unicode());
            expDigit = true;
        }
        if (expDigit)
            number += exponent;
    }
    if (number == "." || number == "-." || number == "+.")
        return 0.0;
    return ParseFinite(number);
}

QString FormatGeneral(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        return QStringLiteral("0");
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    QString s = QString::fromLatin1(buf);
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
    decimals = std::max(decimals, 0);

    // The 15 significant digits of the magnitude and its decimal exponent.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 14);
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);

    // Keep the digits down to the last decimal, then round half away from zero.
    const int keep = exponent + 1 + decimals;
    std::string kept;
    bool roundUp = false;
    if (keep <= 0) {
        roundUp = keep == 0 && digits[0] >= '5';
    } else if (keep >= 15) {
        kept = digits + std::string(static_cast<size_t>(keep - 15), '0');
    } else {
        kept = digits.substr(0, static_cast<size_t>(keep));
        roundUp = digits[static_cast<size_t>(keep)] >= '5';
    }
    if (kept.empty())
        kept = "0";
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0 && kept[static_cast<size_t>(i)] == '9'; --i)
            kept[static_cast<size_t>(i)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[static_cast<size_t>(i)];
    }

    // kept is the value times 10^decimals as a whole number.
    if (kept.size() < static_cast<size_t>(decimals) + 1)
        kept.insert(0, static_cast<size_t>(decimals) + 1 - kept.size(), '0');
    const size_t intLen = kept.size() - static_cast<size_t>(decimals);
    size_t firstNonZero = 0;
    while (firstNonZero + 1 < intLen && kept[firstNonZero] == '0')
        ++firstNonZero;
    std::string text = kept.substr(firstNonZero, intLen - firstNonZero);
    if (decimals > 0)
        text += "." + kept.substr(intLen);

    // A value that rounds to zero is written without a minus.
    const bool isZero = kept.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !isZero)
        text.insert(text.begin(), '-');
    return QString::fromLatin1(text.c_str());
}

} // namespace LocaleNumber
