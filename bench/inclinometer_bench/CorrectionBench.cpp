// The correction of one inclinometer of 4,430 surveys of 200 rows, beside a
// baseline taken in the same run (the full read of its data file):
//  - the correction tables of every survey built from the readings as the
//    correction dialog opens, the availability checks and the full
//    recalculation, both zero-point requests and the twist correction on
//    (goal: at most 2x);
//  - the same for the file's first 443 surveys, a tenth, which should take
//    near a tenth of the time;
//  - the same beside a second baseline, the bare fill of every survey's rows,
//    as many and as large as the correction table's, first touched with
//    copies of the readings (as much memory as the full read fills; the
//    tables now read their rows from the store and fill none of it);
//  - the full file and its first tenth in alternating rounds, the best of
//    each, whose ratio (the growth for ten times the surveys) should stay
//    near 10;
//  - the checks and recalculation for 200, 1,000 and 2,000 surveys whose
//    bases lie later in the table (every survey based on the next), which
//    should grow near-linearly.

#include "InclinoBenchFile.h"

#include "instruments/inclinometer/correction/CInclinoCorrector.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/HoseiWorkingSettings.h"
#include "instruments/inclinometer/correction/InclinoCorrection.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "support/AlternatingRounds.h"
#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <malloc.h>

namespace {

constexpr int32_t CorrectionBenchRows = 200;
constexpr int32_t CorrectionBenchSurveys = 4430;

const std::vector<double>& CorrectionBenchDepths()
{
    static const std::vector<double> depths = [] {
        std::vector<double> d;
        for (int32_t r = 1; r <= CorrectionBenchRows; ++r)
            d.push_back(0.5 * r);
        return d;
    }();
    return depths;
}

// The bench's inclinometer in the store, made when it is not there (the
// other benches of this program empty the store); its index.
int32_t CorrectionBenchGauge()
{
    const QString name = QStringLiteral("CORR-1");
    for (size_t i = 0; i < InclinoModule::InclinoRecords.size(); ++i) {
        if (InclinoModule::InclinoRecords[i].Header.Name == name)
            return int32_t(i);
    }
    {
        InclinoGaugeRecord record;
        InclinoModule::ClearInclinoRecord(record);
        record.Header.Name = name;
        for (int32_t s = 0; s < CorrectionBenchSurveys; ++s) {
            InclinoSurvey survey;
            survey.SurveyDate = 40000 + s;
            survey.Coefficient = 1.0;
            InclinoModule::ResizeSurveyRows(survey, CorrectionBenchRows);
            for (size_t r = 0; r < size_t(CorrectionBenchRows); ++r) {
                survey.Depth[r] = 0.5 * double(r + 1);
                survey.X0[r] = std::sin(double(s + r) * 0.01) * 10;
                survey.X180[r] = -survey.X0[r] + 0.01;
                survey.Y0[r] = std::cos(double(s + r) * 0.01) * 10;
                survey.Y180[r] = -survey.Y0[r] - 0.01;
            }
            record.Surveys.push_back(std::move(survey));
        }
        record.SurveyCount = CorrectionBenchSurveys;
        record.Loaded = true;
        InclinoModule::InclinoRecords.push_back(std::move(record));
    }
    return int32_t(InclinoModule::InclinoRecords.size()) - 1;
}

// Settings over the first `surveys` surveys; with `basesLater` each survey is
// based on the next and the last on itself, else all on the first.
std::unique_ptr<CTaoreNejireHoseiInfo> CorrectionBenchSettings(int32_t surveys, bool basesLater)
{
    const int32_t gauge = CorrectionBenchGauge();
    auto settings = std::make_unique<CTaoreNejireHoseiInfo>();
    settings->UpperImmovableLayer = 80.0;
    settings->LowerImmovableLayer = 95.0;
    settings->SurveyPitch = 0.5;
    settings->CanNejireHosei = 1;
    for (double depth : CorrectionBenchDepths())
        settings->NejireHoseiCalcValues.Add(CNejireHoseiRow(depth, depth * 0.1, depth * 0.1));
    for (int32_t s = 0; s < surveys; ++s) {
        auto row = std::make_unique<CHoseiInfoRow>();
        row->Info.SurveyDate = 40000 + s;
        row->Info.BaseSurveyDate = basesLater ? 40000 + std::min(s + 1, surveys - 1) : 40000;
        row->Info.SetInputData(gauge, s, CorrectionBenchDepths());
        row->Info.RequestDriftX = row->Info.RequestDriftY = true;
        settings->HoseiInfoTable.Add(std::move(row));
    }
    return settings;
}

void BM_Baseline_CorrectionFileFullRead(benchmark::State& state)
{
    for (auto _ : state)
        if (!InclinoBenchFile::FullRead())
            state.SkipWithError("the file did not read");
}

// The stored settings of the file's inclinometer's first `surveys` surveys:
// both requests on every survey, all based on the first, the twist correction
// on with an angle a depth.
CTaoreNejireHoseiInfo CorrectionBenchStored(const InclinoGaugeRecord& gauge, size_t surveys)
{
    CTaoreNejireHoseiInfo stored;
    stored.UpperImmovableLayer = 80.0;
    stored.LowerImmovableLayer = 95.0;
    stored.SurveyPitch = 0.5;
    stored.CanNejireHosei = 1;
    for (double depth : CorrectionBenchDepths())
        stored.NejireHoseiCalcValues.Add(CNejireHoseiRow(depth, depth * 0.1, depth * 0.1));
    for (size_t s = 0; s < std::min(surveys, gauge.Surveys.size()); ++s) {
        const InclinoSurvey& survey = gauge.Surveys[s];
        auto row = std::make_unique<CHoseiInfoRow>();
        row->Info.SurveyDate = survey.SurveyDate;
        row->Info.BaseSurveyDate = gauge.Surveys.front().SurveyDate;
        row->Info.RequestDriftX = row->Info.RequestDriftY = true;
        stored.HoseiInfoTable.Add(std::move(row));
    }
    return stored;
}

// The dialog's opening on the settings: the tables from the readings, the
// checks and the recalculation; false when there are no working settings.
bool CorrectionFileOpening(const CTaoreNejireHoseiInfo& stored)
{
    HoseiWorkingSettings::Prepared working = HoseiWorkingSettings::PrepareWorkingSettings(stored, 0);
    if (!working.settings)
        return false;
    CTaoreNejireHoseiInfo& settings = *working.settings;
    InclinoCorrection::CheckAllAvailability(settings.HoseiInfoTable, settings.SurveyPitch);
    CInclinoCorrector().ReCalc(settings);
    benchmark::DoNotOptimize(settings.HoseiInfoTable.Items(settings.HoseiInfoTable.count()).Info.count());
    return true;
}

// The file's inclinometer in the store as its only one; null when it did not read.
InclinoGaugeRecord* CorrectionFileInStore()
{
    InclinoBenchFile::LoadIntoStore();
    if (InclinoModule::InclinoRecords.size() != 1
        || InclinoModule::InclinoRecords[0].Surveys.size() != size_t(InclinoBenchFile::Surveys))
        return nullptr;
    return &InclinoModule::InclinoRecords[0];
}

// Each opening starts on memory the program has not touched yet, as the
// dialog's first opening does; the allocator keeps a small heap for reuse but
// hands a large one back, which would make the sizes differ in more than their work.
void CorrectionFreshHeap()
{
    malloc_trim(0);
}

// The file's inclinometer in the store, kept to its first `surveys` surveys.
void CorrectionFileTablesChecksAndRecalc(benchmark::State& state, int32_t surveys)
{
    InclinoGaugeRecord* gauge = CorrectionFileInStore();
    if (!gauge) {
        state.SkipWithError("the file did not read");
        return;
    }
    gauge->Surveys.resize(size_t(surveys));
    gauge->SurveyCount = surveys;
    const CTaoreNejireHoseiInfo stored = CorrectionBenchStored(*gauge, size_t(surveys));
    for (auto _ : state) {
        state.PauseTiming();
        CorrectionFreshHeap();
        state.ResumeTiming();
        if (!CorrectionFileOpening(stored)) {
            state.SkipWithError("no working settings");
            return;
        }
    }
    InclinoModule::InclinoRecords.clear();
}

// The whole file and its first tenth opened in alternating rounds, so that
// both meet the same load; the growth is the ratio of their best times.
void BM_CorrectionFileGrowthTenthToFull(benchmark::State& state)
{
    InclinoGaugeRecord* gauge = CorrectionFileInStore();
    if (!gauge) {
        state.SkipWithError("the file did not read");
        return;
    }
    const int32_t full = InclinoBenchFile::Surveys, tenth = InclinoBenchFile::Surveys / 10;
    const CTaoreNejireHoseiInfo storedFull = CorrectionBenchStored(*gauge, size_t(full));
    const CTaoreNejireHoseiInfo storedTenth = CorrectionBenchStored(*gauge, size_t(tenth));
    // The tenth is the first surveys of the same store: the count held says
    // how many of them the opening sees.
    const auto opening = [gauge](int32_t surveys, const CTaoreNejireHoseiInfo& stored) {
        gauge->SurveyCount = surveys;
        CorrectionFreshHeap();
        return SecondsOf([&stored] { CorrectionFileOpening(stored); });
    };
    BestTimes best;
    for (auto _ : state) {
        best = BestOfAlternatingRounds(
            int(state.range(0)), [&] { return opening(full, storedFull); },
            [&] { return opening(tenth, storedTenth); });
        // The full opening's best is the time compared with the full read.
        state.SetIterationTime(best.subject);
    }
    gauge->SurveyCount = full;
    state.counters["growth"] = best.Ratio();
    char label[96];
    std::snprintf(label, sizeof label, "full %.1f ms, tenth %.2f ms: %.2fx for 10x the surveys",
                  best.subject * 1000, best.baseline * 1000, best.Ratio());
    state.SetLabel(label);
    InclinoModule::InclinoRecords.clear();
}

void BM_CorrectionFileTablesChecksAndRecalc(benchmark::State& state)
{
    CorrectionFileTablesChecksAndRecalc(state, InclinoBenchFile::Surveys);
}

void BM_CorrectionFileTablesChecksAndRecalcTenth(benchmark::State& state)
{
    CorrectionFileTablesChecksAndRecalc(state, InclinoBenchFile::Surveys / 10);
}

// Every survey of the file's inclinometer copied into rows of the correction
// table's size in fresh memory, as the opening's tables must be: no look-up,
// no check, no value worked out.
void BM_Baseline_CorrectionRowsFilled(benchmark::State& state)
{
    const InclinoGaugeRecord* file = CorrectionFileInStore();
    if (!file) {
        state.SkipWithError("the file did not read");
        return;
    }
    const InclinoGaugeRecord& gauge = *file;
    for (auto _ : state) {
        state.PauseTiming();
        CorrectionFreshHeap();
        state.ResumeTiming();
        std::vector<std::vector<CInclinoCorrectionRow>> tables(gauge.Surveys.size());
        for (size_t s = 0; s < gauge.Surveys.size(); ++s) {
            const InclinoSurvey& survey = gauge.Surveys[s];
            std::vector<CInclinoCorrectionRow>& rows = tables[s];
            rows.resize(survey.Depth.size());
            for (size_t r = 0; r < rows.size(); ++r) {
                rows[r].Depth = survey.Depth[r];
                rows[r].X0 = survey.X0[r];
                rows[r].X180 = survey.X180[r];
                rows[r].y0 = survey.Y0[r];
                rows[r].Y180 = survey.Y180[r];
            }
        }
        benchmark::DoNotOptimize(tables.back().data());
    }
    InclinoModule::InclinoRecords.clear();
}

void BM_CorrectionFileTablesChecksAndRecalcBesideFill(benchmark::State& state)
{
    CorrectionFileTablesChecksAndRecalc(state, InclinoBenchFile::Surveys);
}

void BM_Baseline_CorrectionTablesBuilt(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CorrectionBenchSettings(CorrectionBenchSurveys, false));
}

void CorrectionBenchRecalc(benchmark::State& state, int32_t surveys, bool basesLater)
{
    auto settings = CorrectionBenchSettings(surveys, basesLater);
    for (auto _ : state) {
        InclinoCorrection::CheckAllAvailability(settings->HoseiInfoTable, settings->SurveyPitch);
        CInclinoCorrector().ReCalc(*settings);
        benchmark::ClobberMemory();
    }
}

void BM_CorrectionChecksAndRecalcAll(benchmark::State& state)
{
    CorrectionBenchRecalc(state, CorrectionBenchSurveys, false);
}

void BM_CorrectionChecksAndRecalcTenth(benchmark::State& state)
{
    CorrectionBenchRecalc(state, CorrectionBenchSurveys / 10, false);
}

void BM_CorrectionRecalc200BasesLater(benchmark::State& state)
{
    CorrectionBenchRecalc(state, 200, true);
}

void BM_CorrectionRecalc1000BasesLater(benchmark::State& state)
{
    CorrectionBenchRecalc(state, 1000, true);
}

void BM_CorrectionRecalc2000BasesLater(benchmark::State& state)
{
    CorrectionBenchRecalc(state, 2000, true);
}

} // namespace

BENCHMARK(BM_Baseline_CorrectionFileFullRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorrectionFileTablesChecksAndRecalc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorrectionFileTablesChecksAndRecalcTenth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorrectionFileGrowthTenthToFull)->Arg(15)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_CorrectionTablesBuilt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorrectionChecksAndRecalcAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorrectionChecksAndRecalcTenth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorrectionRecalc200BasesLater)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorrectionRecalc1000BasesLater)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorrectionRecalc2000BasesLater)->Unit(benchmark::kMillisecond);
// Last, so that the heap it leaves does not change what the cases above start on.
BENCHMARK(BM_Baseline_CorrectionRowsFilled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorrectionFileTablesChecksAndRecalcBesideFill)->Unit(benchmark::kMillisecond);
