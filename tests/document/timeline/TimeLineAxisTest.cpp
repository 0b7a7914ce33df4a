/*
 * Builds time axes from a unit, a start date and a cell count, then checks what is derived from
 * the cells. Build yields the start date of each cell, Labels turns the cells into text, and
 * MarkDataPeriods flags the cells whose period holds a reading. Dates are day numbers held in
 * doubles, with the time of day in the fraction. Most tables feed Build's result straight into the
 * next function, so a wrong cell start also shows up as a wrong label or flag.
 */
#include "document/timeline/TimeLineAxis.h"

#include "common/OleDate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace TimeLineAxis;

// The result of FromParts is dereferenced unchecked, so the arguments must name a date that
// exists.
double Day(int year, int month, int day, int hour = 0)
{
    return *OleDate::FromParts(year, month, day, hour);
}

QStringList LabelsOf(int32_t unit, const std::vector<double>& cells)
{
    QStringList labels;
    // A function that returns a value cannot use the fatal ASSERT form, so on failure the list
    // still goes back to the caller's comparison.
    EXPECT_TRUE(Labels(unit, cells, labels));
    return labels;
}

TEST(TimeLineAxis, CellsStartAtTheStartOfTheirPeriods)
{
    struct Case {
        int32_t unit;
        double start;
        int32_t count;
        std::vector<double> cells;
        QStringList labels;
    };
    // The start is cut back to the beginning of its period before any stepping. 31 January 2020
    // becomes 1 January, so the next month cell is 1 February and not a missing 31 February. 28
    // February 2024 at 18:00 loses its time and then steps through the leap day to 1 March.
    const Case cases[] = {
        {TimeLineYear, Day(2019, 1, 1), 3, {Day(2019, 1, 1), Day(2020, 1, 1), Day(2021, 1, 1)}, {"2019", "2020", "2021"}},
        {TimeLineYear, Day(2019, 7, 15, 12), 2, {Day(2019, 1, 1), Day(2020, 1, 1)}, {"2019", "2020"}},
        {TimeLineMonth, Day(2020, 1, 31), 3, {Day(2020, 1, 1), Day(2020, 2, 1), Day(2020, 3, 1)}, {"1", "2", "3"}},
        {TimeLineMonth, Day(2019, 11, 30), 3, {Day(2019, 11, 1), Day(2019, 12, 1), Day(2020, 1, 1)}, {"11", "12", "1"}},
        {TimeLineDay, Day(2024, 2, 28, 18), 3, {Day(2024, 2, 28), Day(2024, 2, 29), Day(2024, 3, 1)}, {"28", "29", "1"}},
        {TimeLineDay, Day(2023, 12, 31), 2, {Day(2023, 12, 31), Day(2024, 1, 1)}, {"31", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " start " << c.start);
        const std::vector<double> cells = Build(c.unit, c.start, c.count);
        // Exact comparison works because midnight dates are whole numbers, which a double holds
        // exactly.
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(LabelsOf(c.unit, cells), c.labels);
    }
}

TEST(TimeLineAxis, CountsAreKeptWithinOneAndTheUnitsLimit)
{
    struct Case {
        int32_t unit;
        int32_t count;
        size_t cells;
    };
    // Counts below one become one cell, and large counts stop at 100 years, 1200 months or 11000
    // days. A unit that does not exist gives no cells at all, not the minimum of one.
    const Case cases[] = {
        {TimeLineYear, 0, 1},     {TimeLineYear, -5, 1},     {TimeLineYear, 150, 100},
        {TimeLineMonth, 5000, 1200}, {TimeLineDay, 20000, 11000}, {TimeLineDay, 11000, 11000},
        {3, 10, 0},               {-1, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Build(c.unit, Day(2000, 1, 1), c.count).size(), c.cells) << c.unit << " " << c.count;
}

TEST(TimeLineAxis, LabelsInAnotherUnitAndNoUnit)
{
    // The window heads a day axis with the months and years of its cells.
    const std::vector<double> days = Build(TimeLineDay, Day(2019, 12, 31), 2);
    // The two cells are 31 December 2019 and 1 January 2020, so the month and the year both change
    // between them.
    EXPECT_EQ(LabelsOf(TimeLineMonth, days), QStringList({"12", "1"}));
    EXPECT_EQ(LabelsOf(TimeLineYear, days), QStringList({"2019", "2020"}));

    QStringList kept = {"x"};
    // An unknown unit is reported by the return value and leaves the caller's list as it was.
    EXPECT_FALSE(Labels(3, days, kept));
    EXPECT_EQ(kept, QStringList({"x"}));
}

TEST(TimeLineAxis, AStartOutsideTheCalendarBuildsFromToday)
{
    const std::vector<double> cells = Build(TimeLineDay, -1e300, 1);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0], OleDate::Today());
}

TEST(TimeLineAxis, SamePeriodIgnoresTheTimeOfDay)
{
    // The day is the whole part of the number. A comparison that rounded instead would land on 1
    // January 2021 and fail the next three checks.
    const double lateEvening = Day(2020, 12, 31) + 0.99999; // rounds to the next day when shown
    EXPECT_TRUE(IsSameDay(lateEvening, Day(2020, 12, 31)));
    EXPECT_TRUE(IsSameMonth(lateEvening, Day(2020, 12, 1)));
    EXPECT_TRUE(IsSameYear(lateEvening, Day(2020, 1, 1)));
    EXPECT_FALSE(IsSameYear(Day(2020, 12, 31), Day(2021, 1, 1)));
    // The same month number in another year is another month.
    EXPECT_FALSE(IsSameMonth(Day(2020, 5, 1), Day(2021, 5, 1)));
    // A unit that does not exist matches nothing, not even two equal dates.
    EXPECT_FALSE(IsSamePeriod(7, Day(2020, 5, 1), Day(2020, 5, 1)));
}

TEST(TimeLineAxis, ReadingsMarkTheCellsOfTheirPeriods)
{
    const std::vector<double> readings = {Day(2020, 5, 1), Day(2020, 5, 20), Day(2020, 7, 3)};
    struct Case {
        int32_t unit;
        double start;
        int32_t count;
        std::vector<double> dates;
        std::vector<bool> flags;
    };
    // In the first row the cells are April to July 2020. 1 May and 20 May both fall in the second
    // cell and 3 July in the fourth, which gives false, true, false, true. In the second row the
    // readings all lie before the first cell.
    const Case cases[] = {
        {TimeLineMonth, Day(2020, 4, 1), 4, readings, {false, true, false, true}},
        {TimeLineYear, Day(2021, 1, 1), 3, readings, {false, false, false}},
        {TimeLineYear, Day(2019, 1, 1), 3, readings, {false, true, false}},
        {TimeLineDay, Day(2020, 5, 1), 3, {Day(2020, 5, 1, 9), Day(2020, 5, 3) + 0.9999}, {true, false, true}},
        // One reading marks its one period; none marks nothing.
        {TimeLineMonth, Day(2020, 4, 1), 3, {Day(2020, 6, 9)}, {false, false, true}},
        {TimeLineMonth, Day(2020, 4, 1), 2, {}, {false, false}},
        // A date the calendar cannot show marks nothing.
        {TimeLineDay, Day(2020, 5, 1), 2, {-1e300, Day(2020, 5, 2)}, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " start " << c.start);
        const std::vector<double> cells = Build(c.unit, c.start, c.count);
        // Starts with a stale entry and a length that fits none of the cases, so the result must
        // be resized and overwritten.
        std::vector<bool> flags = {true};
        MarkDataPeriods(c.unit, cells, c.dates, flags);
        EXPECT_EQ(flags, c.flags);
    }
}

TEST(TimeLineAxis, NoUnitMarksNothing)
{
    const std::vector<double> cells = {Day(2020, 1, 1), Day(2020, 2, 1)};
    std::vector<bool> flags = {true, true};
    // Unlike Labels, which keeps its output for an unknown unit, this clears the old flags, so
    // stale marks cannot remain.
    MarkDataPeriods(5, cells, {Day(2020, 1, 1)}, flags);
    EXPECT_EQ(flags, std::vector<bool>({false, false}));
}

} // namespace
