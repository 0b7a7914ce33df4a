// Reading one inclinometer data file of about 36 MB, beside a baseline taken
// in the same run (reading the file's bytes in one call):
//  - the full read of its body (every survey into memory);
//  - the registration read of loading on demand (head and survey count only),
//    as the site opening does it: the whole file is read, then the body begins.
// And the entry window on the instrument, in memory: its opening beside the
// full read (goal: at most 2x), and a ">" step at the first and at the last
// survey beside filling a bare grid with one survey's texts (goal: at most 2x,
// the last step no slower than the first).

#include "InclinoBenchFile.h"

#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/inclinometer/entry/InclinoForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "support/BoreholeEntryBench.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int32_t BenchRows = 200;
// 200 rows take 8,124 bytes a survey in the current layout: 4,430 surveys make about 36 MB.
constexpr int32_t BenchSurveys = InclinoBenchFile::Surveys;
const QString BenchVersion = QStringLiteral("7.03.000");

QString BenchPath()
{
    return BoreholeEntryBench::BenchPath(QStringLiteral("B-1.icl"));
}

// Writes the bench file once; its size in bytes.
qsizetype MakeBenchFile()
{
    InclinoModule::InclinoRecords.clear();
    InclinoGaugeRecord record;
    InclinoModule::ClearInclinoRecord(record);
    record.Header.Name = QStringLiteral("B-1");
    record.Header.Kind = KindInclino;
    for (int32_t s = 0; s < BenchSurveys; ++s) {
        InclinoSurvey survey;
        survey.SurveyDate = 40000 + s;
        InclinoModule::ResizeSurveyRows(survey, BenchRows);
        for (size_t r = 0; r < size_t(BenchRows); ++r) {
            survey.Depth[r] = 0.5 * double(r + 1);
            survey.X0[r] = std::sin(double(s + r) * 0.01) * 10;
            survey.X180[r] = -survey.X0[r];
            survey.Y0[r] = std::cos(double(s + r) * 0.01) * 10;
            survey.Y180[r] = -survey.Y0[r];
        }
        survey.Note = QStringLiteral("定期観測");
        record.Surveys.push_back(std::move(survey));
    }
    record.SurveyCount = BenchSurveys;
    record.CurrentDate = 40000 + BenchSurveys - 1;
    InclinoModule::InclinoRecords.push_back(std::move(record));

    const qsizetype size = BoreholeEntryBench::WriteDataFile(
        BenchPath(), BenchVersion, KindDataSignature(KindInclino),
        [](BinaryWriter& writer) { return InclinoModule::WriteInclinoRecord(writer, 0, BenchVersion); });
    InclinoModule::InclinoRecords.clear();
    return size;
}

// Reads the bench file as the site opening does; false when it did not read.
bool ReadBenchFile(bool onDemand)
{
    FileModule::LoadDynaActive = onDemand;
    InclinoGaugeRecord record;
    const bool read = BoreholeEntryBench::ReadDataFile(BenchPath(), QString::fromLatin1(DataFileSignature::Inclino),
                                                       InclinoModule::ReadInclinoRecord, record,
                                                       onDemand ? BenchPath() : QString());
    FileModule::LoadDynaActive = false;
    return read && record.SurveyCount == BenchSurveys && record.Surveys.size() == (onDemand ? 0u : size_t(BenchSurveys));
}

void BM_Baseline_FileBytesInOneCall(benchmark::State& state)
{
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = BoreholeEntryBench::ReadWhole(BenchPath());
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_InclinoFullRead(benchmark::State& state)
{
    for (auto _ : state)
        if (!ReadBenchFile(false))
            state.SkipWithError("the file did not read");
}

void BM_InclinoRegistrationRead(benchmark::State& state)
{
    for (auto _ : state)
        if (!ReadBenchFile(true))
            state.SkipWithError("the file was not registered");
}

// The instrument read whole into the store, for the entry window.
void LoadBenchGauge()
{
    InclinoModule::InclinoRecords.clear();
    InclinoGaugeRecord record;
    if (BoreholeEntryBench::ReadDataFile(BenchPath(), QString::fromLatin1(DataFileSignature::Inclino),
                                         InclinoModule::ReadInclinoRecord, record))
        InclinoModule::InclinoRecords.push_back(std::move(record));
}

void BM_Baseline_InclinoFullRead(benchmark::State& state)
{
    BM_InclinoFullRead(state);
}

void BM_InclinoWindowOpen(benchmark::State& state)
{
    LoadBenchGauge();
    for (auto _ : state) {
        InclinoForm form(QStringLiteral("B-1"));
        benchmark::DoNotOptimize(&form);
    }
}

void BM_Baseline_BareGridFill(benchmark::State& state)
{
    LoadBenchGauge();
    const InclinoSurvey& survey = InclinoModule::InclinoRecords[0].Surveys[0];
    BoreholeEntryBench::FillBareGrid(
        state, {{&survey.Depth, 2}, {&survey.X0, 4}, {&survey.X180, 4}, {&survey.Y0, 4}, {&survey.Y180, 4}},
        survey.RowCount);
}

// ">" from the survey `from`, then "<" back, one step each per half iteration.
void StepAt(benchmark::State& state, int32_t from)
{
    LoadBenchGauge();
    BoreholeEntryBench::StepFrom<InclinoForm>(state, QStringLiteral("B-1"), from, []() -> InclinoGaugeRecord& {
        return InclinoModule::InclinoRecords[0];
    });
}

void BM_InclinoWindowStepFirst(benchmark::State& state)
{
    StepAt(state, 0);
}

void BM_InclinoWindowStepLast(benchmark::State& state)
{
    StepAt(state, BenchSurveys - 2);
}

BENCHMARK(BM_Baseline_FileBytesInOneCall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InclinoFullRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_InclinoFullRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InclinoWindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_BareGridFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InclinoWindowStepFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InclinoWindowStepLast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_FileBytesInOneCall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InclinoRegistrationRead)->Unit(benchmark::kMillisecond);

} // namespace

bool InclinoBenchFile::FullRead()
{
    return ReadBenchFile(false);
}

void InclinoBenchFile::LoadIntoStore()
{
    LoadBenchGauge();
}

int main(int argc, char** argv)
{
    return BoreholeEntryBench::Main(argc, argv, "inclinometer", BenchSurveys, BenchRows, MakeBenchFile,
                                  "x the baseline before it (the file's bytes in one call, its full read, a bare grid "
                                  "fill, the correction rows filled, the correction tables built)");
}
