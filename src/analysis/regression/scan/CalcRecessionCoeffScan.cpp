/*
 * Turns the user's choices into a settings object and runs one regression for each combination of
 * formula, negative-value rule, α, days and delay, keeping the result with the greatest
 * correlation. RangeProblem is the check to make first; it prepares the settings and counts their
 * patterns just as the scan will. PrepareScanData's result then goes to RunScan, which counts
 * again and refuses on its own if the number is out of bounds. The counting and the loops read the
 * same ranges and must agree, since the row count is derived from the total. Progress, results and
 * the stop request pass through the observer, called from inside the loop.
 */
#include "analysis/regression/scan/CalcRecessionCoeffScan.h"

#include "analysis/regression/ARWRunContext.h"
#include "analysis/regression/ARWcalcModule.h"

#include "common/TypeModule.h"

#include <limits>

namespace {

using ScanRangeValues::AlphaScale;
using ScanRangeValues::DaysScale;

// The texts of one range's checks, in the words of its row.
struct RangeTexts {
    const char16_t* name;
    // The value an emptied box leaves in the range. It is compared with ==, so it has to be the
    // exact sentinel of that row.
    double empty;
    double scale;
};

// The two rows have different empty values and scales, so their texts must not be swapped: an
// empty days box would no longer be recognised.
const RangeTexts AlphaTexts{u"逓減係数α", MissingValue, AlphaScale};
const RangeTexts DaysTexts{u"累積日数ｎ", RecessionScanChoices::NoDays, DaysScale};

// An emptied box would otherwise go into the loop as a begin, end or step
// of -1E+308 or -32768.
QString RangeOrderProblem(const ScanRange& range, const RangeTexts& texts, bool startChecked)
{
    const QString name = QString::fromUtf16(texts.name);
    // With startChecked the caller has already tested the start value under a text of its own.
    if (!startChecked && range.from == texts.empty)
        return name + QStringLiteral("の開始値を入力してください。");
    // Comes before the order test, because an empty end is a large negative number and would
    // otherwise be reported as lying below the start.
    if (range.to == texts.empty)
        return name + QStringLiteral("の終了値を入力してください。");
    if (range.to < range.from)
        return name + QStringLiteral("の範囲が正しくありません。終了値は開始値以上にしてください。");
    // With equal ends the step plays no part, so an empty step box is accepted here.
    if (range.from == range.to)
        return QString();
    if (range.step == texts.empty)
        return name + QStringLiteral("の増分値を入力してください。");
    // Count also gives 0 for a step that rounds away at its scale: an α step of 0.0004 becomes 0.4
    // and then 0, and is refused like a negative one.
    if (ScanRangeValues::Count(range, texts.scale) <= 0)
        return name + QStringLiteral("の増分値は正の値を入力してください。");
    return QString();
}

// An overflow yields the largest int64_t instead of wrapping, so a later comparison with
// MaxPatterns still refuses it. A negative factor counts as no patterns.
int64_t SaturatingProduct(int64_t a, int64_t b)
{
    int64_t product = 0;
    if (a < 0 || b < 0)
        return 0;
    if (__builtin_mul_overflow(a, b, &product))
        return std::numeric_limits<int64_t>::max();
    return product;
}

ScanRange RangeOf(double from, double to, double step)
{
    return ScanRange{from, to, step};
}

ScanRange AlphaRange(const CDataARW& s)
{
    return RangeOf(s.JiAlphaFor, s.JiAlphaTo, s.JiAlphaStep);
}

ScanRange DaysRange(const CDataARW& s)
{
    return RangeOf(s.JiDaysFor, s.JiDaysTo, s.JiDaysStep);
}

ScanRange DelayRange(const CDataARW& s)
{
    return RangeOf(s.JiDelayFor, s.JiDelayTo, s.JiDelayStep);
}

// The values one loop takes: the stored choice, or every choice it stands for.
std::vector<int16_t> LoopValues(int16_t choice, int16_t all, int16_t count)
{
    // A choice of 3 with all = 3 and count = 3 gives 0, 1, 2; a choice of 1 gives just 1.
    if (choice != all)
        return {choice};
    std::vector<int16_t> values;
    for (int16_t v = 0; v < count; ++v)
        values.push_back(v);
    return values;
}

} // namespace

namespace CalcRecessionCoeffScan {

QString RangeProblem(const RecessionScanChoices& choices)
{
    if (choices.Alpha.from == MissingValue)
        return QStringLiteral("逓減係数αを入力してください。");
    QString problem = RangeOrderProblem(choices.Alpha, AlphaTexts, true);
    if (problem.isEmpty())
        problem = RangeOrderProblem(choices.Days, DaysTexts, false);
    if (!problem.isEmpty())
        return problem;
    // Counted after the order checks, on the settings the scan would use, so formulas and rules
    // are included. α from 0.9 to 1.0 by 0.001 gives 101 values and days 1 to 200 give 200; with
    // both formulas and all three rules that is 121200 patterns, more than the 100000 allowed.
    const int64_t patterns = CountScanPatterns(PrepareScanData(choices));
    if (patterns > MaxPatterns)
        return QStringLiteral("走査対象が %1 件になります。%2 件以下になるよう範囲を設定してください。")
            .arg(patterns)
            .arg(MaxPatterns);
    return QString();
}

CDataARW PrepareScanData(const RecessionScanChoices& choices)
{
    CDataARW s;
    s.InitData();
    s.JiPracticalFormulaType = choices.HasIncludedTodayRainValue ? 1 : 0;
    s.AnalyzeSamplingTarget = 0;
    s.FormulaChoice = choices.FormulaChoice;
    s.WaterSampling = choices.WaterSampling;
    s.MinIndexCheck = EffectiveRainKind;
    s.MaxIndexCheck = WaterLevelKind;
    s.JiAlphaFor = choices.Alpha.from;
    s.JiAlphaTo = choices.Alpha.to;
    // A single value is stored with step 0, so the sentinel of an empty step box does not reach
    // the settings. The days below follow the same rule.
    s.JiAlphaStep = choices.Alpha.from != choices.Alpha.to ? choices.Alpha.step : 0;
    s.JiDaysFor = choices.Days.from;
    s.JiDaysTo = choices.Days.to;
    s.JiDaysStep = choices.Days.from != choices.Days.to ? choices.Days.step : 0;
    // A delay range of 0 to 0 still counts as one value, so it adds a factor of 1 and one result
    // column.
    s.JiDelayFor = s.JiDelayTo = s.JiDelayStep = 0;
    s.DelayWaterFor = s.DelayWaterTo = s.DelayWaterStep = 0;
    s.AnalyzeSetting = choices.RainDataName;
    s.AnalyzeSampling = choices.WaterDataName;
    s.DateAnaStart = s.DateSamplingStart = choices.SamplingBegin;
    s.DateAnaEnd = s.DateSamplingEnd = choices.SamplingEnd;
    return s;
}

// Has to mirror the loop lists in RunScan: 2 expands the target and the formula, 3 expands the
// rule. A change in one place needs the same change in the other.
int64_t CountScanPatterns(const CDataARW& settings)
{
    int64_t count = settings.AnalyzeSamplingTarget == 2 ? 2 : 1;
    count = SaturatingProduct(count, settings.FormulaChoice == 2 ? 2 : 1);
    count = SaturatingProduct(count, ScanRangeValues::Count(AlphaRange(settings), AlphaScale));
    count = SaturatingProduct(count, ScanRangeValues::Count(DaysRange(settings), DaysScale));
    count = SaturatingProduct(count, ScanRangeValues::Count(DelayRange(settings), DaysScale));
    return SaturatingProduct(count, settings.WaterSampling == 3 ? 3 : 1);
}

QString FormulaLabel(int16_t formula)
{
    return formula == 0 ? QStringLiteral("直線") : QStringLiteral("指数");
}

QString AlphaLabel(double alpha)
{
    return TypeModule::FormatNumberOrBlank(alpha, MissingValue, 0, 3, 3);
}

QString DaysLabel(double days)
{
    return TypeModule::FormatNumberOrBlank(days, MissingValue, 0, 3, 0);
}

// `settings` and `best` must be different objects, because `best` is reset before the settings are
// counted. That reset also happens when the scan is refused, in which case the observer is not
// called.
RecessionScanOutcome RunScan(CDataARW& settings, CDataARW& best, IRecessionScanObserver& observer)
{
    RecessionScanOutcome outcome;
    best.InitData();
    const int64_t total = CountScanPatterns(settings);
    if (total <= 0 || total > MaxPatterns)
        return outcome;
    outcome.Ran = true;
    outcome.Total = total;
    settings.ScanningPatterns = int32_t(total);

    CDataARW work;
    // The regressions work on a copy whose choices are overwritten for each pattern, so the loop
    // lists are built from `settings`.
    work.CopyData(settings);
    const std::vector<double> alphas = ScanRangeValues::Values(AlphaRange(settings), AlphaScale);
    const std::vector<double> days = ScanRangeValues::Values(DaysRange(settings), DaysScale);
    const std::vector<double> delays = ScanRangeValues::Values(DelayRange(settings), DaysScale);
    const std::vector<int16_t> samplings = LoopValues(settings.AnalyzeSamplingTarget, 2, 2);
    const std::vector<int16_t> formulas = LoopValues(settings.FormulaChoice, 2, 2);
    const std::vector<int16_t> rules = LoopValues(settings.WaterSampling, 3, 3);
    // The division leaves no remainder, as the number of delays is a factor of the total, and a
    // total above 0 means that the list is not empty.
    observer.Started(total, int32_t(total / int64_t(delays.size())), delays);

    // One context for every run: it keeps its room between the runs.
    ARWRunContext run;
    // MissingValue lies far below any correlation, so the first valid r becomes the best even when
    // it is negative.
    double bestR = MissingValue;
    int32_t row = 1;
    int yieldCounter = 0;
    for (int16_t sampling : samplings)
        for (int16_t formula : formulas)
            for (int16_t rule : rules)
                for (double alpha : alphas)
                    for (double n : days) {
                        observer.RowStarted(row, RecessionScanRow{formula, rule, alpha, n});
                        for (size_t di = 0; di < delays.size(); ++di) {
                            work.AnalyzeSamplingTarget = sampling;
                            work.FormulaChoice = formula;
                            work.WaterSampling = rule;
                            work.JiAlpha = alpha;
                            work.JiDays = n;
                            work.JiDelayDays = delays[di];
                            ++outcome.Done;
                            const bool ok = ARWcalcModule::CalcCorrelationRainToWater(work, run);
                            // Columns count from 1, so the first delay stands in column 6, right
                            // after the five labels.
                            const int32_t column = LabelColumns + int32_t(di) + 1;
                            const double r = ok ? work.CorrelationValue() : MissingValue;
                            observer.PatternDone(row, column, r, outcome.Done, total);
                            if (ok && r != MissingValue && r > bestR) {
                                best.CopyData(work);
                                outcome.BestRow = row;
                                outcome.BestColumn = column;
                                observer.NewBest(best, row, column);
                                bestR = r;
                            }
                            // The counter runs on across rows: with a single delay the observer
                            // gets its turn after rows 3, 6, 9 and so on.
                            if (++yieldCounter > 2) {
                                yieldCounter = 0;
                                observer.Yield();
                            }
                        }
                        // Asked after the last delay of a row, so a stopped scan leaves no row
                        // half filled. Done then tells how many patterns ran.
                        if (observer.StopRequested()) {
                            outcome.Stopped = true;
                            return outcome;
                        }
                        ++row;
                    }
    return outcome;
}

} // namespace CalcRecessionCoeffScan
