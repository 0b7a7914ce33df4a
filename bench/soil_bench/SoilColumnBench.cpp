// Ten soil columns of 100 patterned layers each drawn onto a screen image the
// way the depth figures draw them (each layer's box filled with its symbol's
// picture through the drawing primitives, the pictures already read once),
// beside QPainter fills of the same boxes with the same pictures loaded
// beforehand. The counter "x_baseline" is the columns' time over the fills',
// both measured interleaved in the same run.
#include "document/soil/CHistogramFigure.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/PaperModule.h"
#include "drawing/PatternFolder.h"
#include "platform/PainterSurface.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/RatioReporter.h"
#include "support/ScreenSheet.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int ColumnCount = 10;
constexpr int LayersPerColumn = 100;
constexpr double PixelsPerMm = 10.0;
constexpr double ColumnWidth = 15.0;  // mm
constexpr double LayerHeight = 1.4;   // mm per layer: 100 layers in 140 mm
constexpr double MetresPerLayer = 0.5;

// The boxes of every layer in paper millimetres and in pixels.
struct LayerBox {
    double x1, y1, x2, y2;
    QRect pixels;
    int32_t soil;
};

double ColumnLeft(int column)
{
    return 5.0 + column * (ColumnWidth + 4.0);
}

double DepthY(double depth)
{
    return -5.0 - depth / MetresPerLayer * LayerHeight;
}

// Columns whose layers cycle through the symbols that have a picture.
struct Columns {
    std::array<std::unique_ptr<CHistogramFigure>, ColumnCount> figures;
    std::vector<LayerBox> boxes;

    Columns()
    {
        std::vector<int32_t> pictured;
        for (int32_t id = 1; id <= CHistogramFigure::LastSoilId; ++id)
            if (!CHistogramFigure::GetHistogramInfo(id, 1).isEmpty())
                pictured.push_back(id);
        for (int c = 0; c < ColumnCount; ++c) {
            figures[size_t(c)] = std::make_unique<CHistogramFigure>();
            CHistogramFigure& column = *figures[size_t(c)];
            for (int16_t i = 0; i < LayersPerColumn; ++i) {
                const int32_t soil = pictured[size_t(c * LayersPerColumn + i) % pictured.size()];
                column.SetUpperDepth(i, i * MetresPerLayer);
                column.SetLowerDepth(i, (i + 1) * MetresPerLayer);
                column.SetSoilId(i, soil);
                const double x1 = ColumnLeft(c);
                const double x2 = x1 + ColumnWidth;
                const double y1 = DepthY(i * MetresPerLayer);
                const double y2 = DepthY((i + 1) * MetresPerLayer);
                const QRect pixels(QPoint(int(std::lround(x1 * PixelsPerMm)), int(std::lround(-y1 * PixelsPerMm))),
                                   QPoint(int(std::lround(x2 * PixelsPerMm)) - 1,
                                          int(std::lround(-y2 * PixelsPerMm)) - 1));
                boxes.push_back({x1, y1, x2, y2, pixels, soil});
            }
        }
    }
};

const Columns& TheColumns()
{
    static const Columns columns;
    return columns;
}

struct ScreenTarget {
    QImage image{2000, 1600, QImage::Format_RGB32};
    PainterSurface surface{image};
    CViewInfo view;
    // The pictures of the baseline, read beforehand, one per layer.
    std::vector<QImage> tiles;

    ScreenTarget()
    {
        image.fill(Qt::white);
        PointScreenView(view, surface, PixelsPerMm, 0.0, 200, 160);
        for (const LayerBox& box : TheColumns().boxes)
            tiles.push_back(PatternFolder::Picture(CHistogramFigure::GetHistogramInfo(box.soil, 1)));
    }
};

ScreenTarget& Target()
{
    static ScreenTarget target;
    return target;
}

void DrawColumnsThroughPrimitives()
{
    ScreenTarget& t = Target();
    const double rate = t.view.rate();
    for (int c = 0; c < ColumnCount; ++c) {
        const CHistogramFigure& column = *TheColumns().figures[size_t(c)];
        const double left = ColumnLeft(c);
        const int32_t last = column.HistMaxIndex();
        for (int32_t i = 0; i <= last; ++i) {
            const auto layer = int16_t(i);
            column.DrawLayerBox(i, t.view, 0, rate, left, DepthY(column.UpperDepth(layer)), left + ColumnWidth,
                                DepthY(column.LowerDepth(layer)));
        }
    }
    t.surface.End();
}

void FillBoxesWithPreloadedTiles()
{
    ScreenTarget& t = Target();
    QPainter painter(&t.image);
    const std::vector<LayerBox>& boxes = TheColumns().boxes;
    for (size_t i = 0; i < boxes.size(); ++i)
        painter.fillRect(boxes[i].pixels, QBrush(t.tiles[i]));
}

void BM_Baseline_FillPreloadedTiles(benchmark::State& state)
{
    Target();
    for (auto _ : state)
        FillBoxesWithPreloadedTiles();
    state.SetItemsProcessed(state.iterations() * ColumnCount * LayersPerColumn);
}
BENCHMARK(BM_Baseline_FillPreloadedTiles)->Unit(benchmark::kMillisecond);

void BM_SoilColumns_WarmPictures(benchmark::State& state)
{
    Target();
    DrawColumnsThroughPrimitives(); // every picture read once
    for (auto _ : state)
        DrawColumnsThroughPrimitives();
    state.SetItemsProcessed(state.iterations() * ColumnCount * LayersPerColumn);

    const double ratio = BestOfAlternatingRounds(
                             5, [] { return SecondsOf(DrawColumnsThroughPrimitives); },
                             [] { return SecondsOf(FillBoxesWithPreloadedTiles); })
                             .Ratio();
    state.counters["x_baseline"] = ratio;
    state.SetLabel(QStringLiteral("%1x of QPainter fills of preloaded tiles").arg(ratio, 0, 'f', 2).toStdString());
}
BENCHMARK(BM_SoilColumns_WarmPictures)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    DefaultToOffscreen();
    QGuiApplication app(argc, argv);
    PatternFolder::SetPath(QStringLiteral(TERVIX_PATTERN_DIR));
    RatioReporter reporter("x QPainter fills of preloaded tiles (" + std::to_string(ColumnCount) + " columns of "
                           + std::to_string(LayersPerColumn) + " patterned layers)");
    return RunBenchmarks(argc, argv, &reporter);
}
