// The inclinometer calculation sheet as an Icl001 workbook through the
// program's QvExcel7 writer: about 200 and 1,000 pages (one survey of 30 rows
// a page), timed in alternating rounds, the smaller one the baseline.
// Counters: "x_per_page" the time of a page of the large book over a page of
// the small one (1 when a page costs the same however long the book),
// "us_per_page", "heap_peak_per_page" the most heap in use during the run
// above what was in use before it, per page, with its own ratio
// "x_heap_per_page", and "file_bytes_per_page".
#include "app/startup/TsWorkbookWriter.h"
#include "app_bench/WorkbookBenchRun.h"
#include "common/ResourceFolder.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "print/PrintModule.h"
#include "reports/inclinometer/InclinoRptModule.h"
#include "support/AlternatingRounds.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

BookRun WriteBook(int surveys, const QString& path)
{
    InclinoModule::InclinoRecords.clear();
    const size_t gauge = size_t(InclinoModule::NewInclinoGauge(QStringLiteral("B-1")));
    InclinoGaugeRecord& g = InclinoModule::InclinoRecords[gauge];
    g.Loaded = true;
    g.Surveys.resize(size_t(surveys));
    for (int s = 0; s < surveys; ++s) {
        InclinoSurvey& survey = g.Surveys[size_t(s)];
        survey.SurveyDate = 40000 + s;
        InclinoModule::ResizeSurveyRows(survey, 30);
        for (int r = 0; r < 30; ++r) {
            survey.Depth[size_t(r)] = 0.5 * (r + 1);
            survey.X0[size_t(r)] = 100 + 0.01 * s + 0.001 * r;
            survey.X180[size_t(r)] = 100 - 0.01 * s;
            survey.Y0[size_t(r)] = 50 + 0.02 * s;
            survey.Y180[size_t(r)] = 50;
        }
    }
    g.SurveyCount = surveys;
    PrintModule::PrintItemName = QStringLiteral("B-1");
    PrintModule::SheetPrintHeader.StartIndex = 0;
    PrintModule::SheetPrintHeader.EndIndex = surveys - 1;
    InclinoRptModule::PrepareCalcSheet(0);
    InclinoRptModule::SetBaseSurvey(0);
    for (int i = 0; i < surveys; ++i)
        InclinoRptModule::SetPrintFlag(-1, i);
    // The first survey takes two pages (21 rows on page 1), every other one.
    return RunBook(path, surveys + 1, [] { InclinoRptModule::BuildCalcSheetExcel(nullptr); });
}

void BM_InclinoWorkbookPages(benchmark::State& state)
{
    CompareBooks(state, 999, 199, WriteBook);
}
BENCHMARK(BM_InclinoWorkbookPages)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
