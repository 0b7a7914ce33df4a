#pragma once

// What a user sees wrong in a document window's layout: two controls drawn
// over each other, a control squeezed below the least size its layout owes
// it, a control cut off by its window or a frame with no scroll bar to bring
// it into view, a window out of its area; and among overlapping windows, a
// title bar that no longer shows enough of itself to be clicked and dragged.

#include <QRect>
#include <QStringList>

#include <vector>

class QMdiSubWindow;

QStringList LayoutFaults(const QMdiSubWindow& frame);

// The windows, given bottom to top, whose title bar (its top `bar` pixels)
// shows inside `area` no stretch of its full height at least as wide as the
// bar is high (or the whole bar, if narrower) that no window above covers.
std::vector<size_t> HiddenTitleBars(const std::vector<QRect>& stacked, int bar, const QRect& area);
