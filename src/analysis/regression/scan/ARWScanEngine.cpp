/*
 * Runs a grid search over regression settings and keeps the pattern with the highest correlation.
 * RunScan picks one of four thin entry points by base and target kind, and they all pass a Shape
 * to Drive, which refuses bad ranges, copies the settings into a working object and walks nested
 * loops over it. EvaluateScanPattern regresses each pattern, writes r to the view's grid and
 * stores a copy in the shared ARWScanState. CountScanPatterns must agree with those loops, because
 * its total sizes both the result vector and the grid. Control returns to the window after every
 * pattern, but a stop request is acted on only at the end of a grid row.
 */
#include "analysis/regression/scan/ARWScanEngine.h"

#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/CDataARW.h"
#include "analysis/regression/scan/ARWScanView.h"
#include "common/LocaleNumber.h"
#include "common/TypeModule.h"
#include "common/Values.h"

#include <QLocale>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using ScanRangeValues::AlphaScale;
using ScanRangeValues::DaysScale;

bool IsHourly(const CDataARW& data)
{
    // Any nonzero dateSpan counts as hourly. The day, delay and water-delay ranges then collapse
    // to a single value, while α is still scanned.
    return data.dateSpan != 0;
}

// Days, delays and the water-level delay are not scanned by the hour: their
// one value is the range's from.
int64_t RangeCount(const ScanRange& range, double scale, bool scanned)
{
    // Must branch the same way as RangeValues: this number goes into the pattern total, that list
    // drives the loops.
    return scanned ? ScanRangeValues::Count(range, scale) : 1;
}

std::vector<double> RangeValues(const ScanRange& range, double scale, bool scanned)
{
    return scanned ? ScanRangeValues::Values(range, scale) : std::vector<double>{range.from};
}

// first..last of a choice whose scan-only value `all` stands for 0..all − 1.
std::pair<int16_t, int16_t> ChoiceBounds(int16_t setting, int16_t all)
{
    // With all = 3, a setting of 3 gives the bounds 0..2, while a setting of 1 gives 1..1, so the
    // loop runs once.
    return setting == all ? std::pair<int16_t, int16_t>(0, int16_t(all - 1)) : std::pair(setting, setting);
}

QString PlainNumber(double value)
{
    // FloatingPointShortest gives the fewest digits that read back as the same double, so a delay
    // of 0.5 shows as "0.5" without rounding noise.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The range's from and to in their order, a step wider than the range cut
// to it.
void Normalize(ScanRange& range)
{
    // The swap comes first, so that to − from below can't be negative.
    if (range.from > range.to)
        std::swap(range.from, range.to);
    // For example, from 1, to 3 and step 5: 1 + 5 is past 3, so the step becomes 2 and lands
    // exactly on the upper bound. With equal bounds the step is left alone here, and Store writes
    // it as 0.
    if (range.from != range.to && range.from + range.step > range.to)
        range.step = range.to - range.from;
}

void Store(const ScanRange& range, double& from, double& to, double& step)
{
    from = range.from;
    to = range.to;
    step = range.from != range.to ? range.step : 0.0;
}

// A range the scan walks: both bounds given and, unless they are equal, a
// step that yields a list.
bool WalkableRange(const ScanRange& range, double scale)
{
    return range.from != MissingValue && range.to != MissingValue && ScanRangeValues::Count(range, scale) > 0;
}

} // namespace

// The default regression is ARWcalcModule::SetBaseTarget. SetRegression can replace it before a
// scan, and Drive does not care which one runs.
ARWScanEngine::ARWScanEngine(ARWScanState& state, ARWScanView& view)
    : state_(state), view_(view), regression_([](CDataARW& working, ARWRunContext& run) {
          return ARWcalcModule::SetBaseTarget(working, run);
      })
{
}

// Defined here because the header only forward-declares CDataARW, and the unique_ptr member needs
// the complete type to delete it.
ARWScanEngine::~ARWScanEngine() = default;

void ARWScanEngine::NormalizeScanRanges(ARWScanState& state)
{
    for (ScanRange* range : {&state.AlphaRange, &state.DaysRange, &state.DelayRange, &state.WaterDelayRange})
        Normalize(*range);
    // The four ranges are mirrored into the settings object, so the copies Drive takes of it carry
    // the scanned bounds as well.
    CDataARW& d = state.ScanningCorrelation;
    Store(state.AlphaRange, d.JiAlphaFor, d.JiAlphaTo, d.JiAlphaStep);
    Store(state.DaysRange, d.JiDaysFor, d.JiDaysTo, d.JiDaysStep);
    Store(state.DelayRange, d.JiDelayFor, d.JiDelayTo, d.JiDelayStep);
    Store(state.WaterDelayRange, d.DelayWaterFor, d.DelayWaterTo, d.DelayWaterStep);
}

int64_t ARWScanEngine::CountScanPatterns(const ARWScanState& state)
{
    const CDataARW& d = state.ScanningCorrelation;
    const bool daily = !IsHourly(d);
    // A product of independent factors: both sampling modes, both formulas, 3 α values, 1 day
    // value, 4 delays and all three rules give 2 × 2 × 3 × 1 × 4 × 3 = 144. A new loop in Drive
    // needs its factor here too, or the result slots run out.
    int64_t count = 1;
    if (d.AnalyzeSamplingTarget == 2)
        count *= 2;
    if (d.FormulaChoice == 2)
        count *= 2;
    if (d.MinIndexCheck == EffectiveRainKind) {
        // α has no hourly exception, unlike the two ranges below it.
        count *= ScanRangeValues::Count(state.AlphaRange, AlphaScale);
        count *= RangeCount(state.DaysRange, DaysScale, daily);
        count *= RangeCount(state.DelayRange, DaysScale, daily);
    } else if (d.MinIndexCheck == WaterLevelKind) {
        count *= RangeCount(state.WaterDelayRange, DaysScale, daily);
    }
    if (d.CorrelationAnaReverse() == 3)
        count *= 3;
    // The component choice counts only for a tilt target. For other target kinds the value of
    // TiltAnaTarget is ignored here, just as Drive skips the component loop.
    if (d.MaxIndexCheck == GroundTiltKind && d.TiltAnaTarget == 3)
        count *= 3;
    return count;
}

QString ARWScanEngine::PatternCountText(int64_t count)
{
    return QStringLiteral("走査対象 %1 件").arg(count);
}

QString ARWScanEngine::CheckScanStart(const ARWScanState& state)
{
    const CDataARW& d = state.ScanningCorrelation;
    const bool daily = !IsHourly(d);
    struct Scanned {
        const ScanRange& range;
        double scale;
        bool scanned;
        const char16_t* name;
    };
    // Only ranges that the current base kind and time step really walk are marked as scanned, so a
    // bad range left over from another base kind does not block the scan.
    const Scanned ranges[] = {
        {state.AlphaRange, AlphaScale, d.MinIndexCheck == EffectiveRainKind, u"逓減係数 α"},
        {state.DaysRange, DaysScale, d.MinIndexCheck == EffectiveRainKind && daily, u"累積日数 ｎ"},
        {state.DelayRange, DaysScale, d.MinIndexCheck == EffectiveRainKind && daily, u"遅延日数 d"},
        {state.WaterDelayRange, DaysScale, d.MinIndexCheck == WaterLevelKind && daily, u"遅延日数 d"},
    };
    // Ranges are checked before the count, so an unusable one is reported by name and not as an
    // empty scan.
    for (const Scanned& s : ranges)
        if (s.scanned && !WalkableRange(s.range, s.scale))
            return QStringLiteral("%1 の走査範囲が正しくありません。").arg(QString::fromUtf16(s.name));
    const int64_t count = CountScanPatterns(state);
    if (count > MaxPatterns)
        return QStringLiteral("走査対象が %1 件あります。\n一度に走査できるのは %2 件までです。走査範囲を狭めてください。")
            .arg(count)
            .arg(MaxPatterns);
    if (count < 1)
        return QStringLiteral("走査対象がありません。");
    return {};
}

QString ARWScanEngine::NegativeRuleText(int16_t formula, int16_t rule)
{
    switch (rule) {
    case 0: return QStringLiteral("除外");
    case 1: return QStringLiteral("変換");
    // Rule 2 depends on the formula. Under any formula but 0 it reads the same as rule 0, so two
    // rows of a scan over all rules can carry the same label.
    case 2: return formula == 0 ? QStringLiteral("採用") : QStringLiteral("除外");
    default: return {};
    }
}

ARWScanEngine::Outcome ARWScanEngine::RunScan()
{
    const CDataARW& d = state_.ScanningCorrelation;
    // The two rain drivers differ in the component loop and the heading of the rule column. The
    // water and other drivers test for a tilt target themselves.
    if (d.MinIndexCheck == EffectiveRainKind)
        return d.MaxIndexCheck == GroundTiltKind ? ScanRainBaseTilt() : ScanRainBase();
    if (d.MinIndexCheck == WaterLevelKind)
        return ScanWaterBase();
    return ScanOtherBase();
}

ARWScanEngine::Outcome ARWScanEngine::ScanRainBase()
{
    return Drive({true, false, false, QStringLiteral("負値")});
}

ARWScanEngine::Outcome ARWScanEngine::ScanRainBaseTilt()
{
    return Drive({true, false, true, QStringLiteral("逆変動")});
}

ARWScanEngine::Outcome ARWScanEngine::ScanWaterBase()
{
    return Drive({false, true, state_.ScanningCorrelation.MaxIndexCheck == GroundTiltKind, QStringLiteral("負値")});
}

ARWScanEngine::Outcome ARWScanEngine::ScanOtherBase()
{
    return Drive({false, false, state_.ScanningCorrelation.MaxIndexCheck == GroundTiltKind, QStringLiteral("負値")});
}

void ARWScanEngine::AllocPatternResults(int32_t total)
{
    if (total < 1)
        return;
    // The old results are dropped before the new ones are allocated, which asks the vector to give
    // up its memory first, so that two full sets need not exist together.
    state_.ScanningPatternData.clear();
    state_.ScanningPatternData.shrink_to_fit();
    state_.ScanningPatternData.resize(size_t(total));
}

ARWScanEngine::Outcome ARWScanEngine::Drive(const Shape& shape)
{
    // Comes before any write, so a refused scan leaves the previous results and the grid as they
    // were.
    if (!CheckScanStart(state_).isEmpty())
        return Outcome::Refused;
    CDataARW& scan = state_.ScanningCorrelation;
    Cursor cursor;
    // Narrowing to 32 bits is done only after CheckScanStart has bounded the count by MaxPatterns.
    cursor.total = int32_t(CountScanPatterns(state_));
    // Set before the copies below, so that both of them carry the total.
    scan.ScanningPatterns = cursor.total;
    working_ = std::make_unique<CDataARW>();
    working_->CopyData(scan);
    state_.LastScanningSetData.CopyData(scan);
    state_.MaxCorrelationData.InitData();
    // Stays false until FinishScan, so a stopped scan remains marked as incomplete even though its
    // best pattern and finished results are kept.
    state_.ScanCompleted = false;
    AllocPatternResults(cursor.total);
    cursor.bestR = MissingValue;

    const bool daily = !IsHourly(*working_);
    // Single dummy values let the same loops serve every base kind: an unused dimension runs once
    // and is not written to the working object.
    std::vector<double> alphas{0.0}, days{0.0}, delays{0.0};
    if (shape.rainBase) {
        alphas = ScanRangeValues::Values(state_.AlphaRange, AlphaScale);
        days = RangeValues(state_.DaysRange, DaysScale, daily);
        delays = RangeValues(state_.DelayRange, DaysScale, daily);
    } else if (shape.waterBase) {
        delays = RangeValues(state_.WaterDelayRange, DaysScale, daily);
    }

    // The order here is the column order of the grid. SetUpGrid relies on Days being last for a
    // rain base.
    std::vector<Column> fixed{Column::Sampling, Column::Formula};
    if (shape.components)
        fixed.push_back(Column::Component);
    fixed.push_back(Column::Rule);
    if (shape.rainBase) {
        fixed.push_back(Column::Alpha);
        fixed.push_back(Column::Days);
    }
    SetUpGrid(shape, fixed, delays, cursor.total);
    view_.SetProgress(0, true);

    CDataARW& working = *working_;
    // The bounds are taken by value before the loops start, because the loops overwrite these very
    // fields of the working object with one concrete choice at a time.
    const auto [s0, s1] = ChoiceBounds(working.AnalyzeSamplingTarget, 2);
    const auto [f0, f1] = ChoiceBounds(working.FormulaChoice, 2);
    const auto [c0, c1] = shape.components ? ChoiceBounds(working.TiltAnaTarget, 3) : std::pair<int16_t, int16_t>(0, 0);
    const auto [r0, r1] = ChoiceBounds(working.CorrelationAnaReverse(), 3);
    // Patterns that differ only in d, sampling, formula or rule read the
    // same effective-rain table: when the outer loops come back to the
    // tables, the cache keeps every (α, n) of the scan (within its memory
    // bound) instead of its usual few; it compares the gauge's readings
    // once, since nothing can change them under the scan.
    EffectiveRainCache::Batch batch;
    std::optional<EffectiveRainCache::Hold> hold;
    const int64_t rounds = int64_t(s1 - s0 + 1) * (f1 - f0 + 1) * (c1 - c0 + 1) * (r1 - r0 + 1);
    // With one round each (α, n) pair comes up in a single row, whose delays follow one another,
    // so there is nothing to hold. Both sampling modes with both formulas and one rule make 4
    // rounds, and each pair is then needed four times.
    if (shape.rainBase && rounds > 1)
        hold.emplace(alphas.size() * days.size(), RainTableBytes);
    const int32_t fixedColumns = int32_t(fixed.size());
    for (int16_t s = s0; s <= s1; ++s) {
        for (int16_t f = f0; f <= f1; ++f) {
            for (int16_t c = c0; c <= c1; ++c) {
                for (int16_t r = r0; r <= r1; ++r) {
                    for (const double alpha : alphas) {
                        for (const double n : days) {
                            // Written again for every row, so no row depends on what earlier
                            // regressions left in these fields.
                            working.AnalyzeSamplingTarget = s;
                            working.FormulaChoice = f;
                            working.SetCorrelationAnaReverse(r);
                            if (shape.components)
                                working.TiltAnaTarget = c;
                            if (shape.rainBase) {
                                working.JiAlpha = alpha;
                                working.JiDays = n;
                            }
                            WriteRowLabels(fixed, working, cursor.row);
                            // The delay is the innermost loop, so one grid row holds all delays of
                            // one combination and patterns are numbered row by row.
                            for (size_t i = 0; i < delays.size(); ++i) {
                                if (shape.rainBase)
                                    working.JiDelayDays = delays[i];
                                else
                                    working.WaterDelayDays = shape.waterBase ? delays[i] : 0.0;
                                bool ok = false;
                                EvaluateScanPattern(ok, working, fixedColumns, int32_t(i), cursor);
                                view_.LetEventsRun();
                            }
                            // Tested after each row, the last one included: a stop requested
                            // during the final row still yields Stopped, not Completed. The flag
                            // is only read here, so one already set at the start ends the scan
                            // after its first row.
                            if (CheckScanStop(cursor)) {
                                working_.reset();
                                return Outcome::Stopped;
                            }
                            ++cursor.row;
                        }
                    }
                }
            }
        }
    }
    FinishScan(cursor);
    return Outcome::Completed;
}

void ARWScanEngine::SetUpGrid(const Shape& shape, const std::vector<Column>& fixed,
                              const std::vector<double>& delays, int32_t total)
{
    const auto delayColumns = int32_t(delays.size());
    // Divides evenly, since the delay count is a factor of the total: 24 patterns with 4 delays
    // give 6 rows. The list is never empty here because Drive has already refused ranges without
    // values.
    const int32_t rows = total / delayColumns;
    const int32_t cols = int32_t(fixed.size()) + delayColumns;
    view_.SetGridSize(cols, rows);
    for (size_t i = 0; i < fixed.size(); ++i) {
        QString head;
        switch (fixed[i]) {
        case Column::Sampling: head = QStringLiteral("データ"); break;
        case Column::Formula: head = QStringLiteral("回帰式"); break;
        case Column::Component: head = QStringLiteral("要素"); break;
        case Column::Rule: head = shape.ruleHead; break;
        case Column::Alpha: head = QStringLiteral("α"); break;
        case Column::Days: head = QStringLiteral("n"); break;
        }
        view_.SetCellText(int32_t(i) + 1, 0, head);
    }
    // With no delay to tell columns apart, the single result column is headed R.
    const bool oneColumn = IsHourly(state_.ScanningCorrelation) || (!shape.rainBase && !shape.waterBase);
    for (int32_t i = 0; i < delayColumns; ++i)
        view_.SetCellText(int32_t(fixed.size()) + i + 1, 0,
                          oneColumn ? QStringLiteral("R") : QStringLiteral("d=") + PlainNumber(delays[size_t(i)]));
    view_.ClearCells(1, 1, cols, rows);
    view_.SetAllCellsBackColor(PlainColour);
    view_.SetActiveCell(1, 1);
    // Grid columns count from 1 after the row-heading column, so fixed.size() is the last fixed
    // one, Days. Its value does not vary in an hourly scan.
    if (shape.rainBase)
        view_.SetColumnHidden(int32_t(fixed.size()), IsHourly(state_.ScanningCorrelation));
}

void ARWScanEngine::WriteRowLabels(const std::vector<Column>& fixed, const CDataARW& working, int32_t row)
{
    static const QString components[] = {QStringLiteral("合成"), QStringLiteral("N-S"), QStringLiteral("E-W")};
    for (size_t i = 0; i < fixed.size(); ++i) {
        QString text;
        switch (fixed[i]) {
        case Column::Sampling:
            text = working.AnalyzeSamplingTarget == 0 ? QStringLiteral("実測") : QStringLiteral("毎日");
            break;
        case Column::Formula: text = working.CorrelationText(); break;
        case Column::Component:
            text = working.TiltAnaTarget >= 0 && working.TiltAnaTarget <= 2 ? components[working.TiltAnaTarget]
                                                                             : QString();
            break;
        case Column::Rule: text = NegativeRuleText(working.FormulaChoice, working.CorrelationAnaReverse()); break;
        case Column::Alpha: text = TypeModule::FormatNumberOrBlank(working.JiAlpha, MissingValue, 0, 3, 3); break;
        case Column::Days: text = TypeModule::FormatNumberOrBlank(working.JiDays, MissingValue, 0, 3, 0); break;
        }
        view_.SetCellText(int32_t(i) + 1, row, text);
    }
}

void ARWScanEngine::EvaluateScanPattern(bool& ok, CDataARW& working, int32_t fixedColumns, int32_t delayIndex,
                                        Cursor& cursor)
{
    // Raised before the regression, so the counter is the 1-based number of the current pattern in
    // the label, the progress and the storage slot.
    ++cursor.counter;
    ok = regression_(working, run_);
    // With six fixed columns, delay index 0 lands in column 7.
    const int32_t col = fixedColumns + delayIndex + 1;
    if (ok) {
        const double r = working.CorrelationValue();
        view_.SetCellText(col, cursor.row, LocaleNumber::FormatFixed(r, 5));
        // Strictly greater on the signed values: of equal r the earliest
        // pattern stays the best.
        if (r > cursor.bestR) {
            // Copied before ShowBestResult, so the state already holds the new best when the view
            // is called.
            state_.MaxCorrelationData.CopyData(working);
            cursor.bestRow = cursor.row;
            cursor.bestCol = col;
            view_.ShowBestResult();
            cursor.bestR = r;
        }
    } else {
        view_.SetCellText(col, cursor.row, QStringLiteral("-"));
        // The pattern counts as failed and the scan goes on.
        if (!cursor.faultShown && working.CorrelationErrorText() == ARWcalcModule::CalcErrorText) {
            cursor.faultShown = true;
            view_.ShowCalcFault(ARWcalcModule::CalcErrorText);
        }
    }
    view_.SetPatternLabel(QStringLiteral("走査中 %1 件 / %2 件").arg(cursor.counter).arg(cursor.total));
    // Multiplied in 64 bits, so a large counter can't overflow, then rounded down: 1 of 3 shows
    // 33.
    view_.SetProgress(int(int64_t(cursor.counter) * 100 / cursor.total), true);
    // Failed patterns are stored too, which keeps the index tied to the grid: with 4 delays, row 3
    // and delay index 1 is the tenth pattern, slot 9.
    state_.ScanningPatternData[size_t(cursor.counter - 1)].CopyData(working);
}

bool ARWScanEngine::CheckScanStop(const Cursor& cursor)
{
    if (!state_.StopRequested)
        return false;
    view_.ShowStopMessage(StopMessage);
    // bestRow stays −1 until a pattern becomes the best, so the active cell is left alone if none
    // did.
    if (cursor.bestRow >= 0)
        view_.SetActiveCell(cursor.bestCol, cursor.bestRow);
    return true;
}

void ARWScanEngine::FinishScan(const Cursor& cursor)
{
    // Reached only when every row has run without a stop.
    state_.ScanCompleted = true;
    view_.SetProgress(0, false);
    view_.SetPatternLabel(QStringLiteral("全 %1 件の走査完了").arg(cursor.total));
    if (cursor.bestRow >= 0) {
        view_.SetCellBackColor(cursor.bestCol, cursor.bestRow, BestColour);
        view_.SetActiveCell(cursor.bestCol, cursor.bestRow);
    }
    // The working object lives only for the scan; the results to keep were copied into the state
    // as each pattern finished.
    working_.reset();
}
