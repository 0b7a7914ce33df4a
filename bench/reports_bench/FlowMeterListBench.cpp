// The flow meter data list through its module and the print engine, then
// written as PDF: 100 and 1,000 pages of hourly readings (40 rows on the first
// page, 50 on the others), timed in alternating rounds, the smaller list the
// baseline. Counters: "x_per_page" the time of a page of the long list over a
// page of the short one (1 when a page costs the same however long the list),
// "us_per_page", "bytes_per_page" of the page document with its own ratio
// "x_bytes_per_page", and "pdf_bytes_per_page".
#include "files/GenbaRecord.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "support/AlternatingRounds.h"
#include "support/FlowMeterListReadings.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

struct ListRun {
    double seconds = 0;
    int pages = 0;
    size_t docBytes = 0;
    qint64 pdfBytes = 0;
};

ListRun RunList(int pages, const QString& pdf)
{
    FlowMeterListReadings::MakeTicked(FlowMeterListReadings::ReadingsOf(pages));
    ListRun run;
    run.seconds = SecondsOf([&] {
        PrintDocument doc;
        PrintModule::PrintSheetByTitle(doc, QStringLiteral("流量計データ一覧表"), QStringLiteral("F-1"), nullptr);
        run.docBytes = doc.MemoryBytes();
        run.pages = doc.PageCount();
        PrintDocumentOutput::WritePdf(doc, pdf);
    });
    run.pdfBytes = QFileInfo(pdf).size();
    return run;
}

void BM_FlowMeterListPdfPages(benchmark::State& state)
{
    OpenGenba = GenbaRecord{};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    ListRun small, large;
    for (auto _ : state) {
        const BestTimes best = BestOfAlternatingRounds(
            2, [&] { return (large = RunList(1000, pdf)).seconds; }, [&] { return (small = RunList(100, pdf)).seconds; });
        state.counters["x_per_page"] = (best.subject / large.pages) / (best.baseline / small.pages);
        state.counters["us_per_page"] = best.subject * 1E6 / large.pages;
        state.counters["small_us_per_page"] = best.baseline * 1E6 / small.pages;
    }
    const double bytes = double(large.docBytes) / large.pages;
    state.counters["pages"] = large.pages;
    state.counters["bytes_per_page"] = bytes;
    state.counters["x_bytes_per_page"] = bytes / (double(small.docBytes) / small.pages);
    state.counters["pdf_bytes_per_page"] = double(large.pdfBytes) / large.pages;
    FlowMeterModule::ClearFlowMeterTable();
}
BENCHMARK(BM_FlowMeterListPdfPages)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
