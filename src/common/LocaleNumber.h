#pragma once

#include <QString>

#include <optional>

// The program's own number conversion, in the place of the platform locale's:
// which texts are numbers, their values, and the general and fixed-point number
// texts. Plain decimal texts with "." and an optional sign and exponent.
namespace LocaleNumber {

// The value of a text that is a number as a whole: optional sign, digits, at most
// one ".", optional exponent ("e" or "E", optional sign, digits), blanks around
// it allowed. Nothing for any other text or a value beyond the double range; a
// magnitude below the smallest double reads as 0. Never a negative zero.
std::optional<double> ToDouble(const QString& text);
inline bool IsNumeric(const QString& text)
{
    return ToDouble(text).has_value();
}

// The number at the start of a text: optional sign, digits, at most one ".",
// optional exponent ("e", "E", "d" or "D"); blanks, tabs and line feeds inside
// it are skipped and reading stops at the first character that cannot continue
// it (a carriage return or a full-width blank too). White space in front of it is
// passed over. A text without a leading number gives 0; nothing when the number
// lies beyond the double range. Every text that ToDouble accepts reads here as
// the same value.
std::optional<double> LeadingNumber(const QString& text);

// The general number text: at most 15 significant digits, no trailing zeros,
// the exponent form ("1E-05", "1E+15") for very small or large magnitudes.
QString FormatGeneral(double value);

// Fixed-point text with `decimals` decimals and at least one integer digit, no
// grouping, rounded half away from zero on the value's 15-significant-digit form.
QString FormatFixed(double value, int decimals);
// The same text as Latin-1 bytes written to `out`, which holds FixedTextRoom
// bytes, for writers of many cells; its length (0 for a value that is not finite).
inline constexpr qsizetype FixedTextRoom = 404;
qsizetype WriteFixed(double value, int decimals, char* out);

} // namespace LocaleNumber
