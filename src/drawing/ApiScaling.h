#pragma once

#include "platform/DrawSurface.h"

// Prepares a surface for a drawing pass and sets it back afterwards.
namespace ApiScaling {

// Sets the mapping (Text for pixel targets, LoMetric for the printer and the
// clipboard picture), a transparent text background and a hollow brush; the
// brush selected before is deleted.
void PrepareDC(DrawSurface& dc, DrawSurface::MapMode mapMode);
// Sets the pixel mapping back.
void ResetMapMode(DrawSurface& dc);

} // namespace ApiScaling
