#pragma once

// What a user sees wrong in a document window's layout: two controls drawn
// over each other, a control squeezed below the least size its layout owes
// it, a control cut off by its window or a frame with no scroll bar to bring
// it into view, a window out of its area.

#include <QStringList>

class QMdiSubWindow;

QStringList LayoutFaults(const QMdiSubWindow& frame);
