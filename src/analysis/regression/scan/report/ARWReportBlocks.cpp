/*
 * Prints the blocks of the scan reports by writing captions into prepared layout forms and handing
 * these to the pager. Print puts out a form, Grow moves the running top down by a band's height,
 * and NewPage ends the page. Some blocks finish their page while others leave it open for what the
 * caller adds, so the order of calls shapes the report. The forms are shared and filled again for
 * the next use, which is why unused captions are set to empty text. Values that are missing or not
 * finite are sorted out before any arithmetic or formatting that they would spoil.
 */
#include "analysis/regression/scan/report/ARWReportBlocks.h"

#include "analysis/regression/CDataARW.h"
#include "analysis/regression/scan/ScanRangeValues.h"
#include "analysis/regression/scan/report/ARWReportForms.h"
#include "analysis/regression/scan/report/ARWReportPager.h"
#include "analysis/regression/scan/report/ARWReportTexts.h"
#include "common/LocaleNumber.h"
#include "common/MathModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"

#include <cfloat>
#include <cmath>

using namespace ARWReportTexts;

namespace ARWReportBlocks {

namespace {

// Equals the number of LabelD captions filled in the head and row forms, 0 to 5. A larger number
// needs templates with more of these labels.
constexpr int DelaysPerSection = 6;
constexpr int RowsPerPage = 35;
// The cell of a pattern whose regression failed.
const QString FailedCell = QStringLiteral("   -   ");

void SetCaption(LayoutForm& form, const char* name, int index, const QString& text)
{
    form.Label(ReportLabelName(name, index)).Caption = text;
}

// The height a table template adds to the running top: the end of its left side.
int32_t BandHeight(LayoutForm& form)
{
    return form.Line(QStringLiteral("LineFigHeight")).Y2;
}

// MissingValue is itself a finite number, so it needs its own test beside isfinite, which drops
// NaN and infinities.
bool Present(double value)
{
    return value != MissingValue && std::isfinite(value);
}

// A variance that rounding left tiny beside its mean's square, or below zero,
// is no variance: a quotient by it would only show rounding noise.
bool IsZeroVariance(double variance, double mean)
{
    // Written as a negated comparison so that NaN also counts as zero variance. The limit grows
    // with the mean: at a mean of 1000 a variance up to about 1.4E-8 is taken as rounding noise.
    return !(variance > 0) || variance <= 64 * DBL_EPSILON * mean * mean;
}

double SquareRootOrMissing(double variance)
{
    // A variance that rounding pushed below zero gives a missing value, not the NaN of a negative
    // root.
    return Present(variance) && variance >= 0 ? std::sqrt(variance) : MissingValue;
}

} // namespace

void Chapter1(ARWReportPager& pager, ARWReportForms& forms, const QString& labelKind)
{
    forms.PArwReportChap1.Label(QStringLiteral("LabelKind")).Caption = labelKind;
    pager.Print(forms.PArwReportChap1);
    pager.NewPage();
}

// The two captions read as one sentence across two labels, so their wording must be changed
// together. The page stays open after printing.
void Chapter4(ARWReportPager& pager, ARWReportForms& forms, const CDataARW& best, const QString& baseData)
{
    LayoutForm& f = forms.PArwReportChap4;
    SetCaption(f, "LabelData", 0, TargetKind(best) + QStringLiteral("データ ") + best.AnalyzeSampling + QStringLiteral(" と"));
    SetCaption(f, "LabelData", 1,
               baseData + QStringLiteral(" は") + best.CorrelationEstimationText() + QStringLiteral("といえます。"));
    pager.Print(f);
}

// Fills the captions only; printing the form is left to the caller, who can add its own lines
// first. AnalyzeSetting names the data of the explanatory variable and AnalyzeSampling that of the
// target.
void Chapter2Lines(LayoutForm& form, const CDataARW& best, const QString& baseKind)
{
    const QString k = TargetKind(best);
    form.Label(QStringLiteral("LabelChap2MaxIndex")).Caption =
        QStringLiteral("分析は、") + k + QStringLiteral("を") + QStringLiteral("目的変数 (Y) とし、説明変数 (X) としては、");
    form.Label(QStringLiteral("LabelBaseName")).Caption =
        QStringLiteral("なお、") + baseKind + QStringLiteral("のデータは ") + best.AnalyzeSetting + QStringLiteral(" を採用しています。");
    form.Label(QStringLiteral("LabelSamplingName")).Caption =
        QStringLiteral("そして、") + k + QStringLiteral("のデータは ") + best.AnalyzeSampling + QStringLiteral(" を採用しています。");
    SetCaption(form, "LabelChap2", 6, QStringLiteral("   目的変数の選定"));
    SetCaption(form, "LabelChap2", 7, QStringLiteral("   試料期間の選定"));
}

// The nine texts go to the labels by position. An empty text matters too, as it clears what an
// earlier guide left in the shared form.
void Guide(ARWReportPager& pager, ARWReportForms& forms, const std::array<QString, 9>& labels)
{
    LayoutForm& f = forms.PArwReportChapAppendix;
    for (int i = 0; i < 9; ++i)
        SetCaption(f, "LabelAppendixSub", i, labels[size_t(i)]);
    pager.Print(f);
    pager.NewPage();
}

// Gives the nine texts in the label order Guide expects. For a reverse target one sentence runs
// over entries 3 and 4; otherwise it fits into entry 3 and entry 4 stays empty. Entries must keep
// their places even when they have no text.
std::array<QString, 9> DelayGuideLabels(const CDataARW& best, const QString& first, const QString& second)
{
    const bool reverse = IsReverseTarget(best);
    return {first,
            second,
            QStringLiteral("（") + SamplingWord(best) + QStringLiteral("について）"),
            reverse ? QStringLiteral("地盤変動量がサンプリング期間全体の変動方向に対して、逆方向を示した")
                    : TargetKind(best) + QStringLiteral("データが負値をとった場合のサンプリング処理方法を示しています。"),
            reverse ? QStringLiteral("場合のサンプリング処理方法を示しています。") : QString(),
            QString(),
            QStringLiteral("除外 … サンプリング対象から外しています。"),
            reverse ? QStringLiteral("変換 … 符号を逆にしてサンプリングしています。")
                    : QStringLiteral("変換 … 負値を正値に変換してサンプリングしています。"),
            QStringLiteral("採用 … そのままの値でサンプリングしています。")};
}

DelayColumns DelayColumnsOf(double from, double to, double step, int64_t patterns)
{
    DelayColumns columns;
    const int64_t count = ScanRangeValues::Count({from, to, step}, ScanRangeValues::DaysScale);
    // A range the scan could not have stored (a step of 0 between different
    // ends, a never-scanned range) gives one column, as a single delay does.
    columns.count = std::clamp<int64_t>(count, 1, std::max<int64_t>(patterns, 1));
    // The delays are stepped as scaled integers and divided at the end. From 0 by 0.1 the fourth
    // delay is 30 / 100 = 0.3, where adding up in binary fractions would give 0.30000000000000004
    // and an ugly heading.
    const double f = TypeModule::RoundHalfUp(from * ScanRangeValues::DaysScale, 0);
    const double t = TypeModule::RoundHalfUp(to * ScanRangeValues::DaysScale, 0);
    const double s = TypeModule::RoundHalfUp(step * ScanRangeValues::DaysScale, 0);
    columns.delays.reserve(size_t(columns.count));
    for (int64_t i = 0; i < columns.count; ++i) {
        // The end and the step are used only when there is more than one value. A single column
        // takes the start alone, so an unset end or step cannot distort it.
        const double delay =
            (count > 1 ? MathModule::MinValue(t, f + double(i) * s) : f) / ScanRangeValues::DaysScale;
        // A range never stored reads as no delay, never as an infinity.
        columns.delays.push_back(std::isfinite(delay) ? delay : MissingValue);
    }
    return columns;
}

// The patterns must be stored with the delay running fastest, so row a and delay j stand at
// delayCount * a + j. The table is cut into sections of six delays, and a section prints all its
// rows before the next begins. With 8 delays and 40 rows, delays 0 to 5 fill two pages (35 and 5
// rows) and delays 6 and 7 fill two more.
void CoefficientTablePages(ARWReportPager& pager, const ARWScanState& state, const CoefficientTable& table,
                           const ARWScanReport::Progress& progress)
{
    const CDataARW& best = state.MaxCorrelationData;
    const std::vector<CDataARW>& patterns = state.ScanningPatternData;
    // The smaller of the recorded and the stored number, so the indexes below stay inside the
    // vector.
    const int64_t patternCount = std::min<int64_t>(ARWScanReport::ScanPatternCount(state), int64_t(patterns.size()));
    const DelayColumns columns = DelayColumnsOf(table.delayFrom, table.delayTo, table.delayStep, patternCount);
    const int64_t delayCount = columns.count;
    // Whole division: patterns that do not fill a complete row of delays are left out.
    const int64_t rowCount = patternCount / delayCount;
    const bool tilt = best.MaxIndexCheck == GroundTiltKind;
    const QString reverseHead = IsReverseTarget(best) ? QStringLiteral("逆変動") : QStringLiteral(" 負値");
    const int32_t headHeight = BandHeight(table.head);
    const int32_t rowHeight = BandHeight(table.row);
    int64_t progressTotal = state.LastScanningSetData.ScanningPatterns;
    // The total is a divisor for the percentage, so a count that was not recorded is replaced by
    // the number of patterns at hand.
    if (progressTotal <= 0)
        progressTotal = patternCount;
    int64_t written = 0;
    int shown = -1;
    int previousComponent = -1;
    int64_t sectionStart = 0;

    for (int64_t g = 0; g < delayCount; g += DelaysPerSection) {
        for (int64_t a = 0; a < rowCount; ++a) {
            // The pattern that supplies the row's own texts: with 8 delays, row 2 of the second
            // section starts at 8 * 2 + 6 = 22.
            const int64_t k = delayCount * a + g;
            const CDataARW& p = patterns[size_t(k)];
            bool startsPage;
            if (tilt) {
                // A change of component restarts the row count of the page. The difference in the
                // test below is then 0, so the new component opens a page at once.
                if (p.TiltAnaTarget != previousComponent) {
                    sectionStart = a;
                    previousComponent = p.TiltAnaTarget;
                }
                startsPage = (a - sectionStart) % RowsPerPage == 0;
            } else {
                startsPage = a % RowsPerPage == 0;
            }
            // A later section has other delays in its heading, so its first row must not continue
            // the table of the section before.
            startsPage = startsPage || (g > 0 && a == 0);
            // k is 0 for the very first row alone, where no table is open yet. Any other page
            // start first closes the running table.
            if (startsPage && k > 0) {
                pager.Print(table.end);
                pager.NewPage();
            }
            if (startsPage) {
                LayoutForm& head = table.head;
                head.Label(QStringLiteral("LabelSampling")).Caption =
                    tilt ? QStringLiteral("( ") + p.AnalyzeSampling + QStringLiteral("・") + p.GetTiltOptionText(0) +
                               QStringLiteral(" )")
                         : QStringLiteral("( ") + p.AnalyzeSampling + QStringLiteral(" )");
                head.Label(QStringLiteral("LabelReverse")).Caption = reverseHead;
                // The head form is used again for each section, so places beyond the last delay
                // are blanked: with 8 delays the second section fills two headings and clears
                // four.
                for (int i = 0; i < DelaysPerSection; ++i) {
                    const int64_t j = g + i;
                    QString text;
                    if (j < delayCount) {
                        const double delay = columns.delays[size_t(j)];
                        text = Present(delay) ? LocaleNumber::FormatGeneral(delay) : QString();
                        // Called without a test, so the caller has to supply firstHeading;
                        // ownCells below may be left empty.
                        if (i == 0)
                            text = table.firstHeading(text);
                    }
                    SetCaption(head, "LabelD", i, text);
                }
                pager.Print(head);
                // Grow follows Print, so that the head lands at the current top and the first row
                // below it.
                pager.Grow(headHeight);
            }
            LayoutForm& row = table.row;
            SetCaption(row, "LabelH", 0, p.CorrelationText());
            row.Label(QStringLiteral("LabelReverse")).Caption = p.CorrelationAnaReverseName();
            if (table.ownCells)
                table.ownCells(row, p);
            for (int i = 0; i < DelaysPerSection; ++i) {
                const int64_t j = g + i;
                QString text;
                if (j < delayCount) {
                    // A failed regression shows the dash cell, while a place without a delay stays
                    // blank, which keeps the two apart for the reader.
                    const double r = patterns[size_t(delayCount * a + j)].CorrelationValue();
                    text = Present(r) ? LocaleNumber::FormatFixed(r, 5) : FailedCell;
                }
                SetCaption(row, "LabelD", i, text);
            }
            pager.Print(row);
            pager.Grow(rowHeight);

            // Counts six cells per row even when the section has fewer delays, which is why the
            // percentage is capped. With 8 delays and 40 rows the counter ends at 480 for 320
            // patterns.
            written += DelaysPerSection;
            const int percent = int(std::min<int64_t>(written * 100 / progressTotal, 100));
            // Reports only a changed percentage, so a long table does not call the listener for
            // each row. Starting from -1 lets 0 percent through.
            if (percent != shown) {
                shown = percent;
                if (progress)
                    progress(percent);
            }
        }
    }
    // The loop closes a table when the next page starts, so the last one is closed here.
    pager.Print(table.end);
    pager.NewPage();
}

void Chapter3Short(ARWReportPager& pager, ARWReportForms& forms, const ARWScanState& state)
{
    const CDataARW& best = state.MaxCorrelationData;
    LayoutForm& f = forms.PArwReportChap3EtoW;
    // This line shows the formulas the whole scan was set to try, while caption 4 below shows the
    // one the best pattern used. After a scan of both formulas the two differ.
    SetCaption(f, "LabelScanSet", 3, FormulaSetText(state.LastScanningSetData.FormulaChoice));
    SetCaption(f, "LabelFigChap3", 2, CentredInBytes(TargetKind(best) + QStringLiteral("データ"), 27));
    SetCaption(f, "LabelMaxDat", 5, CentredInBytes(best.AnalyzeSampling, 27));
    SetCaption(f, "LabelMaxDat", 6, CentredInBytes(PeriodText(best), 24));
    SetCaption(f, "LabelMaxDat", 4, FormulaAnalysisText(best.FormulaChoice));
    SetCaption(f, "LabelMaxDat", 0, Fixed(best.CorrelationValue(), 5));
    pager.Print(f);
    // Advances by the fixed height of this block and leaves the page open, so the next block can
    // follow beneath it.
    pager.Grow(ARWReportForms::Chap3EtoWHeight + ARWReportForms::FrameAllowance);
}

void StatisticsPage(ARWReportPager& pager, ARWReportForms& forms, const CDataARW& best, const QString& xDescription)
{
    using ARWScanReport::FormatReportNumber;
    const auto n8 = [](double value) { return FormatReportNumber(value, 8); };
    LayoutForm& f = forms.PArwReportChapAppendixAve;
    const QString& t = best.AnalyzeSampling;
    SetCaption(f, "LabelScanName", 0, QStringLiteral("** ") + t + QStringLiteral(" の回帰分析（変数の平均・分散・標準偏差）**"));
    SetCaption(f, "LabelScanName", 1, QStringLiteral("** ") + t + QStringLiteral(" の回帰分析（回帰係数の決定）**"));

    struct FormulaTexts {
        const char16_t *y, *left, *right, *mean;
        int32_t x1, x2;
    };
    const FormulaTexts linear{u"   y", u"  y  =", u"", u"   y  -", 1680, 1875};
    const FormulaTexts positive{u" log(y)", u"y = exp(", u")", u"log(y)-", 1380, 2055};
    const FormulaTexts negative{u"log(-y)", u"y =-exp(", u")", u"log(-y)-", 1380, 2145};
    // Any choice but 1 takes the linear texts. For an exponential fit FinalActionSgn decides
    // between log(y) and log(-y), the latter for data on the negative side.
    const FormulaTexts& formula = best.FormulaChoice != 1 ? linear : best.FinalActionSgn == 1 ? positive : negative;
    SetCaption(f, "LabelCalcDat", 0, QString::fromUtf16(formula.y));
    SetCaption(f, "LabelFormulaName", 0, QString::fromUtf16(formula.left));
    // Empty for the linear form, which also clears the closing bracket left by an exponential
    // report.
    SetCaption(f, "LabelFormulaName", 1, QString::fromUtf16(formula.right));
    SetCaption(f, "LabelFormulaName", 2, QString::fromUtf16(formula.mean));
    // The bar over the mean is placed to suit the wording: it runs from 1680 to 1875 for y and
    // from 1380 to 2055 for log(y).
    LayoutLine& overline = f.Line(ReportLabelName("LineAverages", 0));
    overline.X1 = formula.x1;
    overline.X2 = formula.x2;

    SetCaption(f, "LabelCalcDat", 1, n8(best.AveY));
    SetCaption(f, "LabelCalcDat", 2, n8(best.vy));
    SetCaption(f, "LabelCalcDat", 3, n8(SquareRootOrMissing(best.vy)));
    SetCaption(f, "LabelCalcDat", 4, t);
    SetCaption(f, "LabelCalcDat", 5, n8(best.AveX));
    SetCaption(f, "LabelCalcDat", 6, n8(best.vx));
    SetCaption(f, "LabelCalcDat", 7, n8(SquareRootOrMissing(best.vx)));
    SetCaption(f, "LabelCalcDat", 8, xDescription);
    SetCaption(f, "LabelScanName", 2,
               QStringLiteral("試料範囲 ") + PeriodText(best) + QStringLiteral(" (試料数=") +
                   QString::number(best.numbersampling) + QStringLiteral(")"));

    const double r = best.CorrelationValue();
    SetCaption(f, "LabelCalcMatrix", 0, n8(best.vy));
    SetCaption(f, "LabelCalcMatrix", 1, n8(r));
    SetCaption(f, "LabelCalcMatrix", 2, n8(best.vxy));
    SetCaption(f, "LabelCalcMatrix", 3, n8(best.vx));
    SetCaption(f, "LabelCalcMatrix", 4, n8(best.vx));
    SetCaption(f, "LabelCalcMatrix", 5, n8(best.vxy));

    // The coefficients come from the moments themselves, not from their
    // eight-character texts, which may have lost all their digits.
    double a1 = MissingValue, a0 = MissingValue;
    // The slope is vxy / vx and the intercept AveY - AveX * a1: with vxy 6, vx 4, AveX 2 and AveY
    // 5 they are 1.5 and 2. When x hardly varies both stay missing. A missing mean of x counts as
    // 0 in the test, which then asks only for a positive variance.
    if (Present(best.vxy) && Present(best.vx) && !IsZeroVariance(best.vx, Present(best.AveX) ? best.AveX : 0.0)) {
        a1 = best.vxy / best.vx;
        if (Present(best.AveY) && Present(best.AveX))
            a0 = best.AveY - best.AveX * a1;
    }
    SetCaption(f, "LabelCalcDat", 9, n8(a1));
    SetCaption(f, "LabelCalcDat", 10, n8(r));
    SetCaption(f, "LabelCalcDat", 11, n8(r));
    SetCaption(f, "LabelCalcDat", 12, xDescription);
    SetCaption(f, "LabelCalcDat", 13, n8(a0));
    SetCaption(f, "LabelCalcDat", 17, n8(r));
    // Squaring MissingValue would overflow to infinity, so a missing r is passed on as missing.
    SetCaption(f, "LabelCalcDat", 18, n8(Present(r) ? r * r : MissingValue));
    pager.Print(f);
}

} // namespace ARWReportBlocks
