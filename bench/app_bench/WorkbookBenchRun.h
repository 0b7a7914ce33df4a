/*
 * Measures time, heap growth and file size per page for workbooks written through
 * TsXlsWriter::Create. RunBook installs a factory there that wraps the saving writer in a
 * HeapSamplingWriter, times the build and then clears the factory. CompareBooks drives this
 * through the caller's `write` for two sizes and turns the resulting BookRun values into benchmark
 * counters. The peak lives in RunBook's stack frame and the writer refers to it, so no writer may
 * be used after RunBook returns.
 */
#pragma once

// The program's QvExcel7 writer with the heap in use sampled at every page and
// at the end, and the run the workbook benchmarks share: a small and a large
// book of the same pages, timed in alternating rounds.

#include "app/startup/TsWorkbookWriter.h"
#include "common/ResourceFolder.h"
#include "reports/timeseries/TsXlsWriter.h"
#include "support/AlternatingRounds.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <memory>

namespace {

// Blocks that malloc takes straight from mmap are missing from uordblks, so hblkhd is added;
// without it large buffers would not show. The figure covers the whole process, not one writer.
size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Passes each call on to the inner writer. The cell setters are not sampled, so memory they take
// shows at the next sampled call, if it is still held then.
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
    QString SetCellColorColumn(int sheet, const QString& key, const QStringList& values,
                               const std::vector<int32_t>& colors) override
    {
        return inner_->SetCellColorColumn(sheet, key, values, colors);
    }
    QString SetCellLiteral(int sheet, const QString& key, const QString& text) override
    {
        return inner_->SetCellLiteral(sheet, key, text);
    }
    QString SetCellLiteralColumn(int sheet, const QString& key, const QStringList& values) override
    {
        return inner_->SetCellLiteralColumn(sheet, key, values);
    }
    QString SetCellLiteralColorColumn(int sheet, const QString& key, const QStringList& values,
                                      const std::vector<int32_t>& colors) override
    {
        return inner_->SetCellLiteralColorColumn(sheet, key, values, colors);
    }
    QString Flash(int sheet) override { return Sampled(inner_->Flash(sheet)); }
    QString CleanUp() override { return Sampled(inner_->CleanUp()); }
    QString Show(QWidget* owner, const QString& name) override { return Sampled(inner_->Show(owner, name)); }
    void Quit() override { inner_->Quit(); }
    QString SetCellColumnStep(int sheet, const QString& key, const QStringList& values, int rowStep) override
    {
        return inner_->SetCellColumnStep(sheet, key, values, rowStep);
    }
    QString GetTemplateSheet(int workbook, const QString& name) override { return inner_->GetTemplateSheet(workbook, name); }
    QString Flash2(int sheet, const QString& name) override { return Sampled(inner_->Flash2(sheet, name)); }
    QString Flash3(int sheet, const QString& name, const QString& header) override
    {
        return Sampled(inner_->Flash3(sheet, name, header));
    }

private:
    // The inner call is the argument, so it has finished before the heap is read. Memory it took
    // and gave back inside the call is not seen.
    QString Sampled(QString result)
    {
        peak_ = std::max(peak_, HeapInUse());
        return result;
    }
    std::unique_ptr<TsXlsWriter> inner_;
    // A reference, because the code being timed owns the writer and may destroy it before RunBook
    // reads the peak.
    size_t& peak_;
};

struct BookRun {
    double seconds = 0;
    int pages = 0;
    double heapPerPage = 0;
    double filePerPage = 0;
};

// Times `build` writing `pages` pages to `path` through the sampling writer.
template <class Build>
BookRun RunBook(const QString& path, int pages, Build build)
{
    // Rounds reuse the same path; with the old file gone, the size read below can only come from
    // this build.
    QFile::remove(path);
    const size_t before = HeapInUse();
    // Starting at `before` keeps the unsigned `peak - before` from wrapping when the heap never
    // rises above its start.
    size_t peak = before;
    TsXlsWriter::Create = [&] {
        return std::make_unique<HeapSamplingWriter>(TsWorkbookWriter::CreateSavingTo(path), peak);
    };
    BookRun run;
    run.seconds = SecondsOf(build);
    // The factory captured `path` and `peak` by reference, so it must be gone before this call
    // returns.
    TsXlsWriter::Create = {};
    run.pages = pages;
    // `pages` must not be 0. A rise of 12,000,000 bytes over 300 pages gives 40,000 per page.
    run.heapPerPage = double(peak - before) / run.pages;
    // QFileInfo gives size 0 for a file that does not exist, so a book that was not saved shows as
    // 0 bytes per page.
    run.filePerPage = double(QFileInfo(path).size()) / run.pages;
    return run;
}

// `write(size, path)` makes a book of about `size` pages; the small one is the baseline.
template <class Write>
void CompareBooks(benchmark::State& state, int largeSize, int smallSize, Write write)
{
    ResourceFolder::SetPath(QStringLiteral(TERVIX_RESOURCE_DIR));
    QTemporaryDir temp;
    const QString smallPath = temp.filePath(QStringLiteral("small.xlsx"));
    const QString largePath = temp.filePath(QStringLiteral("large.xlsx"));
    BookRun small, large;
    for (auto _ : state) {
        // Each lambda stores the whole BookRun and hands on only its seconds: `best` holds the
        // times, while `large` and `small` keep the page counts and sizes of their latest write.
        const BestTimes best = BestOfAlternatingRounds(
            2, [&] { return (large = write(largeSize, largePath)).seconds; },
            [&] { return (small = write(smallSize, smallPath)).seconds; });
        // For example 0.9 s for 300 pages is 3 ms a page and 0.04 s for 10 pages is 4 ms, giving
        // 0.75. A value near 1 means the time per page does not grow with the book.
        state.counters["x_per_page"] = (best.subject / large.pages) / (best.baseline / small.pages);
        state.counters["us_per_page"] = best.subject * 1E6 / large.pages;
        state.counters["small_us_per_page"] = best.baseline * 1E6 / small.pages;
    }
    state.counters["pages"] = large.pages;
    state.counters["heap_peak_per_page"] = large.heapPerPage;
    // The floor of one byte avoids dividing by zero when the small book did not raise the heap.
    state.counters["x_heap_per_page"] = large.heapPerPage / std::max(small.heapPerPage, 1.0);
    state.counters["file_bytes_per_page"] = large.filePerPage;
    ResourceFolder::SetPath({});
}

} // namespace
