/*
 * Sets up a surface's mapping, text background and brush for drawing, and restores pixel mapping.
 */
#include "drawing/ApiScaling.h"

namespace ApiScaling {

void PrepareDC(DrawSurface& dc, DrawSurface::MapMode mapMode)
{
    dc.SetMapMode(mapMode);
    dc.SetBkMode(DrawSurface::TRANSPARENT);
    const DrawSurface::Handle hollow = dc.CreateBrush(DrawSurface::BS_NULL, 0);
    // Selecting the hollow brush first releases the old one for deletion.
    dc.DeleteObject(dc.SelectBrush(hollow));
}

void ResetMapMode(DrawSurface& dc)
{
    dc.SetMapMode(DrawSurface::MapMode::Text);
}

} // namespace ApiScaling
