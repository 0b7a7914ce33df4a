// The weather reports at their largest: the weather calculation sheet of
// 50,000 hourly rain readings and the hourly effective-rainfall sheet of
// 1,000 pages, through the print engine and written as PDF, beside the bare
// builder with the same rows and PDF write; and the annual weather report of
// 10 years over 5,000,000 minute readings (and over a tenth of them) beside
// one pass over the readings.
// Counters: "x_baseline" time over the baseline (best of alternating rounds),
// "best_ms" the best time of the annual report, by which its two sizes
// compare, "pages".
#include "common/OleDate.h"
#include "files/GenbaRecord.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "print/PrintHeader.h"
#include "print/PrintModule.h"
#include "reports/weather/RainCalcSheet.h"
#include "reports/weather/WeatherRptModule.h"
#include "reports/weather/WetYearRptModule.h"
#include "reports_bench/BareSheetBuilder.h"
#include "support/AlternatingRounds.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

const double WeatherDay0 = double(OleDate::DayNumber(2010, 1, 1));

// A rain gauge of `n` readings `step` days apart.
void MakeRainGauge(int n, double step, int16_t interval)
{
    OpenGenba = GenbaRecord{};
    WeatherModule::WeatherRecords.clear();
    WeatherGaugeRecord& g = WeatherModule::WeatherRecords[size_t(WeatherModule::NewRainGauge(QStringLiteral("R-1")))];
    g.InputInterval = interval;
    g.Unit = QStringLiteral("mm");
    g.Points.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        g.Points[size_t(i)] = {WeatherDay0 + i * step, 0.5 * (i % 7), {}};
    g.PointCount = n;
    PrintModule::PrintItemName = QStringLiteral("R-1");
}

double PrintSeconds(const QString& title, const QString& pdf, int& pages)
{
    return SecondsOf([&] {
        PrintDocument doc;
        PrintModule::PrintSheetByTitle(doc, title, QStringLiteral("R-1"), nullptr);
        pages = doc.PageCount();
        PrintDocumentOutput::WritePdf(doc, pdf);
    });
}

double BareSeconds(const BareSheetBuilder::Shape& shape, const QString& pdf)
{
    return SecondsOf([&] {
        PrintDocument doc;
        doc.StartDoc();
        BareSheetBuilder::Build(doc, 850, 420, shape);
        doc.EndDoc();
        PrintDocumentOutput::WritePdf(doc, pdf);
    });
}

void BM_WeatherSheet50000Rows(benchmark::State& state)
{
    constexpr int Rows = 50000;
    MakeRainGauge(Rows, 1.0 / 24, 1);
    WeatherPrintSettings& s = PrintModule::WeatherPrintSetting;
    s = WeatherPrintSettings{};
    s.StartIndex = 0;
    s.EndIndex = Rows - 1;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("weather.pdf"));
    int pages = 0;
    const auto subject = [&] {
        WeatherRptModule::PrepareCalcSheet(7);
        for (int i = 0; i < Rows; ++i)
            WeatherRptModule::SetRowSelected(-1, i);
        return PrintSeconds(WeatherRptModule::SheetTitle, pdf, pages);
    };
    const auto baseline = [&] { return BareSeconds({WeatherRptModule::SheetTitle, Rows, 40, 50, 4}, pdf); };
    for (auto _ : state)
        benchmark::DoNotOptimize(subject());
    const BestTimes best = BestOfAlternatingRounds(1, subject, baseline);
    state.counters["pages"] = pages;
    state.counters["x_baseline"] = best.Ratio();
}
BENCHMARK(BM_WeatherSheet50000Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EffectiveRainHourly1000Pages(benchmark::State& state)
{
    constexpr int Rows = 35 + 999 * 50;
    MakeRainGauge(Rows, 1.0 / 24, 1);
    PrintModule::RainPrintSetting = WeatherPrintSettings{};
    EffectiveRainSettings& e = RainRptModule::EffectiveRainSetting;
    e = EffectiveRainSettings{};
    e.CalcType = 2;
    e.StartDate = WeatherDay0 + 1.0 / 24;
    e.EndDate = WeatherDay0 + (Rows - 2) / 24.0;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rain.pdf"));
    int pages = 0;
    const auto subject = [&] { return PrintSeconds(RainRptModule::SheetTitle, pdf, pages); };
    const auto baseline = [&] { return BareSeconds({RainRptModule::SheetTitle, Rows, 35, 50, 4}, pdf); };
    for (auto _ : state)
        benchmark::DoNotOptimize(subject());
    const BestTimes best = BestOfAlternatingRounds(1, subject, baseline);
    state.counters["pages"] = pages;
    state.counters["x_baseline"] = best.Ratio();
}
BENCHMARK(BM_EffectiveRainHourly1000Pages)->Unit(benchmark::kMillisecond)->Iterations(1);

// The annual report of ten years over `readings` minute readings.
void AnnualReport10Years(benchmark::State& state, int readings)
{
    MakeRainGauge(readings, 1.0 / 1440, 2);
    PrintModule::WeatherPrintSetting = WeatherPrintSettings{};
    int pages = 0;
    const auto subject = [&] {
        WetYearRptModule::PrepareYearReport(7);
        WetYearRptModule::SetFromYear(2010);
        WetYearRptModule::SetFromMonth(1);
        WetYearRptModule::SetToYear(2019);
        WetYearRptModule::SetStartDate(WetYearRptModule::StartOfYear(2010, 1));
        return SecondsOf([&] {
            PrintDocument doc;
            PrintModule::PrintSheetByTitle(doc, WetYearRptModule::ReportTitle, QStringLiteral("R-1"), nullptr);
            pages = doc.PageCount();
        });
    };
    // One pass over the readings: each into its month's sum.
    const auto baseline = [&] {
        return SecondsOf([&] {
            std::vector<double> months(12 * 12, 0.0);
            for (const ObservationPoint& p : WeatherModule::WeatherRecords[0].Points) {
                const auto parts = OleDate::ToParts(p.date);
                if (parts)
                    months[size_t((parts->year - 2010) * 12 + parts->month - 1) % months.size()] += p.value;
            }
            benchmark::DoNotOptimize(months.data());
        });
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(subject());
    const BestTimes best = BestOfAlternatingRounds(1, subject, baseline);
    state.counters["pages"] = pages;
    state.counters["x_baseline"] = best.Ratio();
    state.counters["best_ms"] = best.subject * 1000;
}

void BM_AnnualReport10YearsOf5MillionMinutes(benchmark::State& state)
{
    AnnualReport10Years(state, 5000000);
}
BENCHMARK(BM_AnnualReport10YearsOf5MillionMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

// A tenth of the readings, the same ten pages: the report grows with the readings at most.
void BM_AnnualReport10YearsOf500kMinutes(benchmark::State& state)
{
    AnnualReport10Years(state, 500000);
}
BENCHMARK(BM_AnnualReport10YearsOf500kMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
