/*
 * Writes the report for bases other than rain and water level, filling templates from the best
 * pattern of the scan and printing them in reading order. Captions have to be set before the
 * template goes to the pager. The shared blocks do most of the work; this writer supplies the
 * base's name and the table's delay range.
 */
#include "analysis/regression/scan/ARWScanReport.h"

#include "analysis/regression/scan/report/ARWReportBlocks.h"
#include "analysis/regression/scan/report/ARWReportForms.h"
#include "analysis/regression/scan/report/ARWReportPager.h"
#include "analysis/regression/scan/report/ARWReportTexts.h"

using namespace ARWReportTexts;

namespace ARWScanReport {

// For these bases the scan evaluates one delay and the regression's daily or
// hourly mode changes nothing: the report names the base by its kind text.
void WriteOtherBaseReport(const ARWScanState& state, PrintDocument& vs, int16_t& scleft, int16_t& sctop,
                          const Progress& progress)
{
    const CDataARW& best = state.MaxCorrelationData;
    ARWReportForms forms;
    // The pager takes both positions by value, so the caller's scleft and sctop do not follow the
    // running top.
    ARWReportPager pager(vs, scleft, sctop);
    const QString k = TargetKind(best);
    const QString b = BaseKind(best);

    ARWReportBlocks::Chapter1(pager, forms, k + QStringLiteral("と") + b + QStringLiteral("の回帰分析は"));

    LayoutForm& chap2 = forms.PArwReportChap2EtoW;
    ARWReportBlocks::Chapter2Lines(chap2, best, b);
    // Set after Chapter2Lines, so this caption is the one that gets printed.
    chap2.Label(ReportLabelName("LabelChap2", 2)).Caption =
        QStringLiteral("観測期間に対応する") + b + QStringLiteral("を使用します。");
    pager.Print(chap2);
    pager.NewPage();

    ARWReportBlocks::Chapter3Short(pager, forms, state);
    ARWReportBlocks::Chapter4(pager, forms, best, b + QStringLiteral("データ ") + best.AnalyzeSetting);
    pager.NewPage();

    ARWReportBlocks::Guide(pager, forms,
                           ARWReportBlocks::DelayGuideLabels(best,
                                                             QStringLiteral("左から回帰式、サンプリング設定（") +
                                                                 SamplingWord(best) + QStringLiteral("）を示します。"),
                                                             QString()));

    // The heading function ignores the delay it is given and returns the same R each time, as
    // there is no range of delays to tell apart. The last member stays empty because rows of the
    // delay table have a single LabelH field and need no extra filling.
    ARWReportBlocks::CoefficientTablePages(
        pager, state,
        {forms.PArwReportChapAppendixHead2, forms.PArwReportChapAppendixData2, forms.PArwReportChapAppendixEnd2,
         best.DelayWaterFor, best.DelayWaterTo, best.DelayWaterStep, [](const QString&) { return QStringLiteral(" R"); },
         {}},
        progress);

    ARWReportBlocks::StatisticsPage(pager, forms, best, b + QStringLiteral(" ") + best.AnalyzeSetting);
}

} // namespace ARWScanReport
