#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

// Where a window may open, given the screens that exist now: a stored
// placement may name a screen that has gone or shrunk, and a position computed
// beside another window may run off the screen's edge. Every window that
// restores or computes its position goes through here, so that it opens
// wholly inside a screen's available area (without the desktop's panels).
namespace WindowPlacement {

// The placement put wholly onto one of `screens` (their available areas):
// the screen it overlaps most, or the first screen when it overlaps none (the
// caller lists the primary screen first). A width or height larger than that
// screen's, or not above 0, becomes the screen's; then the window is moved
// the least that brings it inside. Without screens the placement stays.
// Placement and screens are in one unit, any unit.
QRect FitOnScreens(const QRect& placement, const QList<QRect>& screens);

// The available areas of the screens there are now, the primary screen first.
QList<QRect> AvailableScreens();

// Puts the top-level `window` with its frame at `frame` (in pixels), fitted
// onto the screens there are now; a window larger than the screen shrinks.
void PlaceWindow(QWidget& window, const QRect& frame);

// Moves the top-level `window` with its frame's top-left corner to
// `frameTopLeft`, fitted onto the screens there are now.
void MoveWindow(QWidget& window, const QPoint& frameTopLeft);

} // namespace WindowPlacement
