// Sequences of what a user does to the document windows, drawn from fixed
// seeds, in the 1024x600 screen's area (801x513) under a window manager and
// without one: two to five windows opened from the site tree, tiled one above
// the other and side by side, cascaded, minimised by their title bar's button
// and brought back every way, maximised and restored, the main window made
// smaller and larger, dragged by the title bar, a border and a corner,
// activated, closed. After every step:
// - no window's caption lies under another window whose own frame does not
//   cover it, two windows apart do not overlap, and no two share a frame;
// - every window lies inside the room above the minimised windows' bars;
// - each window's own frame is the one the user, an arrangement or its
//   opening gave it: after a drag by its title the place the user left it at
//   with its own size, after a resize the edges the user moved where the user
//   left them and the others where the user saw them;
// - a window activated lies as it did;
// and at the end, the room back at its size and no bar left, every window at
// its own frame.

#include "WindowRoomRoadFixture.h"

#include "common/forms/RoomLayout.h"

#include <map>
#include <random>

namespace {

const WindowKind SequenceKinds[] = {
    {KindInclino, "I-1"}, {KindStratum, "M-1"},     {KindTilt, "T-1"},         {KindWater, "W-1"},
    {KindRain, "R-1"},    {KindFlowMeter, "F-1"},   {KindGraph, "経時変化図"},
};

// Seeds whose sequences found a fault: windows side by side in a room too
// narrow for their title bars, two windows from one corner cut to one frame,
// a tile grown by a drag of its title bar, the bars left where a smaller
// area no longer had them.
constexpr unsigned NamedSeeds[] = {1, 2, 3, 5, 10, 22, 251};
constexpr int StepsPerSeed = 30;

class WindowSequenceRoadTest : public WindowRoomRoadFixture {
protected:
    // The windows open, and the own frame each was given as the user sees it.
    struct Window {
        QMdiSubWindow* frame = nullptr;
        WindowKind kind;
        QRect own;
    };

    // The geometry a frame had as the user let go of it, before anything
    // laid it again.
    class ReleaseWatch final : public QObject {
    public:
        explicit ReleaseWatch(QMdiSubWindow& frame) : frame_(frame) { frame.installEventFilter(this); }
        ~ReleaseWatch() override { frame_.removeEventFilter(this); }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::MouseButtonRelease)
                released = frame_.geometry();
            return false;
        }
        QRect released;

    private:
        QMdiSubWindow& frame_;
    };

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::vector<Window*> Normal()
    {
        std::vector<Window*> shown;
        for (Window& w : windows_)
            if (w.frame->isVisible() && !w.frame->isMinimized() && !w.frame->isMaximized())
                shown.push_back(&w);
        return shown;
    }

    std::vector<Window*> Minimised()
    {
        std::vector<Window*> bars;
        for (Window& w : windows_)
            if (w.frame->isMinimized())
                bars.push_back(&w);
        return bars;
    }

    Window* Maximised()
    {
        for (Window& w : windows_)
            if (w.frame->isMaximized())
                return &w;
        return nullptr;
    }

    template <class T>
    T* AnyOf(const std::vector<T*>& of)
    {
        return of.empty() ? nullptr : of[size_t(Pick(0, int(of.size()) - 1))];
    }

    // The steps; each answers what it did, or nothing where it could not be done now.
    QString Open()
    {
        if (windows_.size() >= 5)
            return {};
        std::vector<WindowKind> closed;
        for (const WindowKind& k : SequenceKinds)
            if (std::none_of(windows_.begin(), windows_.end(), [&k](const Window& w) { return w.kind.name == k.name; }))
                closed.push_back(k);
        const WindowKind kind = closed[size_t(Pick(0, int(closed.size()) - 1))];
        QMdiSubWindow* frame = OpenFromTree(kind);
        if (!frame)
            return {};
        // A window that opens maximised has its own frame once first shown normal.
        windows_.push_back({frame, kind, frame->isMaximized() ? QRect() : DocumentHost::OwnFrame(*frame)});
        return QStringLiteral("opened ") + QString::fromUtf8(kind.name);
    }

    QString Arrange()
    {
        if (windows_.empty())
            return {};
        const char* commands[] = {"mnuTileUd", "mnuTileLr", "mnuCascade"};
        const char* command = commands[Pick(0, 2)];
        ClickSubmenuItem(QStringLiteral("mnuWindow"), QString::fromLatin1(command));
        Settle();
        for (Window& w : windows_)
            if (!w.frame->isMinimized())
                w.own = w.frame->geometry();
        return QStringLiteral("arranged by ") + QString::fromLatin1(command);
    }

    QString Minimise()
    {
        Window* w = AnyOf(Normal());
        if (!w || !ClickTitleButton(*w->frame, QStyle::SC_TitleBarMinButton))
            return {};
        return w->frame->windowTitle() + QStringLiteral(" minimised by its button");
    }

    QString BringBack()
    {
        Window* w = AnyOf(Minimised());
        if (!w)
            return {};
        const WayBack& way = WaysBack()[size_t(Pick(0, int(WaysBack().size()) - 1))];
        // A bar under a maximised window is out of the user's reach.
        if (std::string(way.what) == "by a double-click on its bar" && !CaptionShown(*w->frame))
            return {};
        way.bring(*w->frame, w->kind);
        return w->frame->windowTitle() + QStringLiteral(" brought back ") + QString::fromLatin1(way.what);
    }

    QString MaximiseOrRestore()
    {
        if (Window* w = Maximised()) {
            // The window menu's 元に戻す: the maximised window's title bar is the menu bar's.
            w->frame->systemMenu()->actions().constFirst()->trigger();
            Settle();
            return w->frame->windowTitle() + QStringLiteral(" restored from maximised");
        }
        Window* w = AnyOf(Normal());
        if (!w || !ClickTitleButton(*w->frame, QStyle::SC_TitleBarMaxButton))
            return {};
        return w->frame->windowTitle() + QStringLiteral(" maximised by its button");
    }

    QString ChangeRoom()
    {
        if (Pick(0, 2) == 0) {
            ShowMaximisedMainWindow();
            return QStringLiteral("the main window at its largest");
        }
        const QSize size(Pick(450, NormalArea.width()), Pick(260, NormalArea.height()));
        SizeArea(size);
        return QStringLiteral("the main window's area made %1x%2").arg(size.width()).arg(size.height());
    }

    // A drag of a window by its title bar, a border or a corner.
    QString DragOne()
    {
        Window* w = AnyOf(Normal());
        if (!w)
            return {};
        QMdiSubWindow& frame = *w->frame;
        if (!ClickCaption(frame))
            return {};
        struct Grip {
            const char* what;
            QPoint at;
        };
        const int margin = 2;
        const Grip grips[] = {
            {"its title bar", {}},
            {"its right border", {frame.width() - margin, frame.height() / 2}},
            {"its bottom border", {frame.width() / 2, frame.height() - margin}},
            {"its left border", {margin - 1, frame.height() / 2}},
            {"its bottom right corner", {frame.width() - margin, frame.height() - margin}},
        };
        const Grip& grip = grips[Pick(0, 4)];
        std::optional<QPoint> from;
        if (std::string(grip.what) == "its title bar")
            from = CaptionShown(frame);
        else if (frame.height() > 3 * frame.contentsMargins().top() && frame.width() > 3 * frame.contentsMargins().top())
            from = Uncovered(frame, grip.at);
        if (!from)
            return {};
        // The pointer stays over the area, as a hand keeps it on the window.
        const QRect over(Area().mapTo(&Frame(), QPoint(2, 2)), Area().size() - QSize(4, 4));
        const QPoint wanted = *from + QPoint(Pick(-120, 120), Pick(-90, 90));
        const QPoint by =
            QPoint(std::clamp(wanted.x(), over.left(), over.right()), std::clamp(wanted.y(), over.top(), over.bottom())) -
            *from;
        const QRect before = frame.geometry();
        const ReleaseWatch watch(frame);
        Drag(frame, *from, *from + by);
        const QRect left = watch.released.isValid() ? watch.released : frame.geometry();
        // The own frame as the user left it: moved, the new place with the
        // window's own size; resized, the extent the user left along each
        // direction that changed, and the place the user saw with the own
        // length along the other.
        if (left.size() == before.size()) {
            w->own.moveTo(left.x() == before.x() ? w->own.x() : left.x(), left.y() == before.y() ? w->own.y() : left.y());
        } else {
            w->own.setRect(left.x(), left.y(), left.width() != before.width() ? left.width() : w->own.width(),
                           left.height() != before.height() ? left.height() : w->own.height());
        }
        return frame.windowTitle() + QStringLiteral(" dragged by ") + QString::fromLatin1(grip.what) +
               QStringLiteral(" by %1,%2 from ").arg(by.x()).arg(by.y()) + FrameText(before) +
               QStringLiteral(" to ") + FrameText(left);
    }

    // A window activated by a click on its caption, by Ctrl+Tab or from the
    // tree: no window moves.
    QString Activate()
    {
        Window* w = AnyOf(Normal());
        if (!w || Frame().MdiArea().activeSubWindow() == w->frame)
            return {};
        std::map<QMdiSubWindow*, QRect> before;
        std::map<QMdiSubWindow*, Qt::WindowStates> states;
        for (Window& n : windows_)
            states[n.frame] = n.frame->windowState() & ~Qt::WindowActive;
        for (Window* n : Normal())
            before[n->frame] = n->frame->geometry();
        QString how;
        switch (Pick(0, 2)) {
        case 0:
            if (!ClickCaption(*w->frame))
                return {};
            how = QStringLiteral(" activated by a click on its caption");
            break;
        case 1:
            QTest::keyClick(Frame().windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
            Settle();
            how = QStringLiteral(" passed by Ctrl+Tab");
            break;
        default:
            OpenAgainFromTree(w->kind);
            how = QStringLiteral(" activated from the tree");
            break;
        }
        // Activated, a window may bring another back from its bar or from
        // maximised: the windows' room changed with it.
        for (Window& n : windows_)
            if (states[n.frame] != (n.frame->windowState() & ~Qt::WindowActive))
                return w->frame->windowTitle() + how;
        for (Window* n : Normal())
            if (before.count(n->frame) && before[n->frame] != n->frame->geometry())
                faults_ << step_ + QStringLiteral(": ") + n->frame->windowTitle() + QStringLiteral(" moved from ") +
                               FrameText(before[n->frame]) + QStringLiteral(" to ") + FrameText(n->frame->geometry()) +
                               QStringLiteral(" as ") + w->frame->windowTitle() + how;
        return w->frame->windowTitle() + how;
    }

    QString Close()
    {
        if (windows_.size() < 3)
            return {};
        const size_t i = size_t(Pick(0, int(windows_.size()) - 1));
        QMdiSubWindow* frame = windows_[i].frame;
        const QString title = frame->windowTitle();
        // The window menu's last item, 閉じる.
        frame->systemMenu()->actions().constLast()->trigger();
        Settle();
        windows_.erase(windows_.begin() + qsizetype(i));
        return title + QStringLiteral(" closed");
    }

    // What a user sees wrong after the step.
    void Check()
    {
        const qsizetype faultsBefore = faults_.size();
        const QRect room = Room();
        const std::vector<Window*> shown = Normal();
        for (Window* w : shown)
            if (!w->own.isValid())
                w->own = DocumentHost::OwnFrame(*w->frame);
        for (const Window& w : windows_) {
            if (!w.own.isValid())
                continue;
            const QRect own = DocumentHost::OwnFrame(*w.frame);
            if (own != w.own)
                faults_ << step_ + QStringLiteral(" | ") + w.frame->windowTitle() + QStringLiteral(" laid from ") +
                               FrameText(own) + QStringLiteral(", its own ") + FrameText(w.own);
        }
        for (const Window* w : shown) {
            const QRect at = w->frame->geometry();
            const QString lead = step_ + QStringLiteral(" | ") + w->frame->windowTitle() + QStringLiteral(" at ") +
                                 FrameText(at) + QStringLiteral(", its own ") + FrameText(w->own);
            if (!room.contains(at))
                faults_ << lead + QStringLiteral(" out of the room ") + FrameText(room);
            for (const Window* other : shown) {
                if (other == w)
                    continue;
                const QRect there = other->frame->geometry();
                const int rows = TitleBarHeight(*w->frame);
                if (RoomLayout::CoversCaption(there, at, rows) && !RoomLayout::CoversCaption(other->own, w->own, rows))
                    faults_ << lead + QStringLiteral(": its caption under ") + other->frame->windowTitle() +
                                   QStringLiteral(" at ") + FrameText(there);
                if (w < other && there == at && other->own != w->own)
                    faults_ << lead + QStringLiteral(": at ") + other->frame->windowTitle() + QStringLiteral("'s frame");
                if (w < other && !w->own.intersects(other->own) && at.intersects(there))
                    faults_ << lead + QStringLiteral(": over ") + other->frame->windowTitle() +
                                   QStringLiteral(", apart from it");
            }
        }
        QList<QMdiSubWindow*> frames;
        for (const Window* w : shown)
            frames << w->frame;
        faults_ << BarFaults(frames, step_);
        // The windows as they lie, where something was wrong.
        if (faults_.size() > faultsBefore) {
            QStringList lying;
            for (const Window& w : windows_)
                lying << QString::fromUtf8(w.kind.name) + QStringLiteral(" at ") + FrameText(w.frame->geometry()) +
                             QStringLiteral(" own ") + FrameText(w.own) +
                             (w.frame->isMinimized() ? QStringLiteral(" (bar)")
                                                     : w.frame->isMaximized() ? QStringLiteral(" (maximised)") : QString());
            faults_ << QStringLiteral("    in ") + FrameText(room) + QStringLiteral(": ") + lying.join(QStringLiteral("; "));
        }
    }

    void RunSeed(unsigned seed)
    {
        random_.seed(seed);
        windows_.clear();
        ShowMaximisedMainWindow();
        ASSERT_FALSE(HasFatalFailure());
        for (int i = 0; i < 2; ++i)
            (void)Open();
        for (int step = 0; step < StepsPerSeed; ++step) {
            using Step = QString (WindowSequenceRoadTest::*)();
            static constexpr Step steps[] = {
                &WindowSequenceRoadTest::Open,       &WindowSequenceRoadTest::Arrange,
                &WindowSequenceRoadTest::Minimise,   &WindowSequenceRoadTest::BringBack,
                &WindowSequenceRoadTest::BringBack,  &WindowSequenceRoadTest::MaximiseOrRestore,
                &WindowSequenceRoadTest::ChangeRoom, &WindowSequenceRoadTest::ChangeRoom,
                &WindowSequenceRoadTest::DragOne,    &WindowSequenceRoadTest::DragOne,
                &WindowSequenceRoadTest::Activate,   &WindowSequenceRoadTest::Close,
            };
            const QString done = (this->*steps[Pick(0, int(std::size(steps)) - 1)])();
            ASSERT_FALSE(HasFatalFailure()) << "seed " << seed << ", step " << step;
            if (done.isEmpty())
                continue;
            step_ = QStringLiteral("seed %1, step %2: ").arg(seed).arg(step) + done;
            Check();
        }
        // The room back at its size and every window shown normal.
        ShowMaximisedMainWindow();
        ASSERT_FALSE(HasFatalFailure());
        if (Window* w = Maximised())
            w->frame->systemMenu()->actions().constFirst()->trigger();
        for (Window* w : Minimised())
            w->frame->systemMenu()->actions().constFirst()->trigger();
        Settle();
        step_ = QStringLiteral("seed %1, at the end").arg(seed);
        Check();
        const QRect room = Room();
        for (const Window* w : Normal())
            if (room.contains(w->own) && w->frame->geometry() != w->own)
                faults_ << step_ + QStringLiteral(" | ") + w->frame->windowTitle() + QStringLiteral(" at ") +
                               FrameText(w->frame->geometry()) + QStringLiteral(", its own ") + FrameText(w->own);
        CloseAll();
    }

    std::mt19937 random_;
    std::vector<Window> windows_;
    QString step_;
    QStringList faults_;
};

TEST_F(WindowSequenceRoadTest, OnScreenNoSequenceOfChangesLaysAWindowWrong)
{
    std::vector<unsigned> seeds(std::begin(NamedSeeds), std::end(NamedSeeds));
    // A longer run, or one seed again: TERVIX_WINDOW_SEEDS=100-999 or 176,190
    // runs those instead.
    if (const QString asked = qEnvironmentVariable("TERVIX_WINDOW_SEEDS"); !asked.isEmpty()) {
        seeds.clear();
        for (const QString& item : asked.split(u',')) {
            const QStringList range = item.split(u'-');
            for (unsigned seed = range.front().toUInt(); seed <= range.back().toUInt(); ++seed)
                seeds.push_back(seed);
        }
    }
    for (const unsigned seed : seeds) {
        RunSeed(seed);
        ASSERT_FALSE(HasFatalFailure()) << "seed " << seed;
    }
    EXPECT_TRUE(faults_.isEmpty()) << faults_.size() << " faults:\n" << faults_.mid(0, 60).join(u'\n').toStdString();
}

TEST(WindowSequenceRoad, WindowsHoldThroughSequencesOfChangesUnderAWindowManager)
{
    ChildScreen::Run(ChildScreen::Desk::Openbox, QSize(1024, 600), QStringLiteral("WindowSequenceRoadTest.OnScreen*"));
}

TEST(WindowSequenceRoad, WindowsHoldThroughSequencesOfChangesWithoutAWindowManager)
{
    ChildScreen::Run(ChildScreen::Desk::X, QSize(1024, 600), QStringLiteral("WindowSequenceRoadTest.OnScreen*"));
}

} // namespace
