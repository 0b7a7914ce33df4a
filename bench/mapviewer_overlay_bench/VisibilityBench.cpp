// The visibility of 300 inclinometers' displacements in a request of 1,500
// parts (one part per instrument, as Tervix7 writes it): the scan of every
// part per instrument against the index the overlay makes once per reload,
// and the making of that index.

#include "mapviewer/request/InstrumentKindNames.h"
#include "mapviewer/view/MapOverlay.h"
#include "mapviewer/view/RequestPointIndex.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int InstrumentCount = 300;
// The lookups ask for part numbers up to 5 * 299 = 1495, so the table needs at least 1,496 parts
// to hold all 300 names.
constexpr int PartCount = 1500;

const std::string& KindOfPart(int i)
{
    static const std::vector<const std::string*> kinds = {&InclinoKindName, &DistKindName, &TiltKindName,
                                                          &GpsKindName, &ExpandKindName};
    // The kinds repeat every five parts: 0, 5, 10 and so on are inclinometers, which the lookups
    // by 5 * i rely on.
    return *kinds[size_t(i % int(kinds.size()))];
}

std::string NameOf(int i) { return "No." + std::to_string(i); }

const PartsTable& Parts()
{
    // Made on the first call and kept for the rest of the run, so an index built on its address
    // never outlives it.
    static const PartsTable parts = [] {
        PartsTable table(PartCount);
        for (int i = 0; i < PartCount; ++i) {
            table[size_t(i)].SetName(KindOfPart(i));
            table[size_t(i)].SetId(KindOfPart(i) + NameOf(i));
            PointRecord point;
            point.SetName(NameOf(i));
            // Parts whose number divides by seven are hidden. Among the inclinometers 5 * i that
            // means i = 0, 7, up to 294, so 43 of the 300 are stored hidden and 257 visible.
            point.SetVisible(i % 7 != 0);
            table[size_t(i)].GetPoints() = {point};
        }
        return table;
    }();
    return parts;
}

// The inclinometers: every fifth part.
template <class Visible>
int CountVisible(Visible visible)
{
    int shown = 0;
    for (int i = 0; i < InstrumentCount; ++i)
        shown += visible(InclinoKindName, NameOf(5 * i));
    return shown;
}

void BM_VisibilityByScanningTheParts(benchmark::State& state)
{
    const PartsTable& parts = Parts();
    for (auto _ : state)
        benchmark::DoNotOptimize(CountVisible([&](const std::string& kind, const std::string& name) {
            return MapOverlay::IsPointVisible(&parts, kind, name);
        }));
}
BENCHMARK(BM_VisibilityByScanningTheParts)->Unit(benchmark::kMicrosecond);

void BM_VisibilityThroughTheIndex(benchmark::State& state)
{
    // Built before the loop, so only the lookups are timed here.
    const RequestPointIndex index(&Parts());
    for (auto _ : state)
        benchmark::DoNotOptimize(CountVisible([&](const std::string& kind, const std::string& name) {
            return index.IsPointVisible(kind, name);
        }));
}
BENCHMARK(BM_VisibilityThroughTheIndex)->Unit(benchmark::kMicrosecond);

void BM_IndexMadeAtAReload(benchmark::State& state)
{
    for (auto _ : state) {
        const RequestPointIndex index(&Parts());
        // One lookup's result is handed on, so that the index made in this iteration is really
        // used; its cost is part of the time.
        benchmark::DoNotOptimize(index.Find(InclinoKindName, NameOf(0)));
    }
}
BENCHMARK(BM_IndexMadeAtAReload)->Unit(benchmark::kMicrosecond);

} // namespace
