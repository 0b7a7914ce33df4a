// A sheet of 50 scatter figures of 87,600 pairs each, saved to its record and
// loaded from it, against moving the record's bytes into a new buffer; and
// the recalculation marks over 500 sheets of 20 scatter figures against a
// bare walk over the same figures and their partners. Both sides are timed in
// alternating rounds of the same run. Goal: at most 2x.

#include "analysis/correlation/SoukanAllModule2ndRecalcMarks.h"
#include "analysis/scatter/CFigScatter.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/FigureFactory.h"
#include "files/InstrumentKind.h"
#include "support/AlternatingRounds.h"
#include "support/MovedBytes.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int FiguresOnTheSheet = 50;
constexpr int32_t PairsPerFigure = 87600;
constexpr int MarkSheets = 500;
constexpr int FiguresPerMarkSheet = 20;

ColElementScatter HourlyPairs(uint32_t seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> value(0.0, 10.0);
    ColElementScatter points;
    points.reserve(PairsPerFigure);
    for (int32_t i = 0; i < PairsPerFigure; ++i)
        points.emplace_back(40000.0 + i / 24.0, value(rng), value(rng));
    return points;
}

std::unique_ptr<CFigScatter> Scatter(const QString& x, const QString& y)
{
    auto figure = std::make_unique<CFigScatter>();
    figure->ScatAxis(0).FileKind = KindWater;
    figure->ScatAxis(0).fileName = x;
    figure->ScatAxis(1).FileKind = KindRain;
    figure->ScatAxis(1).fileName = y;
    return figure;
}

const QString Version = QString::fromLatin1(CDrawInfo::CurrentVersion);

QByteArray SheetRecord(CDrawInfo& sheet)
{
    BinaryWriter out;
    sheet.FileSave(out, 0, Version);
    return out.TakeData();
}

void Label(benchmark::State& state, const BestTimes& best, const char* baseline)
{
    state.counters["x_baseline"] = best.Ratio();
    state.counters["subject_ms"] = best.subject * 1e3;
    state.counters["baseline_ms"] = best.baseline * 1e3;
    state.SetLabel(std::to_string(best.Ratio()) + "x of " + baseline);
}

struct FiftyFigureSheet {
    CDrawInfo sheet;
    QByteArray record;

    FiftyFigureSheet()
    {
        FigureFactory::Register(CFigScatter::TypeCode, [] { return std::make_unique<CFigScatter>(); });
        for (int i = 0; i < FiguresOnTheSheet; ++i) {
            auto figure = Scatter(QStringLiteral("W-%1").arg(i), QStringLiteral("R-%1").arg(i));
            figure->samplingArray = HourlyPairs(uint32_t(i));
            figure->CalcMemori();
            sheet.LstFigure.Add(std::move(figure));
        }
        record = SheetRecord(sheet);
    }
};

FiftyFigureSheet& Fifty()
{
    static FiftyFigureSheet sheet;
    return sheet;
}

void BM_SaveSheetOf50Figures(benchmark::State& state)
{
    FiftyFigureSheet& s = Fifty();
    const auto save = [&] { benchmark::DoNotOptimize(SheetRecord(s.sheet)); };
    const auto move = [&] { benchmark::DoNotOptimize(MovedBytes(s.record)); };
    for (auto _ : state)
        save();
    const BestTimes best =
        BestOfAlternatingRounds(5, [&] { return SecondsOf(save); }, [&] { return SecondsOf(move); });
    state.SetBytesProcessed(state.iterations() * s.record.size());
    Label(state, best, "moving the record's bytes");
}

void BM_LoadSheetOf50Figures(benchmark::State& state)
{
    FiftyFigureSheet& s = Fifty();
    const auto load = [&] {
        CDrawInfo loaded;
        BinaryReader in(s.record);
        loaded.FileLoad(in, 0, Version, QString());
        benchmark::DoNotOptimize(loaded.LstFigure.count());
        if (loaded.LstFigure.count() != FiguresOnTheSheet)
            std::abort();
    };
    const auto move = [&] { benchmark::DoNotOptimize(MovedBytes(s.record)); };
    for (auto _ : state)
        load();
    const BestTimes best =
        BestOfAlternatingRounds(5, [&] { return SecondsOf(load); }, [&] { return SecondsOf(move); });
    state.SetBytesProcessed(state.iterations() * s.record.size());
    Label(state, best, "moving the record's bytes");
}

// 500 sheets of 20 scatter figures, each plotting its own two gauges, so that
// a change of one gauge marks one figure and tests all of them.
struct ManySheets {
    ColDrawInfo sheets;

    ManySheets()
    {
        for (int s = 0; s < MarkSheets; ++s) {
            CDrawInfo* sheet = sheets.Add(std::make_shared<CDrawInfo>());
            for (int f = 0; f < FiguresPerMarkSheet; ++f) {
                const int n = s * FiguresPerMarkSheet + f;
                sheet->LstFigure.Add(Scatter(QStringLiteral("W-%1").arg(n), QStringLiteral("R-%1").arg(n)));
            }
        }
    }

    void Unmark() const
    {
        for (const auto& sheet : sheets)
            for (const auto& figure : sheet->LstFigure)
                static_cast<CFigScatter&>(*figure).bRecalcNeed = FileFalse;
    }
};

ManySheets& Many()
{
    static ManySheets sheets;
    return sheets;
}

// What any search must do: visit every figure and its partner and ask its type.
double BareWalkSeconds(const ColDrawInfo& sheets)
{
    return SecondsOf([&] {
        int64_t types = 0;
        for (const auto& sheet : sheets)
            for (const auto& figure : sheet->LstFigure) {
                types += figure->FigType();
                if (const CFigure* partner = figure->FigShare())
                    types += partner->FigType();
            }
        benchmark::DoNotOptimize(types);
    });
}

// The least a search that tests a name can read: each figure's two series,
// compared in a hand-written loop, with no table and no flag.
double BareTestSeconds(const ColDrawInfo& sheets, int32_t kind, const QString& name)
{
    return SecondsOf([&] {
        int64_t found = 0;
        for (const auto& sheet : sheets)
            for (const auto& figure : sheet->LstFigure) {
                const auto& scatter = static_cast<const CFigScatter&>(*figure);
                for (int16_t axis = 0; axis < 2; ++axis)
                    found += scatter.ScatAxis(axis).FileKind == kind && scatter.ScatAxis(axis).fileName == name;
            }
        benchmark::DoNotOptimize(found);
    });
}

void MarksCase(benchmark::State& state, int32_t kind, const QString& name)
{
    ManySheets& many = Many();
    const auto mark = [&] { SoukanAllModule2nd::SetRecalcNeedByKeiki(many.sheets, kind, name); };
    for (auto _ : state) {
        mark();
        state.PauseTiming();
        many.Unmark();
        state.ResumeTiming();
    }
    const BestTimes best = BestOfAlternatingRounds(
        21,
        [&] {
            many.Unmark();
            return SecondsOf(mark);
        },
        [&] { return BareWalkSeconds(many.sheets); });
    many.Unmark();
    Label(state, best, "a bare walk over the figures");
    if (kind >= 0) {
        const BestTimes test = BestOfAlternatingRounds(
            21,
            [&] {
                many.Unmark();
                return SecondsOf(mark);
            },
            [&] { return BareTestSeconds(many.sheets, kind, name); });
        many.Unmark();
        state.counters["x_bare_test"] = test.Ratio();
        state.counters["bare_test_ms"] = test.baseline * 1e3;
    }
}

// A water gauge's reading changed: one figure of 10,000 plots it.
void BM_MarksOneWaterGauge(benchmark::State& state)
{
    MarksCase(state, KindWater, QStringLiteral("W-5003"));
}

// An item file added: four kinds are tested for every figure.
void BM_MarksABoreholeItem(benchmark::State& state)
{
    MarksCase(state, SoukanAllModule2nd::RecalcBoreholeInstrument, QStringLiteral("W-5003"));
}

// Every figure of the site.
void BM_MarksEveryFigure(benchmark::State& state)
{
    MarksCase(state, SoukanAllModule2nd::RecalcEveryFigure, QString());
}

BENCHMARK(BM_SaveSheetOf50Figures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSheetOf50Figures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarksOneWaterGauge)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarksABoreholeItem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarksEveryFigure)->Unit(benchmark::kMicrosecond);

} // namespace
