// The failure-prediction sheet of minute readings (Fukuzono, all pages): the
// pages of 10,000 and 500,000 readings built, the sheets of both printed on
// the preview document, and one of 1,000 pages (25,000 readings) previewed
// and written as a PDF. The pages built are measured against a bare copy of
// each reading's five values into one flat array sized beforehand; the
// printed sheets against the bare print builder, which fills the same band
// forms straight from the figure's collections, keeps no pages, and draws on
// a document written as the same PDF.
// Counters: "x_bare" the ratio of the best times, "sheet_ms", "bare_ms",
// (pages built) "x_fair" the time over rows cut into pages that own them
// written plainly, and "fair_x_bare" that over the bare copy;
// "pages", "peak_mb" and "bare_peak_mb" the resident memory each side added
// at its peak, "x_peak" their ratio.
#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/sheet/CCollapseReport.h"
#include "analysis/collapse/sheet/CollapseSheetLayouts.h"
#include "common/TypeModule.h"
#include "files/GenbaRecord.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "print/PrintModule.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/PeakMemory.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double Minute = 1.0 / 1440.0;
constexpr int16_t Left = 850;
constexpr int16_t Top = 420;

// What a side added to the resident memory at its peak.
template <class Op>
double PeakAddedMb(Op&& op)
{
    // Memory freed by the cases before goes back first, so that the peak is this side's own.
    malloc_trim(0);
    PeakMemory::Reset();
    const double before = PeakMemory::ResidentMb();
    op();
    return PeakMemory::PeakMb() - before;
}

// A Fukuzono figure of minute readings with a failure time for every window.
std::unique_ptr<CFigCollapse> MakeFigure(int readings)
{
    auto figure = std::make_unique<CFigCollapse>();
    figure->CalcType = CollapseInverseVelocity;
    figure->fileName = QStringLiteral("S-1");
    figure->CalcStartTime = 45000;
    figure->AnswerTime = 45400.5;
    figure->AnswerCollapse = 812.5;
    ColElementScatter picked, times;
    picked.reserve(size_t(readings));
    times.reserve(size_t(readings));
    for (int k = 0; k < readings; ++k) {
        picked.emplace_back(45000 + k * Minute, 0.01 * k, k + 1 < readings ? 100.0 - 0.0001 * k : MissingValue);
        if (k + 2 < readings)
            times.emplace_back(45000 + k * Minute, 45400 + k * Minute, 800 + 0.01 * k);
    }
    figure->SetCollapseDataArray(CollapseSeriesPicked, std::move(picked));
    figure->SetCollapseDataArray(CollapseSeriesFailureTimes, std::move(times));
    return figure;
}

struct Fixture {
    std::unique_ptr<CFigCollapse> small = MakeFigure(10000);
    std::unique_ptr<CFigCollapse> large = MakeFigure(500000);
    // 22 rows on the first page and 25 on each of 999 more.
    std::unique_ptr<CFigCollapse> thousand = MakeFigure(22 + 999 * 25);
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
};
Fixture* fixture = nullptr;

std::unique_ptr<CCollapseReport> Built(const CFigCollapse& figure)
{
    auto report = std::make_unique<CCollapseReport>();
    report->SetHeader(figure);
    report->IsPrintSummary = false;
    report->IsPrintLastPageOnly = false;
    report->MakeReportData(figure);
    return report;
}

// Each reading's values copied once into an array sized beforehand: the
// least any store of these rows costs.
[[gnu::noinline]] std::vector<CCollapseRptRow> BareRows(const CFigCollapse& figure)
{
    const ColElementScatter& picked = figure.CollapseDataArray(CollapseSeriesPicked);
    const ColElementScatter& times = figure.CollapseDataArray(CollapseSeriesFailureTimes);
    std::vector<CCollapseRptRow> rows(picked.size());
    for (size_t k = 0; k < picked.size(); ++k) {
        rows[k].KansokuBi = picked[k].PlotDate;
        rows[k].Heni = figure.StandardValue + picked[k].DataX;
        rows[k].IdouSokudo = picked[k].DataY;
        if (k < times.size()) {
            rows[k].HoukaiTime = times[k].DataX;
            rows[k].YosokuHeni = times[k].DataY;
        }
    }
    return rows;
}

// The same rows cut into pages that own their rows, 22 on the first and 25
// on each other: the least a store of pages, as the sheet's outputs walk
// them, costs.
[[gnu::noinline]] std::vector<std::vector<CCollapseRptRow>> FairPages(const CFigCollapse& figure)
{
    const ColElementScatter& picked = figure.CollapseDataArray(CollapseSeriesPicked);
    const ColElementScatter& times = figure.CollapseDataArray(CollapseSeriesFailureTimes);
    std::vector<std::vector<CCollapseRptRow>> pages;
    pages.reserve(picked.size() / 22 + 2);
    size_t capacity = 22;
    for (size_t k = 0; k < picked.size(); ++k) {
        if (pages.empty() || pages.back().size() >= capacity) {
            capacity = pages.empty() ? 22 : 25;
            pages.emplace_back().reserve(capacity);
        }
        CCollapseRptRow& row = pages.back().emplace_back();
        row.KansokuBi = picked[k].PlotDate;
        row.Heni = figure.StandardValue + picked[k].DataX;
        row.IdouSokudo = picked[k].DataY;
        if (k < times.size()) {
            row.HoukaiTime = times[k].DataX;
            row.YosokuHeni = times[k].DataY;
        }
    }
    return pages;
}

QString BareDateTime(double date)
{
    return TypeModule::FormatDateOrBlank(date, NoDate, CurrentDateFormat) + QLatin1Char(' ') +
           TypeModule::FormatDateOrBlank(date, NoDate, 70);
}

QString BareNumber(double value, int16_t width)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 0, width, 3);
}

// The same bands drawn straight from the collections, page by page.
void BarePrint(PrintDocument& doc, const CFigCollapse& figure)
{
    using CollapseSheetLayouts::Band;
    using R = CollapseBandForm;
    CollapseBandForm& head = Band(CollapseBand::HukuzonoHead);
    CollapseBandForm& top = Band(CollapseBand::HukuzonoTop);
    CollapseBandForm& data = Band(CollapseBand::HukuzonoData);
    CollapseBandForm& end = Band(CollapseBand::HukuzonoEnd);
    const ColElementScatter& picked = figure.CollapseDataArray(CollapseSeriesPicked);
    const ColElementScatter& times = figure.CollapseDataArray(CollapseSeriesFailureTimes);
    const int32_t n = int32_t(picked.size());
    const int32_t pages = n <= 22 ? 1 : 1 + (n - 22 + 24) / 25;
    head.SetRow(R::PageText, QStringLiteral("1/%1").arg(pages));
    const auto fill = [&](CollapseBandForm& band, int32_t k, bool isTop, bool isEnd) {
        const bool there = k >= 0 && k < n;
        if (!isTop) {
            band.SetRow(R::KansokuBi, BareDateTime(there ? picked[size_t(k)].PlotDate : NoDate));
            band.SetRow(R::Heni, BareNumber(there ? picked[size_t(k)].DataX : MissingValue, 6));
        }
        band.SetRow(R::Rate, BareNumber(there ? picked[size_t(k)].DataY : MissingValue, 6));
        if (!isEnd) {
            const bool time = k >= 0 && k < int32_t(times.size());
            band.SetRow(R::HoukaiTime, time ? BareDateTime(times[size_t(k)].DataX) : QString());
            band.SetRow(R::YosokuHendo, time ? BareNumber(times[size_t(k)].DataY, 6) : QString());
        }
    };
    const auto draw = [&](CollapseBandForm& band, int32_t& y) {
        PrintModule::PrintLayoutForm(doc, band.Form(), Left, int16_t(y));
        y += band.EndLineY();
    };
    int32_t y = Top;
    int32_t k = 0;
    for (int32_t i = 0; i < 22; ++i, ++k) {
        CollapseBandForm& band = i == 0 ? head : i < 21 ? data : end;
        fill(band, k, false, &band == &end);
        draw(band, y);
    }
    for (int32_t page = 2; page <= pages; ++page) {
        y = Top;
        doc.NewPage();
        top.SetRow(R::PageText, QStringLiteral("%1/%2").arg(page).arg(pages));
        fill(top, k - 1, true, false);
        draw(top, y);
        for (int32_t i = 0; i < 25; ++i, ++k) {
            CollapseBandForm& band = i < 24 ? data : end;
            fill(band, k, false, &band == &end);
            draw(band, y);
        }
    }
}

void SheetToDocument(PrintDocument& doc, const CFigCollapse& figure, bool pdf)
{
    const std::unique_ptr<CCollapseReport> report = Built(figure);
    doc.StartDoc();
    if (!report->PrintReport(doc, Left, Top, nullptr))
        std::abort();
    doc.EndDoc();
    if (pdf && !PrintDocumentOutput::WritePdf(doc, fixture->pdf).Ok())
        std::abort();
}

void BareToDocument(PrintDocument& doc, const CFigCollapse& figure, bool pdf)
{
    doc.StartDoc();
    BarePrint(doc, figure);
    doc.EndDoc();
    if (pdf && !PrintDocumentOutput::WritePdf(doc, fixture->pdf).Ok())
        std::abort();
}

void Report(benchmark::State& state, const BestTimes& best, int32_t pages, double peak, double barePeak)
{
    state.counters["x_bare"] = best.Ratio();
    state.counters["sheet_ms"] = best.subject * 1e3;
    state.counters["bare_ms"] = best.baseline * 1e3;
    state.counters["pages"] = pages;
    state.counters["peak_mb"] = peak;
    state.counters["bare_peak_mb"] = barePeak;
    state.counters["x_peak"] = barePeak > 0 ? peak / barePeak : 0;
}

void SheetBuilt(benchmark::State& state, const CFigCollapse& figure, int rounds)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Built(figure));
    int32_t pages = 0;
    const double peak = PeakAddedMb([&] { pages = Built(figure)->PageCount(); });
    const double barePeak = PeakAddedMb([&] { benchmark::DoNotOptimize(BareRows(figure)); });
    const BestTimes best = BestOfAlternatingRounds(
        rounds, [&] { return SecondsOf([&] { benchmark::DoNotOptimize(Built(figure)); }); },
        [&] { return SecondsOf([&] { benchmark::DoNotOptimize(BareRows(figure)); }); });
    Report(state, best, pages, peak, barePeak);
    const BestTimes fair = BestOfAlternatingRounds(
        rounds, [&] { return SecondsOf([&] { benchmark::DoNotOptimize(Built(figure)); }); },
        [&] { return SecondsOf([&] { benchmark::DoNotOptimize(FairPages(figure)); }); });
    state.counters["x_fair"] = fair.Ratio();
    state.counters["fair_x_bare"] = fair.baseline / best.baseline;
}

void BM_Sheet10000MinuteReadingsBuilt(benchmark::State& state)
{
    SheetBuilt(state, *fixture->small, 200);
}
BENCHMARK(BM_Sheet10000MinuteReadingsBuilt)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Sheet500000MinuteReadingsBuilt(benchmark::State& state)
{
    SheetBuilt(state, *fixture->large, 5);
}
BENCHMARK(BM_Sheet500000MinuteReadingsBuilt)->Unit(benchmark::kMillisecond)->Iterations(1);

void SheetPrinted(benchmark::State& state, const CFigCollapse& figure, bool pdf, int rounds)
{
    for (auto _ : state) {
        PrintDocument doc;
        SheetToDocument(doc, figure, pdf);
    }
    int32_t pages = 0, barePages = 0;
    double docMb = 0;
    const double peak = PeakAddedMb([&] {
        PrintDocument doc;
        SheetToDocument(doc, figure, pdf);
        pages = doc.PageCount();
        docMb = double(doc.MemoryBytes()) / (1024.0 * 1024.0);
    });
    const double barePeak = PeakAddedMb([&] {
        PrintDocument doc;
        BareToDocument(doc, figure, pdf);
        barePages = doc.PageCount();
    });
    if (pages != barePages)
        std::abort();
    const BestTimes best = BestOfAlternatingRounds(
        rounds,
        [&] {
            return SecondsOf([&] {
                PrintDocument doc;
                SheetToDocument(doc, figure, pdf);
            });
        },
        [&] {
            return SecondsOf([&] {
                PrintDocument doc;
                BareToDocument(doc, figure, pdf);
            });
        });
    Report(state, best, pages, peak, barePeak);
    state.counters["doc_mb"] = docMb;
}

void BM_Sheet10000MinuteReadingsPreviewed(benchmark::State& state)
{
    SheetPrinted(state, *fixture->small, false, 5);
}
BENCHMARK(BM_Sheet10000MinuteReadingsPreviewed)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Sheet500000MinuteReadingsPreviewed(benchmark::State& state)
{
    SheetPrinted(state, *fixture->large, false, 2);
}
BENCHMARK(BM_Sheet500000MinuteReadingsPreviewed)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Sheet1000PagesPreviewed(benchmark::State& state)
{
    SheetPrinted(state, *fixture->thousand, false, 3);
}
BENCHMARK(BM_Sheet1000PagesPreviewed)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Sheet1000PagesWrittenAsPdf(benchmark::State& state)
{
    SheetPrinted(state, *fixture->thousand, true, 3);
}
BENCHMARK(BM_Sheet1000PagesWrittenAsPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    OpenGenba = GenbaRecord{};
    return RunWithFixture<QApplication, Fixture>(argc, argv, fixture);
}
