#pragma once

// Cases of a test program run again as a child of it on a screen of a given
// size: on the offscreen platform, or on a virtual X server (Xvfb) of its own,
// with no window manager or under openbox, whose frames have margins and are
// known only once the window manager has framed a window. What fails in the
// child fails in the case that ran it.

#include <QSize>
#include <QString>

class QWidget;

namespace ChildScreen {

enum class Desk { Offscreen, X, Openbox };

// Runs the cases `filter` of this test program as a child whose one screen is
// `size`, on `desk`. Skips, saying why, where Xvfb or openbox is missing.
void Run(Desk desk, QSize size, const QString& filter);

// In the child: the screen the parent gave; an empty size outside a child.
QSize Size();
Desk DeskOf();
const char* NameOf(Desk desk);

// In the child, before its first window: under a window manager, whether it
// frames this program's windows (waited for, bounded); true on the other desks.
bool WindowManagerReady();

// Whether the shown window is exposed and, under a window manager, framed:
// its frame known. Waited for, bounded.
bool Framed(QWidget& window);

} // namespace ChildScreen
