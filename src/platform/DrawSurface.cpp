/*
 * Builds block copies and joined lines from the surface's own virtual drawing calls.
 */
#include "platform/DrawSurface.h"

#include <QImage>

void DrawSurface::BitBlt(int32_t x, int32_t y, int32_t w, int32_t h, DrawSurface& source, int32_t sx, int32_t sy,
                         RasterOp op)
{
    const QImage pixels = source.ReadPixels(sx, sy, w, h);
    if (pixels.isNull())
        return;
    // StretchImage takes opposite corners, not a size, hence the sums.
    StretchImage(x, y, x + w, y + h, pixels, op);
}

void DrawSurface::Polyline(std::span<const QPoint> points)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        MoveTo(points[i - 1].x(), points[i - 1].y());
        LineTo(points[i].x(), points[i].y());
    }
}
