/*
 * Converts between "A1" style text and 1-based row and column numbers, for single cells, ranges
 * and comma-separated lists. The range functions are built on the cell functions, so the limits
 * and the handling of "$" are decided in ParseCellRef alone. The one exception is CheckedRanges,
 * which also lets whole rows and columns through and hands back the text itself rather than
 * positions.
 */
#include "xlswriter/detail/CellRef.h"

#include <cctype>

namespace QvXls::detail {

std::optional<CellPos> ParseCellRef(std::string_view ref)
{
    size_t i = 0;
    if (i < ref.size() && ref[i] == '$')
        ++i;
    int64_t col = 0;
    const size_t letters = i;
    // Letters are digits of base 26 running from 1 to 26: "AB" gives 1 * 26 + 2 = 28. Three
    // letters reach at most 18278, so the value cannot overflow and the limit check below refuses
    // what lies past MaxCol.
    while (i < ref.size() && std::isupper(static_cast<unsigned char>(ref[i])) && i - letters < 3) {
        col = col * 26 + (ref[i] - 'A' + 1);
        ++i;
    }
    if (i == letters)
        return std::nullopt;
    if (i < ref.size() && ref[i] == '$')
        ++i;
    int64_t row = 0;
    const size_t digits = i;
    while (i < ref.size() && std::isdigit(static_cast<unsigned char>(ref[i])) && i - digits < 8) {
        row = row * 10 + (ref[i] - '0');
        ++i;
    }
    // Characters left over, such as a fourth letter, a ninth digit or lower case, fail here
    // because i has not reached the end.
    if (i == digits || i != ref.size() || row < 1 || row > MaxRow || col < 1 || col > MaxCol)
        return std::nullopt;
    return CellPos{int32_t(row), int32_t(col)};
}

// There is no zero digit, hence the col - 1: 52 gives rest 25, "Z", then 51 / 26 = 1, "A", so
// "AZ". Zero or less gives an empty text.
std::string ColumnLetters(int32_t col)
{
    std::string letters;
    while (col > 0) {
        const int32_t rest = (col - 1) % 26;
        letters.insert(letters.begin(), char('A' + rest));
        col = (col - 1) / 26;
    }
    return letters;
}

std::string CellRef(int32_t row, int32_t col)
{
    return ColumnLetters(col) + std::to_string(row);
}

// The corners are returned as written, not sorted. A second colon lands in the last part, which
// ParseCellRef refuses.
std::optional<std::pair<CellPos, CellPos>> ParseRangeRef(std::string_view ref)
{
    const size_t colon = ref.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<CellPos> first = ParseCellRef(ref.substr(0, colon));
    const std::optional<CellPos> last = ParseCellRef(ref.substr(colon + 1));
    if (!first || !last)
        return std::nullopt;
    return std::make_pair(*first, *last);
}

std::string RangeRef(CellPos first, CellPos last)
{
    return CellRef(first.row, first.col) + ':' + CellRef(last.row, last.col);
}

std::optional<std::string> CheckedRanges(std::string_view ranges)
{
    if (ranges.empty())
        return std::nullopt;
    size_t start = 0;
    // The <= lets a trailing comma yield one more, empty part, so "A1," is refused.
    while (start <= ranges.size()) {
        size_t end = ranges.find(',', start);
        if (end == std::string_view::npos)
            end = ranges.size();
        std::string_view part = ranges.substr(start, end - start);
        const size_t colon = part.find(':');
        auto valid = [](std::string_view r) {
            // Whole rows ($1:$5) and columns ($A:$B) are references too.
            if (ParseCellRef(r))
                return true;
            std::string_view bare = r.substr(r.starts_with('$') ? 1 : 0);
            // Seven characters are enough for the last row, 1048576.
            if (bare.empty() || bare.size() > 7)
                return false;
            bool digits = true, letters = true;
            for (char c : bare) {
                digits = digits && std::isdigit(static_cast<unsigned char>(c));
                letters = letters && std::isupper(static_cast<unsigned char>(c));
            }
            return digits || letters;
        };
        // A part without a colon must be a full cell, so "$1" alone is refused although "$1:$5"
        // passes.
        if (colon == std::string_view::npos ? !ParseCellRef(part)
                                            : !valid(part.substr(0, colon)) || !valid(part.substr(colon + 1)))
            return std::nullopt;
        if (end == ranges.size())
            break;
        start = end + 1;
    }
    return std::string(ranges);
}

} // namespace QvXls::detail
