#pragma once

#include "common/Values.h"

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <vector>

// The row arrays of a depth survey (inclinometer and pipe strain gauge: depth
// and four readings). With rows, each array holds RowCount + 1 elements, the
// last a spare holding MissingValue; with none, every array is empty.
namespace SurveyRows {

using Column = std::vector<double>;

// Grows the columns to `n` rows (new cells missing), or, when `n` is not more
// than the rows held, trims the trailing rows that are missing in every
// column; rows holding any value are never removed. Returns the new count.
inline int16_t Resize(int16_t& rowCount, std::initializer_list<Column*> columns, int32_t n)
{
    if (n > INT16_MAX) // the count is stored in 16 bits
        n = INT16_MAX;
    if (rowCount < n) {
        for (Column* column : columns) {
            column->resize(static_cast<size_t>(n) + 1, MissingValue);
            for (int32_t r = rowCount; r <= n; ++r)
                (*column)[static_cast<size_t>(r)] = MissingValue;
        }
        rowCount = static_cast<int16_t>(n);
        return rowCount;
    }
    int32_t last = -1;
    for (int32_t r = rowCount - 1; r >= 0 && last < 0; --r) {
        for (const Column* column : columns) {
            if (static_cast<size_t>(r) < column->size() && (*column)[static_cast<size_t>(r)] != MissingValue) {
                last = r;
                break;
            }
        }
    }
    if (last < 0) {
        for (Column* column : columns)
            column->clear();
        rowCount = 0;
        return 0;
    }
    for (Column* column : columns) {
        column->resize(static_cast<size_t>(last) + 2, MissingValue);
        (*column)[static_cast<size_t>(last) + 1] = MissingValue;
    }
    rowCount = static_cast<int16_t>(last + 1);
    return rowCount;
}

} // namespace SurveyRows
