// A 4 x 4 scatter matrix holding 1.4 million points (87,500 hourly pairs in
// each of its sixteen cells, with a fitted line each) saved to its record,
// loaded from it and copied, against moving the record's bytes into a new
// buffer, both timed in alternating rounds of the same run. Goal: at most 2x.

#include "analysis/matrix/CFigScatterMatrix.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "document/CDrawInfo.h"
#include "files/InstrumentKind.h"
#include "support/AlternatingRounds.h"
#include "support/MovedBytes.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>

// A namespace of its own: the scatter benchmarks share translation units.
namespace {
namespace matrix_record {

// Times saving, loading and copying one shared matrix. FullMatrix is built once, on the first call
// of Matrix(), and holds both the filled figure and its record, so the load reads exactly what the
// save writes. Each benchmark hands a lambda to Case, which runs it in the benchmark loop, then
// again in alternating rounds against moving the record, and passes the best times to Report. The
// subjects take the matrix as const, so the cases can run in any order.
constexpr int32_t PairsPerCell = 87500;

// Saving and loading must pass the same version, so both take it from here.
const QString Version = QString::fromLatin1(CDrawInfo::CurrentVersion);

QByteArray RecordOf(const CFigScatterMatrix& figure)
{
    BinaryWriter out;
    figure.FileSave(out, 0, Version);
    return out.TakeData();
}

struct FullMatrix {
    CFigScatterMatrix figure;
    QByteArray record;

    FullMatrix()
    {
        CScatterSpan period;
        period.SpanName = QStringLiteral("全期間");
        period.StaDate = 40179.0;
        // 87,500 hours are about 3645.83 days, so the period ends one hour after the last point,
        // at 87,499 / 24.
        period.EndDate = 40179.0 + PairsPerCell / 24.0;
        period.KinjiFlg = FileTrue;
        figure.mColSpan.push_back(period);
        std::mt19937 rng(71u);
        std::normal_distribution<double> value(0.0, 10.0);
        // One generator serves all the cells, so their points differ, while its fixed seed repeats
        // them from run to run.
        CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
            figure.ScatMatrix(0, col, row).FileKind = KindRain;
            figure.ScatMatrix(0, col, row).fileName = QStringLiteral("R-%1").arg(row + 1);
            figure.ScatMatrix(1, col, row).FileKind = KindWater;
            figure.ScatMatrix(1, col, row).fileName = QStringLiteral("W-%1").arg(col + 1);
            ColElementScatter& points = figure.CollectionSpanData(col, row).emplace_back();
            points.reserve(PairsPerCell);
            for (int32_t i = 0; i < PairsPerCell; ++i)
                points.emplace_back(40179.0 + i / 24.0, value(rng), value(rng));
            CRegFormula formula;
            formula.Title = period.SpanName;
            formula.spanIndex = 1;
            figure.CollectionRegFormula(col, row).push_back(formula);
        });
        // Must come last: the record is the load's input and sets the size of the baseline.
        record = RecordOf(figure);
    }
};

FullMatrix& Matrix()
{
    static FullMatrix matrix;
    return matrix;
}

void Report(benchmark::State& state, const BestTimes& best, int64_t bytes)
{
    state.counters["x_baseline"] = best.Ratio();
    state.counters["subject_ms"] = best.subject * 1e3;
    state.counters["baseline_ms"] = best.baseline * 1e3;
    // Counts the loop's iterations only; the alternating rounds run after the loop and add nothing
    // here.
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetLabel(std::to_string(best.Ratio()) + "x of moving the record's " + std::to_string(bytes) + " bytes");
}

template <class Subject>
void Case(benchmark::State& state, Subject subject)
{
    // Fetched before the loop, so that building the matrix is not timed.
    FullMatrix& m = Matrix();
    const auto move = [&] { benchmark::DoNotOptimize(MovedBytes(m.record)); };
    for (auto _ : state)
        subject(m);
    const BestTimes best = BestOfAlternatingRounds(
        5, [&] { return SecondsOf([&] { subject(m); }); }, [&] { return SecondsOf(move); });
    Report(state, best, m.record.size());
}

void BM_MatrixSave_1400000(benchmark::State& state)
{
    Case(state, [](const FullMatrix& m) { benchmark::DoNotOptimize(RecordOf(m.figure)); });
}

void BM_MatrixLoad_1400000(benchmark::State& state)
{
    Case(state, [](const FullMatrix& m) {
        // A new figure for each pass, so its construction and destruction are timed with the load.
        CFigScatterMatrix loaded;
        BinaryReader in(m.record);
        loaded.FileLoad(in, 0, 0, Version);
        // A load that read less than the whole record measured nothing.
        if (loaded.CollectionSpanData(3, 3).size() != 1 || loaded.CollectionSpanData(3, 3)[0].size() != PairsPerCell)
            std::abort();
        benchmark::DoNotOptimize(loaded.CollectionSpanData(0, 0).data());
    });
}

void BM_MatrixCopy_1400000(benchmark::State& state)
{
    Case(state, [](const FullMatrix& m) {
        // The copy is freed inside the lambda, so its release counts too.
        const std::unique_ptr<CFigure> copy = m.figure.Copy();
        benchmark::DoNotOptimize(copy.get());
    });
}

BENCHMARK(BM_MatrixSave_1400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixLoad_1400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixCopy_1400000)->Unit(benchmark::kMillisecond);

} // namespace matrix_record
} // namespace
