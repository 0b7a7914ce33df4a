/*
 * Checks the reading periods and rain value ranges that CDataHelper derives from gauge readings.
 * The helper gets its readings through callbacks held in static state, which GaugeTables installs
 * and removes again, so a test fills the tables first and then queries the helper by gauge index.
 * The last test runs with no tables alive and expects the answers for a gauge without readings.
 */
#include "common/Values.h"
#include "document/CDataHelper.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Gauge tables for the life of the object, read through the helper's source.
class GaugeTables {
public:
    std::vector<std::vector<ObservationPoint>> rain;
    std::vector<std::vector<ObservationPoint>> water;

    GaugeTables()
    {
        // The callbacks capture this and look the gauge up at each call, so the tables can be
        // filled after construction. A copied or moved object would leave them pointing at the old
        // one, hence the deleted copies.
        CDataHelper::SetGaugeReadings({[this](int32_t i) { return Gauge(rain, i); },
                                       [this](int32_t i) { return Gauge(water, i); }});
    }
    // The source is shared by all helpers; left in place, its callbacks would outlive the tables
    // they read.
    ~GaugeTables() { CDataHelper::SetGaugeReadings({}); }
    GaugeTables(const GaugeTables&) = delete;
    GaugeTables& operator=(const GaugeTables&) = delete;

private:
    static std::span<const ObservationPoint> Gauge(const std::vector<std::vector<ObservationPoint>>& table, int32_t i)
    {
        // The sign is tested before the cast, which would turn -1 into a huge index. An unknown
        // gauge yields an empty span, just like one without readings.
        if (i < 0 || size_t(i) >= table.size())
            return {};
        return table[size_t(i)];
    }
};

constexpr double WaterNoBeginning = 2958465; // 9999-12-31

// Neither the first nor the last entry bounds the period: the dated readings run from 45290 to
// 45310. NoDate - 10 counts as undated too, or it would become the beginning.
const std::vector<ObservationPoint> Unordered = {
    {45300, 3.0, ""}, {NoDate, 7.0, ""}, {45290, 1.0, ""}, {NoDate - 10, 2.0, ""}, {45310, 0.5, ""}, {45305, 4.0, ""},
};
const std::vector<ObservationPoint> Undated = {{NoDate, 1.0, ""}, {NoDate - 1, 2.0, ""}};
const std::vector<ObservationPoint> WithMissing = {{45300, 12.5, ""}, {45301, MissingValue, ""}, {45302, 0, ""}};
const std::vector<ObservationPoint> OneReading = {{45300.5, 8, ""}};

} // namespace

TEST(CDataHelper, ReadingPeriods)
{
    GaugeTables tables;
    tables.rain = {Unordered, Undated, {}, OneReading};
    tables.water = tables.rain;
    const CDataHelper& helper = CDataHelper::Instance();

    struct Case {
        int16_t index;
        double begin, end;           // rain gauge
        double waterBegin, waterEnd; // water-level gauge
    };
    const Case cases[] = {
        {0, 45290, 45310, 45290, 45310},
        {1, NoDate, NoDate, WaterNoBeginning, NoDate},
        {2, NoDate, NoDate, WaterNoBeginning, NoDate},
        {3, 45300.5, 45300.5, 45300.5, 45300.5},
        {-1, NoDate, NoDate, WaterNoBeginning, NoDate},
        {9, NoDate, NoDate, WaterNoBeginning, NoDate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // No case expects 1, so an output left unwritten fails the comparison.
        double begin = 1, end = 1;
        helper.GetRainSurveyTerm(c.index, begin, end);
        EXPECT_EQ(begin, c.begin);
        EXPECT_EQ(end, c.end);
        begin = end = 1;
        helper.GetWaterSurveyTerm(c.index, begin, end);
        EXPECT_EQ(begin, c.waterBegin);
        EXPECT_EQ(end, c.waterEnd);
    }
}

TEST(CDataHelper, RainValueRange)
{
    GaugeTables tables;
    // The last gauge holds -5 and 120000, outside the starting values -1 and 99999, so both must
    // be replaced.
    tables.rain = {Unordered, WithMissing, {}, {{45300, -5, ""}, {45301, 120000, ""}}};
    const CDataHelper& helper = CDataHelper::Instance();

    struct Case {
        int16_t index;
        double largest, smallest;
    };
    const Case cases[] = {
        {0, 7.0, 0.5},             // undated readings count as well
        {1, 12.5, MissingValue},   // a missing reading becomes the smallest
        {2, -1, 99999},            // no readings: the starting values
        {3, 120000, -5},           // beyond the starting values both ways
        {7, -1, 99999},            // no such gauge
        {-1, 42, 43},              // no gauge chosen: left as they were
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        double largest = 42, smallest = 43;
        helper.GetRainSurveyMaxMinData(c.index, largest, smallest);
        EXPECT_EQ(largest, c.largest);
        EXPECT_EQ(smallest, c.smallest);
    }
}

TEST(CDataHelper, WithoutAReadingSourceNoGaugeHasReadings)
{
    CDataHelper own;
    double begin = 1, end = 1, largest = 1, smallest = 1;
    own.GetRainSurveyTerm(0, begin, end);
    EXPECT_EQ(begin, NoDate);
    EXPECT_EQ(end, NoDate);
    own.GetWaterSurveyTerm(0, begin, end);
    EXPECT_EQ(begin, WaterNoBeginning);
    EXPECT_EQ(end, NoDate);
    own.GetRainSurveyMaxMinData(0, largest, smallest);
    EXPECT_EQ(largest, -1);
    EXPECT_EQ(smallest, 99999);
}
