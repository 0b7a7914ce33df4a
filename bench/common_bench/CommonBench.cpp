// Hot paths of the common layer, each beside the plain operation it should come
// close to. The ratio counter "x_baseline" is the case's time over the baseline's,
// both measured interleaved in the same run.
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/ColDate.h"
#include "support/AlternatingRounds.h"

#include <benchmark/benchmark.h>

#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Also the number of calls in each timed round, so one round of the date search uses every probe
// exactly once.
constexpr int ProbeCount = 1024;

// Both containers hold the same dates, so the two searches answer the same questions.
struct DateSearchData {
    ColDate list;
    std::vector<double> sorted;
    std::vector<double> probes; // half present, half one second off
};

const DateSearchData& DateSearch()
{
    // Built on the first call and kept for the whole run; the fixed seed gives the same dates and
    // probes each time.
    static const DateSearchData data = [] {
        DateSearchData d;
        std::mt19937 rng(4711);
        // 10,000 readings at random hours over some ten years.
        while (d.list.count() < 10000)
            d.list.Add(40000.0 + double(rng() % 90000) / 24.0);
        // Item counts from 1, not 0. The copy keeps the list's own order, and std::binary_search
        // relies on that order being ascending.
        for (int32_t i = 1; i <= d.list.count(); ++i)
            d.sorted.push_back(d.list.Item(i));
        for (int i = 0; i < ProbeCount; ++i) {
            const double date = d.sorted[rng() % d.sorted.size()];
            // The dates fall on whole hours, so one second more (about 0.0000116 of a day) lands
            // between two hours and an exact search misses: even probes hit, odd ones miss.
            d.probes.push_back(i % 2 == 0 ? date : date + 1.0 / 86400.0);
        }
        return d;
    }();
    return data;
}

const QByteArray& JapaneseField()
{
    static const QByteArray bytes = [] {
        BinaryWriter w;
        w.WriteLengthString(QStringLiteral("孔内水位 W-1 観測値 2020/05/01 12:00 ｶﾞｲﾄﾞ 地すべり計測 No.3 (東側) 降水量 12.5mm"));
        return w.Data();
    }();
    return bytes;
}

// Nanoseconds per call of `op` over `calls` calls.
template <class Op>
double NsPerCall(Op& op, int calls)
{
    const auto start = std::chrono::steady_clock::now();
    // The clock is read only outside the loop, which spreads its cost over the calls. The op comes
    // by reference, so a reader or buffer it holds carries over from call to call.
    for (int i = 0; i < calls; ++i)
        op(i);
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / calls;
}

template <class Case, class Baseline>
void ReportRatio(benchmark::State& state, Case subject, Baseline baseline, const char* baselineName)
{
    // Runs after the benchmark's own loop, so these rounds do not count in the case's reported
    // time.
    const double ratio = BestOfAlternatingRounds(
                             7, [&] { return NsPerCall(subject, ProbeCount); },
                             [&] { return NsPerCall(baseline, ProbeCount); })
                             .Ratio();
    state.counters["x_baseline"] = ratio;
    state.SetLabel(QStringLiteral("%1x %2").arg(ratio, 0, 'f', 2).arg(QLatin1String(baselineName)).toStdString());
}

auto SearchDateCall()
{
    // The data is built here, when the call is made, and not inside a timed loop. The modulo wraps
    // the index, which the benchmark loop raises past the last probe.
    return [&d = DateSearch()](int i) { benchmark::DoNotOptimize(d.list.SearchDate(d.probes[size_t(i % ProbeCount)])); };
}

auto BinarySearchCall()
{
    return [&d = DateSearch()](int i) {
        benchmark::DoNotOptimize(std::binary_search(d.sorted.begin(), d.sorted.end(), d.probes[size_t(i % ProbeCount)]));
    };
}

void BM_ColDate_SearchDate(benchmark::State& state)
{
    auto call = SearchDateCall();
    int i = 0;
    for (auto _ : state)
        call(i++);
    ReportRatio(state, SearchDateCall(), BinarySearchCall(), "of std::binary_search");
}
BENCHMARK(BM_ColDate_SearchDate);

void BM_Baseline_StdBinarySearch(benchmark::State& state)
{
    auto call = BinarySearchCall();
    int i = 0;
    for (auto _ : state)
        call(i++);
}
BENCHMARK(BM_Baseline_StdBinarySearch);

auto ReadLengthStringCall()
{
    return [reader = BinaryReader(JapaneseField())](int) mutable {
        // Each read starts from the length again; without the rewind the second call would begin
        // where the first one stopped.
        reader.Seek(0);
        benchmark::DoNotOptimize(reader.ReadLengthString());
    };
}

auto MemcpyCall()
{
    // The buffer is allocated once, outside the timing, so the baseline pays for the copy alone.
    return [&bytes = JapaneseField(), buffer = QByteArray(JapaneseField().size(), '\0')](int) mutable {
        const auto chars = qFromLittleEndian<int16_t>(bytes.constData());
        benchmark::DoNotOptimize(chars);
        // The text starts after the two-byte length read above.
        std::memcpy(buffer.data(), bytes.constData() + 2, size_t(bytes.size() - 2));
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    };
}

void BM_BinaryReader_ReadLengthString(benchmark::State& state)
{
    auto call = ReadLengthStringCall();
    for (auto _ : state)
        call(0);
    // The bytes counted include the two-byte length.
    state.SetBytesProcessed(state.iterations() * JapaneseField().size());
    ReportRatio(state, ReadLengthStringCall(), MemcpyCall(), "of memcpy");
}
BENCHMARK(BM_BinaryReader_ReadLengthString);

void BM_Baseline_Memcpy(benchmark::State& state)
{
    auto call = MemcpyCall();
    for (auto _ : state)
        call(0);
    state.SetBytesProcessed(state.iterations() * JapaneseField().size());
}
BENCHMARK(BM_Baseline_Memcpy);

} // namespace

BENCHMARK_MAIN();
