// Renders a sheet of 50 data figures onto a screen image, once replaying each
// figure's recorded drawing and once going through its data every time (the
// baseline), and reports the ratio of the two in the same run.

#include "document/CDrawCache.h"
#include "document/CFigure.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/ColFigure.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/PaperModule.h"
#include "platform/PainterSurface.h"
#include "support/RatioReporter.h"
#include "support/ScreenSheet.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr int FigureCount = 50;
constexpr int PointsPerFigure = 2000;

// A time chart as the data figures draw one: its series is computed from the
// readings on every pass unless a recording of it can be replayed.
class SeriesFigure : public CFigure {
public:
    // Figures fill a grid five across, 80 apart, in rows 28 apart: index 7 falls in column 2, row
    // 1, so its left is 170 and its bottom 38. The 75 by 25 box leaves gaps of 5 and 3, so
    // neighbours never overlap.
    explicit SeriesFigure(int index) : index_(index)
    {
        SetLeft(10.0 + (index % 5) * 80.0);
        SetBottom(10.0 + (index / 5) * 28.0);
        SetWidth(75.0);
        SetHeight(25.0);
    }

    int16_t FigType() const override { return 10; }

    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override
    {
        // Computed even when the cache is off, so both benchmarks pay for it. The check and a new
        // recording must be given the same values, or the next pass could not match them.
        const std::vector<double> drawnFrom = CacheModule::DrawnFrom(*this, ginfo);
        const bool useCache = UseCache && CacheModule::IsUseCache(vinfo);
        // Held in a local so that starting, filling and ending a recording all follow one decision
        // within the pass.
        if (useCache) {
            cache_.CacheCheck(1, drawnFrom);
            if (cache_.IsCache()) {
                cache_.DrawCache(vinfo, rate, Left(), Right(), 2.0);
                return;
            }
            // The loop adds 1,999 segments, so 3,998 end points, within the 4,000 passed here.
            cache_.CacheStart(PointsPerFigure * 2, 1, drawnFrom);
        }
        double px = Left();
        double py = Bottom() + Height() / 2;
        for (int i = 1; i < PointsPerFigure; ++i) {
            const double x = Left() + Width() * i / PointsPerFigure;
            // The swing is at most a third of the height either side of the middle, about 8.3 of
            // 25, so the curve stays inside its box. The index shifts the phase, giving each
            // figure a different curve.
            const double y = Bottom() + Height() / 2 + Height() / 3 * std::sin(i * 0.01 + index_) * std::cos(i * 0.003);
            DrawDC::DrawLineInRect(vinfo, 0, rate, px, py, x, y, Left(), Bottom(), Right(), Top());
            if (useCache)
                cache_.CacheLineDCInBox(0, px, py, x, y);
            px = x;
            py = y;
        }
        if (useCache)
            cache_.CacheEnd();
    }

    // Shared by all figures, so it must be set before a sheet's first pass.
    static inline bool UseCache = true;

private:
    int index_;
    CDrawCache cache_;
};

struct SheetFixture {
    SheetFixture() : image(1600, 1200, QImage::Format_RGB32), surface(image)
    {
        image.fill(Qt::white);
        PointScreenView(view, surface, 4.0, 300.0, 400, 300);
        UseDrawingCache = true;
        for (int i = 0; i < FigureCount; ++i)
            figures.Add(std::make_unique<SeriesFigure>(i));
    }

    void DrawAll()
    {
        for (int i = 1; i <= figures.count(); ++i)
            figures.Item(i)->Draw(view, graph, view.rate());
        surface.Flush();
    }

    QImage image;
    // Declared after the image it is built on, and so destroyed before it.
    PainterSurface surface;
    CViewInfo view;
    CGraphInfo graph;
    ColFigure figures;
};

void RenderSheet(benchmark::State& state, bool useCache)
{
    // This flag alone separates the two cases. The sheet is new on each call, so no recording
    // carries over from an earlier run.
    SeriesFigure::UseCache = useCache;
    SheetFixture sheet;
    sheet.DrawAll(); // the first pass records
    for (auto _ : state)
        sheet.DrawAll();
    state.SetItemsProcessed(state.iterations() * FigureCount);
}

void BM_Baseline_SheetWithoutCache(benchmark::State& state)
{
    RenderSheet(state, false);
}

void BM_SheetFromCache(benchmark::State& state)
{
    RenderSheet(state, true);
}

BENCHMARK(BM_Baseline_SheetWithoutCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetFromCache)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, which picks its platform plugin on construction;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("x the time without the cache (a sheet of " + std::to_string(FigureCount) +
                           " figures)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
