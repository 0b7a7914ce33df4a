// Bulk exchange files, each case beside a baseline measured in the same run:
//  - taking 200 other-series items (and 20) of a year of hourly readings into
//    a site as new items, against reading the same files' bytes, and against
//    reading them into kept readings (the fair bare work: the import keeps them);
//  - adding 5,000 surveys of new dates into a multi-layer gauge of 5,000,
//    against replacing its surveys by the same file; then both doubled, where
//    the ratio must stay (no quadratic growth).

#include "support/RatioReporter.h"

#include "exchange/BulkExchange.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/multilayer/MultiLayerKinds.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

using namespace BulkExchange;

constexpr int Items = 200;
constexpr int HoursOfAYear = 8760;

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

void EmptySite()
{
    OpenGenba = GenbaRecord{};
    OtherGauges.clear();
    StratumModule::StratumRecords.clear();
}

bool Export(int16_t kind, const QString& name, const QString& folder)
{
    BulkExportItem row;
    row.kind = kind;
    row.selected = true;
    row.name = name;
    return ExportBulkDataFile(row, folder, name + Extension(kind), name);
}

QStringList SeriesFiles()
{
    static QStringList paths;
    if (!paths.isEmpty())
        return paths;
    const QString folder = Folder().filePath(QStringLiteral("series"));
    QDir().mkpath(folder);
    EmptySite();
    for (int i = 0; i < Items; ++i) {
        const QString name = QStringLiteral("O%1").arg(i);
        OtherGaugeRecord& record = OtherGauges[size_t(OtherModule::NewOtherGauge(name))];
        record.Points.resize(HoursOfAYear + 1);
        for (int h = 0; h < HoursOfAYear; ++h)
            record.Points[size_t(h)] = ObservationPoint{44197 + h / 24.0, h * 0.01, QString()};
        record.PointCount = HoursOfAYear;
        Export(KindOther, name, folder);
        paths << QDir(folder).filePath(name + Extension(KindOther));
    }
    return paths;
}

void BM_Baseline_ReadTheFilesBytes(benchmark::State& state)
{
    const QStringList paths = SeriesFiles().first(state.range(0));
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString& path : paths) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            total += file.readAll().size();
        }
        benchmark::DoNotOptimize(total);
    }
}

// The bare work the import cannot avoid: the same bytes read, and each item's
// readings kept as the site keeps them (ObservationPoint, with a spare behind
// the last), taken from the reading records at the files' ends (a date, a
// value and an empty remark's 16-bit count each). Reading the bytes alone
// keeps nothing, where the import must first touch the memory of 1.75
// million readings of 40 bytes.
void BM_Baseline_ReadTheBytesIntoKeptReadings(benchmark::State& state)
{
    const QStringList paths = SeriesFiles().first(state.range(0));
    constexpr qsizetype EntryBytes = 18;
    std::vector<std::vector<ObservationPoint>> kept;
    for (auto _ : state) {
        state.PauseTiming();
        kept = {};
        kept.reserve(size_t(paths.size()));
        state.ResumeTiming();
        for (const QString& path : paths) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            const QByteArray bytes = file.readAll();
            const char* entry = bytes.constData() + bytes.size() - HoursOfAYear * EntryBytes;
            std::vector<ObservationPoint>& points = kept.emplace_back(size_t(HoursOfAYear) + 1);
            for (int h = 0; h < HoursOfAYear; ++h, entry += EntryBytes) {
                std::memcpy(&points[size_t(h)].date, entry, sizeof(double));
                std::memcpy(&points[size_t(h)].value, entry + sizeof(double), sizeof(double));
            }
        }
        benchmark::DoNotOptimize(kept.data());
    }
    if (!kept.empty() && (kept.back()[1].date != 44197 + 1 / 24.0 || kept.back()[2].value != 0.02))
        state.SkipWithError("the readings were not where the format puts them");
}

void BM_ImportTheItemsAsNew(benchmark::State& state)
{
    const QStringList paths = SeriesFiles().first(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        EmptySite();
        state.ResumeTiming();
        for (const QString& path : paths) {
            BulkImportItem row;
            if (!ImportBulkDataFile(path, row))
                state.SkipWithError("a file was not taken");
        }
    }
}

// A multi-layer gauge "S" of n surveys of two rows, days from `first`.
void FillStratum(int32_t n, int32_t first)
{
    EmptySite();
    StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(StratumModule::NewStratumGauge(QStringLiteral("S")))];
    record.Surveys.resize(size_t(n) + 1);
    for (int32_t i = 0; i < n; ++i) {
        StratumSurvey& s = record.Surveys[size_t(i)];
        s.SurveyDate = 40000 + first + i;
        s.RowCount = 2;
        s.Depth = {0.5, 1.0};
        s.Value = {double(i), double(i) + 0.5};
    }
    record.SurveyCount = n;
}

QString SurveyFile(int32_t n)
{
    const QString folder = Folder().filePath(QStringLiteral("surveys%1").arg(n));
    const QString path = QDir(folder).filePath(QStringLiteral("S") + Extension(KindStratum));
    if (QFile::exists(path))
        return path;
    QDir().mkpath(folder);
    FillStratum(n, n);
    Export(KindStratum, QStringLiteral("S"), folder);
    return path;
}

void TakeSurveys(benchmark::State& state, int16_t importType)
{
    const auto n = int32_t(state.range(0));
    const QString path = SurveyFile(n);
    for (auto _ : state) {
        state.PauseTiming();
        FillStratum(n, 0);
        state.ResumeTiming();
        BulkImportItem row;
        row.importType = importType;
        if (!ImportBulkDataFile(path, row))
            state.SkipWithError("the file was not taken");
    }
}

void BM_Baseline_ReplaceTheSurveys(benchmark::State& state)
{
    TakeSurveys(state, 1);
}

void BM_AddTheSurveys(benchmark::State& state)
{
    TakeSurveys(state, 0);
}

// Per number of items (and a tenth of it, for the growth), the import after
// each baseline it is compared with.
BENCHMARK(BM_Baseline_ReadTheFilesBytes)->Arg(Items / 10)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_ImportTheItemsAsNew)->Arg(Items / 10)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_Baseline_ReadTheBytesIntoKeptReadings)->Arg(Items / 10)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_ImportTheItemsAsNew)->Arg(Items / 10)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_Baseline_ReadTheFilesBytes)->Arg(Items)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportTheItemsAsNew)->Arg(Items)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Baseline_ReadTheBytesIntoKeptReadings)->Arg(Items)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportTheItemsAsNew)->Arg(Items)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Baseline_ReplaceTheSurveys)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AddTheSurveys)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Baseline_ReplaceTheSurveys)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AddTheSurveys)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FileModule::LoadDynaActive = false;
    RegisterTiltExpandGpsOtherKinds();
    RegisterMultiLayerKinds();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("x its baseline (reading the same files' bytes; replacing by the same surveys)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
