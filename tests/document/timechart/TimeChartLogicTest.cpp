// The number work of the time charts: month-line dates, the reference point of
// a series and its drawn values, the data term, the automatic scale.
#include "common/OleDate.h"
#include "common/Values.h"
#include "document/timechart/CTimeChartFigure.h"
#include "document/timechart/TimeChartMonthLines.h"
#include "document/timechart/TimeChartScale.h"
#include "document/timechart/TimeChartSeries.h"
#include "document/timechart/TimeChartTerm.h"

#include <QStringList>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Gives the day as a number in which 1 is one day, so the tests can add days as whole numbers and
// times as fractions: d + 0.25 is six in the morning.
double Day(int y, int m, int d)
{
    return double(OleDate::DayNumber(y, m, d));
}

// Writes the dates as year-month-day with zeros filled in, so a whole list can be compared as one
// string and a failure is readable.
QStringList Texts(const std::vector<double>& dates)
{
    QStringList texts;
    for (const double d : dates) {
        const auto p = OleDate::ToParts(d);
        texts << QStringLiteral("%1-%2-%3").arg(p->year).arg(p->month, 2, 10, QLatin1Char('0')).arg(p->day, 2, 10,
                                                                                                     QLatin1Char('0'));
    }
    return texts;
}

// `pitch` is the step in months and `start` the month it is counted from. `expected` lists the
// dates with single blanks between them and is empty where no line is due.
struct MonthCase {
    int16_t pitch;
    int16_t start;
    double from;
    double to;
    const char* expected;
};

TEST(TimeChartMonthLinesTest, LinesFallOnTheChosenMonthStartsInsideThePeriod)
{
    // A pitch of 3 from month 1 allows January, April, July and October, so a period from 15 March
    // begins with 1 April. The ends of the period get no line themselves: from 1 November to 1
    // February only December and January remain.
    const MonthCase cases[] = {
        {3, 1, Day(2020, 3, 15), Day(2021, 1, 10), "2020-04-01 2020-07-01 2020-10-01 2021-01-01"},
        {1, 1, Day(2020, 11, 1), Day(2021, 2, 1), "2020-12-01 2021-01-01"},
        {12, 4, Day(2019, 1, 1), Day(2021, 5, 1), "2019-04-01 2020-04-01 2021-04-01"},
        {6, 4, Day(2020, 1, 1), Day(2021, 1, 1), "2020-04-01 2020-10-01"},
        {1, 1, Day(2020, 5, 1), Day(2020, 5, 1), ""},  // no period
        {0, 1, Day(2020, 1, 1), Day(2021, 1, 1), ""},  // a pitch of 0 never divides
        {-3, 1, Day(2020, 1, 1), Day(2021, 1, 1), ""},
        {1, 1, Day(2021, 1, 1), Day(2020, 1, 1), ""},  // reversed
    };
    for (const MonthCase& c : cases) {
        const QString got = Texts(TimeChartMonthLines::LineDates(c.from, c.to, c.pitch, c.start, {0.0, 300.0, 0.0, 300.0, 0.1})).join(' ');
        EXPECT_EQ(got, QString::fromLatin1(c.expected)) << c.pitch << "/" << c.start;
    }
}

// Covers both kinds of readings: values, which are interpolated between two dates, and changes, of
// which a share is taken by time. `first` is the number of readings dated on or before the
// reference date, and `base` is what drawing subtracts.
TEST(TimeChartSeriesTest, TheReferencePointInterpolatesOnTheReferenceDate)
{
    const double d = Day(2024, 4, 1);
    const std::vector<TimeChartReading> readings{{d, 10.0}, {d + 1, 20.0}};
    const double quarter = d + 0.25;

    // A quarter of the way from 10 to 20 gives 10 + 0.25 * 10 = 12.5.
    TimeChartRefPoint ref = TimeChartSeries::GetRefPoint(readings, true, quarter, true, true);
    EXPECT_DOUBLE_EQ(ref.refValue, 12.5);
    EXPECT_DOUBLE_EQ(ref.base, 12.5);
    EXPECT_EQ(ref.first, 1);
    // With the last argument false the reference value is still worked out, but nothing is
    // subtracted from plain values.
    ref = TimeChartSeries::GetRefPoint(readings, true, quarter, true, false);
    EXPECT_DOUBLE_EQ(ref.base, 0.0);
    EXPECT_DOUBLE_EQ(ref.refValue, 12.5);

    // Changes: the part of the later change of 8 that lies before the date.
    const std::vector<TimeChartReading> changes{{d, 3.0}, {d + 1, 8.0}};
    ref = TimeChartSeries::GetRefPoint(changes, false, quarter, true, false);
    // 0.25 of the change of 8 lies before the reference date, so the base is 2.0 and the next
    // point is drawn at 8 - 2 = 6. The earlier change of 3 does not count.
    EXPECT_DOUBLE_EQ(ref.base, 2.0);
    const auto points = TimeChartSeries::DrawnPoints(changes, false, ref.base, quarter);
    EXPECT_FALSE(points[0].counts) << "before the reference date";
    EXPECT_DOUBLE_EQ(points[1].value, 6.0);

    // On a reading's own date; none set; no reading on or after it.
    ref = TimeChartSeries::GetRefPoint(changes, false, d + 1, true, false);
    EXPECT_EQ(ref.first, 2);
    // With the date on the reading itself, its whole change of 8 lies before the date.
    EXPECT_DOUBLE_EQ(ref.base, 8.0);
    ref = TimeChartSeries::GetRefPoint(changes, false, d + 1, false, false);
    EXPECT_EQ(ref.first, 0);
    EXPECT_DOUBLE_EQ(ref.base, 0.0);
    // Past the last reading there is nothing to interpolate towards, so both values stay 0 and the
    // last reading is not carried on.
    ref = TimeChartSeries::GetRefPoint(changes, true, d + 5, true, true);
    EXPECT_DOUBLE_EQ(ref.base, 0.0);
    EXPECT_DOUBLE_EQ(ref.refValue, 0.0);
}

TEST(TimeChartSeriesTest, DrawnValuesSumChangesAndSkipMissingReadings)
{
    const double d = Day(2024, 4, 1);
    // The missing reading must not enter the sum: the changes add up to 1, then 1 + 2 = 3, then
    // 3.5.
    const std::vector<TimeChartReading> readings{{d, 1.0}, {d + 1, MissingValue}, {d + 2, 2.0}, {d + 3, 0.5}};
    // The last argument is a date long before the readings, so none of them is left out for being
    // too early.
    const auto sums = TimeChartSeries::DrawnPoints(readings, false, 0.0, -657403.0);
    const auto plain = TimeChartSeries::DrawnPoints(readings, true, 0.0, -657403.0);
    // The 0.0 at index 1 only fills the place of the missing reading; the loop does not compare
    // it.
    const double expectedSums[] = {1.0, 0.0, 3.0, 3.5};
    const double expectedPlain[] = {1.0, 0.0, 2.0, 0.5};
    for (size_t i = 0; i < readings.size(); ++i) {
        EXPECT_EQ(sums[i].counts, i != 1);
        if (i != 1) {
            EXPECT_DOUBLE_EQ(sums[i].value, expectedSums[i]);
            EXPECT_DOUBLE_EQ(plain[i].value, expectedPlain[i]);
        }
    }
    double max = 0.0;
    double min = 0.0;
    TimeChartSeries::WidenRange(plain, 0, max, min);
    EXPECT_DOUBLE_EQ(max, 2.0);
    EXPECT_DOUBLE_EQ(min, 0.0) << "the range always holds 0";
}

// The term starts as `NoDate` and grows with each instrument. One without dates leaves it unset,
// and later ones can only be seen to move its ends outwards.
TEST(TimeChartTermTest, TheFirstInstrumentOfOneReadingSpansOneUnitOfItsInterval)
{
    const double d = Day(2024, 4, 1);
    double start = NoDate;
    double end = NoDate;
    TimeChartTerm::Widen(start, end, NoDate, NoDate, 0);
    EXPECT_EQ(start, NoDate);
    // A single reading would give a term of no length. With interval 1 it is stretched to one
    // hour, 1/24 of a day.
    TimeChartTerm::Widen(start, end, d + 0.5, d + 0.5, 1);
    EXPECT_NEAR(end - start, 1.0 / 24.0, 1e-9);
    TimeChartTerm::Widen(start, end, d - 2, d + 3, 0);
    EXPECT_EQ(start, d - 2);
    EXPECT_EQ(end, d + 3);
}

TEST(TimeChartScaleTest, TheFineAutoScaleTakesSmallSpansAndLeavesWhatIsNotAutomatic)
{
    // The ends are the next ticks beyond the data: with a pitch of 0.002 a maximum of 0.012 gives
    // 0.014, and a minimum of 0.0 gives -0.002. A maximum of -0.0002 with a pitch of 0.001 tops
    // out at 0.0.
    const struct {
        double max;
        double min;
        double pitch;
        double subPitch;
        double top;
        double bottom;
    } cases[] = {
        // A span of centimetres in metres: 2 mm ticks, no sub-ticks below 5 mm.
        {0.012, 0.0, 0.002, 0.0, 0.014, -0.002},
        {0.3, 0.05, 0.05, 0.01, 0.35, 0.0},
        {-0.0002, -0.0004, 0.001, 0.0, 0.0, -0.001},
        // The ends stay within 99999.999.
        {99999.999, -99999.999, 50000.0, 10000.0, 99999.999, -99999.999},
    };
    for (const auto& c : cases) {
        CTimeChartFigure chart;
        chart.SetHeight(100.0);
        TimeChartScale::ApplyFineAutoScale(chart, c.max, c.min, false);
        EXPECT_DOUBLE_EQ(chart.MePitch, c.pitch) << c.max << " " << c.min;
        EXPECT_DOUBLE_EQ(chart.MeSubPitch, c.subPitch) << c.max << " " << c.min;
        EXPECT_DOUBLE_EQ(chart.DataYMax, c.top) << c.max << " " << c.min;
        EXPECT_DOUBLE_EQ(chart.DataYMin, c.bottom) << c.max << " " << c.min;
    }

    CTimeChartFigure fixed;
    // Pitch and lower end are now the user's, while the upper end stays automatic and must follow
    // the fixed pitch: 0.012 goes up to 0.02.
    fixed.AutoMePitch = fixed.AutoDataYMin = false;
    fixed.MePitch = 0.01;
    fixed.DataYMin = -1.0;
    TimeChartScale::ApplyFineAutoScale(fixed, 0.012, 0.0, false);
    EXPECT_EQ(fixed.MePitch, 0.01);
    EXPECT_EQ(fixed.DataYMin, -1.0);
    EXPECT_DOUBLE_EQ(fixed.DataYMax, 0.02) << "snapped on the pitch the user fixed";
    // The coarse scale's ends stop at 0 the same way when asked: only a range
    // wholly at or below it tops out there.
    for (const auto& [max, top] : {std::pair{0.0, 0.0}, std::pair{-0.35, 0.0}}) {
        CTimeChartFigure water;
        water.SetHeight(100.0);
        TimeChartScale::ApplyAutoScale(water, max, -4.6, true);
        EXPECT_EQ(water.DataYMax, top) << max;
    }
    // A maximum of 0.3 lies above 0, so the upper end must not be held at 0 although the same
    // option is set.
    CTimeChartFigure above;
    above.SetHeight(100.0);
    TimeChartScale::ApplyAutoScale(above, 0.3, -4.6, true);
    EXPECT_GT(above.DataYMax, 0.0);

    // No range (crossed, equal or not a number) keeps the stored scale.
    for (const auto& [max, min] : {std::pair{-99999.999, 99999.999}, std::pair{5.0, 5.0}, std::pair{std::nan(""), 0.0}}) {
        CTimeChartFigure kept;
        TimeChartScale::ApplyFineAutoScale(kept, max, min, false);
        // 10.0 and 0.0 are the values a new chart starts with, so finding them shows that the call
        // changed neither.
        EXPECT_EQ(kept.MePitch, 10.0);
        EXPECT_EQ(kept.DataYMax, 0.0);
    }
}

} // namespace
