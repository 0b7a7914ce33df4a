// Draws 2,000 named markers of the plan view in figure mode on an image of
// 1600 x 1200, through the overlay, and the same shapes and haloed names with
// bare QPainter calls as the baseline (goal: within 2x the baseline); and the
// same markers half opaque.

#include "mapviewer/view/MapOverlay.h"
#include "mapviewer/view/MapRenderer.h"
#include "mapviewer/view/ShapeRender.h"
#include "platform/PainterSurface.h"
#include "support/BenchMain.h"
#include "support/RatioReporter.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

constexpr int MarkerCount = 2000;
// Image and plan extent share the 4:3 shape; over the full image, one plan unit would be 4 pixels
// in both directions.
const QRect Client(0, 0, 1600, 1200);
const PlanExtent Extent{0, 0, 400, 300};

// Built once and shared by all the benchmarks, so a setting changed on the renderer carries over
// to the next one unless it is put back.
struct OverlayFixture {
    OverlayFixture() : image(Client.size(), QImage::Format_RGB32)
    {
        for (int i = 0; i < MarkerCount; ++i) {
            GaugeVectorItem item;
            item.shape = i % 10;
            item.colour = 0x102030 * (i % 7 + 1);
            // The positions spread over the whole extent but repeat after 1,200 markers: number
            // 1,200 lies at (0, 0) again, as number 0 does. The last 800 markers therefore cover
            // earlier ones.
            item.planeX = (i * 37) % 400;
            item.planeY = (i * 53) % 300;
            item.name = "P-" + std::to_string(i);
            renderer.AddMarkerItem(item);
        }
    }

    MapRenderer renderer;
    QImage image;
};

// Points to main's local fixture while the benchmarks run; they use it without a check.
OverlayFixture* Fixture = nullptr;

void BM_BareQPainterMarkersBaseline(benchmark::State& state)
{
    const QFont font;  // the painter's own font, as the overlay's labels use the surface's
    for (auto _ : state) {
        Fixture->image.fill(Qt::white);
        QPainter painter(&Fixture->image);
        const QFontMetrics metrics(font, &Fixture->image);
        painter.setFont(font);
        // The area comes from the renderer's own function, so the baseline does not work out a
        // placement of its own.
        const QRect area = MapRenderer::PlanDrawingArea(Client.width(), Client.height(), Extent);
        for (const GaugeVectorItem& item : Fixture->renderer.markerItems) {
            const int x = area.left() + int((item.planeX - Extent.x1) * area.width() / Extent.Width());
            // Plan y grows upwards and image y downwards, hence the subtraction; the 1 is there
            // because QRect::bottom() is top + height - 1. With an area of the full 1600 x 1200,
            // plan (37, 53) falls on pixel (148, 988).
            const int y = area.bottom() + 1 - int((item.planeY - Extent.y1) * area.height() / Extent.Height());
            const uint32_t c = uint32_t(item.colour);
            // Red is in the low byte: 0x102030 gives red 0x30, green 0x20 and blue 0x10.
            const QColor colour(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
            painter.setPen(QPen(colour, 2));
            const bool filled = item.shape >= 4 && item.shape <= 7;
            // Only shape 0 comes out white, as 4 is filled and 8 is ruled out by the last test.
            // The open outlines and crosses also get the colour, but drawPolyline and drawLine do
            // not use the brush.
            painter.setBrush(item.shape % 4 == 0 && !filled && item.shape < 8 ? QColor(Qt::white) : colour);
            const int s = 7;
            switch (item.shape) {
            case 0:
            case 4:
                painter.drawEllipse(QRect(x - s, y - s, 2 * s, 2 * s));
                break;
            case 8:
                painter.drawLine(x - s, y - s, x + s, y + s);
                painter.drawLine(x + s, y - s, x - s, y + s);
                break;
            case 9:
                painter.drawLine(x, y - s, x, y + s);
                painter.drawLine(x + s, y, x - s, y);
                break;
            // The remainder by 4 picks the outline for open and filled alike: 1 and 5 are squares,
            // 2 and 6 diamonds, 3 and 7 triangles.
            default: {
                QPolygon outline;
                if (item.shape % 4 == 1)
                    outline << QPoint(x - s, y - s) << QPoint(x + s, y - s) << QPoint(x + s, y + s)
                            << QPoint(x - s, y + s);
                else if (item.shape % 4 == 2)
                    outline << QPoint(x, y - s) << QPoint(x + s, y) << QPoint(x, y + s) << QPoint(x - s, y);
                else
                    outline << QPoint(x, y - s) << QPoint(x + s, y + s) << QPoint(x - s, y + s);
                // drawPolygon closes and fills the outline. drawPolyline does neither, so the
                // first point is added again to close it.
                if (filled)
                    painter.drawPolygon(outline);
                else
                    painter.drawPolyline(outline << outline.front());
            }
            }
            const QString text = QString::fromStdString(item.name);
            const QSize size = metrics.size(Qt::TextSingleLine, text);
            // The name is centred on the marker and its box ends 10 pixels above the marker's
            // centre, clear of the shape's reach of 7.
            const QRect at(x - size.width() / 2, y - 10 - size.height(), size.width(), size.height());
            painter.setPen(Qt::white);
            static constexpr std::array<std::array<int, 2>, 8> halo = {
                {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}}};
            // The plainest text call: at a point on the base line.
            const QPoint base(at.left(), at.top() + metrics.ascent());
            // Eight white copies, each one pixel off, make the halo. The black text must come last
            // to lie on top, which makes nine text calls a name and 18,000 an image.
            for (const auto& [dx, dy] : halo)
                painter.drawText(base + QPoint(dx, dy), text);
            painter.setPen(Qt::black);
            painter.drawText(base, text);
        }
    }
}
BENCHMARK(BM_BareQPainterMarkersBaseline)->Unit(benchmark::kMillisecond);

void BM_OverlayPlanMarkers(benchmark::State& state)
{
    for (auto _ : state) {
        Fixture->image.fill(Qt::white);
        PainterSurface surface(Fixture->image);
        Fixture->renderer.DrawPlanMarkers(surface, Client, Extent);
        // Ending the surface inside the loop counts its closing work in the time, as the
        // baseline's painter also ends within each iteration.
        surface.End();
    }
}
BENCHMARK(BM_OverlayPlanMarkers)->Unit(benchmark::kMillisecond);

// Half opaque: all markers go to one layer, put on the image once.
void BM_OverlayPlanMarkersHalfOpaque(benchmark::State& state)
{
    Fixture->renderer.markerOpacity = 128;
    for (auto _ : state) {
        Fixture->image.fill(Qt::white);
        PainterSurface surface(Fixture->image);
        Fixture->renderer.DrawPlanMarkers(surface, Client, Extent);
        surface.End();
    }
    // The renderer is shared, so the full opacity is put back for whatever draws with it next.
    Fixture->renderer.markerOpacity = 255;
}
BENCHMARK(BM_OverlayPlanMarkersHalfOpaque)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, as Qt chooses its platform plugin when that is
    // constructed.
    DefaultToOffscreen();
    QGuiApplication app(argc, argv);
    OverlayFixture fixture;
    Fixture = &fixture;
    RatioReporter reporter("x bare QPainter calls");
    const int code = RunBenchmarks(argc, argv, &reporter);
    // Cleared before the local fixture goes out of scope, so the pointer never outlives it.
    Fixture = nullptr;
    return code;
}
