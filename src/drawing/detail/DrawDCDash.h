#pragma once

#include <cstdint>

class CViewInfo;
class DrawSurface;

// The dash engine of the drawing primitives, apart so that it can be driven with
// any dash lengths.
namespace DrawDCDash {

// Part lengths in picture units.
struct DashLengths {
    double dash = 0.0;
    double dot = 0.0;
    double gap = 0.0;
};

// The view's dash lengths: dash 10 x pen width 4, dot pen width 2, gap pen width 9.
DashLengths DashLengthsOf(const CViewInfo& view);

// Draws from DrawDC's current point to (tu, tv), picture units, with pattern 1
// to 4, continuing and updating that pattern's phase. A pattern whose cycle has
// no length draws one solid line.
void DashTo(DrawSurface& surface, const DashLengths& lengths, int16_t pattern, int32_t tu, int32_t tv);

} // namespace DrawDCDash
