#include "platform/DrawSurface.h"

#include <QImage>

void DrawSurface::BitBlt(int32_t x, int32_t y, int32_t w, int32_t h, DrawSurface& source, int32_t sx, int32_t sy,
                         RasterOp op)
{
    const QImage pixels = source.ReadPixels(sx, sy, w, h);
    if (pixels.isNull())
        return;
    StretchImage(x, y, x + w, y + h, pixels, op);
}
