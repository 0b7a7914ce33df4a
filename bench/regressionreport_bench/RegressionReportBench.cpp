// The regression analysis report of a scan of 10,000 patterns (an effective-
// rainfall base, ten delays, 1,000 rows) built and written as a PDF, against
// the same texts and lines written bare on a PrintDocument and written as a
// PDF: the cells replayed one by one, with a font set only where it changes.
// Counters: "x_bare" the ratio of the best times, "report_ms", "bare_ms",
// "pages", "doc_mb" the document's bytes, "peak_rss_mb" and "bare_peak_rss_mb"
// the peaks of the report and of the bare pass, and "x_peak" their ratio.
#include "analysis/regression/scan/ARWScanReport.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/PeakMemory.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 1000;
constexpr int Delays = 10;

ARWScanState MakeScan()
{
    ARWScanState state;
    CDataARW best;
    best.MinIndexCheck = EffectiveRainKind;
    best.MaxIndexCheck = WaterLevelKind;
    best.AnalyzeSetting = QStringLiteral("R-1");
    best.AnalyzeSampling = QStringLiteral("W-1");
    best.DateSamplingStart = 43831;
    best.DateSamplingEnd = 44561;
    best.JiAlphaFor = 0.5;
    best.JiAlphaTo = 0.95;
    best.JiAlphaStep = 0.05;
    best.JiDaysFor = 10;
    best.JiDaysTo = 100;
    best.JiDaysStep = 10;
    best.JiDelayFor = 0;
    best.JiDelayTo = Delays - 1;
    best.JiDelayStep = 1;
    best.ScanningPatterns = Rows * Delays;
    best.corr = 0.9;
    best.AveX = 40;
    best.AveY = 3;
    best.vx = 20;
    best.vy = 1.5;
    best.vxy = 4;
    best.numbersampling = 700;
    state.MaxCorrelationData = best;
    state.LastScanningSetData = best;
    // Only a scan that ran to its last pattern is reported.
    state.ScanCompleted = true;
    state.ScanningPatternData.reserve(size_t(best.ScanningPatterns));
    for (int row = 0; row < Rows; ++row)
        for (int d = 0; d < Delays; ++d) {
            CDataARW p = best;
            p.JiAlpha = 0.5 + 0.05 * (row % 10);
            p.JiDays = 10 + 10 * ((row / 10) % 10);
            p.JiDelayDays = d;
            p.WaterSampling = int16_t((row / 100) % 3);
            p.corr = (row * 7 + d * 13) % 11 == 0 ? MissingValue : 0.3 + 0.0001 * ((row * 31 + d) % 5000);
            state.ScanningPatternData.push_back(p);
        }
    return state;
}

struct Fixture {
    ARWScanState scan = MakeScan();
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    PrintDocument report;
};
Fixture* fixture = nullptr;

void WriteReport(PrintDocument& document)
{
    int16_t left = 850, top = 420;
    document.StartDoc();
    ARWScanReport::CorrelationReportInFormModule(fixture->scan, document, left, top, {});
    document.EndDoc();
    if (!PrintDocumentOutput::WritePdf(document, fixture->pdf).Ok())
        std::abort();
}

// What the report drew, page by page, drawn again without templates or texts
// to build: the least a report of these cells can cost.
void WriteBare(const PrintDocument& drawn)
{
    PrintDocument bare;
    bare.StartDoc();
    for (int32_t page = 1; page <= drawn.PageCount(); ++page) {
        if (page > 1)
            bare.NewPage();
        for (const PrintDocument::Element& e : drawn.Elements(page)) {
            if (e.kind == PrintDocument::ElementKind::Line) {
                bare.SetPenWidth(e.penWidth);
                bare.DrawLine(e.x1, e.y1, e.x2, e.y2);
            } else if (e.kind == PrintDocument::ElementKind::Text) {
                if (e.fontSize != bare.FontSize())
                    bare.SetFontSize(e.fontSize);
                if (e.fontName != bare.FontName())
                    bare.SetFontName(e.fontName);
                bare.SetCurrentX(e.x1);
                bare.SetCurrentY(e.y1);
                bare.Text(e.text);
            }
        }
    }
    bare.EndDoc();
    if (!PrintDocumentOutput::WritePdf(bare, fixture->pdf).Ok())
        std::abort();
}

void BM_RegressionReport10000PatternsToPdf(benchmark::State& state)
{
    for (auto _ : state) {
        PrintDocument document;
        WriteReport(document);
    }
    PeakMemory::Reset();
    WriteReport(fixture->report);
    const double reportPeak = PeakMemory::PeakMb();
    // A report of one page means the scan was refused and nothing was measured.
    if (fixture->report.PageCount() < 2)
        std::abort();
    PeakMemory::Reset();
    WriteBare(fixture->report);
    const double barePeak = PeakMemory::PeakMb();
    const BestTimes best = BestOfAlternatingRounds(
        3,
        [] {
            return SecondsOf([] {
                PrintDocument document;
                WriteReport(document);
            });
        },
        [] { return SecondsOf([] { WriteBare(fixture->report); }); });
    state.counters["x_bare"] = best.Ratio();
    state.counters["report_ms"] = best.subject * 1e3;
    state.counters["bare_ms"] = best.baseline * 1e3;
    state.counters["pages"] = fixture->report.PageCount();
    state.counters["doc_mb"] = double(fixture->report.MemoryBytes()) / (1024.0 * 1024.0);
    state.counters["peak_rss_mb"] = reportPeak;
    state.counters["bare_peak_rss_mb"] = barePeak;
    state.counters["x_peak"] = barePeak > 0 ? reportPeak / barePeak : 0;
}
BENCHMARK(BM_RegressionReport10000PatternsToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return RunWithFixture<QApplication, Fixture>(argc, argv, fixture);
}
