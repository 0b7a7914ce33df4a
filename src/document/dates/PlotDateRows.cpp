/*
 * Converts between lists of dates and sets of grid rows and works out the quick selections,
 * without state or widgets. Lists and grid rows count from 1 and the returned sets from 0, hence
 * the row - 1 at each access.
 */
#include "document/dates/PlotDateRows.h"

#include "common/TypeModule.h"
#include "common/Values.h"

namespace PlotDateRows {

QString SurveyDateText(double date, int32_t inpType)
{
    if (date == NoDate)
        return QStringLiteral("(日付なし)");
    return TypeModule::FormatDateOrBlank(date, NoDate, inpType == 0 ? 1 : 400);
}

int32_t RowOfDate(const ColDate& rows, double date)
{
    // Only row 1 is compared, which relies on the list keeping a NoDate entry first.
    if (date == NoDate)
        return rows.count() > 0 && rows.Item(1) == NoDate ? 1 : -1;
    return rows.GetAnyDateIndex(date, 0);
}

std::vector<bool> TicksFromUndrawn(const ColDate& rows, const ColDate& undrawn)
{
    std::vector<bool> ticks(size_t(rows.count()), true);
    for (int32_t i = 1; i <= undrawn.count(); ++i) {
        const int32_t row = RowOfDate(rows, undrawn.Item(i));
        if (row >= 1)
            ticks[size_t(row - 1)] = false;
    }
    return ticks;
}

std::vector<bool> RowsOfDates(const ColDate& rows, const ColDate& marked)
{
    std::vector<bool> marks(size_t(rows.count()), false);
    for (int32_t i = 1; i <= marked.count(); ++i) {
        const int32_t row = RowOfDate(rows, marked.Item(i));
        if (row >= 1)
            marks[size_t(row - 1)] = true;
    }
    return marks;
}

std::optional<std::vector<bool>> EveryNthTicks(int32_t rowCount, const std::vector<int32_t>& anchors, int32_t n)
{
    std::vector<int32_t> inside;
    for (int32_t anchor : anchors) {
        // Dropping anchors that do not rise also removes duplicates, so the runs below cannot
        // overlap.
        if (anchor >= 1 && anchor <= rowCount && (inside.empty() || anchor > inside.back()))
            inside.push_back(anchor);
    }
    // A step below 1 would never leave its anchor.
    if (n < 1 || inside.empty())
        return std::nullopt;
    std::vector<bool> ticks(size_t(rowCount), false);
    for (size_t k = 0; k < inside.size(); ++k) {
        // Each run ends one row before the next anchor. With 10 rows, anchors 4 and 8 and n at 3,
        // the runs tick 4, 7 and 8, and the way back from 4 adds 1. The 64-bit row cannot overflow
        // when a large n is added.
        const int64_t limit = k + 1 < inside.size() ? inside[k + 1] - 1 : rowCount;
        for (int64_t row = inside[k]; row <= limit; row += n)
            ticks[size_t(row - 1)] = true;
    }
    for (int64_t row = inside.front(); row >= 1; row -= n)
        ticks[size_t(row - 1)] = true;
    return ticks;
}

std::optional<std::vector<bool>> PeriodTicks(const ColDate& rows, double start, double end)
{
    const int32_t first = rows.GetAnyDateIndex(start, 1);
    const int32_t last = rows.GetAnyDateIndex(end, -1);
    if (first < 0 || last < 0)
        return std::nullopt;
    std::vector<bool> ticks(size_t(rows.count()), false);
    // For dates on days 10 and 20, a period from 12 to 15 gives first 2 and last 1, so the loop
    // ticks nothing.
    for (int32_t row = first; row <= last; ++row)
        ticks[size_t(row - 1)] = true;
    return ticks;
}

} // namespace PlotDateRows
