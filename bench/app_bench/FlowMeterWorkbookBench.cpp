// The flow meter data list as a FlowMeter001 workbook through the program's
// QvExcel7 writer: 100 and 1,000 pages (40 readings on the first page, 50 on
// the others), timed in alternating rounds, the smaller one the baseline.
// Counters as the other workbook benchmarks: "x_per_page", "us_per_page",
// "heap_peak_per_page" with "x_heap_per_page", and "file_bytes_per_page".
#include "app_bench/WorkbookBenchRun.h"
#include "support/FlowMeterListReadings.h"

namespace {

BookRun WriteFlowMeterBook(int pages, const QString& path)
{
    FlowMeterListReadings::MakeTicked(FlowMeterListReadings::ReadingsOf(pages));
    return RunBook(path, pages, [] { FlowMeterPrtModule::BuildDataListExcel(nullptr); });
}

void BM_FlowMeterWorkbookPages(benchmark::State& state)
{
    CompareBooks(state, 1000, 100, WriteFlowMeterBook);
    FlowMeterModule::ClearFlowMeterTable();
}
BENCHMARK(BM_FlowMeterWorkbookPages)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
