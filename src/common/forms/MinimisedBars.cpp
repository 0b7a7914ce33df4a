/*
 * Works out where an MDI area's minimised windows stand and which rectangle stays free over them.
 * LineUp moves the bars, RoomAbove only measures. Both fill a grid sized by the first bar and take
 * the room from the same calculation, so their answers agree.
 */
#include "common/forms/MinimisedBars.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace MinimisedBars {

namespace {

std::vector<QMdiSubWindow*> Bars(const QMdiArea& area)
{
    std::vector<QMdiSubWindow*> bars;
    for (QMdiSubWindow* child : area.subWindowList(area.activationOrder()))
        if (child->isVisible() && child->isMinimized() && !child->isShaded() &&
            !(child->windowFlags() & Qt::FramelessWindowHint))
            bars.push_back(child);
    return bars;
}

// Bars of one size go that many to a row of the area, at least one.
int Columns(const QRect& client, QSize bar)
{
    return std::max(client.width() / std::max(bar.width(), 1), 1);
}

QRect Above(const QRect& client, size_t count, QSize bar, int least, int areaHeight)
{
    QRect room = client;
    if (count > 0) {
        const int columns = Columns(client, bar);
        // Rounded up, so a part-filled row counts: 7 bars in 3 columns give (7 + 2) / 3 = 3 rows.
        const int rows = (int(count) + columns - 1) / columns;
        // QRect's bottom is inclusive, so top - 1 means a height of 0; rows taller than the area
        // never give a negative height.
        room.setBottom(std::max(client.bottom() - rows * bar.height(), client.top() - 1));
    }
    if (room.height() < least)
        room.setHeight(std::min(least, areaHeight));
    return room;
}

} // namespace

QRect LineUp(QMdiArea& area, int least)
{
    const QRect client = area.viewport()->rect();
    const std::vector<QMdiSubWindow*> bars = Bars(area);
    if (bars.empty())
        return Above(client, 0, {}, least, client.height());
    const QSize bar = bars.front()->size();
    const int columns = Columns(client, bar);
    for (size_t i = 0; i < bars.size(); ++i) {
        const int row = int(i) / columns;
        const int column = int(i) % columns;
        const QRect at(column * bar.width(), client.height() - bar.height() - row * bar.height(), bar.width(),
                       bar.height());
        // Positions are counted from the left; visualRect mirrors them for a right-to-left layout.
        bars[i]->setGeometry(QStyle::visualRect(bars[i]->layoutDirection(), client, at));
    }
    return Above(client, bars.size(), bar, least, client.height());
}

QRect RoomAbove(const QMdiArea& area, int least)
{
    const QRect client = area.viewport()->rect();
    const std::vector<QMdiSubWindow*> bars = Bars(area);
    return Above(client, bars.size(), bars.empty() ? QSize() : bars.front()->size(), least, client.height());
}

} // namespace MinimisedBars
