#include "common/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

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

// Watches a top-level window shown before the window manager framed it, fits
// it once its frame is known and it lies in its normal state, and goes.
class FramingWatch final : public QObject {
public:
    FramingWatch(QWidget& window, QWindow& handle) : QObject(&window), window_(window), handle_(handle)
    {
        handle.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // What the window system tells, not what the program asked: framed
        // where it was placed, the window is only exposed. Looked at once all
        // of this turn's news are in: a new place comes as a resize and a
        // move, told one after the other.
        const QEvent::Type type = event->type();
        const bool told = watched == &handle_ && event->spontaneous() &&
                          (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize ||
                           type == QEvent::WindowStateChange);
        if (told && !lookPending_) {
            lookPending_ = true;
            QTimer::singleShot(0, this, [this] {
                lookPending_ = false;
                Look();
            });
        }
        return false;
    }

    // Fits the window if its frame is known and it lies in its normal state;
    // looked at as the window is shown too, where its frame is known then.
    void Look()
    {
        if (done_ || !window_.isVisible())
            return;
        const Qt::WindowStates state = window_.windowState();
        const Framing now{window_.geometry(), handle_.frameMargins()};
        if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
            maximised_ = now;
            return;
        }
        // Restoring, the window manager may tell the state before the place
        // it restores the window to and the frame it draws there, which are
        // the ones to fit.
        if ((state & Qt::WindowMinimized) || !WindowPlacement::FrameKnown(now.margins) || now == maximised_)
            return;
        maximised_.reset();
        const QRect frame = now.geometry.marginsAdded(now.margins);
        const QRect fitted = WindowPlacement::FitOnScreens(frame, WindowPlacement::AvailableScreens());
        // No smaller than the window's least size, which may be larger than
        // the room: its title bar at the room's corner is then the most a fit
        // can do.
        const QSize least = window_.minimumSize().grownBy(now.margins);
        const QRect asked(fitted.topLeft(), fitted.size().expandedTo(least));
        // A fit the window system answered with no change is not asked again,
        // nor one that can ask no more: a move that the user makes afterwards
        // stays.
        if (fits_ == MostFits || asked == frame || frame == unfitted_) {
            Done();
            return;
        }
        ++fits_;
        unfitted_ = frame;
        // Its own rectangle inside the frame, asked in one request: a move of
        // the frame and a resize apart could meet the window manager's answer
        // to the one with the other.
        window_.setGeometry(asked.marginsRemoved(now.margins));
        if (asked.size() != fitted.size())
            Done();
    }

private:
    void Done()
    {
        done_ = true;
        deleteLater();
    }

    // Fits the window a few times at most: the margins told with a new place
    // may still be the frame's old ones, so the place the window manager
    // gives for a fit is looked at again.
    static constexpr int MostFits = 3;

    struct Framing {
        QRect geometry;
        QMargins margins;
        bool operator==(const Framing&) const = default;
    };

    QWidget& window_;
    QWindow& handle_;
    // The window and its frame as they were last seen maximised.
    std::optional<Framing> maximised_;
    // The frame as it was before the last fit.
    std::optional<QRect> unfitted_;
    int fits_ = 0;
    bool lookPending_ = false;
    bool done_ = false;
};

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

bool FrameKnown(const QMargins& margins)
{
    const bool negative = margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0;
    // Laying the window into its frame, it has it at the frame's corner first.
    const bool atCorner = margins.left() == 0 && margins.top() == 0;
    return !negative && !atCorner;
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

void FitOnceFramed(QWidget& window)
{
    if (QWindow* handle = window.windowHandle())
        (new FramingWatch(window, *handle))->Look();
}

} // namespace WindowPlacement
