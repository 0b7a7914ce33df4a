/*
 * Runs the trial calculation on small made-up sites and compares its tallies with class counts
 * worked out by hand or recounted in the test. A test turns daily rain and daily changes into
 * settings, passes them with a calculator to RunStratum, and reads one trial of one period through
 * Result as a TrialTally. Two tests recompute the effective rainfall of every trial through
 * RainRptModule, so that the expected counts do not come from the calculator itself. The last ones
 * call single steps directly to see how a failure, a stop and handed-over tables behave.
 */
#include "DrainageSite.h"

#include <gtest/gtest.h>

// The tallies of days into 1-mm effective-rainfall classes, the widening to
// 400, the cumulative frequencies and the threshold of each trial.
namespace {

using namespace DrainageSite;

class WaterExclusionTallyTest : public DrainageFixture {};

TEST_F(WaterExclusionTallyTest, ClassesTruncateAndTheTopClassCollectsTheRest)
{
    // 299.99 drops to class 299 and 0.4 to class 0, while 300, 512 and 350 all land in class 300.
    // Rounding to the nearest would move 299.99 up and leave four days at the top.
    const WaterExclusionSettings settings = PreparedSite({299.99, 300.0, 512, 350, 0.4}, {0, 0, 0, 0, 0});
    CWaterExclusionCalc calc;
    ASSERT_TRUE(RunStratum(calc, settings));
    const TrialTally tally = Result(calc);
    EXPECT_EQ(tally.TopClass, 300);
    // Classes run from 0 to the top one inclusive, so a top of 300 means 301 rows. The check is
    // fatal because the lines below index up to row 300.
    ASSERT_EQ(tally.Rows.size(), 301u);
    EXPECT_EQ(tally.Rows[299].DayCount, 1);
    EXPECT_EQ(tally.Rows[300].DayCount, 3);
    EXPECT_EQ(tally.Rows[0].DayCount, 1);
    EXPECT_EQ(tally.DayCount, 5);
    EXPECT_EQ(tally.Rows[300].Class, 300);
    EXPECT_EQ(tally.Rows[300].Threshold, 1.0);
}

TEST_F(WaterExclusionTallyTest, ElevenDaysAtTheTopWidenEveryTallyTenDoNot)
{
    // Ten days at 300 mm or more keep the top class at 300; the eleventh raises it to 400. With 11
    // days the rain is 512, 350 and nine times 300: 512 is capped into class 400, 350 gets its own
    // class and class 300 keeps nine.
    for (int days : {10, 11}) {
        // Each pass needs a fresh site, and the framework calls SetUp and TearDown once around the
        // whole body, not around a pass. Both therefore run twice in a row here and must bear
        // that.
        SetUp();
        std::vector<double> rain(size_t(days), 300.0);
        rain[0] = 512;
        rain[1] = 350;
        rain.push_back(5); // one day below the top
        // The changes are sized after the extra day is appended, so that every rain day has one.
        WaterExclusionSettings settings = PreparedSite(rain, std::vector<double>(rain.size(), 0.0));
        // Only the after period holds the days at the top; the before period
        // is widened with it.
        settings.EndDateInBeforeExec = Day(0) - 1;
        CWaterExclusionCalc calc;
        ASSERT_TRUE(RunStratum(calc, settings));
        const TrialTally before = Result(calc, true);
        const TrialTally after = Result(calc, false);
        if (days == 10) {
            EXPECT_EQ(after.TopClass, 300);
            EXPECT_EQ(before.TopClass, 300);
            EXPECT_EQ(after.Rows[300].DayCount, 10);
        } else {
            EXPECT_EQ(after.TopClass, 400);
            EXPECT_EQ(before.TopClass, 400);
            ASSERT_EQ(after.Rows.size(), 401u);
            EXPECT_EQ(after.Rows[400].DayCount, 1);
            EXPECT_EQ(after.Rows[350].DayCount, 1);
            EXPECT_EQ(after.Rows[300].DayCount, 9);
        }
        EXPECT_EQ(after.Rows[5].DayCount, 1);
        // The period holds no day and still reports the wider top class, which shows that the
        // width belongs to the run and not to one period.
        EXPECT_EQ(before.DayCount, 0);
        TearDown();
    }
}

TEST_F(WaterExclusionTallyTest, CumulativeFrequenciesAndTheLargestDifference)
{
    // Classes 1, 1, 2, 3; the last day displaced.
    const WaterExclusionSettings settings = PreparedSite({1.2, 1.9, 2.0, 3.5}, {0, 0, 0, 1.0});
    // All days accumulate as 2/4, 3/4 and 4/4 over classes 1 to 3, and the one displaced day as 0,
    // 0 and 1. The differences are 0.5, 0.75 and 0, so class 2 is the threshold.
    CWaterExclusionCalc calc;
    ASSERT_TRUE(RunStratum(calc, settings));
    const TrialTally tally = Result(calc);
    EXPECT_DOUBLE_EQ(tally.Rows[1].CumulativeAll, 0.5);
    EXPECT_DOUBLE_EQ(tally.Rows[2].CumulativeAll, 0.75);
    EXPECT_DOUBLE_EQ(tally.Rows[3].CumulativeAll, 1.0);
    EXPECT_DOUBLE_EQ(tally.Rows[1].CumulativeDisplacement, 0.0);
    EXPECT_DOUBLE_EQ(tally.Rows[2].CumulativeDisplacement, 0.0);
    EXPECT_DOUBLE_EQ(tally.Rows[3].CumulativeDisplacement, 1.0);
    EXPECT_DOUBLE_EQ(tally.Rows[2].Difference, 0.75);
    EXPECT_EQ(tally.LargestDifferenceClass, 2);
    EXPECT_EQ(tally.State(), ThresholdState::Found);
    EXPECT_EQ(tally.Rows[3].DisplacementDayCount, 1);
    EXPECT_EQ(tally.Rows[1].OtherDayCount, 2);
    EXPECT_EQ(tally.DisplacementDayCount, 1);
    // The calculator's own hit count has to agree with the displaced days of the tally.
    EXPECT_EQ(calc.FLNGGetHitEffectRainCount(true), 1);
}

TEST_F(WaterExclusionTallyTest, EqualDifferencesGoToTheHigherClass)
{
    // Classes 1 (other), 2 (displaced), 3 (other), 4 (displaced): the
    // differences at 1 and 3 are both 0.25.
    const WaterExclusionSettings settings = PreparedSite({1, 2, 3, 4}, {0, 1, 0, 1});
    // All days accumulate as 0.25, 0.5, 0.75, 1 and the displaced ones as 0, 0.5, 0.5, 1, giving
    // differences 0.25, 0, 0.25, 0. Quarters are exact in binary, so the tie is a true one. An
    // upward search that kept the first maximum would answer 1.
    CWaterExclusionCalc calc;
    ASSERT_TRUE(RunStratum(calc, settings));
    const TrialTally tally = Result(calc);
    EXPECT_DOUBLE_EQ(tally.Rows[1].Difference, 0.25);
    EXPECT_DOUBLE_EQ(tally.Rows[3].Difference, 0.25);
    EXPECT_EQ(tally.LargestDifferenceClass, 3);
}

TEST_F(WaterExclusionTallyTest, PeriodsWithoutAThresholdSayWhy)
{
    struct Case {
        std::vector<double> rain;
        std::vector<double> changes;
        ThresholdState state;
    };
    // In the first two cases the curves of all days and of displaced days coincide, so no class
    // differs. In the third the displaced curve has no days to accumulate. All three leave the
    // class at 0, and State is what tells them apart.
    const Case cases[] = {
        {{0, 0, 0.5, 0}, {0, 1, 1, 0}, ThresholdState::NoDifference},       // every day in class 0
        {{10, 20, 30, 40}, {1, 1, 2, 5}, ThresholdState::NoDifference},     // every day displaced
        {{10, 20, 30, 40}, {0, 0, 0, 0}, ThresholdState::NoDisplacementDay}, // no displacement day
    };
    for (const Case& c : cases) {
        SetUp();
        CWaterExclusionCalc calc;
        ASSERT_TRUE(RunStratum(calc, PreparedSite(c.rain, c.changes)));
        const TrialTally tally = Result(calc);
        EXPECT_EQ(tally.LargestDifferenceClass, 0);
        EXPECT_EQ(tally.State(), c.state);
        if (c.state == ThresholdState::NoDisplacementDay) {
            EXPECT_EQ(calc.FLNGGetHitEffectRainCount(false), 0);
            // With no displaced day the share would be 0 divided by 0. It has to stay 0 up to the
            // top class, and a NaN would fail this comparison.
            EXPECT_EQ(tally.Rows[300].CumulativeDisplacement, 0.0);
        }
        TearDown();
    }
}

TEST_F(WaterExclusionTallyTest, ADayMatchingNoRowIsClassZeroAndLeftOutWithoutTheZeroClass)
{
    WaterExclusionSettings settings = PreparedSite({12, 13}, {});
    // Surveys at ten in the morning match no row of the midnight series.
    AddStratum(QStringLiteral("S2"), 0, {Day(0), Day(1) + 10.0 / 24}, {5.0}, {{0.0}, {2.0}});
    settings.FluctuationDataName = QStringLiteral("S2");
    // Both periods reach Day(2) so that the survey at ten on Day(1) lies inside them.
    settings.EndDateInBeforeExec = settings.EndDateInAfterExec = Day(2);
    for (bool zero : {true, false}) {
        CWaterExclusionCalc calc;
        // Day 0 matches its row and counts in class 12. The second survey, with a change of 2.0,
        // finds no rainfall and becomes a displaced day of class 0. With `zero` false it drops out
        // of the day count and of the displaced count alike, leaving one day and no displacement.
        ASSERT_TRUE(RunStratum(calc, settings, zero));
        const TrialTally tally = Result(calc);
        EXPECT_EQ(tally.Rows[12].DayCount, 1);
        EXPECT_EQ(tally.Rows[0].DayCount, zero ? 1 : 0);
        EXPECT_EQ(tally.DayCount, zero ? 2 : 1);
        EXPECT_EQ(tally.DisplacementDayCount, zero ? 1 : 0);
    }
}

TEST_F(WaterExclusionTallyTest, TrialsTakeTheEffectiveRainfallOfEachAlphaAndN)
{
    std::vector<double> rain;
    for (int d = 0; d < 60; ++d)
        rain.push_back(d % 7 == 0 ? 80.0 : (d % 3 == 0 ? 15.0 : 0.0));
    WaterExclusionSettings settings = TrialSite(rain, std::vector<double>(60, 0.0));
    // The before period starts 20 days into the rain, so the earlier days can still feed the
    // effective rainfall of its first days without being counted themselves.
    settings.BeginDateInBeforeExec = Day(20);
    settings.HasIncludedTodayData = true;
    CWaterExclusionCalc calc;
    ASSERT_TRUE(RunStratum(calc, settings));
    int32_t ns = 0, alphas = 0;
    calc.GetTrialCount(ns, alphas);
    ASSERT_EQ(ns, 3);
    ASSERT_EQ(alphas, 3);
    for (int32_t i = 0; i < ns; ++i)
        for (int32_t j = 0; j < alphas; ++j) {
            // The first index selects n and the second alpha: (1, 2) is n 5 with alpha 0.9.
            const EffectiveRainRequest request = calc.TrialRequest(i, j);
            EXPECT_EQ(request.CalcType, 1);
            EffectiveRainTable table;
            RainRptModule::PrepareEffectiveRain(table, request);
            RainRptModule::ComputeEffectiveRain(table, request);
            // The recount repeats the class rule by hand: negative rainfall counts as 0, fractions
            // are cut off and anything above 300 goes into class 300.
            std::vector<int32_t> expected(301, 0);
            for (const EffectiveRainRow& row : table.Rows)
                if (row.RowDate >= Day(20) && row.RowDate <= Day(59))
                    ++expected[size_t(std::min(300.0, std::trunc(std::max(row.EffectiveRain, 0.0))))];
            const TrialTally tally = Result(calc, true, i, j);
            EXPECT_DOUBLE_EQ(tally.Alpha, 0.5 + 0.2 * j);
            EXPECT_EQ(tally.N, 1 + 4 * i);
            for (size_t c = 0; c < expected.size(); ++c)
                ASSERT_EQ(tally.Rows[c].DayCount, expected[c]) << i << ' ' << j << " class " << c;
            // The after period still spans all 60 days, so the later start of the before period
            // must not leak into it.
            EXPECT_EQ(Result(calc, false, i, j).DayCount, 60);
        }
    // With three values each, the valid indices are 0 to 2. An index past the end or below zero is
    // refused by the return value.
    TrialTally none;
    EXPECT_FALSE(calc.GetTrialResult(3, 0, true, none));
    EXPECT_FALSE(calc.GetTrialResult(0, -1, false, none));
}

TEST_F(WaterExclusionTallyTest, AWideningInALaterTrialWidensTheTrialsTalliedBeforeIt)
{
    // Trials before n 5, α 0.9 hold a few days above 300 mm (kept as bare
    // counts then); that trial holds twelve and widens all of them.
    std::vector<double> rain, changes;
    for (int d = 0; d < 60; ++d) {
        rain.push_back(d % 6 == 0 ? 250.0 : (d % 6 == 1 ? 70.0 : 0.0));
        changes.push_back(d % 4 == 0 ? 1.0 : 0.0);
    }
    // Days 3 and 33 are dry in the pattern above. They get more than 300 mm so that narrow trials
    // have days above the top class that must later be spread over their exact classes.
    rain[3] = 330;
    rain[33] = 340;
    const WaterExclusionSettings settings = TrialSite(rain, changes);
    CWaterExclusionCalc calc;
    ASSERT_TRUE(RunStratum(calc, settings));
    int widening = -1;
    for (int32_t i = 0; i < 3; ++i)
        for (int32_t j = 0; j < 3; ++j) {
            const EffectiveRainRequest request = calc.TrialRequest(i, j);
            EffectiveRainTable table;
            RainRptModule::PrepareEffectiveRain(table, request);
            RainRptModule::ComputeEffectiveRain(table, request);
            // The recount uses 401 classes from the start, so it shows where each day belongs
            // whatever width a trial was first tallied with.
            std::vector<int32_t> days(401, 0), hits(401, 0);
            for (const EffectiveRainRow& row : table.Rows) {
                const int d = int(row.RowDate - Day(0));
                // The table may hold rows outside the 60 days; skipping them also keeps `changes`
                // within its bounds.
                if (d < 0 || d >= 60)
                    continue;
                const size_t c = size_t(std::min(400.0, std::trunc(std::max(row.EffectiveRain, 0.0))));
                ++days[c];
                hits[c] += changes[size_t(d)] >= 1.0 ? 1 : 0;
            }
            // A narrow tally gathers everything from 300 mm up in class 300, so the sum over 300
            // to 400 is the number that decides on widening. The first trial with more than ten is
            // noted, counted with n outside and alpha inside.
            int32_t atTop = 0;
            for (size_t c = 300; c <= 400; ++c)
                atTop += days[c];
            if (widening < 0 && atTop > 10)
                widening = i * 3 + j;
            // Both periods cover the same 60 days here, so one recount serves for both.
            for (bool before : {true, false}) {
                const TrialTally tally = Result(calc, before, i, j);
                EXPECT_EQ(tally.TopClass, 400);
                ASSERT_EQ(tally.Rows.size(), 401u);
                for (size_t c = 0; c <= 400; ++c) {
                    ASSERT_EQ(tally.Rows[c].Class, int32_t(c));
                    ASSERT_EQ(tally.Rows[c].DayCount, days[c]) << i << ' ' << j << " class " << c;
                    ASSERT_EQ(tally.Rows[c].DisplacementDayCount, hits[c]) << i << ' ' << j << " class " << c;
                    ASSERT_EQ(tally.Rows[c].OtherDayCount, days[c] - hits[c]);
                    ASSERT_EQ(tally.Rows[c].Threshold, 1.0);
                }
                EXPECT_EQ(tally.DayCount, 60);
            }
        }
    // Index 5 is 1 * 3 + 2. This guards the rain data: if trial 0 already widened, the checks
    // above could pass without a late widening having taken place.
    EXPECT_EQ(widening, 5); // n 5, α 0.9: the trials before it were tallied narrow
}

TEST_F(WaterExclusionTallyTest, AMissingRainGaugeFailsTheRun)
{
    WaterExclusionSettings settings = PreparedSite({1, 2}, {0, 1});
    settings.CalcEffectRainClass = 1;
    settings.RainDataName = QStringLiteral("無い雨量計");
    CWaterExclusionCalc calc;
    // The steps are called one at a time to show which one fails: the rainfall step does, by its
    // return value and a text naming the gauge, without raising the cancel flag. The displacement
    // step still succeeds, and the tally then refuses to run without its rainfall.
    ASSERT_TRUE(calc.SetTrialInfo(settings));
    EXPECT_FALSE(calc.FSUBMekeEffectiveRainTable(1));
    EXPECT_TRUE(calc.ErrorText().contains(QStringLiteral("無い雨量計")));
    EXPECT_FALSE(calc.FBLNGetJobCancelFlg());
    ASSERT_TRUE(calc.FBLNCalcFluctuationPerDayInStratumData());
    EXPECT_FALSE(calc.TallyTrialTables(true));
}

TEST_F(WaterExclusionTallyTest, StopDuringAYieldEndsTheTallyAndProgressReturnsToZero)
{
    WaterExclusionSettings settings = PreparedSite({1, 2}, {0, 1});
    // The host is declared before the calculator that is given its address, so it is destroyed
    // after it.
    RecordingHost host;
    CWaterExclusionCalc calc;
    calc.FSUBSetPatentForm(&host);
    ASSERT_TRUE(RunStratum(calc, settings));
    ASSERT_FALSE(host.Progress.empty());
    EXPECT_EQ(host.Progress.back(), 0.0f);
    EXPECT_GT(host.Yields, 0);
    // The stop is raised from inside a yield, in the middle of the tally. The tally then returns
    // false with an empty error text, which is how a stop differs from a failure.
    host.OnYield = [&calc] { calc.FSUBSetJobCancelFlg(true); };
    EXPECT_FALSE(calc.TallyTrialTables(true));
    EXPECT_TRUE(calc.FBLNGetJobCancelFlg());
    EXPECT_TRUE(calc.ErrorText().isEmpty());
    // The flag outlasts the tally, and the displacement list is refused as well; it stays raised
    // until it is cleared explicitly.
    EXPECT_FALSE(calc.FBLNMakeDisplacementList(true));
    calc.FSUBClearJobCalcelFlg();
    EXPECT_FALSE(calc.PBLnIsJobCancelFlg());
}

TEST_F(WaterExclusionTallyTest, TableSettersReplaceTheTablesWithCopies)
{
    const WaterExclusionSettings settings = PreparedSite({1.2, 1.9, 2.0, 3.5}, {0, 0, 0, 1.0});
    CWaterExclusionCalc calc;
    ASSERT_TRUE(RunStratum(calc, settings));
    TrialTallyTable kept = calc.BeforeTrialTable();
    // This calculator gets the trial values but runs nothing, so what it reports comes from the
    // tables handed over. Changing `kept` to 99 afterwards must leave its class at 2.
    CWaterExclusionCalc shown;
    ASSERT_TRUE(shown.SetTrialInfo(settings));
    shown.BeforeTrialTable(kept);
    shown.AfterTrialTable(calc.AfterTrialTable());
    kept[0][0].LargestDifferenceClass = 99;
    EXPECT_EQ(Result(shown).LargestDifferenceClass, 2);
    EXPECT_EQ(Result(shown, false).Rows[2].Difference, 0.75);
}

} // namespace
