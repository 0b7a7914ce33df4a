#pragma once

#include <cstdint>
#include <limits>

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

// A rectangle in picture units (v grows upwards); everything by default.
struct PictureWindow {
    double left = -std::numeric_limits<double>::infinity();
    double right = std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
};

// The view's dash lengths: dash 10 x pen width 4, dot pen width 2, gap pen width 9.
DashLengths DashLengthsOf(const CViewInfo& view);

// The part of the picture whose dashes reach the view's surface: what the view
// shows, widened by more than the widest pen. Everything while the view has no
// drawing area or the device factors are not set.
PictureWindow DashWindowOf(const CViewInfo& view, double scale);

// Draws from DrawDC's current point to (tu, tv), picture units, with pattern 1
// to 4, continuing and updating that pattern's phase. A pattern whose cycle has
// no length draws one solid line. Only the parts of the pattern that reach into
// `shown` go to the surface, each where the whole line puts it; the phase and
// the surface's position at the end are those of the whole line.
void DashTo(DrawSurface& surface, const DashLengths& lengths, int16_t pattern, int32_t tu, int32_t tv,
            const PictureWindow& shown = {});

} // namespace DrawDCDash
