// The condition scan of a regression over ten hourly years (effective rain of
// gauge "R" against water level "W"), through the real scan dialog: its range
// boxes filled, 走査開始 clicked, every pattern written into the grid with the
// events let run after each. Against the same patterns as bare SetBaseTarget
// runs in the same order. Two scans of 1,000 patterns: α alone (1,000
// effective-rain tables, none shared) and both samplings × both formulas × 250
// α (each table shared by four patterns). Counters: peak_rss_mb of the process
// after the case and patterns_mb, the copies the scan keeps for the report.

#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/CDataARW.h"
#include "analysis/regression/scan/ARWScanForm.h"
#include "support/BenchMain.h"
#include "support/HourlyRegressionSite.h"
#include "support/PeakMemory.h"
#include "support/RatioReporter.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace HourlyRegressionSite;

struct ScanCase {
    double alphaFrom;
    double alphaTo;
    bool bothSamplings; // and both formulas
};

const ScanCase AlphaOnly{0.001, 1.0, false};
const ScanCase SharedTables{0.751, 1.0, true};

void MakeSite()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    std::mt19937 random(75);
    MakeHourlySite(random);
}

CDataARW Regression()
{
    CDataARW data;
    data.MinIndexCheck = EffectiveRainKind;
    data.MaxIndexCheck = WaterLevelKind;
    data.AnalyzeSetting = QStringLiteral("R");
    data.AnalyzeSampling = QStringLiteral("W");
    data.dateSpan = 1;
    data.DateSamplingStart = data.DateAnaStart = HourDate(0);
    data.DateSamplingEnd = data.DateAnaEnd = HourDate(Hours - 1);
    return data;
}

// Types the value into the box and moves on, which stores it.
void Enter(QLineEdit* box, QLineEdit* next, double value)
{
    box->setFocus();
    box->setText(QString::number(value));
    next->setFocus();
    QApplication::processEvents();
}

void Scan(benchmark::State& state, const ScanCase& c)
{
    MakeSite();
    PeakMemory::Reset();
    CDataARW data = Regression();
    int64_t patterns = 0;
    double patternBytes = 0;
    for (auto _ : state) {
        EffectiveRainCache::Clear();
        ARWScanForm form;
        form.PreparationScanForm(data);
        form.show();
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
        Enter(form.TextJ1[1], form.TextJ1[0], c.alphaTo);
        Enter(form.TextJ1[0], form.TextJ1[2], c.alphaFrom);
        Enter(form.TextJ1[2], form.TextJ1[1], 0.001);
        if (c.bothSamplings) {
            form.OptionAnalyzeTarget[2]->click();
            form.OptionFormulaChoice[2]->click();
        }
        form.CommandScanningStart->click();
        patterns = int64_t(form.State().ScanningPatternData.size());
        patternBytes = double(form.State().ScanningPatternData.capacity() * sizeof(CDataARW));
        if (!form.LabelPatternCount->text().contains(QStringLiteral("走査完了")))
            state.SkipWithError(form.LabelPatternCount->text().toStdString().c_str());
    }
    if (patterns != 1000)
        state.SkipWithError("the scan did not make 1,000 patterns");
    state.counters["peak_rss_mb"] = PeakMemory::PeakMb();
    state.counters["patterns_mb"] = patternBytes / (1 << 20);
}

void Baseline(benchmark::State& state, const ScanCase& c)
{
    MakeSite();
    PeakMemory::Reset();
    const int16_t last = c.bothSamplings ? 1 : 0;
    for (auto _ : state) {
        EffectiveRainCache::Clear();
        CDataARW data = Regression();
        ARWRunContext run;
        int64_t fitted = 0;
        for (int16_t sampling = 0; sampling <= last; ++sampling) {
            for (int16_t formula = 0; formula <= last; ++formula) {
                for (int a = int(std::lround(c.alphaFrom * 1000)); a <= int(std::lround(c.alphaTo * 1000)); ++a) {
                    data.AnalyzeSamplingTarget = sampling;
                    data.FormulaChoice = formula;
                    data.JiAlpha = a / 1000.0;
                    fitted += ARWcalcModule::SetBaseTarget(data, run) ? 1 : 0;
                    benchmark::DoNotOptimize(data.corr);
                }
            }
        }
        benchmark::DoNotOptimize(fitted);
    }
    state.counters["peak_rss_mb"] = PeakMemory::PeakMb();
}

void BM_AlphaOnlyBaseline(benchmark::State& state)
{
    Baseline(state, AlphaOnly);
}
void BM_AlphaOnlyScan(benchmark::State& state)
{
    Scan(state, AlphaOnly);
}
void BM_SharedTablesBaseline(benchmark::State& state)
{
    Baseline(state, SharedTables);
}
void BM_SharedTablesScan(benchmark::State& state)
{
    Scan(state, SharedTables);
}

BENCHMARK(BM_AlphaOnlyBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlphaOnlyScan)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SharedTablesBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SharedTablesScan)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    DefaultToOffscreen();
    QApplication app(argc, argv);
    RatioReporter reporter("x the same patterns as bare SetBaseTarget runs");
    return RunBenchmarks(argc, argv, &reporter);
}
