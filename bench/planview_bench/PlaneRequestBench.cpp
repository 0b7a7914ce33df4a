// The map viewer's request document for a plan of 1,000 tiltmeters placed in
// latitude and longitude, against writing the same bytes whole without
// building them, measured in the same run.

#include "support/BenchMain.h"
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

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

struct RequestSite {
    CItemCol items;
    QTemporaryDir folder;
    QString Path() const { return folder.filePath(QStringLiteral("Request.xml")); }
};

RequestSite* Site = nullptr;

void MakeSite(RequestSite& site, int32_t count)
{
    OpenGenba = GenbaRecord{};
    TiltGauges.clear();
    site.items.RemoveItemAll();
    for (int32_t i = 0; i < count; ++i) {
        const QString name = QStringLiteral("傾斜計-%1").arg(i);
        InstPosition& position = TiltGauges.at(size_t(TiltModule::NewTiltGauge(name))).Header.Position;
        position.CoordType = 1;
        position.Latitude = {35, int16_t(i % 60), int16_t(i % 59), int16_t(i % 10000)};
        position.Longitude = {139, int16_t(i % 57), int16_t(i % 53), 0};
        site.items.AddNew(KindTilt, name);
    }
}

void BM_Baseline_WriteTheSameBytesWhole(benchmark::State& state)
{
    MakeSite(*Site, int32_t(state.range(0)));
    if (!CPlaneFigure::WriteRequestXml(Site->Path(), 1, 0, Site->items, 9))
        state.SkipWithError("request not written");
    QFile file(Site->Path());
    if (!file.open(QIODevice::ReadOnly))
        state.SkipWithError("request not read");
    const QByteArray bytes = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(SafeFile::WriteFileWhole(Site->Path(), bytes));
}

void BM_WriteRequestXml(benchmark::State& state)
{
    MakeSite(*Site, int32_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CPlaneFigure::WriteRequestXml(Site->Path(), 1, 0, Site->items, 9));
}

BENCHMARK(BM_Baseline_WriteTheSameBytesWhole)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_WriteRequestXml)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char** argv)
{
    // The plan-view dialog's cases show windows.
    DefaultToOffscreen();
    QApplication app(argc, argv);
    FileModule::LoadDynaActive = false;
    RegisterTiltExpandGpsOtherKinds();
    ProgramPlaneMarks::Replace();
    RequestSite site;
    Site = &site;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("x the baseline run before it (writing the same bytes whole; filling a bare list)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
