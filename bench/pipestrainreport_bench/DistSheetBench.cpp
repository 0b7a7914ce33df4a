// The pipe strain gauge's work table and its figure path for 100, 500 and
// 1,000 surveys of 200 rows in two directions, readings taken from earlier
// surveys where missing (half of them are), against one bare pass over the
// same readings: each row's two strains from its own four readings, without
// look-ups, carrying or a table. The figure compares against two base dates.
// Counters: "x_bare" time over the bare pass, "us_per_survey". Beside it
// "x_fair": time over the table's own arithmetic written plainly (FairPass),
// and "fair_x_bare", that arithmetic over the bare pass: the least any design
// of the table reaches; "streamed_x_bare", the same with every value only
// read as a page takes it and none kept: the least even a table made as the
// pages read it reaches. The figure path adds "x_fair_figure" and
// "fair_figure_x_bare" with the figure's own extra work in the fair pass.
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

// The work the table itself must do, written plainly: each row's 15 values,
// the two strains from the readings carried forward along the row since the
// base survey (survey 0), rounded half away from zero, the base survey's
// strains, the changes and their sums from the bottom, the readings and the
// depth, in one pass per survey from the bottom row up into flat arrays sized
// beforehand, each value written once (the differences, which a cumulative
// sheet leaves missing, as missing), and without look-ups, since the surveys
// share their depths: a row only checks that the base row has its depth. The
// bare pass reads the readings once and makes one strain of them; the table
// must make 13 values a row and store 15. With `figure`, the figure path's
// extra work besides: the second base date from survey `secondBase` on, the
// caller's copy of the table and the export's depth and two values a row.
class FairPass {
public:
    static constexpr int Values = 15;
    enum { SX, SY, BX, BY, CX, CY, AX, AY, DX, DY, XN, XR, YN, YR, Depth };

    void Size(int surveys)
    {
        for (std::vector<double>& column : columns_)
            column.assign(size_t(surveys) * Rows, MissingValue);
        for (std::vector<double>& column : copy_)
            column.assign(size_t(surveys) * Rows, MissingValue);
        profile_.assign(size_t(surveys) * Rows * 3, MissingValue);
        latest_.assign(size_t(Rows) * 4, MissingValue);
    }

    [[gnu::noinline]] double Run(bool figure, size_t secondBase = 0) { return Pass<true>(figure, secondBase); }
    // The same values, each one added up as a page reading it would take it,
    // none kept but the base survey's strains: the least even a table made
    // lazily, as the pages read it, can cost.
    [[gnu::noinline]] double Streamed() { return Pass<false>(false, 0); }

private:
    template <bool Stored>
    double Pass(bool figure, size_t secondBase)
    {
        const DistGaugeRecord& g = DistModule::DistGauges[size_t(benchGauge)];
        double* out[Values];
        for (int c = 0; c < Values; ++c)
            out[c] = columns_[c].data();
        double read = 0;
        // Where a value goes: its column, or the sum of the values read.
        const auto put = [&](int column, size_t o, double v) {
            if constexpr (Stored)
                out[column][o] = v;
            else
                read += v != MissingValue ? v : 0.0;
        };
        std::fill(latest_.begin(), latest_.end(), MissingValue);
        const double* baseDepth = g.Surveys.empty() ? nullptr : g.Surveys[0].Depth.data();
        for (size_t s = 0; s < g.Surveys.size(); ++s) {
            const DistSurvey& survey = g.Surveys[s];
            const double coefficient = survey.Coefficient;
            const double* depths = survey.Depth.data();
            const double* readings[4] = {survey.XN.data(), survey.XR.data(), survey.YN.data(), survey.YR.data()};
            const size_t at = s * Rows;
            const size_t base = figure && secondBase > 0 && s >= secondBase ? secondBase : 0;
            double sum[2] = {0, 0};
            for (int r = survey.RowCount - 1; r >= 0; --r) {
                const size_t o = at + size_t(r);
                const double depth = depths[r];
                if (depth == MissingValue) {
                    for (int c = 0; c < Values; ++c)
                        put(c, o, MissingValue);
                    continue;
                }
                double* latest = &latest_[size_t(r) * 4];
                for (int c = 0; c < 4; ++c) {
                    const double own = readings[c][r];
                    latest[c] = own != MissingValue ? own : latest[c];
                    put(XN + c, o, own);
                }
                put(Depth, o, depth);
                const bool aligned = depth == baseDepth[r];
                for (int axis = 0; axis < 2; ++axis) {
                    const double m = Strain(latest[2 * axis], latest[2 * axis + 1], coefficient);
                    // The base survey itself takes its own strain, made just now.
                    const double m0 = !aligned ? MissingValue : s == base ? m : out[SX + axis][base * Rows + size_t(r)];
                    const bool both = m != MissingValue && m0 != MissingValue;
                    const double change = both ? m - m0 : MissingValue;
                    sum[axis] += both ? change : 0.0;
                    if (!Stored && s == base)
                        out[SX + axis][o] = m;
                    put(SX + axis, o, m);
                    put(BX + axis, o, m0);
                    put(CX + axis, o, change);
                    put(AX + axis, o, both ? sum[axis] : MissingValue);
                    if constexpr (Stored)
                        put(DX + axis, o, MissingValue);
                }
            }
        }
        if (figure) {
            for (int c = 0; c < Values; ++c)
                std::copy(columns_[c].begin(), columns_[c].end(), copy_[c].begin());
            double* p = profile_.data();
            for (size_t o = 0; o < columns_[Depth].size(); ++o) {
                p[3 * o] = out[Depth][o];
                p[3 * o + 1] = out[AX][o];
                p[3 * o + 2] = out[AY][o];
            }
        }
        return Stored ? columns_[AX][0] : read;
    }

    // c × (N − R) ÷ 2 half away from zero, inline: whole readings give whole
    // numbers and halves.
    static double Strain(double n, double r, double c)
    {
        if (n == MissingValue || r == MissingValue || c == MissingValue)
            return MissingValue;
        const double v = c * (n - r) / 2;
        const double whole = double(int64_t(v));
        const double f = v - whole;
        return std::fabs(f) >= 0.5 ? whole + std::copysign(1.0, v) : whole;
    }

    std::vector<double> columns_[Values];
    std::vector<double> copy_[Values];
    std::vector<double> profile_;
    std::vector<double> latest_;
};

template <class Subject>
void Measure(benchmark::State& state, Subject subject, bool figure = false)
{
    const int surveys = int(state.range(0));
    MakeGauge(surveys);
    const auto timed = [&] { return SecondsOf(subject); };
    const auto baseline = [] { return SecondsOf([] { benchmark::DoNotOptimize(BarePass()); }); };
    for (auto _ : state)
        benchmark::DoNotOptimize(timed());
    FairPass fair;
    fair.Size(surveys);
    const auto fairBaseline = [&] { return SecondsOf([&] { benchmark::DoNotOptimize(fair.Run(false)); }); };
    const BestTimes best = BestOfAlternatingRounds(3, timed, baseline);
    const BestTimes againstFair = BestOfAlternatingRounds(3, timed, fairBaseline);
    state.counters["x_bare"] = best.Ratio();
    state.counters["x_fair"] = againstFair.Ratio();
    // The least any table can cost, against the bare pass.
    state.counters["fair_x_bare"] = BestOfAlternatingRounds(3, fairBaseline, baseline).Ratio();
    const auto streamed = [&] { return SecondsOf([&] { benchmark::DoNotOptimize(fair.Streamed()); }); };
    state.counters["streamed_x_bare"] = BestOfAlternatingRounds(3, streamed, baseline).Ratio();
    if (figure) {
        const auto fairFigure = [&] {
            return SecondsOf([&] { benchmark::DoNotOptimize(fair.Run(true, size_t(surveys / 2))); });
        };
        state.counters["x_fair_figure"] = BestOfAlternatingRounds(3, timed, fairFigure).Ratio();
        state.counters["fair_figure_x_bare"] = BestOfAlternatingRounds(3, fairFigure, baseline).Ratio();
    }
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
    }, true);
}
BENCHMARK(BM_DistFigurePath)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    DefaultToOffscreen();
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
