/*
 * Pins how day numbers convert to calendar parts and QDateTime and back. Day 0 is 1899-12-30, the
 * whole part of a number counts days and its fraction is the time of day. FromParts and ToParts
 * answer with an optional, so range limits show up as an empty result.
 */
#include "common/OleDate.h"
#include "common/Values.h"

#include <gtest/gtest.h>

TEST(OleDate, DayNumbersOfKnownDates)
{
    struct Case {
        int y, m, d;
        double day;
    };
    const Case cases[] = {
        {1899, 12, 30, 0},     {1900, 1, 1, 2},      {2019, 5, 1, 43586},  {2100, 12, 31, 73415},
        {100, 1, 1, NoDate},   {1899, 12, 29, -1},   {2000, 2, 29, 36585}, {9999, 12, 31, 2958465},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OleDate::FromParts(c.y, c.m, c.d), c.day) << c.y << "-" << c.m << "-" << c.d;
        const auto p = OleDate::ToParts(c.day);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(*p, (DateTimeParts{c.y, c.m, c.d, 0, 0, 0}));
    }
}

TEST(OleDate, TimeOfDayCountsForwardFromMidnightOnEitherSideOfDayZero)
{
    // The whole part of -1.25 is day -1 and the fraction is added to it as 6 hours. Flooring
    // instead would give day -2 at 18:00.
    EXPECT_EQ(*OleDate::ToParts(-1.25), (DateTimeParts{1899, 12, 29, 6, 0, 0}));
    EXPECT_EQ(*OleDate::ToParts(1.25), (DateTimeParts{1899, 12, 31, 6, 0, 0}));
    EXPECT_EQ(*OleDate::ToParts(-0.5), (DateTimeParts{1899, 12, 30, 12, 0, 0}));
    EXPECT_EQ(*OleDate::FromParts(1899, 12, 29, 6), -1.25);
}

TEST(OleDate, TimeIsRoundedToTheNearestSecondWithCarryIntoTheNextDay)
{
    const double noon = 45017.5; // 2023-04-01 12:00:00
    EXPECT_EQ(*OleDate::ToParts(noon + 0.3 / 86400), (DateTimeParts{2023, 4, 1, 12, 0, 0}));
    EXPECT_EQ(*OleDate::ToParts(noon + 0.7 / 86400), (DateTimeParts{2023, 4, 1, 12, 0, 1}));
    // 86399.6 seconds round to 86400, a full day, so the date has to move on to day 45018.
    EXPECT_EQ(*OleDate::ToParts(45017.0 + 86399.6 / 86400), (DateTimeParts{2023, 4, 2, 0, 0, 0}));
}

TEST(OleDate, OutOfRangeValuesHaveNoParts)
{
    // NoDate itself is a valid day, 100-01-01, so the first value refused below is NoDate - 1;
    // above it is 2958466, one past 9999-12-31. NaN fails every ordered comparison and needs to be
    // refused too.
    for (double v : {MissingValue, NoDate - 1.0, 2958466.0, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(OleDate::ToParts(v).has_value()) << v;
    EXPECT_FALSE(OleDate::FromParts(2023, 2, 29).has_value());
    EXPECT_FALSE(OleDate::FromParts(2023, 13, 1).has_value());
    EXPECT_FALSE(OleDate::FromParts(2023, 1, 1, 24).has_value());
    EXPECT_FALSE(OleDate::FromParts(99, 12, 31).has_value());
}

TEST(OleDate, QDateTimeRoundTripKeepsTheWallClockTime)
{
    const double date = *OleDate::FromParts(2023, 3, 26, 2, 30, 15); // a daylight-saving night in Europe
    const QDateTime dt = OleDate::ToQDateTime(date);
    // Where clocks jump from 2:00 to 3:00 that night, 2:30 does not exist as local time; UTC has
    // no such gap.
    EXPECT_EQ(dt.timeSpec(), Qt::UTC);
    EXPECT_EQ(dt.date(), QDate(2023, 3, 26));
    EXPECT_EQ(dt.time(), QTime(2, 30, 15));
    EXPECT_EQ(OleDate::FromQDateTime(dt), date);
    EXPECT_FALSE(OleDate::ToQDateTime(MissingValue).isValid());
    EXPECT_FALSE(OleDate::FromQDateTime(QDateTime()).has_value());
}
