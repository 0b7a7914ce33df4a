// The trial results page of the judgement's settings dialog over 2,000 trials
// (40 n × 50 α, 301 classes each): filling the trial grid beside filling a
// bare grid with the same texts, and adopting a case with its preview beside
// copying both periods' trial tables once; and the dialog's 計算 over ten
// daily years of rain and water level with those 2,000 trials beside the
// bare calculation's run of the same steps. Timed in alternating rounds in
// the same run (the best of each kept). Counters: x_base is the case's time
// over its baseline's; case_ms, base_ms.

#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/CWaterExclusionCalc.h"
#include "analysis/drainage/WaterExclusionForm.h"
#include "document/CDataHelper.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/DailyRainWaterSite.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int32_t NCount = 40;
constexpr int32_t AlphaCount = 50;
constexpr int32_t TopClass = 300;
constexpr int Rounds = 5;

// A tally whose frequencies rise over the classes and part most at a class
// of its own.
TrialTally Tally(int32_t n, int32_t a, bool before)
{
    TrialTally tally;
    tally.TopClass = TopClass;
    tally.Alpha = 0.01 * (a + 1);
    tally.N = n + 1;
    tally.LargestDifferenceClass = (n * 7 + a * 3 + (before ? 0 : 40)) % TopClass;
    for (int32_t k = 0; k <= TopClass; ++k) {
        const double all = double(k + 1) / (TopClass + 1);
        const double displaced = k < tally.LargestDifferenceClass ? all / 3 : all;
        tally.Rows.push_back({k, k % 5, 1.0, k % 2, k % 5 - k % 2, all, displaced, all - displaced});
    }
    tally.DayCount = 2 * (TopClass + 1);
    tally.DisplacementDayCount = TopClass + 1;
    return tally;
}

TrialTallyTable Table(bool before)
{
    TrialTallyTable table(NCount);
    for (int32_t n = 0; n < NCount; ++n)
        for (int32_t a = 0; a < AlphaCount; ++a)
            table[size_t(n)].push_back(Tally(n, a, before));
    return table;
}

// A figure that keeps the 2,000 trials and has adopted none yet.
void KeepTrials(CFigWaterExclusion& figure)
{
    figure.CalcEffectRainClass = 1;
    figure.AlphaTrialBegin = 0.01;
    figure.AlphaTrialEnd = 0.50;
    figure.AlphaTrialInc = 0.01;
    figure.NTrialBegin = 1;
    figure.NTrialEnd = NCount;
    figure.NTrialInc = 1;
    figure.BeforeTrialTable(Table(true));
    figure.AfterTrialTable(Table(false));
    figure.PBLNKeepTrialInfoFlg(true);
}

void Report(benchmark::State& state, const BestTimes& best)
{
    state.counters["x_base"] = best.Ratio();
    state.counters["case_ms"] = best.subject * 1000;
    state.counters["base_ms"] = best.baseline * 1000;
}

void FillTrialGrid(benchmark::State& state)
{
    CFigWaterExclusion figure;
    KeepTrials(figure);
    WaterExclusionForm form;
    form.Load(figure);
    auto* grid = form.findChild<SpreadGrid*>(QStringLiteral("sprTrialResult"));
    const int32_t rows = grid->MaxRows();
    const int32_t cols = grid->MaxCols();
    std::vector<QString> texts;
    for (int32_t r = 1; r <= rows; ++r)
        for (int32_t c = 1; c <= cols; ++c) {
            QString text;
            grid->GetText(c, r, text);
            texts.push_back(text);
        }
    SpreadGrid bare;
    bare.SetMaxCols(cols);
    for (auto _ : state) {
        const BestTimes best = BestOfAlternatingRounds(
            Rounds, [&] { return SecondsOf([&] { form.ShowTrialResults(); }); },
            [&] {
                return SecondsOf([&] {
                    bare.SetMaxRows(0);
                    bare.SetMaxRows(rows);
                    size_t i = 0;
                    for (int32_t r = 1; r <= rows; ++r)
                        for (int32_t c = 1; c <= cols; ++c)
                            bare.SetText(c, r, texts[i++]);
                });
            });
        Report(state, best);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(FillTrialGrid)->Iterations(1)->Unit(benchmark::kMillisecond);

void AdoptAndPreview(benchmark::State& state)
{
    CFigWaterExclusion figure;
    KeepTrials(figure);
    WaterExclusionForm form;
    form.Load(figure);
    auto* grid = form.findChild<SpreadGrid*>(QStringLiteral("sprTrialResult"));
    const CWaterExclusionCalc& calc = *form.Calculation();
    int32_t row = 1;
    const auto enter = [grid](int32_t col, int32_t r) {
        grid->SetCol(col);
        grid->SetRow(r);
        grid->SetAction(SpreadActionActiveCell);
    };
    for (auto _ : state) {
        const BestTimes best = BestOfAlternatingRounds(
            Rounds,
            [&] {
                // Another row's column 1, from a cell of a row apart.
                row = (row + 997) % (NCount * AlphaCount) + 1;
                enter(2, row == 1 ? 2 : 1);
                return SecondsOf([&] { enter(1, row); });
            },
            [&] {
                return SecondsOf([&] {
                    TrialTallyTable before = calc.BeforeTrialTable();
                    TrialTallyTable after = calc.AfterTrialTable();
                    benchmark::DoNotOptimize(before.data());
                    benchmark::DoNotOptimize(after.data());
                });
            });
        Report(state, best);
    }
    state.counters["adopted_row"] = form.AdoptedTrialRow;
}
BENCHMARK(AdoptAndPreview)->Iterations(1)->Unit(benchmark::kMillisecond);

// Ten daily years of random rain and of a water level that rises after it.
constexpr int32_t RunDays = 3653;

void MakeRunSite()
{
    DailyRainWaterSite::MakeRandom(RunDays, 76, QStringLiteral("R"), QStringLiteral("W"));
    CDataHelper::SetGaugeReadings({[](int32_t i) -> std::span<const ObservationPoint> {
                                       const WeatherGaugeRecord& g = WeatherModule::WeatherRecords[size_t(i)];
                                       return std::span(g.Points).first(size_t(g.PointCount));
                                   },
                                   [](int32_t i) -> std::span<const ObservationPoint> {
                                       const WaterGaugeRecord& g = WaterModule::WaterRecords[size_t(i)];
                                       return std::span(g.Points).first(size_t(g.PointCount));
                                   }});
}

// The 2,000 trials (α 0.01 .. 0.50 × n 1 .. 40) over the water level, five
// years before the works and five after.
void RunnableFigure(CFigWaterExclusion& figure)
{
    using DailyRainWaterSite::FirstDay;
    figure.CalcEffectRainClass = 1;
    figure.RainDataName = QStringLiteral("R");
    figure.AlphaTrialBegin = 0.01;
    figure.AlphaTrialEnd = 0.50;
    figure.AlphaTrialInc = 0.01;
    figure.NTrialBegin = 1;
    figure.NTrialEnd = NCount;
    figure.NTrialInc = 1;
    figure.FluctuationDataType = 0;
    figure.FluctuationDataName = QStringLiteral("W");
    figure.FluctuationForJudge = 0.2;
    figure.WaterLvDiffJudgment = 0;
    figure.BeginDateInBeforeExec = FirstDay + 30;
    figure.EndDateInBeforeExec = FirstDay + 1826;
    figure.BeginDateInAfterExec = FirstDay + 1827;
    figure.EndDateInAfterExec = FirstDay + RunDays - 1;
}

void RunThroughTheDialog(benchmark::State& state)
{
    MakeRunSite();
    MessageBoxes::SetHandler([](QWidget*, const MessageBoxes::Box&) { return QMessageBox::Ok; });
    CFigWaterExclusion figure;
    RunnableFigure(figure);
    WaterExclusionForm form;
    form.Load(figure);
    auto* start = form.findChild<QPushButton*>(QStringLiteral("cmdCalcStart"));
    const WaterExclusionSettings settings = figure.TrialSettings();
    bool ok = true;
    for (auto _ : state) {
        const BestTimes best = BestOfAlternatingRounds(
            2,
            [&] {
                return SecondsOf([&] {
                    start->click();
                    ok = ok && form.Calculation() && form.Calculation()->FLNGGetHitEffectRainCount(true) > 0;
                });
            },
            [&] {
                return SecondsOf([&] {
                    CWaterExclusionCalc calc;
                    ok = calc.SetTrialInfo(settings) && calc.FSUBMekeEffectiveRainTable(1)
                         && calc.FBLNCalcFluctuationPerDayInWaterData(0) && calc.TallyTrialTables(true)
                         && calc.FBLNMakeDisplacementList(true) && calc.FBLNMakeDisplacementList(false) && ok;
                    benchmark::DoNotOptimize(calc.FLNGGetHitEffectRainCount(true));
                });
            });
        Report(state, best);
    }
    MessageBoxes::SetHandler({});
    if (!ok)
        state.SkipWithError("a run failed");
    auto* grid = form.findChild<SpreadGrid*>(QStringLiteral("sprTrialResult"));
    state.counters["rows"] = grid->MaxRows();
}
BENCHMARK(RunThroughTheDialog)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    DefaultToOffscreen();
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
