#pragma once

#include <QRect>

class QMdiArea;

// The bars of a document area's minimised windows, which the area lines up
// along its bottom, row above row from its left. Every way a window is laid
// out (opened, brought back, tiled, cascaded) keeps off their rows, so that a
// minimised window can always be brought back.
namespace MinimisedBars {

// Lines the bars up as the area does when a window is minimised (a bar the
// user moved elsewhere comes back among them) and answers the room above
// their rows, as RoomAbove.
QRect LineUp(QMdiArea& area, int least = 0);

// The room above the rows the bars take as LineUp lays them, the whole area
// where there are none; at least `least` high, over their upper rows where
// the room above them is lower than that, so that a title bar stays in reach.
QRect RoomAbove(const QMdiArea& area, int least = 0);

} // namespace MinimisedBars
