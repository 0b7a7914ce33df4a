// Reading DXF files whose blocks are many and each placed once (by an INSERT
// and by a DIMENSION), or one large block that many dimensions name: the time
// per record should not grow with the file. And files of a few kilobytes whose
// nested blocks of arcs place 800,000 arcs (read whole) or eight million
// (refused): each within a second.
#include "cadcontrol/document/CFerruleWinDoc.h"
#include "cadcontrol/formats/DxfFile.h"
#include "cadcontrol/formats/DxfLibraryState.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Brindle;

void AppendPair(std::string& out, int code, const std::string& value)
{
    out += std::to_string(code);
    out += "\r\n";
    out += value;
    out += "\r\n";
}

std::string ManyBlocksFile(int blocks)
{
    std::string out;
    AppendPair(out, 0, "SECTION");
    AppendPair(out, 2, "BLOCKS");
    for (int i = 0; i < blocks; ++i) {
        const std::string x = std::to_string(i);
        AppendPair(out, 0, "BLOCK");
        AppendPair(out, 2, "B" + x);
        for (const auto& [code, value] : {std::pair{0, std::string("LINE")}, {10, x}, {20, "0"}, {11, x}, {21, "1"}})
            AppendPair(out, code, value);
        AppendPair(out, 0, "ENDBLK");
    }
    AppendPair(out, 0, "ENDSEC");
    AppendPair(out, 0, "SECTION");
    AppendPair(out, 2, "ENTITIES");
    for (int i = 0; i < blocks; ++i) {
        const std::string x = std::to_string(i);
        AppendPair(out, 0, "INSERT");
        AppendPair(out, 2, "B" + x);
        AppendPair(out, 10, x);
        AppendPair(out, 20, "5");
        AppendPair(out, 0, "DIMENSION");
        AppendPair(out, 2, "B" + x);
        for (const auto& [code, value] :
             {std::pair{70, std::string("0")}, {10, x}, {20, "3"}, {13, x}, {23, "0"}, {14, x + ".5"}, {24, "0"}})
            AppendPair(out, code, value);
    }
    AppendPair(out, 0, "ENDSEC");
    AppendPair(out, 0, "EOF");
    return out;
}

// One block of arcs and as many dimensions naming it as their geometry block.
std::string OneLargeBlockFile(int arcs)
{
    std::string out;
    AppendPair(out, 0, "SECTION");
    AppendPair(out, 2, "BLOCKS");
    AppendPair(out, 0, "BLOCK");
    AppendPair(out, 2, "LARGE");
    for (int i = 0; i < arcs; ++i) {
        AppendPair(out, 0, "ARC");
        AppendPair(out, 10, std::to_string(i));
        AppendPair(out, 20, "0");
        AppendPair(out, 40, "1");
    }
    AppendPair(out, 0, "ENDBLK");
    AppendPair(out, 0, "ENDSEC");
    AppendPair(out, 0, "SECTION");
    AppendPair(out, 2, "ENTITIES");
    for (int i = 0; i < arcs; ++i) {
        const std::string x = std::to_string(i);
        AppendPair(out, 0, "DIMENSION");
        AppendPair(out, 2, "LARGE");
        for (const auto& [code, value] :
             {std::pair{70, std::string("0")}, {10, x}, {20, "3"}, {13, x}, {23, "0"}, {14, x + ".5"}, {24, "0"}})
            AppendPair(out, code, value);
    }
    AppendPair(out, 0, "ENDSEC");
    AppendPair(out, 0, "EOF");
    return out;
}

std::string ArcBlockName(int level)
{
    std::string name = "A";
    name += std::to_string(level);
    return name;
}

// Block "A0" holds eight arcs, each "A<k>" places "A<k-1>" ten times, and the
// file places the top block once: 8 x 10^levels arcs.
std::string NestedArcBlocksFile(int levels)
{
    std::string out;
    for (const auto& [code, value] : {std::pair{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "A0"}})
        AppendPair(out, code, value);
    for (int i = 0; i < 8; ++i)
        for (const auto& [code, value] :
             {std::pair{0, std::string("ARC")}, {10, std::to_string(i)}, {20, "0"}, {40, "1"},
              {50, std::to_string(i * 40)}, {51, std::to_string(i * 40 + 100)}})
            AppendPair(out, code, value);
    AppendPair(out, 0, "ENDBLK");
    for (int level = 1; level <= levels; ++level) {
        AppendPair(out, 0, "BLOCK");
        AppendPair(out, 2, ArcBlockName(level));
        for (int i = 0; i < 10; ++i)
            for (const auto& [code, value] : {std::pair{0, std::string("INSERT")}, {2, ArcBlockName(level - 1)},
                                              {10, std::to_string(i * 3)}, {20, std::to_string(level)}})
                AppendPair(out, code, value);
        AppendPair(out, 0, "ENDBLK");
    }
    for (const auto& [code, value] :
         {std::pair{0, std::string("ENDSEC")}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "INSERT"}, {2, ArcBlockName(levels)},
          {10, "0"}, {20, "0"}, {0, "ENDSEC"}, {0, "EOF"}})
        AppendPair(out, code, value);
    return out;
}

// Reads the text into a new drawing each round; the shapes of the last.
int ReadDxfBench(benchmark::State& state, const std::string& text)
{
    int shapes = 0;
    for (auto _ : state) {
        ResetDxfLibraryState();
        CFerruleWinDoc doc;
        doc.paper.width = 594.0;
        doc.paper.height = 420.0;
        ReadDxfText(doc, text);
        shapes = doc.shapes.Count();
        benchmark::DoNotOptimize(shapes);
    }
    state.SetComplexityN(state.range(0));
    return shapes;
}

void BM_ReadDxf_ManyBlocksPlacedOnce(benchmark::State& state)
{
    ReadDxfBench(state, ManyBlocksFile(int(state.range(0))));
}
BENCHMARK(BM_ReadDxf_ManyBlocksPlacedOnce)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_ReadDxf_DimensionsOfOneLargeBlock(benchmark::State& state)
{
    ReadDxfBench(state, OneLargeBlockFile(int(state.range(0))));
}
BENCHMARK(BM_ReadDxf_DimensionsOfOneLargeBlock)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_ReadDxf_NestedArcBlocks(benchmark::State& state)
{
    const std::string text = NestedArcBlocksFile(int(state.range(0)));
    const int shapes = ReadDxfBench(state, text);
    state.counters["file_bytes"] = double(text.size());
    state.counters["shapes"] = shapes;
}
BENCHMARK(BM_ReadDxf_NestedArcBlocks)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);

} // namespace
