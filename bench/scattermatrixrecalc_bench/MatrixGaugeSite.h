#pragma once

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/correlation/SoukanAllModule3rd.h"
#include "analysis/matrix/CFigScatterMatrix.h"

#include "common/OleDate.h"
#include "files/InstrumentKind.h"
#include "support/HourlyGaugeSite.h"

#include <benchmark/benchmark.h>

#include <random>

// The site of the scatter matrix benchmarks: sixteen hourly water gauges
// W1..W16 and sixteen hourly rain gauges R1..R16 over ten years, a full 4 x 4
// matrix of the effective rainfall (X) against the level (Y) on them, and the
// baseline of both: the 32 series of the cells sampled once over the whole
// term, inside one batch as a recalculation reads them.
namespace MatrixGaugeSite {

using namespace HourlyGaugeSite;

inline QString Name(char kind, int index)
{
    return QString(QChar::fromLatin1(kind)) + QString::number(index + 1);
}

inline void MakeSite()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    OpenEmptySite();
    std::mt19937 random(11);
    for (int g = 0; g < 16; ++g) {
        AddWater(Name('W', g), HourlyLevels(random)).InputInterval = IntervalHour;
        AddHourlyRain(Name('R', g), random);
    }
}

inline CDataScatter Series(int kind, const QString& name, int item)
{
    CDataScatter series;
    series.FileKind = kind;
    series.fileName = name;
    series.DataKind = item;
    return series;
}

// Every cell in use, `periods` periods splitting the ten years evenly, fitted
// and divided by `divType` when it is not 0.
inline void SetUpFigure(CFigScatterMatrix& figure, int periods, bool ownGauges, int32_t divType)
{
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        const int cell = col * 4 + row;
        figure.ScatMatrix(0, col, row) = Series(KindRain, Name('R', ownGauges ? cell : row), 1);
        figure.ScatMatrix(1, col, row) = Series(KindWater, Name('W', ownGauges ? cell : col), 1);
    });
    const int years = 10 / periods;
    for (int p = 0; p < periods; ++p) {
        CScatterSpan span;
        span.SpanName = QStringLiteral("P%1").arg(p + 1);
        span.StaDate = *OleDate::FromParts(2010 + years * p, 1, 1);
        span.EndDate = *OleDate::FromParts(2009 + years * (p + 1), 12, 31);
        span.Color = int16_t(p);
        span.KinjiFlg = divType != 0 ? FileTrue : FileFalse;
        span.DivType = divType;
        figure.mColSpan.push_back(span);
    }
}

// The baseline: each cell's two series sampled once over the whole term.
inline void SampleEveryCellOnce(const CFigScatterMatrix& figure)
{
    EffectiveRainCache::Batch batch;
    ColElementScatter sampledX;
    ColElementScatter sampledY;
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        SoukanAllModule3rd::SampleSeriesByKind(IntervalHour, 2, figure.ScatMatrix(0, col, row), NoDate, NoDate,
                                               sampledX);
        SoukanAllModule3rd::SampleSeriesByKind(IntervalHour, 2, figure.ScatMatrix(1, col, row), NoDate, NoDate,
                                               sampledY);
        benchmark::DoNotOptimize(sampledX.data());
        benchmark::DoNotOptimize(sampledY.data());
    });
}

} // namespace MatrixGaugeSite
