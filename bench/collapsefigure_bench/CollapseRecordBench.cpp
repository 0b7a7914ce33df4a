// A sheet holding one failure-prediction figure with 10⁶ points in its
// collections (every reading, the readings from the creep start, the predicted
// curve and the trials), saved to its record and loaded from it, against
// moving the record's bytes into a new buffer, timed in alternating rounds of
// the same run. Goal: at most 2x.

#include "analysis/collapse/CFigCollapse.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "document/CDrawInfo.h"
#include "document/FigureFactory.h"
#include "support/AlternatingRounds.h"
#include "support/MovedBytes.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>

namespace {

// Times saving and loading a sheet with one very large figure, next to a plain move of the same
// bytes. The sheet and its record are built once, on the first call of RecordSheet, and both
// benchmarks share them: saving writes the sheet again, loading reads the stored record into a new
// sheet. The point count is checked when the figure is built and after each load, so a load that
// loses points aborts instead of looking fast.
constexpr double FirstReading = 45000.0;
constexpr double TenMinutes = 10.0 / 1440.0;
constexpr size_t AllReadings = 600000;
// 600,000 readings, 399,706 from the creep start on, 44 curve points and 250 trials make
// 1,000,000. Changing one of these constants means adjusting another, or MillionPointSheet aborts.
constexpr size_t CreepStart = 200294; // so that the collections hold 10⁶ points in all
constexpr size_t CurvePoints = 44;
constexpr size_t Trials = 250;

// Saving and loading are both given this version, so the record is read in the layout it was
// written in.
const QString SheetVersion = QString::fromLatin1(CDrawInfo::CurrentVersion);

// Ten-minute readings creeping towards a failure after the last, with noise.
std::unique_ptr<CFigCollapse> MillionPointFigure()
{
    std::mt19937 random(31);
    std::normal_distribution<double> noise(0.0, 0.01);
    // The last reading has index AllReadings - 1, so the failure lies six steps, or one hour,
    // after it. The logarithm below therefore always gets a positive number: the displacement
    // climbs from about -16.7 to about 6.4, noise aside.
    const double failure = FirstReading + double(AllReadings + 5) * TenMinutes;
    ColElementScatter all;
    ColElementScatter picked;
    all.reserve(AllReadings);
    picked.reserve(AllReadings - CreepStart);
    for (size_t i = 0; i < AllReadings; ++i) {
        const double t = FirstReading + double(i) * TenMinutes;
        const double u = -2.0 * std::log(failure - t) + noise(random);
        all.emplace_back(t, u, MissingValue);
        // Picked values are measured from the reading at CreepStart, so the first is 0. That
        // reading must already be in the collection here, which is why it is appended first.
        if (i >= CreepStart)
            picked.emplace_back(t, u - all[CreepStart].DataX, MissingValue);
    }
    // One-minute steps, so the curve ends 44 minutes after the last reading, 16 minutes short of
    // the failure. It and the trials read the last date from the full collection, so both must be
    // built before that is moved away.
    ColElementScatter curve;
    for (size_t k = 0; k < CurvePoints; ++k)
        curve.emplace_back(all.back().PlotDate + double(k + 1) * TenMinutes / 10.0, 10.0 + double(k), MissingValue);
    ColElementScatter trials;
    for (size_t k = 0; k < Trials; ++k)
        trials.emplace_back(all.back().PlotDate + double(k + 1) * TenMinutes, 0.9 + 1E-4 * double(k), MissingValue);

    auto figure = std::make_unique<CFigCollapse>();
    figure->fileName = QStringLiteral("E-1");
    figure->SetCollapseDataArray(CollapseSeriesAllReadings, std::move(all));
    figure->SetCollapseDataArray(CollapseSeriesPicked, std::move(picked));
    figure->SetCollapseDataArray(CollapseSeriesCurve, std::move(curve));
    figure->SetCollapseDataArray(CollapseSeriesTrials, std::move(trials));
    return figure;
}

size_t PointsOf(const CFigCollapse& figure)
{
    size_t points = 0;
    for (int16_t s = 0; s < CFigCollapse::SeriesCount; ++s)
        points += figure.CollapseDataArray(s).size();
    return points;
}

// Each call starts with an empty writer, so a timed save includes growing the buffer from nothing.
QByteArray SheetRecord(CDrawInfo& sheet)
{
    BinaryWriter out;
    sheet.FileSave(out, 0, SheetVersion);
    return out.TakeData();
}

struct MillionPointSheet {
    CDrawInfo sheet;
    QByteArray record;

    MillionPointSheet()
    {
        // Gives the factory a way to make this figure from its type code; it is done here so that
        // it comes before any load.
        FigureFactory::Register(CFigCollapse::TypeCode, [] { return std::make_unique<CFigCollapse>(); });
        auto figure = MillionPointFigure();
        // Checked before the move below, after which the pointer is empty.
        if (PointsOf(*figure) != 1000000)
            std::abort();
        sheet.LstFigure.Add(std::move(figure));
        record = SheetRecord(sheet);
    }
};

MillionPointSheet& RecordSheet()
{
    static MillionPointSheet sheet;
    return sheet;
}

void ReportRecord(benchmark::State& state, const BestTimes& best, qsizetype bytes)
{
    // Covers only the passes of the benchmark loop; the alternating rounds are timed apart and
    // feed the counters.
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["x_base"] = best.Ratio();
    state.counters["case_ms"] = best.subject * 1e3;
    state.counters["base_ms"] = best.baseline * 1e3;
    state.counters["record_mb"] = double(bytes) / (1024.0 * 1024.0);
}

void BM_SaveMillionPointFigure(benchmark::State& state)
{
    MillionPointSheet& s = RecordSheet();
    const auto save = [&] { benchmark::DoNotOptimize(SheetRecord(s.sheet)); };
    const auto move = [&] { benchmark::DoNotOptimize(MovedBytes(s.record)); };
    for (auto _ : state)
        save();
    ReportRecord(state, BestOfAlternatingRounds(7, [&] { return SecondsOf(save); }, [&] { return SecondsOf(move); }),
           s.record.size());
}

void BM_LoadMillionPointFigure(benchmark::State& state)
{
    MillionPointSheet& s = RecordSheet();
    // The loaded sheet is destroyed when the lambda ends, so its release is part of the time.
    const auto load = [&] {
        CDrawInfo loaded;
        BinaryReader in(s.record);
        loaded.FileLoad(in, 0, SheetVersion, QString());
        // The sheet's only figure is item 1, as the list counts from 1. The cast gives null for
        // another figure type, which the check below also catches.
        const auto* figure = dynamic_cast<const CFigCollapse*>(loaded.LstFigure.Item(1));
        if (!figure || PointsOf(*figure) != 1000000)
            std::abort();
        benchmark::DoNotOptimize(figure);
    };
    const auto move = [&] { benchmark::DoNotOptimize(MovedBytes(s.record)); };
    for (auto _ : state)
        load();
    ReportRecord(state, BestOfAlternatingRounds(7, [&] { return SecondsOf(load); }, [&] { return SecondsOf(move); }),
           s.record.size());
}

BENCHMARK(BM_SaveMillionPointFigure)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMillionPointFigure)->Unit(benchmark::kMillisecond);

} // namespace
