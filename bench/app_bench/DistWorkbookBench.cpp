// The pipe strain calculation sheet as a Dst001 workbook through the
// program's QvExcel7 writer: 200 and 1,000 pages (one survey of 50 rows a
// page, 40 on the first), timed in alternating rounds, the smaller one the
// baseline. Counters: "x_per_page" the time of a page of the large book over
// a page of the small one (1 when a page costs the same however long the
// book), "us_per_page", "heap_peak_per_page" the most heap in use during the
// run above what was in use before it, per page, with its own ratio
// "x_heap_per_page", and "file_bytes_per_page".
#include "app_bench/WorkbookBenchRun.h"
#include "instruments/pipestrain/DistModule.h"
#include "print/PrintModule.h"
#include "reports/pipestrain/DistCalcSheet.h"
#include "reports/pipestrain/DistRptModule.h"

namespace {

BookRun WriteDistBook(int pages, const QString& path)
{
    DistModule::DistGauges.clear();
    const size_t index = size_t(DistModule::NewDistGauge(QStringLiteral("P-1")));
    DistGaugeRecord& g = DistModule::DistGauges[index];
    g.Loaded = true;
    g.GaugeLayout = 0;
    g.Surveys.resize(size_t(pages));
    for (int s = 0; s < pages; ++s) {
        DistSurvey& survey = g.Surveys[size_t(s)];
        survey.SurveyDate = 40000 + s;
        const int n = s == 0 ? 40 : 50;
        DistModule::SizeSurveyRows(survey, n, false);
        for (int r = 0; r < n; ++r) {
            survey.Depth[size_t(r)] = 0.5 * (r + 1);
            survey.XN[size_t(r)] = 1000 + s + r;
            survey.XR[size_t(r)] = 1000;
        }
    }
    g.SurveyCount = pages;
    PrintModule::PrintItemName = QStringLiteral("P-1");
    PrintModule::SheetPrintHeader.StartIndex = 0;
    PrintModule::SheetPrintHeader.EndIndex = pages - 1;
    DistRptModule::PrepareCalcSheet(0);
    DistRptModule::SetBaseDateIndex(0);
    for (int i = 0; i < pages; ++i)
        DistRptModule::SetDatePrintFlag(true, i);
    return RunBook(path, pages, [] { DistRptModule::BuildCalcSheetExcel(0, nullptr); });
}

void BM_DistWorkbookPages(benchmark::State& state)
{
    CompareBooks(state, 1000, 200, WriteDistBook);
}
BENCHMARK(BM_DistWorkbookPages)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
