// The map viewer's requests (Request.txt and Request.xml) for a plan of 1,000
// tiltmeters placed in latitude and longitude, against writing the same bytes
// of both files whole without building them, measured in the same run.

#include "support/RatioReporter.h"

#include "exchange/planview/CPlaneFigure.h"
#include "exchange/planview/CPlaneXml.h"
#include "files/CItemCol.h"
#include "files/CPlaneMarkCol.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "files/SafeFile.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/timeseries/TiltModule.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Holds the item list and the folder both requests are written into. QTemporaryDir deletes its
// folder when destroyed, so the two paths are good only while the site object lives.
struct RequestSite {
    CItemCol items;
    QTemporaryDir folder;
    QString Path() const { return folder.filePath(QStringLiteral("Request.xml")); }
    QString TextPath() const { return folder.filePath(QStringLiteral("Request.txt")); }
};

const QString PlanName = QStringLiteral("全体平面図");

// Both requests, as opening the plan writes them.
bool WriteRequests(const RequestSite& site)
{
    // The second write runs only if the first succeeds, so true means both files are on disk.
    return CPlaneFigure::WriteRequestText(site.TextPath(), PlanName, site.items) &&
           CPlaneFigure::WriteRequestXml(site.Path(), 1, 0, site.items, 9);
}

// Gives an empty array for a file that can't be opened as well as for an empty one; the baseline
// treats both as a failed read.
QByteArray ReadWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Benchmark functions receive only their State, so they reach the site through this pointer. main
// owns the object and sets the pointer before any benchmark runs.
RequestSite* Site = nullptr;

// Starts from nothing on each call, because both benchmarks call it in one process and the second
// would otherwise add its gauges to those of the first.
void MakeSite(RequestSite& site, int32_t count)
{
    OpenGenba = GenbaRecord{};
    OpenGenba.Name = QStringLiteral("地すべり観測現場");
    TiltGauges.clear();
    site.items.RemoveItemAll();
    for (int32_t i = 0; i < count; ++i) {
        const QString name = QStringLiteral("傾斜計-%1").arg(i);
        TiltGaugeRecord& record = TiltGauges.at(size_t(TiltModule::NewTiltGauge(name)));
        // Saved data files, as in a site just opened: nothing is written first.
        record.FilePath = site.folder.filePath(name + QStringLiteral(".tlt"));
        InstPosition& position = record.Header.Position;
        position.CoordType = 1;
        // The remainders spread the gauges out: i = 999 gives {35, 39, 55, 999} and longitude
        // {139, 30, 45, 0}. The last latitude figure differs for each i below 10,000, so no two of
        // the 1,000 gauges share a position.
        position.Latitude = {35, int16_t(i % 60), int16_t(i % 59), int16_t(i % 10000)};
        position.Longitude = {139, int16_t(i % 57), int16_t(i % 53), 0};
        site.items.AddNew(KindTilt, name);
    }
}

void BM_Baseline_WriteTheSameBytesWhole(benchmark::State& state)
{
    MakeSite(*Site, int32_t(state.range(0)));
    if (!WriteRequests(*Site))
        state.SkipWithError("requests not written");
    // The bytes are read back before the clock starts, so the loop below times nothing but writing
    // them.
    const QByteArray text = ReadWhole(Site->TextPath());
    const QByteArray xml = ReadWhole(Site->Path());
    if (text.isEmpty() || xml.isEmpty())
        state.SkipWithError("requests not read");
    for (auto _ : state) {
        benchmark::DoNotOptimize(SafeFile::WriteFileWhole(Site->TextPath(), text));
        benchmark::DoNotOptimize(SafeFile::WriteFileWhole(Site->Path(), xml));
    }
}

void BM_WriteRequests(benchmark::State& state)
{
    MakeSite(*Site, int32_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteRequests(*Site));
}

BENCHMARK(BM_Baseline_WriteTheSameBytesWhole)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_WriteRequests)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FileModule::LoadDynaActive = false;
    RegisterTiltExpandGpsOtherKinds();
    ProgramPlaneMarks::Replace();
    RequestSite site;
    Site = &site;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("x its baseline (writing the same bytes of both requests whole)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
