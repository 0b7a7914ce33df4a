/*
 * Reads a grid cell by position, without moving the grid's cursor, as plain text or as a number
 * parsed through LocaleNumber.
 */
#include "common/SpreadLib.h"

#include "common/LocaleNumber.h"
#include "platform/grid/SpreadGrid.h"

SpreadLib_& SpreadLib_::Instance()
{
    static SpreadLib_ instance;
    return instance;
}

std::optional<double> SpreadLib_::GetDouble(const SpreadGrid& grid, int32_t col, int32_t row) const
{
    QString text;
    // A failed read ends here, so it is not parsed as if it were an empty cell.
    if (!grid.GetText(col, row, text))
        return std::nullopt;
    return LocaleNumber::ToDouble(text);
}

QString SpreadLib_::GetString(const SpreadGrid& grid, int32_t col, int32_t row) const
{
    QString text;
    // The result is not checked: a cell that cannot be read gives the empty text, just like an
    // empty cell.
    grid.GetText(col, row, text);
    return text;
}
