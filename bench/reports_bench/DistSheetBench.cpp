// The pipe strain gauge's printed reports at their largest: the one-direction
// calculation sheet of 200 and 1,000 pages (one survey of 50 rows a page, 40
// on the first) and the depth-wise fluctuation list of 100 and 500 dates of 60
// rows, each built through the print engine and written as PDF. Beside each
// the bare builder of the print benchmark (a head band a page, one layout
// form a row) with the same rows, pages and PDF write. Counters: "x_baseline"
// time over the bare builder's (best of alternating rounds), "us_per_page",
// "bytes_per_page" of the page document and "x_doc_bytes" over the bare
// builder's, "pages".
#include "instruments/pipestrain/DistModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "print/PrintModule.h"
#include "reports/pipestrain/DistCalcSheet.h"
#include "reports/pipestrain/DistFluctuationList.h"
#include "reports/pipestrain/DistReports.h"
#include "reports/pipestrain/DistRptModule.h"
#include "reports_bench/BareSheetBuilder.h"
#include "support/AlternatingRounds.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

void MakeGauge(int surveys, int rows, int firstRows)
{
    DistModule::DistGauges.clear();
    const size_t index = size_t(DistModule::NewDistGauge(QStringLiteral("P-1")));
    DistGaugeRecord& g = DistModule::DistGauges[index];
    g.Loaded = true;
    g.GaugeLayout = 0;
    g.Surveys.resize(size_t(surveys));
    for (int s = 0; s < surveys; ++s) {
        DistSurvey& survey = g.Surveys[size_t(s)];
        survey.SurveyDate = 40000 + s;
        const int n = s == 0 ? firstRows : rows;
        DistModule::SizeSurveyRows(survey, n, false);
        for (int r = 0; r < n; ++r) {
            survey.Depth[size_t(r)] = 0.5 * (r + 1);
            survey.XN[size_t(r)] = 1000 + s + r;
            survey.XR[size_t(r)] = 1000;
        }
    }
    g.SurveyCount = surveys;
    PrintModule::PrintItemName = QStringLiteral("P-1");
    PrintModule::SheetPrintHeader.StartIndex = 0;
    PrintModule::SheetPrintHeader.EndIndex = surveys - 1;
    PrintModule::SheetPrintHeader.KeikiName = QStringLiteral("P-1");
}

void Prepare(int surveys)
{
    DistRptModule::PrepareCalcSheet(0);
    DistRptModule::SetBaseDateIndex(0);
    for (int i = 0; i < surveys; ++i)
        DistRptModule::SetDatePrintFlag(true, i);
}

struct Shape {
    QString title;
    int surveys, rows, firstRows;
    BareSheetBuilder::Shape bare;
};

void Run(benchmark::State& state, const Shape& c)
{
    DistReports::RegisterPageBuilders();
    MakeGauge(c.surveys, c.rows, c.firstRows);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    size_t subjectBytes = 0, baselineBytes = 0;
    int pages = 0;
    const auto subject = [&] {
        Prepare(c.surveys);
        return SecondsOf([&] {
            PrintDocument doc;
            PrintModule::PrintSheetByTitle(doc, c.title, QStringLiteral("P-1"), nullptr);
            subjectBytes = doc.MemoryBytes();
            pages = doc.PageCount();
            PrintDocumentOutput::WritePdf(doc, pdf);
        });
    };
    const auto baseline = [&] {
        return SecondsOf([&] {
            PrintDocument doc;
            doc.StartDoc();
            BareSheetBuilder::Build(doc, 850, 420, c.bare);
            doc.EndDoc();
            baselineBytes = doc.MemoryBytes();
            PrintDocumentOutput::WritePdf(doc, pdf);
        });
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(subject());
    const BestTimes best = BestOfAlternatingRounds(2, subject, baseline);
    state.counters["pages"] = pages;
    state.counters["x_baseline"] = best.Ratio();
    state.counters["us_per_page"] = best.subject * 1E6 / std::max(pages, 1);
    state.counters["bytes_per_page"] = double(subjectBytes) / std::max(pages, 1);
    state.counters["x_doc_bytes"] = baselineBytes ? double(subjectBytes) / double(baselineBytes) : 0;
    DistModule::DistGauges.clear();
}

void BM_DistSheetPdf(benchmark::State& state)
{
    const int pages = int(state.range(0));
    Run(state, {DistRptModule::OneDirectionSheetTitle, pages, 50, 40,
                {QStringLiteral("パイプ式歪計計算書"), 40 + (pages - 1) * 50, 40, 50, 7}});
}
BENCHMARK(BM_DistSheetPdf)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DistFluctuationListPdf(benchmark::State& state)
{
    // Groups of six dates, two pages each (46 + 14 rows, then 53 + 7).
    const int dates = int(state.range(0));
    const int groups = (dates + 5) / 6;
    Run(state, {DistRptModule::FluctuationListTitle, dates, 60, 60,
                {QStringLiteral("深度別変動量一覧表"), groups * 2 * 53, 53, 53, 7}});
}
BENCHMARK(BM_DistFluctuationListPdf)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
