/*
 * Splits the text into lines and joins them two by two into a group code and a value. Values are
 * views into the caller's text, which must outlive the reader; nothing is copied until Text()
 * decodes code page 932. The number parsers never fail: unreadable input becomes 0.
 */
#include "cadcontrol/formats/DxfPairReader.h"

#include "platform/Cp932.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace Brindle {

bool DxfPairReader::ReadLine(std::string_view& line)
{
    // An LF at the very end opens no further line, while an empty line in between counts as a line
    // with an empty value.
    if (pos_ >= text_.size())
        return false;
    size_t eol = text_.find('\n', pos_);
    const size_t next = eol == std::string_view::npos ? text_.size() : eol + 1;
    if (eol == std::string_view::npos)
        eol = text_.size();
    size_t len = eol - pos_;
    if (len > 0 && text_[pos_ + len - 1] == '\r')
        --len;
    line = text_.substr(pos_, len);
    pos_ = next;
    return true;
}

bool DxfPairReader::Next()
{
    if (end_)
        return false;
    std::string_view codeLine;
    std::string_view valueLine;
    // A code line without a value line is dropped, and moving to the end makes the stop final.
    if (!ReadLine(codeLine) || !ReadLine(valueLine)) {
        end_ = true;
        pos_ = text_.size();
        return false;
    }
    code_ = ParseInt(codeLine);
    value_ = valueLine;
    return true;
}

QString DxfPairReader::Text() const
{
    return Cp932::Decode(QByteArrayView(value_.data(), qsizetype(value_.size())));
}

int DxfPairReader::ParseInt(std::string_view s)
{
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = value * 10 + (s[i] - '0');
        // Checked after each digit, so the long long cannot overflow: "-99999999999" stops at
        // INT_MAX and gives -2147483647.
        if (value > INT_MAX) {
            value = INT_MAX;
            break;
        }
    }
    return int(negative ? -value : value);
}

double DxfPairReader::ParseReal(std::string_view s)
{
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    // std::from_chars accepts a minus but no plus, so "+2.5" would otherwise read as 0.
    if (i < s.size() && s[i] == '+')
        ++i;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(s.data() + i, s.data() + s.size(), value);
    (void)ptr;
    if (ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

std::string_view DxfPairReader::Trim(std::string_view s)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace Brindle
