// Two measurements of the tiltmeter store, each beside a baseline taken in the
// same run:
//  - writing and reading back one tiltmeter of 1,000,000 readings through its
//    data file, as a site save and a load on demand do (the body goes to the
//    file and comes back from it in pieces), against writing and reading the
//    same bytes in one call each; first with fresh memory for every buffer,
//    then with the allocator keeping what was freed. A fresh page costs very
//    differently from machine to machine (on a virtual machine more than
//    copying it): the first figure weighs the memory the store takes (its
//    readings) against the baseline's (the file's bytes), the second is the
//    one of the code itself;
//  - the search for the reading at a date over 10^3 and 10^6 readings, in ns
//    per search, which must grow with log n, not with n.

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/timeseries/TiltModule.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cmath>
#include <climits>
#include <cstdio>
#include <map>
#include <random>

namespace {

constexpr int32_t FileReadings = 1000000;
const QString Version = QStringLiteral("7.03.000");

void FillTilt(int32_t n)
{
    TiltGauges.assign(1, TiltGaugeRecord{});
    TiltGaugeRecord& record = TiltGauges[0];
    TiltModule::ClearTiltRecord(record);
    record.Header.Name = QStringLiteral("T-1");
    TiltModule::ResizeTiltPoints(record, n);
    for (int32_t i = 0; i < n; ++i) {
        TiltObservationPoint& point = record.Points[size_t(i)];
        point.Date = 40000 + i / 24.0;
        point.TiltNS = std::sin(i * 0.001) * 100;
        point.TiltEW = std::cos(i * 0.001) * 100;
    }
}

QByteArray TiltFileBytes()
{
    BinaryWriter writer;
    FileModule::WriteFileHeader(writer, Version, KindDataSignature(KindTilt));
    TiltModule::WriteTiltRecord(writer, 0, Version);
    return writer.TakeData();
}

bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray ReadWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The store's own way to its file: the writer sends the body in pieces.
bool WriteTiltFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    BinaryWriter writer(file);
    FileModule::WriteFileHeader(writer, Version, KindDataSignature(KindTilt));
    return TiltModule::WriteTiltRecord(writer, 0, Version) && writer.Finish();
}

// ... and back: the reader takes the file in pieces.
bool ReadTiltFile(const QString& path, TiltGaugeRecord& read)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    BinaryReader reader(file);
    reader.Seek(FileModule::HeaderLength);
    return TiltModule::ReadTiltRecord(reader, read, Version, QString());
}

// From here on freed memory stays with the program and is handed out again.
void KeepFreedMemory()
{
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
}

void BM_Baseline_SameBytesInOneCall(benchmark::State& state)
{
    FillTilt(FileReadings);
    const QByteArray bytes = TiltFileBytes();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("T-1.tlt"));
    for (auto _ : state) {
        WriteWhole(path, bytes);
        benchmark::DoNotOptimize(ReadWhole(path).size());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size() * 2);
}

void BM_TiltWriteAndReadThroughItsFile(benchmark::State& state)
{
    FillTilt(FileReadings);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("T-1.tlt"));
    for (auto _ : state) {
        TiltGaugeRecord read;
        if (!WriteTiltFile(path) || !ReadTiltFile(path, read) || read.PointCount != FileReadings)
            state.SkipWithError("the file did not read back");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size() * 2);
}

void BM_FindTiltPointAtDate(benchmark::State& state)
{
    const auto n = int32_t(state.range(0));
    FillTilt(n);
    std::mt19937 rng(7);
    // Readings away from both ends, where the search has to bisect.
    std::uniform_int_distribution<int32_t> pick(100, n - 101);
    int64_t found = 0;
    for (auto _ : state) {
        const int32_t i = pick(rng);
        found += TiltModule::FindTiltPointAtDate(40000 + i / 24.0, 0) == i;
    }
    if (found != state.iterations())
        state.SkipWithError("a reading was not found at its date");
    state.SetItemsProcessed(state.iterations());
}

void BM_Baseline_SameBytesInOneCall_MemoryKept(benchmark::State& state)
{
    KeepFreedMemory();
    BM_Baseline_SameBytesInOneCall(state);
}

void BM_TiltWriteAndReadThroughItsFile_MemoryKept(benchmark::State& state)
{
    BM_TiltWriteAndReadThroughItsFile(state);
}

// The fresh-memory pair runs first: the allocator setting cannot be undone.
BENCHMARK(BM_Baseline_SameBytesInOneCall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TiltWriteAndReadThroughItsFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_SameBytesInOneCall_MemoryKept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TiltWriteAndReadThroughItsFile_MemoryKept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindTiltPointAtDate)->Arg(1000)->Arg(1000000)->Unit(benchmark::kNanosecond);

class SeriesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            const bool kept = name.find("MemoryKept") != std::string::npos;
            if (name.find("Baseline") != std::string::npos)
                baseline_ = run.GetAdjustedRealTime();
            else if (name.find("ThroughItsFile") != std::string::npos && baseline_ > 0)
                (kept ? keptRatio_ : fileRatio_) = run.GetAdjustedRealTime() / baseline_;
            else if (name.find("FindTiltPointAtDate/") != std::string::npos)
                searchNs_[std::stol(name.substr(name.find('/') + 1))] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (fileRatio_ > 0)
            std::printf("tiltmeter of %d readings written and read through its file: %.2f x the same bytes in one "
                        "call each, fresh memory\n",
                        FileReadings, fileRatio_);
        if (keptRatio_ > 0)
            std::printf("tiltmeter of %d readings written and read through its file: %.2f x the same bytes in one "
                        "call each, freed memory kept\n",
                        FileReadings, keptRatio_);
        for (const auto& [n, ns] : searchNs_)
            std::printf("reading at a date among %ld readings: %.0f ns per search\n", n, ns);
        if (searchNs_.count(1000) && searchNs_.count(1000000))
            std::printf("10^6 / 10^3 readings: %.2f x the time (log n grows %.2f x, n grows 1000 x)\n",
                        searchNs_[1000000] / searchNs_[1000], std::log(1e6) / std::log(1e3));
    }

private:
    double baseline_ = 0;
    double fileRatio_ = 0;
    double keptRatio_ = 0;
    std::map<long, double> searchNs_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FileModule::LoadDynaActive = false;
    benchmark::Initialize(&argc, argv);
    SeriesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
