/*
 * Checks effective rain tables, in which earlier rain goes on counting with a weight set by its
 * age and α. Run is the path under test: PrepareEffectiveRain lays out the table for a request and
 * ComputeEffectiveRain fills it. Kinds 0 and 1 are daily sums over a window, with and without the
 * day's own rain; kind 2 is an hourly recursion that rounds at each step. Small tables are checked
 * against worked numbers, large ones against slower computations written out here. Gauges live in
 * the global WeatherRecords, so a test that tries several layouts empties it between them.
 */
#include "WeatherSiteFixture.h"

#include "common/TypeModule.h"
#include "instruments/weather/RainRptModule.h"

#include <bit>
#include <cmath>
#include <random>

namespace {

using WeatherModule::WeatherRecords;
constexpr double M = MissingValue;
// Dates are day numbers whose fraction is the time of day, so an hour is 1/24 and a second
// 1/86400. Neither has an exact binary value, so the order of operations matters wherever the
// tests compare bits.
constexpr double Day0 = 45000.0; // 2023-03-15

class EffectiveRainTest : public WeatherSiteFixture {
protected:
    // A rain gauge "R" with one reading per step from `first`.
    void RainGauge(int16_t interval, double first, double step, const std::vector<double>& rain)
    {
        const int32_t index = WeatherModule::NewRainGauge(QStringLiteral("R"));
        WeatherGaugeRecord& gauge = WeatherRecords[size_t(index)];
        gauge.InputInterval = interval;
        // Each date is multiplied out from the first one; adding the step again and again would
        // pile up rounding errors over thousands of hours.
        for (size_t i = 0; i < rain.size(); ++i)
            gauge.Points.push_back({first + double(i) * step, rain[i], QString()});
        gauge.PointCount = int32_t(gauge.Points.size());
    }

    // Prepare has to come first: it sizes the rows and sets FirstIndex, and Compute then works on
    // the rows it finds.
    static EffectiveRainTable Run(const EffectiveRainRequest& request)
    {
        EffectiveRainTable table;
        RainRptModule::PrepareEffectiveRain(table, request);
        RainRptModule::ComputeEffectiveRain(table, request);
        return table;
    }

    // For kinds 0 and 1, days is how many earlier days enter the sum and also how many lead-in
    // rows stand before the start. Kind 2 has one lead-in hour whatever days holds.
    static EffectiveRainRequest Request(double alpha, int16_t days, double start, double end, int16_t calcType)
    {
        EffectiveRainRequest request;
        request.GaugeName = QStringLiteral("R");
        request.Alpha = alpha;
        request.RDays = days;
        request.DateStart = start;
        request.DateEnd = end;
        request.CalcType = calcType;
        return request;
    }

    static std::vector<double> Effective(const EffectiveRainTable& table)
    {
        std::vector<double> values;
        for (const auto& row : table.Rows)
            values.push_back(row.EffectiveRain);
        return values;
    }

    // The plain hourly computation: each row's date from its own quotient,
    // its rain from a date search, each hour rounded from the one before.
    static EffectiveRainTable PlainHourly(const EffectiveRainRequest& request, int32_t index)
    {
        EffectiveRainTable table;
        RainRptModule::PrepareEffectiveRain(table, request);
        const std::vector<ObservationPoint>& points = WeatherRecords[size_t(index)].Points;
        double previous = 0;
        for (int32_t i = 0; i < int32_t(table.Rows.size()); ++i) {
            EffectiveRainRow& row = table.Rows[size_t(i)];
            // FirstIndex is taken off before the division, so the start row gets exactly DateStart
            // and the lead-in row the hour before it.
            row.RowDate = request.DateStart + double(i - table.FirstIndex) / 24.0;
            const int32_t at = WeatherModule::FindWeatherPointAtDate(row.RowDate, index);
            row.Rain = at < 0 ? M : points[size_t(at)].value;
            // A lead-in row gets its date and rain but no effective value, and nothing of it is
            // carried into the first hour of the period.
            if (i < table.FirstIndex)
                continue;
            double value = std::sqrt(request.Alpha) * (row.Rain == M ? 0.0 : row.Rain);
            if (i > table.FirstIndex)
                value += request.Alpha * previous;
            // The rounded value goes into the row and into the next hour alike. At α 0.81, for
            // instance, 11.79 has to enter the next hour as 11.8.
            previous = TypeModule::RoundHalfUp(value, 1);
            row.EffectiveRain = previous;
        }
        return table;
    }

    static void ExpectSameBits(const EffectiveRainTable& table, const EffectiveRainTable& expected)
    {
        // The sizes are checked before the loop indexes both tables. A failed ASSERT leaves only
        // this helper, and the calling test goes on.
        ASSERT_EQ(table.Count, expected.Count);
        ASSERT_EQ(table.Rows.size(), expected.Rows.size());
        int mismatches = 0;
        for (size_t i = 0; i < table.Rows.size(); ++i) {
            const EffectiveRainRow& a = table.Rows[i];
            const EffectiveRainRow& b = expected.Rows[i];
            // Comparing bits tells 0.0 from -0.0 and leaves no room for a difference in the last
            // place. The counter stands last in the condition, so it moves only on a mismatch, and
            // the output stops after three rows.
            if ((std::bit_cast<uint64_t>(a.RowDate) != std::bit_cast<uint64_t>(b.RowDate) ||
                 std::bit_cast<uint64_t>(a.Rain) != std::bit_cast<uint64_t>(b.Rain) ||
                 std::bit_cast<uint64_t>(a.EffectiveRain) != std::bit_cast<uint64_t>(b.EffectiveRain)) &&
                ++mismatches <= 3)
                ADD_FAILURE() << "row " << i << ": rain " << a.Rain << " / " << b.Rain << ", effective "
                              << a.EffectiveRain << " / " << b.EffectiveRain;
        }
    }
};

TEST_F(EffectiveRainTest, DailyTablesForChosenCoefficientsAndWindows)
{
    // Days 0 to 5: 10, 0, 5, no reading value, 20, 0.
    RainGauge(IntervalDay, Day0, 1.0, {10, 0, 5, M, 20, 0});
    struct Case {
        const char* what;
        double alpha;
        int16_t days;
        int16_t calcType;
        double start;
        double end;
        int32_t firstIndex;
        std::vector<double> effective;
    };
    // In the first case row 2 is 5 + 0.5 × 0 + 0.25 × 10 = 7.5. Row 3 counts its missing value as
    // 0 and gets 0.5 × 5 = 2.5, and row 4 is 20 + 0.25 × 5 = 21.25. Kind 1 drops the first term,
    // so its row 4 is 1.25. Rows before firstIndex stay at 0.
    const Case cases[] = {
        {"α 0.5, n 2", 0.5, 2, 0, Day0 + 2, Day0 + 5, 2, {0, 0, 7.5, 2.5, 21.25, 10}},
        {"α 0.5, n 2, without the day's rain", 0.5, 2, 1, Day0 + 2, Day0 + 5, 2, {0, 0, 2.5, 2.5, 1.25, 10}},
        {"any other kind computes as kind 0", 0.5, 2, 3, Day0 + 2, Day0 + 5, 2, {0, 0, 7.5, 2.5, 21.25, 10}},
        {"n 0 is the day's own rain", 0.8, 0, 0, Day0, Day0 + 2, 0, {10, 0, 5}},
        {"n 0 without the day's rain is 0", 0.8, 0, 1, Day0, Day0 + 2, 0, {0, 0, 0}},
        {"n not set counts as 0", 0.8, MissingInt16, 0, Day0 + 3, Day0 + 4, 0, {0, 20}},
        {"α 0 keeps only the day's rain", 0.0, 3, 0, Day0 + 4, Day0 + 5, 3, {0, 0, 0, 20, 0}},
        {"α 0 without the day's rain", 0.0, 3, 1, Day0 + 4, Day0 + 5, 3, {0, 0, 0, 0, 0}},
        {"a one-day period", 0.5, 2, 0, Day0 + 4, Day0 + 4, 2, {0, 0, 21.25}},
        {"α not set computes nothing", M, 2, 0, Day0 + 2, Day0 + 5, 2, {0, 0, 0, 0, 0, 0}},
        {"end two days before the start", 0.5, 5, 0, Day0 + 7, Day0 + 5, 5, {0, 0, 0, 0}},
        {"a start with a time of day finds no daily reading", 0.5, 1, 0, Day0 + 2.5, Day0 + 4.5, 1, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EffectiveRainTable table = Run(Request(c.alpha, c.days, c.start, c.end, c.calcType));
        EXPECT_EQ(table.FirstIndex, c.firstIndex);
        // Count is the lead-in days plus the whole days from start to end plus 1. An end two days
        // before the start still gives 5 - 2 + 1 = 4 rows, all of them lead-in.
        ASSERT_EQ(table.Count, int32_t(c.effective.size()));
        // Exact comparison works because the sums use α 0.5, whose powers are exact in binary; the
        // other coefficients appear only where no power of them adds a fraction.
        EXPECT_EQ(Effective(table), c.effective);
        EXPECT_EQ(table.Rows.front().RowDate, c.start - c.firstIndex);
    }
    // Five lead-in days before Day0 + 7 put the first row on Day0 + 2, the day with a rain of 5.
    const EffectiveRainTable back = Run(Request(0.5, 5, Day0 + 7, Day0 + 5, 0));
    EXPECT_EQ(back.Rows[0].Rain, 5.0) << "lead-in rows carry their rain";
    EXPECT_EQ(back.Rows[1].Rain, M);
    EXPECT_EQ(back.Rows[2].Rain, 20.0);
    // The rows fall on Day0 + 1.5, Day0 + 2.5 and so on, half a day away from the daily readings,
    // so a lookup by date finds none of them.
    const EffectiveRainTable timed = Run(Request(0.5, 1, Day0 + 2.5, Day0 + 4.5, 0));
    for (const auto& row : timed.Rows)
        EXPECT_EQ(row.Rain, M);
}

TEST_F(EffectiveRainTest, TheSlidingDailyWindowMatchesTheDirectSum)
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> amount(0.0, 80.0);
    std::vector<double> rain(800);
    // Every seventh day is missing and, of the others, every fifth is dry, so both kinds enter and
    // leave the window as it moves.
    for (size_t i = 0; i < rain.size(); ++i)
        rain[i] = (i % 7 == 3) ? M : (i % 5 == 0 ? 0.0 : std::round(amount(rng) * 10) / 10);
    RainGauge(IntervalDay, Day0, 1.0, rain);
    for (const double alpha : {0.3, 0.84, 0.999, 1.0}) {
        for (const int16_t days : {int16_t(1), int16_t(7), int16_t(30), int16_t(90)}) {
            for (const int16_t kind : {int16_t(0), int16_t(1)}) {
                // Starting at Day0 + days makes the lead-in reach back to Day0 itself. Row i then
                // goes with rain[i], and the sum below can index i - j without falling under 0,
                // because i is at least days.
                const EffectiveRainTable table = Run(Request(alpha, days, Day0 + days, Day0 + 799, kind));
                ASSERT_EQ(table.Count, 800);
                for (int32_t i = table.FirstIndex; i < table.Count; i += 13) {
                    double direct = 0;
                    // For kind 1 the sum begins at j = 1, which leaves out the day's own rain. The
                    // window still ends at j = days, so it is one term shorter and not shifted.
                    for (int32_t j = kind == 1 ? 1 : 0; j <= days; ++j)
                        if (rain[size_t(i - j)] != M)
                            direct += std::pow(alpha, j) * rain[size_t(i - j)];
                    // The tolerance grows with the sum, as rounding errors do; at α 1 and 90 days
                    // the sum can run into thousands. The added 1 keeps it above zero for a dry
                    // window.
                    EXPECT_NEAR(table.Rows[size_t(i)].EffectiveRain, direct, 1e-9 * (1 + direct))
                        << "α " << alpha << " n " << days << " kind " << kind << " row " << i;
                }
            }
        }
    }
}

TEST_F(EffectiveRainTest, HourlyTablesRoundEachHourBeforeTheNext)
{
    const double hour = 1.0 / 24.0;
    // From 23:00 the day before: 3, then 10, 5, 0, no value, 2, 0.1.
    RainGauge(IntervalHour, Day0 - hour, hour, {3, 10, 5, 0, M, 2, 0.1});
    struct Case {
        const char* what;
        double alpha;
        double start;
        double end;
        std::vector<double> effective;
    };
    // With α 0.81 the hour's own rain has the weight 0.9. 10 gives 9.0; then 0.9 × 5 + 0.81 × 9.0
    // = 11.79 becomes 11.8, 0.81 × 11.8 = 9.558 becomes 9.6, the missing hour gives 7.776 and so
    // 7.8, and 1.8 + 0.81 × 7.8 = 8.118 becomes 8.1. In the case of halves, 0.5 × 0.1 = 0.05 goes
    // up to 0.1, and the next hour's 0.025 down to 0.
    const Case cases[] = {
        {"α 0.81", 0.81, Day0, Day0 + 4 * hour, {0, 9.0, 11.8, 9.6, 7.8, 8.1}},
        {"one hour", 0.81, Day0, Day0, {0, 9.0}},
        {"halves round away from zero", 0.25, Day0 + 5 * hour, Day0 + 6 * hour, {0, 0.1, 0.0}},
        {"α not set computes nothing", M, Day0, Day0 + hour, {0, 0, 0}},
        {"a negative α computes nothing", -0.5, Day0, Day0 + hour, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EffectiveRainTable table = Run(Request(c.alpha, 30, c.start, c.end, 2));
        EXPECT_EQ(table.FirstIndex, 1);
        ASSERT_EQ(table.Count, int32_t(c.effective.size()));
        for (size_t i = 0; i < c.effective.size(); ++i)
            EXPECT_NEAR(table.Rows[i].EffectiveRain, c.effective[i], 1e-12) << "row " << i;
    }
    const EffectiveRainTable table = Run(Request(0.81, 0, Day0, Day0 + 4 * hour, 2));
    EXPECT_EQ(table.Rows[0].Rain, 3.0) << "the hour before the start is read but not used";
    EXPECT_EQ(table.Rows[4].Rain, M);
}

TEST_F(EffectiveRainTest, HourlyValuesAreTheRoundedRecursionBitForBit)
{
    // Storms that carry the value far above the everyday range and back, a
    // negative reading, values that end on a half, missing values and long
    // dry spells, under coefficients from 0 to 1.
    const double hour = 1.0 / 24.0;
    std::vector<double> rain;
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 3000; ++i) {
        const double u = unit(rng);
        if (i >= 1000 && i < 1040)
            rain.push_back(120.0 + i % 7); // a storm beyond 400 mm of effective rain
        else if (i == 1500)
            rain.push_back(-3.0);
        else if (u < 0.05)
            rain.push_back(M);
        else if (u < 0.25)
            rain.push_back(std::round(unit(rng) * 300) / 10 + (i % 3 == 0 ? 0.05 : 0.0));
        else
            rain.push_back(0.0);
    }
    // rain[0] falls on the lead-in hour, so row i of the table goes with rain[i] throughout. The
    // end at size - 2 hours then gives size rows: one lead-in and size - 1 hours, counting both
    // ends.
    RainGauge(IntervalHour, Day0 - hour, hour, rain);
    for (const double alpha : {0.0, 0.01, 0.25, 0.5, 0.81, 0.9, 0.999, 1.0}) {
        SCOPED_TRACE(testing::Message() << "α " << alpha);
        const EffectiveRainTable table = Run(Request(alpha, 0, Day0, Day0 + (rain.size() - 2) * hour, 2));
        ASSERT_EQ(table.Count, int32_t(rain.size()));
        double previous = 0;
        int mismatches = 0;
        for (int32_t i = 1; i < table.Count; ++i) {
            // The expected value starts from the rain vector and not from the table's Rain column,
            // so a reading put on the wrong hour fails here too.
            const double r = rain[size_t(i)] == M ? 0.0 : rain[size_t(i)];
            double value = std::sqrt(alpha) * r;
            // Row 1 is the first hour of the period and takes nothing from row 0, even if that
            // hour had rain.
            if (i > 1)
                value += alpha * previous;
            previous = TypeModule::RoundHalfUp(value, 1);
            if (std::bit_cast<uint64_t>(table.Rows[size_t(i)].EffectiveRain) != std::bit_cast<uint64_t>(previous) &&
                ++mismatches <= 3)
                ADD_FAILURE() << "row " << i << ": " << table.Rows[size_t(i)].EffectiveRain << " / " << previous;
        }
    }
}

TEST_F(EffectiveRainTest, RowsHoldTheReadingsADateSearchPerRowFinds)
{
    // Gauge "R" holding exactly these readings.
    auto useGauge = [](int16_t interval, const std::vector<ObservationPoint>& points) {
        // Records and rain gauge names are emptied together, so each layout starts with "R" as the
        // only rain gauge.
        WeatherRecords.clear();
        OpenGenba.NameList[KindRain].clear();
        WeatherGaugeRecord& gauge = WeatherRecords[size_t(WeatherModule::NewRainGauge(QStringLiteral("R")))];
        gauge.InputInterval = interval;
        gauge.Points = points;
        gauge.PointCount = int32_t(points.size());
    };
    // The table as the same steps compute it from a date search for each row.
    auto searchedPerRow = [](const EffectiveRainRequest& request) {
        EffectiveRainTable table;
        RainRptModule::PrepareEffectiveRain(table, request);
        const int32_t index = WeatherModule::FindWeatherGauge(KindRain, request.GaugeName, true);
        // Without a reading the rows stay as prepared, and Run has to leave them in the same
        // state.
        if (index < 0 || WeatherRecords[size_t(index)].PointCount < 1)
            return table;
        for (int32_t i = 0; i < int32_t(table.Rows.size()); ++i) {
            EffectiveRainRow& row = table.Rows[size_t(i)];
            // The grouping of the terms matters for a start with a fraction: (start - lead-in) + i
            // can differ in its last bit from start + (i - lead-in), and the dates are compared
            // bit for bit.
            row.RowDate = request.CalcType == 2 ? request.DateStart + double(i - table.FirstIndex) / 24.0
                                                : (request.DateStart - table.FirstIndex) + i;
            const int32_t at = WeatherModule::FindWeatherPointAtDate(row.RowDate, index);
            row.Rain = at < 0 ? M : WeatherRecords[size_t(index)].Points[size_t(at)].value;
        }
        // The effective values are left to the module's own functions, so what this test checks
        // independently is the date and rain of each row.
        if (request.CalcType == 2)
            RainRptModule::CalcHourlyEffectiveRain(table, request);
        else
            RainRptModule::CalcDailyEffectiveRain(table, request);
        return table;
    };
    // Readings one step apart from Day0, each valued apart from the others.
    auto series = [](int32_t count, double step) {
        std::vector<ObservationPoint> points;
        for (int32_t i = 0; i < count; ++i)
            points.push_back({Day0 + i * step, i % 9 == 4 ? M : 0.5 + i, QString()});
        return points;
    };
    // Works on a copy. The gap is cut first, so the later indexes count in the shortened vector.
    // Readings that share a date have different values, so the rain in the row shows which of the
    // two was picked.
    auto awkward = [](std::vector<ObservationPoint> points) {
        points.erase(points.begin() + 10, points.begin() + 15); // a gap
        for (size_t i : {size_t(3), size_t(80), points.size() - 3})
            points[i].date = points[i - 1].date; // two readings at one date
        points[40].date = NoDate;
        return points;
    };
    std::vector<ObservationPoint> shuffled = series(150, 1.0);
    std::mt19937 rng(9);
    std::shuffle(shuffled.begin() + 60, shuffled.begin() + 90, rng);
    const double hour = 1.0 / 24.0;
    std::vector<ObservationPoint> shuffledHours = series(600, hour);
    std::shuffle(shuffledHours.begin() + 200, shuffledHours.begin() + 260, rng);
    std::vector<ObservationPoint> beforeDay0 = series(600, hour);
    beforeDay0[300].date = -2.5;

    struct Case {
        const char* what;
        int16_t interval;
        std::vector<ObservationPoint> points;
    };
    const Case cases[] = {
        {"daily readings with a gap, repeated dates, missing values", IntervalDay, awkward(series(150, 1.0))},
        {"hourly readings with a gap, repeated dates, missing values", IntervalHour, awkward(series(600, hour))},
        {"daily readings out of date order", IntervalDay, shuffled},
        {"hourly readings out of date order", IntervalHour, shuffledHours},
        {"an hourly reading dated before day 0", IntervalHour, beforeDay0},
        {"a single reading", IntervalDay, {{Day0 + 2, 4.5, QString()}}},
        {"no reading", IntervalDay, {}},
    };
    // Periods reaching past the readings on both sides, daily and hourly.
    const EffectiveRainRequest requests[] = {
        Request(0.8, 5, Day0 - 10, Day0 + 160, 0), Request(0.8, 5, Day0 - 10, Day0 + 160, 1),
        Request(0.6, 2, Day0 + 1, Day0 + 30, 0),   Request(0.81, 0, Day0 - 0.5, Day0 + 26, 2),
        Request(0.5, 0, Day0 + 3, Day0 + 3, 2),
        // Hours from a half second, and hours before day 1.
        Request(0.81, 0, Day0 + 0.5 / 86400.0, Day0 + 26, 2), Request(0.7, 0, 0.5, 2.0, 2),
    };
    for (const Case& c : cases) {
        useGauge(c.interval, c.points);
        // Every request runs against every gauge whatever its interval, so daily tables are also
        // looked up in hourly readings and the other way round.
        for (const EffectiveRainRequest& request : requests) {
            SCOPED_TRACE(testing::Message() << c.what << ", kind " << request.CalcType << ", from "
                                            << request.DateStart - Day0);
            ExpectSameBits(Run(request), searchedPerRow(request));
        }
    }
}

TEST_F(EffectiveRainTest, HourlyTablesOfRandomRainMatchAPlainComputationBitForBit)
{
    const double hour = 1.0 / 24.0;
    std::mt19937 rng(23);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::exponential_distribution<double> amount(0.2);
    // A year of hours from 13 s past an hour: gaps of a few hours to a few
    // days, missing values, wet spells, storms, amounts ending on a half.
    const int32_t index = WeatherModule::NewRainGauge(QStringLiteral("R"));
    WeatherGaugeRecord& gauge = WeatherRecords[size_t(index)];
    gauge.InputInterval = IntervalHour;
    const double first = Day0 + 13.0 / 86400.0;
    for (int32_t h = 0; h < 8760; ++h) {
        const double u = unit(rng);
        if (u < 0.002) {
            // The draw gives 0 to 79 hours and the loop's own step adds the current one, so a gap
            // is 1 to 80 hours long.
            h += int32_t(unit(rng) * 80); // a gap
            continue;
        }
        double rain = 0;
        // Storms take the first 30 hours from hour 0, 3000 and 6000. This branch comes before the
        // missing values, so a storm can be cut by a gap but holds no missing reading.
        if (h % 3000 < 30)
            rain = std::round(amount(rng) * 60) / 10; // a storm
        else if (u < 0.03)
            rain = M;
        else if (u < 0.15)
            rain = std::round(amount(rng) * 10) / 10 + (h % 5 == 0 ? 0.05 : 0.0);
        gauge.Points.push_back({first + h * hour, rain, QString()});
    }
    gauge.PointCount = int32_t(gauge.Points.size());
    // The date is read back from the gauge because the year can end in a gap, which leaves the
    // last reading earlier than hour 8759.
    const double last = gauge.Points.back().date;
    // Periods from before the first reading, on it, within, to the last and past it.
    const std::pair<double, double> periods[] = {
        {first - 3 * hour, last + 5 * hour}, {first, last},       {first + hour, first + 40 * hour},
        {first + 700.25, last - 3.5},        {last, last + hour}, {first + 123 * hour + 7.0 / 86400.0, last},
        {first - 1500.0, last + 1500.0}, // years of hours around the readings
    };
    for (const auto& [start, end] : periods) {
        for (const double alpha : {0.0, 0.5, 0.81, 1.0}) {
            SCOPED_TRACE(testing::Message() << "from hour " << (start - first) * 24 << ", α " << alpha);
            const EffectiveRainRequest request = Request(alpha, 0, start, end, 2);
            const EffectiveRainTable table = Run(request);
            ExpectSameBits(table, PlainHourly(request, index));
        }
    }
}

TEST_F(EffectiveRainTest, HourlyTablesOfIrregularReadingsMatchAPlainComputationBitForBit)
{
    // Hours of rain from `first`, every `step` days, with readings moved,
    // doubled or undated as a layout asks.
    const double hour = 1.0 / 24.0;
    const double second = 1.0 / 86400.0;
    auto readings = [](double first, double step, int32_t count) {
        // Each call seeds its own generator, so the layouts share one sequence of rain and differ
        // in dates, length and the single changes made below.
        std::mt19937 rng(31);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::vector<ObservationPoint> points;
        for (int32_t i = 0; i < count; ++i) {
            const double u = unit(rng);
            const double rain = u < 0.03 ? M : (u < 0.2 ? std::round(unit(rng) * 150) / 10 : 0.0);
            points.push_back({first + i * step, rain, QString()});
        }
        return points;
    };
    // Takes the readings by value, so hours stays unchanged for the layouts that follow; inserted
    // does the same.
    auto changed = [](std::vector<ObservationPoint> points, size_t at, double date) {
        points[at].date = date;
        return points;
    };
    auto inserted = [](std::vector<ObservationPoint> points, size_t at, double date) {
        points.insert(points.begin() + ptrdiff_t(at), {date, 7.5, QString()});
        return points;
    };
    const std::vector<ObservationPoint> hours = readings(Day0, hour, 2000);
    struct Case {
        const char* what;
        std::vector<ObservationPoint> points;
    };
    // The rows fall on full hours, so 0.5 s and 0.4999 s put the readings exactly at half a second
    // from them and just under it.
    const Case cases[] = {
        {"every ten minutes", readings(Day0 + 20 * second, hour / 6, 9000)},
        {"hours half a second past", readings(Day0 + 0.5 * second, hour, 2000)},
        {"hours 0.4999 s past", readings(Day0 + 0.4999 * second, hour, 2000)},
        {"a reading one second after another", inserted(hours, 700, hours[699].date + second)},
        {"a reading half a second after another", inserted(hours, 700, hours[699].date + 0.5 * second)},
        {"two readings at one date", inserted(hours, 700, hours[699].date)},
        {"an undated reading", changed(hours, 900, NoDate)},
        {"a reading out of date order", changed(hours, 900, hours[100].date)},
        {"a last reading beyond the shown days", changed(hours, hours.size() - 1, 3E6)},
        {"a reading before day 0", changed(hours, 0, -2.5)},
    };
    for (const Case& c : cases) {
        WeatherRecords.clear();
        OpenGenba.NameList[KindRain].clear();
        const int32_t index = WeatherModule::NewRainGauge(QStringLiteral("R"));
        WeatherGaugeRecord& gauge = WeatherRecords[size_t(index)];
        gauge.InputInterval = IntervalHour;
        gauge.Points = c.points;
        gauge.PointCount = int32_t(c.points.size());
        // The hourly readings span about 83 days and the ten-minute ones 62.5. The first period
        // passes both ends of either, while the second lies within them.
        for (const auto& [start, end] : {std::pair{Day0 - 2.0, Day0 + 100.0}, std::pair{Day0 + 20.0, Day0 + 60.5}}) {
            for (const double alpha : {0.5, 0.81}) {
                SCOPED_TRACE(testing::Message() << c.what << ", from day " << start - Day0 << ", α " << alpha);
                const EffectiveRainRequest request = Request(alpha, 0, start, end, 2);
                ExpectSameBits(Run(request), PlainHourly(request, index));
            }
        }
    }
}

TEST_F(EffectiveRainTest, PeriodsGiveTheirRowCounts)
{
    RainGauge(IntervalHour, Day0, 1.0 / 24.0, {1});
    // Two days are 48 hours, which give 49 rows counting both ends, and the lead-in hour makes 50.
    // Row 0 is therefore 23:00 of the day before.
    EffectiveRainTable table = Run(Request(0.8, 0, Day0, Day0 + 2, 2));
    ASSERT_EQ(table.Count, 50);
    EXPECT_NEAR(table.Rows[0].RowDate, Day0 - 1.0 / 24.0, 1e-9);
    EXPECT_NEAR(table.Rows[49].RowDate, Day0 + 2, 1e-9);
    // Part days are cut off: 0.999 counts as 0 whole days, and 3 + 0 + 1 gives 4 rows.
    EXPECT_EQ(Run(Request(0.8, 3, Day0, Day0 + 0.999, 0)).Count, 4);
    EXPECT_EQ(Run(Request(0.8, 3, NoDate, Day0, 0)).Count, 0);
    // Count is not held at 0: 3 - 10 + 1 = -6, with no rows behind it. A loop up to Count needs a
    // signed index, since -6 converted to size_t would be huge.
    EXPECT_EQ(Run(Request(0.8, 3, Day0, Day0 - 10, 0)).Count, -6);
    EXPECT_TRUE(Run(Request(0.8, 3, Day0, Day0 - 10, 0)).Rows.empty());
    // 0.99 of a day is 23.76 hours, of which 23 count.
    EXPECT_EQ(Run(Request(0.8, 3, Day0 + 0.5, Day0 + 1.49, 2)).Count, 23 + 1 + 1) << "hours cut down first";

    RainRptModule::ClearEffectiveRain(table);
    EXPECT_EQ(table.Count, 0);
    EXPECT_TRUE(table.Rows.empty());
    // Clearing drops the rows and the count, while FirstIndex reads 1 as it did for the hourly
    // table.
    EXPECT_EQ(table.FirstIndex, 1);
}

TEST_F(EffectiveRainTest, WithoutAUsableGaugeTheRowsStayAsPrepared)
{
    RainGauge(IntervalDay, Day0, 1.0, {5, 5, 5});
    // "S" exists as a name but belongs to a snow gauge, so a lookup for rain must not accept it.
    // "R" holds nothing but 5, so falling back to it would show in the rows.
    WeatherModule::NewSnowGauge(QStringLiteral("S"));
    EffectiveRainRequest request = Request(0.5, 1, Day0, Day0 + 2, 0);
    for (const QString& name : {QStringLiteral("none"), QStringLiteral("S")}) {
        request.GaugeName = name;
        const EffectiveRainTable table = Run(request);
        // One lead-in day and three days of the period make 4 rows: the size of the table comes
        // from the request alone and does not depend on finding the gauge.
        ASSERT_EQ(table.Count, 4);
        for (const auto& row : table.Rows) {
            EXPECT_EQ(row.RowDate, 0.0);
            EXPECT_EQ(row.Rain, M);
            EXPECT_EQ(row.EffectiveRain, 0.0);
        }
    }
}

} // namespace
