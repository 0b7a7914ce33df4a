// The water-level reports at their largest: the measurement table of 50,000
// ticked readings to PDF beside the bare builder of the print benchmark (a
// head band a page, one layout form a row, the same rows and PDF write); the
// list of 50 gauges over 10 years of hourly readings, and the annual and
// 99-month reports of 5,000,000 minute readings, each beside one pass over the
// same readings; the pages of those two are drawn apart from the clock. The
// list and the reports are measured again at a tenth of the readings.
// Counters: "x_baseline" time over the baseline's (best of alternating
// rounds), "best_ms" the best time of the case, by which the two sizes
// compare, "pages", "pages_s" (seconds drawing them), "peak_rss_MB".
#include "common/OleDate.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/water/WaterModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "print/PrintModule.h"
#include "reports/water/WaterLRptModule.h"
#include "reports/water/WaterReportState.h"
#include "reports/water/WaterRptModule.h"
#include "reports/water/WaterYearRptModule.h"
#include "support/AlternatingRounds.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

const double WaterDay0 = double(OleDate::DayNumber(2010, 1, 1));

double WaterPeakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void NewWaterSite(int gauges, int readings, double step)
{
    OpenGenba = GenbaRecord{};
    WaterModule::WaterRecords.clear();
    for (int g = 0; g < gauges; ++g) {
        WaterGaugeRecord& gauge =
            WaterModule::WaterRecords[size_t(WaterModule::NewWaterGauge(QStringLiteral("B-%1").arg(g + 1)))];
        gauge.InputInterval = step < 1.0 / 24 ? 2 : 1;
        gauge.Points.resize(size_t(readings));
        for (int i = 0; i < readings; ++i)
            gauge.Points[size_t(i)] = {WaterDay0 + i * step, 2.0 + 0.001 * (i % 997) + 0.01 * g, {}};
        gauge.PointCount = readings;
    }
}

// One pass over every reading: the least any report of them must do.
double OnePass()
{
    return SecondsOf([] {
        double sum = 0;
        for (const WaterGaugeRecord& g : WaterModule::WaterRecords)
            for (const ObservationPoint& p : g.Points)
                sum += p.value == -1e308 ? 0 : p.value + p.date * 1e-9;
        benchmark::DoNotOptimize(sum);
    });
}

void BareWaterBuilder(PrintDocument& control, int16_t left, int16_t top, int rows)
{
    LayoutForm head(QStringLiteral("PHeadForm"));
    head.AddLabel({.Name = QStringLiteral("Title"), .Caption = QStringLiteral("孔内水位計算書"), .FontSize = 15.75,
                   .Left = 3900, .Width = 2475});
    LayoutForm data(QStringLiteral("PDataForm"));
    for (int k = 0; k < 6; ++k)
        data.AddLabel({.Name = QStringLiteral("V%1").arg(k), .FontSize = 9.75, .Left = k * 1400 + 360, .Top = 60});
    for (int k = 0; k <= 6; ++k)
        data.AddLine({.X1 = k * 1400 + 300, .Y1 = 0, .X2 = k * 1400 + 300, .Y2 = 270});
    int onPage = 0, quota = 40;
    for (int row = 0; row < rows; ++row) {
        if (row == 0 || onPage == quota) {
            if (row > 0) {
                control.NewPage();
                quota = 50;
            }
            onPage = 0;
            PrintModule::RecordPageOrientation(control);
            PrintModule::PrintLayoutForm(control, head, left, top);
        }
        for (int k = 0; k < 6; ++k)
            data.Label(QStringLiteral("V%1").arg(k)).Caption = QString::number(row * 0.001 + k, 'f', 2);
        PrintModule::PrintLayoutForm(control, data, left, int16_t(top + 1200 + onPage++ * 270));
    }
}

void BM_Water_Sheet50000RowsToPdf(benchmark::State& state)
{
    constexpr int rows = 50000;
    NewWaterSite(1, rows, 1.0 / 24);
    PrintModule::WaterPrintHeader = WaterPrintHeaderRecord{};
    PrintModule::WaterPrintHeader.StartIndex = 0;
    PrintModule::WaterPrintHeader.EndIndex = rows - 1;
    PrintModule::WaterPrintHeader.Hyoukou = 100;
    PrintModule::PrintItemName = QStringLiteral("B-1");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    int pages = 0;
    const auto subject = [&] {
        WaterRptModule::PrepareCalcSheet();
        for (int i = 0; i < rows; ++i)
            WaterRptModule::SetPrintFlag(true, i);
        return SecondsOf([&] {
            PrintDocument doc;
            PrintModule::PrintSheetByTitle(doc, QStringLiteral("孔内水位測定表"), QStringLiteral("B-1"), nullptr);
            pages = doc.PageCount();
            PrintDocumentOutput::WritePdf(doc, pdf);
        });
    };
    const auto baseline = [&] {
        return SecondsOf([&] {
            PrintDocument doc;
            doc.StartDoc();
            BareWaterBuilder(doc, 850, 420, rows);
            doc.EndDoc();
            PrintDocumentOutput::WritePdf(doc, pdf);
        });
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(subject());
    const BestTimes best = BestOfAlternatingRounds(1, subject, baseline);
    state.counters["pages"] = pages;
    state.counters["x_baseline"] = best.Ratio();
    state.counters["peak_rss_MB"] = WaterPeakRssMb();
}
BENCHMARK(BM_Water_Sheet50000RowsToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

// The list of `gauges` gauges over ten years of hourly readings.
void WaterList10YearsHourly(benchmark::State& state, int gauges)
{
    NewWaterSite(gauges, 24 * 3652, 1.0 / 24);
    auto& t = WaterLRptModule::Table();
    const auto prepare = [&] {
        t.StartDate = WaterDay0;
        t.EndDate = WaterDay0 + 3651;
        WaterLRptModule::PrepareDataList();
        for (auto& row : t.WaterListRows)
            row.Ticked = -1;
    };
    int pages = 0;
    double pagesSeconds = 0;
    const auto subject = [&] {
        prepare();
        return SecondsOf([] { WaterLRptModule::CalcDataList(); });
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(subject());
    // Each side keeps its best of five rounds: a round that another program
    // slowed decides nothing, and the pass has as many chances as the list.
    const BestTimes best = BestOfAlternatingRounds(5, subject, OnePass);
    prepare();
    pagesSeconds = SecondsOf([&] {
        PrintDocument doc;
        PrintModule::PrintSheetByTitle(doc, QStringLiteral("孔内水位一覧表"), QString(), nullptr);
        pages = doc.PageCount();
    });
    state.counters["pages"] = pages;
    state.counters["pages_s"] = pagesSeconds;
    state.counters["x_baseline"] = best.Ratio();
    state.counters["best_ms"] = best.subject * 1000;
    state.counters["peak_rss_MB"] = WaterPeakRssMb();
}

void BM_Water_List50Gauges10YearsHourly(benchmark::State& state)
{
    WaterList10YearsHourly(state, 50);
}
BENCHMARK(BM_Water_List50Gauges10YearsHourly)->Unit(benchmark::kMillisecond)->Iterations(1);

// A tenth of the readings: the list grows with them.
void BM_Water_List5Gauges10YearsHourly(benchmark::State& state)
{
    WaterList10YearsHourly(state, 5);
}
BENCHMARK(BM_Water_List5Gauges10YearsHourly)->Unit(benchmark::kMillisecond)->Iterations(1);

// The annual and the monthly report of `readings` minute readings.
// "x_one_pass_per_report" holds the two reports beside a pass over the
// readings for each: every report takes each reading, wherever the readings
// stand, so that one pass a report is the least they must do.
void WaterYearAndMonthReports(benchmark::State& state, int readings)
{
    NewWaterSite(1, readings, 1.0 / 1440);
    PrintModule::PrintItemName = QStringLiteral("B-1");
    WaterReports::AverageMethod = WaterReports::AverageTimeWeighted;
    WaterYearRptModule::SetReportBasis(WaterReports::BasisHighest);
    auto& year = WaterYearRptModule::YearReportData();
    auto& month = WaterYearRptModule::MonthReportData();
    // The report values alone, as the two report runs fill them: ten report
    // years, then 99 months, each run filling its tables in one pass.
    const auto subject = [&] {
        return SecondsOf([&] {
            double sink = 0;
            {
                WaterYearRptModule::SetReportKind(1);
                const WaterYearRptModule::ReportRun run(WaterReports::ReportYear, 2010, 1, 10);
                for (int y = 2010; y <= 2019; ++y) {
                    WaterYearRptModule::ClearYearTable();
                    year.StartYear = int16_t(y);
                    year.StartMonth = 1;
                    year.StartDate = WaterYearRptModule::MonthStart(y, 1);
                    WaterYearRptModule::FillYearTable();
                    for (const auto& row : year.Rows)
                        sink += row.HighLevel + row.Total;
                }
                WaterYearRptModule::EraseYearTable();
            }
            {
                WaterYearRptModule::SetReportKind(2);
                const WaterYearRptModule::ReportRun run(WaterReports::ReportMonth, 2010, 1, 99);
                for (int i = 0; i < 99; ++i) {
                    WaterYearRptModule::ClearMonthTable();
                    month.StartDate = WaterYearRptModule::MonthStart(2010, 1, i);
                    month.StartYear = int16_t(2010 + i / 12);
                    month.StartMonth = int16_t(i % 12 + 1);
                    WaterYearRptModule::FillMonthTable();
                    for (const auto& row : month.Rows)
                        sink += row.HighLevel + row.Total;
                }
                WaterYearRptModule::EraseMonthTable();
            }
            benchmark::DoNotOptimize(sink);
        });
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(subject());
    const BestTimes best = BestOfAlternatingRounds(3, subject, OnePass);
    // The 109 pages, drawn apart from the values.
    int pages = 0;
    const double pagesSeconds = SecondsOf([&] {
        WaterYearRptModule::SetReportKind(1);
        year.StartYear = 2010;
        year.StartMonth = 1;
        year.EndYear = 2019;
        PrintDocument annual;
        PrintModule::PrintSheetByTitle(annual, QStringLiteral("孔内年報"), QStringLiteral("B-1"), nullptr);
        WaterYearRptModule::SetReportKind(2);
        month.StartYear = 2010;
        month.StartMonth = 1;
        month.EndYear = 2018;
        month.EndMonth = 3;
        PrintDocument monthly;
        PrintModule::PrintSheetByTitle(monthly, QStringLiteral("孔内月報"), QStringLiteral("B-1"), nullptr);
        pages = annual.PageCount() + monthly.PageCount();
    });
    state.counters["pages"] = pages;
    state.counters["pages_s"] = pagesSeconds;
    state.counters["x_baseline"] = best.Ratio();
    state.counters["best_ms"] = best.subject * 1000;
    state.counters["x_one_pass_per_report"] = best.subject / (2 * best.baseline);
    state.counters["peak_rss_MB"] = WaterPeakRssMb();
}

void BM_Water_YearAndMonthReports5MMinuteReadings(benchmark::State& state)
{
    WaterYearAndMonthReports(state, 5000000);
}
BENCHMARK(BM_Water_YearAndMonthReports5MMinuteReadings)->Unit(benchmark::kMillisecond)->Iterations(1);

// A tenth of the readings: the reports grow with them.
void BM_Water_YearAndMonthReports500kMinuteReadings(benchmark::State& state)
{
    WaterYearAndMonthReports(state, 500000);
}
BENCHMARK(BM_Water_YearAndMonthReports500kMinuteReadings)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
