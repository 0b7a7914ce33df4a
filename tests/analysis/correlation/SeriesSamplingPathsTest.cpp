// The loop that takes a series' readings all at once (in order, or merged into
// the cells of the step's grid once they come out of order) against taking
// them one by one, which merges in order or puts the list in order at the
// end: the points must be the same to the bit, whichever way the readings go.

#include "analysis/correlation/detail/SeriesSampling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>
#include <vector>

namespace SamplingPathTests {

using SeriesSampling::MinuteRule;
using SeriesSampling::SampledPoints;

struct TimedValue {
    double date;
    double value;
};

constexpr double FirstDay = 45292.0; // 2024-01-01

ColElementScatter OneByOne(const std::vector<TimedValue>& readings, int step, int pickup, MinuteRule rule,
                           double start, double end)
{
    SampledPoints sampled(step, pickup, start, end, rule);
    for (const TimedValue& r : readings)
        if (r.date != NoDate && r.value != MissingValue)
            sampled.Add(r.date, r.value);
    return sampled.Take();
}

ColElementScatter AllAtOnce(const std::vector<TimedValue>& readings, int step, int pickup, MinuteRule rule,
                            double start, double end, int& valueCalls)
{
    SampledPoints sampled(step, pickup, start, end, rule);
    sampled.AddReadings(
        int32_t(readings.size()), [&](int32_t i) { return readings[size_t(i)].date; },
        [&](int32_t i) {
            ++valueCalls;
            return readings[size_t(i)].value;
        });
    return sampled.Take();
}

void ExpectSameBits(const ColElementScatter& actual, const ColElementScatter& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(std::bit_cast<uint64_t>(actual[i].PlotDate), std::bit_cast<uint64_t>(expected[i].PlotDate)) << i;
        EXPECT_EQ(std::bit_cast<uint64_t>(actual[i].DataX), std::bit_cast<uint64_t>(expected[i].DataX)) << i;
        EXPECT_EQ(std::bit_cast<uint64_t>(actual[i].DataY), std::bit_cast<uint64_t>(expected[i].DataY)) << i;
    }
}

// Readings every `spacing` days with some missing values, undated readings
// and readings outside the period among them.
std::vector<TimedValue> MakeReadings(std::mt19937& random, int count, double spacing)
{
    std::uniform_real_distribution<double> value(-5.0, 5.0);
    std::vector<TimedValue> readings;
    for (int i = 0; i < count; ++i) {
        const double date = i % 97 == 5 ? NoDate : FirstDay + i * spacing;
        readings.push_back({date, i % 31 == 7 ? MissingValue : value(random)});
    }
    return readings;
}


TEST(SeriesSamplingPaths, EveryOrderOfReadingsGivesTheSamePointsAsOneByOne)
{
    std::mt19937 random(5);
    // Dense readings go into cells, sparse ones (days apart at the minute
    // step) are sorted; each is taken in order, shuffled, in order with a
    // shuffled tail (its dates partly those of the ordered part), and with one
    // late reading out of order.
    for (const double spacing : {1 / 13.0, 1 / 1440.0 * 0.37, 3.7}) {
        const std::vector<TimedValue> sorted = MakeReadings(random, 3000, spacing);
        std::vector<TimedValue> shuffled = sorted;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        std::vector<TimedValue> tail = sorted;
        std::shuffle(tail.begin() + 1500, tail.end(), random);
        tail.insert(tail.begin() + 2000, sorted.begin() + 100, sorted.begin() + 400);
        std::vector<TimedValue> oneLate = sorted;
        std::swap(oneLate[2990], oneLate[2500]);
        const std::vector<TimedValue>* const orders[] = {&sorted, &shuffled, &tail, &oneLate};
        for (const std::vector<TimedValue>* readings : orders)
            for (int step : {0, 1, 2, 3})
                for (int pickup : {0, 1, 2, 7})
                    for (MinuteRule rule : {MinuteRule::KeepTime, MinuteRule::CutToMinute})
                        for (const auto& [start, end] : {std::pair{NoDate, NoDate}, std::pair{FirstDay + 10.0, FirstDay + 30.0}}) {
                            SCOPED_TRACE(testing::Message() << "spacing " << spacing << " step " << step
                                                            << " pickup " << pickup << " start " << start);
                            int valueCalls = 0;
                            ExpectSameBits(AllAtOnce(*readings, step, pickup, rule, start, end, valueCalls),
                                           OneByOne(*readings, step, pickup, rule, start, end));
                            // Each value is asked once, so that a running sum can live in the accessor.
                            EXPECT_EQ(valueCalls, int(readings->size()));
                        }
    }
}

// Readings in order close around the edges of days, hours and minutes (the
// second rounds half up, 23:59:59.5 stays on its day), before day 0 where the
// time runs the other way, and with a missing value, an undated reading and a
// NaN date inside a run of one step; the period starts and ends inside runs.
// A run that skips converting dates must end exactly where the step ends.
TEST(SeriesSamplingPaths, RunsOfOneStepEndWhereTheStepEnds)
{
    constexpr double secondsPerDay = 86400.0;
    const double offsets[] = {-0.5001, -0.5, -0.4999, -0.001, 0.0, 0.001, 0.4999, 0.5, 0.5001, 1.0, 29.5, 59.4999, 59.5};
    const double edges[] = {0.0, 60.0, 3540.0, 3600.0, 7200.0, 43200.0, 86340.0, 86399.0, 86400.0};
    for (const double day : {FirstDay, 0.0, -3.0, 2958460.0}) {
        std::vector<double> dates;
        for (const double edge : edges)
            for (const double offset : offsets)
                dates.push_back(day + (edge + offset) / secondsPerDay);
        std::sort(dates.begin(), dates.end());
        std::vector<TimedValue> readings;
        int n = 0;
        for (const double date : dates)
            // Two of each date, so that runs form from the reading before an edge on.
            for (int copy = 0; copy < 2; ++copy, ++n)
                readings.push_back({n % 11 == 4 ? NoDate : n % 17 == 9 ? std::nan("") : date,
                                    n % 7 == 3 ? MissingValue : double(n % 13) - 6.0});
        for (int step : {0, 1, 2})
            for (int pickup : {0, 1, 2})
                for (MinuteRule rule : {MinuteRule::KeepTime, MinuteRule::CutToMinute})
                    for (const auto& [start, end] : {std::pair{NoDate, NoDate}, std::pair{day + 0.0249, day + 0.5},
                                                     std::pair{day + 3599.7 / secondsPerDay, day}}) {
                        SCOPED_TRACE(testing::Message() << "day " << day << " step " << step << " pickup " << pickup
                                                        << " start " << start);
                        int valueCalls = 0;
                        ExpectSameBits(AllAtOnce(readings, step, pickup, rule, start, end, valueCalls),
                                       OneByOne(readings, step, pickup, rule, start, end));
                        EXPECT_EQ(valueCalls, int(readings.size()));
                    }
    }
}

} // namespace SamplingPathTests
