/*
 * Tests the scan without the form: choices are turned into a settings object by PrepareScanData,
 * RunScan walks the patterns, and an observer records what is reported. The outcome and the best
 * settings are then compared with that record or with regressions run directly. RangeProblem is
 * tested on bare choices, and RunScan is also given a pattern count above the limit, which it has
 * to refuse by itself.
 */
#include "CalcRecessionCoeffSite.h"

#include "analysis/regression/scan/ARWScanEngine.h"

#include <gtest/gtest.h>

namespace CalcRecessionCoeffScanTests {

using namespace CalcRecessionCoeffSite;
using CalcRecessionCoeffScan::MaxPatterns;

// Records what the scan reports, and stops after `stopAfterRow` rows.
class RecordingObserver : public IRecessionScanObserver {
public:
    void Started(int64_t t, int32_t r, const std::vector<double>& d) override
    {
        total = t;
        rows = r;
        delays = d;
    }
    void RowStarted(int32_t row, const RecessionScanRow& s) override
    {
        // Rows are numbered from 1 and reported without gaps, so the number is always one more
        // than the rows seen so far.
        EXPECT_EQ(row, int32_t(rowSettings.size()) + 1);
        rowSettings.push_back(s);
    }
    void PatternDone(int32_t row, int32_t column, double r, int64_t counter, int64_t) override
    {
        // These scans use the single delay 0, so there is one result column, the sixth, and one
        // pattern per row. That is why the row can be compared with the number of rows started and
        // the counter with the number of results.
        EXPECT_EQ(column, 6);
        EXPECT_EQ(row, int32_t(rowSettings.size()));
        EXPECT_EQ(counter, int64_t(results.size()) + 1);
        results.push_back(r);
    }
    void NewBest(const CDataARW&, int32_t row, int32_t) override { bestRows.push_back(row); }
    void Yield() override { ++yields; }
    // Turns true as soon as the chosen row has started, yet the row still gets its result, because
    // the scan asks only after finishing it.
    bool StopRequested() override { return stopAfterRow > 0 && int32_t(rowSettings.size()) >= stopAfterRow; }

    int64_t total = 0;
    int32_t rows = 0;
    std::vector<double> delays;
    std::vector<RecessionScanRow> rowSettings;
    std::vector<double> results;
    std::vector<int32_t> bestRows;
    int yields = 0;
    // 0 lets the scan run to its end.
    int32_t stopAfterRow = 0;
};

class CalcRecessionCoeffScanTest : public ScanFixture {};

TEST_F(CalcRecessionCoeffScanTest, SettingsObjectTakesTheChoices)
{
    // The arguments are the formula choice and the negative rule; 2 stands for both formulas and 3
    // for all three rules.
    RecessionScanChoices c = Choices(2, 3);
    c.HasIncludedTodayRainValue = true;
    c.Alpha = {0.5, 0.95, 0.1};
    CDataARW s = CalcRecessionCoeffScan::PrepareScanData(c);
    EXPECT_EQ(s.JiPracticalFormulaType, 1);
    EXPECT_EQ(s.MinIndexCheck, EffectiveRainKind);
    EXPECT_EQ(s.MaxIndexCheck, WaterLevelKind);
    EXPECT_EQ(s.AnalyzeSamplingTarget, 0);
    EXPECT_EQ(s.FormulaChoice, 2);
    EXPECT_EQ(s.WaterSampling, 3);
    EXPECT_EQ(s.JiAlphaStep, 0.1);
    // One n value: its step is stored 0.
    EXPECT_EQ(s.JiDaysFor, 50);
    EXPECT_EQ(s.JiDaysStep, 0);
    EXPECT_EQ(s.JiDelayFor, 0);
    EXPECT_EQ(s.DelayWaterStep, 0);
    // The names mislead: AnalyzeSetting carries the rain gauge and AnalyzeSampling the water
    // gauge.
    EXPECT_EQ(s.AnalyzeSetting, Rain);
    EXPECT_EQ(s.AnalyzeSampling, Water);
    EXPECT_EQ(s.DateSamplingStart, Day(0));
    EXPECT_EQ(s.DateAnaEnd, Day(Days - 1));
    // Six α (0.5 to 0.9 by 0.1, then 0.95) × one n × one delay × two formulas × three rules = 36.
    // The n step stored as 0 still counts as one value.
    EXPECT_EQ(CalcRecessionCoeffScan::CountScanPatterns(s), 36);

    c.HasIncludedTodayRainValue = false;
    EXPECT_EQ(CalcRecessionCoeffScan::PrepareScanData(c).JiPracticalFormulaType, 0);
}

// Rows in scan order: formula, then rule, then α, then n; rule 2 reads by
// the formula of its row.
TEST_F(CalcRecessionCoeffScanTest, RowsComeFormulaRuleAlphaDaysInOrder)
{
    RecessionScanChoices c = Choices(2, 3);
    c.Days = {10, 20, 10};
    CDataARW settings = CalcRecessionCoeffScan::PrepareScanData(c);
    CDataARW best;
    RecordingObserver seen;
    const RecessionScanOutcome outcome = CalcRecessionCoeffScan::RunScan(settings, best, seen);
    ASSERT_TRUE(outcome.Ran);
    EXPECT_FALSE(outcome.Stopped);
    EXPECT_EQ(outcome.Total, 12);
    // RunScan writes the number of patterns back into the settings: 2 formulas × 3 rules × 1 α × 2
    // n = 12.
    EXPECT_EQ(settings.ScanningPatterns, 12);
    EXPECT_EQ(seen.rows, 12);
    EXPECT_EQ(seen.delays, std::vector<double>{0});
    ASSERT_EQ(seen.rowSettings.size(), 12u);
    QStringList labels;
    // One text per row from formula, rule and n; α is left out because it has a single value here.
    for (const RecessionScanRow& r : seen.rowSettings)
        labels << CalcRecessionCoeffScan::FormulaLabel(r.Formula) + ARWScanEngine::NegativeRuleText(r.Formula, r.Rule) +
                      CalcRecessionCoeffScan::DaysLabel(r.Days);
    EXPECT_EQ(labels.join(u','), QStringLiteral("直線除外 10,直線除外 20,直線変換 10,直線変換 20,直線採用 10,直線採用 20,"
                                               "指数除外 10,指数除外 20,指数変換 10,指数変換 20,指数除外 10,指数除外 20"));
    EXPECT_EQ(seen.yields, 4); // every third pattern
}

TEST_F(CalcRecessionCoeffScanTest, AlphaValuesEndOnTheUpperBound)
{
    RecessionScanChoices c = Choices();
    c.Alpha = {0.5, 0.95, 0.1};
    CDataARW settings = CalcRecessionCoeffScan::PrepareScanData(c);
    CDataARW best;
    RecordingObserver seen;
    CalcRecessionCoeffScan::RunScan(settings, best, seen);
    QStringList alphas;
    for (const RecessionScanRow& r : seen.rowSettings)
        alphas << CalcRecessionCoeffScan::AlphaLabel(r.Alpha);
    // After 0.9 the next step would be 1.0, beyond the end, so the end 0.95 itself becomes the
    // sixth value and the last step is shorter.
    EXPECT_EQ(alphas.join(u','), QStringLiteral("  0.500,  0.600,  0.700,  0.800,  0.900,  0.950"));
    EXPECT_EQ(CalcRecessionCoeffScan::AlphaLabel(0.9), QStringLiteral("  0.900"));
    EXPECT_EQ(CalcRecessionCoeffScan::DaysLabel(50), QStringLiteral(" 50"));
}

// Each pattern's r is that of the bare regression with the pattern's
// settings; the best is the greatest, the earliest of equals.
TEST_F(CalcRecessionCoeffScanTest, EachCellIsTheBareRegressionAndTheBestIsTheEarliestGreatest)
{
    RecessionScanChoices c = Choices(0, 3); // levels all positive: the three rules tie
    c.Alpha = {0.5, 0.9, 0.2};
    c.Days = {5, 30, 5};
    CDataARW settings = CalcRecessionCoeffScan::PrepareScanData(c);
    CDataARW best;
    RecordingObserver seen;
    const RecessionScanOutcome outcome = CalcRecessionCoeffScan::RunScan(settings, best, seen);
    // Three α (0.5, 0.7, 0.9) × six n (5 to 30 by 5) × three rules = 54 patterns, 18 under each
    // rule.
    ASSERT_EQ(seen.results.size(), 54u);
    double greatest = MissingValue;
    size_t greatestAt = 0;
    for (size_t i = 0; i < seen.results.size(); ++i) {
        const RecessionScanRow& row = seen.rowSettings[i];
        // A fresh copy and a fresh run context for each pattern, so nothing carries over. The r
        // values must match exactly, which would fail if the scan let one pattern influence the
        // next.
        CDataARW bare = settings;
        bare.WaterSampling = row.Rule;
        bare.JiAlpha = row.Alpha;
        bare.JiDays = row.Days;
        ARWRunContext run;
        ASSERT_TRUE(ARWcalcModule::CalcCorrelationRainToWater(bare, run)) << i;
        EXPECT_EQ(seen.results[i], bare.CorrelationValue()) << i;
        // Strictly greater, so the first of equal values stays, the same choice the scan has to
        // make.
        if (bare.CorrelationValue() > greatest) {
            greatest = bare.CorrelationValue();
            greatestAt = i;
        }
    }
    EXPECT_LT(greatestAt, 18u); // found under the first rule, tied under the other two
    // With one pattern per row, the index from 0 plus 1 is the row number.
    EXPECT_EQ(outcome.BestRow, int32_t(greatestAt) + 1);
    EXPECT_EQ(outcome.BestColumn, 6);
    EXPECT_EQ(best.CorrelationValue(), greatest);
    EXPECT_EQ(best.JiAlpha, seen.rowSettings[greatestAt].Alpha);
    EXPECT_EQ(best.JiDays, seen.rowSettings[greatestAt].Days);
    EXPECT_EQ(best.WaterSampling, 0);
    // The last best reported while scanning must be the one the outcome names, since an observer
    // marks its best from these calls.
    EXPECT_EQ(seen.bestRows.back(), outcome.BestRow);
}

TEST_F(CalcRecessionCoeffScanTest, EveryPatternFailingLeavesNoBest)
{
    RecessionScanChoices c = Choices(2, 0);
    // A period that runs backwards fails every regression.
    std::swap(c.SamplingBegin, c.SamplingEnd);
    // Three n under two formulas make the six failed results expected below.
    c.Days = {10, 30, 10};
    CDataARW settings = CalcRecessionCoeffScan::PrepareScanData(c);
    CDataARW best;
    // A value planted beforehand, to show that RunScan resets `best` even when no pattern
    // succeeds; otherwise an old α could pass for a result.
    best.JiAlpha = 0.3;
    RecordingObserver seen;
    const RecessionScanOutcome outcome = CalcRecessionCoeffScan::RunScan(settings, best, seen);
    EXPECT_EQ(seen.results, std::vector<double>(6, MissingValue));
    // No best is told by row -1, as rows count from 1.
    EXPECT_EQ(outcome.BestRow, -1);
    EXPECT_TRUE(seen.bestRows.empty());
    EXPECT_EQ(best.CorrelationValue(), MissingValue);
    EXPECT_EQ(best.JiAlpha, 0.9); // reset to the defaults
}

TEST_F(CalcRecessionCoeffScanTest, StopEndsTheScanAfterTheCurrentRow)
{
    RecessionScanChoices c = Choices();
    c.Days = {10, 50, 10};
    CDataARW settings = CalcRecessionCoeffScan::PrepareScanData(c);
    CDataARW best;
    RecordingObserver seen;
    // Five n make five rows. Two patterns are fewer than the three between yields, so the stop is
    // evidently read after each row and does not wait for a yield.
    seen.stopAfterRow = 2;
    const RecessionScanOutcome outcome = CalcRecessionCoeffScan::RunScan(settings, best, seen);
    EXPECT_TRUE(outcome.Stopped);
    EXPECT_EQ(outcome.Done, 2);
    EXPECT_EQ(seen.results.size(), 2u);
    EXPECT_GE(outcome.BestRow, 1);
    EXPECT_LE(outcome.BestRow, 2);
}

// Empty, reversed and stepless ranges are refused before a scan, and so is a
// pattern count above the limit, counted in 64 bits and named.
TEST_F(CalcRecessionCoeffScanTest, RangesThatCannotBeScannedAreRefused)
{
    // An emptied box has two marks: MissingValue for α and NoDays for n.
    const double M = MissingValue;
    const double N = RecessionScanChoices::NoDays;
    // Ranges are written as from, to and step. Each entry is tried with both formulas and all
    // three rules.
    struct Case {
        ScanRange alpha;
        ScanRange days;
        const char16_t* problem;
    };
    const Case cases[] = {
        {{0.9, 0.9, 0.01}, {50, 50, 1}, u""},
        {{0.9, 0.9, M}, {50, 50, N}, u""}, // one value needs no step
        {{M, 0.9, 0.01}, {50, 50, 1}, u"逓減係数αを入力してください。"},
        {{0.5, M, 0.01}, {50, 50, 1}, u"逓減係数αの終了値を入力してください。"},
        {{0.5, 0.9, M}, {50, 50, 1}, u"逓減係数αの増分値を入力してください。"},
        {{0.9, 0.5, 0.1}, {50, 50, 1}, u"逓減係数αの範囲が正しくありません。終了値は開始値以上にしてください。"},
        {{0.5, 0.9, 0.0}, {50, 50, 1}, u"逓減係数αの増分値は正の値を入力してください。"},
        {{0.5, 0.9, -0.1}, {50, 50, 1}, u"逓減係数αの増分値は正の値を入力してください。"},
        {{0.9, 0.9, 0.01}, {N, 50, 1}, u"累積日数ｎの開始値を入力してください。"},
        {{0.9, 0.9, 0.01}, {10, N, 1}, u"累積日数ｎの終了値を入力してください。"},
        {{0.9, 0.9, 0.01}, {10, 50, N}, u"累積日数ｎの増分値を入力してください。"},
        {{0.9, 0.9, 0.01}, {50, 10, 1}, u"累積日数ｎの範囲が正しくありません。終了値は開始値以上にしてください。"},
        {{0.9, 0.9, 0.01}, {10, 50, 0}, u"累積日数ｎの増分値は正の値を入力してください。"},
        // 1000 α × 100 n × 2 formulas × 3 rules: beyond 32 bits of products
        // in no way, but far beyond what a scan may run.
        {{0.001, 1, 0.001}, {0, 99, 1}, u"走査対象が 600000 件になります。100000 件以下になるよう範囲を設定してください。"},
        {{0.001, 1, 0.001}, {0, 99, 6}, u"走査対象が 108000 件になります。100000 件以下になるよう範囲を設定してください。"},
        {{0.001, 1, 0.001}, {0, 99, 7}, u""}, // 1000 × 16 × 6 = 96000
    };
    for (const Case& k : cases) {
        // Formulas and rules multiply each count by 2 × 3 = 6. With n from 0 to 99 by 6, the steps
        // give 17 values up to 96 and the end 99 adds one more: 1000 × 18 × 6 = 108000, above the
        // limit. By 7 there are 15 values up to 98 and again the end, 16 in all, which stays below
        // it.
        RecessionScanChoices c = Choices(2, 3);
        c.Alpha = k.alpha;
        c.Days = k.days;
        EXPECT_EQ(CalcRecessionCoeffScan::RangeProblem(c), QString::fromUtf16(k.problem))
            << k.alpha.from << ".." << k.alpha.to << " / " << k.days.from << ".." << k.days.to;
    }
}

TEST_F(CalcRecessionCoeffScanTest, CountIsSixtyFourBitAndTheScanRefusesAboveTheLimit)
{
    CDataARW s = CalcRecessionCoeffScan::PrepareScanData(Choices(2, 3));
    // Set directly in the settings, past RangeProblem, so that the limit inside RunScan itself is
    // what refuses the scan.
    s.JiAlphaFor = 0.001;
    s.JiAlphaTo = 1e6;
    s.JiAlphaStep = 0.001; // 10⁹ values
    s.JiDaysFor = 0;
    s.JiDaysTo = 1e6;
    s.JiDaysStep = 1; // 10⁶ values
    // About 10⁹ × 10⁶ × 6 = 6 × 10¹⁵ patterns, far above 2³² (about 4.3 × 10⁹); a count cut to 32
    // bits could not pass here.
    EXPECT_GT(CalcRecessionCoeffScan::CountScanPatterns(s), int64_t(1) << 32);
    CDataARW best;
    RecordingObserver seen;
    EXPECT_FALSE(CalcRecessionCoeffScan::RunScan(s, best, seen).Ran);
    EXPECT_TRUE(seen.results.empty());
    // A refused scan reports no result and leaves the pattern count in the settings at 0.
    EXPECT_EQ(s.ScanningPatterns, 0);
    EXPECT_GT(int64_t(CalcRecessionCoeffScan::CountScanPatterns(s)), MaxPatterns);
}

} // namespace CalcRecessionCoeffScanTests
