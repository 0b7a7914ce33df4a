/*
 * Lays out a row of period start dates, labels them and flags those that hold readings. Calendar
 * fields come from DayParts, which gives nothing for a date it cannot place, and callers check for
 * that. Build comes first: Labels and MarkDataPeriods take its cells, and the latter needs them
 * consecutive and built for the same unit, because it computes a cell's index instead of searching
 * for it.
 */
#include "document/timeline/TimeLineAxis.h"

#include "common/OleDate.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace TimeLineAxis {

namespace {

// The calendar day of a date, its time of day dropped (not rounded).
std::optional<DateTimeParts> DayParts(double date)
{
    if (!std::isfinite(date))
        return std::nullopt;
    return OleDate::ToParts(std::floor(date));
}

// A number per period of the unit, consecutive periods numbered consecutively.
std::optional<int64_t> PeriodKey(int32_t unit, double date)
{
    const std::optional<DateTimeParts> parts = DayParts(date);
    if (!parts)
        return std::nullopt;
    if (unit == TimeLineYear)
        return parts->year;
    // Counting months from year 0 leaves no gap at the turn of a year: December 2023 gives 24287,
    // January 2024 gives 24288.
    if (unit == TimeLineMonth)
        return int64_t(parts->year) * 12 + parts->month - 1;
    return int64_t(std::floor(date));
}

} // namespace

int32_t CellLimit(int32_t unit)
{
    switch (unit) {
    case TimeLineYear: return 100;
    case TimeLineMonth: return 1200;
    case TimeLineDay: return 11000;
    default: return 0;
    }
}

std::vector<double> Build(int32_t unit, double start, int32_t count)
{
    const int32_t limit = CellLimit(unit);
    if (limit == 0)
        return {};
    // Unknown units must have returned by now, since clamp requires a lower bound not above the
    // upper one.
    count = std::clamp(count, 1, limit);
    std::optional<DateTimeParts> first = DayParts(start);
    if (!first)
        first = DayParts(OleDate::Today());

    std::vector<double> cells;
    cells.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        int64_t day = 0;
        if (unit == TimeLineYear) {
            day = OleDate::DayNumber(first->year + i, 1, 1);
        } else if (unit == TimeLineMonth) {
            // Months counted from January of the first year: a November start with i = 3 gives 13,
            // hence the next year and month 13 % 12 + 1 = 2.
            const int32_t months = first->month - 1 + i;
            day = OleDate::DayNumber(first->year + months / 12, months % 12 + 1, 1);
        } else {
            day = OleDate::DayNumber(first->year, first->month, first->day) + i;
        }
        cells.push_back(double(day));
    }
    return cells;
}

bool Labels(int32_t unit, const std::vector<double>& cells, QStringList& labels)
{
    if (CellLimit(unit) == 0)
        return false;
    labels.clear();
    labels.reserve(qsizetype(cells.size()));
    for (double cell : cells) {
        const std::optional<DateTimeParts> parts = DayParts(cell);
        // A cell without a date still gets an entry, so labels and cells keep the same indexes.
        if (!parts) {
            labels.append(QString()); // beyond the calendar's last year
            continue;
        }
        const int value = unit == TimeLineYear ? parts->year : unit == TimeLineMonth ? parts->month : parts->day;
        labels.append(QString::number(value));
    }
    return true;
}

bool IsSameYear(double a, double b)
{
    // A date that has no calendar day matches nothing, not even itself.
    const auto pa = DayParts(a);
    const auto pb = DayParts(b);
    return pa && pb && pa->year == pb->year;
}

bool IsSameMonth(double a, double b)
{
    const auto pa = DayParts(a);
    const auto pb = DayParts(b);
    return pa && pb && pa->year == pb->year && pa->month == pb->month;
}

bool IsSameDay(double a, double b)
{
    const auto pa = DayParts(a);
    const auto pb = DayParts(b);
    return pa && pb && pa->year == pb->year && pa->month == pb->month && pa->day == pb->day;
}

bool IsSamePeriod(int32_t unit, double a, double b)
{
    switch (unit) {
    case TimeLineYear: return IsSameYear(a, b);
    case TimeLineMonth: return IsSameMonth(a, b);
    case TimeLineDay: return IsSameDay(a, b);
    default: return false;
    }
}

void MarkDataPeriods(int32_t unit, const std::vector<double>& cells, const std::vector<double>& dates,
                     std::vector<bool>& flags)
{
    // Set before the early returns, so flags has one entry per cell in those cases too.
    flags.assign(cells.size(), false);
    if (CellLimit(unit) == 0 || cells.empty())
        return;
    const std::optional<int64_t> firstCell = PeriodKey(unit, cells.front());
    if (!firstCell)
        return;
    std::optional<double> previous;
    for (double date : dates) {
        // Skipping a repeat of the previous period only saves work; unsorted dates are still
        // marked correctly.
        if (previous && IsSamePeriod(unit, date, *previous))
            continue;
        // The cells are consecutive periods, so a date's cell follows from its period.
        if (const std::optional<int64_t> key = PeriodKey(unit, date)) {
            // With monthly cells from January 2024, a date in March 2024 gives 2, and one in
            // December 2023 gives -1, which the range test drops.
            const int64_t cell = *key - *firstCell;
            if (cell >= 0 && cell < int64_t(cells.size()))
                flags[size_t(cell)] = true;
        }
        previous = date;
    }
}

} // namespace TimeLineAxis
