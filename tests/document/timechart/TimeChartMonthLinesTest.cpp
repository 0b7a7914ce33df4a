// Month lines of a damaged or hostile sheet: a period reaching far past the
// calendar, months that never match, and a dashed line over a chart far taller
// than the view all draw in a moment, with no more lines than device units.
#include "../DrawTestView.h"

#include "common/OleDate.h"
#include "document/timechart/TimeChartMonthLines.h"

#include <QElapsedTimer>

#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

namespace {

using TimeChartMonthLines::LineDates;
using TimeChartMonthLines::Plot;

double CalendarDay(int y, int m, int d)
{
    return double(OleDate::DayNumber(y, m, d));
}

// 300 mm of plot, all shown, 0.1 mm a device unit.
constexpr Plot WidePlot{0.0, 300.0, 0.0, 300.0, 0.1};

struct HostileCase {
    const char* what;
    double from;
    double to;
    int16_t pitch;
    int16_t start;
    bool drawsSome;
};

TEST(TimeChartMonthLinesTest, HostilePeriodsWalkOnlyTheShownMonthsOfTheCalendar)
{
    constexpr double Huge = std::numeric_limits<double>::max() / 1e10;
    const HostileCase cases[] = {
        {"end far in the future", CalendarDay(2020, 1, 1), 1e12, 1, 1, true},
        {"end at the edge of doubles", CalendarDay(2020, 1, 1), Huge, 1, 1, true},
        {"period over every double", -Huge, Huge, 1, 1, true},
        {"start after the calendar", 1e12, 2e12, 1, 1, false},
        {"months never match", CalendarDay(2020, 1, 1), 1e12, 3, 7, false},
        {"start beyond a long pitch", CalendarDay(2020, 1, 1), 1e12, 12, 14, false},
        {"start of zero", CalendarDay(2020, 1, 1), 1e12, 1, 0, false},
    };
    QElapsedTimer timer;
    timer.start();
    for (const HostileCase& c : cases) {
        const std::vector<double> dates = LineDates(c.from, c.to, c.pitch, c.start, WidePlot);
        EXPECT_EQ(!dates.empty(), c.drawsSome) << c.what;
        EXPECT_LE(dates.size(), 3001U) << c.what;
        EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end())) << c.what;
        for (const double d : dates)
            EXPECT_TRUE(OleDate::ToParts(d).has_value()) << c.what;
    }
    EXPECT_LT(timer.elapsed(), 500) << "each case walks at most the calendar's months";
}

TEST(TimeChartMonthLinesTest, OnlyTheShownPartOfThePlotGetsLinesOnePerDeviceUnit)
{
    // Ten years over 120 mm: about one month a millimetre.
    const double from = CalendarDay(2020, 1, 1);
    const double to = CalendarDay(2030, 1, 1);
    const Plot plot{0.0, 120.0, 0.0, 120.0, 0.1};
    EXPECT_EQ(LineDates(from, to, 1, 1, plot).size(), 119U);

    Plot shown = plot;
    shown.visibleLeft = 30.0;
    shown.visibleRight = 40.0;
    const std::vector<double> part = LineDates(from, to, 1, 1, shown);
    ASSERT_FALSE(part.empty());
    EXPECT_LE(part.size(), 11U);
    EXPECT_GE(part.front(), CalendarDay(2022, 6, 1));
    EXPECT_LE(part.back(), CalendarDay(2023, 5, 1));

    Plot coarse = plot;
    coarse.unit = 5.0;
    const std::vector<double> spaced = LineDates(from, to, 1, 1, coarse);
    EXPECT_LE(spaced.size(), 25U);
    for (size_t i = 1; i < spaced.size(); ++i)
        EXPECT_GE((spaced[i] - spaced[i - 1]) * 120.0 / (to - from), 5.0 - 1e-9);

    Plot none = plot;
    none.visibleLeft = 200.0;
    none.visibleRight = 300.0;
    EXPECT_TRUE(LineDates(from, to, 1, 1, none).empty());
    none = plot;
    none.unit = 0.0;
    EXPECT_TRUE(LineDates(from, to, 1, 1, none).empty());
}

class TimeChartMonthLinesDrawTest : public DrawTestView {};

TEST_F(TimeChartMonthLinesDrawTest, ADashedLineOverAFarTallerChartIsClippedBeforeItIsDashed)
{
    // Lines every month of 2020 over the view's 100 mm, from 10 km above to
    // 10 km below it.
    QElapsedTimer timer;
    timer.start();
    TimeChartMonthLines::Draw(view, 1.0, CalendarDay(2020, 1, 1), CalendarDay(2021, 1, 1), 0.0, 100.0, 1e7, -1e7, 1, 1, 1, 0, 0);
    EXPECT_LT(timer.elapsed(), 500);
    const QStringList lines = Lines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_LT(lines.size(), 11 * 200) << "dashes only over the 100 mm shown";
    for (const auto& call : surface.Calls()) {
        if (call.name != QStringLiteral("MoveTo") && call.name != QStringLiteral("LineTo"))
            continue;
        EXPECT_GE(call.args[1], 0) << qPrintable(lines.join(' '));
        EXPECT_LE(call.args[1], 1000);
    }
}

TEST_F(TimeChartMonthLinesDrawTest, APeriodOfManyMonthsAPixelDrawsAtMostOneLinePerPixel)
{
    // 10 pixels a millimetre over 100 mm: 1000 pixel columns for some 97,000
    // months.
    TimeChartMonthLines::Draw(view, 1.0, CalendarDay(1900, 1, 1), CalendarDay(9999, 1, 1), 0.0, 100.0, 0.0, -100.0, 1, 1, 0, 0, 0);
    const int drawn = surface.Count(QStringLiteral("LineTo"));
    EXPECT_GT(drawn, 900);
    EXPECT_LE(drawn, 1001);
}

} // namespace
