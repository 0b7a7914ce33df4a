// The inclinometer calculation sheet's work table for 1,000 and 10,000
// surveys of 60 rows, with the casing-tilt correction and readings taken from
// earlier surveys, a tenth of the readings missing; beside it the plain
// arithmetic of the same rows (tilt, change against the base, sum from the
// bottom, no depth look-up). Then the printed sheet of 200 and 1,000 pages.
// Counters: "x_plain" time over the plain arithmetic, "us_per_survey" and
// "us_per_page", "bytes_per_page" of the page document.
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "print/PrintModule.h"
#include "reports/inclinometer/InclinoRptModule.h"
#include "support/AlternatingRounds.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int IncRows = 60;

// The gauge the sheet is made of: clearing the records does not reset the
// module's own count, so a later gauge need not stand at index 0.
size_t benchGauge = 0;

void MakeInclinometer(int surveys, int rows)
{
    InclinoModule::InclinoRecords.clear();
    benchGauge = size_t(InclinoModule::NewInclinoGauge(QStringLiteral("B-1")));
    InclinoGaugeRecord& g = InclinoModule::InclinoRecords[benchGauge];
    g.Loaded = true;
    g.CasingTiltCorrection = -1;
    g.UsePreviousReading = -1;
    g.Surveys.resize(size_t(surveys));
    uint32_t seed = 12345;
    const auto missing = [&] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % 10 == 0;
    };
    for (int s = 0; s < surveys; ++s) {
        InclinoSurvey& survey = g.Surveys[size_t(s)];
        survey.SurveyDate = 40000 + s;
        InclinoModule::ResizeSurveyRows(survey, rows);
        survey.CorrectionDepth = 0.5 * (rows - 10);
        for (int r = 0; r < rows; ++r) {
            survey.Depth[size_t(r)] = 0.5 * (r + 1);
            survey.X0[size_t(r)] = missing() ? MissingValue : 100 + 0.01 * s + 0.001 * r;
            survey.X180[size_t(r)] = missing() ? MissingValue : 100 - 0.01 * s;
            survey.Y0[size_t(r)] = missing() ? MissingValue : 50 + 0.02 * s;
            survey.Y180[size_t(r)] = missing() ? MissingValue : 50;
        }
    }
    g.SurveyCount = surveys;
    PrintModule::PrintItemName = QStringLiteral("B-1");
    PrintModule::SheetPrintHeader.StartIndex = 0;
    PrintModule::SheetPrintHeader.EndIndex = surveys - 1;
}

void PrepareTable(int surveys)
{
    InclinoRptModule::PrepareCalcSheet(0);
    InclinoRptModule::SetBaseSurvey(0);
    for (int i = 0; i < surveys; ++i)
        InclinoRptModule::SetPrintFlag(-1, i);
}

// Tilts, changes against survey 0 and their sums from the bottom, row by row
// in place: the least the table can cost.
double PlainArithmetic()
{
    const InclinoGaugeRecord& g = InclinoModule::InclinoRecords[benchGauge];
    const InclinoSurvey& base = g.Surveys[0];
    double total = 0;
    std::vector<double> sums(IncRows);
    for (const InclinoSurvey& s : g.Surveys) {
        double sum = 0;
        for (int r = s.RowCount - 1; r >= 0; --r) {
            const double a = s.X0[size_t(r)], b = s.X180[size_t(r)];
            const double c = base.X0[size_t(r)], d = base.X180[size_t(r)];
            if (a == MissingValue || b == MissingValue || c == MissingValue || d == MissingValue)
                continue;
            sum += std::round(((a - b) / 2 * s.Coefficient) * 1000) / 1000 -
                   std::round(((c - d) / 2 * base.Coefficient) * 1000) / 1000;
            sums[size_t(r)] = sum;
        }
        total += sums[0];
    }
    return total;
}

void BM_InclinoWorkTable(benchmark::State& state)
{
    const int surveys = int(state.range(0));
    MakeInclinometer(surveys, IncRows);
    const auto subject = [&] {
        PrepareTable(surveys);
        return SecondsOf([] { InclinoRptModule::RunCalcSheet(); });
    };
    const auto baseline = [] { return SecondsOf([] { benchmark::DoNotOptimize(PlainArithmetic()); }); };
    for (auto _ : state)
        benchmark::DoNotOptimize(subject());
    const BestTimes best = BestOfAlternatingRounds(3, subject, baseline);
    state.counters["x_plain"] = best.Ratio();
    state.counters["us_per_survey"] = best.subject * 1E6 / surveys;
    state.counters["plain_us_per_survey"] = best.baseline * 1E6 / surveys;
    InclinoRptModule::ClearCalcSheet();
}
BENCHMARK(BM_InclinoWorkTable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_InclinoPrintedSheet(benchmark::State& state)
{
    // One survey of 30 rows a page after the first.
    const int pages = int(state.range(0));
    MakeInclinometer(pages, 30);
    int built = 0;
    size_t bytes = 0;
    const auto subject = [&] {
        PrepareTable(pages);
        return SecondsOf([&] {
            PrintDocument doc;
            PrintModule::PrintSheetByTitle(doc, InclinoRptModule::SheetTitle, QStringLiteral("B-1"), nullptr);
            built = doc.PageCount();
            bytes = doc.MemoryBytes();
        });
    };
    double seconds = 0;
    for (auto _ : state)
        seconds = subject();
    state.counters["pages"] = built;
    state.counters["us_per_page"] = seconds * 1E6 / std::max(built, 1);
    state.counters["bytes_per_page"] = double(bytes) / std::max(built, 1);
}
BENCHMARK(BM_InclinoPrintedSheet)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
