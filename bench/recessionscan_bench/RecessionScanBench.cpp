// The recession-coefficient scan of 1,000 patterns (500 α × 2 n) of a daily
// water level on ten daily years of rain, beside the same 1,000 bare
// regression calls on one object, timed in alternating rounds in the same run
// (the best of each kept). Two cases: the scan loop alone, and the scan as the
// dialog runs it (grid, labels, progress, events every third pattern).
// Counters: x_base the case's time over the baseline's; case_ms, base_ms;
// peak_MB and base_peak_MB the peak resident memory of one run of each.

#include "analysis/regression/ARWRunContext.h"
#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/scan/CalcRecessionCoeffForm.h"
#include "analysis/regression/scan/CalcRecessionCoeffScan.h"
#include "platform/grid/SpreadGrid.h"

#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/DailyRainWaterSite.h"
#include "support/PeakMemory.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using DailyRainWaterSite::FirstDay;
constexpr int32_t Days = 3652;       // ten years
const QString RainName = QStringLiteral("R");
const QString WaterName = QStringLiteral("R"); // preselected by the dialog

void MakeSite()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    std::mt19937 random(75);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> rain(static_cast<size_t>(Days)), level(static_cast<size_t>(Days));
    double store = 0;
    for (int32_t d = 0; d < Days; ++d) {
        rain[size_t(d)] = unit(random) < 0.4 ? std::round(unit(random) * 80) / 2 : 0.0;
        store = store * 0.85 + rain[size_t(d)];
        level[size_t(d)] = 3.0 + store / 40.0 + unit(random);
    }
    DailyRainWaterSite::Make(RainName, rain, WaterName, level);
}

RecessionScanChoices Choices()
{
    RecessionScanChoices c;
    c.RainDataName = RainName;
    c.WaterDataName = WaterName;
    c.FormulaChoice = 0;
    c.WaterSampling = 0;
    c.SamplingBegin = FirstDay;
    c.SamplingEnd = FirstDay + Days - 1;
    c.Alpha = {0.501, 1.0, 0.001}; // 500 values
    c.Days = {10, 30, 20};         // 2 values
    return c;
}

// The baseline: the scan's 1,000 regressions called bare, in scan order.
double BareCalls(const CDataARW& settings, int64_t& succeeded)
{
    CDataARW work;
    work.CopyData(settings);
    ARWRunContext run;
    double sum = 0;
    succeeded = 0;
    for (double alpha : ScanRangeValues::Values({settings.JiAlphaFor, settings.JiAlphaTo, settings.JiAlphaStep},
                                                ScanRangeValues::AlphaScale))
        for (double n : ScanRangeValues::Values({settings.JiDaysFor, settings.JiDaysTo, settings.JiDaysStep},
                                                ScanRangeValues::DaysScale)) {
            work.JiAlpha = alpha;
            work.JiDays = n;
            work.JiDelayDays = 0;
            if (ARWcalcModule::CalcCorrelationRainToWater(work, run)) {
                ++succeeded;
                sum += work.CorrelationValue();
            }
        }
    return sum;
}

// Types into a range box and leaves it by Tab, as the user does: the dialog
// takes a box's value only when the keys really move on from it.
void Enter(QDialog& form, const char* box, double value)
{
    auto* edit = form.findChild<QLineEdit*>(QString::fromLatin1(box));
    edit->setFocus(Qt::TabFocusReason);
    edit->setText(QString::number(value, 'g', 15));
    form.findChild<QPushButton*>(QStringLiteral("StartButton"))->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// One run of each side for its peak memory, then the alternating rounds;
// `ok` is asked after them.
template <class Scan, class Bare, class Ok>
void Measure(benchmark::State& state, Scan scan, Bare bare, Ok ok)
{
    PeakMemory::Reset();
    scan();
    const double peak = PeakMemory::PeakMb();
    PeakMemory::Reset();
    bare();
    const double basePeak = PeakMemory::PeakMb();
    BestTimes best;
    for (auto _ : state)
        best = BestOfAlternatingRounds(int(state.range(0)), scan, bare);
    if (!ok())
        state.SkipWithError("a scan pattern failed or differed from the bare calls");
    state.counters["x_base"] = best.Ratio();
    state.counters["case_ms"] = best.subject * 1E3;
    state.counters["base_ms"] = best.baseline * 1E3;
    state.counters["peak_MB"] = peak;
    state.counters["base_peak_MB"] = basePeak;
}

void ScanLoop(benchmark::State& state)
{
    MakeSite();
    const CDataARW prepared = CalcRecessionCoeffScan::PrepareScanData(Choices());
    IRecessionScanObserver quiet;
    RecessionScanOutcome outcome;
    int64_t succeeded = 0;
    const auto scan = [&] {
        CDataARW settings = prepared, best;
        return SecondsOf([&] { outcome = CalcRecessionCoeffScan::RunScan(settings, best, quiet); });
    };
    const auto bare = [&] { return SecondsOf([&] { benchmark::DoNotOptimize(BareCalls(prepared, succeeded)); }); };
    Measure(state, scan, bare, [&] { return outcome.Done == 1000 && succeeded == 1000 && outcome.BestRow > 0; });
}

void ScanDialog(benchmark::State& state)
{
    MakeSite();
    const CDataARW prepared = CalcRecessionCoeffScan::PrepareScanData(Choices());
    CalcRecessionCoeffForm form;
    form.Load(RainName, FirstDay, FirstDay + Days - 1, false);
    form.show();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    form.findChild<QRadioButton*>(QStringLiteral("OptionWaterSampling0"))->click();
    form.findChild<QRadioButton*>(QStringLiteral("OptionFormulaChoice0"))->click();
    const RecessionScanChoices c = Choices();
    Enter(form, "AlphaBeginTextbox", c.Alpha.from);
    Enter(form, "AlphaEndTextbox", c.Alpha.to);
    Enter(form, "AlphaIncTextbox", c.Alpha.step);
    Enter(form, "NBeginTextbox", c.Days.from);
    Enter(form, "NEndTextbox", c.Days.to);
    Enter(form, "NIncTextbox", c.Days.step);
    auto* start = form.findChild<QPushButton*>(QStringLiteral("StartButton"));
    int64_t succeeded = 0;
    const auto scan = [&] { return SecondsOf([&] { start->click(); }); };
    const auto bare = [&] { return SecondsOf([&] { benchmark::DoNotOptimize(BareCalls(prepared, succeeded)); }); };
    const auto* okButton = form.findChild<QPushButton*>(QStringLiteral("OKButton"));
    // A result cell for every pattern of the ranges typed, 1,000 as the bare calls.
    const auto* results = form.findChild<SpreadGrid*>(QStringLiteral("SpreadResults"));
    const auto scannedAll = [&] {
        return int64_t(results->MaxRows()) * (results->MaxCols() - CalcRecessionCoeffScan::LabelColumns) == 1000;
    };
    Measure(state, scan, bare,
            [&] { return okButton->isEnabled() && succeeded == 1000 && form.ResultN > 0 && scannedAll(); });
}

} // namespace

// The argument is the number of alternating rounds.
BENCHMARK(ScanLoop)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ScanDialog)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    DefaultToOffscreen();
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
