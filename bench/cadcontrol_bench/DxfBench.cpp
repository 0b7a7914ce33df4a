// The DXF writer beside the plainest way to put the same numbers into a file:
// a bare std::to_chars loop into one buffer. The counter "x_baseline" is the
// writer's time over the baseline's, both measured interleaved in the same run.
#include "cadcontrol/document/CFerruleWinDoc.h"
#include "cadcontrol/formats/CadFormats.h"
#include "cadcontrol/formats/DxfLibraryState.h"
#include "support/AlternatingRounds.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <charconv>
#include <random>
#include <string>

namespace {

using namespace Brindle;

constexpr int Polylines = 1000;
constexpr int VerticesEach = 1000; // 1,000,000 vertices in all

// The drawing is built on the first call and shared by both benchmarks, which therefore handle the
// same vertices. Both call this before their loops, so building it is not timed.
const CFerruleWinDoc& Drawing()
{
    static const CFerruleWinDoc* doc = [] {
        auto* d = new CFerruleWinDoc;
        d->paper.width = 841.0;
        d->paper.height = 594.0;
        d->fieldOriginPoint = {-35210.25, 120455.5};
        // The fixed seed repeats the same coordinates in every run, and with them the lengths of
        // the printed numbers.
        std::mt19937 rng(31);
        std::uniform_real_distribution<double> coord(-400.0, 400.0);
        for (int i = 0; i < Polylines; ++i) {
            auto line = std::make_unique<CLine>(i % 9, i % 7, 1000, 0);
            for (int k = 0; k < VerticesEach; ++k)
                line->AddPt({coord(rng), coord(rng)});
            d->shapes.AddTail(std::move(line));
        }
        return d;
    }();
    return *doc;
}

// The same numbers the writer puts in the file, one per line, written bare.
bool WriteNumbersBare(const CFerruleWinDoc& doc, const QString& path)
{
    // Read once before the loops, so the baseline spends its time on arithmetic and formatting.
    const double s = double(doc.nextScale);
    const double u = DxfUnitFactor();
    const CadPoint P = doc.paperOriginPoint;
    const CadPoint F = doc.fieldOriginPoint;
    std::string buf;
    // The shortest form of a double that reads back exactly takes at most 24 characters, so
    // to_chars fits and its error code needs no test.
    char number[32];
    // The cast below is unchecked and holds because Drawing() adds nothing but CLine shapes.
    for (const auto& shape : doc.shapes.Shapes())
        for (const CadPoint& p : static_cast<const CLine&>(*shape).points) {
            // With s = 1, u = 1 and P at zero, x = 100.5 becomes 100.5 - 35210.25 = -35109.75.
            for (double v : {s * (p.x - P.x) / u + F.x, s * (p.y - P.y) / u + F.y}) {
                const auto res = std::to_chars(number, number + sizeof number, v);
                buf.append(number, res.ptr);
                buf += '\n';
            }
        }
    QFile f(path);
    // False if the file cannot be opened or takes fewer bytes than the buffer holds.
    return f.open(QIODevice::WriteOnly) && f.write(buf.data(), qint64(buf.size())) == qint64(buf.size());
}

void BM_WriteDxf_MillionVertices(benchmark::State& state)
{
    const CFerruleWinDoc& doc = Drawing();
    QTemporaryDir dir;
    const QString dxf = dir.filePath(QStringLiteral("bench.dxf"));
    const QString bare = dir.filePath(QStringLiteral("bench.txt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteDxf(doc, dxf));

    // A separate measurement after the loop above: both writers run here in turn, so a slow spell
    // of the machine tends to hit both.
    const double ratio = BestOfAlternatingRounds(
                             5, [&] { return SecondsOf([&] { WriteDxf(doc, dxf); }); },
                             [&] { return SecondsOf([&] { WriteNumbersBare(doc, bare); }); })
                             .Ratio();
    state.counters["x_baseline"] = ratio;
    state.counters["MB"] = double(QFile(dxf).size()) / 1e6;
    // to_string prints six decimals and four characters are kept: 1.873000 becomes "1.87" and
    // 12.345678 becomes "12.3".
    state.SetLabel(std::to_string(ratio).substr(0, 4) + "x of a bare to_chars loop");
}
BENCHMARK(BM_WriteDxf_MillionVertices)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reports the bare loop's own time in milliseconds; the ratio above does not use it.
void BM_Baseline_BareToChars(benchmark::State& state)
{
    const CFerruleWinDoc& doc = Drawing();
    QTemporaryDir dir;
    const QString bare = dir.filePath(QStringLiteral("bench.txt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteNumbersBare(doc, bare));
}
BENCHMARK(BM_Baseline_BareToChars)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
