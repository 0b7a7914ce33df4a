// Paints the map background of a 1920 x 1080 view of zoom 15 through the
// renderer, its table, its disk cache and its fetcher, against a tile server
// on 127.0.0.1 inside this process, at scale 1 and at the scale the main
// program's request gives (0.8129, tiles stretched to 208 pixels):
// - table hit: every tile of the view in the table;
// - warm disk: the table empty, every tile in the disk cache;
// - cold: table and cache empty, every tile downloaded.
// Warm and cold paints return at once and draw what the table holds; they are
// timed until a repaint drew every tile, the repaints asked for by the tiles'
// arrival as the plan view's are, on a shown window; the first paint's time
// and the number of paints are counters of their own. Each is a
// ratio to the baseline: the same decoded tiles drawn into the same
// rectangles of a black image with bare QPainter::drawImage calls (goal within
// 2x for table hit and warm disk). Beside them the same tiles decoded from
// their cached files and drawn bare, the least any warm paint could take on
// one thread, and a cold first paint while every reply takes 200 ms.
// First of all, 1,000 pans of 64 pixels eastwards, each drawn whole, with the
// resident memory before and after (the table is bounded).

#include "LoopbackTileServer.h"

#include "mapviewer/view/MapRenderer.h"
#include "mapviewer/view/TileCache.h"
#include "mapviewer/view/TileFetcher.h"
#include "platform/PainterSurface.h"
#include "platform/RecordingSurface.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/PeakMemory.h"
#include "support/RatioReporter.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

const QRect Client(0, 0, 1920, 1080);
constexpr double RequestScale = 0.8128668946369415;
constexpr int PanCount = 1000;
constexpr int PanPixels = 64;
// Far longer than any local fetch; a rig that waits this long has failed.
constexpr qint64 DrawnWithinMs = 30000;

// Eight tiles that look like a topographic map: a ground colour, blocks,
// roads and names, so that they compress and decode as such tiles do.
std::vector<QByteArray> MapLikeTiles()
{
    std::vector<QByteArray> tiles;
    std::mt19937 random(15);
    std::uniform_int_distribution<int> coordinate(-20, 276);
    for (int t = 0; t < 8; ++t) {
        QImage image(256, 256, QImage::Format_RGB32);
        image.fill(QColor(238, 236, 226));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int b = 0; b < 40; ++b) {
            const int x = coordinate(random);
            const int y = coordinate(random);
            painter.fillRect(QRect(x, y, 6 + b % 13, 5 + b % 11), QColor(200 + b % 30, 190 + b % 40, 180));
        }
        for (int r = 0; r < 12; ++r) {
            QPainterPath road(QPointF(coordinate(random), coordinate(random)));
            road.cubicTo(coordinate(random), coordinate(random), coordinate(random), coordinate(random),
                         coordinate(random), coordinate(random));
            painter.setPen(QPen(r % 3 == 0 ? QColor(255, 200, 120) : QColor(255, 255, 255), 2 + r % 4));
            painter.drawPath(road);
        }
        painter.setPen(QColor(60, 60, 60));
        for (int n = 0; n < 5; ++n)
            painter.drawText(coordinate(random), coordinate(random), QStringLiteral("Tile %1-%2").arg(t).arg(n));
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        tiles.push_back(png);
    }
    return tiles;
}

// A window that paints the map background into its back buffer whenever it is
// asked to, as the plan view does.
class TileView : public QWidget {
public:
    std::function<void()> paint;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        paint();
    }
};

// One map view with its renderer, table, disk cache and fetcher against a
// server of its own.
struct TileRig {
    explicit TileRig(double scale)
        : server(MapLikeTiles()), cache(folder.path()), fetcher(cache, Settings(server)),
          target(Client.size(), QImage::Format_RGB32)
    {
        renderer.zoomLevel = 15;
        renderer.scale = scale;
        renderer.centreLon = 138.5;
        renderer.centreLat = 35.5;
        renderer.tileFetcher = &fetcher;
        fetcher.Connect(renderer, &view);
        QObject::connect(&fetcher, &TileFetcher::tileArrived, &view, [this] { paintsAtArrival = view.paints; });
        grid = renderer.TileGrid(Client);
        view.setAttribute(Qt::WA_OpaquePaintEvent);
        view.paint = [this] { Paint(); };
        view.resize(Client.size());
        view.show();
        QCoreApplication::processEvents();
    }

    static TileFetchSettings Settings(const LoopbackTileServer& server)
    {
        TileFetchSettings settings;
        const QString base = QString::fromLatin1(server.Base());
        settings.hosts = TileHosts{base, base, base};
        return settings;
    }

    void Paint()
    {
        PainterSurface surface(target);
        renderer.DrawMapBackground(surface, Client);
        surface.End();
    }

    bool AllInTable()
    {
        for (const TileAddress& tile : grid) {
            const QImage* image = renderer.tileTable.Find(MapRenderer::TileKey(tile.zoom, tile.column, tile.row));
            if (!image || image->isNull())
                return false;
        }
        return true;
    }

    // Paints, then lets the window repaint as tiles arrive, until a paint
    // after the last arrival drew every tile of the view. The number of
    // paints; 0 when the tiles never came.
    int PaintUntilDrawn(double* firstPaintSeconds = nullptr)
    {
        const int before = view.paints;
        const double first = SecondsOf([this] { view.repaint(); });
        if (firstPaintSeconds)
            *firstPaintSeconds = first;
        QTimer wake;  // bounds each wait for an arrival
        wake.start(100);
        QElapsedTimer waited;
        waited.start();
        while (!AllInTable() || view.paints <= paintsAtArrival) {
            if (waited.elapsed() > DrawnWithinMs)
                return 0;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return view.paints - before;
    }

    // The tiles of a table-hit paint in the order drawn, with their rectangles.
    void RecordDrawnTiles()
    {
        drawn.clear();
        RecordingSurface recording;
        renderer.DrawMapBackground(recording, Client);
        std::vector<const QImage*> images;
        for (const TileAddress& tile : grid)
            if (const QImage* image = renderer.tileTable.Find(MapRenderer::TileKey(tile.zoom, tile.column, tile.row));
                image && !image->isNull())
                images.push_back(image);
        size_t next = 0;
        for (const SurfaceCall& call : recording.Calls())
            if (call.name == QLatin1String("StretchImage") && next < images.size())
                drawn.push_back({QRect(QPoint(int(call.args[0]), int(call.args[1])),
                                       QPoint(int(call.args[2]) - 1, int(call.args[3]) - 1)),
                                 *images[next++]});
    }

    struct DrawnTile {
        QRect rect;
        QImage image;
    };

    LoopbackTileServer server;
    QTemporaryDir folder;
    TileCache cache;
    TileFetcher fetcher;
    TileView view;
    int paintsAtArrival = 0;
    MapRenderer renderer;
    QImage target;
    std::vector<TileAddress> grid;
    std::vector<DrawnTile> drawn;
};

// The rigs of the cases, ended before the application is.
std::map<double, std::unique_ptr<TileRig>> Rigs;

// A rig per scale, its cache filled and its table full.
TileRig& Rig(double scale)
{
    std::unique_ptr<TileRig>& rig = Rigs[scale];
    if (!rig) {
        rig = std::make_unique<TileRig>(scale);
        if (rig->PaintUntilDrawn() == 0)
            std::fprintf(stderr, "the tiles of scale %.4f never arrived\n", scale);
        rig->RecordDrawnTiles();
    }
    return *rig;
}

void BM_PansKeepMemoryFlat(benchmark::State& state)
{
    for (auto _ : state) {
        TileRig rig(RequestScale);
        if (rig.PaintUntilDrawn() == 0)
            state.SkipWithError("the first view's tiles never arrived");
        const double before = PeakMemory::ResidentMb();
        std::printf("pans: resident %.1f MB before, table %d tiles\n", before, rig.renderer.tileTable.Size());
        const int middleX = Client.width() / 2;
        const int middleY = Client.height() / 2;
        double atFull = 0;
        for (int pan = 1; pan <= PanCount; ++pan) {
            rig.renderer.BeginDrag(middleX, middleY);
            rig.renderer.EndDrag(middleX - PanPixels, middleY);
            rig.grid = rig.renderer.TileGrid(Client);
            if (rig.PaintUntilDrawn() == 0) {
                state.SkipWithError("a pan's tiles never arrived");
                break;
            }
            if (pan % 250 == 0)
                std::printf("pans: %4d resident %.1f MB, table %d tiles, %d downloads\n", pan, PeakMemory::ResidentMb(),
                            rig.renderer.tileTable.Size(), rig.fetcher.TransferCount());
            if (atFull == 0 && rig.renderer.tileTable.Size() == rig.renderer.tileTable.Capacity())
                atFull = PeakMemory::ResidentMb();
        }
        const double after = PeakMemory::ResidentMb();
        state.counters["rss_before_MB"] = before;
        state.counters["rss_table_full_MB"] = atFull;
        state.counters["rss_after_MB"] = after;
        state.counters["downloads"] = rig.fetcher.TransferCount();
    }
}
BENCHMARK(BM_PansKeepMemoryFlat)->Iterations(1)->Unit(benchmark::kSecond);

void BM_BareDrawImageBaseline(benchmark::State& state, double scale)
{
    TileRig& rig = Rig(scale);
    for (auto _ : state) {
        QPainter painter(&rig.target);
        painter.fillRect(Client, Qt::black);
        for (const TileRig::DrawnTile& tile : rig.drawn)
            painter.drawImage(tile.rect, tile.image);
    }
    state.counters["tiles"] = double(rig.drawn.size());
}

void BM_TableHit(benchmark::State& state, double scale)
{
    TileRig& rig = Rig(scale);
    for (auto _ : state)
        rig.Paint();
}

// The least a warm paint could cost on one thread: the same files read and
// decoded, then drawn bare.
void BM_BareDecodeAndDrawImage(benchmark::State& state, double scale)
{
    TileRig& rig = Rig(scale);
    for (auto _ : state) {
        QPainter painter(&rig.target);
        painter.fillRect(Client, Qt::black);
        for (size_t i = 0; i < rig.grid.size() && i < rig.drawn.size(); ++i) {
            const std::optional<QByteArray> bytes = rig.cache.Read(rig.grid[i]);
            painter.drawImage(rig.drawn[i].rect, QImage::fromData(bytes.value_or(QByteArray())));
        }
    }
}

void TimeUntilDrawn(benchmark::State& state, TileRig& rig, bool emptyTheCache)
{
    double firstPaints = 0;
    double paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rig.renderer.ClearTileTable();
        if (emptyTheCache)
            rig.cache.Clear();
        state.ResumeTiming();
        double first = 0;
        const int n = rig.PaintUntilDrawn(&first);
        if (n == 0) {
            state.SkipWithError("the tiles never arrived");
            break;
        }
        firstPaints += first;
        paints += n;
    }
    state.counters["first_paint_ms"] = benchmark::Counter(firstPaints * 1000, benchmark::Counter::kAvgIterations);
    state.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}

void BM_WarmDisk(benchmark::State& state, double scale)
{
    TimeUntilDrawn(state, Rig(scale), false);
}

void BM_Cold(benchmark::State& state, double scale)
{
    TimeUntilDrawn(state, Rig(scale), true);
}

// A cold paint returns at once however long the server takes; only the
// first paint is timed.
void BM_ColdFirstPaintWhileEachReplyTakes200ms(benchmark::State& state, double scale)
{
    TileRig& rig = Rig(scale);
    rig.server.SetDelay(std::chrono::milliseconds(200));
    for (auto _ : state) {
        state.PauseTiming();
        rig.renderer.ClearTileTable();
        rig.cache.Clear();
        state.ResumeTiming();
        rig.Paint();
    }
    rig.renderer.ClearTileTable();
    rig.server.SetDelay(std::chrono::milliseconds(0));
    // The view is left whole for whatever runs next.
    if (rig.PaintUntilDrawn() == 0)
        state.SkipWithError("the tiles never arrived after the slow replies");
}

#define TILE_CASES(label, scale)                                                                  \
    BENCHMARK_CAPTURE(BM_BareDrawImageBaseline, label, scale)->Unit(benchmark::kMillisecond);      \
    BENCHMARK_CAPTURE(BM_TableHit, label, scale)->Unit(benchmark::kMillisecond);                   \
    BENCHMARK_CAPTURE(BM_WarmDisk, label, scale)->Unit(benchmark::kMillisecond);                   \
    BENCHMARK_CAPTURE(BM_BareDecodeAndDrawImage, label, scale)->Unit(benchmark::kMillisecond);     \
    BENCHMARK_CAPTURE(BM_Cold, label, scale)->Unit(benchmark::kMillisecond);                       \
    BENCHMARK_CAPTURE(BM_ColdFirstPaintWhileEachReplyTakes200ms, label, scale)                     \
        ->Iterations(5)                                                                           \
        ->Unit(benchmark::kMillisecond)

TILE_CASES(scale_1, 1.0);
TILE_CASES(scale_request, RequestScale);

} // namespace

int main(int argc, char** argv)
{
    DefaultToOffscreen();
    QApplication app(argc, argv);
    RatioReporter reporter("x bare drawImage of the same decoded tiles");
    const int code = RunBenchmarks(argc, argv, &reporter);
    Rigs.clear();
    return code;
}
