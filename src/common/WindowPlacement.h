#pragma once

#include <QList>
#include <QMargins>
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

// Whether `margins` are the frame a window manager drew around a window: not
// all 0, none below 0, as Qt reckons them from a frame that the window manager
// has yet to size around the window it is framing, and not all on the right
// and bottom, as Qt reckons them while the window still lies at the frame's
// corner before the window manager moves it inside.
bool FrameKnown(const QMargins& margins);

// Puts the top-level `window` with its frame at `frame` (in pixels), fitted
// onto the screens there are now; a window larger than the screen shrinks.
void PlaceWindow(QWidget& window, const QRect& frame);

// Moves the top-level `window` with its frame's top-left corner to
// `frameTopLeft`, fitted onto the screens there are now.
void MoveWindow(QWidget& window, const QPoint& frameTopLeft);

// Fits the top-level `window`, placed and shown before the window manager
// framed it, once more when it has: its title bar and borders, unknown until
// then, may run past the screen's edge. The window is fitted the first time
// it lies in its normal state with its frame known (a window shown maximised,
// as it is first restored), and looked at again only while the window manager
// answers that fit with a change; a window whose least size is larger than
// the room is fitted once, its frame's top-left corner at the room's. A place
// the user gives it after that stays. Without a window manager frames have no
// margins, and the window stays where it was.
void FitOnceFramed(QWidget& window);

} // namespace WindowPlacement
