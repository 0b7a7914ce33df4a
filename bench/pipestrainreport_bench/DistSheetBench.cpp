// The pipe strain gauge's work table and its figure path for 100, 500 and
// 1,000 surveys of 200 rows in two directions, readings taken from earlier
// surveys where missing (half of them are), against one bare pass over the
// same readings: each row's two strains from its own four readings, without
// look-ups, carrying or a table. The figure compares against two base dates.
// Counters: "x_bare" time over the bare pass, "us_per_survey". Beside it
// "x_fair": time over the table's own arithmetic written plainly (FairPass).
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/figure/CFigDist.h"
#include "print/PrintModule.h"
#include "reports/pipestrain/DistRptModule.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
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

// The work the table itself must do, written plainly: each row's 15 values
// (all first missing), the two strains from the readings carried forward
// along the row since the base survey (survey 0), the base survey's strains,
// the changes and their sums from the bottom, the readings and the depth,
// into flat arrays sized beforehand and without look-ups, since the surveys
// share their depths. The bare pass reads the readings once and makes one
// strain of them; the table must make 13 values a row and store 15.
class FairPass {
public:
    static constexpr int Values = 15;
    enum { SX, SY, BX, BY, CX, CY, AX, AY, DX, DY, XN, XR, YN, YR, Depth };

    void Size(int surveys)
    {
        for (std::vector<double>& column : columns_)
            column.assign(size_t(surveys) * Rows, MissingValue);
        latest_.assign(size_t(Rows) * 4, MissingValue);
    }

    [[gnu::noinline]] double Run()
    {
        const DistGaugeRecord& g = DistModule::DistGauges[size_t(benchGauge)];
        for (std::vector<double>& column : columns_)
            std::fill(column.begin(), column.end(), MissingValue);
        std::fill(latest_.begin(), latest_.end(), MissingValue);
        const auto strain = [](double n, double r, double c) {
            if (n == MissingValue || r == MissingValue || c == MissingValue)
                return MissingValue;
            return std::round(c * (n - r) / 2);
        };
        for (size_t s = 0; s < g.Surveys.size(); ++s) {
            const DistSurvey& survey = g.Surveys[s];
            const size_t at = s * Rows;
            for (int r = 0; r < survey.RowCount; ++r) {
                const double depth = survey.Depth[size_t(r)];
                if (depth == MissingValue)
                    continue;
                const double own[4] = {survey.XN[size_t(r)], survey.XR[size_t(r)], survey.YN[size_t(r)], survey.YR[size_t(r)]};
                double* latest = &latest_[size_t(r) * 4];
                for (int c = 0; c < 4; ++c) {
                    if (own[c] != MissingValue)
                        latest[c] = own[c];
                    columns_[XN + c][at + size_t(r)] = own[c];
                }
                columns_[Depth][at + size_t(r)] = depth;
                columns_[SX][at + size_t(r)] = strain(latest[0], latest[1], survey.Coefficient);
                columns_[SY][at + size_t(r)] = strain(latest[2], latest[3], survey.Coefficient);
                columns_[BX][at + size_t(r)] = columns_[SX][size_t(r)];
                columns_[BY][at + size_t(r)] = columns_[SY][size_t(r)];
            }
            for (int axis = 0; axis < 2; ++axis) {
                double sum = 0;
                for (int r = survey.RowCount - 1; r >= 0; --r) {
                    const double m = columns_[SX + axis][at + size_t(r)];
                    const double m0 = columns_[BX + axis][at + size_t(r)];
                    if (m == MissingValue || m0 == MissingValue)
                        continue;
                    columns_[CX + axis][at + size_t(r)] = m - m0;
                    sum += m - m0;
                    columns_[AX + axis][at + size_t(r)] = sum;
                }
            }
        }
        return columns_[AX][0];
    }

private:
    std::vector<double> columns_[Values];
    std::vector<double> latest_;
};

template <class Subject>
void Measure(benchmark::State& state, Subject subject)
{
    const int surveys = int(state.range(0));
    MakeGauge(surveys);
    const auto timed = [&] { return SecondsOf(subject); };
    const auto baseline = [] { return SecondsOf([] { benchmark::DoNotOptimize(BarePass()); }); };
    for (auto _ : state)
        benchmark::DoNotOptimize(timed());
    FairPass fair;
    fair.Size(surveys);
    const auto fairBaseline = [&] { return SecondsOf([&] { benchmark::DoNotOptimize(fair.Run()); }); };
    const BestTimes best = BestOfAlternatingRounds(3, timed, baseline);
    const BestTimes againstFair = BestOfAlternatingRounds(3, timed, fairBaseline);
    state.counters["x_bare"] = best.Ratio();
    state.counters["x_fair"] = againstFair.Ratio();
    state.counters["us_per_survey"] = best.subject * 1E6 / surveys;
    state.counters["bare_us_per_survey"] = best.baseline * 1E6 / surveys;
    state.counters["fair_us_per_survey"] = againstFair.baseline * 1E6 / surveys;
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
