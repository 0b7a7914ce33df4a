// The multi-layer gauge's calculation-sheet work table for 300 surveys of 200
// and 1,000 rows, the gauge storing differences or cumulative values, the
// use-previous-reading option off or on (a tenth of the readings missing),
// against one bare pass over the same readings: each row's reading summed
// where it and its depth are present, without look-ups or a table.
// Counters: "x_bare" time over the bare pass, "us_per_survey". Beside it
// "x_fair": time over the table's own arithmetic written plainly (FairPass).
#include "instruments/multilayer/StratumModule.h"
#include "print/PrintModule.h"
#include "reports/multilayer/StratumRptModule.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int Surveys = 300;
int32_t benchGauge = -1;

void MakeGauge(int rows, int16_t valueMode, bool usePrevious)
{
    StratumModule::StratumRecords.clear();
    benchGauge = StratumModule::NewStratumGauge(QStringLiteral("M-1"));
    StratumGaugeRecord& g = StratumModule::StratumRecords[size_t(benchGauge)];
    g.Loaded = true;
    g.Header.ValueMode = valueMode;
    g.UseFollow = usePrevious;
    g.Surveys.resize(Surveys);
    uint32_t seed = 12345;
    const auto missing = [&] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % 10 == 0;
    };
    for (int s = 0; s < Surveys; ++s) {
        StratumSurvey& survey = g.Surveys[size_t(s)];
        survey.SurveyDate = 40000 + s;
        survey.RowCount = int16_t(rows);
        survey.Depth.assign(size_t(rows) + 1, MissingValue);
        survey.Value.assign(size_t(rows) + 1, MissingValue);
        for (int r = 0; r < rows; ++r) {
            survey.Depth[size_t(r)] = 0.5 * (r + 1);
            survey.Value[size_t(r)] = missing() ? MissingValue : 0.1 * (s % 7) - 0.01 * r;
        }
    }
    g.SurveyCount = Surveys;
    PrintModule::PrintItemName = QStringLiteral("M-1");
    PrintModule::SheetPrintHeader.StartIndex = 0;
    PrintModule::SheetPrintHeader.EndIndex = Surveys - 1;
}

// Every reading read once and summed where present: the least any table of
// these readings can cost.
[[gnu::noinline]] double BarePass()
{
    const StratumGaugeRecord& g = StratumModule::StratumRecords[size_t(benchGauge)];
    double total = 0;
    for (const StratumSurvey& s : g.Surveys) {
        for (int r = 0; r < s.RowCount; ++r) {
            const double d = s.Depth[size_t(r)], v = s.Value[size_t(r)];
            if (d != MissingValue && v != MissingValue)
                total += v;
        }
    }
    return total;
}

// The work the table itself must do, written plainly for surveys that share
// their depths row by row: per row the reading (carried forward since the base
// survey with the option), the cumulative value and the difference from the
// row of the survey before, the base survey's cumulative value, the elongation
// and, from the bottom, the interval elongation and its sum, into eight flat
// columns sized beforehand (the table's ninth holds the other value mode's
// reading, untouched here), each cell written once, without look-ups.
class FairPass {
public:
    enum { Difference, Cumulative, Base, Elongation, Interval, Accumulation, Depth, Stored, Count };

    void Size(int rows)
    {
        rows_ = rows;
        for (std::vector<double>& column : columns_)
            column.assign(size_t(Surveys) * size_t(rows), MissingValue);
        latest_.assign(size_t(rows), MissingValue);
    }

    [[gnu::noinline]] double Run()
    {
        const StratumGaugeRecord& g = StratumModule::StratumRecords[size_t(benchGauge)];
        const bool increments = g.Header.ValueMode == 0;
        // Every cell is written once below (every survey holds all its rows),
        // so only the carried readings start over.
        std::fill(latest_.begin(), latest_.end(), MissingValue);
        const auto present = [](double v) { return v != MissingValue; };
        for (size_t s = 0; s < g.Surveys.size(); ++s) {
            const StratumSurvey& survey = g.Surveys[s];
            const size_t at = s * size_t(rows_), before = at - size_t(rows_);
            for (int r = 0; r < survey.RowCount; ++r) {
                const size_t i = at + size_t(r);
                const double depth = survey.Depth[size_t(r)], stored = survey.Value[size_t(r)];
                double v = stored;
                if (g.UseFollow) {
                    if (present(stored))
                        latest_[size_t(r)] = stored;
                    v = increments ? (present(stored) ? stored : present(latest_[size_t(r)]) ? 0.0 : MissingValue)
                                   : latest_[size_t(r)];
                }
                columns_[Depth][i] = depth;
                columns_[Stored][i] = stored;
                const double last = s > 0 ? columns_[Cumulative][before + size_t(r)] : MissingValue;
                if (increments) {
                    columns_[Difference][i] = v;
                    columns_[Cumulative][i] = s == 0 ? v : present(last) && present(v) ? last + v : MissingValue;
                } else {
                    columns_[Cumulative][i] = v;
                    columns_[Difference][i] = s == 0 ? v : present(last) && present(v) ? v - last : MissingValue;
                }
                const double base = columns_[Cumulative][size_t(r)];
                columns_[Base][i] = base;
                const double c = columns_[Cumulative][i];
                columns_[Elongation][i] = present(c) && present(base) ? c - base : MissingValue;
            }
            double below = MissingValue, sum = 0;
            bool deepest = true;
            for (int r = survey.RowCount - 1; r >= 0; --r) {
                const size_t i = at + size_t(r);
                const double e = columns_[Elongation][i];
                if (!present(e)) {
                    columns_[Interval][i] = MissingValue;
                    columns_[Accumulation][i] = MissingValue;
                    continue;
                }
                const double interval = deepest ? 0.0 : below - e;
                columns_[Interval][i] = interval;
                sum = deepest ? 0.0 : sum + interval;
                columns_[Accumulation][i] = sum;
                deepest = false;
                below = e;
            }
        }
        return columns_[Accumulation][0];
    }

private:
    int rows_ = 0;
    std::vector<double> columns_[Count];
    std::vector<double> latest_;
};

// Arguments: rows, value mode, use-previous.
void BM_StratumWorkTable(benchmark::State& state)
{
    const int rows = int(state.range(0));
    MakeGauge(rows, int16_t(state.range(1)), state.range(2) != 0);
    const auto subject = [] {
        StratumRptModule::PrepareCalcSheet();
        StratumRptModule::SetBaseDateIndex(0);
        StratumRptModule::CalcSheet();
    };
    const auto timed = [&] { return SecondsOf(subject); };
    const auto baseline = [] { return SecondsOf([] { benchmark::DoNotOptimize(BarePass()); }); };
    for (auto _ : state)
        benchmark::DoNotOptimize(timed());
    FairPass fair;
    fair.Size(rows);
    const auto fairBaseline = [&] { return SecondsOf([&] { benchmark::DoNotOptimize(fair.Run()); }); };
    const BestTimes best = BestOfAlternatingRounds(3, timed, baseline);
    const BestTimes againstFair = BestOfAlternatingRounds(3, timed, fairBaseline);
    state.counters["x_bare"] = best.Ratio();
    state.counters["x_fair"] = againstFair.Ratio();
    state.counters["us_per_survey"] = best.subject * 1E6 / Surveys;
    state.counters["bare_us_per_survey"] = best.baseline * 1E6 / Surveys;
    state.counters["fair_us_per_survey"] = againstFair.baseline * 1E6 / Surveys;
    StratumRptModule::ClearCalcSheet();
}
BENCHMARK(BM_StratumWorkTable)
    ->ArgsProduct({{200, 1000}, {0, 1}, {0, 1}})
    ->ArgNames({"rows", "mode", "prev"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    DefaultToOffscreen();
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
