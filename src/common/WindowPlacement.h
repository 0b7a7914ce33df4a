#pragma once

#include <QList>
#include <QRect>

// Where a window whose placement was read from a file may open, given the
// screens that exist now: a screen may have gone, or shrunk, since the
// placement was stored. Placement and screens are in one unit, any unit.
namespace WindowPlacement {

// The placement put wholly onto one of `screens` (their available areas):
// the screen it overlaps most, or the first screen when it overlaps none (the
// caller lists the primary screen first). A width or height larger than that
// screen's, or not above 0, becomes the screen's; then the window is moved
// the least that brings it inside. Without screens the placement stays.
QRect FitOnScreens(const QRect& placement, const QList<QRect>& screens);

} // namespace WindowPlacement
