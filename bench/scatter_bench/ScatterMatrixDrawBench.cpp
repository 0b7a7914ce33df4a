// Draws a full 4 x 4 scatter matrix of ten years of hourly pairs in every cell
// (16 x 87,600 marks) on a screen image, against a bare
// QPainter::drawPolyline of the same points (one polyline per cell, at the
// places the matrix layout gives the cells' plots), both timed in alternating
// rounds of the same run. Goal: at most 2x. Skipped while the figure draws
// nothing.

#include "analysis/matrix/CFigScatterMatrix.h"
#include "analysis/matrix/ScatterMatrixLayout.h"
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
        figure.SetWidth(graph.WidthTotal()); // as the figure spans the sheet's graph width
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

    // The screen points of each cell, in the plot the layout gives the cell.
    std::vector<std::vector<QPoint>> CellScreenPoints() const
    {
        namespace L = ScatterMatrixLayout;
        const L::Frame frame = L::FrameOf({figure.Left(), figure.Bottom(), figure.Width(), figure.Height(),
                                           graph.WidthLegend(), figure.HeadFont.Size, figure.MeFont.Size,
                                           figure.UseDataCols, figure.UseDataRows, figure.isSquareDraw != 0,
                                           figure.IsCorrelationDivTerm()});
        std::vector<std::vector<QPoint>> cells;
        for (const L::Cell& cell : L::CellsOf(frame)) {
            const auto col = int16_t(cell.ColID);
            const auto row = int16_t(cell.RowID);
            const CDataScatter& x = figure.ScatMatrix(0, col, row);
            const CDataScatter& y = figure.ScatMatrix(1, col, row);
            L::CellInput in;
            in.Box = cell.Box;
            in.NumberSize = figure.MeFont.Size;
            in.NamesSize = figure.FileNameFont.Size;
            in.ColumnTitleSize = figure.AxisColFont.Size;
            in.RowTitleSize = figure.AxisRowFont.Size;
            in.RowTitleChars = figure.AxisRowTitle.size();
            in.RowTitleAcross = figure.AxisRowFont.Direction == 1;
            in.DividedFit = figure.IsCorrelationDivTerm();
            in.VerticalMin = y.DataMin;
            in.VerticalPitch = y.DataPitch;
            in.Square = figure.isSquareDraw != 0;
            const L::PlotArea a = L::CellPlotOf(in).Plot;
            std::vector<QPointF> paper;
            for (const CElementScatter& p : figure.CollectionSpanData(col, row)[0])
                paper.emplace_back((p.DataX - x.DataMin) / x.GetRange() * a.Width + a.Left,
                                   (p.DataY - y.DataMin) / y.GetRange() * a.Height + a.Bottom);
            cells.push_back(ScatterBenchPoints::ScreenPoints(paper, view.Left, view.Top, PixelsPerMm));
        }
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
