#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace QvXls::detail {

// The numbers of the report modules: blanks, an optional "-" (blanks may
// follow it), digits, and an optional "." with digits. Everything else stays
// text: "=1+1", "+81", "1E5", "2020/01/01", "007-1".
std::optional<double> ReportNumber(const QString& text);
// A value of a number type (not a text, a Boolean or empty).
bool IsNumberValue(const QVariant& value);
// "0." and as many "0" as the text shows after its first point; empty without a point.
QString DecimalsFormat(const QString& text);

} // namespace QvXls::detail
