/*
 * Feeds small hand-made gauges to the displacement-day calculation and compares its day tables and
 * marked days with values worked out by hand. A test registers readings, builds settings for one
 * period before and one after the works, passes them to SetTrialInfo, runs the calculation of one
 * gauge kind and then reads DayTable and IsDisplacementDay. Days are numbers counted from one
 * start, so Day(3) + 0.5 is a later reading on the same day. In the calls that take a bool, true
 * selects the period before the works.
 */
#include "DrainageSite.h"

#include <gtest/gtest.h>

// The day tables and displacement days of the water-level gauge, the
// extensometer and the multi-layer gauge.
namespace {

using namespace DrainageSite;

class WaterExclusionDaysTest : public DrainageFixture {
protected:
    // The four day arguments are offsets for Day, and both ends belong to their period: 1, 4, 3, 4
    // gives days 1 to 4 and days 3 to 4, so the periods may overlap. A sign or a depth is not set
    // here; tests that need one add it afterwards.
    WaterExclusionSettings Periods(const QString& gauge, double threshold, int beforeFirst, int beforeLast,
                                   int afterFirst, int afterLast)
    {
        WaterExclusionSettings settings;
        settings.FluctuationDataName = gauge;
        settings.FluctuationForJudge = threshold;
        settings.BeginDateInBeforeExec = Day(beforeFirst);
        settings.EndDateInBeforeExec = Day(beforeLast);
        settings.BeginDateInAfterExec = Day(afterFirst);
        settings.EndDateInAfterExec = Day(afterLast);
        return settings;
    }

    // Asks about the whole days from -5 to 39, more than the periods used here cover, so a mark
    // set outside its period shows in the comparison too.
    static std::vector<int> MarkedDays(const CWaterExclusionCalc& calc, bool before)
    {
        std::vector<int> days;
        for (int d = -5; d < 40; ++d)
            if (calc.IsDisplacementDay(before, Day(d)))
                days.push_back(d);
        return days;
    }
};

TEST_F(WaterExclusionDaysTest, WaterLevelsBetweenReadingsLieOnTheLineAndAFallOfTheDepthIsMarked)
{
    AddWater(QStringLiteral("W"), {{Day(1), 13.0}, {Day(4), 10.0}});
    const WaterExclusionSettings settings = Periods(QStringLiteral("W"), 1.0, 1, 4, 3, 4);
    CWaterExclusionCalc calc;
    ASSERT_TRUE(calc.SetTrialInfo(settings));
    ASSERT_TRUE(calc.FBLNCalcFluctuationPerDayInWaterData(0));
    const PeriodDayTable& before = calc.DayTable(true);
    ASSERT_EQ(before.Size(), 4u);
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(before.Dates[size_t(d)], Day(1 + d));
        EXPECT_DOUBLE_EQ(before.Values[size_t(d)], 13.0 - d);
    }
    // A drop exactly equal to the threshold marks the day; the first day of a
    // period never is.
    EXPECT_EQ(MarkedDays(calc, true), (std::vector<int>{2, 3, 4}));
    // The second period starts on the same line at 11.0. Day 3 stays unmarked although the level
    // fell by 1.0 since day 2, because the comparison does not reach back before the period.
    ASSERT_EQ(calc.DayTable(false).Size(), 2u);
    EXPECT_DOUBLE_EQ(calc.DayTable(false).Values[0], 11.0);
    EXPECT_EQ(MarkedDays(calc, false), (std::vector<int>{4}));
}

TEST_F(WaterExclusionDaysTest, HighestValueModeAllowsTheThresholdExactlyAndStartsAtMinusOne)
{
    // With argument 1 a level is compared with the highest one so far in its period. The falls
    // from 2.0 are 0.5 on day 1 and exactly 1.0 on day 2, so day 2 is marked, while the falls from
    // day to day, 0.5 each, would mark nothing.
    AddWater(QStringLiteral("W"), {{Day(0), 2.0}, {Day(1), 1.5}, {Day(2), 1.0}, {Day(3), -3.0}, {Day(4), -2.5}});
    const WaterExclusionSettings settings = Periods(QStringLiteral("W"), 1.0, 0, 2, 3, 4);
    CWaterExclusionCalc calc;
    ASSERT_TRUE(calc.SetTrialInfo(settings));
    ASSERT_TRUE(calc.FBLNCalcFluctuationPerDayInWaterData(1));
    EXPECT_EQ(MarkedDays(calc, true), (std::vector<int>{2}));
    // Every level below -1: the highest taken is -1, so -2.5 is 1.5 below it.
    EXPECT_EQ(MarkedDays(calc, false), (std::vector<int>{3, 4}));
}

TEST_F(WaterExclusionDaysTest, AMissingLevelLeavesItsDayOutAndTwoOnOneDayGiveOne)
{
    AddWater(QStringLiteral("W"),
             {{Day(0), 5.0}, {Day(1), MissingValue}, {Day(2), 3.0}, {Day(2) + 0.5, 9.0}, {Day(3), 2.0}});
    const WaterExclusionSettings settings = Periods(QStringLiteral("W"), 2.0, 0, 3, 10, 11);
    CWaterExclusionCalc calc;
    ASSERT_TRUE(calc.SetTrialInfo(settings));
    ASSERT_TRUE(calc.FBLNCalcFluctuationPerDayInWaterData(0));
    const PeriodDayTable& days = calc.DayTable(true);
    // A day whose reading is missing gets no value from the line between its neighbours. Of the
    // two readings on day 2 the earlier one, 3.0, is taken.
    EXPECT_EQ(days.Dates, (std::vector<double>{Day(0), Day(2), Day(3)}));
    EXPECT_EQ(days.Values, (std::vector<double>{5.0, 3.0, 2.0}));
    // Day 2 is compared with day 0, the entry before it.
    EXPECT_EQ(MarkedDays(calc, true), (std::vector<int>{2}));
    // A period wholly after the last reading gives an empty table, and the run still succeeds.
    EXPECT_EQ(calc.DayTable(false).Size(), 0u);
}

TEST_F(WaterExclusionDaysTest, AStartBeforeTheFirstLevelOrNoGaugeFails)
{
    AddWater(QStringLiteral("W"), {{Day(2), 5.0}, {Day(4), 3.0}});
    RecordingHost host;
    {
        CWaterExclusionCalc calc;
        calc.FSUBSetPatentForm(&host);
        // The period starts on day 0, two days before the first reading, so its first level cannot
        // be worked out; the run fails without a warning.
        const WaterExclusionSettings settings = Periods(QStringLiteral("W"), 1.0, 0, 4, 5, 6);
        ASSERT_TRUE(calc.SetTrialInfo(settings));
        EXPECT_FALSE(calc.FBLNCalcFluctuationPerDayInWaterData(0));
        EXPECT_TRUE(host.Warnings.empty());
    }
    CWaterExclusionCalc calc;
    calc.FSUBSetPatentForm(&host);
    const WaterExclusionSettings settings = Periods(QStringLiteral("無い"), 1.0, 2, 4, 5, 6);
    ASSERT_TRUE(calc.SetTrialInfo(settings));
    EXPECT_FALSE(calc.FBLNCalcFluctuationPerDayInWaterData(0));
    ASSERT_EQ(host.Warnings.size(), 1u);
    EXPECT_EQ(host.Warnings[0], QStringLiteral("入力チェック|選択期間内にデータが未登録です。"));
}

TEST_F(WaterExclusionDaysTest, ExtensometerSignDecidesTheDisplacementAndTheFirstDayNeverCounts)
{
    AddExpandMode(QStringLiteral("X"), 0, {{Day(0), -0.5}, {Day(1), -0.5}, {Day(2), 0.5}, {Day(3), 0.4999}});
    for (int32_t sign : {1, 0}) {
        WaterExclusionSettings settings = Periods(QStringLiteral("X"), 0.5, 0, 3, 10, 12);
        settings.ExpandCalcClass = sign;
        CWaterExclusionCalc calc;
        ASSERT_TRUE(calc.SetTrialInfo(settings));
        ASSERT_TRUE(calc.FBLNCalcFluctuationPerDayInExpandData());
        // Sign 1 counts a change of -0.5 or lower, sign 0 one of 0.5 or higher. Day 0 also holds
        // -0.5 but is the first day, and 0.4999 on day 3 just misses.
        EXPECT_EQ(MarkedDays(calc, true), sign == 1 ? std::vector<int>{1} : std::vector<int>{2}) << sign;
        EXPECT_EQ(calc.DayTable(false).Size(), 0u);
    }
}

TEST_F(WaterExclusionDaysTest, CumulativeReadingsBecomeChangesAndOneDayMarkedMarksBoth)
{
    AddExpandMode(QStringLiteral("X"), 1,
                  {{Day(0), 10.0}, {Day(1), 11.0}, {NoDate, 50.0}, {Day(2), MissingValue}, {Day(3), 11.2},
                   {Day(3) + 0.5, 13.0}});
    const WaterExclusionSettings settings = Periods(QStringLiteral("X"), 1.0, 0, 4, 20, 21);
    CWaterExclusionCalc calc;
    ASSERT_TRUE(calc.SetTrialInfo(settings));
    ASSERT_TRUE(calc.FBLNCalcFluctuationPerDayInExpandData());
    const PeriodDayTable& days = calc.DayTable(true);
    // The entry without a date is dropped, while day 2 keeps its place although it has no value.
    // Unlike water levels, both readings of day 3 stay as entries of their own.
    EXPECT_EQ(days.Dates, (std::vector<double>{Day(0), Day(1), Day(2), Day(3), Day(3) + 0.5}));
    ASSERT_EQ(days.Values.size(), 5u);
    EXPECT_NEAR(days.Values[3], 0.2, 1e-12); // from the last reading with a value
    EXPECT_NEAR(days.Values[4], 1.8, 1e-12);
    EXPECT_EQ(MarkedDays(calc, true), (std::vector<int>{1, 3}));
    EXPECT_TRUE(calc.HasDisplacementKey(true, QStringLiteral("20100104D")));
    EXPECT_EQ(DisplacementDaySet::Key(Day(3) + 0.5), QStringLiteral("20100104D"));
    // Keys are compared as exact text, so a lower-case letter, a leading blank or a full-width
    // digit finds nothing.
    for (const char* other : {"20100103D", "20100104", "20100104d", " 20100104D", "2010010４D", "", "D"})
        EXPECT_FALSE(calc.HasDisplacementKey(true, QString::fromUtf8(other))) << other;
    // Both readings of day 3 fall on a marked day.
    EXPECT_TRUE(calc.IsDisplacementDay(true, days.Dates[3]));
}

TEST_F(WaterExclusionDaysTest, MultiLayerDepthsMatchExactly)
{
    AddStratum(QStringLiteral("S"), 0, {Day(0), Day(1)}, {5.0}, {{1.0}, {0.2}});
    AddStratum(QStringLiteral("S5"), 0, {Day(0), Day(1)}, {5.0000001}, {{1.0}, {0.2}});
    AddStratum(QStringLiteral("SC"), 1, {Day(0), Day(1)}, {5.0000001}, {{1.0}, {0.2}});
    for (const char* name : {"S", "S5", "SC"}) {
        WaterExclusionSettings settings = Periods(QString::fromLatin1(name), 1.0, 0, 1, 5, 6);
        settings.DepthForJudge = 5.0;
        CWaterExclusionCalc calc;
        ASSERT_TRUE(calc.SetTrialInfo(settings));
        const bool done = calc.FBLNCalcFluctuationPerDayInStratumData();
        const QString gauge = QString::fromLatin1(name);
        if (gauge == QStringLiteral("SC")) {
            EXPECT_FALSE(done);
            continue;
        }
        ASSERT_TRUE(done) << name;
        // S5 misses the judged depth by 0.0000001 and succeeds with an empty table. In S the first
        // day counts, since its 1.0 reaches the threshold without an earlier reading.
        EXPECT_EQ(calc.DayTable(true).Size(), gauge == QStringLiteral("S") ? 2u : 0u);
        EXPECT_EQ(MarkedDays(calc, true), gauge == QStringLiteral("S") ? std::vector<int>{0} : std::vector<int>{});
    }
    CWaterExclusionCalc calc;
    const WaterExclusionSettings settings = Periods(QStringLiteral("無い"), 1.0, 0, 1, 5, 6);
    ASSERT_TRUE(calc.SetTrialInfo(settings));
    EXPECT_FALSE(calc.FBLNCalcFluctuationPerDayInStratumData());
    EXPECT_FALSE(calc.FBLNCalcFluctuationPerDayInExpandData());
}

} // namespace
