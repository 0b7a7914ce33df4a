#pragma once

#include <QString>

#include <string>

namespace QvXls::detail {

// Text as the format stores it: characters XML cannot hold (control
// characters other than tab and line breaks, lone surrogates, U+FFFE and
// U+FFFF) and a literal "_xHHHH_" become "_xHHHH_" escapes.
std::string EscapeCellText(const QString& text);
// The reverse, for texts read from a template.
QString UnescapeCellText(const std::string& stored);
// A header or footer part as shown: "&" doubled.
QString EscapeHeaderText(const QString& text);

} // namespace QvXls::detail
