// Draws a full 4 x 4 scatter matrix of ten years of hourly pairs in every cell
// (16 x 87,600 marks) on a screen image, against a bare
// QPainter::drawPolyline of the same points (one polyline per cell, in the
// plot areas the figure drew the cells in), both timed in alternating rounds
// of the same run. Goal: at most 2x. Skipped if the figure draws nothing.

#include "analysis/matrix/CFigScatterMatrix.h"
#include "files/InstrumentKind.h"
#include "ScatterBenchPoints.h"
#include "support/AlternatingRounds.h"
#include "support/ScreenSheet.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

// A namespace of its own: the scatter benchmarks share translation units.
namespace {
namespace matrix_draw {

constexpr int32_t TenYearsOfHours = 87600;

// Effective rain against a water level in every cell, each cell's own cloud.
struct MatrixOnSheet : ScreenSheet {
    CFigScatterMatrix figure;

    MatrixOnSheet()
    {
        ScatterBenchPoints::EnterInstrument(KindRain, QStringLiteral("R-1"));
        ScatterBenchPoints::EnterInstrument(KindWater, QStringLiteral("W-1"));
        figure.SetLeft(5.0);
        figure.SetBottom(-240.0);
        figure.SetHeight(230.0);
        std::mt19937 rng(20261221u);
        std::gamma_distribution<double> rain(0.6, 40.0);
        std::normal_distribution<double> noise(0.0, 0.3);
        CScatterSpan period;
        period.SpanName = QStringLiteral("全期間");
        period.StaDate = 40000.0;
        period.EndDate = 40000.0 + TenYearsOfHours / 24.0;
        figure.mColSpan.push_back(period);
        CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
            CDataScatter& x = figure.ScatMatrix(0, col, row);
            CDataScatter& y = figure.ScatMatrix(1, col, row);
            x.FileKind = KindRain;
            x.fileName = QStringLiteral("R-1");
            y.FileKind = KindWater;
            y.fileName = QStringLiteral("W-1");
            ScatterBenchPoints::SetFixedScale(x, 0.0, 500.0, 100.0, 20.0);
            ScatterBenchPoints::SetFixedScale(y, 0.0, 12.0, 2.0, 0.5);
            ColElementScatter& points = figure.CollectionSpanData(col, row).emplace_back();
            points.reserve(TenYearsOfHours);
            const double slope = 0.005 + 0.001 * (col * 4 + row);
            for (int32_t i = 0; i < TenYearsOfHours; ++i) {
                const double r = std::min(rain(rng), 480.0);
                points.emplace_back(40000.0 + i / 24.0, r, std::clamp(2.0 + slope * r + noise(rng), 0.0, 12.0));
            }
        });
        Draw();
    }

    void Draw()
    {
        figure.Draw(view, graph, view.rate());
        surface.End(); // frees the image for the baseline's painter
    }

    bool DrewAnything() const
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    }

    // The screen points of each cell, in the plot area the figure drew it in.
    std::vector<std::vector<QPoint>> CellScreenPoints() const
    {
        std::vector<std::vector<QPoint>> cells;
        CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
            const CDataScatter& x = figure.ScatMatrix(0, col, row);
            const CDataScatter& y = figure.ScatMatrix(1, col, row);
            const ScatterLayout::PlotArea a = figure.CellPlotArea(col, row);
            std::vector<QPointF> paper;
            for (const CElementScatter& p : figure.CollectionSpanData(col, row)[0])
                paper.emplace_back((p.DataX - x.DataMin) / x.GetRange() * a.Width + a.Left,
                                   (p.DataY - y.DataMin) / y.GetRange() * a.Height + a.Bottom);
            cells.push_back(ScatterBenchPoints::ScreenPoints(paper, view.Left, view.Top, PixelsPerMm));
        });
        return cells;
    }
};

// Built on first use, while the application of the run exists, and never
// destroyed: its painter and fonts must not outlive the application.
MatrixOnSheet& Sheet()
{
    static MatrixOnSheet* sheet = new MatrixOnSheet;
    return *sheet;
}

double CellPolylinesSeconds(const std::vector<std::vector<QPoint>>& cells)
{
    QImage& image = Sheet().image;
    image.fill(Qt::white);
    return SecondsOf([&] {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 0));
        for (const std::vector<QPoint>& points : cells)
            painter.drawPolyline(points.data(), int(points.size()));
    });
}

void BM_MatrixScreenPass_16x87600(benchmark::State& state)
{
    MatrixOnSheet& sheet = Sheet();
    if (!sheet.DrewAnything()) {
        state.SkipWithError("the scatter matrix draws nothing yet");
        return;
    }
    const std::vector<std::vector<QPoint>> cells = sheet.CellScreenPoints();
    const auto pass = [&] {
        sheet.image.fill(Qt::white);
        sheet.Draw();
    };
    for (auto _ : state)
        pass();
    const BestTimes best =
        BestOfAlternatingRounds(5, [&] { return SecondsOf(pass); }, [&] { return CellPolylinesSeconds(cells); });
    size_t points = 0;
    for (const std::vector<QPoint>& cell : cells)
        points += cell.size();
    state.counters["x_polyline"] = best.Ratio();
    state.counters["pass_ms"] = best.subject * 1e3;
    state.counters["polyline_ms"] = best.baseline * 1e3;
    ScatterBenchPoints::Label(state, best.Ratio(), points);
}

BENCHMARK(BM_MatrixScreenPass_16x87600)->Unit(benchmark::kMillisecond);

} // namespace matrix_draw
} // namespace
