#include "app/mainframe/ChildWindowArrange.h"

#include "common/forms/DocumentHost.h"
#include "common/forms/MinimisedBars.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>

namespace ChildWindowArrange {

namespace {

// The cascade leaves this much of the area below and right of its first
// column's windows, so that the last title bar and a next column show.
constexpr int BottomRoom = 50;
constexpr int RightRoom = 100;
constexpr int StepRight = 10;

std::vector<QMdiSubWindow*> ArrangedWindows(QMdiArea& area)
{
    std::vector<QMdiSubWindow*> shown;
    for (QMdiSubWindow* child : area.subWindowList(area.activationOrder()))
        if (child->isVisible() && !child->isMinimized())
            shown.push_back(child);
    return shown;
}

// One title bar down, as a desktop's cascade steps.
int StepDown(const QMdiSubWindow& window)
{
    QStyleOptionTitleBar options;
    options.initFrom(&window);
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &options, &window);
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    return std::max(titleBar - (titleBar - metrics.height()) / 2, 1) +
           window.style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, &window);
}

// Moves a span of `length` from `start` back towards `floor` until it ends
// within `room`; one longer than the room from `floor` starts there and is cut
// to it.
void FitAlong(int& start, int& length, int floor, int room)
{
    length = std::clamp(length, 0, std::max(room - floor, 0));
    start = std::clamp(start, floor, std::max(room - length, floor));
}

// The highest title bar of the windows, as they are shown now.
int TitleBarOf(const std::vector<QMdiSubWindow*>& windows)
{
    int titleBar = 0;
    for (const QMdiSubWindow* window : windows)
        titleBar = std::max(titleBar, window->contentsMargins().top());
    return titleBar;
}

} // namespace

void Tile(QMdiArea& area, Qt::Orientation orientation)
{
    const std::vector<QMdiSubWindow*> shown = ArrangedWindows(area);
    if (shown.empty())
        return;
    for (QMdiSubWindow* window : shown)
        window->showNormal();
    const int count = int(shown.size());
    // Every tile keeps at least its title bar.
    const QRect client =
        MinimisedBars::LineUp(area, (orientation == Qt::Vertical ? count : 1) * TitleBarOf(shown));
    for (int i = 0; i < count; ++i) {
        if (orientation == Qt::Vertical) {
            const int height = client.height() / count;
            DocumentHost::Arrange(*shown[size_t(i)], QRect(0, i * height, client.width(), height));
        } else {
            const int width = client.width() / count;
            DocumentHost::Arrange(*shown[size_t(i)], QRect(i * width, 0, width, client.height()));
        }
    }
}

std::vector<QRect> CascadeRects(const std::vector<CascadeRequest>& windows, QSize area, QSize step)
{
    std::vector<QRect> rects;
    if (windows.empty())
        return rects;
    const int count = int(windows.size());
    const int dy = std::max(step.height(), 1);
    const int rows = std::max((area.height() - BottomRoom) / dy, 1);
    const int columns = std::max((count + rows - 1) / rows, 1);
    const int columnWidth = std::max((area.width() - RightRoom) / columns, 0);
    rects.reserve(windows.size());
    for (int i = 0; i < count; ++i) {
        // Row by row, each row across the columns, as the windows step down.
        const int row = i / columns;
        const int column = i % columns;
        const int columnLeft = column * columnWidth;
        int x = columnLeft + row * step.width();
        int y = row * dy;
        const QSize size = windows[size_t(i)].wanted.expandedTo(windows[size_t(i)].least);
        int width = size.width();
        int height = size.height();
        // Too wide, a window goes back left, but no further than its column's
        // edge, right of the title bar beside it; too tall, it is cut where it
        // is: higher up it would lie over the title bars of the rows above.
        FitAlong(x, width, columnLeft, area.width());
        FitAlong(y, height, y, area.height());
        rects.emplace_back(x, y, width, height);
    }
    return rects;
}

void Cascade(QMdiArea& area, const std::function<bool(const QMdiSubWindow&)>& roomy)
{
    std::vector<QMdiSubWindow*> windows = ArrangedWindows(area);
    if (windows.empty())
        return;
    // The active window ends on top, where the user was working.
    if (QMdiSubWindow* active = area.activeSubWindow()) {
        const auto at = std::find(windows.begin(), windows.end(), active);
        if (at != windows.end())
            std::rotate(at, at + 1, windows.end());
    }
    const QSize client = area.viewport()->size();
    std::vector<CascadeRequest> requests;
    requests.reserve(windows.size());
    for (QMdiSubWindow* window : windows) {
        if (window->isMaximized())
            window->showNormal();
        QSize wanted = window->sizeHint();
        if (roomy && roomy(*window))
            wanted = wanted.expandedTo(client / 2);
        requests.push_back({wanted, DocumentHost::NeededFrame(*window)});
    }
    // The cascade keeps off the minimised windows' bars as the tiles do; each
    // window keeps at least its title bar.
    const QRect room = MinimisedBars::LineUp(area, TitleBarOf(windows));
    const std::vector<QRect> rects =
        CascadeRects(requests, room.size(), QSize(StepRight, StepDown(*windows.front())));
    for (size_t i = 0; i < windows.size(); ++i) {
        DocumentHost::Arrange(*windows[i], QStyle::visualRect(area.layoutDirection(), room, rects[i]));
        windows[i]->raise();
    }
}

} // namespace ChildWindowArrange
