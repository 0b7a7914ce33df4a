#pragma once

#include "common/ColDate.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The rows of the plot-date grids, one per survey date of an instrument, and
// the quick selections that tick them. A row set is indexed from 0 for row 1.
namespace PlotDateRows {

// The date as the grids show it: "yyyy/mm/dd" for input interval 0, with
// " hh:mm" for any other; "(日付なし)" for NoDate.
QString SurveyDateText(double date, int32_t inpType);

// The row of `rows` that holds `date` within 1E-8 day, or -1. A NoDate entry is
// found by NoDate, so a no-date row that was left undrawn or marked comes back
// so when the list is shown again.
int32_t RowOfDate(const ColDate& rows, double date);

// Every row ticked but those of the dates in `undrawn`; dates that are no row
// leave no trace.
std::vector<bool> TicksFromUndrawn(const ColDate& rows, const ColDate& undrawn);

// The rows whose dates are in `marked`; dates that are no row are ignored.
std::vector<bool> RowsOfDates(const ColDate& rows, const ColDate& marked);

// Every n-th row counted from each anchor up to the next anchor (the last one
// up to the last row), and back from the first anchor to row 1. Anchors are
// 1-based rows in ascending order; those outside the rows are ignored. None
// when n is below 1 or no anchor is left: the caller keeps its ticks.
std::optional<std::vector<bool>> EveryNthTicks(int32_t rowCount, const std::vector<int32_t>& anchors, int32_t n);

// The rows from the first date at or after `start` to the last at or before
// `end` (within 1E-8 day); none when either is not found. A period between two
// dates gives no row ticked.
std::optional<std::vector<bool>> PeriodTicks(const ColDate& rows, double start, double end);

} // namespace PlotDateRows
