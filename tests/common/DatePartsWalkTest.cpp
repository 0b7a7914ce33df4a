#include "common/DatePartsWalk.h"
#include "common/OleDate.h"
#include "common/Values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

// A walk over a series answers what ToParts answers for every date, whatever
// the date before it: dates of one day, the half seconds either side of
// midnight and of the hour, days before 1899-12-30, the calendar's ends and
// dates outside it, in order and shuffled.
TEST(DatePartsWalk, EveryAnswerIsToParts)
{
    std::vector<double> dates = {NoDate, 0.0, -0.5, -1.25, -1.0 + 0.4 / 86400, -1.0 - 0.4 / 86400, 1e300, -1e300,
                                 std::nan(""), double(OleDate::DayNumber(OleDate::MinYear, 1, 1)),
                                 double(OleDate::DayNumber(OleDate::MinYear, 1, 1)) - 0.6 / 86400,
                                 double(OleDate::DayNumber(OleDate::MaxYear, 12, 31)) + 1 - 0.4 / 86400,
                                 double(OleDate::DayNumber(OleDate::MaxYear, 12, 31)) + 1 - 0.6 / 86400};
    std::mt19937 rng(58);
    std::uniform_real_distribution<double> u(0, 1);
    for (double d = 43800; d < 43830; d += u(rng) / 6) {
        dates.push_back(d);
        dates.push_back(std::floor(d) + 1 - 0.5 / 86400);
        dates.push_back(std::floor(d) + 1 - 0.49 / 86400);
        dates.push_back(std::floor(d * 24) / 24 + 0.5 / 86400);
        dates.push_back(-d / 1000);
    }
    for (int pass = 0; pass < 2; ++pass) {
        DatePartsWalk walk;
        for (const double date : dates)
            EXPECT_EQ(walk.Parts(date), OleDate::ToParts(date)) << std::hexfloat << date;
        std::shuffle(dates.begin(), dates.end(), rng);
    }
}
