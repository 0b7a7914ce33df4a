// The entry window of a multi-layer gauge of 10,000 surveys of 50 rows, each
// case beside a baseline taken in the same run:
//  - opening the window on the gauge in memory beside the full read of its
//    data file (goal: at most 2x);
//  - a ">" step at the first and at the last survey beside filling a bare grid
//    with one survey's texts (goal: at most 2x, the last no slower than the first);
//  - deleting 5,000 surveys by period beside one copy of the survey table
//    (goal: at most 2x).

#include "common/DataFileHeader.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/multilayer/entry/StratumForm.h"
#include "support/BoreholeEntryBench.h"


#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int32_t BenchRows = 50;
constexpr int32_t BenchSurveys = 10000;
const QString BenchName = QStringLiteral("M-1");
const QString BenchVersion = QStringLiteral("7.03.000");

QString BenchPath()
{
    return BoreholeEntryBench::BenchPath(QStringLiteral("M-1.sta"));
}

StratumGaugeRecord MakeBenchGauge()
{
    StratumGaugeRecord record;
    StratumModule::ClearStratumRecord(record);
    record.Header.Name = BenchName;
    record.Header.Kind = KindStratum;
    record.Header.DrillDepth = 30;
    for (int32_t s = 0; s < BenchSurveys; ++s) {
        StratumSurvey survey;
        survey.SurveyDate = 40000 + s;
        StratumModule::ResizeSurveyRows(survey, BenchRows);
        for (size_t r = 0; r < size_t(BenchRows); ++r) {
            survey.Depth[r] = 0.5 * double(r + 1);
            survey.Value[r] = std::round(std::sin(double(s + r) * 0.01) * 1000) / 10;
        }
        survey.Remark = QStringLiteral("定期観測");
        record.Surveys.push_back(std::move(survey));
    }
    record.Surveys.emplace_back();
    record.SurveyCount = BenchSurveys;
    record.CurrentDate = 40000 + BenchSurveys - 1;
    record.Loaded = true;
    return record;
}

// The gauge as the open site's only multi-layer gauge.
void PutIntoStore(StratumGaugeRecord record)
{
    OpenGenba.NameList[KindStratum] = QStringList{BenchName};
    StratumModule::StratumRecords.clear();
    StratumModule::StratumRecords.push_back(std::move(record));
    StratumModule::StratumRecords.emplace_back();
}

// Writes the bench file once; its size in bytes.
qsizetype MakeBenchFile()
{
    PutIntoStore(MakeBenchGauge());
    return BoreholeEntryBench::WriteDataFile(BenchPath(), BenchVersion, KindDataSignature(KindStratum),
                                             [](BinaryWriter& writer) {
                                                 return StratumModule::WriteStratumRecord(writer, 0, BenchVersion);
                                             });
}

void BM_Baseline_StratumFullRead(benchmark::State& state)
{
    for (auto _ : state) {
        StratumGaugeRecord record;
        if (!BoreholeEntryBench::ReadDataFile(BenchPath(), QString::fromLatin1(DataFileSignature::Stratum),
                                              StratumModule::ReadStratumRecord, record)
            || record.SurveyCount != BenchSurveys) {
            state.SkipWithError("the file did not read");
            return;
        }
        benchmark::DoNotOptimize(record.Surveys.data());
    }
}

void BM_StratumWindowOpen(benchmark::State& state)
{
    PutIntoStore(MakeBenchGauge());
    for (auto _ : state) {
        StratumForm form(BenchName);
        benchmark::DoNotOptimize(&form);
    }
}

void BM_Baseline_BareGridFill(benchmark::State& state)
{
    const StratumGaugeRecord gauge = MakeBenchGauge();
    const StratumSurvey& survey = gauge.Surveys[0];
    BoreholeEntryBench::FillBareGrid(state, {{&survey.Depth, 2}, {&survey.Value, 1}}, survey.RowCount);
}

// ">" from the survey `from`, then "<" back, one step each per half iteration.
void StepAt(benchmark::State& state, int32_t from)
{
    PutIntoStore(MakeBenchGauge());
    BoreholeEntryBench::StepFrom<StratumForm>(state, BenchName, from, []() -> StratumGaugeRecord& {
        return StratumModule::StratumRecords[0];
    });
}

void BM_StratumWindowStepFirst(benchmark::State& state)
{
    StepAt(state, 0);
}

void BM_StratumWindowStepLast(benchmark::State& state)
{
    StepAt(state, BenchSurveys - 2);
}

void BM_Baseline_SurveyTableCopy(benchmark::State& state)
{
    const StratumGaugeRecord gauge = MakeBenchGauge();
    BoreholeEntryBench::CopySurveyTable(state, gauge.Surveys);
}

void BM_StratumDeleteHalfByPeriod(benchmark::State& state)
{
    const StratumGaugeRecord gauge = MakeBenchGauge();
    PutIntoStore(gauge);
    StratumForm form(BenchName);
    for (auto _ : state) {
        state.PauseTiming();
        StratumModule::StratumRecords[0] = gauge;
        form.SetDate();
        state.ResumeTiming();
        if (!form.DeleteDateRange(42500, 42500 + BenchSurveys / 2 - 1)
            || StratumModule::StratumRecords[0].SurveyCount != BenchSurveys / 2) {
            state.SkipWithError("the period was not deleted");
            return;
        }
    }
}

BENCHMARK(BM_Baseline_StratumFullRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StratumWindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_BareGridFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StratumWindowStepFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StratumWindowStepLast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_SurveyTableCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StratumDeleteHalfByPeriod)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return BoreholeEntryBench::Main(
        argc, argv, "multi-layer", BenchSurveys, BenchRows,
        [] {
            OpenGenba.DateFormat = 1;
            return MakeBenchFile();
        },
        "x the baseline before it (the file's full read, a bare grid fill, one copy of the survey table)");
}
