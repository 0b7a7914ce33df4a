// The inclinometer calculation sheet as an Icl001 workbook through the
// program's QvExcel7 writer: about 200 and 1,000 pages (one survey of 30 rows
// a page), timed in alternating rounds, the smaller one the baseline.
// Counters: "x_per_page" the time of a page of the large book over a page of
// the small one (1 when a page costs the same however long the book),
// "us_per_page", "heap_peak_per_page" the most heap in use during the run
// above what was in use before it, per page, with its own ratio
// "x_heap_per_page", and "file_bytes_per_page".
#include "app/startup/TsWorkbookWriter.h"
#include "common/ResourceFolder.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "print/PrintModule.h"
#include "reports/inclinometer/InclinoRptModule.h"
#include "support/AlternatingRounds.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>

namespace {

size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The program's writer, with the heap in use sampled at every page and at the end.
class HeapSamplingWriter final : public TsXlsWriter {
public:
    explicit HeapSamplingWriter(std::unique_ptr<TsXlsWriter> inner, size_t& peak) : inner_(std::move(inner)), peak_(peak) {}
    QString CreateExcelApplication() override { return Sampled(inner_->CreateExcelApplication()); }
    QString AddXlsFile(const QString& path) override { return inner_->AddXlsFile(path); }
    QString AddTemplateSheet(int workbook, const QString& name) override { return inner_->AddTemplateSheet(workbook, name); }
    QString AddClone(int index) override { return inner_->AddClone(index); }
    int SheetCount() const override { return inner_->SheetCount(); }
    QString SetCellText(int sheet, const QString& key, const QString& text) override
    {
        return inner_->SetCellText(sheet, key, text);
    }
    QString AppendCellText(int sheet, const QString& key, const QString& text) override
    {
        return inner_->AppendCellText(sheet, key, text);
    }
    QString SetCellColumn(int sheet, const QString& key, const QStringList& values) override
    {
        return inner_->SetCellColumn(sheet, key, values);
    }
    QString Flash(int sheet) override { return Sampled(inner_->Flash(sheet)); }
    QString CleanUp() override { return Sampled(inner_->CleanUp()); }
    QString Show(QWidget* owner, const QString& name) override { return Sampled(inner_->Show(owner, name)); }
    void Quit() override { inner_->Quit(); }

private:
    QString Sampled(QString result)
    {
        peak_ = std::max(peak_, HeapInUse());
        return result;
    }
    std::unique_ptr<TsXlsWriter> inner_;
    size_t& peak_;
};

struct BookRun {
    double seconds = 0;
    int pages = 0;
    double heapPerPage = 0;
    double filePerPage = 0;
};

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
    QFile::remove(path);
    const size_t before = HeapInUse();
    size_t peak = before;
    TsXlsWriter::Create = [&] {
        return std::make_unique<HeapSamplingWriter>(TsWorkbookWriter::CreateSavingTo(path), peak);
    };
    BookRun run;
    run.seconds = SecondsOf([] { InclinoRptModule::BuildCalcSheetExcel(nullptr); });
    TsXlsWriter::Create = {};
    // The first survey takes two pages (21 rows on page 1), every other one.
    run.pages = surveys + 1;
    run.heapPerPage = double(peak - before) / run.pages;
    run.filePerPage = double(QFileInfo(path).size()) / run.pages;
    return run;
}

void BM_InclinoWorkbookPages(benchmark::State& state)
{
    ResourceFolder::SetPath(QStringLiteral(TERVIX_RESOURCE_DIR));
    QTemporaryDir temp;
    const QString smallPath = temp.filePath(QStringLiteral("small.xlsx"));
    const QString largePath = temp.filePath(QStringLiteral("large.xlsx"));
    BookRun small, large;
    for (auto _ : state) {
        const BestTimes best = BestOfAlternatingRounds(
            2, [&] { return (large = WriteBook(999, largePath)).seconds; },
            [&] { return (small = WriteBook(199, smallPath)).seconds; });
        state.counters["x_per_page"] = (best.subject / large.pages) / (best.baseline / small.pages);
        state.counters["us_per_page"] = best.subject * 1E6 / large.pages;
        state.counters["small_us_per_page"] = best.baseline * 1E6 / small.pages;
    }
    state.counters["pages"] = large.pages;
    state.counters["heap_peak_per_page"] = large.heapPerPage;
    state.counters["x_heap_per_page"] = large.heapPerPage / std::max(small.heapPerPage, 1.0);
    state.counters["file_bytes_per_page"] = large.filePerPage;
    ResourceFolder::SetPath({});
}
BENCHMARK(BM_InclinoWorkbookPages)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
