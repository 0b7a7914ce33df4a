// The pipe strain gauge's work table and its figure path for 100, 500 and
// 1,000 surveys of 200 rows in two directions, readings taken from earlier
// surveys where missing (half of them are), against one bare pass over the
// same readings: each row's two strains from its own four readings, without
// look-ups, carrying or a table. The figure compares against two base dates.
// Counters: "x_bare" time over the bare pass, "us_per_survey".
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/figure/CFigDist.h"
#include "print/PrintModule.h"
#include "reports/pipestrain/DistRptModule.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int Rows = 200;
int32_t benchGauge = -1;

void MakeGauge(int surveys)
{
    DistModule::DistGauges.clear();
    benchGauge = DistModule::NewDistGauge(QStringLiteral("P-1"));
    DistGaugeRecord& g = DistModule::DistGauges[size_t(benchGauge)];
    g.Loaded = true;
    g.GaugeLayout = 1;
    g.UseFollow = true;
    g.Surveys.resize(size_t(surveys));
    uint32_t seed = 12345;
    const auto missing = [&] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % 2 == 0;
    };
    for (int s = 0; s < surveys; ++s) {
        DistSurvey& survey = g.Surveys[size_t(s)];
        survey.SurveyDate = 40000 + s;
        DistModule::SizeSurveyRows(survey, Rows, false);
        for (int r = 0; r < Rows; ++r) {
            survey.Depth[size_t(r)] = 0.5 * (r + 1);
            survey.XN[size_t(r)] = missing() ? MissingValue : 1000 + s + r;
            survey.XR[size_t(r)] = missing() ? MissingValue : 1000 - s;
            survey.YN[size_t(r)] = missing() ? MissingValue : 900 + 2 * s;
            survey.YR[size_t(r)] = missing() ? MissingValue : 900;
        }
    }
    g.SurveyCount = surveys;
    PrintModule::PrintItemName = QStringLiteral("P-1");
    PrintModule::SheetPrintHeader.StartIndex = 0;
    PrintModule::SheetPrintHeader.EndIndex = surveys - 1;
}

// Every reading read once, both strains of each row made where its own
// readings are present: the least any table of these readings can cost.
[[gnu::noinline]] double BarePass()
{
    const DistGaugeRecord& g = DistModule::DistGauges[size_t(benchGauge)];
    double total = 0;
    for (const DistSurvey& s : g.Surveys) {
        for (int r = 0; r < s.RowCount; ++r) {
            const double d = s.Depth[size_t(r)];
            const double xn = s.XN[size_t(r)], xr = s.XR[size_t(r)];
            const double yn = s.YN[size_t(r)], yr = s.YR[size_t(r)];
            if (d == MissingValue)
                continue;
            if (xn != MissingValue && xr != MissingValue)
                total += s.Coefficient * (xn - xr) / 2;
            if (yn != MissingValue && yr != MissingValue)
                total += s.Coefficient * (yn - yr) / 2;
        }
    }
    return total;
}

template <class Subject>
void Measure(benchmark::State& state, Subject subject)
{
    const int surveys = int(state.range(0));
    MakeGauge(surveys);
    const auto timed = [&] { return SecondsOf(subject); };
    const auto baseline = [] { return SecondsOf([] { benchmark::DoNotOptimize(BarePass()); }); };
    for (auto _ : state)
        benchmark::DoNotOptimize(timed());
    const BestTimes best = BestOfAlternatingRounds(3, timed, baseline);
    state.counters["x_bare"] = best.Ratio();
    state.counters["us_per_survey"] = best.subject * 1E6 / surveys;
    state.counters["bare_us_per_survey"] = best.baseline * 1E6 / surveys;
    DistRptModule::ClearSheetValues();
}

void BM_DistWorkTable(benchmark::State& state)
{
    Measure(state, [] {
        DistRptModule::PrepareCalcSheet(0);
        DistRptModule::SetBaseDateIndex(0);
        DistRptModule::ComputeSheetValues();
    });
}
BENCHMARK(BM_DistWorkTable)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DistFigurePath(benchmark::State& state)
{
    const int surveys = int(state.range(0));
    CFigDist figure;
    figure.ListDateStandard.Add(40000);
    figure.ListDateStandard.Add(40000 + surveys / 2);
    DistRptModule::DistSheetTable copy;
    DepthProfileExport profile;
    Measure(state, [&] {
        benchmark::DoNotOptimize(DistRptModule::CalcSheetForFigure(benchGauge, figure, copy, profile));
    });
}
BENCHMARK(BM_DistFigurePath)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    DefaultToOffscreen();
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
