#include "common/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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

QList<QRect> AvailableScreens()
{
    QList<QRect> screens;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        screens << primary->availableGeometry();
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            screens << screen->availableGeometry();
    return screens;
}

void PlaceWindow(QWidget& window, const QRect& frame)
{
    const QRect fitted = FitOnScreens(frame, AvailableScreens());
    // The frame's borders and title bar, known once the window has been shown.
    const QSize border = window.frameGeometry().size() - window.geometry().size();
    const QSize size = fitted.size() - border;
    if (window.size() != size)
        window.resize(size);
    window.move(fitted.topLeft());
}

void MoveWindow(QWidget& window, const QPoint& frameTopLeft)
{
    PlaceWindow(window, QRect(frameTopLeft, window.frameGeometry().size()));
}

} // namespace WindowPlacement
