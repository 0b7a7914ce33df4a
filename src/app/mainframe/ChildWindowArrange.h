#pragma once

#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

// The window menu's arrangements of the main window's document windows.
// Minimised and hidden windows stay put; a maximised one is shown normal first.
namespace ChildWindowArrange {

// Vertical: one above the other, each as wide as the client area; horizontal:
// side by side, each as high as it. A window given less than its form needs
// scrolls the form (its host does), so the tiles keep the area's shares. The
// bars of minimised windows are lined up along the area's bottom first, as the
// area does, and stay uncovered: the tiles share the area above their rows,
// each keeping at least its title bar.
void Tile(QMdiArea& area, Qt::Orientation orientation);

// What a cascaded window asks for: the size it would open at and the least
// its content needs.
struct CascadeRequest {
    QSize wanted;
    QSize least;
};

// Each window's place in the cascade, in order: stepped down and right from
// the area's corner by `step`, in columns when the area is too short for one,
// at its wanted size but never below its least, and wholly inside the area.
// Every window's title bar, one step high, stays in view: a window too wide
// for the room right of its place moves back left within its column, and one
// too tall for the room below it, or too wide for the room right of its
// column's edge, is cut to the room (its form scrolls) rather than moved over
// an earlier title bar.
std::vector<QRect> CascadeRects(const std::vector<CascadeRequest>& windows, QSize area, QSize step);

// Cascades the windows in the area's order with the active one on top. The
// bars of minimised windows are lined up along the area's bottom first and
// stay uncovered, as with the tiles: the cascade steps within the room above
// their rows, each window keeping at least its title bar.
// `roomy` tells a window that shows a picture: it asks for at least half the
// area each way, so that the picture stays of use.
void Cascade(QMdiArea& area, const std::function<bool(const QMdiSubWindow&)>& roomy);

} // namespace ChildWindowArrange
