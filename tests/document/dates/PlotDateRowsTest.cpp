/*
 * Checks the row arithmetic behind the plot-date choices without opening a dialog. Survey dates
 * form numbered rows, and the tested functions answer with one flag per row, which SetRows turns
 * into 1-based row numbers so that an expectation reads as a list of rows. Tick functions that can
 * fail return an optional: no value means the request could not be met, while a value with no flag
 * set is a valid answer.
 */
#include "document/dates/PlotDateRows.h"

#include "DatesTestSupport.h"
#include "WindowDriving.h"

#include "common/TypeModule.h"

#include <gtest/gtest.h>

namespace {

// The 1-based rows that are set.
std::vector<int32_t> SetRows(const std::vector<bool>& rows)
{
    // Flag index 0 is row 1, so {true, false, true} gives {1, 3}.
    std::vector<int32_t> set;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i])
            set.push_back(int32_t(i + 1));
    }
    return set;
}

// The position of a date in the braces is the row number that the expectations refer to.
ColDate Dates(std::initializer_list<double> dates)
{
    ColDate list;
    for (double date : dates)
        list.Add(date);
    return list;
}

} // namespace

TEST(PlotDateRowsTest, EveryNthCountsFromEachAnchorAndBackFromTheFirst)
{
    struct Case {
        int32_t rows;
        std::vector<int32_t> anchors;
        int32_t n;
        std::optional<std::vector<int32_t>> ticked;
    };
    // Counting restarts at each anchor. With anchors 4 and 9 and n = 3, going back from 4 gives 1,
    // going forward gives 7, and 10 stays clear because 9 has taken over and its next step is 12.
    const Case cases[] = {
        {10, {4, 9}, 3, std::vector<int32_t>{1, 4, 7, 9}},
        {10, {1}, 3, std::vector<int32_t>{1, 4, 7, 10}},
        {10, {1}, 1, std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {10, {4, 9}, 20, std::vector<int32_t>{4, 9}}, // n beyond the rows: the anchors only
        {10, {6}, 2, std::vector<int32_t>{2, 4, 6, 8, 10}},
        {10, {4, 4, 12}, 3, std::vector<int32_t>{1, 4, 7, 10}}, // a repeated and an outside anchor
        {10, {1}, 32767, std::vector<int32_t>{1}},
        // Steps that would never leave the anchor, and nothing to count from.
        {10, {1}, 0, std::nullopt},
        {10, {4, 9}, -1, std::nullopt},
        {10, {4, 9}, -32768, std::nullopt},
        {10, {}, 3, std::nullopt},
        {0, {1}, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto ticks = PlotDateRows::EveryNthTicks(c.rows, c.anchors, c.n);
        // Has to be an ASSERT: both optionals are dereferenced below, and a mismatch must stop the
        // test before that.
        ASSERT_EQ(ticks.has_value(), c.ticked.has_value()) << c.n;
        if (ticks) {
            // An anchor outside the rows, such as 12 of 10, must not lengthen the answer.
            EXPECT_EQ(ticks->size(), size_t(c.rows));
            EXPECT_EQ(SetRows(*ticks), *c.ticked) << c.n;
        }
    }
}

TEST(PlotDateRowsTest, APeriodTicksTheDatesInsideIt)
{
    const ColDate rows = Dates({NoDate, Day(2024, 5, 1), Day(2024, 5, 5), At(2024, 5, 9, 10, 30), Day(2024, 5, 20)});
    struct Case {
        double start;
        double end;
        std::optional<std::vector<int32_t>> ticked;
    };
    // Both bounds are inclusive, and the time of day counts: an end of 10:30 on 9 May takes row 4,
    // while an end of 9 May without a time lies before it.
    const Case cases[] = {
        {Day(2024, 5, 1), Day(2024, 5, 20), std::vector<int32_t>{2, 3, 4, 5}},
        {Day(2024, 5, 2), At(2024, 5, 9, 10, 30), std::vector<int32_t>{3, 4}},
        {Day(2024, 5, 9), Day(2024, 5, 9), std::vector<int32_t>{}}, // between two dates: nothing, no message
        {Day(2024, 4, 1), Day(2024, 4, 30), std::nullopt},           // nothing at or before the end
        {Day(2024, 5, 21), Day(2024, 6, 30), std::nullopt},          // nothing at or after the start
        {NoDate, Day(2024, 5, 20), std::nullopt},
    };
    for (const Case& c : cases) {
        const auto ticks = PlotDateRows::PeriodTicks(rows, c.start, c.end);
        ASSERT_EQ(ticks.has_value(), c.ticked.has_value()) << c.start;
        if (ticks) {
            EXPECT_EQ(SetRows(*ticks), *c.ticked) << c.start;
        }
    }
}

TEST(PlotDateRowsTest, UndrawnDatesUntickTheirRowsOnlyAndANoDateRowIsFoundAgain)
{
    const ColDate rows = Dates({NoDate, Day(2024, 5, 1), Day(2024, 5, 5), Day(2024, 5, 9)});
    // 1E-9 day off still names the row; a date that is no row leaves no trace.
    const ColDate undrawn = Dates({Day(2024, 5, 5) + 1E-9, Day(2024, 6, 1), NoDate});
    // The two calls are complements over the same rows: the undrawn dates name rows 1 and 3, so 2
    // and 4 stay ticked.
    EXPECT_EQ(SetRows(PlotDateRows::TicksFromUndrawn(rows, undrawn)), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(SetRows(PlotDateRows::RowsOfDates(rows, undrawn)), (std::vector<int32_t>{1, 3}));
    // Without a no-date row a NoDate entry names nothing.
    const ColDate dated = Dates({Day(2024, 5, 1)});
    EXPECT_EQ(PlotDateRows::RowOfDate(dated, NoDate), -1);
    // 2E-8 day is about 1.7 ms and already too far for a match, whereas the 1E-9 day above is
    // under 0.1 ms.
    EXPECT_EQ(PlotDateRows::RowOfDate(rows, Day(2024, 5, 1) + 2E-8), -1);
    // The size follows the survey rows and not the undrawn list.
    EXPECT_EQ(PlotDateRows::TicksFromUndrawn(ColDate{}, undrawn).size(), 0u);
}

TEST(PlotDateRowsTest, SurveyDatesShowTheTimeUnlessTheyAreDays)
{
    // Type 0 cuts the time off; types 1 and 3 show hour and minute and drop the 15 seconds.
    EXPECT_EQ(PlotDateRows::SurveyDateText(At(2024, 5, 9, 10, 30, 15), 0), QStringLiteral("2024/05/09"));
    EXPECT_EQ(PlotDateRows::SurveyDateText(At(2024, 5, 9, 10, 30, 15), 1), QStringLiteral("2024/05/09 10:30"));
    EXPECT_EQ(PlotDateRows::SurveyDateText(At(2024, 5, 9, 7, 5), 3), QStringLiteral("2024/05/09 07:05"));
    EXPECT_EQ(PlotDateRows::SurveyDateText(NoDate, 0), QStringLiteral("(日付なし)"));
}
