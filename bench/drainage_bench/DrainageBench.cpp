// A drainage-works judgement over twenty daily years of rain and water level
// with 96 and 2,000 trials (one set widened to 400 classes, one not), beside
// its floor: one effective-rainfall table per
// trial (RainRptModule) and one walk of both periods' days per trial. Timed
// in alternating rounds in the same run (the best of each kept). Counters:
// x_base is the judgement's time over the baseline's; case_ms, base_ms;
// peak_mb the most memory the judgement held at once above what it started
// with (tables kept and the one effective-rainfall table of the trial), as
// sampled during the run.

#include "analysis/drainage/CWaterExclusionCalc.h"

#include "document/CDataHelper.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "instruments/water/WaterKinds.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherKinds.h"
#include "instruments/weather/WeatherModule.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/DailyRainWaterSite.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using DailyRainWaterSite::FirstDay;
constexpr int32_t Days = 7305;       // twenty years

void MakeSite()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    DailyRainWaterSite::MakeRandom(Days, 74, QStringLiteral("R"), QStringLiteral("W"));
    CDataHelper::SetGaugeReadings({[](int32_t i) -> std::span<const ObservationPoint> {
                                       const WeatherGaugeRecord& g = WeatherModule::WeatherRecords[size_t(i)];
                                       return std::span(g.Points).first(size_t(g.PointCount));
                                   },
                                   {}});
}

// 96 trials: α 0.50 .. 0.85 by 0.05 (8) × n 1 .. 34 by 3 (12); 2,000: α
// 0.01 .. 1.00 by 0.01 (100) × n 1 .. 20 (20), whose long decays pass 300 mm
// and widen every tally to 400; 2,000 that stay within 300 mm: α 0.01 .. 0.50
// (50) × n 1 .. 40 (40).
WaterExclusionSettings Settings(int32_t trials, bool narrow)
{
    WaterExclusionSettings settings;
    settings.RainDataName = QStringLiteral("R");
    settings.FluctuationDataName = QStringLiteral("W");
    settings.FluctuationForJudge = 0.2;
    settings.BeginDateInBeforeExec = FirstDay + 30;
    settings.EndDateInBeforeExec = FirstDay + 3652;
    settings.BeginDateInAfterExec = FirstDay + 3653;
    settings.EndDateInAfterExec = FirstDay + Days - 1;
    settings.NTrialBegin = 1;
    if (trials == 96) {
        settings.AlphaTrialBegin = 0.5;
        settings.AlphaTrialEnd = 0.85;
        settings.AlphaTrialInc = 0.05;
        settings.NTrialEnd = 34;
        settings.NTrialInc = 3;
    } else {
        settings.AlphaTrialBegin = 0.01;
        settings.AlphaTrialEnd = narrow ? 0.5 : 1.0;
        settings.AlphaTrialInc = 0.01;
        settings.NTrialEnd = narrow ? 40 : 20;
        settings.NTrialInc = 1;
    }
    return settings;
}

bool Judge(CWaterExclusionCalc& calc, const WaterExclusionSettings& settings)
{
    return calc.SetTrialInfo(settings) && calc.FSUBMekeEffectiveRainTable(1)
           && calc.FBLNCalcFluctuationPerDayInWaterData(0) && calc.TallyTrialTables(true)
           && calc.FBLNMakeDisplacementList(true) && calc.FBLNMakeDisplacementList(false);
}

// The floor: each trial's table computed and each day of both periods
// looked up once by its offset. One table's storage serves every trial, so
// that the floor pays for no allocation and its time does not depend on
// whether the heap happens to give pages back between trials.
double Floor(const CWaterExclusionCalc& shape, int32_t ns, int32_t alphas, const std::vector<double>& days)
{
    double sum = 0;
    EffectiveRainTable table;
    for (int32_t i = 0; i < ns; ++i)
        for (int32_t j = 0; j < alphas; ++j) {
            const EffectiveRainRequest request = shape.TrialRequest(i, j);
            RainRptModule::PrepareEffectiveRain(table, request);
            RainRptModule::ComputeEffectiveRain(table, request);
            const double first = table.Rows.front().RowDate;
            for (double day : days)
                sum += table.Rows[size_t(day - first)].EffectiveRain;
        }
    return sum;
}

size_t HeldBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Samples the memory held while the judgement runs, at each of its progress
// steps and yields (the trial's effective-rainfall table is alive at the
// yields), and once more at the end.
class PeakSampler : public IWaterExclusionHost {
public:
    PeakSampler() : start_(HeldBytes()) {}
    void SetProgress(float) override { Sample(); }
    void Yield() override { Sample(); }
    void Warn(const QString&, const QString&) override {}
    void Sample()
    {
        const size_t held = HeldBytes();
        peak_ = std::max(peak_, held > start_ ? held - start_ : 0);
    }
    size_t Peak() const { return peak_; }

private:
    size_t start_;
    size_t peak_ = 0;
};

void RunJudgement(benchmark::State& state)
{
    MakeSite();
    const int32_t trials = int32_t(state.range(1));
    const bool narrow = state.range(2) != 0;
    const WaterExclusionSettings settings = Settings(trials, narrow);
    CWaterExclusionCalc shape;
    if (!Judge(shape, settings)) {
        state.SkipWithError(shape.ErrorText().toStdString().c_str());
        return;
    }
    int32_t ns = 0, alphas = 0;
    shape.GetTrialCount(ns, alphas);
    TrialTally first;
    if (ns * alphas != trials || !shape.GetTrialResult(0, 0, true, first)
        || (first.TopClass == CWaterExclusionCalc::NarrowTopClass) != narrow) {
        state.SkipWithError("unexpected trial count or width");
        return;
    }
    std::vector<double> days = shape.DayTable(true).Dates;
    days.insert(days.end(), shape.DayTable(false).Dates.begin(), shape.DayTable(false).Dates.end());
    bool ok = true;
    size_t peak = 0;
    const auto judgement = [&] {
        return SecondsOf([&] {
            PeakSampler sampler;
            CWaterExclusionCalc calc;
            calc.FSUBSetPatentForm(&sampler);
            ok = Judge(calc, settings) && ok;
            sampler.Sample();
            peak = std::max(peak, sampler.Peak());
            benchmark::DoNotOptimize(calc.FLNGGetHitEffectRainCount(true));
        });
    };
    const auto floor = [&] { return SecondsOf([&] { benchmark::DoNotOptimize(Floor(shape, ns, alphas, days)); }); };
    BestTimes best;
    for (auto _ : state)
        best = BestOfAlternatingRounds(int(state.range(0)), judgement, floor);
    if (!ok)
        state.SkipWithError("the judgement failed");
    state.counters["x_base"] = best.Ratio();
    state.counters["case_ms"] = best.subject * 1E3;
    state.counters["base_ms"] = best.baseline * 1E3;
    state.counters["peak_mb"] = double(peak) / (1 << 20);
}

} // namespace

// The arguments: alternating rounds, trials, whether the tallies stay narrow.
BENCHMARK(RunJudgement)->Args({5, 96, 1})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RunJudgement)->Args({2, 2000, 0})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RunJudgement)->Args({2, 2000, 1})->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    return RunBenchmarks(argc, argv);
}
