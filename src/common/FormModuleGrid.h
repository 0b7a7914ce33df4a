#pragma once

#include <QString>

#include <cstdint>

class SpreadGrid;

// The form helper that works on a data-entry grid.
namespace FormModule {

// Copies the grid rows of readings firstIndex to lastIndex (reading i in grid row
// i + 1) over every column, leaves the last of them active and shown, and tells
// the user the date range copied ("yyyy/mm/dd hh:nn" with time, else "yyyy/mm/dd").
// Does nothing when either index is -1.
void CopyReadingRangeToClipboard(SpreadGrid& grid, double firstDate, double lastDate, int32_t firstIndex,
                                 int32_t lastIndex, bool withTime);

} // namespace FormModule
