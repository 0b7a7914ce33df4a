#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class SpreadGrid;

// Readers of cell values, used through the one shared instance. The cell is
// given column before row.
class SpreadLib_ {
public:
    static SpreadLib_& Instance();

    // The cell's text as a number; nothing for a text that is no number (an
    // empty cell included) or a cell outside the grid, for the caller to refuse.
    std::optional<double> GetDouble(const SpreadGrid& grid, int32_t col, int32_t row) const;
    // The cell's text; empty for a cell outside the grid.
    QString GetString(const SpreadGrid& grid, int32_t col, int32_t row) const;

private:
    SpreadLib_() = default;
};
