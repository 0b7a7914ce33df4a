// The time-series calculation sheets at their largest, through the sheet
// modules and the print engine, then written as PDF: a 10-year tiltmeter of
// 10-minute readings (525,960 rows, 15,939 pages) whole and its 33,000 rows
// the page limit allows, and a GPS point of 2,000,000 rows (58,824 pages).
// Beside each the bare builder of the print benchmark (a head band a page,
// one layout form a row) with the same rows, pages and PDF write. Counters:
// "x_baseline" time over the bare builder's (best of alternating rounds),
// "x_doc_bytes" the page document's bytes over the bare builder's, "pages".
#include "common/OleDate.h"
#include "files/GenbaRecord.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "print/PrintModule.h"
#include "reports/timeseries/GpsRptModule.h"
#include "reports/timeseries/TiltRptModule.h"
#include "reports/inclinometer/InclinoRptModule.h"
#include "reports/timeseries/TsReports.h"
#include "reports/water/WaterReports.h"
#include "reports_bench/BareSheetBuilder.h"
#include "reports/weather/WeatherReports.h"
#include "support/AlternatingRounds.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

// Whole days as a double, so that the readings can add their time of day as a fraction.
const double Day0 = double(OleDate::DayNumber(2015, 1, 1));

// One sheet to measure. The row quotas and the column count shape the bare builder's pages alone;
// for a fair ratio they have to follow the real sheet's page split.
struct Case {
    bool tilt;
    const char16_t* title;
    int readings;
    int ticked;
    int firstRows, laterRows, columns;
};
// The bare builder's pages follow from the quotas: 18 rows on the first page leave 525,942, which
// at 33 a page take 15,938 more, 15,939 in all.
constexpr Case TiltWhole{true, u"地盤傾斜計計算書", 525960, 525960, 18, 33, 9};
// Holds as many readings as the whole case but ticks only the first 33,000, which the bare builder
// lays out on 1,001 pages.
constexpr Case TiltLimit{true, u"地盤傾斜計計算書", 525960, 33000, 18, 33, 9};
constexpr Case Gps{false, u"ＧＰＳ計算書", 2000000, 2000000, 24, 34, 10};

// Fills the global gauge table and print header that the sheet modules work from. Both gauge
// tables are emptied first, so that a case does not keep the points of the one before. The gauge's
// name has to match the print item name and the name Run prints under.
void MakeInstrument(const Case& c)
{
    OpenGenba = GenbaRecord{};
    TiltGauges.clear();
    GpsGauges.clear();
    PrintModule::PrintItemName = QStringLiteral("B-1");
    if (c.tilt) {
        TiltGaugeRecord& g = TiltGauges[size_t(TiltModule::NewTiltGauge(QStringLiteral("B-1")))];
        g.Coef = 1;
        g.InpType = 2;
        g.Header.ValueMode = 1;
        g.PointCount = c.readings;
        // One element more than PointCount; the loop leaves this last one at its default.
        g.Points.resize(size_t(c.readings) + 1);
        // 144 readings a day are ten minutes apart; the GPS points below, at 1,440 a day, are one
        // minute apart.
        for (int i = 0; i < c.readings; ++i)
            g.Points[size_t(i)] = {Day0 + i / 144.0, 0.01 * i, -0.005 * i, {}};
        PrintModule::SheetPrintHeader = PrintHeader{};
        PrintModule::SheetPrintHeader.StartIndex = 0;
        // The range is inclusive and spans all the readings, even where fewer are ticked.
        PrintModule::SheetPrintHeader.EndIndex = c.readings - 1;
    } else {
        GpsGaugeRecord& g = GpsGauges[size_t(GpsModule::NewGpsGauge(QStringLiteral("B-1")))];
        g.Coef = 1;
        g.InpType = 2;
        g.PointCount = c.readings;
        g.Points.resize(size_t(c.readings) + 1);
        for (int i = 0; i < c.readings; ++i)
            g.Points[size_t(i)] = {Day0 + i / 1440.0, -12345.678 + 1e-5 * i, 23456.789, 345.6, {}};
        PrintModule::GpsPrintHeader = PrintHeader{};
        PrintModule::GpsPrintHeader.TitleWord = QStringLiteral("ＧＰＳ");
        PrintModule::GpsPrintHeader.StartIndex = 0;
        PrintModule::GpsPrintHeader.EndIndex = c.readings - 1;
    }
}

// What the print dialog does before its build: the table and the ticks.
void Prepare(const Case& c)
{
    // Run calls this before each build and outside the stopwatch, so neither the table nor the
    // ticks count in the ratio.
    const bool tilt = c.tilt;
    if (tilt)
        TiltRptModule::PrepareCalcSheet();
    else
        GpsRptModule::PrepareCalcSheet();
    for (int i = 0; i < c.ticked; ++i)
        tilt ? TiltRptModule::SetPrintFlag(true, i) : GpsRptModule::SetPrintFlag(true, i);
}

void BareBuilder(const Case& c, PrintDocument& control, int16_t left, int16_t top)
{
    // The rows are the ticked ones, not all the readings, so that both sides print the same
    // number.
    BareSheetBuilder::Build(control, left, top, {QString::fromUtf16(c.title), c.ticked, c.firstRows, c.laterRows, c.columns});
}

// Measures one case: the real sheet and the bare one each build a document and write it to the
// same PDF path in a temporary directory, which goes when the function returns. The byte and page
// counts come out through captured variables and hold the values of the last round.
void Run(benchmark::State& state, const Case& c)
{
    MakeInstrument(c);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    size_t subjectBytes = 0, baselineBytes = 0;
    int pages = 0;
    const auto subject = [&] {
        Prepare(c);
        return SecondsOf([&] {
            PrintDocument doc;
            PrintModule::PrintSheetByTitle(doc, QString::fromUtf16(c.title), QStringLiteral("B-1"), nullptr);
            subjectBytes = doc.MemoryBytes();
            pages = doc.PageCount();
            PrintDocumentOutput::WritePdf(doc, pdf);
        });
    };
    const auto baseline = [&] {
        return SecondsOf([&] {
            PrintDocument doc;
            // Set before the document starts, so that the bare pages are landscape from the first
            // one on.
            doc.SetOrientation(PrintDocument::Landscape);
            doc.StartDoc();
            BareBuilder(c, doc, 620, 1200);
            doc.EndDoc();
            baselineBytes = doc.MemoryBytes();
            PrintDocumentOutput::WritePdf(doc, pdf);
        });
    };
    // This pass gives the time the benchmark itself reports, Prepare included; the counters below
    // rest on the rounds after it, which time the build and the PDF alone.
    for (auto _ : state)
        benchmark::DoNotOptimize(subject());
    const BestTimes best = BestOfAlternatingRounds(1, subject, baseline);
    state.counters["pages"] = pages;
    state.counters["x_baseline"] = best.Ratio();
    state.counters["x_doc_bytes"] = baselineBytes ? double(subjectBytes) / double(baselineBytes) : 0;
}

void BM_TiltSheet33000Rows(benchmark::State& state)
{
    Run(state, TiltLimit);
}
BENCHMARK(BM_TiltSheet33000Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TiltSheetWhole525960Rows(benchmark::State& state)
{
    Run(state, TiltWhole);
}
BENCHMARK(BM_TiltSheetWhole525960Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GpsSheet2000000Rows(benchmark::State& state)
{
    Run(state, Gps);
}
BENCHMARK(BM_GpsSheet2000000Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// The page builders have to be registered before the benchmarks run, since the cases here print by
// title without registering any themselves.
int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TsReports::RegisterPageBuilders();
    InclinoRptModule::RegisterPageBuilder();
    WaterReports::RegisterPageBuilders();
    WeatherReports::RegisterPageBuilders();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
