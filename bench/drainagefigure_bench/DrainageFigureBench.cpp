// The threshold effective-rainfall figure with 1,600 kept trials (40 n by 40
// alpha, both periods, 301 classes each): its record saved, loaded and the
// figure copied, each beside its floor of moving the same bytes (a writer
// taking the record's bytes whole, and a copy of them). Timed in alternating
// rounds in the same run (the best of each kept). Counters: x_base is the
// case's time over the baseline's; case_ms, base_ms; mb the record's size.

#include "analysis/drainage/CFigWaterExclusion.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace {

constexpr int32_t Upper = 39;

TrialTallyTable KeptTable(double salt)
{
    TrialTallyTable table(size_t(Upper) + 1);
    for (int32_t n = 0; n <= Upper; ++n) {
        for (int32_t a = 0; a <= Upper; ++a) {
            TrialTally tally;
            for (int32_t k = 0; k <= 300; ++k)
                tally.Rows.push_back({k, k + n, 0.1, a, k, k / 300.0, k / 600.0 + salt, salt});
            tally.Alpha = 0.5 + 0.01 * a;
            tally.N = n + 1;
            table[size_t(n)].push_back(std::move(tally));
        }
    }
    return table;
}

CFigWaterExclusion& KeptFigure()
{
    static const auto figure = [] {
        auto f = std::make_unique<CFigWaterExclusion>();
        f->FSUBInitEffectiveRainList(Upper, Upper);
        f->BeforeTrialTable(KeptTable(0.25));
        f->AfterTrialTable(KeptTable(0.5));
        f->PBLNKeepTrialInfoFlg(true);
        return f;
    }();
    return *figure;
}

QByteArray Record()
{
    BinaryWriter writer;
    KeptFigure().FileSave(writer, 0, QStringLiteral("7.03.000"));
    return writer.TakeData();
}

double WriteTheBytes(const QByteArray& bytes)
{
    return SecondsOf([&] {
        BinaryWriter writer;
        writer.WriteBytes(bytes);
        benchmark::DoNotOptimize(writer.Size());
    });
}

double CopyTheBytes(const QByteArray& bytes)
{
    return SecondsOf([&] {
        QByteArray copy(bytes.constData(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
    });
}

void Report(benchmark::State& state, const BestTimes& best, qsizetype bytes)
{
    state.counters["x_base"] = best.Ratio();
    state.counters["case_ms"] = best.subject * 1E3;
    state.counters["base_ms"] = best.baseline * 1E3;
    state.counters["mb"] = double(bytes) / (1 << 20);
}

void SaveKeptTrials(benchmark::State& state)
{
    const QByteArray bytes = Record();
    const auto save = [&] {
        return SecondsOf([&] {
            BinaryWriter writer;
            KeptFigure().FileSave(writer, 0, QStringLiteral("7.03.000"));
            benchmark::DoNotOptimize(writer.Size());
        });
    };
    BestTimes best;
    for (auto _ : state)
        best = BestOfAlternatingRounds(int(state.range(0)), save, [&] { return WriteTheBytes(bytes); });
    Report(state, best, bytes.size());
}

void LoadKeptTrials(benchmark::State& state)
{
    const QByteArray bytes = Record();
    const auto load = [&] {
        return SecondsOf([&] {
            CFigWaterExclusion read;
            BinaryReader reader(bytes);
            read.FileLoad(reader, 0, 2, QStringLiteral("7.03.000"));
            benchmark::DoNotOptimize(read.lngTrialNSelectedIndex);
        });
    };
    BestTimes best;
    for (auto _ : state)
        best = BestOfAlternatingRounds(int(state.range(0)), load, [&] { return CopyTheBytes(bytes); });
    Report(state, best, bytes.size());
}

void CopyKeptTrials(benchmark::State& state)
{
    const QByteArray bytes = Record();
    const auto copy = [&] {
        return SecondsOf([&] {
            auto copied = KeptFigure().Copy();
            benchmark::DoNotOptimize(copied.get());
        });
    };
    BestTimes best;
    for (auto _ : state)
        best = BestOfAlternatingRounds(int(state.range(0)), copy, [&] { return CopyTheBytes(bytes); });
    Report(state, best, bytes.size());
}

} // namespace

// The argument: alternating rounds.
BENCHMARK(SaveKeptTrials)->Arg(7)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadKeptTrials)->Arg(7)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyKeptTrials)->Arg(7)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Both sides take their buffers from the heap alike: a record's size is
    // past the threshold at which each one would be fresh pages from the system.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    // The paint cases draw with fonts and painters.
    DefaultToOffscreen();
    QGuiApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
