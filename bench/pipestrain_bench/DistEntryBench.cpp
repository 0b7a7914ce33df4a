// The pipe strain gauge entry window over a gauge of 10,000 surveys of 50 rows,
// each case beside a baseline taken in the same run:
//  - opening the window beside reading the gauge's data file (goal: at most 2x);
//  - a ">" step at the first and at the last survey beside filling a bare grid
//    with one survey's texts (goal: at most 2x, the last no slower than the first);
//  - deleting 5,000 surveys by a date range beside one copy of the survey table
//    (goal: at most 2x).
// And the depth-grid dialog laying the depths of every survey of a gauge of
// each borehole kind beside a bare loop writing the same depths (goal: at most 2x).

#include "common/DataFileHeader.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/inclinometer/store/InclinoDepthGrid.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumDepthGrid.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/entry/DistForm.h"
#include "site/entry/SetDepthForm.h"
#include "support/BoreholeEntryBench.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// At the 0.5 m spacing used below, 50 rows run from 0.50 m to 25.00 m. LayAllDepths types those
// same limits into the dialog and looks for 25.0 in row BenchRows - 1, so the two change together.
constexpr int32_t BenchRows = 50;
// Survey s is dated 40000 + s, so the dates run from 40000 to 49999 without gaps. The literal
// dates and the 5000 in BM_DistDeleteHalfByRange rely on this.
constexpr int32_t BenchSurveys = 10000;
const QString BenchVersion = QStringLiteral("7.03.000");

QString BenchPath()
{
    return BoreholeEntryBench::BenchPath(QStringLiteral("P-1.dst"));
}

DistGaugeRecord BenchGauge()
{
    DistGaugeRecord record;
    DistModule::ClearDistRecord(record);
    record.Header.Name = QStringLiteral("P-1");
    record.Header.Kind = KindDist;
    record.Header.DrillDepth = 25;
    record.GaugeLayout = 1;
    record.Loaded = true;
    for (int32_t s = 0; s < BenchSurveys; ++s) {
        DistSurvey survey;
        survey.SurveyDate = 40000 + s;
        // The columns must have their rows before the loop below writes them by index.
        DistModule::ResizeSurveyRows(survey, BenchRows);
        for (size_t r = 0; r < size_t(BenchRows); ++r) {
            survey.Depth[r] = 0.5 * double(r + 1);
            // Readings are whole numbers from -1000 to 1000 that depend only on s + r, so every
            // run works on the same data. For s + r = 100, sin(1.0) * 1000 = 841.47 is stored as
            // 841, and XR gets -841.
            survey.XN[r] = std::round(std::sin(double(s + r) * 0.01) * 1000);
            survey.XR[r] = -survey.XN[r];
            survey.YN[r] = std::round(std::cos(double(s + r) * 0.01) * 1000);
            survey.YR[r] = -survey.YN[r];
        }
        survey.Remark = QStringLiteral("定期観測");
        record.Surveys.push_back(std::move(survey));
    }
    record.SurveyCount = BenchSurveys;
    record.CurrentDate = 40000 + BenchSurveys - 1;
    return record;
}

// The gauge as the only pipe strain gauge of the site.
void LoadBenchGauge()
{
    // Built at the first call and kept for the rest of the run; later calls pay only for copying
    // it into the store, not for computing the readings again.
    static const DistGaugeRecord gauge = BenchGauge();
    // The whole list is replaced, so the gauge is at index 0 and whatever an earlier case did to
    // its surveys is undone.
    DistModule::DistGauges = {gauge};
    OpenGenba.NameList[KindDist] = {gauge.Header.Name};
}

qsizetype MakeBenchFile()
{
    // WriteDistRecord is handed no record, only the index 0, so the store must hold the gauge
    // before the writer runs.
    LoadBenchGauge();
    return BoreholeEntryBench::WriteDataFile(BenchPath(), BenchVersion, KindDataSignature(KindDist),
                                             [](BinaryWriter& writer) {
                                                 return DistModule::WriteDistRecord(writer, 0, BenchVersion);
                                             });
}

void BM_Baseline_DistFileRead(benchmark::State& state)
{
    for (auto _ : state) {
        // A new record for each pass, so its allocation and its release are timed with the read.
        DistGaugeRecord record;
        if (!BoreholeEntryBench::ReadDataFile(BenchPath(), QString::fromLatin1(DataFileSignature::Dist),
                                              DistModule::ReadDistRecord, record)
            || record.SurveyCount != BenchSurveys)
            state.SkipWithError("the file did not read");
    }
}

void BM_DistWindowOpen(benchmark::State& state)
{
    LoadBenchGauge();
    for (auto _ : state) {
        // The form is destroyed at the end of each pass, so the time covers closing the window as
        // well as opening it.
        DistForm form(QStringLiteral("P-1"));
        benchmark::DoNotOptimize(&form);
    }
}

void BM_Baseline_BareGridFill(benchmark::State& state)
{
    LoadBenchGauge();
    const DistSurvey& survey = DistModule::DistGauges[0].Surveys[0];
    BoreholeEntryBench::FillBareGrid(
        state, {{&survey.Depth, 2}, {&survey.XN, 0}, {&survey.XR, 0}, {&survey.YN, 0}, {&survey.YR, 0}},
        survey.RowCount);
}

// ">" from the survey `from`, then "<" back, one step each per half iteration.
void StepAt(benchmark::State& state, int32_t from)
{
    LoadBenchGauge();
    // The callback fetches the gauge from the store at each call instead of holding on to a
    // reference.
    BoreholeEntryBench::StepFrom<DistForm>(state, QStringLiteral("P-1"), from, []() -> DistGaugeRecord& {
        return DistModule::DistGauges[0];
    });
}

void BM_DistWindowStepFirst(benchmark::State& state)
{
    StepAt(state, 0);
}

void BM_DistWindowStepLast(benchmark::State& state)
{
    // Index 9998 is the last survey that still has one after it, 9999, for the ">" step to reach.
    StepAt(state, BenchSurveys - 2);
}

void BM_Baseline_SurveyTableCopy(benchmark::State& state)
{
    LoadBenchGauge();
    BoreholeEntryBench::CopySurveyTable(state, DistModule::DistGauges[0].Surveys);
}

void BM_DistDeleteHalfByRange(benchmark::State& state)
{
    LoadBenchGauge();
    DistForm form(QStringLiteral("P-1"));
    for (auto _ : state) {
        state.PauseTiming();
        // The previous pass left 5,000 surveys; this puts all 10,000 back. The copy is made while
        // the timer is paused, so only the deletion counts.
        LoadBenchGauge();
        state.ResumeTiming();
        // Both ends are included: 42500 to 47499 are the surveys 2500 to 7499, 5,000 in all, with
        // 2,500 left on either side.
        form.DeleteSurveyRange(40000 + 2500, 40000 + 7499);
        if (DistModule::DistGauges[0].SurveyCount != BenchSurveys - 5000)
            state.SkipWithError("the range was not deleted");
    }
}

// Each kind's gauge of the bench's surveys and rows, alone in its store.
void LoadEveryKind()
{
    LoadBenchGauge();
    // Like the pipe strain gauge, these surveys are computed once and copied into the store at
    // later calls; the multi-layer ones further down are rebuilt each time.
    static const std::vector<InclinoSurvey> inclino = [] {
        std::vector<InclinoSurvey> surveys(static_cast<size_t>(BenchSurveys));
        for (int32_t s = 0; s < BenchSurveys; ++s) {
            surveys[size_t(s)].SurveyDate = 40000 + s;
            InclinoModule::ResizeSurveyRows(surveys[size_t(s)], BenchRows);
            // Stops before the column's last element, which keeps what ResizeSurveyRows gave it.
            std::fill(surveys[size_t(s)].X0.begin(), surveys[size_t(s)].X0.end() - 1, 1.0);
        }
        return surveys;
    }();
    InclinoModule::InclinoRecords.assign(1, InclinoGaugeRecord{});
    InclinoGaugeRecord& b = InclinoModule::InclinoRecords[0];
    b.Header.Name = QStringLiteral("P-1");
    b.Loaded = true;
    b.Surveys = inclino;
    b.SurveyCount = BenchSurveys;
    b.CurrentDate = 40000;
    OpenGenba.NameList[KindInclino] = {b.Header.Name};
    // Two records: the gauge at index 0 and an empty one after it. The survey table below likewise
    // gets one empty survey beyond SurveyCount, so its size() is 10,001 and loops over it must go
    // by the count.
    StratumModule::StratumRecords.assign(2, StratumGaugeRecord{});
    StratumGaugeRecord& m = StratumModule::StratumRecords[0];
    m.Header.Name = QStringLiteral("P-1");
    m.Loaded = true;
    m.Surveys.resize(size_t(BenchSurveys) + 1);
    for (int32_t s = 0; s < BenchSurveys; ++s) {
        m.Surveys[size_t(s)].SurveyDate = 40000 + s;
        StratumModule::ResizeSurveyRows(m.Surveys[size_t(s)], BenchRows);
        std::fill(m.Surveys[size_t(s)].Value.begin(), m.Surveys[size_t(s)].Value.end() - 1, 1.0);
    }
    m.SurveyCount = BenchSurveys;
    m.CurrentDate = 40000;
    OpenGenba.NameList[KindStratum] = {m.Header.Name};
}

// The dialog's OK over every survey: 0.50 m from 0.50 m to 25.00 m, 50 rows.
void LayAllDepths(benchmark::State& state, int16_t kind, DepthGridTarget& target)
{
    SetDepthForm dialog;
    dialog.Kind = kind;
    // The dialog gets only the address; the target belongs to the caller, whose local variable
    // outlives the dialog. The kind passed in must be the target's own.
    dialog.Target = &target;
    dialog.Text1->setText(QStringLiteral("0.50"));
    dialog.Text2->setText(QStringLiteral("25.00"));
    // click() also emits clicked(), which setChecked() does not, so a handler on either signal
    // runs as it would for a user.
    dialog.Option1[1]->click();
    dialog.Check1->setChecked(true);
    for (auto _ : state)
        dialog.SetDepth();
    // Looks at one cell only, the deepest row of the last survey. 25.0 has an exact binary form,
    // so it is compared without a tolerance.
    if (target.Rows(BenchSurveys - 1).Columns[0]->at(BenchRows - 1) != 25.0)
        state.SkipWithError("the depths were not laid");
}

void BM_Baseline_BareDepthLoop(benchmark::State& state)
{
    LoadEveryKind();
    std::vector<DistSurvey>& surveys = DistModule::DistGauges[0].Surveys;
    for (auto _ : state) {
        // Depths are counted in whole centimetres and divided once, so no rounding error builds up
        // down the rows: row 0 gives 50 / 100 = 0.5 and row 49 gives 2500 / 100 = 25.0.
        for (DistSurvey& survey : surveys)
            for (int32_t r = 0; r < BenchRows; ++r)
                survey.Depth[size_t(r)] = (50 + 50 * r) / 100.0;
        // Keeps the compiler from dropping the writes, whose results nothing here reads.
        benchmark::DoNotOptimize(surveys.data());
    }
}

void BM_SetDepthAllSurveysDist(benchmark::State& state)
{
    LoadEveryKind();
    DistDepthGrid target(QStringLiteral("P-1"));
    LayAllDepths(state, KindDist, target);
}

void BM_SetDepthAllSurveysInclino(benchmark::State& state)
{
    LoadEveryKind();
    InclinoDepthGrid target(QStringLiteral("P-1"));
    LayAllDepths(state, KindInclino, target);
}

void BM_SetDepthAllSurveysStratum(benchmark::State& state)
{
    LoadEveryKind();
    StratumDepthGrid target(QStringLiteral("P-1"));
    LayAllDepths(state, KindStratum, target);
}

// Benchmarks run in the order they are registered, and each case is judged against the baseline
// before it: both steps against the bare grid fill, all three SetDepth cases against the bare
// depth loop. A case moved past another baseline would be compared with the wrong work.
BENCHMARK(BM_Baseline_DistFileRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DistWindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_BareGridFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DistWindowStepFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DistWindowStepLast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_SurveyTableCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DistDeleteHalfByRange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_BareDepthLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetDepthAllSurveysDist)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetDepthAllSurveysInclino)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetDepthAllSurveysStratum)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // MakeBenchFile is passed as a function, not called here; the file it writes is the one
    // BM_Baseline_DistFileRead reads.
    return BoreholeEntryBench::Main(argc, argv, "pipe strain", BenchSurveys, BenchRows, MakeBenchFile,
                                  "x the baseline before it (the data file read, a bare grid fill, one copy of the "
                                  "survey table, a bare loop writing the depths)");
}
