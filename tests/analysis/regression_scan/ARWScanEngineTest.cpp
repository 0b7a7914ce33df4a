/*
 * Runs the scan engine against a scripted regression and a recording view, so that pattern order,
 * cell texts, the choice of the best and early stops are checked without site data. The engine
 * works on the test's own state and view: a test sets the ranges and choices, passes the
 * regression with SetRegression, calls RunScan, and then reads what the state, the view and the
 * script have kept. The static helpers for counting, tidying, refusing and labelling are also
 * tested without a run.
 */
#include "RecordingScanView.h"

#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/CDataARW.h"
#include "analysis/regression/scan/ARWScanEngine.h"
#include "common/Values.h"

#include <gtest/gtest.h>

#include <vector>

namespace scan_engine_test {

// A scan state over an effective-rain base and a water-level target, every
// range at one value (α 0.9, n 30, d 0, water delay 0).
ARWScanState OneValueState(int16_t baseKind = EffectiveRainKind, int16_t targetKind = WaterLevelKind)
{
    // Everything multiplies to one pattern here, so a test widens only the ranges or choices it is
    // about and the expected count follows from those alone.
    ARWScanState state;
    state.ScanningCorrelation.MinIndexCheck = baseKind;
    state.ScanningCorrelation.MaxIndexCheck = targetKind;
    state.AlphaRange = {0.9, 0.9, 0.01};
    state.DaysRange = {30, 30, 1};
    state.DelayRange = {0, 0, 1};
    state.WaterDelayRange = {0, 0, 1};
    return state;
}

// A regression that answers r from `values` in pattern order (MissingValue:
// the pattern fails) and records the settings of each pattern.
struct ScriptedRegression {
    // One value for each call, taken in the order in which the engine asks; the size of the list
    // below is the position in this one.
    std::vector<double> values;
    std::vector<CDataARW> seen;

    // The returned function keeps a pointer to this object, so the script must stay alive and in
    // place for as long as the engine may run it.
    ARWScanEngine::Regression Run()
    {
        // The size of the record is read before the push, so the first call takes values[0]. Calls
        // beyond the end of the script answer 0.5, which lets a test leave the script empty when r
        // does not matter.
        return [this](CDataARW& working, ARWRunContext&) {
            const double r = seen.size() < values.size() ? values[seen.size()] : 0.5;
            // Copied before any result is written, so the record holds what the engine asked for
            // and not what the script answered.
            seen.push_back(working);
            // Cleared first, so that a failing pattern reports MissingValue and not the r of a
            // pattern before it.
            working.CorrelationValueClear();
            if (r == MissingValue)
                return false;
            (working.FormulaChoice == 0 ? working.corr : working.corExpR) = r;
            return true;
        };
    }
};

TEST(ARWScanEngineTest, RangesAreTidiedAndStoredBeforeTheScan)
{
    // The tidied step and the stored step are kept apart because they differ for a single value:
    // the range keeps its 0.01 while the stored settings get 0.
    struct Case {
        ScanRange typed;
        ScanRange tidied;
        double storedStep;
        int64_t count;
    };
    // The end of a range is scanned even when the step does not meet it: 0.5 to 0.9 by 0.15 gives
    // 0.5, 0.65, 0.8 and 0.9, which is four values.
    const Case cases[] = {
        {{0.5, 0.9, 0.15}, {0.5, 0.9, 0.15}, 0.15, 4},
        {{0.7, 0.7, 0.01}, {0.7, 0.7, 0.01}, 0.0, 1},       // from = to: one value, step stored 0
        {{0.5, 0.6, 0.3}, {0.5, 0.6, 0.1}, 0.1, 2},         // step wider than the range
        {{0.9, 0.5, 0.15}, {0.5, 0.9, 0.15}, 0.15, 4},      // from > to exchanged
    };
    for (const Case& c : cases) {
        ARWScanState state = OneValueState();
        state.AlphaRange = c.typed;
        // The count before the start already uses |to − from|.
        EXPECT_EQ(ARWScanEngine::CountScanPatterns(state), c.count) << c.typed.from;
        // Tidying works in place and also copies the ranges into ScanningCorrelation, so both are
        // checked below.
        ARWScanEngine::NormalizeScanRanges(state);
        EXPECT_DOUBLE_EQ(state.AlphaRange.from, c.tidied.from);
        EXPECT_DOUBLE_EQ(state.AlphaRange.to, c.tidied.to);
        EXPECT_NEAR(state.AlphaRange.step, c.tidied.step, 1e-12);
        EXPECT_DOUBLE_EQ(state.ScanningCorrelation.JiAlphaFor, c.tidied.from);
        EXPECT_DOUBLE_EQ(state.ScanningCorrelation.JiAlphaTo, c.tidied.to);
        EXPECT_NEAR(state.ScanningCorrelation.JiAlphaStep, c.storedStep, 1e-12);
        // The days range is 30 to 30 in each case, so its stored step is 0 whatever the α range
        // does.
        EXPECT_EQ(state.ScanningCorrelation.JiDaysStep, 0.0);
        // Tidying must not change the count, or the number shown before the start would differ
        // from the number scanned.
        EXPECT_EQ(ARWScanEngine::CountScanPatterns(state), c.count);
    }
    EXPECT_EQ(ARWScanEngine::PatternCountText(4), QStringLiteral("走査対象 4 件"));
}

TEST(ARWScanEngineTest, ChoicesMultiplyTheCountAndTheGridRows)
{
    // The highest value of each choice stands for all of its options: 2 samplings × 2 formulas × 3
    // components × 3 rules are 36 grid rows, and the three delays are columns within each row,
    // which makes 108 patterns.
    ARWScanState state = OneValueState(EffectiveRainKind, GroundTiltKind);
    state.ScanningCorrelation.AnalyzeSamplingTarget = 2;
    state.ScanningCorrelation.FormulaChoice = 2;
    state.ScanningCorrelation.TiltSampling = 3;
    state.ScanningCorrelation.TiltAnaTarget = 3;
    state.DelayRange = {0, 2, 1};
    EXPECT_EQ(ARWScanEngine::CountScanPatterns(state), 36 * 3);

    RecordingScanView view;
    ScriptedRegression regression;
    ARWScanEngine engine(state, view);
    engine.SetRegression(regression.Run());
    ASSERT_EQ(engine.RunScan(), ARWScanEngine::Outcome::Completed);
    // Six columns describe the row and the d columns follow them, so the first result of this grid
    // is in column 7. The number of leading columns depends on the kinds, and cell numbers in the
    // other tests shift with it.
    EXPECT_EQ(view.Heads(), (QStringList{"データ", "回帰式", "要素", "逆変動", "α", "n", "d=0", "d=1", "d=2"}));
    EXPECT_EQ(view.rows, 36);
    EXPECT_EQ(regression.seen.size(), 108u);
    EXPECT_EQ(state.ScanningPatternData.size(), 108u);
    EXPECT_EQ(state.LastScanningSetData.ScanningPatterns, 108);
    // Loops outer to inner: sampling, formula, component, rule, α, n, d.
    const CDataARW& last = regression.seen[107];
    // Pattern 107 is the last one, so each choice stands at its last option, counted from 0.
    EXPECT_EQ(last.AnalyzeSamplingTarget, 1);
    EXPECT_EQ(last.FormulaChoice, 1);
    EXPECT_EQ(last.TiltAnaTarget, 2);
    EXPECT_EQ(last.TiltSampling, 2);
    // The innermost loops move first: with three delays to a row, pattern 3 opens the second rule,
    // and after three rules of three delays pattern 9 opens the second component.
    EXPECT_EQ(regression.seen[3].TiltSampling, 1);
    EXPECT_EQ(regression.seen[9].TiltAnaTarget, 1);
    EXPECT_EQ(regression.seen[2].JiDelayDays, 2.0);
    // Row labels: the exponential "採用" rule reads "除外".
    EXPECT_EQ(view.Text(1, 36), QStringLiteral("毎日"));
    // Row 36 is the last formula with the last rule. Row 3 has the same rule under the first
    // formula, which is why the two rows differ in column 4.
    EXPECT_EQ(view.Text(2, 36), QStringLiteral("指数"));
    EXPECT_EQ(view.Text(3, 36), QStringLiteral("E-W"));
    EXPECT_EQ(view.Text(4, 36), QStringLiteral("除外"));
    EXPECT_EQ(view.Text(4, 3), QStringLiteral("採用"));
    EXPECT_EQ(view.Text(5, 1), QStringLiteral("  0.900"));
    EXPECT_EQ(view.Text(6, 1), QStringLiteral(" 30"));
    EXPECT_EQ(view.label, QStringLiteral("全 108 件の走査完了"));
    EXPECT_FALSE(view.progressVisible);
}

TEST(ARWScanEngineTest, TheGreatestSignedRWinsAndATieKeepsTheEarlier)
{
    // The delays 0 to 4 take the five scripted values in turn and fill columns 6 to 10 of the only
    // row.
    ARWScanState state = OneValueState();
    state.DelayRange = {0, 4, 1};
    RecordingScanView view;
    // -0.95 is the strongest by size but loses to 0.30, since the sign counts. The second 0.30 at
    // d=3 does not replace the one at d=1, because an equal value is not greater.
    ScriptedRegression regression{{-0.95, 0.30, MissingValue, 0.30, 0.12}};
    ARWScanEngine engine(state, view);
    engine.SetRegression(regression.Run());
    ASSERT_EQ(engine.RunScan(), ARWScanEngine::Outcome::Completed);
    EXPECT_EQ(view.Text(6, 1), QStringLiteral("-0.95000"));
    EXPECT_EQ(view.Text(7, 1), QStringLiteral("0.30000"));
    EXPECT_EQ(view.Text(8, 1), QStringLiteral("-"));
    EXPECT_EQ(state.MaxCorrelationData.CorrelationValue(), 0.30);
    EXPECT_EQ(state.MaxCorrelationData.JiDelayDays, 1.0);
    // Exactly one cell is coloured, so an earlier leader such as the -0.95 in column 6 must not
    // keep a mark.
    ASSERT_EQ(view.colours.size(), 1u);
    EXPECT_EQ(view.colours.begin()->first, RecordingScanView::Cell(7, 1));
    EXPECT_EQ(view.colours.begin()->second, ARWScanEngine::BestColour);
    EXPECT_EQ(view.active, RecordingScanView::Cell(7, 1));
    // The failed pattern is still kept, with its failure.
    EXPECT_EQ(state.ScanningPatternData[2].CorrelationValue(), MissingValue);
    EXPECT_EQ(state.ScanningPatternData[2].JiDelayDays, 2.0);
}

// A run-time fault is told once; its patterns fail and the scan goes on.
TEST(ARWScanEngineTest, ACalculationFaultIsToldOnceAndTheScanGoesOn)
{
    ARWScanState state = OneValueState();
    state.DelayRange = {0, 3, 1};
    RecordingScanView view;
    ARWScanEngine engine(state, view);
    int runs = 0;
    engine.SetRegression([&](CDataARW& working, ARWRunContext&) {
        working.CorrelationValueClear();
        // Runs 1 and 3 fail with a fault text and runs 2 and 4 succeed, so the second fault comes
        // after a success and must still not be told again.
        if (++runs % 2 == 1) {
            working.SetCorrelationErrorText(ARWcalcModule::CalcErrorText);
            return false;
        }
        working.SetCorrelationErrorText({});
        working.corr = 0.5;
        return true;
    });
    ASSERT_EQ(engine.RunScan(), ARWScanEngine::Outcome::Completed);
    EXPECT_EQ(view.faults, QStringList{ARWcalcModule::CalcErrorText});
    EXPECT_EQ(view.Text(6, 1), QStringLiteral("-"));
    // Column 9 is d=3, the fourth run, which shows that the scan went on after both faults.
    EXPECT_EQ(view.Text(9, 1), QStringLiteral("0.50000"));
    EXPECT_EQ(runs, 4);
}

TEST(ARWScanEngineTest, WhenEveryPatternFailsNothingIsBest)
{
    // A water base has no α and no n columns, so its delays start at column 4 and come from
    // WaterDelayRange instead of DelayRange.
    ARWScanState state = OneValueState(WaterLevelKind, WaterLevelKind);
    state.WaterDelayRange = {0, 2, 1};
    RecordingScanView view;
    ScriptedRegression regression{{MissingValue, MissingValue, MissingValue}};
    ARWScanEngine engine(state, view);
    engine.SetRegression(regression.Run());
    ASSERT_EQ(engine.RunScan(), ARWScanEngine::Outcome::Completed);
    EXPECT_EQ(view.Heads(), (QStringList{"データ", "回帰式", "負値", "d=0", "d=1", "d=2"}));
    for (int32_t col = 4; col <= 6; ++col)
        EXPECT_EQ(view.Text(col, 1), QStringLiteral("-"));
    // With no valid r there is no cell to paint or show, and the best stays at MissingValue
    // although the outcome is Completed.
    EXPECT_TRUE(view.colours.empty());
    EXPECT_EQ(view.bestShown, 0);
    EXPECT_EQ(state.MaxCorrelationData.CorrelationValue(), MissingValue);
    EXPECT_EQ(regression.seen[2].WaterDelayDays, 2.0);
}

// The stop is read after each grid row: the row under way is completed.
TEST(ARWScanEngineTest, AStopEndsTheScanAfterTheCurrentRow)
{
    // Five α values give five rows of three delays, 15 patterns in all.
    ARWScanState state = OneValueState();
    state.AlphaRange = {0.5, 0.9, 0.1};
    state.DelayRange = {0, 2, 1};
    RecordingScanView view;
    ScriptedRegression regression{{0.1, 0.4, 0.2, 0.3, 0.1, 0.2}};
    // The request comes when four patterns have run, which is after the first pattern of row 2.
    // Patterns 5 and 6 still run, so six are recorded.
    view.onYield = [&] {
        if (regression.seen.size() == 4)
            state.StopRequested = true;
    };
    ARWScanEngine engine(state, view);
    engine.SetRegression(regression.Run());
    ASSERT_EQ(engine.RunScan(), ARWScanEngine::Outcome::Stopped);
    EXPECT_EQ(regression.seen.size(), 6u);
    EXPECT_EQ(view.messages, QStringList{ARWScanEngine::StopMessage});
    // The best so far is the 0.4 of the second pattern, at d=1 in row 1. It is made the active
    // cell but not painted, since painting is kept for a complete scan.
    EXPECT_EQ(view.active, RecordingScanView::Cell(7, 1));
    EXPECT_TRUE(view.colours.empty());
    EXPECT_EQ(view.label, QStringLiteral("走査中 6 件 / 15 件"));
    // The list has its full size of 15 from the start; entries from index 6 on were not reached
    // and still equal a default CDataARW.
    ASSERT_EQ(state.ScanningPatternData.size(), 15u);
    EXPECT_EQ(state.ScanningPatternData[5].JiAlpha, 0.6);
    EXPECT_EQ(state.ScanningPatternData[6], CDataARW());
    EXPECT_FALSE(state.ScanCompleted) << "a stopped scan is no result to report";
    // The state can be scanned again once the request is withdrawn. The script has already
    // recorded six calls, so the count of 4 does not come again and the new patterns all answer
    // 0.5.
    state.StopRequested = false;
    ASSERT_EQ(engine.RunScan(), ARWScanEngine::Outcome::Completed);
    EXPECT_TRUE(state.ScanCompleted);
}

TEST(ARWScanEngineTest, HourlyScansOnlyAlphaInOneColumn)
{
    ARWScanState state = OneValueState();
    // With this interval only α counts: 0.5, 0.65, 0.8 and 0.9 make 4 patterns, where the n and d
    // ranges below would otherwise multiply them by 31 and by 6.
    state.ScanningCorrelation.dateSpan = 1;
    state.AlphaRange = {0.5, 0.9, 0.15};
    state.DaysRange = {30, 60, 1}; // out of view by the hour: not scanned
    state.DelayRange = {0, 5, 1};
    EXPECT_EQ(ARWScanEngine::CountScanPatterns(state), 4);
    RecordingScanView view;
    ScriptedRegression regression;
    ARWScanEngine engine(state, view);
    engine.SetRegression(regression.Run());
    ASSERT_EQ(engine.RunScan(), ARWScanEngine::Outcome::Completed);
    EXPECT_EQ(view.Heads(), (QStringList{"データ", "回帰式", "負値", "α", "n", "R"}));
    // Column 5 is n. It is hidden and not left out, so the result column keeps the same number as
    // the first d column of a daily scan.
    EXPECT_EQ(view.hiddenCols, std::set<int32_t>{5});
    ASSERT_EQ(regression.seen.size(), 4u);
    const double alphas[] = {0.5, 0.65, 0.8, 0.9};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(regression.seen[i].JiAlpha, alphas[i], 1e-12);
        EXPECT_EQ(regression.seen[i].JiDays, 30.0);
        EXPECT_EQ(regression.seen[i].JiDelayDays, 0.0);
    }
}

TEST(ARWScanEngineTest, AnotherBaseRunsWithoutDelayInOneColumn)
{
    ARWScanState state = OneValueState(GroundExpandKind, GroundTiltKind);
    // A delay left over in the settings must not reach the patterns of a base that has no delay;
    // each one is checked for 0 below.
    state.ScanningCorrelation.WaterDelayDays = 4;
    state.ScanningCorrelation.TiltAnaTarget = 3;
    RecordingScanView view;
    ScriptedRegression regression;
    ARWScanEngine engine(state, view);
    engine.SetRegression(regression.Run());
    ASSERT_EQ(engine.RunScan(), ARWScanEngine::Outcome::Completed);
    EXPECT_EQ(view.Heads(), (QStringList{"データ", "回帰式", "要素", "負値", "R"}));
    ASSERT_EQ(regression.seen.size(), 3u);
    for (const CDataARW& pattern : regression.seen)
        EXPECT_EQ(pattern.WaterDelayDays, 0.0);
    EXPECT_EQ(view.Text(3, 2), QStringLiteral("N-S"));
}

TEST(ARWScanEngineTest, TooManyPatternsOrAnEmptyRangeAreRefusedBeforeStarting)
{
    // 1000 values of α, 999 of n and 100 of d, times 2 samplings, 2 formulas and 3 rules, give the
    // 1198800000 patterns named in the message.
    ARWScanState state = OneValueState();
    state.ScanningCorrelation.AnalyzeSamplingTarget = 2;
    state.ScanningCorrelation.FormulaChoice = 2;
    state.ScanningCorrelation.WaterSampling = 3;
    state.AlphaRange = {0.001, 1, 0.001};
    state.DaysRange = {1, 999, 1};
    state.DelayRange = {0, 99, 1};
    // Beyond 32 bits.
    EXPECT_EQ(ARWScanEngine::CountScanPatterns(state), int64_t(1000) * 999 * 100 * 12);
    EXPECT_EQ(ARWScanEngine::CheckScanStart(state),
              QStringLiteral("走査対象が 1198800000 件あります。\n一度に走査できるのは 100000 件までです。走査範囲を狭めてください。"));
    RecordingScanView view;
    ScriptedRegression regression;
    ARWScanEngine engine(state, view);
    engine.SetRegression(regression.Run());
    // RunScan makes the same check itself: a refused run calls no regression and leaves the stored
    // pattern count at 0.
    EXPECT_EQ(engine.RunScan(), ARWScanEngine::Outcome::Refused);
    EXPECT_TRUE(regression.seen.empty());
    EXPECT_EQ(state.ScanningCorrelation.ScanningPatterns, 0);

    // A missing end and a step of 0 on a real range get the same message, which names the range at
    // fault. An empty text means that the scan may start.
    ARWScanState empty = OneValueState();
    empty.DaysRange = {MissingValue, 30, 1};
    EXPECT_EQ(ARWScanEngine::CheckScanStart(empty), QStringLiteral("累積日数 ｎ の走査範囲が正しくありません。"));
    empty.DaysRange = {10, 30, 0};
    EXPECT_EQ(ARWScanEngine::CheckScanStart(empty), QStringLiteral("累積日数 ｎ の走査範囲が正しくありません。"));
    EXPECT_TRUE(ARWScanEngine::CheckScanStart(OneValueState()).isEmpty());
}

TEST(ARWScanEngineTest, NegativeRuleTexts)
{
    // Only rule 2 reads differently by formula. Value 3 is the choice of all the rules and not a
    // rule of its own, so it has no text.
    EXPECT_EQ(ARWScanEngine::NegativeRuleText(0, 0), QStringLiteral("除外"));
    EXPECT_EQ(ARWScanEngine::NegativeRuleText(1, 1), QStringLiteral("変換"));
    EXPECT_EQ(ARWScanEngine::NegativeRuleText(0, 2), QStringLiteral("採用"));
    EXPECT_EQ(ARWScanEngine::NegativeRuleText(1, 2), QStringLiteral("除外"));
    EXPECT_EQ(ARWScanEngine::NegativeRuleText(0, 3), QString());
}

} // namespace scan_engine_test
