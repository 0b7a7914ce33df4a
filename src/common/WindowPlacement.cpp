#include "common/WindowPlacement.h"

#include <algorithm>

namespace {

int64_t ScreenOverlapArea(const QRect& a, const QRect& b)
{
    const QRect overlap = a.intersected(b);
    return overlap.isEmpty() ? 0 : int64_t(overlap.width()) * overlap.height();
}

// The start that keeps [start, start + length) inside [low, low + room).
int FitWindowStart(int start, int length, int low, int room)
{
    return std::clamp(start, low, low + room - length);
}

} // namespace

namespace WindowPlacement {

QRect FitOnScreens(const QRect& placement, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return placement;
    QRect screen = screens.front();
    int64_t bestOverlap = 0;
    for (const QRect& candidate : screens) {
        const int64_t overlap = ScreenOverlapArea(placement, candidate);
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            screen = candidate;
        }
    }
    const int width = placement.width() <= 0 || placement.width() > screen.width() ? screen.width() : placement.width();
    const int height =
        placement.height() <= 0 || placement.height() > screen.height() ? screen.height() : placement.height();
    return QRect(FitWindowStart(placement.x(), width, screen.x(), screen.width()),
                 FitWindowStart(placement.y(), height, screen.y(), screen.height()), width, height);
}

} // namespace WindowPlacement
