#pragma once

#include "platform/DrawSurface.h"

// Draws with a pen and a brush made for it, and frees them again.
template <typename Draw>
void WithPenAndBrush(DrawSurface& dc, DrawSurface::Handle pen, DrawSurface::Handle brush, Draw draw)
{
    const DrawSurface::Handle oldPen = dc.SelectPen(pen);
    const DrawSurface::Handle oldBrush = dc.SelectBrush(brush);
    draw();
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
    dc.DeleteObject(pen);
    dc.DeleteObject(brush);
}
