/*
 * Checks how SampleSeriesByKind turns the readings of one instrument into dated points. A test
 * puts records into the in-memory tables, selects instrument, item, component and depth through a
 * CDataScatter, and passes that to Sample, which runs the sampler and returns plain points for
 * ExpectPoints to compare. The series is a selector and holds no readings: records are looked up
 * when sampling runs, so a test can change a gauge after building its series. The step argument
 * decides how a date is cut, the pickup argument how readings that land on one date merge.
 */
#include "analysis/correlation/SoukanAllModule3rd.h"

#include "SamplingSite.h"

#include "analysis/correlation/CDataScatter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace SamplerTests {

using namespace SamplingSite;
using SoukanAllModule3rd::SampleSeriesByKind;

// A sampled point reduced to what the tests compare. The stream operator lets PrintToString list
// the actual points readably when the counts differ.
struct Point {
    double date;
    double value;
    friend bool operator==(const Point&, const Point&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Point& p)
    {
        return os << "(" << p.date << ", " << p.value << ")";
    }
};

// Runs the sampler on one series and copies PlotDate and DataX out of its target. Leaving start or
// end at NoDate keeps that side of the period open.
std::vector<Point> Sample(const CDataScatter& series, int step, int pickup, double start = NoDate,
                          double end = NoDate)
{
    ColElementScatter target;
    SampleSeriesByKind(step, pickup, series, start, end, target);
    std::vector<Point> points;
    for (const CElementScatter& p : target) {
        // One series fills the X side alone; the Y value of a point has to stay missing.
        EXPECT_EQ(p.DataY, MissingValue);
        points.push_back({p.PlotDate, p.DataX});
    }
    return points;
}

// Points equal to within rounding of the sums that form them.
void ExpectPoints(const std::vector<Point>& actual, const std::vector<Point>& expected)
{
    // The assertion protects the indexing into expected below. It leaves just this helper, so the
    // calling test carries on after a mismatch.
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (size_t i = 0; i < actual.size(); ++i) {
        // Dates must match bit for bit, which is why the tests write cut dates as sums such as Day
        // + 10 / 24.0. Values get a tolerance because means and cumulative sums round.
        EXPECT_EQ(actual[i].date, expected[i].date) << i;
        EXPECT_NEAR(actual[i].value, expected[i].value, 1E-12) << i;
    }
}

class SamplerTest : public Fixture {};

// Midnight of the base day. Dates are doubles counted in days, so Day + 0.5 is noon and Day + 1 /
// 24.0 is one o'clock.
const double Day = At(2024, 3, 10);

TEST_F(SamplerTest, ReadingsOfOneSampledDateMergeByThePickUpRule)
{
    // Step 0 cuts both times to midnight, so 09:00 and 15:00 become one date with two values to
    // merge.
    AddWater(QStringLiteral("W"), {{At(2024, 3, 10, 9), 1.0}, {At(2024, 3, 10, 15), 4.0}});
    const CDataScatter level = Series(KindWater, QStringLiteral("W"), 1);
    struct Case {
        int pickup;
        double value;
    };
    // Pickup 2 takes the mean, (1.0 + 4.0) / 2 = 2.5, pickup 0 the largest value and pickup 1 the
    // smallest.
    for (const Case& c : {Case{2, 2.5}, Case{0, 4.0}, Case{1, 1.0}})
        ExpectPoints(Sample(level, 0, c.pickup), {{Day, c.value}});
}

TEST_F(SamplerTest, TheStepDatesEachReading)
{
    // The 30 seconds in 11:05:30 and 10:05:30 tell a date cut to the minute from one that keeps
    // its full time.
    AddWater(QStringLiteral("W"), {{At(2024, 3, 10, 10, 5), 1.0}, {At(2024, 3, 10, 10, 55), 3.0},
                                   {At(2024, 3, 10, 11, 5, 30), 7.0}});
    AddOther(QStringLiteral("O"), {{At(2024, 3, 10, 10, 5, 30), 5.0}});
    const CDataScatter level = Series(KindWater, QStringLiteral("W"), 1);
    const CDataScatter other = Series(KindOther, QStringLiteral("O"), 1);

    // Step 1 cuts to the hour: 10:05 and 10:55 merge into 10:00 with the mean 2.0, while 11:05:30
    // becomes 11:00 alone.
    ExpectPoints(Sample(level, 1, 2), {{Day + 10 / 24.0, 2.0}, {Day + 11 / 24.0, 7.0}});
    // The minute step cuts an other series to its minute; a water level keeps its time.
    ExpectPoints(Sample(other, 2, 2), {{Day + 10 / 24.0 + 5 / 1440.0, 5.0}});
    ExpectPoints(Sample(level, 2, 2),
                 {{At(2024, 3, 10, 10, 5), 1.0}, {At(2024, 3, 10, 10, 55), 3.0}, {At(2024, 3, 10, 11, 5, 30), 7.0}});
    // Step 3 leaves the seconds in place for an other series as well, so nothing merges unless two
    // readings share the same instant.
    ExpectPoints(Sample(other, 3, 2), {{At(2024, 3, 10, 10, 5, 30), 5.0}});
}

TEST_F(SamplerTest, ThePeriodCountsItsLastDayWhole)
{
    // The readings sit on both edges of the period: at midnight of its first day, one second
    // before its last day ends, and at the midnight after it.
    AddWater(QStringLiteral("W"), {{At(2024, 3, 29, 12), 1.0},
                                   {At(2024, 3, 30), 2.0},
                                   {At(2024, 3, 31, 23, 59, 59), 3.0},
                                   {At(2024, 4, 1), 4.0}});
    const CDataScatter level = Series(KindWater, QStringLiteral("W"), 1);
    // The end is given as midnight of March 31, yet 23:59:59 of that day is in and April 1 at
    // 00:00 is out. The start is inclusive, so the reading at 00:00 on March 30 counts.
    ExpectPoints(Sample(level, 0, 2, At(2024, 3, 30), At(2024, 3, 31)),
                 {{At(2024, 3, 30), 2.0}, {At(2024, 3, 31), 3.0}});
    // With an open start the noon reading of March 29 still belongs to an end given as March 29.
    ExpectPoints(Sample(level, 0, 2, NoDate, At(2024, 3, 29)), {{At(2024, 3, 29), 1.0}});
    ExpectPoints(Sample(level, 0, 2, At(2024, 4, 1), NoDate), {{At(2024, 4, 1), 4.0}});
}

TEST_F(SamplerTest, WaterItemsAndTheChangeSinceThePreviousSampledPoint)
{
    // The first day has the mean (1.5 + 2.5) / 2 = 2.0, so the change at Day + 2 is 4.0 - 2.0 =
    // 2.0. The missing reading at Day + 1 yields no point and does not break the chain of changes.
    WaterGaugeRecord& gauge = AddWater(QStringLiteral("W"), {{Day, 1.5}, {Day + 0.5, 2.5}, {Day + 1, MissingValue},
                                                            {Day + 2, 4.0}});
    const QString name = QStringLiteral("W");
    // "前回差": to the point sampled before (the day's mean), not to the previous reading.
    ExpectPoints(Sample(Series(KindWater, name, 0), 0, 2), {{Day, 0.0}, {Day + 2, 2.0}});
    // "観測値(標高)" without an elevation: the levels negated; the offset adds the pipe height first.
    ExpectPoints(Sample(Series(KindWater, name, 2), 0, 0), {{Day, -1.5}, {Day + 2, -4.0}});
    // The reference points into the stored record, so these settings reach the series sampled
    // next.
    gauge.Header.Position.Elevation = 100.0;
    gauge.PipeType = 1;
    gauge.Header.PipeHeight = 0.5;
    // The elevation is 100.0 - (level + 0.5), and the merge comes after this conversion. On the
    // first day the candidates are 98.0 and 97.0, so pickup 0 takes the one from the smaller
    // level, 1.5.
    ExpectPoints(Sample(Series(KindWater, name, 2), 0, 0), {{Day, 98.0}, {Day + 2, 95.5}});
    // Item 1 is the level plus the pipe height. The largest of the first day is now 2.5 + 0.5 =
    // 3.0, from the other reading than in the elevation above.
    ExpectPoints(Sample(Series(KindWater, name, 1), 0, 0), {{Day, 3.0}, {Day + 2, 4.5}});
}

TEST_F(SamplerTest, AnExtensometerOfIncrementsSumsFromItsFirstReading)
{
    // Here the readings are increments. Summed they run 1, 3, 6 across the gap, so the changes
    // after the first point equal the readings 2.0 and 3.0.
    ExpandGaugeRecord& gauge =
        AddExpand(QStringLiteral("E"), {{Day, 1.0}, {Day + 1, MissingValue}, {Day + 2, 2.0}, {Day + 3, 3.0}});
    const CDataScatter series = Series(KindExpand, QStringLiteral("E"), 0);
    ExpectPoints(Sample(series, 0, 2), {{Day, 0.0}, {Day + 2, 2.0}, {Day + 3, 3.0}});
    // The sum starts at the record's first reading, not at the period's.
    ExpectPoints(Sample(series, 0, 2, Day + 2, NoDate), {{Day + 2, 0.0}, {Day + 3, 3.0}});
    EXPECT_EQ(gauge.Points[2].value, 2.0); // the store keeps its increments
    // ValueMode 1 makes the same numbers cumulative readings, so the changes become 2.0 - 1.0 and
    // 3.0 - 2.0. The series built earlier follows the new mode.
    gauge.Header.ValueMode = 1;
    ExpectPoints(Sample(series, 0, 2), {{Day, 0.0}, {Day + 2, 1.0}, {Day + 3, 1.0}});
}

TEST_F(SamplerTest, TiltChangesCarryTheCoefficientInBothValueModes)
{
    // The arguments after the name are the value mode and the coefficient. The last reading lacks
    // its first component, which separates the two samplings below.
    AddTilt(QStringLiteral("T"), 1, 1.0, {{Day, 1.0, 2.0}, {Day + 1, 4.0, 6.0}, {Day + 2, MissingValue, 7.0}});
    // Item 2 is the resultant of both changes: 3.0 and 4.0 give 5.0. Day + 2 has no point because
    // one component is missing there.
    ExpectPoints(Sample(Series(KindTilt, QStringLiteral("T"), 2), 0, 2), {{Day, 0.0}, {Day + 1, 5.0}});
    // The second component is complete, so it goes on to Day + 2 with 7.0 - 6.0 = 1.0.
    ExpectPoints(Sample(Series(KindTilt, QStringLiteral("T"), 1), 0, 2),
                 {{Day, 0.0}, {Day + 1, 4.0}, {Day + 2, 1.0}});

    // Increments 1, 1 (N-S) with coefficient 2: cumulative 2, 4.
    AddTilt(QStringLiteral("I"), 0, 2.0, {{Day, 1.0, 0.0}, {Day + 1, 1.0, 0.0}});
    ExpectPoints(Sample(Series(KindTilt, QStringLiteral("I"), 0), 0, 2), {{Day, 0.0}, {Day + 1, 2.0}});
    // Cumulative readings 1, 2 with coefficient 2: change 2.
    AddTilt(QStringLiteral("C"), 1, 2.0, {{Day, 1.0, 0.0}, {Day + 1, 2.0, 0.0}});
    ExpectPoints(Sample(Series(KindTilt, QStringLiteral("C"), 0), 0, 2), {{Day, 0.0}, {Day + 1, 2.0}});
}

TEST_F(SamplerTest, OtherSeriesScaleByTheirCoefficient)
{
    // Item 1 gives the reading times the coefficient, item 0 the change of that product: 30.0 -
    // 10.0 = 20.0.
    OtherGaugeRecord& gauge = AddOther(QStringLiteral("O"), {{Day, 1.0}, {Day + 1, 3.0}});
    gauge.Coef = 10.0;
    ExpectPoints(Sample(Series(KindOther, QStringLiteral("O"), 1), 0, 2), {{Day, 10.0}, {Day + 1, 30.0}});
    ExpectPoints(Sample(Series(KindOther, QStringLiteral("O"), 0), 0, 2), {{Day, 0.0}, {Day + 1, 20.0}});
    // A missing coefficient leaves no points at all; the readings are not passed on unscaled.
    gauge.Coef = MissingValue;
    EXPECT_TRUE(Sample(Series(KindOther, QStringLiteral("O"), 1), 0, 2).empty());
}

TEST_F(SamplerTest, HourlyRainByDayHoldsOneHourNotTheDaysTotal)
{
    // The three hours add up to 9.0, a value that none of the pickup rules below may produce.
    AddWeather(KindRain, QStringLiteral("R"), 1, {{Day + 1 / 24.0, 2.0}, {Day + 2 / 24.0, 6.0}, {Day + 3 / 24.0, 1.0}});
    const CDataScatter rain = Series(KindRain, QStringLiteral("R"), 0);
    struct Case {
        int pickup;
        double value;
    };
    for (const Case& c : {Case{0, 6.0}, Case{1, 1.0}, Case{2, 3.0}})
        ExpectPoints(Sample(rain, 0, c.pickup), {{Day, c.value}});
}

TEST_F(SamplerTest, EffectiveRainOfAMinuteGaugeIsTheRainAsRead)
{
    // The second value stays 3.0, with no share of the earlier 2.0 carried into it.
    AddWeather(KindRain, QStringLiteral("R"), 2, {{Day + 0.5, 2.0}, {Day + 0.6, 3.0}});
    ExpectPoints(Sample(Series(KindRain, QStringLiteral("R"), 1), 2, 2), {{Day + 0.5, 2.0}, {Day + 0.6, 3.0}});
}

TEST_F(SamplerTest, EffectiveRainIsThatOfTheWholeTermSelectedByThePeriod)
{
    // Sixty daily amounts repeating 0, 2, 4, 1, 3, long enough that the sampled period has plenty
    // of earlier rain to carry over.
    std::vector<Reading> readings;
    for (int d = 0; d < 60; ++d)
        readings.push_back({Day + d, double((d * 7) % 5)});
    AddWeather(KindRain, QStringLiteral("R"), 0, readings);
    CDataScatter rain = Series(KindRain, QStringLiteral("R"), 1);
    rain.DataJiAlpha = 0.8;
    rain.DataJiRDays = 10;

    EffectiveRainRequest request;
    request.GaugeName = QStringLiteral("R");
    request.Alpha = 0.8;
    request.RDays = 10;
    // The term begins RDays after the first reading and runs to the last one, much wider than the
    // period sampled below.
    request.DateStart = Day + 10;
    request.DateEnd = Day + 59;
    EffectiveRainTable table;
    // Prepare has to run before Compute on the same table; the rows read afterwards lie from
    // FirstIndex up to Count.
    RainRptModule::PrepareEffectiveRain(table, request);
    RainRptModule::ComputeEffectiveRain(table, request);
    // Keeps rows from Day + 20 up to, but not including, Day + 31, which is how the sampler treats
    // an end of Day + 30. That makes 11 days.
    std::vector<Point> expected;
    for (int i = table.FirstIndex; i < table.Count; ++i)
        if (table.Rows[size_t(i)].RowDate >= Day + 20 && table.Rows[size_t(i)].RowDate < Day + 31)
            expected.push_back({table.Rows[size_t(i)].RowDate, table.Rows[size_t(i)].EffectiveRain});
    // Fixes the number of expected rows, so that an empty table cannot agree with an empty sample.
    ASSERT_EQ(expected.size(), 11u);
    ExpectPoints(Sample(rain, 0, 2, Day + 20, Day + 30), expected);
}

TEST_F(SamplerTest, EffectiveRainOfAnHourlyGaugeIsHourlyFromItsFirstReading)
{
    // The 72 hourly readings start at 05:00, so rows counted from midnight would not line up with
    // them.
    std::vector<Reading> readings;
    for (int h = 0; h < 72; ++h)
        readings.push_back({Day + 5 / 24.0 + h / 24.0, double((h * 5) % 7)});
    AddWeather(KindRain, QStringLiteral("R"), 1, readings);
    CDataScatter rain = Series(KindRain, QStringLiteral("R"), 1);
    rain.DataJiAlpha = 0.7;
    rain.DataJiRDays = 3;
    // The request below leaves its own settings alone, so equal values show that this flag changes
    // nothing here.
    rain.DataJiTodayNoadd = FileTrue; // no meaning for hourly rows

    EffectiveRainRequest request;
    request.GaugeName = QStringLiteral("R");
    request.Alpha = 0.7;
    request.RDays = 3;
    // Selects the hourly calculation; the daily test above leaves this field at its default.
    request.CalcType = 2;
    request.DateStart = readings.front().date;
    request.DateEnd = readings.back().date;
    EffectiveRainTable table;
    RainRptModule::PrepareEffectiveRain(table, request);
    RainRptModule::ComputeEffectiveRain(table, request);
    std::vector<Point> expected;
    for (int i = table.FirstIndex; i < table.Count; ++i)
        expected.push_back({table.Rows[size_t(i)].RowDate, table.Rows[size_t(i)].EffectiveRain});
    ASSERT_EQ(expected.size(), 72u);
    const auto sampled = Sample(rain, 3, 2);
    ASSERT_EQ(sampled.size(), expected.size());
    for (size_t i = 0; i < sampled.size(); ++i) {
        // The two sides may form their times by different sums, so dates may differ by 1E-9 day,
        // roughly 0.09 milliseconds. The rain values must be identical.
        EXPECT_NEAR(sampled[i].date, expected[i].date, 1E-9) << i;
        EXPECT_EQ(sampled[i].value, expected[i].value) << i;
    }
}

TEST_F(SamplerTest, KindsWithoutASamplerAndAbsentInstrumentsEmptyTheTarget)
{
    AddWater(QStringLiteral("W"), {{Day, 1.0}});
    ColElementScatter target;
    for (int kind : {int(KindGps), int(KindClinoPole), int(KindGraph), 13, 14, -1, 18}) {
        // Puts one point into the target first, so that finding it empty after the next call
        // proves the sampler cleared it and did not merely add nothing.
        SampleSeriesByKind(0, 2, Series(KindWater, QStringLiteral("W")), NoDate, NoDate, target);
        ASSERT_EQ(target.size(), 1u);
        SampleSeriesByKind(0, 2, Series(kind, QStringLiteral("W")), NoDate, NoDate, target);
        EXPECT_TRUE(target.empty()) << kind;
    }
    SampleSeriesByKind(0, 2, Series(KindWater, QStringLiteral("W")), NoDate, NoDate, target);
    // A known kind with an unknown name must also clear the point left by the call before.
    SampleSeriesByKind(0, 2, Series(KindWater, QStringLiteral("none")), NoDate, NoDate, target);
    EXPECT_TRUE(target.empty());
}

TEST_F(SamplerTest, ShuffledReadingsGiveTheSortedReadingsPoints)
{
    // The fixed seed repeats the same number sequence on each run.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-5.0, 5.0);
    // Dense readings (several per hour) and sparse ones (months apart) take
    // different ways into date order.
    for (const double spacing : {1 / 13.0, 137.3}) {
        // The sparse case spans about 274,000 days, so it is moved back by 100,000 days and its
        // dates lie on both sides of Day.
        std::vector<Reading> readings;
        for (int i = 0; i < 2000; ++i)
            readings.push_back({Day + i * spacing - (spacing > 1 ? 100000 : 0), value(random)});
        // Both passes use the same instrument names, so the tables and the open site are reset
        // before new records go in.
        ClearTables();
        OpenGenba = GenbaRecord{};
        AddWater(QStringLiteral("sorted"), readings);
        AddOther(QStringLiteral("sorted"), readings);
        // Shuffling must come after the sorted records are added, since it reorders the same
        // vector; both records then hold identical readings.
        std::shuffle(readings.begin(), readings.end(), random);
        AddWater(QStringLiteral("shuffled"), readings);
        AddOther(QStringLiteral("shuffled"), readings);
        for (int kind : {int(KindWater), int(KindOther)})
            for (int step : {0, 1, 2})
                for (int pickup : {0, 1, 2})
                    for (int item : {0, 1}) {
                        const auto sorted = Sample(Series(kind, QStringLiteral("sorted"), item), step, pickup);
                        const auto shuffled = Sample(Series(kind, QStringLiteral("shuffled"), item), step, pickup);
                        // Two empty results would compare equal, so the sorted side has to hold
                        // points first.
                        ASSERT_FALSE(sorted.empty());
                        ExpectPoints(shuffled, sorted);
                    }
    }
}

TEST_F(SamplerTest, InclinometerChangesAtADepth)
{
    const std::vector<double> dates = {Day, Day + 10, Day + 20};
    // X interval variation at 5.0 m of 0.0, 1.2 and 2.0 against the first survey.
    AddInclino(QStringLiteral("B"), dates, {4.5, 5.0},
               {{{0.0, 0.0}, {1.0, 1.0}}, {{0.0, 0.0}, {2.2, 4.0}}, {{0.0, 0.0}, {3.0, 5.0}}});
    const QString name = QStringLiteral("B");
    // The last three arguments are item, component and depth. Changes run from survey to survey:
    // 2.2 - 1.0 = 1.2, then 3.0 - 2.2 = 0.8.
    ExpectPoints(Sample(Series(KindInclino, name, -1, 0, 5.0), 0, 2), {{Day, 0.0}, {Day + 10, 1.2}, {Day + 20, 0.8}});
    // 5.004 m finds the row at 5.0 m.
    ExpectPoints(Sample(Series(KindInclino, name, -1, 0, 5.004), 0, 2),
                 {{Day, 0.0}, {Day + 10, 1.2}, {Day + 20, 0.8}});
    ExpectPoints(Sample(Series(KindInclino, name, -1, 1, 5.0), 0, 2), {{Day, 0.0}, {Day + 10, 3.0}, {Day + 20, 1.0}});
    // Component 2 combines the X and Y changes of each survey; it is not the change of a combined
    // reading.
    ExpectPoints(Sample(Series(KindInclino, name, -1, 2, 5.0), 0, 2),
                 {{Day, 0.0}, {Day + 10, std::hypot(1.2, 3.0)}, {Day + 20, std::hypot(0.8, 1.0)}});
    // A depth without a row, like a missing depth, gives no points instead of those of the nearest
    // row.
    EXPECT_TRUE(Sample(Series(KindInclino, name, -1, 0, 6.0), 0, 2).empty());
    EXPECT_TRUE(Sample(Series(KindInclino, name, -1, 0, MissingValue), 0, 2).empty());
}

TEST_F(SamplerTest, SurveysOfOneDayAreAveragedBeforeTheChange)
{
    // The last two surveys fall on one day. Their X mean is (2.2 + 3.0) / 2 = 2.6, and 2.6 - 1.0 =
    // 1.6; averaging the changes 1.2 and 0.8 would give 1.0.
    AddInclino(QStringLiteral("B"), {Day, Day + 10, Day + 10.5}, {5.0},
               {{{1.0, 1.0}}, {{2.2, 4.0}}, {{3.0, 5.0}}});
    ExpectPoints(Sample(Series(KindInclino, QStringLiteral("B"), -1, 0, 5.0), 0, 2), {{Day, 0.0}, {Day + 10, 1.6}});
    ExpectPoints(Sample(Series(KindInclino, QStringLiteral("B"), -1, 1, 5.0), 0, 2), {{Day, 0.0}, {Day + 10, 3.5}});
}

TEST_F(SamplerTest, PipeStrainOfOneDirectionHasNoYComponent)
{
    // One value per depth makes this a gauge of a single direction, so component 1 and the
    // resultant below have nothing to work from.
    AddDist(QStringLiteral("P"), {Day, Day + 10, Day + 20}, {5.0}, {{1.0}, {2.2}, {3.0}});
    const QString name = QStringLiteral("P");
    ExpectPoints(Sample(Series(KindDist, name, -1, 0, 5.004), 0, 2), {{Day, 0.0}, {Day + 10, 1.2}, {Day + 20, 0.8}});
    EXPECT_TRUE(Sample(Series(KindDist, name, -1, 1, 5.0), 0, 2).empty());
    EXPECT_TRUE(Sample(Series(KindDist, name, -1, 2, 5.0), 0, 2).empty());
}

TEST_F(SamplerTest, MultiLayerGaugeSumsIncrementsAtTheExactDepth)
{
    const std::vector<double> dates = {Day, Day + 10, Day + 20};
    // The constant 9.0 at 2.0 m would show up as wrong values if the sampler took the wrong layer.
    AddStratum(QStringLiteral("M"), 0, dates, {2.0, 5.0}, {{9.0, 2.0}, {9.0, 3.0}, {9.0, 1.0}});
    const QString name = QStringLiteral("M");
    ExpectPoints(Sample(Series(KindStratum, name, -1, -1, 5.0), 1, 2), {{Day, 0.0}, {Day + 10, 3.0}, {Day + 20, 1.0}});
    // The first point in the period becomes 0.0 although an earlier survey exists; the next shows
    // its increment.
    ExpectPoints(Sample(Series(KindStratum, name, -1, -1, 5.0), 0, 2, Day + 10, NoDate),
                 {{Day + 10, 0.0}, {Day + 20, 1.0}});
    // Unlike the inclinometer and pipe strain gauges, 5.004 m does not find the row at 5.0 m here.
    EXPECT_TRUE(Sample(Series(KindStratum, name, -1, -1, 5.004), 0, 2).empty());
    EXPECT_TRUE(Sample(Series(KindStratum, name, -1, -1, MissingValue), 0, 2).empty());
}

} // namespace SamplerTests
