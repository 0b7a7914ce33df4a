/*
 * Writes the report for a borehole water level base from the best pattern of the scan. A daily
 * regression varies the delay d and gets its own chapter 3 with the range and the best delay; an
 * hourly one has no delay to describe and uses the short chapter 3 of the other bases. The same
 * flag words the notes, the guide and the table headings. Each template is filled first and then
 * printed at the pager's running top.
 */
#include "analysis/regression/scan/ARWScanReport.h"

#include "analysis/regression/scan/report/ARWReportBlocks.h"
#include "analysis/regression/scan/report/ARWReportForms.h"
#include "analysis/regression/scan/report/ARWReportPager.h"
#include "analysis/regression/scan/report/ARWReportTexts.h"

using namespace ARWReportTexts;

namespace ARWScanReport {

void WriteWaterBaseReport(const ARWScanState& state, PrintDocument& vs, int16_t& scleft, int16_t& sctop,
                          const Progress& progress)
{
    const CDataARW& best = state.MaxCorrelationData;
    ARWReportForms forms;
    ARWReportPager pager(vs, scleft, sctop);
    const QString k = TargetKind(best);
    const QString w = SamplingWord(best);
    const bool hourly = best.dateSpan != 0;

    ARWReportBlocks::Chapter1(pager, forms, k + QStringLiteral("と孔内水位の回帰分析は"));

    LayoutForm& chap2 = forms.PArwReportChap2WtoT;
    ARWReportBlocks::Chapter2Lines(chap2, best, QStringLiteral("孔内水位"));
    // One sentence broken by hand over four labels. The hourly wording needs three lines, so the
    // fourth is emptied.
    const QString note[4] = {hourly ? QStringLiteral("回帰式の設定の組み合わせ") : QStringLiteral("遅延日数 d の範囲および回帰"),
                             hourly ? QStringLiteral("のなかで最大の相関係数を") : QStringLiteral("式の設定をして、その組み合"),
                             hourly ? QStringLiteral("与えるものを選択する。") : QStringLiteral("わせのなかで最大の相関係数"),
                             hourly ? QString() : QStringLiteral("を与えるものを選択する。")};
    // Label numbers in the order the lines are read, which is not numeric: note[0] goes to 23 and
    // note[1] to 22. Sorting them would scramble the sentence.
    const int noteLabels[4] = {23, 22, 24, 27};
    for (int i = 0; i < 4; ++i)
        chap2.Label(ReportLabelName("LabelChap2", noteLabels[i])).Caption = note[i];
    pager.Print(chap2);
    pager.NewPage();

    if (hourly) {
        ARWReportBlocks::Chapter3Short(pager, forms, state);
    } else {
        LayoutForm& chap3 = forms.PArwReportChap3WtoT;
        // Writes into the form that chap3 refers to, so all calls must come before the print. The
        // period is given without a time, as this branch runs for daily regressions only.
        const auto set = [&](const char* name, int i, const QString& text) {
            chap3.Label(ReportLabelName(name, i)).Caption = text;
        };
        set("LabelScanSet", 2, DaysRangeText(best.DelayWaterFor, best.DelayWaterTo, best.DelayWaterStep));
        set("LabelScanSet", 3, FormulaSetText(state.LastScanningSetData.FormulaChoice));
        set("LabelFigChap3", 2, CentredInBytes(k + QStringLiteral("データ"), 27));
        set("LabelMaxDat", 5, CentredInBytes(best.AnalyzeSampling, 27));
        set("LabelMaxDat", 6, CentredInBytes(PeriodText(best), 24));
        set("LabelMaxDat", 4, FormulaAnalysisText(best.FormulaChoice));
        set("LabelMaxDat", 0, Fixed(best.CorrelationValue(), 5));
        set("LabelMaxDat", 3, Fixed(best.WaterDelayDays, 0) + QStringLiteral("日"));
        pager.Print(chap3);
        // Moves the running top past the template just printed, so that what follows starts below
        // it. This is needed because no new page is begun here before chapter 4.
        pager.Grow(ARWReportForms::Chap3WtoTHeight + ARWReportForms::FrameAllowance);
    }
    ARWReportBlocks::Chapter4(pager, forms, best, QStringLiteral("孔内水位データ ") + best.AnalyzeSetting);
    pager.NewPage();

    // The opening bracket is left open on purpose: both endings below begin with the closing one.
    // The daily ending also runs on into the second text.
    const QString lead = QStringLiteral("左から回帰式、サンプリング設定（") + w;
    ARWReportBlocks::Guide(pager, forms,
                           ARWReportBlocks::DelayGuideLabels(
                               best, hourly ? lead + QStringLiteral("）別の相関係数を示します。")
                                            : lead + QStringLiteral("）、遅延日数 d日別の相関係数を"),
                               hourly ? QString() : QStringLiteral("示します。")));

    // Daily columns are headed by their delay, so a delay text of 3 gives "d=3". The empty last
    // member leaves the rows without extra cells, as the delay table has no α or n.
    ARWReportBlocks::CoefficientTablePages(
        pager, state,
        {forms.PArwReportChapAppendixHead2, forms.PArwReportChapAppendixData2, forms.PArwReportChapAppendixEnd2,
         best.DelayWaterFor, best.DelayWaterTo, best.DelayWaterStep,
         [hourly](const QString& delay) { return hourly ? QStringLiteral("R") : QStringLiteral("d=") + delay; },
         {}},
        progress);

    ARWReportBlocks::StatisticsPage(pager, forms, best, QStringLiteral("地下水位 ") + best.AnalyzeSetting);
}

} // namespace ARWScanReport
