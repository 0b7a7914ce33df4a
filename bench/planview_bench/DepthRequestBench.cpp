// A depth request of 1,000 surveys of 100 rows each written for the 3D CAD
// drawer, against the same lines made with the plainest formatting at hand and
// written at once. The calculation is a table entry handing back values made
// beforehand, so that only the request is measured.

#include "common/OleDate.h"
#include "common/Values.h"
#include "exchange/planview/DepthProfileSources.h"
#include "exchange/planview/Dxf3DCADModule.h"
#include "files/SafeFile.h"
#include "instruments/inclinometer/figure/CFigInclino.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// With 100 rows each this gives 100,000 value lines. The bare pass's heading repeats the 1000 by
// hand.
constexpr int32_t DepthSurveys = 1000;
constexpr int32_t DepthRows = 100;

// The values are built once, at the first call, and shared by both benchmarks. Callers get a const
// reference and must copy before changing anything.
const DepthProfileExport& DepthValues()
{
    static const DepthProfileExport values = [] {
        DepthProfileExport v;
        v.Name = QStringLiteral("孔内傾斜計No.1");
        v.Count = DepthSurveys;
        const double first = *OleDate::FromParts(2000, 1, 1);
        for (int32_t s = 0; s < DepthSurveys; ++s) {
            DepthProfileDate date;
            date.Date = first + s * 7;
            // Only the first survey is a base date, stored as -1. The bare pass writes any nonzero
            // flag as 1.
            date.IsBaseDate = s == 0 ? int16_t(-1) : int16_t(0);
            date.RowCount = DepthRows;
            // Survey 1, row 2 gives depth 1.5, X = 33 × 0.0137 - 6.5 = -6.0479 and Y = 15 ×
            // -0.0091 + 2.25 = 2.1135. Y is missing at rows 0, 17, 34, 51, 68 and 85 of each
            // survey. The deepest row is at 50 m.
            for (int32_t r = 0; r < DepthRows; ++r)
                date.Rows.push_back({0.5 * (r + 1), (s * 31 + r) % 977 * 0.0137 - 6.5,
                                     r % 17 == 0 ? MissingValue : (s + r * 7) % 541 * -0.0091 + 2.25});
            v.Dates.push_back(std::move(date));
        }
        return v;
    }();
    return values;
}

QString DepthRequestPath()
{
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("Request.csv"));
}

void BM_Baseline_DepthRequestNumbersBare(benchmark::State& state)
{
    const DepthProfileExport& values = DepthValues();
    for (auto _ : state) {
        DepthProfileExport copy = values; // as the table's calculation hands them over
        QByteArray text = "name,1000,3,0\r\n50.0,3.0,20.0,20.0,2.5,0.0\r\n";
        char line[128];
        for (const DepthProfileDate& date : copy.Dates) {
            const DateTimeParts d = *OleDate::ToParts(date.Date);
            // The line is formatted while the arguments are evaluated, so the buffer is filled
            // before append reads it, and the returned length saves a search for the end.
            text.append(line, std::snprintf(line, sizeof line, "%04d/%02d/%02d,%d,%d\r\n", d.year, d.month, d.day,
                                            date.RowCount, date.IsBaseDate != 0 ? 1 : 0));
            for (const DepthProfileRow& row : date.Rows)
                text.append(line, std::snprintf(line, sizeof line, "%.3f,%.3f,%.3f\r\n", row.Depth, row.X, row.Y));
        }
        benchmark::DoNotOptimize(SafeFile::WriteFileWhole(DepthRequestPath(), text));
    }
}

void BM_DepthRequest(benchmark::State& state)
{
    // The table of sources is shared by the whole program. It is emptied first so that the entry
    // below is the only one, and again at the end so that the entry does not outlive this
    // benchmark.
    DepthProfileSources::Clear();
    DepthProfileSource source;
    source.figureType = CFigInclino::TypeCode;
    // The same code 3 is passed to WriteDepthGaugeRequest below; keep the two equal.
    source.kindCode = 3;
    source.kindText = QStringLiteral("INCLINO");
    // Ignores the gauge index and the figure and copies the ready values. The bare pass makes the
    // same copy in its loop, so the cost falls on both sides.
    source.calcSheet = [](int32_t, const CDepthProfileFigure&, DepthProfileExport& out) {
        out = DepthValues();
        return true;
    };
    DepthProfileSources::Register(std::move(source));
    CFigInclino figure;
    figure.DrawStyle = 2;
    figure.MoveRate = 1;
    const DepthProfileExport& values = DepthValues();
    // Builds the shared values before timing starts. Without this, running this benchmark alone
    // would count their making in its first iteration.
    benchmark::DoNotOptimize(values.Count);
    for (auto _ : state)
        if (!Dxf3DCADModule::WriteDepthGaugeRequest(3, DepthRequestPath(), 0, figure))
            state.SkipWithError("not written");
    DepthProfileSources::Clear();
}

BENCHMARK(BM_Baseline_DepthRequestNumbersBare)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DepthRequest)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
