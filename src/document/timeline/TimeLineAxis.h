#pragma once

#include <QStringList>

#include <cstdint>
#include <vector>

// The time axis of the site time line: consecutive years, months or days, and
// which of them hold readings. Pure calendar arithmetic on day numbers.
namespace TimeLineAxis {

enum TimeLineUnit : int32_t { TimeLineYear = 0, TimeLineMonth = 1, TimeLineDay = 2 };

// The most cells an axis of the unit holds (100 years, 1200 months, 11000 days); 0 for no unit.
int32_t CellLimit(int32_t unit);

// The start of every cell: `count` (raised to 1, lowered to the unit's limit)
// consecutive periods from the one holding `start`. A start outside the
// calendar builds from today. Empty for no unit.
std::vector<double> Build(int32_t unit, double start, int32_t count);

// The year, the month (1 to 12) or the day of the month of every cell date.
// False, with `labels` unchanged, for no unit.
bool Labels(int32_t unit, const std::vector<double>& cells, QStringList& labels);

// Whether two dates lie in the same calendar year, month or day; the time of
// day plays no part. False for no unit.
bool IsSameYear(double a, double b);
bool IsSameMonth(double a, double b);
bool IsSameDay(double a, double b);
bool IsSamePeriod(int32_t unit, double a, double b);

// Flags the cells holding at least one of the reading dates (in stored order);
// `flags` becomes one entry per cell. A date whose period has no cell marks nothing.
void MarkDataPeriods(int32_t unit, const std::vector<double>& cells, const std::vector<double>& dates,
                     std::vector<bool>& flags);

} // namespace TimeLineAxis
