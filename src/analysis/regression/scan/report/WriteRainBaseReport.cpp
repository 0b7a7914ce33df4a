/*
 * Writes the report for a rainfall base, where the regression runs on effective rainfall with a
 * decay α, a day count n and a delay d. The flag hourly, taken from the best pattern's dateSpan,
 * steers the whole run: it selects the chapter 3 template, drops the texts on n and d, and changes
 * the table's headings and n column. Captions are filled before each print, and pages are broken
 * between the chapters from 2 to 4 and before the guide.
 */
#include "analysis/regression/scan/ARWScanReport.h"

#include "analysis/regression/scan/report/ARWReportBlocks.h"
#include "analysis/regression/scan/report/ARWReportForms.h"
#include "analysis/regression/scan/report/ARWReportPager.h"
#include "analysis/regression/scan/report/ARWReportTexts.h"
#include "common/TypeModule.h"
#include "common/Values.h"

using namespace ARWReportTexts;

namespace ARWScanReport {

namespace {

// α as the table and the statistics page write it: three decimals; n right-aligned in three.
QString AlphaCell(double alpha)
{
    return TypeModule::FormatNumberOrBlank(alpha, MissingValue, 0, 1, 3);
}

QString DaysCell(double days)
{
    return TypeModule::FormatNumberOrBlank(days, MissingValue, 0, 3, 0);
}

// A step that is not positive means α was not varied, so only the start value is shown. A scan
// from 0.5 to 0.9 by 0.1 reads "0.500 ～ 0.900  ( 0.100 刻みで計算 )".
QString AlphaRangeText(const CDataARW& best)
{
    if (best.JiAlphaStep > 0)
        return Fixed(best.JiAlphaFor, 3) + QStringLiteral(" ～ ") + Fixed(best.JiAlphaTo, 3) + QStringLiteral("  ( ") +
               Fixed(best.JiAlphaStep, 3) + QStringLiteral(" 刻みで計算 )");
    return Fixed(best.JiAlphaFor, 3);
}

void SetLabel(LayoutForm& form, const char* name, int index, const QString& text)
{
    form.Label(ReportLabelName(name, index)).Caption = text;
}

// The labels both chapter-3 templates share.
void FillChapter3(LayoutForm& f, const ARWScanState& state, bool hourly)
{
    const CDataARW& best = state.MaxCorrelationData;
    const QString k = TargetKind(best);
    SetLabel(f, "LabelChap3", 6,
             QStringLiteral("変化させて、最も高い") + k + QStringLiteral("との相関性を有するものを採用するものとします。"));
    SetLabel(f, "LabelScanSet", 0, AlphaRangeText(best));
    // This takes the scan's choice, which can be both formulas. The analysis text further down
    // takes the best pattern's own choice, which names one.
    SetLabel(f, "LabelScanSet", 3, FormulaSetText(state.LastScanningSetData.FormulaChoice));
    // The 27 counts code-page bytes. The kind 地盤傾斜計 with データ makes 16 bytes, which leaves 5.5 and
    // gives 6 leading blanks.
    SetLabel(f, "LabelFigChap3", 2, CentredInBytes(k + QStringLiteral("データ"), 27));
    SetLabel(f, "LabelMaxDat", 5, CentredInBytes(best.AnalyzeSampling, 27));
    // A period like "2024/1/5 ～ 2024/2/9" has 20 bytes and gets 2 blanks. With hours and minutes
    // on both ends the text is at least 32 bytes, over the 24, and is printed without blanks.
    SetLabel(f, "LabelMaxDat", 6, CentredInBytes(PeriodText(best, hourly), 24));
    SetLabel(f, "LabelMaxDat", 4, FormulaAnalysisText(best.FormulaChoice));
    SetLabel(f, "LabelMaxDat", 0, Fixed(best.CorrelationValue(), 5));
    SetLabel(f, "LabelMaxDat", 1, Fixed(best.JiAlpha, 3));
}

} // namespace

void WriteRainBaseReport(const ARWScanState& state, PrintDocument& vs, int16_t& scleft, int16_t& sctop,
                         const Progress& progress)
{
    const CDataARW& best = state.MaxCorrelationData;
    ARWReportForms forms;
    ARWReportPager pager(vs, scleft, sctop);
    const QString k = TargetKind(best);
    const bool hourly = best.dateSpan != 0;

    ARWReportBlocks::Chapter1(pager, forms, k + QStringLiteral("と降雨量の回帰分析は"));

    LayoutForm& chap2 = forms.PArwReportChap2RtoW;
    ARWReportBlocks::Chapter2Lines(chap2, best, QStringLiteral("降雨量"));
    SetLabel(chap2, "LabelChap2", 2,
             QStringLiteral("観測期間に対応する") + (hourly ? QStringLiteral("時間") : QStringLiteral("日")) +
                 QStringLiteral("降雨量を換算して得られた実効雨量を使用します。"));
    // In hourly mode the label is emptied, because α is then the only parameter of the rainfall
    // that the text speaks of.
    SetLabel(chap2, "LabelChap2", 25, hourly ? QString() : QStringLiteral("逓減係数 α、累積日数 n、"));
    SetLabel(chap2, "LabelChap2", 23,
             hourly ? QStringLiteral("逓減係数 α の範囲および回帰") : QStringLiteral("遅延日数 d の範囲および回帰"));
    pager.Print(chap2);
    pager.NewPage();

    if (hourly) {
        LayoutForm& chap3 = forms.PArwReportChap3RtoWhour;
        FillChapter3(chap3, state, true);
        pager.Print(chap3);
    } else {
        LayoutForm& chap3 = forms.PArwReportChap3RtoW;
        FillChapter3(chap3, state, false);
        // These labels are filled only for the daily template: the delay sentence, the ranges of n
        // and d, and the best n and d. FillChapter3 keeps to what both templates share, so a new
        // label belongs there only if both have it.
        SetLabel(chap3, "LabelChap3", 7,
                 QStringLiteral("また、降雨の") + k + QStringLiteral("への反応の遅れを考慮するため、遅延日数を与えるという"));
        chap3.Label(QStringLiteral("LabelChap3Jikko")).Enabled = best.JiPracticalFormulaType == 1;
        SetLabel(chap3, "LabelScanSet", 1, DaysRangeText(best.JiDaysFor, best.JiDaysTo, best.JiDaysStep));
        SetLabel(chap3, "LabelScanSet", 2, DaysRangeText(best.JiDelayFor, best.JiDelayTo, best.JiDelayStep));
        SetLabel(chap3, "LabelMaxDat", 2, Fixed(best.JiDays, 0) + QStringLiteral("日"));
        SetLabel(chap3, "LabelMaxDat", 3, Fixed(best.JiDelayDays, 0) + QStringLiteral("日"));
        pager.Print(chap3);
    }
    // Both branches end in a new page, so chapter 4 starts at the page top whatever the height of
    // the chapter 3 template, and no Grow is needed.
    pager.NewPage();

    ARWReportBlocks::Chapter4(pager, forms, best, QStringLiteral("降雨量データ ") + best.AnalyzeSetting);
    pager.NewPage();

    const bool reverse = IsReverseTarget(best);
    // The daily sentence is too long for one label and goes on in guide[1]; the hourly one is
    // finished within guide[0].
    const QString s = (hourly ? QStringLiteral("左から回帰式、逓減係数α、") : QStringLiteral("左から回帰式、逓減係数α、累積日数 n、")) +
                      (reverse ? QStringLiteral("サンプリング設定（逆変動）") : QStringLiteral("サンプリング設定（負値）"));
    const QString exclude = QStringLiteral("除外 … サンプリング対象から外しています。");
    const QString adopt = QStringLiteral("採用 … そのままの値でサンプリングしています。");
    // The order is that of the guide's lines. The introduction for reverse variation takes two
    // lines (3 and 4) and the one for negative values just one, so the lines for 除外, 変換 and 採用
    // stand at 6, 7, 8 in the first case and at 5, 6, 7 in the second. The slots left over are set
    // to empty.
    std::array<QString, 9> guide{
        hourly ? s + QStringLiteral("別の相関係数を示します。") : s,
        hourly ? QString() : QStringLiteral("、遅延日数 d日別の相関係数を示します。"),
        reverse ? QStringLiteral("（逆変動について）") : QStringLiteral("（負値について）"),
        reverse ? QStringLiteral("地盤変動量がサンプリング期間全体の変動方向に対して、逆方向を示した")
                : k + QStringLiteral("データが負値をとった場合のサンプリング処理方法を示しています。"),
        reverse ? QStringLiteral("場合のサンプリング処理方法を示しています。") : QString(),
        reverse ? QString() : exclude,
        reverse ? exclude : QStringLiteral("変換 … 負値を正値に変換してサンプリングしています。"),
        reverse ? QStringLiteral("変換 … 符号を逆にしてサンプリングしています。") : adopt,
        reverse ? adopt : QString()};
    ARWReportBlocks::Guide(pager, forms, guide);

    // The row filler gets each row's own pattern p, not the best one, and writes α and n into
    // LabelH 1 and 2, which only the rain table has. In hourly mode n is shown as "-" and the
    // delay heading becomes a plain R. Both functions capture hourly by value.
    ARWReportBlocks::CoefficientTablePages(
        pager, state,
        {forms.PArwReportChapAppendixHead, forms.PArwReportChapAppendixData, forms.PArwReportChapAppendixEnd,
         best.JiDelayFor, best.JiDelayTo, best.JiDelayStep,
         [hourly](const QString& delay) { return hourly ? QStringLiteral("R") : QStringLiteral("d=") + delay; },
         [hourly](LayoutForm& row, const CDataARW& p) {
             SetLabel(row, "LabelH", 1, AlphaCell(p.JiAlpha));
             SetLabel(row, "LabelH", 2, hourly ? QStringLiteral("-") : DaysCell(p.JiDays));
         }},
        progress);

    ARWReportBlocks::StatisticsPage(pager, forms, best,
                                    QStringLiteral("実効雨量 (α=") + AlphaCell(best.JiAlpha) + QStringLiteral(", n=") +
                                        Fixed(best.JiDays, 0) + QStringLiteral(")"));
}

} // namespace ARWScanReport
