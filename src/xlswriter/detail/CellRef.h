#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace QvXls::detail {

// The format's limits.
inline constexpr int32_t MaxRow = 1048576;
inline constexpr int32_t MaxCol = 16384;

struct CellPos {
    int32_t row = 0;
    int32_t col = 0;
    bool operator==(const CellPos&) const = default;
};

// "A1" style references; nothing for text that is no reference inside the limits.
std::optional<CellPos> ParseCellRef(std::string_view ref);
// The column letters of 1..MaxCol.
std::string ColumnLetters(int32_t col);
std::string CellRef(int32_t row, int32_t col);
// "A1:C2", a range's top-left and bottom-right cells; nothing for text that is
// no such pair of references.
std::optional<std::pair<CellPos, CellPos>> ParseRangeRef(std::string_view ref);
std::string RangeRef(CellPos first, CellPos last);
// A print area's ranges ("$A$1:$H$30,$J$1:$K$2") when every part is an
// absolute or relative cell or range reference; nothing otherwise.
std::optional<std::string> CheckedRanges(std::string_view ranges);

} // namespace QvXls::detail
